"""View a4 (the toy shop): spots m30 .. m38, the till's typed code, the
door pad and the ending."""

from kit import answers, forms, parts
from kit.doc import (GOLD, INK, PAPER, SAGE, SAGE_DARK, SLATE, WHITE, at, clip, ellipse, hold, place, poly, rect, rrect,
                     shade, shape, text, tween)
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import ANIM, Steps, nested

from . import data, faces


def m32(lv):
    """The shop poster: the third tile of the puzzle box."""
    forms.clue_spot(lv, 32, faces.tile_clue(3, 280, 150), "a poster: \"the third tile of the puzzle box\"")


def m37(lv):
    """The till: "a1" a tap wakes it, "a2" its field t1 takes a six-digit
    code (the envelope's), "a3" the till's drawer has sprung open and the
    toy shelf's glass upstairs is unlocked."""
    n = 37
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.hit("a3")
    body = "#a58f73"
    field = text("", 30, INK, "center", 240, 48, True, input=True, maxChars=6, background=WHITE, border=SLATE)
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(rrect(300, 92, 80, 22, 6, fill=PAPER, stroke=shade(body, 0.6), sw=2),
                     rrect(170, 110, 340, 250, 18, fill=body, stroke=shade(body, 0.6), sw=3),
                     rrect(200, 130, 280, 90, 10, fill="#26323c", stroke=shade(body, 0.5), sw=2),
                     *[rrect(206 + 46 * i, 234 + 30 * j, 38, 24, 5, fill=PAPER, stroke=shade(body, 0.55), sw=1.5)
                       for i in range(6) for j in range(2)],
                     rect(170, 300, 340, 60, fill=shade(body, 0.85), stroke=shade(body, 0.6), sw=2),
                     rrect(310, 322, 60, 12, 4, fill=GOLD, stroke=shade(body, 0.5), sw=1)), None, 1, a3)],
        [parts.button_at(lv, "m37", "wake the till", "ClickMc", a1, y=250)] + hint("the shop's till, asleep", a1),
        [place(field, "t1", a2, a2, at(220, 150)),
         words("type the six-digit code", 200, 199, 280, 12, WHITE, True, a2, a2),
         ]
        + hint("type the code; the keys are the keyboard's", a2),
        [place(shape(rrect(200, 130, 280, 90, 10, fill="#3d6b4a")), None, a3, a3),
         words("OPEN", 200, 150, 280, 36, "#d8f0c0", True, a3, a3, 48),
         place(shape(rect(176, 352, 328, 30, fill=shade(body, 0.7), stroke=shade(body, 0.5), sw=2),
                     rect(190, 356, 300, 22, fill="#5a4a38")), None, a3, a3)]
        + hint("the till is open: the toy shelf upstairs is unlocked", a3),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: parts.badge("awake", f, SLATE)),
                          ("a3", lambda f: parts.badge("open", f))])


# As long as the shop's ending always was: the finish page's score counts the time.
ENDING_FRAMES = 2 + 3 * ANIM


def thank_you(lv):
    """Thankyoumc, the ending over the whole shop: "a1" rests, then the
    shop dims, daylight pours through the open door, the toys' bunting
    flutters in it and the thanks card grows in; "a2" where it ends. Its
    origin is the view's centre."""
    end = ENDING_FRAMES
    x0, y0, w, h = data.BOXES[35][0]
    dx, dy = x0 - CX, y0 - CY             # the door, from the view's centre
    light = [place(shape(rect(dx + 6, dy + 6, w - 12, h - 6, fill="#fff6d8"),
                         poly([(dx + 6, dy + h), (dx + w - 6, dy + h), (dx + w + 90, dy + h + 120),
                               (dx - 90, dy + h + 120)], fill="#fff6d8", alpha=0.55)),
                   None, 4, end, at(0, 0, alpha=0), keys=[tween(16, alpha=1)])]
    door = [place(shape(rect(0, 0, w - 12, h - 6, fill="#8f765a", stroke="#5f4e3c", sw=2),
                        ellipse(w - 32, h * 0.5, 10, 10, fill=GOLD)), None, 2, end,
                  at(dx + 6, dy + 6), keys=[hold(4, scaleX=1), tween(16, "inout", scaleX=0.1)])]
    colours = ["#c0504d", "#e3c77a", "#6f9bb8", "#8fb07a", "#e6a0b4"]
    flags = [place(shape(poly([(0, 0), (22, 0), (11, 18)], fill=colours[i % 5])), None, 12, end,
                   at(-250 + 46 * i, -150 - (i % 3) * 8, alpha=0, rotation=-8),
                   keys=[tween(22, "out", alpha=1, rotation=8), tween(34, "inout", rotation=-6)]) for i in range(12)]
    return parts.ending_clip(lv, "you found your way out of the toymaker's house", end, [light, door, flags],
                             sky="#2a1f16", dim=0.72, card_from=22, card_y=60)


def m35(lv):
    """The shop door's pad: "a1" a tap on the pad opens it close, "a2"
    holds the keys d1..d10 (on that frame only), "a3" (after the right
    code) the lock turns, "a4" where the zoom closes by itself. The closed
    picture shows the door on "a1" and, on "a2", the ending Thankyoumc."""
    n = 35
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    keys = []
    for k in range(1, 11):
        col, row = ((k - 1) % 3, (k - 1) // 3) if k < 10 else (1, 3)
        keys.append(place(faces.pad_key(lv, "d%d" % k), "d%d" % k, a2, a2, at(244 + 68 * col, 118 + 58 * row)))
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, a1, a1, (240, 90, 200, 300)),
        [parts.button_at(lv, "m35", "look at the lock's pad", "ClickMc", a1, y=330)]
        + hint("the shop's door: locked, with a number pad", a1),
        nested([place(shape(rrect(226, 104, 228, 254, 14, fill="#3f4a52", stroke="#26323c", sw=3)), None, a2, a2)]
               + keys + hint("press the door's four-key code", a2), t, "a2"),
        [place(shape(*lv.look(n, 240, 90, 200, 300)), None, a3, a4),
         place(shape(ellipse(400, 230, 22, 22, fill=SAGE, stroke=SAGE_DARK, sw=2)), None, a3, a4),
         parts.glow_ring(a3, a4, 411, 241, 40)] + hint("the lock clicks open", a3, a4),
    ], t)
    bx, by, bw, bh = lv.box(n)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, bw, bh)), None, 1, 2)],
    ], {"a1": 1, "a2": 2}, 2, over=[[place(thank_you(lv), "Thankyoumc", 2, 2, at(CX - bx, CY - by))]])


def build(lv):
    forms.item_target(lv, 30, 3, [(31, 0)], "a square socket:\na crank turns it", "a barrel organ without its handle",
                      "the organ plays; a drum drops from its lid")
    forms.item_target(lv, 31, 37, [(32, 0), (33, 0)], "a brass keyhole: a key\nwith a three-lobed bow", "a locked display case",
                      "the display case is open")
    m32(lv)
    forms.item_target(lv, 33, 12, [(35, 0)], "a locker lock: a key\nwith a square bow", "a locked locker", "the locker is open")
    forms.dial_lock(lv, 34, 4, 34, "#8c979e", "a cupboard with four dials and a star on its door",
                    "a star chart knows the order", "the cupboard is open",
                    button="look at the dials", tap="ClickMc", dials="d")
    m35(lv)
    forms.item_target(lv, 36, 21, [(36, 0)], "a lid stuck fast:\nsomething to strike it",
                      "a sealed crate, its lid stuck fast", "the lid jumps off")
    m37(lv)
    forms.two_taps(lv, 38, 45, ("untie the ribbon", "lift the lid"),
                   ("a gift box tied with a ribbon", "the ribbon is off; the lid is still on", "inside the gift box"))

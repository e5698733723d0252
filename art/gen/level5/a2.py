"""View a2 (the entrance hall): spots m9 .. m16 and the ghost.

The ghost has lost its locket: placed on its hands, it ends the level. The
balance m12 takes two weights and then hides a tile swap; the candlesticks
m13 take two candles whose shadows give the trunk's code; the writing desk
m15 holds the keypad's code."""

from kit import forms, parts, pieces
from kit.doc import GOLD, INK, PAPER, SAGE_DARK, SAND_DARK, SLATE, SLATE_LINE, WHITE, at, clip, ellipse, hold, place, poly, rect, rrect, shade, shape, text, tween
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import ANIM, Steps, nested

from . import scenes, shared

ENDING_FRAMES = 80


def m10(lv):
    """The tall clock: hour hand, face and bob in turn; then its
    case opens on a knob."""
    c = shared.Chain(lv, 10, [
        ("drop", "no hour hand\non its spindle", 25, "a grandfather clock, its hour hand gone", "the hand fits"),
        ("drop", "no face behind\nthe hand", 26, "the hand is on, but the clock has no face", "the face clicks in"),
        ("drop", "the pendulum\nlacks its bob", 31, "the face is on; the pendulum rod has no bob", "the clock ticks again"),
    ], [(13, 0)], "the clock's case swings open")
    lv.closed_picture(10, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(13, 0)], f))])
    return c


def m11(lv):
    """The old radio: a chip, then a tuning knob; it plays and its back
    falls off: a lever and the two stones."""
    shared.Chain(lv, 11, [
        ("drop", "an empty\nchip socket", 20, "an old radio with an empty socket", "the radio hums"),
        ("drop", "a bare spindle:\na tuning knob", 27, "the radio hums; its tuning knob is missing", "a tune plays"),
    ], [(16, 0), (3, 1), (3, 2)], "the radio's back has fallen off")
    gives = [(16, 0), (3, 1), (3, 2)]
    lv.closed_picture(11, [("a1", forms.nothing), ("a2", lambda f: parts.badge("1 of 2", f, SAND_DARK)),
                           ("a3", lambda f: forms.closed_gives(lv, gives, f))])


def m12(lv):
    """The balance: "a1" two empty pans s1, s2 and a tap to look closer, "a2"
    the drop area over the pans (any weight), "a3" the balance settles and a
    lid of six tiles m1..m6 shows with its pattern, "a4" (solved) it opens,
    "a5" the handle."""
    n = 12
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.hit("a4"), t.settle("a5")
    col = lv.spots[n][3]
    pans = pieces.slot_row(lv, "m12", [18, 19], CX - 60, 150, step=120, frm=1, to=a2)
    drop = parts.drop_area(lv, "m12", 300, 120, "two empty pans:\nmetal weights", alpha=0.35)
    pattern, w, _ = shared.tile_pattern("m12", 530, 70, 22, a3, a3, "on the lid")
    lv.content(n, [
        lv.backdrop(n, a5),
        [place(shape(rect(CX - 4, 120, 8, 180, fill=shade(col, 0.6)), rect(CX - 130, 116, 260, 8, fill=shade(col, 0.7)),
                     rrect(CX - 80, 290, 160, 20, 6, fill=shade(col, 0.7))), None, 1, a2)],
        pans,
        [parts.button_at(lv, "m12", "look closer", "ClickMc", a1, y=320)] + hint("a brass balance with two empty pans", a1),
        nested([place(drop, "hitMc", a2, a2, at(CX - 150, 110))] + hint("the pans wait for something to weigh", a2), t, "a2"),
        nested(shared.tile_panel(lv, "m12", a3, a3, cy=CY - 10, step=76, size=70) + pattern
               + hint("the balance settles; a lid of tiles: make the pattern", a3), t, "a3"),
        [place(shape(rrect(150, 110, 380, 220, 14, fill=col, stroke=shade(col, 0.6), sw=3)), None, a4, a5),
         parts.cover_lifts(a4, a5 - 1, (150, 110, 380, 220), shade(col, 1.1)), parts.glow_ring(a4, a5 - 1)]
        + hint("the lid lifts", a4, a5 - 1) + hint("under the lid", a5),
        [lv.item_at(14, CX, CY, a5)],
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(14, 0)], f))])


def flame(x, y, frm, to, scale=1.0):
    return place(shape(ellipse(-8, -22, 16, 26, fill=GOLD, stroke="#c08a2b", sw=1.5), ellipse(-4, -14, 8, 14, fill="#fff6d8")),
                 None, frm, to, at(x, y, scaleX=scale, scaleY=scale))


def m13(lv):
    """The candlesticks: "a1" two empty holders s1, s2 (any candle, hitMc),
    "a2" the candles are lit, "a3" their shadows grow, "a4" the shadows
    spell the trunk's code."""
    n = 13
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    col = lv.spots[n][3]
    holders = pieces.slot_row(lv, "m13", [4, 38], CX - 80, 210, step=160, frm=a1, to=a1)
    drop = parts.drop_area(lv, "m13", 360, 150, "two empty holders:\ntwo candles", alpha=0.3)
    code = shared.dial_code("m25", 6, 4)
    sticks = [rect(CX - 86, 250, 12, 100, fill=shade(col, 0.7)), rect(CX + 74, 250, 12, 100, fill=shade(col, 0.7)),
              rrect(CX - 120, 345, 80, 14, 5, fill=shade(col, 0.6)), rrect(CX + 40, 345, 80, 14, 5, fill=shade(col, 0.6))]
    lv.content(n, [
        lv.backdrop(n, a4),
        [place(shape(*sticks), None, 1, a4)],
        holders + [place(drop, "hitMc", a1, a1, at(CX - 180, 140))] + hint("two candlesticks, both holders empty", a1),
        [lv.item_at(4, CX - 80, 214, a2, a4, named=False), lv.item_at(38, CX + 80, 214, a2, a4, named=False),
         flame(CX - 80, 196, a2, a4), flame(CX + 80, 196, a2, a4)]
        + hint("the candles burn; shadows creep up the wall", a2, a4 - 1),
        [place(shape(rrect(CX - 170, 94, 340, 80, 12, fill=shade(col, 0.35), alpha=0.5)), None, a3, a4,
               at(0, 0, alpha=0), keys=[tween(a4, alpha=1)])],
        [parts.centred_text("  ".join(str(d) for d in code), CX - 170, 98, 340, 48, 40, "#2b2b2b", True, a4, a4),
         parts.centred_text("the trunk's dials, left to right", CX - 170, 148, 340, 20, 13, WHITE, True, a4, a4)]
        + hint("the shadows on the wall make numbers", a4),
    ], t)
    _, _, bw, bh = lv.box(n)
    small = pieces.slot_row(lv, "m13c", [4, 38], bw * 0.28, bh * 0.3, step=bw * 0.44)
    for p in small:
        p["props"].update(scaleX=0.3, scaleY=0.3)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, bw, bh)), None, 1, 2)],
        small,
        shared.tag(lv, n, "lit", 2) + [flame(bw * 0.28, bh * 0.3, 2, 2, 0.5), flame(bw * 0.72, bh * 0.3, 2, 2, 0.5)],
    ], {"a1": 1, "a2": 2}, 2)


def m15(lv):
    """The writing desk: the desk key opens it, a tap opens its drawer, a
    second tap lifts the drawer's false bottom: the keypad's code."""
    digits = shared.pad_digits()
    shared.Chain(lv, 15, [
        ("drop", "a locked roll top:\nthe desk's key", None, "a writing desk, its roll top locked", "the roll top slides up"),
        ("tap", "open the drawer", "the desk is open; it has a drawer"),
        ("tap", "lift the drawer's bottom", "the drawer is empty... its bottom is loose"),
    ], [], "under the false bottom: a note",
        extra=lambda f: shared.centre_card(["the porch keypad:", "  ".join(str(d) for d in digits)], f, f, y=120, size=24))
    lv.closed_picture(15, [("a1", forms.nothing), ("a2", lambda f: parts.badge("open", f)),
                           ("a3", lambda f: parts.badge("drawer", f, SAND_DARK))])


def ghost_clip(lv):
    """The ghost: rests on "a1"; from frame 2 it rises, waves and sinks back
    to "a3"."""
    end = 2 + 24
    body = lv.add(lv.name("Ghost", "body"), clip([[place(shape(
        poly([(-36, 20), (-36, -30), (-26, -52), (0, -62), (26, -52), (36, -30), (36, 20), (24, 12), (12, 22), (0, 12),
              (-12, 22), (-24, 12)], fill="#f4f7fb", stroke="#9fb0c4", sw=2),
        ellipse(-18, -40, 12, 16, fill=SLATE_LINE), ellipse(6, -40, 12, 16, fill=SLATE_LINE),
        ellipse(-6, -16, 12, 10, fill="#5b6870")))]]))
    return lv.add(lv.name("Ghost", "mc"), clip([
        [place(body, None, 1, end, at(0, 0), keys=[hold(2, y=0, rotation=0), tween(12, "out", y=-30, rotation=-8),
                                                   tween(18, y=-30, rotation=8), tween(end, "in", y=0, rotation=0)])],
    ], labels={"a1": 1, "a2": 2, "a3": end}, frames=end))


def ghost(lv, x, y):
    """ghostmc: "a1" the ghost and, under it, its open hands hitMc (a tap
    there makes the ghost wave; the locket placed there ends the level),
    "a2" to "a3" the ghost takes the locket, glows and fades, and the thanks
    fill the hall."""
    end = 2 + ENDING_FRAMES
    hands = parts.drop_area(lv, "ghost", 120, 64, "open hands:\na lost keepsake")
    card = parts.thanks_card(lv, "the ghost has its locket and rests at last")
    # The view area's centre seen from the prop's origin.
    vx, vy = CX - x, CY - y
    return lv.add(lv.name("Ghost", "prop"), clip([
        [place(shape(rect(-x, -y, parts.VIEW_W, parts.VIEW_H, fill="#1d262c")), None, 2, end, at(0, 0, alpha=0),
               keys=[tween(20, alpha=0.6)])],
        [place(ghost_clip(lv), "ghost", 1, 1, at(60, 70))],
        [place(hands, "hitMc", 1, 1, at(0, 96))],
        [place(lv.add(lv.name("Ghost", "still"), clip([[place(shape(
            poly([(-36, 20), (-36, -30), (-26, -52), (0, -62), (26, -52), (36, -30), (36, 20), (24, 12), (12, 22), (0, 12),
                  (-12, 22), (-24, 12)], fill="#fbfdff", stroke=GOLD, sw=3),
            ellipse(-18, -40, 12, 14, fill=SLATE_LINE), ellipse(6, -40, 12, 14, fill=SLATE_LINE),
            poly([(-10, -16), (10, -16), (0, -8)], fill="#5b6870")))]])), None, 2, end, at(60, 70),
            keys=[hold(20, y=70, alpha=1), tween(50, "inout", y=-40, alpha=0)]),
         lv.item_at(7, 60, 90, 2, 50, named=False, scale=0.9),
         parts.glow_ring(2, 30, 60, 60, 80)],
        [place(card, None, 44, end, at(vx, vy, scaleX=0.3, scaleY=0.3, alpha=0), keys=[tween(60, "out", scaleX=1, scaleY=1, alpha=1)])],
        parts.caption_plate("the ghost", 10, 166, 100, frames=1),
    ], labels={"a1": 1, "a2": 2, "a3": end}, frames=end))


def build(lv):
    lv.set_scene(2, scenes.hall())
    forms.item_target(lv, 9, 37, [(12, 0)], "an empty\nmusic stand", "a piano with no music on its stand",
                      "the piano plays by itself; a key drops out", inside=None)
    m10(lv)
    m11(lv)
    m12(lv)
    m13(lv)
    forms.dial_lock(lv, 14, 4, 15, "#8a7a62", "a chest with four dials of 1 to 4", "its code is in a satchel's letter",
                    "the chest is open", button="look at the dials", tap="ClickMc", dials="d")
    m15(lv)
    from .a1 import clue_digit
    clue_digit(lv, 16, 2, "a portrait of the old owner")
    x, y = 530, 250
    return [place(ghost(lv, x, y), "ghostmc", props=at(x, y))]

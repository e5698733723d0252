"""View a6 (the exit hall): spots m37 .. m41, and the ending clip
Thankyoumc that plays in the exit door's closed picture."""

import math

from kit import forms, parts
from kit.doc import (GOLD, GREY_DARK, INK_SOFT, PAPER, SAGE, SAGE_DARK, SAND_DARK, SLATE, SLATE_LINE, at, clip,
                     ellipse, hold, line, place, poly, rect, rrect, shade, shape, text, tween)
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import ANIM, Steps

from . import data

# The ending: the clip rests on "a1" (frame 1, nothing drawn) and plays from
# frame 2 to "a2" on its last frame, two and a half seconds.
ENDING_FRAMES = 75
BANNER_W, BANNER_H = 400, 124


def star(x, y, frm, to, r=9):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((rr * math.cos(a), -rr * math.sin(a)))
    return place(shape(poly(pts, fill=GOLD, stroke=SAND_DARK, sw=1)), None, frm, to, at(x, y, alpha=0, rotation=0),
                 keys=[tween(min(to, frm + 12), alpha=1, rotation=90), tween(to, alpha=0.8, rotation=180)])


def ending_clip(lv):
    """Thankyoumc: a banner grows out of the open door and says the way out
    is found. Its origin is the banner's centre."""
    end, w, h = ENDING_FRAMES, BANNER_W, BANNER_H
    banner = lv.add(lv.name("Thankyou", "banner"), clip([
        [place(shape(rrect(-w / 2 + 4, -h / 2 + 6, w, h, 20, fill=SLATE_LINE, alpha=0.3),
                     rrect(-w / 2, -h / 2, w, h, 20, fill=PAPER, stroke=SAGE_DARK, sw=4),
                     rrect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, 14, stroke=SAGE, sw=1.5)))],
        [place(text("Thank you!", 40, SLATE, "center", w, 56, True), props=at(-w / 2, -h / 2 + 14))],
    ]))
    return lv.add(lv.name("Thankyou", "ending"), clip([
        [place(banner, None, 2, end, at(0, 0, scaleX=0.2, scaleY=0.2, alpha=0),
               keys=[tween(22, "out", scaleX=1, scaleY=1, alpha=1)])],
        [place(text("you escaped", 22, SAGE_DARK, "center", w, 32, True), None, 30, end, at(-w / 2, 10, alpha=0),
               keys=[tween(44, alpha=1)])],
        [star(-w / 2 + 20 + 60 * i, -h / 2 + 2 + (i % 2) * 6, 22 + 3 * i, end) for i in range(7)],
    ], labels={"a1": 1, "a2": end}, frames=end))


def m38(lv):
    """Lifting the rug's corner shows item 6 lying under it."""
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    col = lv.spots[38][3]
    lift = parts.press_button(lv, "m38", "lift the rug's corner")
    # The corner: a bulge while it lies flat, a patch of bare floor and the
    # turned-back flap once it is lifted.
    bulge = [ellipse(430, 212, 76, 40, fill=shade(col, 1.12), stroke=shade(col, 0.7), sw=2),
             line([(442, 240), (494, 240)], shade(col, 0.6), 2)]
    patch = [poly([(400, 196), (530, 230), (522, 330), (420, 300)], fill=shade("#b8aea6", 0.85))]
    flap = [poly([(0, 0), (20, 104), (-70, 54)], fill=shade(col, 1.3), stroke=shade(col, 0.7), sw=2)]
    lv.content(38, [
        lv.backdrop(38, a3),
        lv.furniture(38, 1, a3, (150, 110, 380, 250)),
        [place(shape(*bulge), None, a1, a1), place(shape(*patch), None, a2, a3)],
        [lv.item_at(6, 465, 262, a3)],
        [place(shape(*flap), None, a2, a3, at(400, 196, scaleX=0.1), keys=[tween(a3, "out", scaleX=1)])],
        [place(lift, "clickmc", a1, a1, at(CX - 75, 330))] + hint("one corner of the rug bulges", a1),
        hint("the rug's corner is turned back", a2, a3),
    ], t)
    lv.closed_picture(38, [("a1", forms.nothing), ("a2", lambda f: parts.badge("lifted", f) + [lv.small_item(6, f)])])


def m39(lv):
    """The exit door takes item 40; the door swings open, the zoom closes
    itself and the ending clip plays in the closed picture."""
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    drop = parts.drop_area(lv, "m39", 170, 110, "a big keyhole: a key\nwith a three-lobed bow")
    x, y, w, h = 230, 100, 220, 270
    lv.content(39, [
        lv.backdrop(39, a3),
        [place(shape(rect(x - 12, y - 12, w + 24, h + 12, fill="#6f5a4a"), rect(x, y, w, h, fill="#fff6d8")), None, 1, a3),
         # Daylight spills in once the door moves.
         place(shape(poly([(x, y + h), (x + w, y + h), (x + w + 80, y + h + 40), (x - 80, y + h + 40)],
                          fill="#fff6d8", alpha=0.6)), None, a2, a3)],
        [place(shape(rect(0, 0, w, h, fill="#8f765a", stroke="#5e4c3b", sw=3),
                     rect(18, 20, w - 36, h * 0.38, fill="#a48a6c", stroke="#5e4c3b"),
                     rect(18, h * 0.5, w - 36, h * 0.42, fill="#a48a6c", stroke="#5e4c3b"),
                     ellipse(w - 34, h * 0.45, 16, 16, fill=GOLD, stroke="#5e4c3b")), None, 1, a3,
               at(x, y), keys=[hold(a2, scaleX=1), tween(a3, "inout", scaleX=0.08)])],
        [place(drop, "hitMc", a1, a1, at(CX - 85, CY - 40))] + hint("the door out is locked", a1),
        [lv.item_at(40, CX, CY + 15, a2, a2 + ANIM // 2, named=False, scale=1.3), parts.glow_ring(a2, a3 - 1, y=CY + 15)],
        hint("the door is open: the way out!", a2, a3),
    ], t)
    ending = ending_clip(lv)
    # The other spots of the hall come after the door and would lie over
    # an ending drawn across them: it shows in the free band of wall above
    # the door, between the statue and the notice board.
    cx, cy = lv.box(39)[:2] if hasattr(lv, "box") else lv.cell(*lv.spots[39][4:6])
    lv.closed_picture(39, [("a1", forms.nothing), ("a2", lambda f: [
        place(ending, "Thankyoumc", f, f, at(CX - cx, 112 - cy))])])


def m41(lv):
    """The notice board takes item 16 (a pin); the pinned notice turns over
    at a tap and shows the code of the shed lock m23."""
    code = data.code(23)
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4")
    drop = parts.drop_area(lv, "m41", 170, 110, "a loose notice:\npush a pin in")
    turn = parts.press_button(lv, "m41", "turn the notice over", w=170)
    lv.content(41, [
        lv.backdrop(41, a4),
        lv.furniture(41, 1, a4),
        # The notice hangs askew by one corner until it is pinned.
        [place(shape(rect(-40, -10, 80, 100, fill=PAPER, stroke=GREY_DARK, sw=2)), None, a1, a1, at(478, 140, rotation=18)),
         place(drop, "hitMc", a1, a1, at(CX - 110, CY - 55))] + hint("a notice hangs loose", a1),
        [place(shape(rect(CX - 90, 140, 180, 150, fill=PAPER, stroke=GREY_DARK, sw=2)), None, a2, a3),
         place(text("SHED", 22, INK_SOFT, "center", 180, 30, True), None, a2, a3, at(CX - 90, 190)),
         lv.item_at(16, CX, 150, a2, a4, named=False, scale=0.9), parts.glow_ring(a2, a3 - 1, y=150, r=40)]
        + hint("the notice is pinned", a2, a3 - 1),
        [place(turn, "clickmc", a3, a3, at(CX - 85, 310))] + hint("something is written on the back", a3),
        # The code in one line, sized to stay well inside the card.
        [place(shape(rrect(CX - 170, 120, 340, 190, 10, fill=PAPER, stroke=GREY_DARK, sw=2)), None, a4),
         words("shed lock, dials 1 to 4", CX - 170, 140, 340, 16, INK_SOFT, True, a4, a4, 24),
         words("   ".join(str(d) for d in code), CX - 150, 184, 300, 36, SLATE, True, a4, a4, 50),
         words("(the shed in the courtyard)", CX - 170, 262, 340, 13, INK_SOFT, False, a4, a4, 20)]
        + hint("a code: remember it", a4),
    ], t)
    W, H = lv.size(41)
    lv.closed_picture(41, [("a1", forms.nothing), ("a2", lambda f: parts.badge("pinned", f, SAND_DARK)),
                           ("a3", lambda f: [place(shape(rect(W * 0.04, H * 0.14, W * 0.92, H * 0.72, fill=PAPER,
                                                              stroke=GREY_DARK)), None, f),
                                             words(" ".join(str(d) for d in code), W * 0.04, H * 0.32, W * 0.92, 13, SLATE,
                                                   True, f, f, 20)])])


def build(lv):
    forms.item_target(lv, 37, 35, [(2, 0)], "the open hand\nwants a gold bar", "a statue with an open hand",
                      "the statue's hand has closed", inside=None)
    m38(lv)
    m39(lv)
    forms.item_target(lv, 40, 19, [(20, 0)], "a gap in the\nrow of coat hooks", "a coat rack with a gap", "the rack is whole",
                      inside=None)
    m41(lv)

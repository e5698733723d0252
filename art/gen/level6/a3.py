"""View a3 (the telescope dome): spots m8 .. m10. The chart drawer is a dial
lock (the logbook's code); the shutter winch takes the crank and a turn;
the great telescope takes the lens, and its closed picture plays the
ending, Thankyoumc."""

import math

from kit import forms, parts
from kit.doc import GOLD, SAND_DARK, at, ellipse, line, place, poly, rect, shade, shape, tween
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint
from kit.steps import Steps

from . import data

ENDING_FRAMES = 96


def telescope(x, y, s, col):
    """A telescope on its tripod, the eyepiece low on the left, at (x, y) by scale s."""
    d = shade(col, 0.6)
    tube = [(x + 10 * s, y + 62 * s), (x + 92 * s, y + 8 * s), (x + 100 * s, y + 20 * s), (x + 18 * s, y + 74 * s)]
    return [line([(x + 55 * s, y + 44 * s), (x + 30 * s, y + 100 * s)], d, 3 * s),
            line([(x + 55 * s, y + 44 * s), (x + 80 * s, y + 100 * s)], d, 3 * s),
            line([(x + 55 * s, y + 44 * s), (x + 56 * s, y + 100 * s)], d, 3 * s),
            poly(tube, fill=col, stroke=d, sw=2 * s),
            ellipse(x + 88 * s, y + 6 * s, 14 * s, 18 * s, fill=shade(col, 1.3), stroke=d, sw=1.5 * s),
            rect(x + 4 * s, y + 62 * s, 12 * s, 12 * s, fill=d)]


def m10(lv):
    """The shutter winch: the crank fits its socket ("a1"), a tap turns it
    ("a2"), the shutter rolls up from "a3" and a clock weight on its chain
    lies at "a4"."""
    n = 10
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    drop = parts.drop_area(lv, "m10", 200, 110, "an empty square\nsocket: a crank\nturns the winch")
    col = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, 1, a4, (170, 110, 340, 240)),
        [place(drop, "hitMc", a1, a1, at(CX - 100, CY - 55))],
        [lv.item_at(7, CX + 40, CY - 20, a2, a4, named=False, scale=1.6),
         parts.button_at(lv, "m10", "turn the crank", "ClickMc", a2)],
        [parts.cover_lifts(a3, a4 - 1, (CX - 120, CY - 60, 240, 120), shade(col, 0.8)), parts.glow_ring(a3, a4 - 1)],
        [lv.item_at(11, CX + 170, CY + 10, a4)] + hint("a winch for the dome's shutter; its crank is missing", a1)
        + hint("the crank is on the winch", a2) + hint("the shutter rolls up: something hangs on its chain", a3, a4),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: parts.badge("crank", f, SAND_DARK)),
                          ("a3", lambda f: forms.closed_gives(lv, [(11, 0)], f))])


def star(x, y, r, frm, to, delay):
    return place(shape(poly([(x + r * math.cos(a), y + r * math.sin(a)) if i % 2 == 0 else
                             (x + 0.4 * r * math.cos(a), y + 0.4 * r * math.sin(a))
                             for i, a in enumerate(math.pi / 2 + k * math.pi / 5 for k in range(10))], fill="#fff6d8")),
                 None, frm, to, at(0, 0, alpha=0), keys=[tween(min(to, frm + delay), alpha=1)])


def ending_clip(lv):
    """Thankyoumc: the dome opens on the night sky, stars come out one by one,
    one shoots across and a card thanks the player."""
    end = ENDING_FRAMES
    spots = [(-260, -180), (-150, -120), (-40, -200), (90, -150), (220, -190), (280, -90), (-280, -40),
             (-190, 40), (170, 30), (260, 150), (-240, 170), (40, -90), (-90, 150), (120, 180)]
    return parts.ending_clip(lv, "the great telescope sees the stars again", end, [
        [star(x, y, 9 if i % 3 else 14, 10 + 3 * i, end, 8) for i, (x, y) in enumerate(spots)],
        [place(shape(line([(-300, -220), (-120, -120)], "#fff6d8", 3)), None, 40, end, at(0, 0, alpha=0),
               keys=[tween(52, alpha=0.8)])],
    ], sky="#141c33", dim=0.92, card_from=44, card_y=40)


def m9(lv):
    """The great telescope: the lens goes into its tube; the zoom closes and
    the ending plays over the dome."""
    n = 9
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    col = lv.spots[n][3]
    drop = parts.drop_area(lv, "m9", 180, 110, "the tube has\nno lens in it")
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(*lv.look(n, 120, 110, 280, 270)), None, 1, a1),
         place(shape(*lv.look(n, 120, 110, 280, 270, state="done")), None, a2, a3)],
        [place(drop, "hitMc", a1, a1, at(384, 100))],
        [lv.item_at(21, 350, 134, a2, a3, named=False, scale=1.6), parts.glow_ring(a2, a3, 350, 134, 80)]
        + hint("the great telescope: its tube holds no lens", a1) + hint("the lens slides into the tube", a2, a3),
    ], t)
    ending = ending_clip(lv)
    cx, cy, bw, bh = lv.box(n)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, bw, bh)), None, 1), place(shape(*lv.look(n, 0, 0, bw, bh, state="done")), None, 2)],
    ], {"a1": 1, "a2": 2}, 2, over=[[place(ending, "Thankyoumc", 2, 2, at(CX - cx, CY - cy))]])


def build(lv):
    forms.dial_lock(lv, 8, data.DIAL_POSITIONS[8], 10, "#a88566", "a chart drawer with four dials",
                    "dials of 1 to 7; the code is in the logbook", "the drawer slides open", button="look at the dials",
                    tap="ClickMc", dials="d")
    m9(lv)
    m10(lv)
    lv.reopen(8)

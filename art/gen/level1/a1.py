"""View a1 (the hall): spots m1 .. m7."""

import math

from kit import forms, parts
from kit.doc import (INK, PAPER, SAGE, SAGE_DARK, SAND, SAND_DARK, SLATE, WHITE, at, clip, hold, line, place, rect,
                     rrect, shade, shape, tween)
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, hint, words
from kit.steps import ANIM, Steps

from . import data


def m2(lv):
    """The painting: item 6 on its hook, then a tap on the loose corner
    lifts it and shows the clue of m16's dial lock."""
    n, col = 2, lv.spots[2][3]
    code = data.code(16)
    drop = parts.drop_area(lv, "m2", 150, 110, "a bare hook: a page\nof dates hung here")
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    clue = [words(str(d), 196 + 76 * i, 182, 60, 44, SLATE, True, a3, a4) for i, d in enumerate(code)]
    lv.content(n, [
        lv.backdrop(n, a4),
        [place(shape(rrect(180, 150, 320, 130, 12, fill=PAPER, stroke=SAND_DARK, sw=2)), None, a3, a4), *clue,
         words("lock box code", 180, 256, 320, 12, INK, False, a3, a4)],
        # The painting: on the wall for "a1" and "a2"; slides down from "a3".
        [place(shape(*lv.look(n, 180, 130, 320, 190)), None, 1, a4 - 1,
               keys=[hold(a3, y=0), tween(a4 - 1, "inout", y=160, alpha=0.2)])],
        [place(drop, "hitMc", a1, a1, at(508, 150)),
         place(shape(rect(578, 128, 10, 8, fill=parts.GREY_DARK), line([(583, 136), (583, 148), (578, 152)],
                                                                         parts.GREY_DARK, 3)), None, 1, a4),
         lv.item_at(6, 583, 200, a2, a4, named=False, scale=1.0),
         parts.button_at(lv, "m2", "lift the painting", "clickmc", a2, y=340)],
        hint("a painting; beside it, a bare hook for a page of dates", a1) + hint("the calendar hangs; a corner of the painting is loose", a2)
        + hint("numbers were hidden behind the painting", a3, a4),
    ], t)
    W, H = lv.size(n)
    small = [words(str(d), W * (0.06 + 0.22 * i), H * 0.3, W * 0.2, 20, SLATE, True, 3, 3) for i, d in enumerate(code)]
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, W, H)), None, 1, 2),
         place(shape(rrect(2, 4, W - 4, H - 8, 6, fill=PAPER, stroke=SAND_DARK)), None, 3)],
        # The calendar hangs on its hook beside the painting.
        [lv.item_at(6, W + 22, 16, 2, 3, named=False, scale=0.7)],
        small,
    ], {"a1": 1, "a2": 2, "a3": 3}, 3)


def m4(lv):
    """The chest: item 39 opens the clasp, item 33 the lock; item 40 inside."""
    n, col = 4, lv.spots[4][3]
    first = parts.drop_area(lv, "m4a", 150, 100, "first the clasp:\nit lost its pin")
    second = parts.drop_area(lv, "m4b", 150, 100, "then its lock:\na chip with\neight legs")
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, 1, a4, (180, 140, 320, 180)),
        [lv.item_at(39, 250, 268, a2, a4, named=False, scale=1.1)],
        [place(first, "hitMc", a1, a1, at(420, 150)), place(second, "hitMc1", a2, a2, at(420, 150))],
        # The lid swings up while the last step plays.
        [forms.opening(lv, 4, a3, a4, (196, 146, 288, 90)),
         place(shape(rect(180, 0, 320, 60, fill=shade(col, 0.8), stroke=shade(col, 0.55), sw=3)), None, a3, a4,
               at(0, 140), keys=[tween(a4, "out", y=100, scaleY=0.4, alpha=0.8)])],
        [lv.item_at(40, CX, 190, a4)],
        hint("a heavy chest: a pin for its clasp first, then its lock", a1) + hint("the clasp is open; the lock wants a chip on eight legs", a2)
        + hint("the chest is open", a3, a4),
    ], t)
    lv.closed(n, [[place(shape(*lv.look(n, 0, 0, *lv.size(n))))]])


def m5(lv):
    """The vase: item 17 goes in; the zoom closes and the vase, in the view,
    tips over and leaves item 18 on the floor."""
    n = 5
    drop = parts.drop_area(lv, "m5", 150, 110, "drop a weight in\nto tip it over")
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    # The dropped weight sinks out of sight.
    weight = lv.item_at(17, 340, 120, a2, a3, named=False, scale=0.8)
    weight["keys"] = [tween(a3, "in", y=200, alpha=0)]
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(*lv.look(n, 250, 110, 180, 220)), None, 1, a3, keys=[hold(2, rotation=0), tween(a3, rotation=6)])],
        [place(drop, "hitMc", a1, a1, at(430, 140))],
        [weight] + hint("a tall vase; something rattles deep inside", a1)
        + hint("the weight drops in: the vase wobbles", a2, a3),
    ], t)
    c = Steps()
    c.wait("a1"), c.hit("a2"), c.settle("a3", ANIM + 2)
    end = c.frames
    W, H = lv.size(n)
    # Tipped over about its top corner, it comes to lie on the floor where it stood.
    r = math.radians(80)
    dx, dy = H * math.sin(r) * 0.6, H - (W * math.sin(r) + H * math.cos(r))
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, W, H)), None, 1, end,
               keys=[hold(2, rotation=0), tween(end, "in", rotation=80, x=dx, y=dy)])],
        # On the floor beside the fallen vase, clear of it and of its
        # caption, so all of the item's pad can be touched.
        [lv.item_at(18, *((W + 34, H - 22) if hasattr(lv, "box") else (W / 2 - 6, H + 50)), end, end, scale=0.8)],
    ], dict(c.labels), end)


def m7(lv):
    """The floor tiles: tap each of the four; once all four have turned the
    way out of the hall opens and the zoom closes by itself."""
    n, col = 7, lv.spots[7][3]
    w = h = 90
    flip = 2 + ANIM
    tile = lv.add(lv.name("Tile", "m7"), clip([
        [place(shape(rrect(0, 0, w, h, 10, fill=SAND, stroke=SAND_DARK, sw=2),
                     # the crack the tiles show in the hall's floor too
                     line([(w * 0.2, h * 0.82), (w * 0.78, h * 0.18)], SAND_DARK, 1.5)), None, 1, flip - 1,
               keys=[hold(2, scaleX=1, x=0), tween(flip - 1, "in", scaleX=0.05, x=w / 2)]),
         place(shape(rrect(0, 0, w, h, 10, fill=SAGE, stroke=SAGE_DARK, sw=2)), None, flip),
         parts.centred_text("\u2713", 0, 0, w, h, 36, WHITE, True, flip, flip)],
    ], frames=flip))
    mark = lv.add(lv.name("Mark", "m7"), clip([[place(shape(rrect(0, 0, 220, 28, 8, fill=PAPER, stroke=parts.GREY, sw=1))),
                                               parts.centred_text("tap every tile once", 0, 0, 220, 28, 14, INK, True)]]))
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(rect(140, 165, 420, 120, fill=shade(col, 0.8), stroke=shade(col, 0.55), sw=2)), None, 1, a3)],
        [place(tile, "d%d" % k, a1, a1, at(155 + 100 * (k - 1), 180)) for k in range(1, 5)],
        [place(mark, "mm", a1, a1, at(230, 300))],
        [place(shape(*[rrect(155 + 100 * i, 180, 90, 90, 10, fill=SAGE, stroke=SAGE_DARK, sw=2) for i in range(4)]),
               None, a2, a3, keys=[tween(a3, "in", y=60, alpha=0.1)])],
        hint("four loose floor tiles", a1) + hint("the tiles sink: a passage opens to the right \u2192", a2, a3),
    ], t)
    W, H = lv.size(n)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, W, H)), None, 1, a3)],
        # The tiles sink into a dark way through.
        [place(shape(*lv.look(n, 0, 0, W, H, state="done")), None, a2, a3, at(0, 0, alpha=0),
               keys=[tween(a3, alpha=1)]),
         parts.centred_text("way open \u2192", 0, H / 2 - 12, W, 24, 13, WHITE, True, a3, a3)],
    ], dict(t.labels), a3)


def build(lv):
    forms.item_target(lv, 1, 2, [(1, 0)], "a knob to pull\nthe drawer by", "a stuck drawer: its pull knob is gone", "the drawer is open")
    m2(lv)
    forms.item_target(lv, 3, 12, [(3, 0)], "a slot for\na paper ticket", "a locked box with a ticket slot",
                      "the box is open")
    m4(lv)
    m5(lv)
    forms.dial_lock(lv, 6, data.DIAL_POSITIONS[6], 32, "#8c979e", "a small safe with four number dials",
                    "the safe's code is written down somewhere", "the safe is open",
                    button="look at the dials")
    m7(lv)

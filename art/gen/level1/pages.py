"""The inner window's pages Page6_1 .. Page6_4 (in_1 .. in_4 of InWind).

Page 1 takes item 9 (hitMc on "a1"), then item 10 (hitMc1 on "a2") and
shows item 11 on "a3"; pages 2 and 3 take one item on "a1" and show theirs
on "a2"; page 4 draws the code of m6's dials.
"""

from kit import parts
from kit.doc import (INK_SOFT, PAPER, SAND_DARK, SLATE, WHITE, at, clip, ellipse, place, rect, rrect, shade, shape)
from kit.parts import VIEW_H, VIEW_W
from kit.steps import Steps

from . import data


def card(lv, k, opener, t, notes):
    """The page's card with its title, and a line per label."""
    return parts.page_card("The %s" % lv.caption(opener).lower(), t, notes)


def opener_picture(lv, iid, frames, opened_from=None):
    """The opener drawn large on the left of the page; from opened_from on,
    a dark opening shows that it has opened."""
    out = [place(lv.item_symbol(iid), None, 1, frames, at(170, 250, scaleX=2.2, scaleY=2.2))]
    if opened_from:
        out.append(place(shape(ellipse(140, 222, 60, 40, fill=shade(SLATE, 0.6), stroke=WHITE, sw=2)), None,
                         opened_from, frames))
    return out


def build(lv):
    # Page 1: the tin of item 8 takes two parts, then gives item 11.
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.hit("a3")
    first = parts.drop_area(lv, "in1a", 150, 120, "first the\ntin's lid")
    second = parts.drop_area(lv, "in1b", 150, 120, "then its clasp\nto shut it")
    lv.add(lv.name("Page", 1), clip(card(lv, 1, 8, t, {"a1": "Its lid goes on first, then its clasp.",
                                                        "a2": "The lid is on; now the clasp.",
                                                        "a3": "Both parts are fitted: the tin is open."}) + [
        opener_picture(lv, 8, a3, a3),
        [place(first, "hitMc", a1, a1, at(365, 190)), place(second, "hitMc1", a2, a2, at(365, 190)),
         lv.item_at(9, 135, 350, a2, a3, named=False, scale=0.9),
         lv.item_at(10, 205, 350, a3, a3, named=False, scale=0.9),
         lv.item_at(11, 440, 250, a3, a3)],
    ], labels=dict(t.labels), frames=t.frames))

    # Pages 2 and 3: one item each; the item used is spent and not drawn again.
    for k, opener, kind, wait, give, done, mark in (
            (2, 28, "a tiny keyhole:\na key with a\nsquare bow", "The case is locked by a tiny keyhole.", 34, "The case is open.", None),
            (3, 22, "a square gap:\na tile fits", "A square piece is missing from the page.", 23,
             "The gap is filled; something was tucked behind it.",
             rect(150, 232, 26, 26, fill="#6aa6a0", stroke=shade("#6aa6a0", 0.6), sw=2))):
        t = Steps()
        a1, a2 = t.wait("a1"), t.hit("a2")
        drop = parts.drop_area(lv, "in%d" % k, 150, 120, kind)
        picture = opener_picture(lv, opener, a2, None if mark else a2)
        if mark:
            picture.append(place(shape(mark), None, a2, a2))
        lv.add(lv.name("Page", k), clip(card(lv, k, opener, t, {"a1": wait, "a2": done}) + [
            picture,
            [place(drop, "hitMc", a1, a1, at(365, 190)), lv.item_at(give, 440, 250, a2, a2)],
        ], labels=dict(t.labels), frames=t.frames))

    # Page 4: the code of the safe's dials in the hall (m6).
    t = Steps()
    t.wait("a1")
    r = 84
    dials = []
    for i, d in enumerate(data.code(6)):
        x = 130 + 110 * i
        dials.append(place(shape(ellipse(x, 190, r, r, fill=WHITE, stroke=SLATE, sw=3))))
        dials.append(parts.centred_text(str(d), x, 190, r, r, 44, SLATE, True))
        dials.append(parts.centred_text("dial %d" % (i + 1), x, 280, r, 20, 12, INK_SOFT))
    lv.add(lv.name("Page", 4), clip(card(lv, 4, 31, t, {"a1": "The safe's dials, left to right:"}) + [dials],
                                    labels={"a1": 1}))

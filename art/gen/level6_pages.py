"""Level 1's inner-window pages Page6_1..Page6_4 (in_1..in_4 of InWind),
imported by level6_art.py, which calls build(ctx).

Page 1 takes item 9 (drop area hitMc on "a1"), then item 10 (hitMc1 on "a2")
and shows item 11 on "a3"; pages 2 and 3 take one item on "a1" and show
theirs on "a2"; page 4 draws the code of m6's dials: 3 5 2 6. Each label
that a hit reaches sits on the frame right after the one it waits on.
"""

from artlib import *  # noqa: F401,F403
from level6_spots_a1 import big_number, drop_area, item_at, span

VIEW_W, VIEW_H = 680, 480


def card(ctx, k, title, note, frames):
    """The page's card, its title and a line saying what it is."""
    return [
        [place(shape(rect(0, 0, VIEW_W, VIEW_H, fill="#e9e4da"),
                     rrect(40, 60, VIEW_W - 80, VIEW_H - 110, 18, fill=PAPER, stroke=SAND_DARK, sw=3)),
               None, 1, frames)],
        [span(centred_text("Page %d \u00b7 %s" % (k, title), 60, 76, VIEW_W - 180, 36, 22, SLATE, True), 1, frames),
         span(centred_text(note, 60, 112, VIEW_W - 120, 22, 14, INK_SOFT), 1, frames)],
    ]


def opener(ctx, iid, frames):
    """The opener item drawn large on the left of the page."""
    return [place(ctx.L6.item_symbol(iid), None, 1, frames, at(170, 250, scaleX=2.2, scaleY=2.2))]


def given(ctx, iid, frm):
    return item_at(ctx, iid, 440, 250, frm, frm, scale=1.4)


def build(ctx):
    # Page 1: the case of item 8.
    drop_area(ctx, "Hit6_in1a", 9, "first part here")
    drop_area(ctx, "Hit6_in1b", 10, "second part here")
    ctx.add("Page6_1", clip(card(ctx, 1, "inside the %s" % ctx.L6.item_caption(8).lower(), "Two parts are missing before it opens.", 3) + [
        [*opener(ctx, 8, 3)],
        [place("Hit6_in1a", "hitMc", 1, 1, at(365, 190)),
         place("Hit6_in1b", "hitMc1", 2, 2, at(365, 190)),
         place(ctx.L6.item_symbol(9), None, 2, 3, at(250, 320, scaleX=0.9, scaleY=0.9)),
         place(ctx.L6.item_symbol(10), None, 3, 3, at(300, 320, scaleX=0.9, scaleY=0.9)),
         given(ctx, 11, 3)],
    ], labels={"a1": 1, "a2": 2, "a3": 3}, frames=3))

    # Pages 2 and 3: one item each.
    for k, iid, expect, give in ((2, 28, 25, 34), (3, 22, 21, 23)):
        drop_area(ctx, "Hit6_in%d" % k, expect)
        ctx.add("Page6_%d" % k, clip(card(ctx, k, "inside the %s" % ctx.L6.item_caption(iid).lower(), "Something is missing here.", 2) + [
            [*opener(ctx, iid, 2)],
            [place("Hit6_in%d" % k, "hitMc", 1, 1, at(365, 190)),
             place(ctx.L6.item_symbol(expect), None, 2, 2, at(280, 330, scaleX=0.9, scaleY=0.9)),
             given(ctx, give, 2)],
        ], labels={"a1": 1, "a2": 2}, frames=2))

    # Page 4: the code of the safe's dials in the hall (m6).
    r = 84
    dials = []
    for i, d in enumerate((3, 5, 2, 6)):
        x = 130 + 110 * i
        dials.append(place(shape(ellipse(x, 190, r, r, fill=WHITE, stroke=SLATE, sw=3))))
        dials.append(big_number(str(d), x, 190, r, r, 44, SLATE))
        dials.append(centred_text("dial %d" % (i + 1), x, 280, r, 20, 12, INK_SOFT))
    ctx.add("Page6_4", clip(card(ctx, 4, "the %s" % ctx.L6.item_caption(31).lower(), "The safe's dials, left to right:", 1) + [
        dials,
    ], labels={"a1": 1}))

"""Spot forms that many levels share, drawn whole: a zoom content with its
labels and its closed picture. A level calls one per spot of that form and
draws only its own puzzles by hand.

Each caption describes the state its label shows (never an offer of an item
that may already be taken), so the words stay true at every label.
"""

from . import parts
from .doc import SAND_DARK, place, rect, rrect, shade, shape
from .steps import ANIM, Steps, nested

CX, CY = parts.CENTRE_X, parts.CENTRE_Y


def nothing(_frame):
    return []


def gives_row(lv, gives, frame, y=CY):
    """The items a step gives, side by side around the centre: [(id, k)]."""
    return [lv.item_at(gid, CX + (i - (len(gives) - 1) / 2) * 90, y, frame, frame, k=k)
            for i, (gid, k) in enumerate(gives)]


def closed_gives(lv, gives, frame):
    """The given items lying in the closed picture, and its "open" badge."""
    return parts.badge("open", frame) + [lv.small_item(gid, frame, k=k, x=36 + 40 * i) for i, (gid, k) in enumerate(gives)]


def item_target(lv, n, expect, gives, kind, waiting, done, box=(150, 110, 380, 250), lid=None, pictured=True):
    """An item target: "a1" arms the drop area hitMc, "a2" (the hit's frame)
    starts the opening, "a3" shows what it gave, [(id, k)]. The closed
    picture shows "a1" waiting and "a2" open with the items lying in it
    (unless pictured is False; a list names the given items it draws)."""
    drawn = gives if pictured is True else list(pictured or [])
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    drop = parts.drop_area(lv, "m%d" % n, 200, 110, kind)
    col = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a3),
        lv.furniture(n, 1, a3, box),
        [place(drop, "hitMc", a1, a1, parts.at(CX - 100, CY - 55))] + parts.hint(waiting, a1),
        [lv.item_at(expect, CX, CY, a2, a3 - 1, named=False, scale=1.3),
         parts.cover_lifts(a2, a3 - 1, (CX - 90, CY - 60, 180, 120), lid or shade(col, 0.8)),
         parts.glow_ring(a2, a3 - 1)] + parts.hint(done, a2, a3),
        gives_row(lv, gives, a3),
    ], t)
    lv.closed_picture(n, [("a1", nothing),
                          ("a2", lambda f: closed_gives(lv, drawn, f) if drawn else parts.badge("open", f))])
    return t


def dial_lock(lv, n, positions, give, box_colour, waiting, clue, opened, button="look at the lock"):
    """A dial lock in a nested close-up: "a1" a tap on clickmc opens it, "a2"
    holds the dials c1..c4 (on that frame only), "a3" (the solved dials'
    frame) starts the opening and "a4" shows item `give`."""
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, a1, a1),
        [parts.button_at(lv, "m%d" % n, button, "clickmc", a1)] + parts.hint(waiting, a1),
        nested(parts.dial_row(lv, positions, a2, note=clue) + parts.hint("tap a dial to turn it on by one", a2), t, "a2"),
        [place(shape(rrect(170, 130, 340, 200, 14, fill=box_colour, stroke=shade(box_colour, 0.7), sw=3),
                     rect(190, 150, 300, 160, fill=shade(box_colour, 0.7))), None, a3, a4),
         parts.cover_lifts(a3, a4 - 1, (170, 130, 340, 200), shade(box_colour, 1.15)), parts.glow_ring(a3, a4 - 1)],
        [lv.item_at(give, CX, CY, a4)] + parts.hint(opened, a3, a4),
    ], t)
    lv.closed_picture(n, [("a1", nothing), ("a2", lambda f: closed_gives(lv, [(give, 0)], f))])
    return t


def two_stage_badge(frame):
    return parts.badge("1 of 2", frame, SAND_DARK)

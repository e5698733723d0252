"""Spot forms that many levels share, drawn whole: a zoom content with its
labels and its closed picture. A level calls one per spot of that form and
draws only its own puzzles by hand.

Each caption describes the state its label shows (never an offer of an item
that may already be taken), so the words stay true at every label.
"""

from . import parts
from .doc import GOLD, SAND_DARK, at, ellipse, place, rect, rrect, shade, shape, tween
from .level import CELL_H, CELL_W
from .steps import Steps, nested

CX, CY = parts.CENTRE_X, parts.CENTRE_Y


def nothing(_frame):
    return []


def gives_row(lv, gives, frame, y=CY):
    """The items a step gives, side by side around the centre: [(id, k)]."""
    return [lv.item_at(gid, CX + (i - (len(gives) - 1) / 2) * 90, y, frame, frame, k=k)
            for i, (gid, k) in enumerate(gives)]


def opening(lv, n, frm, to=None, box=(CX - 100, CY - 62, 200, 124), depth=0.42):
    """The dark inside of spot n's piece of furniture, where what it holds lies."""
    x, y, w, h = box
    col = lv.spots[n][3]
    return place(shape(rrect(x, y, w, h, min(w, h) / 8, fill=shade(col, depth), stroke=shade(col, 0.3), sw=2)),
                 None, frm, to)


def closed_gives(lv, gives, frame, n=None, word="open"):
    """The closed picture's done state: the furniture's inside (when n is
    given), the items lying in it and a badge saying `word`."""
    inside = []
    if n is not None:
        inside = [opening(lv, n, frame, frame, (CELL_W * 0.25, CELL_H * 0.25, CELL_W * 0.5, CELL_H * 0.5), 0.6)]
    return inside + parts.badge(word, frame) + \
        [lv.small_item(gid, frame, k=k, x=CELL_W / 2 + (i - (len(gives) - 1) / 2) * 40, y=CELL_H / 2 - 4)
         for i, (gid, k) in enumerate(gives)]


def light(frm, to, x=CX, y=CY - 40):
    """A warm light coming on from frm to to."""
    return place(shape(ellipse(-150, -110, 300, 220, fill=GOLD, alpha=0.35), ellipse(-80, -60, 160, 120, fill=GOLD, alpha=0.4)),
                 None, frm, to, at(x, y, scaleX=0.2, scaleY=0.2), keys=[tween(to, "out", scaleX=1, scaleY=1)])


def sprout(frm, to, x=CX + 80, y=CY + 30):
    """A plant growing up from the soil from frm to to."""
    leaf = "#6f9f5f"
    return place(shape(rect(-3, -90, 6, 90, fill="#5f8361"),
                       ellipse(-44, -80, 42, 20, fill=leaf, stroke="#4d7a45", sw=2),
                       ellipse(2, -104, 42, 20, fill=leaf, stroke="#4d7a45", sw=2),
                       ellipse(-38, -40, 36, 16, fill=leaf, stroke="#4d7a45", sw=2)),
                 None, frm, to, at(x, y, scaleX=1.3, scaleY=0.1), keys=[tween(to, "out", scaleY=1.3)])


def item_target(lv, n, expect, gives, kind, waiting, done, box=(150, 110, 380, 250), lid=None, pictured=True,
                inside="open", gives_y=CY):
    """An item target: "a1" arms the drop area hitMc, "a2" (the hit's frame)
    starts the opening, "a3" shows what it gave, [(id, k)]. What shows from
    the hit on: the furniture's dark inside ("open"), a light coming on
    ("light"), a plant growing ("sprout"), nothing more (None) or what
    inside(first, last) places on those frames. The closed
    picture shows "a1" waiting and "a2" done, with the items lying in it
    (unless pictured is False)."""
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    drop = parts.drop_area(lv, "m%d" % n, 200, 110, kind)
    col = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a3),
        lv.furniture(n, 1, a3, box),
        inside(a2, a3) if callable(inside) else
        {"open": [opening(lv, n, a2, a3)], "light": [light(a2, a3)], "sprout": [sprout(a2, a3)], None: []}[inside],
        [place(drop, "hitMc", a1, a1, parts.at(CX - 100, CY - 55))] + parts.hint(waiting, a1),
        [lv.item_at(expect, CX, CY, a2, a3 - 1, named=False, scale=1.3),
         parts.cover_lifts(a2, a3 - 1, (CX - 90, CY - 60, 180, 120), lid or shade(col, 0.8)),
         parts.glow_ring(a2, a3 - 1)] + parts.hint(done, a2, a3),
        gives_row(lv, gives, a3, gives_y),
    ], t)
    lv.closed_picture(n, [("a1", nothing),
                          ("a2", lambda f: closed_gives(lv, gives if pictured else [], f, *((n, "open") if inside == "open"
                                                                                            else (None, "done"))))])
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
    lv.closed_picture(n, [("a1", nothing), ("a2", lambda f: closed_gives(lv, [(give, 0)], f, n))])
    return t


def two_stage_badge(frame):
    return parts.badge("1 of 2", frame, SAND_DARK)

"""Spot forms that many levels share, drawn whole: a zoom content with its
labels and its closed picture. A level calls one per spot of that form and
draws only its own puzzles by hand.

Each caption describes the state its label shows (never an offer of an item
that may already be taken), so the words stay true at every label.
"""

from . import parts
from .doc import GOLD, SAND_DARK, at, ellipse, place, rect, rrect, shade, shape, tween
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


def lying_at(lv, count, spot=None):
    """Where `count` items lie in a closed picture: [(x, y)] around the
    middle of the spot's box (spot, or the closed picture being drawn),
    side by side, or one above the other in a box too narrow for a row."""
    w, h, _ = lv.state_area(spot)
    if count < 2:
        return [(w / 2, h / 2 - 4)]
    step = min(40, (w - 28) / (count - 1))
    if step < 36 and h >= 40 * count:     # an item at 0.7 takes about 36 x 38 with its caption
        return [(w / 2, h / 2 - 4 + (i - (count - 1) / 2) * 40) for i in range(count)]
    return [(w / 2 + (i - (count - 1) / 2) * step, h / 2 - 4) for i in range(count)]


def closed_gives(lv, gives, frame, n=None, word="open", spot=None):
    """The closed picture's done state: the furniture's inside (when n is
    given), the items lying in it and a badge saying `word`, all within
    the spot's box (spot, else n, else the closed picture being drawn)."""
    spot = n if spot is None else spot
    w, h, _ = lv.state_area(spot)
    inside = []
    if n is not None:
        inside = [opening(lv, n, frame, frame, (w * 0.25, h * 0.25, w * 0.5, h * 0.5), 0.6)]
    return inside + lv.badge(word, frame, n=spot) + \
        [lv.small_item(gid, frame, k=k, x=x, y=y)
         for (gid, k), (x, y) in zip(gives, lying_at(lv, len(gives), spot))]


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
    (unless pictured is False; a list names the given items it draws)."""
    drawn = gives if pictured is True else list(pictured or [])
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
                          ("a2", lambda f: closed_gives(lv, drawn, f, *((n, "open") if inside == "open"
                                                                         else (None, "done")), spot=n))])
    return t


def dial_lock(lv, n, positions, give, box_colour, waiting, clue, opened, button="look at the lock", tap="clickmc",
              dials="c", count=4, drawing=None, box=(150, 110, 380, 250)):
    """A dial lock in a nested close-up: "a1" a tap on the button `tap` opens
    it, "a2" holds the dials <dials>1..<count> (on that frame only), "a3" (the
    solved dials' frame) starts the opening and "a4" shows item `give` (or
    the items of a list of ids). From "a3" on the thing stands open:
    drawing(x, y, w, h) gives its primitives in `box` (the level's own
    picture of the spot, open: a drawer pulled out, a door swung wide); by
    default a plain open box of `box_colour`."""
    if drawing is None:
        opened_thing = shape(rrect(170, 130, 340, 200, 14, fill=box_colour, stroke=shade(box_colour, 0.7), sw=3),
                             rect(190, 150, 300, 160, fill=shade(box_colour, 0.7)))
    else:
        opened_thing = shape(*drawing(*box))
    gives = [(g, 0) for g in give] if isinstance(give, (list, tuple)) else [(give, 0)]
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, a1, a1),
        [parts.button_at(lv, "m%d" % n, button, tap, a1)] + parts.hint(waiting, a1),
        nested(parts.dial_row(lv, positions, a2, note=clue, prefix=dials, count=count)
               + parts.hint("tap a dial to turn it on by one", a2),
               t, "a2"),
        [place(opened_thing, None, a3, a4),
         parts.cover_lifts(a3, a4 - 1, (170, 130, 340, 200), shade(box_colour, 1.15)), parts.glow_ring(a3, a4 - 1)],
        (gives_row(lv, gives, a4) if len(gives) > 1 else [lv.item_at(gives[0][0], CX, CY, a4)]) + parts.hint(opened, a3, a4),
    ], t)
    lv.closed_picture(n, [("a1", nothing), ("a2", lambda f: closed_gives(lv, gives, f, n))])
    return t


def two_stage_badge(frame):
    """The "1 of 2" tag of a grid cell; Level.badge places one in a spot's own box."""
    return parts.badge("1 of 2", frame, SAND_DARK)


def tap_reveal(lv, n, gives, button, waiting, done, animated=True, tap="ClickMc"):
    """A tap reveal: "a1" waits for a tap on the button `tap`; with an
    animation "a2" (the tap's frame) starts it and "a3" shows the items
    given, [(id, k)]; without one "a2" shows them at once. The closed
    picture shows "a1" untouched and "a2" open with the items lying in it."""
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    last = t.settle("a3") if animated else a2
    col = lv.spots[n][3]
    opening = parts.hint(done, a2, last)
    if animated:
        opening += [parts.cover_lifts(a2, last - 1, (CX - 120, CY - 70, 240, 140), shade(col, 0.8)),
                    parts.glow_ring(a2, last - 1)]
    lv.content(n, [
        lv.backdrop(n, last),
        lv.furniture(n, 1, last),
        [parts.button_at(lv, "m%d" % n, button, tap, a1)] + parts.hint(waiting, a1),
        opening,
        gives_row(lv, gives, last),
    ], t)
    lv.closed_picture(n, [("a1", nothing), ("a2", lambda f: closed_gives(lv, gives, f, spot=n))])
    return t


def two_taps(lv, n, give, buttons, hints, tap="ClickMc", tap2="ClickMc1"):
    """A reveal of two taps: "a1" waits for `tap`, "a2" plays the first
    opening to "a3", which waits for `tap2`; "a4" plays the second to "a5",
    where item `give` lies. buttons: two captions; hints: the captions of
    "a1", "a3" and "a5". The closed picture shows "a1", "a2" (one tap done)
    and "a3" (open, with the item)."""
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4"), t.settle("a5")
    col = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a5),
        lv.furniture(n, 1, a5),
        [parts.button_at(lv, "m%d" % n, buttons[0], tap, a1)] + parts.hint(hints[0], a1, a2),
        [parts.cover_lifts(a2, a3 - 1, (CX - 150, CY - 90, 300, 80), shade(col, 0.8))],
        [parts.button_at(lv, "m%d_2" % n, buttons[1], tap2, a3)] + parts.hint(hints[1], a3, a4),
        [parts.cover_lifts(a4, a5 - 1, (CX - 120, CY - 40, 240, 110), shade(col, 0.65)), parts.glow_ring(a4, a5 - 1)],
        [lv.item_at(give, CX, CY, a5)] + parts.hint(hints[2], a5),
    ], t)
    lv.closed_picture(n, [("a1", nothing), ("a2", lambda f: lv.badge("1 of 2", f, SAND_DARK, n)),
                          ("a3", lambda f: closed_gives(lv, [(give, 0)], f, spot=n))])
    return t


def pickup(lv, n, give, lying, pos=(CX, CY)):
    """A pickup spot: its only step "a1" offers item `give`. The closed
    picture shows it lying there on "a1" and the spot empty on "a2"."""
    t = Steps()
    a1 = t.wait("a1")
    lv.content(n, [lv.backdrop(n, a1), lv.furniture(n, 1, a1), [lv.item_at(give, pos[0], pos[1], a1)] + parts.hint(lying, a1)],
               t)
    lv.closed_picture(n, [("a1", lambda f: [lv.small_item(give, f)]), ("a2", nothing)])
    return t


def clue_spot(lv, n, clue, caption, box=(150, 100, 380, 230)):
    """A clue spot: its only step "a1" shows the clue (placements on frame 1)
    over the furniture; the closed picture is the furniture alone."""
    t = Steps()
    t.wait("a1")
    lv.content(n, [lv.backdrop(n, 1), lv.furniture(n, 1, 1, box, tone=1.1), list(clue) + parts.hint(caption, 1)], t)
    lv.closed_picture(n, [("a1", nothing)])
    return t

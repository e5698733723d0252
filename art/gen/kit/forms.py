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


def dial_lock(lv, n, positions, give, box_colour, waiting, clue, opened, button="look at the lock", tap="clickmc",
              dials="c"):
    """A dial lock in a nested close-up: "a1" a tap on the button `tap` opens
    it, "a2" holds the dials <dials>1..4 (on that frame only), "a3" (the
    solved dials' frame) starts the opening and "a4" shows item `give`."""
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, a1, a1),
        [parts.button_at(lv, "m%d" % n, button, tap, a1)] + parts.hint(waiting, a1),
        nested(parts.dial_row(lv, positions, a2, note=clue, prefix=dials) + parts.hint("tap a dial to turn it on by one", a2),
               t, "a2"),
        [place(shape(rrect(170, 130, 340, 200, 14, fill=box_colour, stroke=shade(box_colour, 0.7), sw=3),
                     rect(190, 150, 300, 160, fill=shade(box_colour, 0.7))), None, a3, a4),
         parts.cover_lifts(a3, a4 - 1, (170, 130, 340, 200), shade(box_colour, 1.15)), parts.glow_ring(a3, a4 - 1)],
        [lv.item_at(give, CX, CY, a4)] + parts.hint(opened, a3, a4),
    ], t)
    lv.closed_picture(n, [("a1", nothing), ("a2", lambda f: closed_gives(lv, [(give, 0)], f))])
    return t


def two_stage_badge(frame):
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
    lv.closed_picture(n, [("a1", nothing), ("a2", lambda f: closed_gives(lv, gives, f))])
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
    lv.closed_picture(n, [("a1", nothing), ("a2", lambda f: parts.badge("1 of 2", f, SAND_DARK)),
                          ("a3", lambda f: closed_gives(lv, [(give, 0)], f))])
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

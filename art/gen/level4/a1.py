"""View a1 (the entrance hall): spots m1 .. m7. m1 shows the star box's
code; m4 is the wall safe, two parts and a rotation dial behind its lock;
m6 is the switch panel whose keys count only in order."""

from kit import forms, parts, pieces
from kit.doc import GOLD, INK_SOFT, SLATE, at, clip, ellipse, place, rect, rrect, shade, shape
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps, nested

from . import common, data


def m1(lv):
    """The star chart: the star box's code, dial by dial."""
    code = data.code(32)
    forms.clue_spot(lv, 1, parts.code_card(CX - 160, 130, code, "Star box: its dials, left to right"),
                    "a star chart with two numbers pencilled on it", box=(140, 100, 400, 240))


def m3(lv):
    """The vase: a moon tile lies in it."""
    t = Steps()
    t.wait("a1")
    lv.content(3, [lv.backdrop(3, 1), lv.furniture(3, 1, 1, (230, 100, 220, 250)),
                   [lv.item_at(4, CX, 126, 1, k=1, scale=1.2)] + hint("a moon tile sticks out of the vase's neck", 1)], t)
    _, _, w, h = lv.box(3)
    lv.closed(3, [[place(shape(*lv.look(3, 0, 0, w, h)))], [lv.small_item(4, 1, k=1, x=w / 2, y=h * 0.3, scale=0.62)]])


def safe_state(lv):
    """The wall safe's lock as the closed safe shows it: "a1" two empty
    holes, "a2" the ingot in, "a3" the ingot and the pin in."""
    hole = shape(rrect(-40, -16, 80, 32, 8, fill=shade(SLATE, 0.6), stroke=SLATE, sw=2))
    pin = shape(ellipse(-14, -14, 28, 28, fill=shade(SLATE, 0.6), stroke=SLATE, sw=2))
    return lv.add(lv.name("Safe", "state"), clip([
        [place(shape(rrect(-110, -40, 220, 80, 12, fill=PAPER_TONE, stroke=SLATE, sw=2)), None, 1, 3)],
        [place(hole, None, 1, 3, at(-40, 0)), place(pin, None, 1, 3, at(60, 0))],
        [lv.item_at(33, -40, -4, 2, 3, named=False, scale=0.9), lv.item_at(14, 60, -4, 3, 3, named=False, scale=0.8)],
    ], labels={"a1": 1, "a2": 2, "a3": 3}, frames=3))


PAPER_TONE = "#e7e2d6"


def m4(lv):
    """The wall safe: "a1" its door with the lock's state (child m1) and a
    button to look at the lock; in the nested close-up the ingot ("a2"),
    the pin ("a4") and the dial ("a6", from its start angle to its goal);
    "a7" the door swings open to "a8", where the old page lies."""
    n = 4
    start, goal = data.rotation(n)
    t = Steps()
    a1, a2, a3, a4, a5, a6 = t.wait("a1"), t.wait("a2"), t.hit("a3"), t.settle("a4"), t.hit("a5"), t.settle("a6")
    a7, a8 = t.wait("a7"), t.settle("a8")
    ingot = parts.drop_area(lv, "m4_1", 200, 110, "first: a hollow the\nshape of a gold bar")
    pinhole = parts.drop_area(lv, "m4_2", 200, 110, "then: a round hole\nfor a peg")
    col = lv.spots[n][3]
    lock = [place(shape(rrect(170, 90, 340, 250, 16, fill=shade(col, 1.1), stroke=shade(col, 0.6), sw=3)), None, a2, a6)]
    lv.content(n, [
        lv.backdrop(n, a8),
        lv.furniture(n, a1, a1, (170, 90, 340, 250)),
        [place(safe_state(lv), "m1", a1, a1, at(CX, 150)),
         parts.button_at(lv, "m4", "look at the lock", "ClickMc", a1, y=250)] + hint("a wall safe; its lock has parts missing", a1),
        lock + [place(ingot, "hitMc", a2, a2, at(*common.DROP))] + hint("the lock: a hollow the shape of an ingot, then a peg hole", a2)
               + [parts.glow_ring(a3, a4 - 1)] + hint("it fits the hole...", a3, a4 - 1)
               + [place(pinhole, "hitMc1", a4, a4, at(*common.DROP))] + hint("the ingot is in; a round peg hole is left", a4)
               + [parts.glow_ring(a5, a6 - 1)] + hint("it fits...", a5, a6 - 1)
               + common.placed_row(lv, [33, 14], [a3, a5], a6 - 1),
        nested(common.rotation_dial(lv, n, start, goal, a6) + hint("tap the dial until its pointer points at the sun", a6), t, "a6"),
        [place(shape(rrect(170, 90, 340, 250, 14, fill=shade(col, 0.55))), None, a7, a8),
         parts.cover_lifts(a7, a8 - 1, (170, 90, 340, 250), col), parts.glow_ring(a7, a8 - 1)]
        + hint("the safe's door swings open", a7, a8 - 1) + hint("the safe is open", a8),
        [lv.item_at(39, CX, CY, a8)],
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(39, 0)], f, n))])


def m6(lv):
    """The switch panel: its cover lifts ("a1" → "a3"), a fuse goes in
    ("a3" → "a5"), then its three keys count only in order; "a6" plays the
    panel open to "a7", where a moon tile lies."""
    n = 6
    order = data.press_order()
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4"), t.settle("a5")
    a6, a7 = t.wait("a6"), t.settle("a7")
    col = lv.spots[n][3]
    fuse = parts.drop_area(lv, "m6", 200, 110, "an empty fuse holder")
    # The keys stand out of order on the panel, each with its number.
    xs = {order[0]: CX + 110, order[1]: CX - 110, order[2]: CX}
    keys = [place(pieces.pad_key(lv, "m6_%s" % name, str(i + 1)), name, a5, a5, at(xs[name], 190))
            for i, name in enumerate(order)]
    lamp_off = shape(ellipse(CX - 12, 110, 24, 24, fill=shade(col, 0.6), stroke=SLATE, sw=1.5))
    lamp_on = shape(ellipse(CX - 12, 110, 24, 24, fill="#9be06a", stroke=SLATE, sw=1.5))
    lv.content(n, [
        lv.backdrop(n, a7),
        lv.furniture(n, 1, a7, (170, 90, 340, 250)),
        [parts.button_at(lv, "m6", "lift the cover", "ClickMc", a1)] + hint("a switch panel under a cover", a1),
        [parts.cover_lifts(a2, a3 - 1, (170, 90, 340, 250), shade(col, 0.85))] + hint("the cover comes off...", a2, a3 - 1),
        [place(fuse, "hitMc", a3, a3, at(*common.DROP))] + hint("the panel is dead: its fuse is missing", a3),
        [place(lamp_off, None, a3, a4), place(lamp_on, None, a4 + 1, a7), parts.glow_ring(a4, a5 - 1, CX, 122, 40)]
        + hint("the fuse is in; the lamp comes on", a4, a5 - 1),
        keys + hint("three keys: press them in the order of their numbers", a5)
        + [words("a wrong key does nothing", CX - 150, 260, 300, 12, INK_SOFT, False, a5, a5, 18)],
        [place(shape(rrect(230, 160, 220, 130, 10, fill=shade(col, 0.5))), None, a6, a7),
         parts.cover_lifts(a6, a7 - 1, (230, 160, 220, 130), shade(col, 1.1))]
        + hint("a little door in the panel opens", a6, a7 - 1) + hint("behind the little door", a7),
        [lv.item_at(4, CX, CY, a7, k=2)],
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: parts.badge("no fuse", f, "#a88f62", w=60)),
                          ("a3", lambda f: parts.badge("open", f))])


def build(lv):
    m1(lv)
    common.staged(lv, 2, [(6, "out of reach: a hook\ncould catch the box", "a box on the top shelf, out of reach",
                           "the hook catches the box..."),
                          (26, "still too high:\nsomething to climb", "the hook holds the box; it is still too high",
                           "up the ladder...")],
                  [(2, 0)], "the box from the top shelf")
    m3(lv)
    m4(lv)
    common.staged(lv, 5, [(24, "the lid has no\nknob to pull it", "a chest; its lid has no handle", "the knob screws on..."),
                          (28, "its clasp is missing:\na hinged strap", "the lid lifts a little; its hasp is missing", "the hasp clicks shut and springs...")],
                  [(5, 0)], "the chest is open")
    m6(lv)
    forms.item_target(lv, 7, 38, [(3, 1)], "a narrow slot for\na paper pass", "a ticket gate with a slot",
                      "the gate turns", inside=None)

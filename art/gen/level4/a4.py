"""View a4 (the workshop): spots m20 .. m25. m25 is the wall dial: a
rotation lock in a nested close-up that gives the ladder."""

from kit import forms, parts
from kit.doc import at, place, rrect, shade, shape
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint
from kit.steps import Steps, nested

from . import common, data


def m25(lv):
    """The wall dial: "a1" a panel with a button; the nested close-up "a2"
    holds the dial `a1` at its start angle; once it points at the sun "a3"
    opens the panel to "a4", where the ladder lies."""
    n = 25
    start, goal = data.rotation(n)
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.wait("a2"), t.wait("a3"), t.settle("a4")
    col = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, a1, a1, (170, 110, 340, 200)),
        [parts.button_at(lv, "m25", "look at the dial", "ClickMc", a1)] + hint("a panel on the wall with a dial", a1),
        nested(common.rotation_dial(lv, n, start, goal, a2) + hint("tap the dial until its pointer points at the sun", a2), t, "a2"),
        [place(shape(rrect(170, 110, 340, 220, 14, fill=shade(col, 0.55))), None, a3, a4),
         parts.cover_lifts(a3, a4 - 1, (170, 110, 340, 220), col), parts.glow_ring(a3, a4 - 1)]
        + hint("the panel slides open", a3, a4 - 1) + hint("the panel is open", a4),
        [lv.item_at(26, CX, CY, a4)],
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(26, 0)], f, n))])


def build(lv):
    forms.item_target(lv, 20, 31, [(20, 0)], "its latch has\nno lock bolt", "a toolbox; its latch is missing a bolt",
                      "the latch slides shut and springs open")
    forms.tap_reveal(lv, 21, [(22, 0)], "open the door", "a cupboard", "the cupboard is open")
    forms.item_target(lv, 22, 19, [(25, 0)], "a drawer with\nno bar to pull it", "a tool cabinet; a drawer has no pull bar",
                      "the drawer pulls out")
    forms.tap_reveal(lv, 23, [(21, 0)], "pull the drawer", "a workbench with a drawer", "the drawer is open")
    forms.item_target(lv, 24, 27, [(23, 0)], "a swipe reader\nfor a plastic pass", "a locker with a card reader", "the locker opens",
                      inside=None)
    m25(lv)

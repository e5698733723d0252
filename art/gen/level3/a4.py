"""View a4 (the workshop): spots m15 .. m17. The vice m15 holds the chisel
on its rod; the safe m17 is a four-dial lock whose code is on the sea chart."""

from kit import forms, parts
from kit.doc import at, clip, place, rect, rrect, shade, shape
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint
from kit.steps import Steps, nested


def m15(lv):
    """The vice: the crank opens its jaws; the chisel lies on the vice's rod,
    which the shell hides once the chisel is taken."""
    n = 15
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    drop = parts.drop_area(lv, "m15", 200, 110, "the vice's screw\nwants a crank")
    rod = lv.add(lv.name("Rod", "m15"), clip([[place(shape(rect(0, 0, 260, 12, fill="#6d7880", stroke="#4a545b", sw=1.5)))]]))
    lv.content(n, [
        lv.backdrop(n, a3),
        lv.furniture(n, 1, a3, (170, 130, 340, 200)),
        [place(rod, "rod", 1, a3, at(CX - 130, CY + 26))],
        [place(drop, "hitMc", a1, a1, at(CX - 100, CY - 55))],
        [lv.item_at(19, CX, CY + 10, a3)] + hint("a vice clamped shut; its screw has lost its crank", a1)
        + hint("the jaws open", a2, a3),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing)])


def m17(lv):
    """The safe: four dials of ten positions; inside, a battery and a wrench."""
    n = 17
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    box = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, a1, a1),
        [parts.button_at(lv, "m17", "look at the dials", "clickmc", a1)] + hint("a safe with four number dials", a1),
        nested(parts.dial_row(lv, 10, a2, note="the code is on the sea chart")
               + hint("tap a dial to turn it on by one", a2), t, "a2"),
        [place(shape(rrect(170, 130, 340, 200, 14, fill=box, stroke=shade(box, 0.7), sw=3),
                     rect(190, 150, 300, 160, fill=shade(box, 0.7))), None, a3, a4),
         parts.cover_lifts(a3, a4 - 1, (170, 130, 340, 200), shade(box, 1.15)), parts.glow_ring(a3, a4 - 1)],
        forms.gives_row(lv, [(16, 0), (17, 0)], a4) + hint("the safe is open", a3, a4),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(16, 0), (17, 0)], f))])


def build(lv):
    m15(lv)
    forms.item_target(lv, 16, 6, [(9, 0)], "too high to reach:\na long pole with a hook", "a note lies on a high shelf",
                      "the note is down", pictured=False, inside=None)
    m17(lv)

"""View a2 (the library): spots m5 .. m7 and the loose lacquer box and
logbook. The projector m5 stays dark until the fuse box has power; then it
starts by itself and throws the archive safe's code on the wall. m6 and m7
are dial locks: the reading desk (the astrolabe's code) and the wall safe
(the journal's code)."""

from kit import forms, parts
from kit.doc import GOLD, at, ellipse, place, poly, rrect, shade, shape
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint
from kit.steps import Steps

from . import data
from .shared import big_code


def projector(lv, n, frm, to, lit):
    """The projector on its stand at the left of the close-up."""
    return [place(shape(*lv.look(n, 40, 150, 240, 230, state="lit" if lit else None)), None, frm, to)]


def m5(lv):
    """The projector: "a1" dark (a tap before the power is on shows no more);
    from "a2" (where the level starts it) its lamp warms and a beam crosses
    to the wall; "a3" shows the code on the wall."""
    n = 5
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.wait("a2"), t.settle("a3")
    wall = (300, 120, 340, 200)
    beam = place(shape(poly([(234, 229), (wall[0], wall[1]), (wall[0], wall[1] + wall[3])], fill="#fff6d8", alpha=0.45)),
                 None, a2, a3, at(0, 0, alpha=0), keys=[{"frame": a3, "props": {"alpha": 1}, "tween": True}])
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(rrect(*wall, 8, fill="#eee9dc", stroke=shade("#eee9dc", 0.7), sw=2)), None, 1, a3)],
        projector(lv, n, 1, 1, False) + projector(lv, n, a2, a3, True),
        [beam],
        big_code(data.code(16), a3, a3, y=170, title="on the wall, four numbers", w=320, cx=470),
        hint("a projector; its lamp is dark and it has no power", a1) + hint("the projector hums: its lamp warms up", a2, a3 - 1)
        + hint("the projector throws four numbers on the wall", a3),
    ], t)
    code = data.code(16)
    lv.closed_picture(n, [("a1", forms.nothing),
                          ("a2", lambda f: parts.badge("lit", f) + parts.small_code(code, 10, 24, CELL_W - 20, f, f))])


def build(lv):
    m5(lv)
    forms.dial_lock(lv, 6, data.DIAL_POSITIONS[6], 5, "#9a7b5c", "a reading desk; its drawer has four dials",
                    "dials of 1 to 5; the astrolabe knows the code", "the drawer slides open", button="look at the dials",
                    tap="ClickMc", dials="d")
    forms.dial_lock(lv, 7, data.DIAL_POSITIONS[7], [6, 7], "#8c979e", "a wall safe with four dials",
                    "dials of 1 to 10; the code is in a journal", "the safe door swings open", button="look at the dials",
                    tap="ClickMc", dials="d")
    lv.reopen(6)
    lv.reopen(7)

"""View a3 (the courtyard): spots m18 .. m23."""

from kit import forms, parts
from kit.doc import INK, SAGE_DARK, at, line, place, poly, rrect, shape, tween
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps

from . import data


def m22(lv):
    """Four dials of four positions on the first step; solving them lets the
    gate beside the panel open (clue: the chart in the workshop, m24)."""
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    lv.content(22, [
        lv.backdrop(22, a2),
        parts.dial_row(lv, data.DIAL_POSITIONS[22], a1, note="the chart in the workshop knows the numbers")
        + hint("tap a dial to turn it on by one", a1),
        [place(shape(rrect(170, 140, 340, 150, 14, fill="#a9c2a2", stroke=SAGE_DARK, sw=3)), None, a2, a2),
         words("click! the gate's bolt slides back", 170, 200, 340, 16, INK, True, a2, a2, 24)]
        + hint("the dials are set right", a2),
    ], t)
    lv.closed_picture(22, [("a1", forms.nothing)])


def build(lv):
    def bucket(frm, to):
        """The bucket wound up out of the well."""
        return [place(shape(line([(-30, -40), (0, -70), (30, -40)], "#6f6656", 3),
                            poly([(-34, -40), (34, -40), (26, 20), (-26, 20)], fill="#a0826d", stroke="#6f5a4a", sw=3)),
                      None, frm, to, at(CX - 110, CY + 140), keys=[tween(to, "out", y=CY + 20)])]

    forms.item_target(lv, 18, 23, [(24, 0)], "the winch wants\na T-handle to turn", "a well with a winch",
                      "the bucket comes up", inside=bucket)
    forms.item_target(lv, 19, 13, [(14, 0)], "a loose board:\na lever lifts it", "a bench with a loose board",
                      "the board comes up")
    forms.item_target(lv, 20, 36, [(37, 0)], "bare soil:\nsomething to sow", "a planter of bare soil", "something grew",
                      inside="sprout")
    forms.item_target(lv, 21, 7, [(8, 0)], "the mailbox's keyhole:\na key with a round bow", "the mailbox is locked", "the mailbox is open")
    m22(lv)
    forms.dial_lock(lv, 23, data.DIAL_POSITIONS[23], 17, "#9a8f7d", "the shed's lock has four dials",
                    "the notices in the exit hall know the numbers", "the shed lock is open")

"""View a5 (the terrace): spots m26 .. m32. m27 is the notice board whose
torn note, made whole, gives the attic safe's code; m32 is the star box:
two star shards on a piece target, then two dials."""

from kit import forms, parts
from kit.doc import at, place, rrect, shade, shape
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint
from kit.steps import Steps, nested

from . import common, data


def m27(lv):
    """The notice board: the torn note's other half pinned on it; the two
    halves together show the attic safe's code (m18), dial by dial."""
    code = data.code(18)

    def note(frm, to):
        return [place(shape(rrect(CX - 170, 116, 340, 170, 10, fill="#f4f1ea", stroke="#b9a27c", sw=2)), None, to, to)] + \
            parts.code_card(CX - 160, 126, code, "Attic safe: its dials, left to right", frm=to, to=to)

    forms.item_target(lv, 27, 36, [], "half of a torn note\nis pinned here", "a notice board with half of a torn note",
                      "the halves match: the note reads", inside=note)


def m32(lv):
    """The star box: "a1" its lid with two star-shaped sockets (same1,
    same2) and a button; the nested close-up "a2" takes the shards on
    hitMc; "a3" holds the dials d1, d2; "a4" opens the box to "a5",
    where the lock bolt lies."""
    n = 32
    count = data.PIECES[3]
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.wait("a2"), t.hit("a3"), t.wait("a4"), t.settle("a5")
    col = lv.spots[n][3]
    drop = parts.drop_area(lv, "m32", 260, 120, "", alpha=0.25)
    lv.content(n, [
        lv.backdrop(n, a5),
        lv.furniture(n, 1, a5, (140, 92, 400, 250)),
        common.piece_slots(lv, n, 3, count, a1, a2, 190, step=120),
        [parts.button_at(lv, "m32", "look closer", "ClickMc", a1, y=260)]
        + hint("a box with two star-shaped sockets in its lid", a1),
        nested([place(drop, "hitMc", a2, a2, at(CX - 130, 130))] + hint("two star-shaped sockets: a star shard in each", a2), t, "a2"),
        nested(parts.dial_row(lv, data.DIAL_POSITIONS[n], a3, y=150, note="its code is written somewhere", count=count,
                              prefix="d") + hint("the shards sank in; two dials rose", a3), t, "a3"),
        [place(shape(rrect(160, 100, 360, 230, 14, fill=shade(col, 0.5))), None, a4, a5),
         parts.cover_lifts(a4, a5 - 1, (160, 100, 360, 230), col), parts.glow_ring(a4, a5 - 1)]
        + hint("the lid lifts", a4, a5 - 1) + hint("the star box is open", a5),
        [lv.item_at(31, CX, CY, a5)],
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(31, 0)], f, n))])


def build(lv):
    forms.item_target(lv, 26, 9, [(28, 0)], "a reader pad for a\ntag on a key ring", "a gate box with a reader pad", "the gate box opens")
    m27(lv)
    forms.item_target(lv, 28, 37, [(34, 0)], "a bare drafting board:\na drawn plan goes here", "a drafting desk, bare",
                      "the plan shows a hidden tray", pictured=False)
    common.staged(lv, 29, [(35, "the rope hangs slack:\nsomething heavy to tie on", "a well; its rope hangs slack", "the weight pulls the rope taut..."),
                           (12, "the winch has\nno grip to turn it", "the rope is taut; the winch has no grip",
                            "the bucket comes up...")],
                  [(33, 0)], "the bucket came up")
    forms.tap_reveal(lv, 30, [(30, 0)], "lift the lid", "a flower box with a lid", "the box is open")
    forms.item_target(lv, 31, 29, [(32, 0)], "a bare tap stem:\nits cross-shaped top\nis missing", "a fountain, dry; its tap has no knob",
                      "water runs; something washes out", inside="light")
    m32(lv)

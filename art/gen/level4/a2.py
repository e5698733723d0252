"""View a2 (the library): spots m8 .. m13. m11 is the orrery and m12 the
clock, three parts each; m13 is the moon plaque, a piece target of the
three moon tiles that gives the two discs the hatch (m16) takes."""

from kit import forms, parts
from kit.doc import at, place, rrect, shade, shape
from kit.level import CELL_H, CELL_W, _moved
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint
from kit.steps import Steps, nested

from . import common, data, things


def m13(lv):
    """The moon plaque: "a1" the plaque with its three sockets (same1..3)
    and a button to look closer; the nested close-up "a2" takes the moon
    tiles on hitMc; the third plays "a3" (the plaque opens) to "a4", where
    the sun disc and the moon disc lie."""
    n = 13
    pieces_needed = data.PIECES[4]
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.wait("a2"), t.hit("a3"), t.settle("a4")
    col = lv.spots[n][3]
    drop = parts.drop_area(lv, "m13", 340, 120, "", alpha=0.25)
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, 1, a4, (110, 92, 460, 272)),
        common.piece_slots(lv, n, 4, pieces_needed, a1, a2, 218, step=72),
        [parts.button_at(lv, "m13", "look closer", "ClickMc", a1, y=260)]
        + hint("a moon plaque with three empty sockets", a1),
        nested([place(drop, "hitMc", a2, a2, at(CX - 170, 140))]
               + hint("three sockets: a moon tile in each", a2), t, "a2"),
        [lv.item_at(4, CX + (k - 1) * 72, 212, a3, a4, named=False, scale=1.0) for k in range(pieces_needed)]
        + [parts.glow_ring(a3, a4 - 1, CX, 200, 120)] + hint("the moon is whole: the plaque swings open", a3, a4 - 1)
        + hint("behind the plaque", a4),
        forms.gives_row(lv, [(10, 0), (11, 0)], a4, 300),
    ], t)
    _, _, w, h = lv.box(n)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, w, h)), None, 1, 2)],
        common.piece_slots(lv, n, 4, pieces_needed, 1, 1, h / 2, 22, 0.3, w / 2),
        [_moved(p, (w - CELL_W) / 2, (h - CELL_H) / 2) for p in forms.closed_gives(lv, [(10, 0), (11, 0)], 2)],
    ], {"a1": 1, "a2": 2}, 2)


def clock_parts(i, x, y, w, h):
    """What the clock shows once its stage i is done: its hands, then its
    pendulum; the key leaves no mark."""
    return [things.clock_hands, things.clock_bob, lambda *_: []][i](x, y, w, h)


def build(lv):
    forms.item_target(lv, 8, 39, [(3, 2)], "a book missing\none of its pages", "a bookcase; one book lies open, a page missing",
                      "the page fits: something drops out of the book", inside=None)
    forms.item_target(lv, 9, 25, [(7, 0)], "a socket for\na small chip", "a strongbox with an empty chip socket",
                      "the strongbox unlocks")
    forms.item_target(lv, 10, 1, [(6, 0)], "a drawer's keyhole:\na key with a round bow", "a catalogue drawer, locked", "the drawer opens")
    common.staged(lv, 11, [(5, "a square socket:\na bent arm to wind it", "an orrery that will not turn",
                            "it fits the socket..."),
                           (32, "an empty arm:\none planet is missing", "the crank is in; the red planet is missing",
                            "the planet sits on its arm..."),
                           (21, "a T-shaped slot:\na handle fits", "the planets are all there; a T-shaped slot is empty",
                            "the orrery turns...")],
                  [(8, 0)], "the orrery turned and opened its base")
    common.staged(lv, 12, [(17, "its face has\nno hand on it", "a clock whose face has no hand", "the hand goes on..."),
                           (18, "an empty hook:\na rod with a bob", "the hand is on; the pendulum is missing",
                            "the pendulum swings..."),
                           (20, "its winding hole:\na three-lobed key", "the pendulum hangs still: the clock needs winding",
                            "the clock ticks...")],
                  [(9, 0), (4, 3)], "the clock's case is open", drawn=False, shows=clock_parts,
                  tap=("open the clock's case", "the clock ticks; its case has a catch", "the case swings open..."))
    m13(lv)

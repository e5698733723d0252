"""View a2 (the keeper's room): spots m6 .. m10, five item targets. The tide
board m6 tells how often each bell of m22 must ring."""

from kit import answers, forms, parts
from kit.doc import SLATE, place, rrect, shape, WHITE
from kit.level import CELL_W
from kit.parts import CENTRE_X as CX, words


def bells_clue(frm, to, x=CX - 150, y=150, w=300):
    """What the chalk shows on the tide board: the two bells' counts."""
    small, big = answers.load(3)["m22"]["taps"]
    return [place(shape(rrect(x, y, w, 130, 12, fill="#3d4a44", stroke="#26302b", sw=4)), None, frm, to),
            words("ring the small bell %d times" % small, x, y + 30, w, 17, WHITE, True, frm, to),
            words("and the big bell %d times" % big, x, y + 66, w, 17, WHITE, True, frm, to)]


def m6(lv):
    t = forms.item_target(lv, 6, 20, [], "the board is bare:\nsomething to write with",
                          "a tide board, wiped clean", "the chalk lines show the bells' counts", pictured=False)
    # The clue stays on the board at rest, and small on the closed picture.
    lv.S[lv.name("Zoom", "m6")]["layers"].append(bells_clue(t.frame("a3"), t.frame("a3")))
    small, big = answers.load(3)["m22"]["taps"]
    pic = lv.S[lv.name("Closed", "m6")]
    pic["layers"].append([words("bells %d \u00b7 %d" % (small, big), 4, 26, CELL_W - 8, 15, SLATE, True, 2, 2, 22)])


def m10(lv):
    # Only the key is drawn lying in the open hatch; the cog half is not.
    forms.item_target(lv, 10, 3, [(4, 1), (5, 0)], "a rusted hinge:\nit needs oiling", "a rusted hatch in the floor",
                      "the hatch is open", pictured=[(5, 0)])


def build(lv):
    m6(lv)
    forms.item_target(lv, 7, 10, [(11, 0)], "thick wire:\nsomething to cut it", "a wire cage with a tin inside", "the wire is cut")
    forms.item_target(lv, 8, 1, [(2, 0)], "a nailed-down lid:\na bar to prise it", "a crate, its lid nailed shut",
                      "the crate is open")
    forms.item_target(lv, 9, 16, [(18, 0)], "an empty\nbattery case", "a dead radio", "the radio crackles: a valve drops out",
                      pictured=False)
    m10(lv)

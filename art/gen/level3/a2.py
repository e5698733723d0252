"""View a2 (the keeper's room): spots m6 .. m10, five item targets. The tide
board m6 tells how often each bell of m22 must ring."""

from kit import answers, forms, parts
from kit.doc import SLATE, place, rrect, shape, WHITE
from kit.parts import CENTRE_X as CX, words


def bells_clue(frm, to, x=CX - 160, y=190, w=320):
    """What the chalk shows on the tide board's slate: the two bells' counts."""
    small, big = answers.load(3)["m22"]["taps"]
    return [words("ring the small bell %d times" % small, x, y, w, 18, "#f4f1ea", True, frm, to),
            words("and the big bell %d times" % big, x, y + 44, w, 18, "#f4f1ea", True, frm, to)]


def m6(lv):
    t = forms.item_target(lv, 6, 20, [], "the board is bare:\nsomething to write with",
                          "a tide board, wiped clean", "the chalk lines show the bells' counts", pictured=False,
                          inside=None)
    # The clue stays on the board at rest, and small on the closed picture.
    lv.S[lv.name("Zoom", "m6")]["layers"].append(bells_clue(t.frame("a3"), t.frame("a3")))
    small, big = answers.load(3)["m22"]["taps"]
    pic = lv.S[lv.name("Closed", "m6")]
    _, _, w, h = lv.box(6)
    pic["layers"].append([words("%d \u00b7 %d" % (small, big), w * 0.1, h * 0.32, w * 0.8, 20, WHITE, True, 2, 2, 28)])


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
                      pictured=False, inside=None)
    m10(lv)

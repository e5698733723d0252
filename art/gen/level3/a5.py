"""Views a5 (the cellar: m18 .. m20) and a6 (the boathouse: m21, m22). The
bells m22 are rung as the tide board says; their last step takes the player
back to the shore."""

from kit import answers, forms, parts
from kit.doc import GOLD, INK_SOFT, SAND_DARK, WHITE, at, clip, ellipse, line, place, poly, rect, rrect, shade, shape
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps, nested


def m19(lv):
    """The pump: the valve fits first, then the wrench tightens it; the lamp
    glass comes out of its housing."""
    n = 19
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    first = parts.drop_area(lv, "m19a", 200, 110, "first, an empty\nvalve seat")
    second = parts.drop_area(lv, "m19b", 200, 110, "then a loose nut:\njaws to grip and turn it")
    col = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, 1, a4, (170, 120, 340, 230)),
        [place(first, "hitMc", a1, a1, at(CX - 100, CY - 55)), place(second, "hitMc1", a2, a2, at(CX - 100, CY - 55))],
        [lv.item_at(18, CX, 132, a2, a4, named=False, scale=1.0),
         parts.cover_lifts(a3, a4 - 1, (170, 120, 340, 230), shade(col, 0.8))],
        [lv.item_at(22, CX, CY, a4)] + hint("a pump: its valve is missing, then its nut wants tightening", a1) + hint("the valve is in; its nut is loose", a2)
        + hint("the pump runs: its housing opens", a3, a4),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: parts.badge("1 of 2", f, SAND_DARK)),
                          ("a3", lambda f: forms.closed_gives(lv, [(22, 0)], f))])


BELL_R = 52
SMALL, BIG = answers.load(3)["m22"]["taps"]


def bell(lv, key, size):
    """A ship's bell to ring, its crown hung from the beam by a strap: a
    tap button of one frame (its picture never changes)."""
    r = BELL_R * size
    d = shade(GOLD, 0.6)
    return lv.add(lv.name("Bell", key), clip([[place(shape(
        rect(-r * 0.08, -r * 2.2, r * 0.16, r * 1.1, fill="#6f5a4a"),
        rrect(-r * 0.22, -r * 1.2, r * 0.44, r * 0.3, 4, fill=shade(GOLD, 0.7), stroke=d, sw=2),
        poly([(-r * 0.55, -r * 0.95), (r * 0.55, -r * 0.95), (r * 0.72, r * 0.3), (r * 0.95, r * 0.7), (-r * 0.95, r * 0.7),
              (-r * 0.72, r * 0.3)], fill=GOLD, stroke=d, sw=3),
        rect(-r * 0.9, r * 0.45, r * 1.8, r * 0.1, fill=shade(GOLD, 0.8)),
        poly([(-r * 0.3, -r * 0.7), (-r * 0.15, -r * 0.7), (-r * 0.4, r * 0.3), (-r * 0.55, r * 0.3)], fill=WHITE, alpha=0.35),
        line([(0, r * 0.55), (0, r * 0.85)], d, 3), ellipse(-r * 0.14, r * 0.8, r * 0.28, r * 0.28, fill=shade(GOLD, 0.45))))]]))


def m22(lv):
    """The bells: a tap on "listen to the bells" opens the close-up of two
    bells; rung right, the hatch on the shore opens and a button takes the
    player there."""
    n = 22
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4"), t.hit("a5")
    small, big = bell(lv, "small", 0.75), bell(lv, "big", 1.1)
    lv.content(n, [
        lv.backdrop(n, a5),
        lv.furniture(n, a1, a1, (230, 120, 220, 200)),
        [parts.button_at(lv, "m22", "step up to the bells", "clickmc", a1)] + hint("two ship's bells on a beam", a1),
        nested([place(shape(rect(150, 120, 380, 14, fill="#6f5a4a")), None, a2, a2),
                place(small, "c1", a2, a2, at(250, 220)), place(big, "c2", a2, a2, at(430, 240)),
                words("small bell", 190, 282, 120, 12, INK_SOFT, False, a2, a2, 18),
                words("big bell", 370, 308, 120, 12, INK_SOFT, False, a2, a2, 18)]
               + hint("ring each bell as often as the tide board says", a2), t, "a2"),
        # The bells hang on, quiet again, once they have been rung right.
        [place(shape(rect(150, 120, 380, 14, fill="#6f5a4a")), None, a3, a5),
         place(small, None, a3, a5, at(250, 220)), place(big, None, a3, a5, at(430, 240)),
         parts.glow_ring(a3, a4 - 1, CX, 220, 90),
         words("rung %d times" % SMALL, 190, 282, 120, 12, INK_SOFT, True, a3, a5, 18),
         words("rung %d times" % BIG, 370, 308, 120, 12, INK_SOFT, True, a3, a5, 18)]
        + hint("the bells ring out across the water", a3, a4 - 1),
        [parts.button_at(lv, "m22b", "go back to the shore", "clickmc1", a4, y=330)] + hint("far off, a hatch creaks open", a4),
        hint("you walk back to the shore", a5),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: parts.badge("rung %d \u00b7 %d" % (SMALL, BIG), f, w=62))])


def build(lv):
    forms.item_target(lv, 18, 3, [(6, 0)], "rusted hinges:\nthey need oil", "a cellar door, rusted shut",
                      "the door swings open")
    m19(lv)
    forms.item_target(lv, 20, 24, [(15, 2)], "too dark to see:\na light to see by", "a dark corner of the cellar",
                      "the light shows a prism", inside="light")
    forms.item_target(lv, 21, 6, [(7, 0), (8, 0)], "the boat drifts:\na long hook pulls it in",
                      "a boat, just out of reach", "the boat is in", pictured=False, inside=None)
    m22(lv)

"""View a5 (the kitchen): spots m32 .. m36."""

from kit import forms, parts
from kit.doc import INK, SAND_DARK, at, ellipse, place, poly, rect, rrect, shape, tween
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps

from . import data, things


def flame(frm, to, x, y):
    """A small flame that flares up while the stove lights."""
    return place(shape(poly([(0, -34), (14, -6), (9, 10), (-9, 10), (-14, -6)], fill="#e39b4f", stroke="#b8672e", sw=2),
                       poly([(0, -18), (6, -2), (0, 8), (-6, -2)], fill="#f3d27a")), None, frm, to,
                 at(x, y, scaleX=0.2, scaleY=0.2, alpha=0.4), keys=[tween(to, "out", scaleX=1.4, scaleY=1.4, alpha=1)])


def m32(lv):
    """The stove needs two parts, item 15 and then item 5; lit, it gives
    item 16. The second drop area waits on "a3", the frame its hit leaves."""
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4"), t.settle("a5")
    first = parts.drop_area(lv, "m32a", 150, 100, "first a burner\nfor the empty ring")
    second = parts.drop_area(lv, "m32b", 150, 100, "then a flint\nfor the spark")
    left, right = CX - 95, CX + 95
    # Where the hob's empty ring lies in the close-up's stove (things.stove).
    x, y, w, h = things.fit(32, 150, 110, 380, 250)
    ring = (x + 0.73 * w, y + 0.06 * h)
    lv.content(32, [
        lv.backdrop(32, a5),
        lv.furniture(32, 1, a5),
        # The burner goes on the hob's empty ring, top right.
        [place(first, "hitMc", a1, a1, at(ring[0] + 60, ring[1] - 30))] + hint("the stove is cold: first a burner, then a flint for the spark", a1),
        [lv.item_at(15, ring[0], ring[1] + 4, a2, a5, named=False, scale=1.0),
         parts.glow_ring(a2, a3 - 1, x=ring[0], y=ring[1], r=50)]
        + hint("the burner is in", a2, a3 - 1),
        [place(second, "hitMc1", a3, a3, at(ring[0] + 60, CY - 20))] + hint("the burner is in; now a flint for the spark", a3),
        [lv.item_at(5, right, CY, a4, a5 - 1, named=False, scale=1.3), flame(a4, a5, ring[0], ring[1] - 4),
         parts.glow_ring(a4, a5 - 1)],
        [lv.item_at(16, CX, CY, a5)] + hint("the stove is lit", a4, a5),
    ], t)
    lv.closed_picture(32, [("a1", forms.nothing), ("a2", forms.two_stage_badge),
                           ("a3", lambda f: parts.badge("lit", f) + [lv.small_item(16, f)])])


def m34(lv):
    """The sink gives item 21; a loose page (item 22, the opener of the inner
    window's page 3) goes straight into the bag."""
    def water(frm, to):
        return [place(shape(rect(381, 112, 8, 78, fill="#8fc3e0", alpha=0.85),
                            ellipse(340, 182, 90, 18, fill="#8fc3e0", alpha=0.6)), None, frm, to, at(0, 0, alpha=0),
                      keys=[tween(frm + 4, alpha=1)])]

    t = forms.item_target(lv, 34, 20, [(21, 0)], "the tap lacks\nits knob", "a sink with a bare tap", "the water runs",
                          inside=water)
    zoom = lv.S[lv.name("Zoom", "m34")]
    a3 = t.frame("a3")
    zoom["layers"].append([
        place(shape(rrect(CX - 170, 318, 340, 26, 8, fill="#e9e4da", stroke=SAND_DARK, sw=1)), None, a3),
        words("an %s washed out: it is in your bag" % lv.caption(22).lower(), CX - 170, 321, 340, 13, INK, True, a3, a3, 20)])


def build(lv):
    m32(lv)
    forms.item_target(lv, 33, 11, [(12, 0)], "a long bar to\npull the door by", "the fridge's pull bar is missing",
                      "the fridge is open")
    m34(lv)
    forms.item_target(lv, 35, 30, [(31, 0)], "a card reader: a flat\ncard with a stripe", "the cupboard's lock takes a card", "the cupboard is open")
    forms.dial_lock(lv, 36, data.DIAL_POSITIONS[36], 35, "#9d9384", "the pantry door has a lock with four dials",
                    "the hatch in the workshop knows the numbers", "the pantry is open")

"""View a1 (the entrance hall): spots m1 .. m4. The coat rack holds the star
chart; the glass cabinet opens with the small key and closes by itself,
leaving the lever in it; the hall clock runs once it has its weight; the
astrolabe, given its pivot and pointer, points out the reading desk's code."""

import math

from kit import forms, parts
from kit.doc import GOLD, SLATE, at, clip, ellipse, line, place, poly, rect, shade, shape
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words

from . import data
from .shared import big_code, two_stages


def m2(lv):
    """The glass cabinet: the small key opens it and the zoom closes by
    itself; the lever then lies in the closed cabinet, taken from the view."""
    forms.item_target(lv, 2, 5, [], "a small keyhole\nin the glass door:\na small key", "a glass cabinet, locked",
                      "the glass door swings open", pictured=[(2, 0)], inside=lv.inside(2))


def m3(lv):
    """The hall clock: the weight makes it go and its case opens on a hook.
    The closed picture never changes."""
    n = 3
    forms.item_target(lv, n, 11, [(3, 0)], "an empty chain:\nthe clock's weight\nhangs here", "a hall clock, stopped",
                      "the clock ticks; its case swings open", pictured=False, inside=lv.inside(3))
    del lv.S[lv.name("Closed", "m%d" % n)]
    lv.closed(n, [[place(shape(*lv.look(n, 0, 0, *lv.box(n)[2:])))]])


def astrolabe(lv, t):
    """The astrolabe's face, its pin from "a2" on and its pointer swinging
    round from "a4" to "a5", where its marks give the desk's code."""
    a2, a4, a5 = t.frame("a2"), t.frame("a4"), t.frame("a5")
    ox, oy = 200, CY - 10
    ticks = [line([(ox + 70 * math.cos(k * math.pi / 6), oy + 70 * math.sin(k * math.pi / 6)),
                   (ox + 84 * math.cos(k * math.pi / 6), oy + 84 * math.sin(k * math.pi / 6))], shade(GOLD, 0.45), 3)
             for k in range(12)]
    stand = [rect(ox - 7, oy + 108, 14, 44, fill="#5b4636"),
             poly([(ox, oy + 140), (ox - 70, oy + 162), (ox - 62, oy + 166), (ox, oy + 150), (ox + 62, oy + 166),
                   (ox + 70, oy + 162)], fill="#5b4636")]
    face = [place(shape(*stand, ellipse(ox - 110, oy - 110, 220, 220, fill=shade(GOLD, 0.8), stroke=shade(GOLD, 0.5), sw=4),
                        ellipse(ox - 92, oy - 92, 184, 184, fill="#f3ecd8", stroke=shade(GOLD, 0.5), sw=2),
                        ellipse(ox - 60, oy - 60, 120, 120, stroke=shade(GOLD, 0.6), sw=1.5), *ticks), None, 1, a5)]
    pin = [place(shape(ellipse(ox - 9, oy - 9, 18, 18, fill="#8fb07a", stroke=SLATE, sw=2)), None, a2, a5)]
    pointer = lv.add(lv.name("Pointer", "m4"), clip([[place(shape(
        poly([(-6, 0), (0, -88), (6, 0)], fill="#c08a4b", stroke=shade("#c08a4b", 0.6), sw=1.5)))]]))
    swing = [place(pointer, None, a4, a5, at(ox, oy, rotation=-160),
                   keys=[{"frame": a5, "props": {"rotation": 20}, "tween": True, "ease": "out"}])]
    return face + pin + swing + big_code(data.code(6), a5, a5, y=CY - 30, title="the pointer's marks", w=320, cx=480)


def m4(lv):
    two_stages(lv, 4, ["first a pin for\nthe pivot hole;\nthe pointer after", "the pin is in:\nnow the pointer"],
               ["an astrolabe without its pivot pin or its pointer", "the pin is in; the pointer is missing",
                "the pointer swings round and points out four marks"],
               astrolabe, drop_at=(100, CY - 65), furniture=False)
    code = data.code(6)
    lv.closed_picture(4, [("a1", forms.nothing), ("a2", lambda f: parts.badge("1 of 2", f, "#8a6e55")),
                          ("a3", lambda f: parts.small_code(code, 10, 22, CELL_W - 20, f, f))])


def build(lv):
    forms.pickup(lv, 1, 1, "a star chart hangs on the coat rack")
    m2(lv)
    m3(lv)
    m4(lv)

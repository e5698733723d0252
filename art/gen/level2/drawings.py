"""The toymaker's things as pictures: one drawing for each of level 2's
items, each in the item box -22..22 x -15..15 of kit.items, so that every
toy, tool, key and paper reads by its own silhouette (a kite is a diamond
with a tail, a teddy bear has round ears, a yo-yo is two discs on a string).

The drawings join the kit's library under the names "l2_<what>" when this
module is imported; levels/level2/level.json names them in each item's
"look".
"""

import math

from kit import items
from kit.doc import GOLD, PAPER, WHITE, ellipse, line, poly, rect, rrect, shade

WOOD = "#a0784f"
WOOD_DARK = "#6f5136"
STEEL = "#9aa4aa"
STEEL_DARK = "#5f686e"
INK = "#3a3430"


def _d(c):
    return shade(c, 0.6)


def _wheel(x, y, r, c="#3a3a3a"):
    return [ellipse(x - r, y - r, 2 * r, 2 * r, fill=c, stroke=shade(c, 0.6), sw=1),
            ellipse(x - r * 0.4, y - r * 0.4, r * 0.8, r * 0.8, fill="#c9c2a8")]


# ------------------------------------------------------------------ toys
def marble(c):
    d = _d(c)
    return [ellipse(-9, -9, 18, 18, fill=c, stroke=d, sw=1.4),
            poly([(-6, 4), (-2, -3), (5, -6), (1, 0), (6, 5), (-1, 3)], fill=shade(c, 1.35)),
            ellipse(-5, -6, 5, 4, fill=WHITE, alpha=0.8)]


def tin_soldier(c):
    d = _d(c)
    return [rect(-4, -15, 8, 7, fill="#2f3b43"),                       # tall hat
            ellipse(-3.5, -9, 7, 7, fill="#f0c8a0", stroke=d, sw=0.8),   # face
            rect(-5, -2, 10, 9, fill=c, stroke=d, sw=1),                 # tunic
            line([(-5, 2), (5, -2)], WHITE, 1.2),
            rect(-4.5, 7, 4, 8, fill="#2f3b43"), rect(0.5, 7, 4, 8, fill="#2f3b43"),
            line([(8, -12), (8, 10)], WOOD_DARK, 2), rect(6, -1, 3, 3, fill="#f0c8a0")]


def doll(c):
    d = _d(c)
    return [ellipse(-6, -15, 12, 11, fill="#f3d2b4", stroke=shade("#f3d2b4", 0.7), sw=1),
            poly([(-7, -13), (0, -17), (7, -13), (7, -8), (5, -11), (-5, -11), (-7, -8)], fill="#8b5a3c"),
            poly([(-4, -4), (4, -4), (11, 13), (-11, 13)], fill=c, stroke=d, sw=1.3),
            line([(-4, -2), (-11, 4)], "#f3d2b4", 2.5), line([(4, -2), (11, 4)], "#f3d2b4", 2.5),
            rect(-5, 13, 3, 2, fill=INK), rect(2, 13, 3, 2, fill=INK)]


def toy_boat(c):
    d = _d(c)
    return [poly([(-20, 3), (20, 3), (14, 13), (-14, 13)], fill=c, stroke=d, sw=1.4),
            rect(-20, 3, 40, 3, fill=shade(c, 1.25)),
            line([(0, 3), (0, -15)], WOOD_DARK, 1.8),
            poly([(1.5, -14), (15, 0), (1.5, 0)], fill=PAPER, stroke=_d(PAPER), sw=1),
            poly([(-1.5, -11), (-12, 0), (-1.5, 0)], fill="#e8d8b0", stroke=_d(PAPER), sw=1),
            poly([(0, -15), (6, -13), (0, -11)], fill="#c0504d")]


def yo_yo(c):
    d = _d(c)
    # seen edge on: two discs side by side with the axle between them,
    # the string rising from the axle to a finger loop
    return [line([(0, 0), (0, -11)], INK, 1), ellipse(-3, -15, 6, 5, stroke=INK, sw=1),
            ellipse(-15, -7, 13, 22, fill=c, stroke=d, sw=1.4), ellipse(2, -7, 13, 22, fill=c, stroke=d, sw=1.4),
            rect(-3, 2, 6, 4, fill=shade(c, 0.5)),
            ellipse(-12, -3, 5, 12, fill=shade(c, 1.3)), ellipse(5, -3, 5, 12, fill=shade(c, 1.3))]


def kite(c):
    d = _d(c)
    tail = [(2, 10), (7, 12), (4, 15), (11, 14)]
    return [poly([(-6, -15), (4, -6), (-1, 10), (-14, -2)], fill=c, stroke=d, sw=1.4),
            line([(-6, -15), (-1, 10)], d, 1), line([(-14, -2), (4, -6)], d, 1),
            line([(-1, 10)] + tail + [(18, 13)], INK, 1)] + \
        [poly([(x - 3, y - 2), (x + 3, y + 2), (x + 3, y - 2), (x - 3, y + 2)], fill="#c0504d")
         for x, y in ((6, 12), (14, 13.5))]


def wooden_duck(c):
    d = _d(c)
    return [ellipse(-16, -3, 26, 14, fill=c, stroke=d, sw=1.4),
            ellipse(2, -14, 13, 12, fill=c, stroke=d, sw=1.3),
            poly([(14, -10), (21, -8), (14, -6)], fill="#e39b4f", stroke=shade("#e39b4f", 0.6), sw=0.8),
            ellipse(8, -11, 3, 3, fill=INK),
            poly([(-16, 1), (-20, -5), (-11, -1)], fill=shade(c, 0.85), stroke=d, sw=1),
            ellipse(-8, 0, 10, 6, fill=shade(c, 0.85))] + _wheel(-9, 12, 3) + _wheel(5, 12, 3)


def puppet(c):
    d = _d(c)
    return [rect(-14, -15, 28, 3, fill=WOOD, stroke=WOOD_DARK, sw=0.8),
            line([(-12, -12), (-8, 0)], INK, 0.8), line([(12, -12), (8, 0)], INK, 0.8),
            line([(0, -12), (0, -7)], INK, 0.8),
            ellipse(-4, -8, 8, 8, fill="#f3d2b4", stroke=d, sw=0.8),
            poly([(-4, -8), (0, -13), (4, -8)], fill="#c0504d"),
            rect(-4, 0, 8, 8, fill=c, stroke=d, sw=1),
            line([(-4, 1), (-8, 0)], c, 2.2), line([(4, 1), (8, 0)], c, 2.2),
            line([(-2, 8), (-4, 15)], d, 2.2), line([(2, 8), (4, 15)], d, 2.2)]


def tin_drum(c):
    d = _d(c)
    zig = [(-14 + 4 * i, -2 + (8 if i % 2 else 0)) for i in range(8)]
    return [rect(-15, -6, 30, 16, fill=c, stroke=d, sw=1.4),
            ellipse(-15, -11, 30, 10, fill=PAPER, stroke=d, sw=1.3),
            ellipse(-15, 5, 30, 10, fill=c, stroke=d, sw=1.3), rect(-14, -6, 28, 11, fill=c),
            line(zig, GOLD_DARK, 1.2),
            line([(8, -14), (20, -6)], WOOD, 2.2), line([(-8, -14), (-20, -6)], WOOD, 2.2),
            ellipse(18, -8, 4, 4, fill=WOOD_DARK), ellipse(-22, -8, 4, 4, fill=WOOD_DARK)]


GOLD_DARK = "#b8962a"


def toy_train(c):
    d = _d(c)
    return [rect(-20, -3, 24, 11, fill=c, stroke=d, sw=1.3),                 # boiler
            rect(4, -12, 14, 20, fill=shade(c, 0.85), stroke=d, sw=1.3),     # cab
            rect(7, -9, 8, 6, fill="#bcd4e0", stroke=d, sw=0.8),
            rect(2, -14, 18, 3, fill=INK),
            rect(-16, -11, 5, 8, fill=INK), rect(-17.5, -13, 8, 3, fill=INK),  # chimney
            poly([(-20, 8), (-24, 12), (-20, 12)], fill=INK)] + \
        _wheel(-13, 10, 4.5) + _wheel(-2, 10, 4.5) + _wheel(11, 10, 4.5)


def toy_car(c):
    d = _d(c)
    return [poly([(-20, 7), (-20, -1), (-9, -2), (-4, -10), (8, -10), (13, -2), (20, 0), (20, 7)],
                 fill=c, stroke=d, sw=1.4),
            poly([(-3, -8), (2, -8), (2, -2), (-7, -2)], fill="#bcd4e0"),
            poly([(4, -8), (7, -8), (10, -2), (4, -2)], fill="#bcd4e0"),
            rect(17, 1, 3, 3, fill=GOLD)] + _wheel(-11, 8, 5.5) + _wheel(11, 8, 5.5)


def rubber_ball(c):
    d = _d(c)
    return [ellipse(-14, -14, 28, 28, fill=c, stroke=d, sw=1.5),
            poly([(-13, -5), (-4, -12), (4, -13), (-6, -2), (-12, 6)], fill=WHITE),
            poly([(13, 5), (4, 12), (-4, 13), (6, 2), (12, -6)], fill="#e3c77a"),
            ellipse(-7, -9, 5, 3, fill=WHITE, alpha=0.7)]


def rocking_horse(c):
    d = _d(c)
    rocker = [(-20, 8), (-10, 13), (0, 14.5), (10, 13), (20, 8)]
    return [line(rocker, WOOD_DARK, 3),
            line([(-10, 1), (-13, 12)], d, 2.5), line([(8, 1), (12, 12)], d, 2.5),
            ellipse(-13, -6, 24, 10, fill=c, stroke=d, sw=1.3),                  # body
            poly([(7, -4), (10, -14), (17, -13), (18, -9), (12, -8), (11, -2)], fill=c, stroke=d, sw=1.2),  # neck and head
            poly([(7, -5), (9, -14), (5, -9)], fill=INK),                          # mane
            line([(-13, -3), (-19, 3)], INK, 2), ellipse(13, -12, 2, 2, fill=INK)]


def spinning_top(c):
    d = _d(c)
    return [rect(-1.5, -15, 3, 7, fill=WOOD_DARK),
            poly([(-17, -7), (17, -7), (13, -1), (0, 15), (-13, -1)], fill=c, stroke=d, sw=1.4),
            rect(-17, -7, 34, 4, fill=shade(c, 1.3)),
            line([(-12, -1), (12, -1)], WHITE, 1.5), line([(-7, 5), (7, 5)], shade(c, 1.3), 1.5)]


def toy_robot(c):
    d = _d(c)
    return [line([(0, -15), (0, -11)], INK, 1.2), ellipse(-2, -16, 4, 3, fill="#c0504d"),
            rect(-7, -11, 14, 9, fill=c, stroke=d, sw=1.2),
            ellipse(-5, -9, 4, 4, fill=GOLD), ellipse(1, -9, 4, 4, fill=GOLD), rect(-3, -4.5, 6, 1.4, fill=INK),
            rect(-9, -1, 18, 11, fill=shade(c, 0.9), stroke=d, sw=1.2), rect(-4, 2, 8, 4, fill="#5f8361"),
            rect(-14, 0, 4, 9, fill=c, stroke=d, sw=1), rect(10, 0, 4, 9, fill=c, stroke=d, sw=1),
            rect(-7, 10, 5, 5, fill=d), rect(2, 10, 5, 5, fill=d)]


def teddy_bear(c):
    d = _d(c)
    light = shade(c, 1.3)
    return [ellipse(-11, -15, 8, 8, fill=c, stroke=d, sw=1), ellipse(3, -15, 8, 8, fill=c, stroke=d, sw=1),
            ellipse(-8, -13, 16, 14, fill=c, stroke=d, sw=1.2),
            ellipse(-3.5, -7, 7, 5, fill=light), ellipse(-1.2, -7, 2.4, 2, fill=INK),
            ellipse(-5, -10, 2, 2, fill=INK), ellipse(3, -10, 2, 2, fill=INK),
            ellipse(-10, 0, 20, 15, fill=c, stroke=d, sw=1.2), ellipse(-5, 3, 10, 9, fill=light),
            ellipse(-15, 0, 7, 9, fill=c, stroke=d, sw=1), ellipse(8, 0, 7, 9, fill=c, stroke=d, sw=1)]


def toy_plane(c):
    d = _d(c)
    return [poly([(-20, -1), (12, -3), (19, 0), (12, 3), (-20, 1)], fill=c, stroke=d, sw=1.3),  # fuselage
            poly([(-2, -2), (4, -2), (0, -14), (-6, -14)], fill=shade(c, 0.85), stroke=d, sw=1),  # far wing
            poly([(-2, 2), (4, 2), (-1, 14), (-7, 14)], fill=c, stroke=d, sw=1.2),             # near wing
            poly([(-20, -1), (-15, -1), (-19, -9), (-22, -9)], fill=shade(c, 0.85), stroke=d, sw=1),
            rect(19, -7, 2, 14, fill=INK), ellipse(17, -2, 4, 4, fill=GOLD),
            ellipse(5, -3, 5, 3, fill="#bcd4e0")]


# ------------------------------------------------------------------ tools
def screwdriver(c):
    d = _d(c)
    return [rrect(-20, -5, 17, 10, 4, fill=c, stroke=d, sw=1.4),
            line([(-17, -2), (-6, -2)], shade(c, 1.3), 1.2), line([(-17, 2), (-6, 2)], shade(c, 0.8), 1.2),
            rect(-3, -3, 3, 6, fill=STEEL_DARK),
            rect(0, -1.5, 17, 3, fill=STEEL, stroke=STEEL_DARK, sw=0.8),
            poly([(17, -1.5), (21, -2.5), (21, 2.5), (17, 1.5)], fill=STEEL, stroke=STEEL_DARK, sw=0.8)]


def hex_key(c):
    d = _d(c)
    return [poly([(-18, -12), (-12, -12), (-12, 8), (18, 8), (18, 14), (-18, 14)], fill=c, stroke=d, sw=1.4),
            line([(-15, -11), (-15, 11), (16, 11)], shade(c, 1.3), 1.2),
            poly([(-18, -12), (-15, -15), (-12, -12)], fill=shade(c, 1.2), stroke=d, sw=0.8)]


def chisel(c):
    return [rrect(-21, -5, 18, 10, 3, fill=WOOD, stroke=WOOD_DARK, sw=1.3),
            rect(-4, -4, 3, 8, fill=STEEL_DARK),
            poly([(-1, -3), (14, -5), (21, -5), (21, 5), (14, 5), (-1, 3)], fill=c, stroke=_d(c), sw=1.2),
            line([(17, -5), (17, 5)], shade(c, 1.35), 1)]


def ladder_rung(c):
    d = _d(c)
    return [rrect(-21, -4, 42, 8, 4, fill=c, stroke=d, sw=1.4),
            line([(-18, -1.5), (18, -1.5)], shade(c, 1.25), 1.2),
            ellipse(-21, -4, 5, 8, fill=shade(c, 0.8), stroke=d, sw=1), ellipse(16, -4, 5, 8, fill=shade(c, 0.8), stroke=d, sw=1)]


def mallet(c):
    d = _d(c)
    return [rect(-2, -4, 4, 19, fill=WOOD, stroke=WOOD_DARK, sw=1),
            rrect(-14, -15, 28, 12, 3, fill=c, stroke=d, sw=1.4),
            rect(-14, -13, 3, 8, fill=shade(c, 0.8)), rect(11, -13, 3, 8, fill=shade(c, 0.8))]


def crowbar(c):
    d = _d(c)
    bar = [(-18, 12), (10, -8), (14, -12), (19, -11), (20, -7)]
    return [line(bar, d, 5.5), line(bar, c, 3.5),
            line([(-18, 12), (-21, 10)], d, 4), line([(-18, 12), (-21, 10)], c, 2.5)]


def pliers(c):
    d = _d(c)
    return [poly([(-20, -6), (-2, -2), (-2, 1), (-20, -2)], fill=c, stroke=d, sw=1.2),
            poly([(-20, 6), (-2, 2), (-2, -1), (-20, 2)], fill=c, stroke=d, sw=1.2),
            poly([(-2, -3), (16, -3), (21, -1), (16, 0), (-2, 0)], fill=STEEL, stroke=STEEL_DARK, sw=1),
            poly([(-2, 3), (16, 3), (21, 1), (16, 0), (-2, 0)], fill=STEEL, stroke=STEEL_DARK, sw=1),
            ellipse(-4, -3, 6, 6, fill=STEEL_DARK)]


def oil_can(c):
    d = _d(c)
    return [poly([(-16, 14), (4, 14), (2, 0), (-14, 0)], fill=c, stroke=d, sw=1.4),
            poly([(-14, 0), (2, 0), (-3, -6), (-9, -6)], fill=shade(c, 1.15), stroke=d, sw=1.2),
            rect(-7.5, -9, 3, 3, fill=d),
            line([(-3, -5), (21, -15)], d, 3), line([(-3, -5), (21, -15)], c, 1.5),
            line([(-15, 3), (-21, 3), (-21, 11), (-15, 11)], d, 2.2)]


# ------------------------------------------------------------------ keys
def winding_key(c):
    d = _d(c)
    return [poly([(-3, -2), (-14, -13), (-19, -9), (-19, 9), (-14, 13), (-3, 2)], fill=c, stroke=d, sw=1.3),
            ellipse(-15, -4, 6, 8, fill=shade(c, 0.5)),
            rect(-3, -2, 19, 4, fill=c, stroke=d, sw=1.1),
            rect(14, -3.5, 7, 7, fill=shade(c, 0.8), stroke=d, sw=1)]


def tiny_key(c):
    d = _d(c)
    # a little key with a heart for its bow, drawn small
    heart = [(-12, -2), (-16, -6), (-15, -10), (-12, -10), (-10, -8), (-8, -10), (-5, -10), (-4, -6), (-8, -2), (-10, 0)]
    return [poly(heart, fill=c, stroke=d, sw=1.1),
            rect(-9, -2, 2, 10, fill=c, stroke=d, sw=0.8),
            rect(-7, 4, 4, 2, fill=c, stroke=d, sw=0.6), rect(-7, 7, 3, 1.6, fill=c, stroke=d, sw=0.6)]


def padlock_key(c):
    return items.key_round(c)


def locker_key(c):
    return items.key_square(c)


def tin_key(c):
    return items.key_ring(c)


def brass_key(c):
    return items.key_trefoil(c)


# ------------------------------------------------------------------ papers
def envelope(c):
    d = _d(c)
    return [rect(-19, -11, 38, 23, fill=c, stroke=d, sw=1.3),
            line([(-19, -11), (0, 3), (19, -11)], d, 1.2),
            line([(-19, 12), (-5, 1)], shade(c, 0.8), 1), line([(19, 12), (5, 1)], shade(c, 0.8), 1),
            ellipse(-3, 0, 6, 6, fill="#c0504d")]


def notebook(c):
    d = _d(c)
    rings = [ellipse(-17, -12 + 5 * i, 5, 3, stroke=STEEL_DARK, sw=1.2) for i in range(5)]
    return [rect(-14, -14, 28, 28, fill=c, stroke=d, sw=1.4), rect(-11, -14, 3, 28, fill=shade(c, 0.75)),
            rect(-3, -8, 14, 7, fill=PAPER, stroke=d, sw=0.8), rect(10, 6, 4, 8, fill="#c0504d")] + rings


def receipt(c):
    d = _d(c)
    zig = [(-8 + 2 * i, 12 + (2 if i % 2 else 0)) for i in range(9)]
    return [poly([(-8, -15), (8, -15)] + list(reversed(zig)), fill=c, stroke=d, sw=1.1)] + \
        [line([(-5, -11 + 4 * i), (5 - 3 * (i % 2), -11 + 4 * i)], INK, 1) for i in range(5)] + \
        [line([(-5, 8), (5, 8)], INK, 1.6)]


def folded_note(c):
    d = _d(c)
    return [poly([(-17, -9), (0, -13), (0, 13), (-17, 9)], fill=c, stroke=d, sw=1.2),
            poly([(0, -13), (17, -9), (17, 9), (0, 13)], fill=shade(c, 0.88), stroke=d, sw=1.2),
            line([(-13, -4), (-4, -6)], INK, 1), line([(-13, 0), (-4, -2)], INK, 1), line([(-13, 4), (-7, 3)], INK, 1)]


# ------------------------------------------------------------------ boxes and the rest
def tin_box(c):
    return items.tin(c)


def music_box(c):
    d = _d(c)
    return [poly([(-17, -3), (15, -3), (19, -15), (-13, -15)], fill=shade(c, 1.15), stroke=d, sw=1.2),   # lid, open
            rect(-17, -3, 32, 17, fill=c, stroke=d, sw=1.4), rect(-13, 1, 24, 9, fill=shade(c, 0.75)),
            ellipse(-4, -2, 3, 3, fill=GOLD), line([(-2.5, -2), (-2.5, -10)], INK, 1),
            poly([(-6, -8), (1, -8), (-2.5, -13)], fill="#e6a0b4"),
            rect(15, 3, 4, 2, fill=GOLD_DARK), rect(18, 0, 2, 8, fill=GOLD_DARK)]


def glasses_case(c):
    d = _d(c)
    return [rrect(-20, -8, 40, 17, 8, fill=c, stroke=d, sw=1.4), line([(-19, 0), (19, 0)], shade(c, 0.55), 1.2),
            rect(-2, -2, 4, 4, fill=GOLD, stroke=d, sw=0.8), ellipse(-15, -6, 8, 3, fill=shade(c, 1.4), alpha=0.7)]


def doll_house(c):
    d = _d(c)
    return [poly([(-18, -3), (0, -15), (18, -3)], fill=shade(c, 0.8), stroke=d, sw=1.3),
            rect(-15, -3, 30, 18, fill="#e8c8b8", stroke=d, sw=1.3),
            rect(-12, 0, 7, 6, fill="#bcd4e0", stroke=d, sw=0.8), rect(5, 0, 7, 6, fill="#bcd4e0", stroke=d, sw=0.8),
            rect(-3, 6, 6, 9, fill=c, stroke=d, sw=0.8), rect(9, -13, 4, 6, fill=d)]


def toolbag(c):
    d = _d(c)
    return [line([(-7, -5), (-6, -13), (6, -13), (7, -5)], d, 2.5),
            poly([(-19, 13), (19, 13), (16, -5), (-16, -5)], fill=c, stroke=d, sw=1.4),
            rect(-16, -5, 32, 4, fill=shade(c, 1.2), stroke=d, sw=1),
            rect(-3, -3, 6, 5, fill=GOLD, stroke=d, sw=0.8)]


def piggy_bank(c):
    d = _d(c)
    return [ellipse(-16, -10, 30, 20, fill=c, stroke=d, sw=1.4),
            ellipse(11, -5, 8, 9, fill=shade(c, 0.9), stroke=d, sw=1.1),
            ellipse(13.5, -2.5, 1.5, 2, fill=d), ellipse(16, -2.5, 1.5, 2, fill=d),
            poly([(3, -9), (6, -15), (9, -8)], fill=c, stroke=d, sw=1),
            ellipse(5, -6, 2.5, 2.5, fill=INK), rect(-6, -11, 9, 2, fill=d),
            rect(-12, 8, 4, 6, fill=c, stroke=d, sw=1), rect(4, 8, 4, 6, fill=c, stroke=d, sw=1),
            line([(-16, -2), (-20, -5), (-19, 0)], d, 1.2)]


def lens(c):
    d = _d(c)
    return [ellipse(-12, -12, 24, 24, fill=c, stroke=d, sw=2, alpha=0.85),
            ellipse(-9, -9, 18, 18, stroke=shade(c, 1.25), sw=1),
            poly([(-7, -2), (-2, -8), (0, -7), (-5, -1)], fill=WHITE, alpha=0.85)]


def magnifier(c):
    d = _d(c)
    return [line([(6, 5), (19, 14)], WOOD_DARK, 6), line([(6, 5), (18, 13)], WOOD, 4),
            ellipse(-18, -15, 26, 26, fill="#cfe6f0", stroke=c, sw=3.5),
            ellipse(-18, -15, 26, 26, stroke=d, sw=1),
            poly([(-12, -6), (-7, -11), (-5, -10), (-10, -4)], fill=WHITE, alpha=0.85)]


def coin(c):
    return items.coin(c)


def crank(c):
    return items.crank(c)


DRAWINGS = {"l2_" + f.__name__: f for f in (
    marble, tin_soldier, doll, toy_boat, yo_yo, kite, wooden_duck, puppet, tin_drum, toy_train, toy_car,
    rubber_ball, rocking_horse, spinning_top, toy_robot, teddy_bear, toy_plane,
    screwdriver, hex_key, chisel, ladder_rung, mallet, crowbar, pliers, oil_can, crank,
    winding_key, tiny_key, padlock_key, locker_key, tin_key, brass_key,
    envelope, notebook, receipt, folded_note,
    tin_box, music_box, glasses_case, doll_house, toolbag, piggy_bank, lens, magnifier, coin)}

# The item clips are made by kit.items.picture from a drawing's name, so
# level 2's join the kit's library under names no other drawing has.
for _name, _f in DRAWINGS.items():
    assert items.DRAWINGS.get(_name, _f) is _f, "a kit drawing is already named " + _name
    items.DRAWINGS[_name] = _f


# ------------------------------------------------------------------ openers, opened
# What a page's opener looks like once it is open, in the same box.
def envelope_open(c):
    d = _d(c)
    return [rect(-13, -15, 26, 18, fill=PAPER, stroke=_d(PAPER), sw=1),
            line([(-9, -10), (9, -10)], INK, 1), line([(-9, -6), (6, -6)], INK, 1),
            rect(-19, -5, 38, 17, fill=c, stroke=d, sw=1.3),
            poly([(-19, -5), (0, -15), (19, -5)], fill=shade(c, 0.9), stroke=d, sw=1),
            line([(-19, 12), (0, 1), (19, 12)], shade(c, 0.8), 1)]


def notebook_open(c):
    d = _d(c)
    return [poly([(-20, -11), (0, -9), (0, 13), (-20, 11)], fill=PAPER, stroke=d, sw=1.2),
            poly([(0, -9), (20, -11), (20, 11), (0, 13)], fill=PAPER, stroke=d, sw=1.2),
            rect(-21, 11, 42, 3, fill=c)] + \
        [line([(-16, -6 + 2.2 * i), (-4, -5 + 2.2 * i)], "#8a8a8a", 0.6) for i in range(7)] + \
        [line([(4, -5 + 2.2 * i), (16, -6 + 2.2 * i)], "#8a8a8a", 0.6) for i in range(7)]


def tin_box_open(c):
    d = _d(c)
    return [rrect(-19, -15, 38, 8, 3, fill=shade(c, 1.15), stroke=d, sw=1.2),
            rrect(-18, -6, 36, 18, 4, fill=c, stroke=d, sw=1.4), rect(-15, -6, 30, 6, fill=shade(c, 0.45))]


def toolbag_open(c):
    d = _d(c)
    return [poly([(-19, 13), (19, 13), (16, -5), (-16, -5)], fill=c, stroke=d, sw=1.4),
            poly([(-16, -5), (16, -5), (12, -11), (-12, -11)], fill=shade(c, 0.4), stroke=d, sw=1),
            line([(-14, -5), (-16, -13)], d, 2), line([(14, -5), (16, -13)], d, 2)]


def glasses_case_open(c):
    d = _d(c)
    return [rrect(-20, -14, 40, 11, 6, fill=shade(c, 1.15), stroke=d, sw=1.2),
            rrect(-20, -2, 40, 13, 6, fill=c, stroke=d, sw=1.4), rrect(-17, -1, 34, 7, 3, fill="#8f3a36"),
            ellipse(-14, -2, 11, 8, stroke=GOLD, sw=1.3), ellipse(3, -2, 11, 8, stroke=GOLD, sw=1.3),
            line([(-3, 2), (3, 2)], GOLD, 1.2)]


def folded_note_open(c):
    d = _d(c)
    return [rect(-17, -13, 34, 26, fill=c, stroke=d, sw=1.2), line([(0, -13), (0, 13)], shade(c, 0.85), 0.8)] + \
        [line([(-13, -8 + 4 * i), (13 - 6 * (i % 2), -8 + 4 * i)], INK, 0.8) for i in range(5)]


def receipt_back(c):
    d = _d(c)
    zig = [(-8 + 2 * i, 12 + (2 if i % 2 else 0)) for i in range(9)]
    return [poly([(-8, -15), (8, -15)] + list(reversed(zig)), fill=shade(c, 0.95), stroke=d, sw=1.1),
            line([(-5, -2), (5, -2)], INK, 1.4), line([(-5, 2), (3, 2)], INK, 1.4)]


def doll_house_open(c):
    d = _d(c)
    return doll_house(c) + [rect(-3, 6, 6, 9, fill="#3a3430")]


def music_box_playing(c):
    return music_box(c) + [line([(10, -14), (14, -18)], INK, 1), ellipse(8, -15, 4, 3, fill=INK),
                           line([(18, -10), (21, -14)], INK, 1), ellipse(16, -11, 4, 3, fill=INK)]


def piggy_bank_shaken(c):
    return [dict(p) for p in piggy_bank(c)]


OPENED = {"l2_envelope": envelope_open, "l2_notebook": notebook_open, "l2_tin_box": tin_box_open,
          "l2_toolbag": toolbag_open, "l2_glasses_case": glasses_case_open, "l2_folded_note": folded_note_open,
          "l2_receipt": receipt_back, "l2_doll_house": doll_house_open, "l2_music_box": music_box_playing}

"""The lighthouse's own item drawings: each of its 26 items drawn as what its
name says, with a silhouette of its own (a crowbar's claw, a boat hook's
long pole and hook, a wrench's open jaw, pliers' crossed handles ...).

Each drawing takes the item's colour and fits the item box of kit.items
(-22..22 x -15..15). They join the kit's library under names that start
with "lh_", so the main clip's generator draws them like any other."""

import math

from kit import items
from kit.doc import PAPER, WHITE, ellipse, line, poly, rect, rrect, shade

STEEL, STEEL_DARK = "#9aa6ad", "#5d686f"
WOOD, WOOD_DARK = "#a8845e", "#6f5a4a"


def _edge(c):
    return shade(c, 0.6)


def _thick(points, c, w):
    """A bar along points: a dark edge under a lighter core."""
    return [line(points, _edge(c), w + 2), line(points, c, w)]


def crowbar(c):
    """A crowbar: a long bar, bent and split into a claw at one end, curled
    at the other."""
    return _thick([(-20, 12), (12, -8)], c, 4) + _thick([(12, -8), (16, -12), (21, -11), (21, -7)], c, 4) + \
        _thick([(-20, 12), (-21, 8), (-18, 6)], c, 3) + [line([(19, -12), (20, -8)], _edge(c), 1.2)]


def logbook(c):
    """A logbook: a thick bound book, its spine banded, a ribbon hanging out."""
    d = _edge(c)
    return [rrect(-15, -13, 30, 26, 2, fill=c, stroke=d, sw=1.5), rect(-15, -13, 6, 26, fill=shade(c, 0.75)),
            line([(-15, -7), (-9, -7)], shade(c, 1.3), 1.2), line([(-15, 7), (-9, 7)], shade(c, 1.3), 1.2),
            rect(15, -11, 3, 22, fill="#f1ead8", stroke=d, sw=0.8), rect(-2, -6, 12, 6, fill="#f1ead8"),
            poly([(4, 13), (8, 13), (8, 17), (6, 15), (4, 17)], fill="#c0504d")]


def oil_can(c):
    """An oil can: a round-bellied can with a long thin spout and a handle."""
    d = _edge(c)
    return [ellipse(-20, -4, 24, 18, fill=c, stroke=d, sw=1.5), rect(-12, -8, 8, 5, fill=shade(c, 0.8), stroke=d, sw=1),
            poly([(-4, -7), (21, -15), (22, -13), (-2, -3)], fill=shade(c, 0.85), stroke=d, sw=1),
            line([(-18, 0), (-22, -8), (-14, -10)], d, 2.2), ellipse(-15, 2, 8, 5, fill=shade(c, 1.3))]


def cog_half(c):
    """Half a cog wheel: teeth round a half disc, a half hole at the hub."""
    d = _edge(c)
    r, teeth = 13, 5
    pts = [(-r - 2, 8)]
    for i in range(teeth * 2 + 1):
        a = math.pi * i / (teeth * 2)
        rr = r + (4 if i % 2 == 1 else 0)
        pts.append((-rr * math.cos(a), 8 - rr * math.sin(a)))
    pts.append((r + 2, 8))
    return [poly(pts, fill=c, stroke=d, sw=1.4), poly([(-4, 8), (-3, 5), (0, 4), (3, 5), (4, 8)], fill=shade(c, 0.45)),
            line([(-15, 8), (15, 8)], shade(c, 0.5), 1.5)]


def boat_hook(c):
    """A boat hook: a long wooden pole with an iron hook and spike at its end."""
    d = _edge(c)
    return _thick([(-22, 10), (12, -6)], c, 3) + [
        rect(11, -9, 5, 5, fill=STEEL, stroke=STEEL_DARK, sw=1),
        line([(15, -8), (22, -12)], STEEL_DARK, 2.2),
        line([(15, -8), (17, -14), (21, -15), (22, -12)], STEEL_DARK, 2.2), line([(-22, 10), (-20, 9)], d, 3)]


def tackle_box(c):
    """A tackle box: a deep box with a hinged handle on top, a keyhole plate on its front and trays inside its lid."""
    d = _edge(c)
    return [rrect(-7, -15, 14, 6, 2, stroke=d, sw=2.2), rrect(-19, -10, 38, 9, 2, fill=shade(c, 1.15), stroke=d, sw=1.4),
            rrect(-19, -1, 38, 15, 2, fill=c, stroke=d, sw=1.4), rect(-4, -3, 8, 8, fill="#d9c27a", stroke=d, sw=1),
            ellipse(-1.2, -1, 2.4, 2.4, fill="#3d3a36"), rect(-0.6, 0.5, 1.2, 3, fill="#3d3a36")]


def magnifier(c):
    """A magnifier: a round glass in a rim, with a turned handle."""
    d = _edge(c)
    return [line([(6, 5), (19, 14)], WOOD_DARK, 6), line([(6, 5), (19, 14)], WOOD, 4),
            ellipse(-17, -15, 26, 26, fill="#dcebf0", stroke=c, sw=3.5), ellipse(-17, -15, 26, 26, stroke=d, sw=1),
            poly([(-11, -6), (-7, -11), (-5, -10), (-9, -5)], fill=WHITE, alpha=0.9)]


def note(c):
    """A note: a folded sheet with a few lines of writing and a torn edge."""
    d = _edge(c)
    lines = [line([(-10, -7 + 5 * i), (9 - 5 * (i % 2), -7 + 5 * i)], "#5d686f", 1) for i in range(4)]
    return [poly([(-14, -13), (14, -13), (14, 10), (10, 13), (6, 11), (2, 13), (-2, 11), (-6, 13), (-10, 11), (-14, 13)],
                 fill=c, stroke=d, sw=1.3), line([(0, -13), (0, 12)], shade(c, 0.85), 0.8)] + lines


def pliers(c):
    """Pliers: two handles crossed at a pivot, short jaws."""
    d = _edge(c)
    return [poly([(-21, 12), (-17, 14), (2, 1), (1, -2)], fill=c, stroke=d, sw=1.2),
            poly([(-21, -12), (-17, -14), (2, -1), (1, 2)], fill=c, stroke=d, sw=1.2),
            poly([(0, -3), (20, -3), (21, -1), (0, 0)], fill=STEEL, stroke=STEEL_DARK, sw=1),
            poly([(0, 3), (20, 3), (21, 1), (0, 0)], fill=STEEL, stroke=STEEL_DARK, sw=1),
            ellipse(-3, -3, 6, 6, fill=STEEL, stroke=STEEL_DARK, sw=1.2)]


def tin_box(c):
    """A tin box: a flat square tin whose lid is held by four small screws."""
    d = _edge(c)
    screws = [ellipse(x - 2, y - 2, 4, 4, fill="#dfe4e6", stroke=STEEL_DARK, sw=0.8) for x in (-13, 13) for y in (-6, 6)]
    return [rrect(-18, -4, 36, 17, 3, fill=shade(c, 0.85), stroke=d, sw=1.4),
            rrect(-18, -11, 36, 15, 3, fill=c, stroke=d, sw=1.4)] + screws + \
        [line([(-13, -6), (-11, -6)], STEEL_DARK, 0.8), line([(11, 6), (15, 6)], STEEL_DARK, 0.8)]


def screwdriver(c):
    """A screwdriver: a fluted handle, a thin steel shaft and a flat tip."""
    d = _edge(c)
    return [rrect(-21, -5, 17, 10, 4, fill=c, stroke=d, sw=1.4), line([(-18, -2), (-7, -2)], shade(c, 1.3), 1),
            line([(-18, 2), (-7, 2)], shade(c, 0.7), 1), rect(-4, -1.6, 20, 3.2, fill=STEEL, stroke=STEEL_DARK, sw=0.8),
            poly([(16, -1.6), (21, -3), (21, 3), (16, 1.6)], fill=STEEL, stroke=STEEL_DARK, sw=0.8)]


def sea_chart(c):
    """A sea chart: a map half unrolled, a coastline on it and a compass rose."""
    d = _edge(c)
    return [rect(-16, -12, 30, 24, fill=c, stroke=d, sw=1.3),
            poly([(-16, -12), (-10, -7), (-4, -9), (0, -2), (-6, 4), (-3, 12), (-16, 12)], fill="#d9c7a3"),
            line([(7, -6), (7, 2)], "#3d4a55", 1), line([(3, -2), (11, -2)], "#3d4a55", 1),
            poly([(7, -8), (8.5, -2), (7, 4), (5.5, -2)], fill="#c0504d"),
            ellipse(12, -14, 8, 28, fill=shade(c, 1.12), stroke=d, sw=1.2)]


def rung(c):
    """A ladder rung: a turned wooden dowel with tapered pegs at its ends."""
    d = _edge(c)
    return [rect(-20, -2.5, 5, 5, fill=shade(c, 0.8), stroke=d, sw=1), rect(15, -2.5, 5, 5, fill=shade(c, 0.8), stroke=d, sw=1),
            rrect(-15, -5, 30, 10, 4, fill=c, stroke=d, sw=1.4), line([(-12, -2), (12, -2)], shade(c, 1.25), 1.2),
            line([(-8, 3), (-2, 3)], shade(c, 0.75), 0.8), line([(4, 2), (10, 2)], shade(c, 0.75), 0.8)]


def prism(c):
    """A lamp prism: a cut-glass triangle, light split through it."""
    d = _edge(c)
    return [poly([(-15, 12), (15, 12), (0, -14)], fill=c, stroke=d, sw=1.4),
            poly([(0, -14), (4, 12), (15, 12)], fill=shade(c, 0.85)),
            poly([(-8, 4), (-4, -4), (-2, -2), (-6, 6)], fill=WHITE, alpha=0.85),
            line([(15, 6), (21, 3)], "#e0b040", 1.4), line([(15, 8), (21, 8)], "#7fb0d8", 1.4),
            line([(15, 10), (21, 13)], "#c0504d", 1.4)]


def battery(c):
    """A battery: a cell lying down, a terminal stud, a band and a plus sign."""
    d = _edge(c)
    return [rrect(-18, -8, 32, 16, 3, fill=c, stroke=d, sw=1.4), rect(14, -3, 5, 6, fill=STEEL, stroke=STEEL_DARK, sw=1),
            rect(-18, -8, 9, 16, fill="#3d3a36"), line([(2, -4), (2, 4)], WHITE, 1.6), line([(-2, 0), (6, 0)], WHITE, 1.6)]


def wrench(c):
    """A wrench: a flat handle and a ring end, an open jaw at the other."""
    d = _edge(c)
    return [poly([(-13, 4), (10, -5), (12, -1), (-11, 8)], fill=c, stroke=d, sw=1.2),
            ellipse(-21, 1, 11, 11, fill=c, stroke=d, sw=1.3), ellipse(-18, 4, 5, 5, fill=PAPER),
            poly([(8, -9), (14, -13), (21, -10), (17, -6), (14, -7), (15, -2), (19, -1), (16, 3), (9, 1)],
                 fill=c, stroke=d, sw=1.3)]


def valve(c):
    """A valve: a hand wheel with spokes on a short stem with a threaded end."""
    d = _edge(c)
    spokes = [line([(0, -4), (11 * math.cos(a), -4 + 8 * math.sin(a))], d, 1.6) for a in (0.5, 2.1, 3.7, 5.2)]
    return [rect(-3, 2, 6, 9, fill=STEEL, stroke=STEEL_DARK, sw=1), rect(-6, 10, 12, 4, fill=STEEL, stroke=STEEL_DARK, sw=1),
            ellipse(-13, -13, 26, 18, stroke=d, sw=4), ellipse(-13, -13, 26, 18, stroke=c, sw=2.4)] + spokes + \
        [ellipse(-3, -7, 6, 6, fill=c, stroke=d, sw=1)]


def chisel(c):
    """A chisel: a wooden handle with a ferrule and a broad flat blade."""
    d = _edge(c)
    return [rrect(-21, -4, 16, 8, 3, fill=c, stroke=d, sw=1.3), rect(-6, -4.5, 3, 9, fill="#c9b26a", stroke=d, sw=0.8),
            poly([(-3, -2.5), (15, -5), (21, -5), (21, 5), (15, 5), (-3, 2.5)], fill=STEEL, stroke=STEEL_DARK, sw=1),
            line([(16, -4), (16, 4)], WHITE, 1)]


def chalk(c):
    """Chalk: two short white sticks, one worn to a slant, and a smudge of dust."""
    d = shade(c, 0.72)
    return [ellipse(-20, 6, 40, 8, fill=c, alpha=0.45),
            rrect(-16, -9, 26, 8, 3, fill=c, stroke=d, sw=1.2),
            poly([(-10, 1), (12, 1), (18, 9), (-10, 9)], fill=shade(c, 0.95), stroke=d, sw=1.2)]


def crank(c):
    return items.crank(c)


def lamp_glass(c):
    """A lamp glass: a clear chimney with a bulging middle and a rim at each end."""
    d = _edge(c)
    return [rect(-6, -15, 12, 4, fill=shade(c, 0.9), stroke=d, sw=1),
            poly([(-5, -11), (5, -11), (6, -6), (12, 0), (10, 8), (8, 11), (-8, 11), (-10, 8), (-12, 0), (-6, -6)],
                 fill=c, stroke=d, sw=1.3, alpha=0.85),
            rect(-9, 11, 18, 4, fill=shade(c, 0.9), stroke=d, sw=1),
            poly([(-8, -1), (-5, -5), (-4, 6), (-6, 8)], fill=WHITE, alpha=0.8)]


def _lantern(c, lit):
    d = _edge(c)
    glass = "#fff1b8" if lit else "#58646c"
    out = [ellipse(-5, -16, 10, 7, stroke=d, sw=1.8), poly([(-10, -9), (10, -9), (6, -13), (-6, -13)], fill=c, stroke=d, sw=1.2),
           rect(-8, -9, 16, 19, fill=glass, stroke=d, sw=1.2), line([(-3, -9), (-3, 10)], d, 1), line([(3, -9), (3, 10)], d, 1),
           rrect(-10, 10, 20, 5, 2, fill=c, stroke=d, sw=1.2)]
    if lit:
        out = [ellipse(-20, -15, 40, 32, fill="#ffe08a", alpha=0.45)] + out + \
            [poly([(0, -6), (3, 1), (0, 6), (-3, 1)], fill="#f08a24"), poly([(0, -2), (1.5, 2), (0, 5), (-1.5, 2)], fill="#ffe680")]
    return out


def lantern(c):
    """A lantern, unlit: a cap with a ring, bars round a dark glass, a base."""
    return _lantern(c, False)


def lit_lantern(c):
    """The same lantern burning: a flame behind bright glass, a glow round it."""
    return _lantern(c, True)


def wick(c):
    """A wick: a coil of flat woven cord with a loose end."""
    d = _edge(c)
    return [ellipse(-16, -10, 22, 20, stroke=d, sw=4.5), ellipse(-16, -10, 22, 20, stroke=c, sw=3),
            ellipse(-11, -5, 12, 10, stroke=d, sw=4.5), ellipse(-11, -5, 12, 10, stroke=c, sw=3),
            line([(6, 2), (12, 6), (20, 4)], d, 4.5), line([(6, 2), (12, 6), (20, 4)], c, 3),
            line([(19, 1), (21, 7)], "#3d3a36", 1.6)]


def punch_card(c):
    """A punch card: a stiff card with one cut corner and a row of holes."""
    d = _edge(c)
    holes = [ellipse(-15 + 5 * i, -2 + (5 if i % 2 else 0) - 3, 3, 3, fill="#3d3a36") for i in range(7)]
    return [poly([(-20, -8), (-15, -12), (20, -12), (20, 12), (-20, 12)], fill=c, stroke=d, sw=1.4),
            line([(-17, -7), (17, -7)], shade(c, 0.7), 0.8)] + holes + [line([(-17, 9), (17, 9)], shade(c, 0.7), 0.8)]


OWN = {"lh_" + f.__name__: f for f in (
    crowbar, logbook, oil_can, cog_half, boat_hook, tackle_box, magnifier, note, pliers, tin_box, screwdriver,
    sea_chart, rung, prism, battery, wrench, valve, chisel, chalk, crank, lamp_glass, lantern, lit_lantern, wick,
    punch_card)}

# The main clip's generator looks drawings up in the kit's library.
items.DRAWINGS.update(OWN)

"""Item pictures: the clip of an item as the inventory, the close-ups and
the flying item show it, and a small library of drawings to make it from.

An item clip is centred on its origin: the drawing fits the box
-22..22 x -15..15 and the caption, named "caption", sits on a light plate
just below it, so the name reads on any background (a dark drawer, a
shadowed niche) and the whole of it fits an inventory slot (54 x 64 from
-27, -25). An unseen pad under both takes a finger anywhere on the item.
"""

import math

from .doc import INK, PAPER, WHITE, at, clip, ellipse, hit_area, line, place, poly, rect, rrect, shade, shape, text

W, H = 44, 30                 # the drawing's box
CAPTION_Y, CAPTION_H = 17, 14
SLOT_W = 52                   # the caption plate never grows past the slot


def caption_size(s, width=SLOT_W - 4, largest=10.0):
    """A font size at which s fits width (DejaVu Sans runs about 0.58 em a character)."""
    return round(min(largest, width / (0.58 * max(1, len(s)))), 1)


# ------------------------------------------------------------------ drawings
# Each takes the item's colour and returns primitives in the box above.
def _edge(c):
    return shade(c, 0.6)


def _key_shaft(c, x0, x1, teeth):
    d = _edge(c)
    out = [rect(x0, -2, x1 - x0, 4, fill=c, stroke=d, sw=1.2)]
    for tx, th in teeth:
        out.append(rect(tx, 2, 4, th, fill=c, stroke=d, sw=1.2))
    return out


def key_round(c):
    """A plain key: round bow, two teeth."""
    d = _edge(c)
    return [ellipse(-22, -9, 18, 18, fill=c, stroke=d, sw=1.5), ellipse(-16, -3, 6, 6, fill=shade(c, 0.45))] + \
        _key_shaft(c, -5, 21, [(12, 6), (17, 8)])


def key_square(c):
    """A key with a square bow and a double bit."""
    d = _edge(c)
    return [rrect(-22, -10, 18, 20, 3, fill=c, stroke=d, sw=1.5), rect(-16, -4, 6, 8, fill=shade(c, 0.45))] + \
        _key_shaft(c, -4, 21, [(9, 7), (14, 4), (18, 7)]) + [rect(9, -9, 12, 7, fill=c, stroke=d, sw=1.2)]


def key_ring(c):
    """A skeleton key: a thin ring bow, a long shaft and one flag bit."""
    d = _edge(c)
    return [ellipse(-22, -8, 16, 16, stroke=c, sw=4), ellipse(-22, -8, 16, 16, stroke=d, sw=1),
            rect(-7, -1.5, 28, 3, fill=c, stroke=d, sw=1), rect(13, 1.5, 8, 9, fill=c, stroke=d, sw=1.2),
            rect(-3, -4, 3, 8, fill=c, stroke=d, sw=1)]


def key_trefoil(c):
    """A large door key: a three-lobed bow and a deep bit."""
    d = _edge(c)
    lobes = [ellipse(-22, -6, 12, 12, fill=c, stroke=d, sw=1.3), ellipse(-16, -13, 12, 12, fill=c, stroke=d, sw=1.3),
             ellipse(-16, 1, 12, 12, fill=c, stroke=d, sw=1.3), ellipse(-14, -4, 8, 8, fill=shade(c, 0.45))]
    return lobes + _key_shaft(c, -6, 22, [(10, 9), (16, 12)])


def crank(c):
    """A crank: an arm with a square socket at one end and a knob on a
    handle at the other."""
    d = _edge(c)
    return [rect(-20, -6, 12, 12, fill=shade(c, 0.8), stroke=d, sw=1.5), rect(-17, -3, 6, 6, fill=shade(c, 0.4)),
            poly([(-9, -3), (14, -3), (14, 3), (-9, 3)], fill=c, stroke=d, sw=1.3),
            rect(11, -14, 6, 14, fill=c, stroke=d, sw=1.3), ellipse(8, -15, 12, 8, fill=shade(c, 1.2), stroke=d, sw=1.3)]


def knob(c):
    d = _edge(c)
    return [rect(-3, 2, 6, 12, fill=shade(c, 0.8), stroke=d, sw=1.2), ellipse(-13, -14, 26, 18, fill=c, stroke=d, sw=1.5),
            ellipse(-7, -11, 8, 5, fill=shade(c, 1.3))]


def bulb(c):
    d = _edge(c)
    return [ellipse(-12, -15, 24, 22, fill=c, stroke=d, sw=1.5), rect(-6, 6, 12, 8, fill="#9aa0a4", stroke="#6c7276"),
            line([(-6, 9), (6, 9)], "#6c7276", 1), line([(-4, 1), (0, -6), (4, 1)], d, 1.2)]


def gem(c):
    d = _edge(c)
    return [poly([(-14, -5), (-7, -13), (7, -13), (14, -5), (0, 14)], fill=c, stroke=d, sw=1.5),
            line([(-14, -5), (14, -5)], d, 1), line([(-7, -13), (-3, -5), (0, 14)], d, 1),
            line([(7, -13), (3, -5), (0, 14)], d, 1)]


def stone(c):
    d = _edge(c)
    return [poly([(-15, 4), (-10, -9), (2, -12), (14, -4), (12, 9), (-4, 12)], fill=c, stroke=d, sw=1.5),
            line([(16, -12), (21, -15)], "#e39b4f", 2), line([(17, -7), (22, -7)], "#e39b4f", 2)]


def calendar(c):
    d = _edge(c)
    grid = [rect(-12 + 6 * i, -2 + 5 * j, 4, 3, fill=shade(c, 0.5)) for i in range(5) for j in range(3)]
    return [rect(-16, -13, 32, 27, fill=PAPER, stroke=d, sw=1.5), rect(-16, -13, 32, 8, fill=c, stroke=d, sw=1.2),
            ellipse(-10, -16, 4, 6, fill=d), ellipse(6, -16, 4, 6, fill=d)] + grid


def tin(c):
    d = _edge(c)
    return [rrect(-18, -8, 36, 20, 4, fill=c, stroke=d, sw=1.5), rrect(-19, -13, 38, 7, 3, fill=shade(c, 1.15), stroke=d, sw=1.3),
            rect(-4, -2, 8, 6, fill=shade(c, 0.6))]


def lid(c):
    d = _edge(c)
    return [ellipse(-19, -7, 38, 16, fill=c, stroke=d, sw=1.5), ellipse(-13, -5, 26, 9, stroke=shade(c, 1.25), sw=1.2)]


def hasp(c):
    d = _edge(c)
    return [rrect(-8, -14, 16, 22, 4, fill=c, stroke=d, sw=1.5), rect(-4, -10, 8, 9, fill=shade(c, 0.45)),
            ellipse(-9, 6, 18, 9, stroke=d, sw=3)]


def pull_bar(c):
    d = _edge(c)
    return [rrect(-20, -5, 40, 8, 4, fill=c, stroke=d, sw=1.5), rect(-16, 3, 5, 10, fill=shade(c, 0.8), stroke=d, sw=1),
            rect(11, 3, 5, 10, fill=shade(c, 0.8), stroke=d, sw=1)]


def ticket(c):
    d = _edge(c)
    return [poly([(-20, -9), (20, -9), (20, -3), (17, 0), (20, 3), (20, 9), (-20, 9), (-20, 3), (-17, 0), (-20, -3)],
                 fill=c, stroke=d, sw=1.5), line([(8, -8), (8, 8)], d, 1), line([(-13, -3), (3, -3)], d, 1.5),
            line([(-13, 2), (0, 2)], d, 1.5)]


def lever(c):
    d = _edge(c)
    return [line([(-17, 12), (13, -9)], d, 6), line([(-17, 12), (13, -9)], c, 4),
            ellipse(9, -15, 12, 12, fill="#c0504d", stroke="#7a2f2c", sw=1.3), rect(-21, 9, 10, 6, fill=shade(c, 0.7))]


def ladder(c):
    d = _edge(c)
    rungs = [rect(-8, -11 + 6 * i, 16, 2.5, fill=c, stroke=d, sw=0.8) for i in range(5)]
    return [rect(-12, -15, 4, 30, fill=c, stroke=d, sw=1), rect(8, -15, 4, 30, fill=c, stroke=d, sw=1)] + rungs


def burner(c):
    d = _edge(c)
    holes = [ellipse(13 * math.cos(a) - 1.5, 5 * math.sin(a) - 1.5, 3, 3, fill=shade(c, 0.4))
             for a in [i * math.pi / 4 for i in range(8)]]
    return [ellipse(-19, -8, 38, 16, fill=c, stroke=d, sw=1.5), ellipse(-8, -3, 16, 6, fill=shade(c, 0.7))] + holes + \
        [rect(-4, 8, 8, 6, fill=shade(c, 0.8), stroke=d, sw=1)]


def pin(c):
    d = _edge(c)
    return [ellipse(-12, -15, 24, 12, fill=c, stroke=d, sw=1.5), rect(-5, -5, 10, 6, fill=shade(c, 0.8), stroke=d, sw=1),
            poly([(-1.5, 1), (1.5, 1), (0, 15)], fill="#9aa0a4", stroke="#6c7276", sw=1)]


def weight(c):
    d = _edge(c)
    return [poly([(-14, 13), (14, 13), (9, -5), (-9, -5)], fill=c, stroke=d, sw=1.5),
            ellipse(-7, -14, 14, 12, stroke=d, sw=3)]


def grip(c):
    d = _edge(c)
    return [rrect(-16, -10, 32, 10, 5, fill=c, stroke=d, sw=1.5), rect(-13, 0, 5, 10, fill=shade(c, 0.8), stroke=d, sw=1),
            rect(8, 0, 5, 10, fill=shade(c, 0.8), stroke=d, sw=1), rect(-18, 9, 36, 4, fill=shade(c, 0.7))]


def hook(c):
    d = _edge(c)
    return [rect(-4, -15, 8, 8, fill=shade(c, 0.8), stroke=d, sw=1.2),
            line([(0, -7), (0, 6), (-3, 11), (-9, 12), (-13, 8), (-13, 3)], d, 5),
            line([(0, -7), (0, 6), (-3, 11), (-9, 12), (-13, 8), (-13, 3)], c, 3)]


def tap_knob(c):
    d = _edge(c)
    return [rrect(-19, -4, 38, 8, 4, fill=c, stroke=d, sw=1.4), rrect(-4, -14, 8, 28, 4, fill=c, stroke=d, sw=1.4),
            ellipse(-5, -5, 10, 10, fill=shade(c, 1.25), stroke=d, sw=1.2)]


def tile(c):
    d = _edge(c)
    return [rect(-14, -14, 28, 28, fill=c, stroke=d, sw=1.5), poly([(0, -10), (10, 0), (0, 10), (-10, 0)], fill=shade(c, 1.3)),
            ellipse(-3, -3, 6, 6, fill=shade(c, 0.6))]


def page(c):
    d = _edge(c)
    lines = [line([(-10, -6 + 5 * i), (10 - 4 * (i % 2), -6 + 5 * i)], d, 1) for i in range(4)]
    return [poly([(-14, -14), (8, -14), (14, -8), (14, 14), (-14, 14)], fill=c, stroke=d, sw=1.4),
            poly([(8, -14), (8, -8), (14, -8)], fill=shade(c, 0.8), stroke=d, sw=1)] + lines


def t_handle(c):
    d = _edge(c)
    return [rrect(-19, -14, 38, 8, 3, fill=c, stroke=d, sw=1.4), rect(-3, -7, 6, 19, fill=c, stroke=d, sw=1.4),
            rect(-5, 9, 10, 5, fill=shade(c, 0.7), stroke=d, sw=1)]


def blueprint(c):
    d = _edge(c)
    grid = [line([(-12 + 6 * i, -8), (-12 + 6 * i, 10)], "#dfe7ec", 0.8) for i in range(5)]
    return [rect(-16, -10, 30, 22, fill=c, stroke=d, sw=1.4)] + grid + \
        [line([(-10, 6), (-10, -4), (2, -4), (2, 6)], WHITE, 1.4), ellipse(12, -12, 8, 26, fill=shade(c, 1.2), stroke=d, sw=1.2)]


def token(c):
    d = _edge(c)
    pts = [(9 * math.cos(math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45),
            -9 * math.sin(math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45)) for i in range(10)]
    return [ellipse(-14, -14, 28, 28, fill=c, stroke=d, sw=1.5), poly(pts, fill=shade(c, 1.3), stroke=d, sw=0.8)]


def fob(c):
    d = _edge(c)
    return [ellipse(-20, -13, 12, 12, stroke="#9aa0a4", sw=2.5),
            poly([(-10, -6), (14, -10), (18, 0), (14, 10), (-10, 6)], fill=c, stroke=d, sw=1.5),
            ellipse(6, -3, 6, 6, fill=shade(c, 1.35))]


def case(c):
    d = _edge(c)
    return [rrect(-7, -15, 14, 7, 3, stroke=d, sw=2.5), rrect(-19, -9, 38, 23, 4, fill=c, stroke=d, sw=1.5),
            line([(-19, -1), (19, -1)], d, 1.2), rect(-3, -3, 6, 5, fill="#e3c77a", stroke=d, sw=1)]


def bolt(c):
    d = _edge(c)
    return [rrect(-20, -5, 30, 10, 3, fill=c, stroke=d, sw=1.5), rect(10, -3, 10, 6, fill=shade(c, 0.85), stroke=d, sw=1),
            rect(-10, -14, 6, 10, fill=c, stroke=d, sw=1.2), ellipse(-12, -16, 10, 6, fill=shade(c, 1.2), stroke=d, sw=1)]


def card(c):
    d = _edge(c)
    return [rrect(-20, -12, 40, 25, 4, fill=c, stroke=d, sw=1.5), rect(-20, -6, 40, 5, fill=shade(c, 0.45)),
            rect(-15, 4, 10, 6, fill="#e3c77a", stroke=d, sw=0.8)]


def note(c):
    d = _edge(c)
    lines = [line([(-11, -7 + 5 * i), (11 - 5 * (i % 2), -7 + 5 * i)], d, 1) for i in range(4)]
    return [rect(-15, -13, 30, 27, fill=c, stroke=d, sw=1.4), ellipse(-3, -16, 6, 6, fill="#c0504d")] + lines


def hand(c):
    d = _edge(c)
    return [poly([(-18, -2), (10, -2), (10, -6), (20, 0), (10, 6), (10, 2), (-18, 2)], fill=c, stroke=d, sw=1.3),
            ellipse(-14, -5, 10, 10, fill=shade(c, 1.2), stroke=d, sw=1.2)]


def chip(c):
    d = _edge(c)
    legs = [rect(-10 + 6 * i, -15, 3, 4, fill="#c9c2a8") for i in range(4)] + \
        [rect(-10 + 6 * i, 11, 3, 4, fill="#c9c2a8") for i in range(4)]
    return legs + [rrect(-14, -11, 28, 22, 3, fill=c, stroke=d, sw=1.5), ellipse(-10, -7, 4, 4, fill=shade(c, 1.5))]


def fuse(c):
    d = _edge(c)
    return [rect(-12, -6, 24, 12, fill=c, stroke=d, sw=1.4), rect(-20, -8, 8, 16, fill="#b9c2c8", stroke="#6c7276", sw=1.2),
            rect(12, -8, 8, 16, fill="#b9c2c8", stroke="#6c7276", sw=1.2), line([(-10, 0), (10, 0)], shade(c, 0.5), 1)]


def ingot(c):
    d = _edge(c)
    return [poly([(-20, 9), (20, 9), (13, -9), (-13, -9)], fill=c, stroke=d, sw=1.5),
            poly([(-13, -9), (13, -9), (10, -4), (-10, -4)], fill=shade(c, 1.2))]


def seeds(c):
    d = _edge(c)
    dots = [ellipse(-7 + 6 * (i % 3), 0 + 5 * (i // 3), 3, 4, fill="#6f5a4a") for i in range(6)]
    return [poly([(-12, -14), (12, -14), (14, 14), (-14, 14)], fill=c, stroke=d, sw=1.4),
            line([(-12, -9), (12, -9)], d, 1.2)] + dots


def coin(c):
    d = _edge(c)
    return [ellipse(-14, -14, 28, 28, fill=c, stroke=d, sw=1.5), ellipse(-9, -9, 18, 18, stroke=shade(c, 0.7), sw=1.2),
            rect(-1.5, -5, 3, 10, fill=shade(c, 0.6))]


def clasp_pin(c):
    d = _edge(c)
    return [ellipse(-20, -6, 12, 12, stroke=d, sw=2.5), rect(-9, -1.5, 28, 3, fill=c, stroke=d, sw=1),
            poly([(19, -3), (22, 0), (19, 3)], fill=c)]


def candle(c):
    """A candle: a wax stick with a wick and a drip, standing in a small dish."""
    d = _edge(c)
    return [ellipse(-13, 9, 26, 6, fill="#b9c2c8", stroke="#6c7276", sw=1.2),
            rrect(-6, -8, 12, 19, 2, fill=c, stroke=d, sw=1.4), ellipse(-6, -10, 12, 4, fill=shade(c, 1.1), stroke=d, sw=1),
            line([(0, -10), (0, -15)], "#3a3a3a", 1.4), rect(3, -8, 3, 7, fill=shade(c, 0.9))]


DRAWINGS = {f.__name__: f for f in (
    key_round, key_square, key_ring, key_trefoil, crank, knob, bulb, gem, stone, calendar, tin, lid, hasp, pull_bar,
    ticket, lever, ladder, burner, pin, weight, grip, hook, tap_knob, tile, page, t_handle, blueprint, token, fob,
    case, bolt, card, note, hand, chip, fuse, ingot, seeds, coin, clasp_pin, candle)}


def picture(iid, drawing, colour, caption):
    """The clip of item iid: its drawing, its caption on a plate, and the pad."""
    size = caption_size(caption)
    plate_w = min(SLOT_W, round(0.58 * size * len(caption) + 8))
    return clip([
        [place(hit_area(-W / 2 - 3, -H / 2 - 3, W + 6, H + CAPTION_H + 8))],
        [place(shape(*DRAWINGS[drawing](colour)))],
        [place(shape(rrect(-plate_w / 2, CAPTION_Y, plate_w, CAPTION_H, 4, fill=PAPER, stroke="#c5cfd6", sw=0.8,
                           alpha=0.92))),
         place(text(caption, size, INK, "center", SLOT_W, CAPTION_H), "caption",
               props=at(-SLOT_W / 2, CAPTION_Y + (CAPTION_H - size * 1.17 - 4) / 2, mouseEnabled=False))],
    ])


def pad_box():
    """The box (x0, y0, x1, y1) of an item clip's pad around its origin."""
    return -W / 2 - 3, -H / 2 - 3, W / 2 + 3, H / 2 + CAPTION_H + 5

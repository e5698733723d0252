"""Item pictures: the clip of an item as the inventory, the close-ups and
the flying item show it, and a small library of drawings to make it from.

An item clip is centred on its origin: the drawing fits the box
-22..22 x -15..15 and the caption, named "caption", sits on a light plate
just below it, so the name reads on any background (a dark drawer, a
shadowed niche) and the whole of it fits an inventory slot (54 x 64 from
-27, -25). An unseen pad under both takes a finger anywhere on the item.
"""

import math

from .doc import (INK, PAPER, WHITE, at, clip, ellipse, hit_area, line, linear, path, place, poly, radial, rect, rrect,
                  pixel_width, shade, shape, text, text_width)

W, H = 44, 30                 # the drawing's box
CAPTION_Y, CAPTION_H = 17, 14
SLOT_W = 52                   # the caption plate never grows past the slot
SLOT_BOTTOM = 39              # an inventory slot runs from y -25 to 39
GUTTER = 2                    # the renderer's space between a field's box and its text
ONE_LINE_LEAST = 8.5          # below this a caption takes two lines instead
LEAST = 7.5                   # smaller than this no caption is legible
LINE = 1.164                  # DejaVu Sans' line height, in ems
SPARE = 1.0                   # room a caption leaves free in its field, so one at the limit never wraps
SPARE_H = 1.0                 # and below its last line: small sizes round the line height up
# The scales an item is drawn at besides its slot, unless its level says
# which (Level.item_pictures): lying in a closed picture (Level.small_item)
# and picked up or placed in a close-up (Level.item_at).
SCALES = (1.0, 0.7, 1.3, 1.4)
# The window draws the stage at its own size or larger: at 800 x 480 or a
# common step up.
WINDOW = (1.0, 1.25, 1.5, 2.0)


class CaptionError(ValueError):
    """An item caption that cannot be read whole in its inventory slot."""


def _wrap(s, size, avail, width=text_width):
    """The lines the renderer's greedy wrap makes of s in a field avail
    wide, a line's width(line, size) measuring it."""
    lines = []
    for word in s.split(" "):
        if lines and width(lines[-1] + " " + word, size) <= avail:
            lines[-1] += " " + word
        else:
            lines.append(word)
    return lines


def drawn_width(s, size, scales=SCALES):
    """The widest s takes at this size when the item is drawn at any of
    `scales`, plus the spare room. The renderer rounds each glyph's advance
    to whole pixels of the scale it draws at, so a caption drawn small
    takes more of its field than its unscaled width says."""
    return max(pixel_width(s, size, k * d) for k in scales for d in WINDOW) + SPARE


def _field_width(lines, size, scales):
    """The width of a caption field for these lines: just wide enough for
    the longest as drawn, so the renderer breaks where they break."""
    return min(SLOT_W, math.ceil(max(drawn_width(l, size, scales) for l in lines)) + 2 * GUTTER + 1)


def _two_lines(s, size, scales, width):
    """s broken at a space into two lines that fit `width` at this size
    and that the renderer's own wrap makes again in their field, the
    longer as short as can be; None when no break does."""
    words = s.split(" ")
    best = None
    for i in range(1, len(words)):
        lines = [" ".join(words[:i]), " ".join(words[i:])]
        if any(drawn_width(l, size, scales) > width - 2 * GUTTER for l in lines):
            continue
        avail = _field_width(lines, size, scales) - 2 * GUTTER
        if _wrap(s, size, avail, lambda l, z: drawn_width(l, z, scales)) != lines:
            continue
        if best is None or max(map(len, lines)) < max(map(len, best)):
            best = lines
    return best


def caption_fit(s, width=SLOT_W, largest=10.0, scales=SCALES):
    """(size, lines) at which s reads whole in a field `width` wide, drawn
    at any of `scales`, with room to spare: one line when it fits at
    ONE_LINE_LEAST or more, else two lines broken at a space. Raises
    CaptionError when neither fits."""
    avail = width - 2 * GUTTER
    size = min(largest, math.floor(10 * avail / max(text_width(s, 1), 1e-9)) / 10)
    while size >= LEAST and drawn_width(s, size, scales) > avail:
        size = round(size - 0.1, 1)
    if size >= ONE_LINE_LEAST or " " not in s:
        if size < LEAST:
            raise CaptionError("caption %r needs a size under %.1f to read whole in an inventory slot (%g units) "
                               "and drawn at %s; shorten it" % (s, LEAST, width, "/".join("%g" % k for k in scales)))
        return size, 1
    size = ONE_LINE_LEAST
    while size >= LEAST:
        if _two_lines(s, size, scales, width):
            return size, 2
        size = round(size - 0.1, 1)
    raise CaptionError("caption %r does not read whole in an inventory slot (%g units) in two lines; shorten it"
                       % (s, width))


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


# ------------------------------------------------------------------ common things
# Drawings several levels need, each told apart from the others by its
# outline alone: fill them black and they still read.
def _lit(c, x0, y0, x1, y1):
    """A fill lit from the upper left: the one light every view shares."""
    return linear(x0, y0, x1, y1, (0, shade(c, 1.25)), (1, shade(c, 0.85)))


def bottle(c):
    """A bottle: a round-shouldered body, a neck and a cork."""
    d = _edge(c)
    return [path([("M", -6, -6), ("C", -6, -9, -3, -9, -3, -11), ("L", -3, -13), ("L", 3, -13), ("L", 3, -11),
                  ("C", 3, -9, 6, -9, 6, -6), ("L", 6, 14), ("L", -6, 14), ("Z",)],
                 fill=_lit(c, -6, 0, 6, 0), stroke=d, sw=1.3),
            rect(-2.5, -16, 5, 4, fill="#b08a5a", stroke="#7a5c36", sw=0.8),
            rect(-5, 0, 10, 7, fill=PAPER, alpha=0.85)]


def book(c):
    """A closed book seen from the front: a cover, its spine and the pages' edge."""
    d = _edge(c)
    return [rect(-13, -13, 26, 27, fill="#f1ead8", stroke=d, sw=1), rrect(-15, -14, 27, 27, 2, fill=c, stroke=d, sw=1.4),
            rect(-15, -14, 5, 27, fill=shade(c, 0.75)), rect(-6, -8, 14, 3, fill=shade(c, 1.35)),
            rect(-6, -3, 10, 2, fill=shade(c, 1.35))]


def box(c):
    """A cardboard box with its flaps open."""
    d = _edge(c)
    return [poly([(-14, -6), (-20, -12), (-8, -12), (-2, -6)], fill=shade(c, 1.15), stroke=d, sw=1),
            poly([(14, -6), (20, -12), (8, -12), (2, -6)], fill=shade(c, 1.15), stroke=d, sw=1),
            rect(-14, -6, 28, 20, fill=c, stroke=d, sw=1.4), line([(-14, 0), (14, 0)], shade(c, 0.8), 1),
            rect(-4, -6, 8, 8, fill=shade(c, 0.88))]


def lantern(c):
    """A lantern: a ring handle, a cap, a glass between two posts and a base."""
    d = _edge(c)
    return [ellipse(-5, -17, 10, 8, stroke=d, sw=1.6), poly([(-9, -9), (9, -9), (5, -12), (-5, -12)], fill=c, stroke=d, sw=1),
            rect(-7, -9, 14, 18, fill=radial(0, 0, 8, 10, (0, "#fff1b8"), (1, "#e3c77a", 0.8)), stroke=d, sw=1),
            rect(-9, -9, 3, 18, fill=c, stroke=d, sw=0.8), rect(6, -9, 3, 18, fill=c, stroke=d, sw=0.8),
            rrect(-10, 9, 20, 5, 1.5, fill=c, stroke=d, sw=1)]


def oil_lamp(c):
    """A table oil lamp: a round fount, a tall chimney glass and a foot."""
    d = _edge(c)
    return [path([("M", -4, -4), ("C", -6, -10, -3, -14, -3, -16), ("L", 3, -16), ("C", 3, -14, 6, -10, 4, -4), ("Z",)],
                 fill="#e9f1f4", stroke="#8a969e", sw=1),
            ellipse(-11, -5, 22, 12, fill=_lit(c, -11, -5, 11, 7), stroke=d, sw=1.3),
            rect(-3, 6, 6, 4, fill=c, stroke=d, sw=1), ellipse(-8, 9, 16, 6, fill=c, stroke=d, sw=1.2)]


def gear(c):
    """A cog wheel: teeth round a rim, a hub with a hole."""
    d = _edge(c)
    pts = []
    for i in range(20):
        a = math.pi * 2 * i / 20
        r = 14 if i % 2 == 0 else 10.5
        pts.append((r * math.cos(a), r * math.sin(a)))
    return [poly(pts, fill=_lit(c, -14, -14, 14, 14), stroke=d, sw=1.2), ellipse(-6, -6, 12, 12, fill=shade(c, 0.8), stroke=d),
            ellipse(-2.5, -2.5, 5, 5, fill="#2f3b43")]


def wrench(c):
    """A spanner: a long handle and an open jaw."""
    d = _edge(c)
    return [path([("M", -20, 8), ("L", 6, -3), ("C", 6, -10, 12, -14, 18, -13), ("L", 13, -8), ("L", 16, -3), ("L", 21, -5),
                  ("C", 21, 2, 15, 5, 9, 3), ("L", -17, 13), ("C", -21, 14, -23, 10, -20, 8), ("Z",)],
                 fill=_lit(c, -20, -13, 21, 13), stroke=d, sw=1.3)]


def hammer(c):
    """A hammer: a wooden handle and an iron head with a claw."""
    return [rrect(-3, -8, 6, 23, 2, fill="#a0826d", stroke="#6f5a4a", sw=1.2),
            path([("M", -14, -14), ("L", 8, -14), ("L", 8, -6), ("L", -14, -6), ("Z",)], fill=c, stroke=_edge(c), sw=1.3),
            path([("M", 8, -13), ("C", 14, -13, 18, -10, 20, -5), ("L", 16, -7), ("C", 14, -9, 11, -9, 8, -8), ("Z",)],
                 fill=c, stroke=_edge(c), sw=1.1)]


def screwdriver(c):
    """A screwdriver: a ribbed handle, a thin shaft and a flat tip."""
    d = _edge(c)
    return [rrect(-21, -5, 17, 10, 4, fill=c, stroke=d, sw=1.3), line([(-17, -3), (-17, 3)], d, 1),
            line([(-12, -3), (-12, 3)], d, 1), rect(-4, -1.5, 20, 3, fill="#b9c2c8", stroke="#6c7276", sw=0.8),
            poly([(16, -2.5), (21, -1), (21, 1), (16, 2.5)], fill="#b9c2c8", stroke="#6c7276", sw=0.8)]


def pliers(c):
    """Pliers: two handles crossing at a pivot into a pair of jaws."""
    d = _edge(c)
    return [path([("M", -20, -9), ("C", -8, -7, -2, -4, 4, -1), ("L", 20, -4), ("L", 20, -1), ("L", 4, 2),
                  ("C", -2, -1, -8, -3, -20, -5), ("Z",)], fill=c, stroke=d, sw=1.2),
            path([("M", -20, 9), ("C", -8, 7, -2, 4, 4, 1), ("L", 20, 4), ("L", 20, 1), ("L", 4, -2),
                  ("C", -2, 1, -8, 3, -20, 5), ("Z",)], fill=shade(c, 0.9), stroke=d, sw=1.2),
            ellipse(0, -2.5, 5, 5, fill="#b9c2c8", stroke=d, sw=1)]


def chisel(c):
    """A chisel: a round wooden handle and a broad flat blade."""
    return [rrect(-21, -4.5, 16, 9, 4, fill="#a0826d", stroke="#6f5a4a", sw=1.2), rect(-6, -2, 4, 4, fill="#6c7276"),
            poly([(-2, -3), (16, -5), (21, -5), (21, 5), (16, 5), (-2, 3)], fill=c, stroke=_edge(c), sw=1.2)]


def crowbar(c):
    """A crowbar: a long bar bent into a split hook at one end."""
    d = _edge(c)
    bar = [("M", -18, 12), ("L", 10, -8), ("C", 14, -12, 20, -12, 21, -6)]
    return [path(bar, stroke=d, sw=5.5), path(bar, stroke=c, sw=3.5), line([(-18, 12), (-21, 10)], d, 3)]


def saw(c):
    """A hand saw: a toothed blade and a closed handle."""
    d = _edge(c)
    teeth = [(x, 7 if i % 2 == 0 else 10) for i, x in enumerate(range(-20, 11, 3))]
    return [poly([(-20, -4), (10, -9)] + [(10, 7)] + teeth[::-1], fill="#c9d0d4", stroke="#6c7276", sw=1),
            path([("M", 8, -12), ("L", 21, -12), ("L", 21, 10), ("L", 8, 10), ("Z",), ("M", 12, -7), ("L", 17, -7),
                  ("L", 17, 4), ("L", 12, 4), ("Z",)], fill=c, stroke=d, sw=1.2)]


def oil_can(c):
    """An oil can: a round-bellied can, a long thin spout and a thumb pump."""
    d = _edge(c)
    return [line([(6, -4), (21, -15)], d, 3), line([(6, -4), (21, -15)], c, 1.6),
            path([("M", -14, 12), ("L", -14, 0), ("C", -14, -8, 10, -8, 10, 0), ("L", 10, 12), ("Z",)],
                 fill=_lit(c, -14, -8, 10, 12), stroke=d, sw=1.3),
            rect(-6, -9, 6, 4, fill=shade(c, 0.8), stroke=d, sw=1), rect(-14, 12, 24, 2.5, fill=d)]


def magnifier(c):
    """A magnifying glass: a ring of glass and a handle."""
    d = _edge(c)
    return [line([(5, 5), (18, 14)], "#6f5a4a", 6), line([(5, 5), (18, 14)], "#a0826d", 4),
            ellipse(-16, -15, 24, 24, fill=radial(-6, -6, 12, 12, (0, "#f4fbff"), (1, "#bcd6e2")), stroke=c, sw=3.5),
            ellipse(-16, -15, 24, 24, stroke=d, sw=1)]


def lens(c):
    """A loose lens: a round glass seen at a slant, with a glint."""
    d = _edge(c)
    return [ellipse(-9, -14, 18, 28, fill=radial(-2, -4, 10, 16, (0, "#f4fbff"), (1, c)), stroke=d, sw=1.4),
            path([("M", -4, -8), ("C", -6, -4, -6, 2, -4, 6)], stroke=WHITE, sw=1.5)]


def glasses(c):
    """Spectacles: two round lenses, a bridge and the arms."""
    d = _edge(c)
    return [ellipse(-19, -6, 15, 14, fill="#e6f1f6", stroke=c, sw=2.5), ellipse(4, -6, 15, 14, fill="#e6f1f6", stroke=c, sw=2.5),
            path([("M", -4, -1), ("C", -2, -4, 2, -4, 4, -1)], stroke=c, sw=2), line([(-19, -1), (-22, -6)], d, 1.6),
            line([(19, -1), (22, -6)], d, 1.6)]


def envelope(c):
    """An envelope with its flap closed and a seal."""
    d = _edge(c)
    return [rect(-19, -11, 38, 23, fill=c, stroke=d, sw=1.3), poly([(-19, -11), (0, 3), (19, -11)], fill=shade(c, 0.92), stroke=d, sw=1),
            ellipse(-3, -1, 6, 6, fill="#c0504d")]


def notebook(c):
    """A notebook: a cover with a band, bound by a spiral."""
    d = _edge(c)
    rings = [ellipse(-17, -12 + 5 * i, 5, 3, stroke="#6c7276", sw=1) for i in range(6)]
    return [rrect(-15, -14, 30, 29, 2, fill=c, stroke=d, sw=1.3), rect(5, -14, 3, 29, fill=shade(c, 0.7)),
            rect(-9, -6, 12, 6, fill=PAPER)] + rings


def jar(c):
    """A jar: a wide lid over a glass body."""
    d = _edge(c)
    return [rrect(-11, -9, 22, 23, 5, fill=_lit(c, -11, -9, 11, 14), stroke=d, sw=1.3, alpha=0.95),
            rrect(-12, -14, 24, 6, 2, fill="#a0826d", stroke="#6f5a4a", sw=1), rect(-7, -2, 14, 8, fill=PAPER, alpha=0.8)]


def cup(c):
    """A cup on its saucer, with a handle."""
    d = _edge(c)
    return [ellipse(10, -6, 9, 10, stroke=d, sw=2.5), path([("M", -12, -8), ("L", 12, -8), ("C", 12, 6, 6, 9, 0, 9),
                                                            ("C", -6, 9, -12, 6, -12, -8), ("Z",)], fill=c, stroke=d, sw=1.3),
            ellipse(-18, 8, 36, 6, fill=shade(c, 1.1), stroke=d, sw=1)]


def ball(c):
    """A rubber ball: round, with a curved band round it."""
    d = _edge(c)
    return [ellipse(-14, -14, 28, 28, fill=radial(-5, -5, 20, 20, (0, shade(c, 1.4)), (1, shade(c, 0.85))), stroke=d, sw=1.3),
            path([("M", -13, -5), ("C", -5, 2, 5, 2, 13, -5)], stroke=WHITE, sw=2.5),
            path([("M", -12, 6), ("C", -4, 12, 4, 12, 12, 6)], stroke=WHITE, sw=2.5)]


def marble(c):
    """A glass marble: small and round, a swirl of colour inside."""
    d = _edge(c)
    return [ellipse(-10, -10, 20, 20, fill=radial(-3, -3, 13, 13, (0, "#f4fbff"), (1, c)), stroke=d, sw=1.2),
            path([("M", -6, 4), ("C", -2, -6, 4, 6, 7, -4)], stroke=shade(c, 0.6), sw=2), ellipse(-5, -6, 4, 3, fill=WHITE)]


def yo_yo(c):
    """A yo-yo: a round disc with its groove, the string rising from its axle
    to a finger loop."""
    d = _edge(c)
    return [ellipse(-12, -7, 24, 22, fill=_lit(c, -12, -7, 12, 15), stroke=d, sw=1.4),
            ellipse(-7, -2.5, 14, 13, stroke=shade(c, 1.35), sw=2), ellipse(-2, 2, 4, 4, fill=d),
            path([("M", 0, 4), ("C", 2, -4, 6, -10, 8, -13)], stroke="#6c7276", sw=1.2),
            ellipse(6, -17, 6, 5, stroke="#6c7276", sw=1.2)]


def doll(c):
    """A doll: a round head with hair, a bell-shaped dress and two arms."""
    d = _edge(c)
    return [line([(-4, -4), (-12, 4)], "#f0c9a8", 3), line([(4, -4), (12, 4)], "#f0c9a8", 3),
            path([("M", -4, -5), ("L", 4, -5), ("C", 8, 4, 11, 9, 12, 14), ("L", -12, 14), ("C", -11, 9, -8, 4, -4, -5), ("Z",)],
                 fill=c, stroke=d, sw=1.2),
            ellipse(-6, -16, 12, 12, fill="#f3d6bd", stroke="#b98f70", sw=1), path([("M", -6, -10), ("C", -6, -17, 6, -17, 6, -10),
                                                                                ("C", 3, -13, -3, -13, -6, -10), ("Z",)], fill="#7a4f2e")]


def teddy(c):
    """A teddy bear: a head with round ears, a plump body, paws."""
    d = _edge(c)
    return [ellipse(-10, -16, 7, 7, fill=c, stroke=d), ellipse(3, -16, 7, 7, fill=c, stroke=d),
            ellipse(-9, -1, 18, 16, fill=c, stroke=d, sw=1.2), ellipse(-14, 1, 7, 9, fill=c, stroke=d),
            ellipse(7, 1, 7, 9, fill=c, stroke=d), ellipse(-8, -14, 16, 14, fill=c, stroke=d, sw=1.2),
            ellipse(-3, -8, 6, 5, fill=shade(c, 1.3)), ellipse(-1.2, -8, 2.4, 2, fill="#2f3b43"),
            ellipse(-4.5, -11.5, 2, 2, fill="#2f3b43"), ellipse(2.5, -11.5, 2, 2, fill="#2f3b43")]


def kite(c):
    """A kite: a diamond with its cross sticks and a tail of bows."""
    d = _edge(c)
    return [poly([(-4, -16), (8, -6), (-4, 10), (-16, -6)], fill=c, stroke=d, sw=1.3),
            line([(-4, -16), (-4, 10)], d, 1), line([(-16, -6), (8, -6)], d, 1),
            path([("M", -4, 10), ("C", 2, 14, 8, 8, 14, 12), ("C", 17, 14, 19, 12, 21, 14)], stroke="#6c7276", sw=1),
            poly([(6, 8), (10, 12), (6, 14)], fill="#c0504d"), poly([(14, 9), (17, 13), (13, 14)], fill="#e3c77a")]


def toy_boat(c):
    """A toy sailing boat: a hull, a mast and a triangular sail."""
    d = _edge(c)
    return [path([("M", -19, 4), ("L", 19, 4), ("C", 15, 12, 10, 13, 0, 13), ("C", -10, 13, -15, 12, -19, 4), ("Z",)],
                 fill=c, stroke=d, sw=1.3),
            line([(0, 4), (0, -16)], "#6f5a4a", 1.6), poly([(1, -15), (14, 1), (1, 1)], fill=PAPER, stroke="#8a969e", sw=1),
            poly([(-1, -11), (-10, 1), (-1, 1)], fill=shade(PAPER, 0.92), stroke="#8a969e", sw=1)]


def duck(c):
    """A wooden duck: a round body, a head and a flat beak, on wheels."""
    d = _edge(c)
    return [path([("M", -18, -2), ("C", -16, 8, 10, 10, 14, 2), ("C", 12, -4, 2, -4, -6, -2), ("C", -12, -6, -16, -6, -18, -2), ("Z",)],
                 fill=c, stroke=d, sw=1.3),
            ellipse(3, -15, 12, 12, fill=c, stroke=d, sw=1.2), poly([(14, -11), (21, -9), (14, -7)], fill="#e39b4f", stroke="#a86a2a", sw=0.8),
            ellipse(9, -12, 2.5, 2.5, fill="#2f3b43"), ellipse(-12, 8, 7, 7, fill="#6f5a4a"), ellipse(4, 8, 7, 7, fill="#6f5a4a")]


def spinning_top(c):
    """A spinning top: a wide body narrowing to a point, a handle on top."""
    d = _edge(c)
    return [rect(-1.5, -16, 3, 7, fill="#6f5a4a"),
            path([("M", -16, -6), ("C", -16, -11, 16, -11, 16, -6), ("C", 12, 4, 4, 10, 0, 15), ("C", -4, 10, -12, 4, -16, -6), ("Z",)],
                 fill=_lit(c, -16, -10, 16, 15), stroke=d, sw=1.3),
            path([("M", -15, -4), ("C", -5, 0, 5, 0, 15, -4)], stroke=shade(c, 1.4), sw=2)]


def rocking_horse(c):
    """A rocking horse: a head with a mane, a body on legs, a curved rocker."""
    d = _edge(c)
    return [path([("M", -20, 8), ("C", -8, 16, 8, 16, 20, 8)], stroke="#6f5a4a", sw=3),
            line([(-9, 2), (-12, 11)], d, 2.5), line([(8, 2), (11, 11)], d, 2.5),
            path([("M", -11, -3), ("L", 9, -3), ("C", 12, -3, 12, 4, 9, 4), ("L", -11, 4), ("C", -14, 4, -14, -3, -11, -3), ("Z",)],
                 fill=c, stroke=d, sw=1.2),
            path([("M", 6, -3), ("L", 10, -15), ("L", 18, -11), ("L", 16, -8), ("L", 12, -9), ("L", 11, -3), ("Z",)],
                 fill=c, stroke=d, sw=1.2),
            path([("M", 9, -14), ("C", 6, -12, 5, -8, 5, -4)], stroke="#7a4f2e", sw=2.5), line([(-11, -1), (-17, 4)], "#7a4f2e", 2)]


def toy_plane(c):
    """A toy aeroplane: a body, broad wings, a tail fin and a propeller."""
    d = _edge(c)
    return [rrect(-18, -3, 34, 7, 3.5, fill=c, stroke=d, sw=1.2),
            poly([(-4, -3), (2, -3), (6, -14), (0, -14)], fill=shade(c, 0.9), stroke=d, sw=1),
            poly([(-4, 4), (2, 4), (6, 14), (0, 14)], fill=shade(c, 0.9), stroke=d, sw=1),
            poly([(-18, -3), (-14, -3), (-17, -11), (-21, -11)], fill=shade(c, 0.9), stroke=d, sw=1),
            rect(16, -1, 3, 3, fill="#6c7276"), rect(18, -9, 2, 19, fill="#6c7276")]


def puppet(c):
    """A string puppet: a cross bar with strings down to a little figure."""
    d = _edge(c)
    return [rect(-14, -16, 28, 3, fill="#a0826d"), rect(-1.5, -18, 3, 7, fill="#a0826d"),
            line([(-12, -14), (-8, 2)], "#8a969e", 0.7), line([(12, -14), (8, 2)], "#8a969e", 0.7),
            line([(0, -13), (0, -9)], "#8a969e", 0.7), ellipse(-4, -9, 8, 8, fill="#f3d6bd", stroke="#b98f70"),
            poly([(-5, -1), (5, -1), (8, 11), (-8, 11)], fill=c, stroke=d, sw=1.1), line([(-5, 0), (-9, 3)], c, 2.4),
            line([(5, 0), (9, 3)], c, 2.4), line([(-3, 11), (-4, 15)], d, 2), line([(3, 11), (4, 15)], d, 2)]


def drum(c):
    """A toy drum: a short cylinder laced round its side, two sticks across it."""
    d = _edge(c)
    lace = [line([(-13 + 7 * i, -3), (-9.5 + 7 * i, 11)], WHITE, 1) for i in range(4)]
    return [path([("M", -15, -4), ("L", 15, -4), ("L", 15, 10), ("C", 15, 16, -15, 16, -15, 10), ("Z",)],
                 fill=c, stroke=d, sw=1.3)] + lace + [
        ellipse(-15, -9, 30, 10, fill="#f4efe2", stroke=d, sw=1.2),
        line([(-18, -16), (-4, -6)], "#a0826d", 2), line([(18, -16), (4, -6)], "#a0826d", 2)]


def toy_soldier(c):
    """A tin soldier: a tall hat, a coat with a belt, legs together."""
    d = _edge(c)
    return [rrect(-4, -17, 8, 8, 2, fill="#2f3b43"), ellipse(-3.5, -10, 7, 6, fill="#f3d6bd", stroke="#b98f70", sw=0.8),
            rect(-5, -4, 10, 10, fill=c, stroke=d, sw=1.1), rect(-5, 2, 10, 1.6, fill=WHITE), rect(-4, 6, 3.5, 9, fill="#2f3b43"),
            rect(0.5, 6, 3.5, 9, fill="#2f3b43"), line([(7, -10), (7, 8)], "#8a969e", 1.4)]


def toy_train(c):
    """A toy engine: a boiler with a chimney, a cab and three wheels."""
    d = _edge(c)
    return [rect(-18, -4, 22, 12, fill=c, stroke=d, sw=1.2), rect(4, -12, 14, 20, fill=shade(c, 0.9), stroke=d, sw=1.2),
            rect(7, -9, 8, 6, fill="#e6f1f6"), poly([(-15, -4), (-15, -13), (-9, -13), (-10, -4)], fill="#2f3b43"),
            ellipse(-17, 6, 9, 9, fill="#2f3b43"), ellipse(-6, 6, 9, 9, fill="#2f3b43"), ellipse(7, 6, 9, 9, fill="#2f3b43"),
            poly([(-18, 8), (-22, 14), (-18, 14)], fill="#c0504d")]


def toy_car(c):
    """A toy car: a rounded body with a cabin, windows and two wheels."""
    d = _edge(c)
    return [path([("M", -20, 6), ("L", -20, -1), ("C", -20, -3, -16, -4, -12, -4), ("L", -7, -12), ("L", 8, -12),
                  ("L", 13, -4), ("C", 17, -4, 20, -2, 20, 2), ("L", 20, 6), ("Z",)], fill=c, stroke=d, sw=1.3),
            poly([(-5, -10), (-0.5, -10), (-0.5, -4), (-9, -4)], fill="#e6f1f6"), poly([(1.5, -10), (7, -10), (10, -4), (1.5, -4)], fill="#e6f1f6"),
            ellipse(-15, 2, 10, 10, fill="#2f3b43"), ellipse(6, 2, 10, 10, fill="#2f3b43"),
            ellipse(-12, 5, 4, 4, fill="#b9c2c8"), ellipse(9, 5, 4, 4, fill="#b9c2c8")]


def toy_robot(c):
    """A toy robot: a square head with an antenna and eyes, a box body and
    straight arms and legs."""
    d = _edge(c)
    return [line([(0, -12), (0, -17)], d, 1.2), ellipse(-2, -18, 4, 4, fill="#c0504d"),
            rect(-6, -13, 12, 9, fill=c, stroke=d, sw=1.1), rect(-4, -10, 2.5, 2.5, fill="#f0d98a"), rect(1.5, -10, 2.5, 2.5, fill="#f0d98a"),
            rect(-8, -3, 16, 12, fill=c, stroke=d, sw=1.2), rect(-13, -2, 4, 9, fill=shade(c, 0.85), stroke=d, sw=0.8),
            rect(9, -2, 4, 9, fill=shade(c, 0.85), stroke=d, sw=0.8), rect(-6, 9, 4, 6, fill=d), rect(2, 9, 4, 6, fill=d)]


def piggy_bank(c):
    """A piggy bank: a round body, a snout, an ear, four short legs and a coin slot."""
    d = _edge(c)
    return [rect(-12, 6, 4, 7, fill=shade(c, 0.85)), rect(-4, 7, 4, 6, fill=shade(c, 0.85)), rect(4, 7, 4, 6, fill=shade(c, 0.85)),
            rect(10, 6, 4, 7, fill=shade(c, 0.85)), ellipse(-17, -10, 32, 20, fill=_lit(c, -17, -10, 15, 10), stroke=d, sw=1.3),
            rrect(13, -4, 7, 8, 3, fill=shade(c, 1.1), stroke=d, sw=1), poly([(6, -9), (9, -15), (11, -8)], fill=c, stroke=d, sw=1),
            rect(-6, -9, 8, 2, fill=d), path([("M", -17, -1), ("C", -21, -3, -19, -7, -22, -6)], stroke=d, sw=1.2),
            ellipse(7, -5, 2.5, 2.5, fill="#2f3b43")]


def dollhouse(c):
    """A doll's house: a pitched roof over a front with windows and a door."""
    d = _edge(c)
    return [poly([(-17, -4), (0, -16), (17, -4)], fill=shade(c, 0.75), stroke=d, sw=1.2), rect(-14, -4, 28, 18, fill=c, stroke=d, sw=1.2),
            rect(-10, -1, 6, 5, fill="#e6f1f6"), rect(4, -1, 6, 5, fill="#e6f1f6"), rect(-3, 5, 6, 9, fill=shade(c, 0.6))]


def music_box(c):
    """A music box: a lid raised on its hinge, a little crank at the side."""
    d = _edge(c)
    return [poly([(-15, -3), (-12, -15), (14, -15), (15, -3)], fill=shade(c, 1.1), stroke=d, sw=1.1),
            rect(-15, -3, 30, 16, fill=c, stroke=d, sw=1.3), ellipse(-4, -2, 8, 4, fill="#e3c77a"),
            line([(15, 5), (20, 5), (20, 0)], "#8a969e", 1.6), ellipse(18, -3, 4, 4, fill="#6f5a4a")]


def watch(c):
    """A pocket watch: a round case, a crown and ring, a face with hands."""
    d = _edge(c)
    return [ellipse(-3, -17, 6, 5, stroke=c, sw=1.6), rect(-2, -13, 4, 3, fill=c),
            ellipse(-12, -10, 24, 24, fill=c, stroke=d, sw=1.3), ellipse(-9, -7, 18, 18, fill=PAPER),
            line([(0, 2), (0, -4)], "#2f3b43", 1.3), line([(0, 2), (4, 4)], "#2f3b43", 1.3)]


def bell(c):
    """A hand bell: a flared bell and a wooden handle."""
    d = _edge(c)
    return [rrect(-2.5, -17, 5, 9, 2, fill="#a0826d", stroke="#6f5a4a", sw=0.8),
            path([("M", -5, -8), ("C", -8, -8, -8, 4, -14, 9), ("L", 14, 9), ("C", 8, 4, 8, -8, 5, -8), ("Z",)],
                 fill=_lit(c, -14, -8, 14, 9), stroke=d, sw=1.3), ellipse(-2.5, 8, 5, 5, fill=d)]


def rope(c):
    """A coil of rope."""
    d = _edge(c)
    return [ellipse(-17, -11, 34, 22, stroke=d, sw=5), ellipse(-17, -11, 34, 22, stroke=c, sw=3),
            ellipse(-11, -7, 22, 14, stroke=d, sw=5), ellipse(-11, -7, 22, 14, stroke=c, sw=3),
            path([("M", 10, 4), ("C", 16, 8, 18, 12, 22, 13)], stroke=c, sw=3)]


def battery(c):
    """A battery: a cylinder with its terminal and a plus sign."""
    d = _edge(c)
    return [rrect(-18, -7, 34, 14, 3, fill=_lit(c, 0, -7, 0, 7), stroke=d, sw=1.3), rect(16, -3, 4, 6, fill="#b9c2c8", stroke="#6c7276", sw=0.8),
            rect(-18, -7, 10, 14, fill="#3a3a3a"), line([(4, 0), (10, 0)], WHITE, 1.6), line([(7, -3), (7, 3)], WHITE, 1.6)]


def scroll(c):
    """A rolled scroll tied with a ribbon."""
    d = _edge(c)
    return [rect(-14, -8, 28, 16, fill=c, stroke=d, sw=1.2), ellipse(-18, -9, 7, 18, fill=shade(c, 0.9), stroke=d, sw=1.1),
            ellipse(11, -9, 7, 18, fill=shade(c, 0.9), stroke=d, sw=1.1), rect(-2, -8, 4, 16, fill="#c0504d")]


def star(c):
    """A five-pointed star."""
    d = _edge(c)
    pts = [(15 * math.cos(-math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45),
            1 + 15 * math.sin(-math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45)) for i in range(10)]
    return [poly(pts, fill=_lit(c, -15, -15, 15, 15), stroke=d, sw=1.3)]


def feather(c):
    """A feather: a curved quill and its vane."""
    d = _edge(c)
    return [path([("M", -18, 13), ("C", -8, 2, 6, -10, 18, -14), ("C", 14, -4, 4, 6, -10, 8), ("Z",)],
                 fill=c, stroke=d, sw=1.1), path([("M", -20, 15), ("C", -6, 3, 6, -8, 18, -14)], stroke=d, sw=1.2)]


DRAWINGS = {f.__name__: f for f in (
    key_round, key_square, key_ring, key_trefoil, crank, knob, bulb, gem, stone, calendar, tin, lid, hasp, pull_bar,
    ticket, lever, ladder, burner, pin, weight, grip, hook, tap_knob, tile, page, t_handle, blueprint, token, fob,
    case, bolt, card, note, hand, chip, fuse, ingot, seeds, coin, clasp_pin, candle,
    bottle, book, box, lantern, oil_lamp, gear, wrench, hammer, screwdriver, pliers, chisel, crowbar, saw, oil_can,
    magnifier, lens, glasses, envelope, notebook, jar, cup, ball, marble, yo_yo, doll, teddy, kite, toy_boat, duck,
    spinning_top, rocking_horse, toy_plane, puppet, drum, toy_soldier, toy_train, toy_car, toy_robot, piggy_bank,
    dollhouse, music_box, watch, bell, rope, battery, scroll, star, feather)}


def picture(iid, drawing, colour, caption, scales=SCALES):
    """The clip of item iid: its drawing, its caption on a plate, and the
    pad. The caption reads whole in an inventory slot (one line, or two for
    a long name) and at each of `scales` the item is drawn at, or the build
    stops."""
    try:
        size, lines = caption_fit(caption, scales=scales)
    except CaptionError as e:
        raise CaptionError("item %d: %s" % (iid, e)) from None
    field_h = round(lines * LINE * size + 2 * GUTTER + SPARE_H, 1)
    top = CAPTION_Y if lines == 1 else SLOT_BOTTOM - field_h
    plate_h = max(CAPTION_H, field_h)
    rows = [caption] if lines == 1 else _two_lines(caption, size, scales, SLOT_W)
    widest = max(text_width(l, size) for l in rows)
    plate_w = min(SLOT_W, round(widest + 8))
    # Two lines: a field just wide enough for the longer one as drawn, so
    # the renderer's own wrap breaks where this one did.
    field_w = SLOT_W if lines == 1 else _field_width(rows, size, scales)
    text_y = top + (plate_h - field_h) / 2
    return clip([
        [place(hit_area(-W / 2 - 3, -H / 2 - 3, W + 6, H + CAPTION_H + 8))],
        [place(shape(*DRAWINGS[drawing](colour)))],
        [place(shape(rrect(-plate_w / 2, top, plate_w, plate_h, 4, fill=PAPER, stroke="#c5cfd6", sw=0.8,
                           alpha=0.92))),
         place(text(caption, size, INK, "center", field_w, field_h), "caption",
               props=at(-field_w / 2, round(text_y, 2), mouseEnabled=False))],
    ])


def pad_box():
    """The box (x0, y0, x1, y1) of an item clip's pad around its origin."""
    return -W / 2 - 3, -H / 2 - 3, W / 2 + 3, H / 2 + CAPTION_H + 5

"""The art document's building blocks as plain Python data (see
art/FORMAT.md): the palette, shape primitives, text fields, placements,
clips, items, and the writer that lays the JSON out readably.

Only the standard library is used, so the generators run wherever Python 3
does.
"""

import json
import math

# ------------------------------------------------------------------ palette
# A calm, light palette: muted blue-greys, sage and sand, dark slate text.
INK = "#2f3b43"        # main text
INK_SOFT = "#5b6870"   # secondary text
PAPER = "#f4f1ea"      # light cards
SKY = "#dfe7ec"        # screen backgrounds
SLATE = "#3f5566"      # bars and strong buttons
SLATE_LINE = "#2c3d4a"
SAGE = "#87a987"
SAGE_DARK = "#5f8361"
SAND = "#d9c7a3"
SAND_DARK = "#a88f62"
ROSE = "#c98f87"
GOLD = "#e3c77a"
GREY = "#b9c2c8"
GREY_DARK = "#8a969e"
WHITE = "#ffffff"
DIM = "#1d262c"        # dim backdrops behind dialogs


def shade(colour, f):
    """The colour with each channel scaled by f (darker below 1)."""
    c = int(colour[1:], 16)
    ch = [min(255, max(0, int(((c >> s) & 255) * f))) for s in (16, 8, 0)]
    return "#%02x%02x%02x" % tuple(ch)


def luma(colour):
    c = int(colour[1:], 16)
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255


# ------------------------------------------------------------------ shapes
def _prim(kind, fill=None, stroke=None, sw=None, alpha=None, **geo):
    p = {"type": kind}
    p.update(geo)
    if fill is not None:
        p["fill"] = fill
    if stroke is not None:
        p["stroke"] = stroke
    if sw is not None:
        p["strokeWidth"] = sw
    if alpha is not None:
        p["alpha"] = alpha
    return p


def rect(x, y, w, h, fill=None, stroke=None, sw=None, alpha=None):
    return _prim("rect", fill, stroke, sw, alpha, x=x, y=y, w=w, h=h)


def rrect(x, y, w, h, r, fill=None, stroke=None, sw=None, alpha=None):
    return _prim("roundrect", fill, stroke, sw, alpha, x=x, y=y, w=w, h=h, radius=r)


def ellipse(x, y, w, h, fill=None, stroke=None, sw=None, alpha=None):
    return _prim("ellipse", fill, stroke, sw, alpha, x=x, y=y, w=w, h=h)


def poly(points, fill=None, stroke=None, sw=None, alpha=None):
    return _prim("polygon", fill, stroke, sw, alpha, points=[[round(a, 2), round(b, 2)] for a, b in points])


def line(points, stroke, sw=None, alpha=None):
    return _prim("line", None, stroke, sw, alpha, points=[[round(a, 2), round(b, 2)] for a, b in points])


def _r(v):
    return round(v, 2)


def path(segments, fill=None, stroke=None, sw=None, alpha=None):
    """A curved outline: segments ("M", x, y), ("L", x, y),
    ("C", x1, y1, x2, y2, x, y) (a cubic curve through two control points)
    and ("Z",) (close). The first segment is a move."""
    d = [[seg[0]] + [_r(v) for v in seg[1:]] for seg in segments]
    return _prim("path", fill, stroke, sw, alpha, d=d)


def _stops(stops):
    out = []
    for s in stops:
        out.append([_r(s[0]), s[1]] + ([_r(s[2])] if len(s) > 2 and s[2] != 1 else []))
    return out


def linear(x0, y0, x1, y1, *stops):
    """A fill that runs from (x0, y0) to (x1, y1) through stops
    (offset, colour[, alpha]), offsets 0..1 in order."""
    return {"linear": [_r(x0), _r(y0), _r(x1), _r(y1)], "stops": _stops(stops)}


def radial(cx, cy, rx, ry, *stops):
    """A fill from the centre (cx, cy) out to the ellipse of radii rx, ry."""
    return {"radial": [_r(cx), _r(cy), _r(rx), _r(ry)], "stops": _stops(stops)}


def vgrad(y0, y1, top, bottom):
    """A top-to-bottom fill between two colours."""
    return linear(0, y0, 0, y1, (0, top), (1, bottom))


def soft_shadow(cx, cy, w, h, alpha=0.32, colour="#000000"):
    """A soft shadow on the floor: an ellipse of w x h centred on (cx, cy),
    darkest in the middle and fading out to its rim."""
    return ellipse(cx - w / 2, cy - h / 2, w, h,
                   fill=radial(cx, cy, w / 2, h / 2, (0, colour, alpha), (0.6, colour, alpha * 0.55), (1, colour, 0)))


def shape(*prims):
    return {"type": "shape", "prims": list(prims)}


def hit_area(x, y, w, h):
    """An invisible rectangle that still takes touches and has bounds."""
    return shape(rect(x, y, w, h, fill=WHITE, alpha=0))


def dashed_rect(x, y, w, h, colour=GREY_DARK, dash=10, gap=6, sw=2):
    """The outline of a box as short strokes: the look of "something goes here"."""
    out = []
    for (x0, y0, x1, y1) in ((x, y, x + w, y), (x + w, y, x + w, y + h), (x + w, y + h, x, y + h), (x, y + h, x, y)):
        length = abs(x1 - x0) + abs(y1 - y0)
        t = 0.0
        while t < length:
            a, b = t / length, min(t + dash, length) / length
            out.append(line([(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a), (x0 + (x1 - x0) * b, y0 + (y1 - y0) * b)],
                            colour, sw))
            t += dash + gap
    return out


# ------------------------------------------------------------------ text
def line_height(size):
    return size * 1.17 + 4


def text(s="", size=14, color=INK, align="left", width=100, height=None, bold=False, **extra):
    t = {"type": "text", "text": s, "size": size, "color": color, "align": align,
         "width": width, "height": height if height is not None else round(size * 1.45 + 4, 1)}
    if bold:
        t["bold"] = True
    t.update(extra)
    return t


# ------------------------------------------------------------------ text widths
# Advance widths of DejaVu Sans, the font the renderer draws with, in ems
# (from the font's own metrics table), so a caption is sized to fit before
# the game ever draws it.
_ADVANCE = {
    ' ': 0.318, '!': 0.401, '"': 0.46, '#': 0.838, '$': 0.636, '%': 0.95, '&': 0.78, "'": 0.275, '(': 0.39,
    ')': 0.39, '*': 0.5, '+': 0.838, ',': 0.318, '-': 0.361, '.': 0.318, '/': 0.337, '0': 0.636, '1': 0.636,
    '2': 0.636, '3': 0.636, '4': 0.636, '5': 0.636, '6': 0.636, '7': 0.636, '8': 0.636, '9': 0.636, ':': 0.337,
    ';': 0.337, '<': 0.838, '=': 0.838, '>': 0.838, '?': 0.531, '@': 1.0, 'A': 0.684, 'B': 0.686, 'C': 0.698,
    'D': 0.77, 'E': 0.632, 'F': 0.575, 'G': 0.775, 'H': 0.752, 'I': 0.295, 'J': 0.295, 'K': 0.656, 'L': 0.557,
    'M': 0.863, 'N': 0.748, 'O': 0.787, 'P': 0.603, 'Q': 0.787, 'R': 0.695, 'S': 0.635, 'T': 0.611, 'U': 0.732,
    'V': 0.684, 'W': 0.989, 'X': 0.685, 'Y': 0.611, 'Z': 0.685, '[': 0.39, '\\': 0.337, ']': 0.39, '^': 0.838,
    '_': 0.5, '`': 0.5, 'a': 0.613, 'b': 0.635, 'c': 0.55, 'd': 0.635, 'e': 0.615, 'f': 0.352, 'g': 0.635,
    'h': 0.634, 'i': 0.278, 'j': 0.278, 'k': 0.579, 'l': 0.278, 'm': 0.974, 'n': 0.634, 'o': 0.612, 'p': 0.635,
    'q': 0.635, 'r': 0.411, 's': 0.521, 't': 0.392, 'u': 0.634, 'v': 0.592, 'w': 0.818, 'x': 0.592, 'y': 0.592,
    'z': 0.525, '{': 0.636, '|': 0.337, '}': 0.636, '~': 0.838, '·': 0.318, '…': 1.0, 'é': 0.615, '’': 0.318,
    '°': 0.5, '–': 0.5,
}
_ADVANCE_BOLD = {
    ' ': 0.348, '!': 0.456, '"': 0.521, '#': 0.838, '$': 0.696, '%': 1.002, '&': 0.872, "'": 0.306, '(': 0.457,
    ')': 0.457, '*': 0.523, '+': 0.838, ',': 0.38, '-': 0.415, '.': 0.38, '/': 0.365, '0': 0.696, '1': 0.696,
    '2': 0.696, '3': 0.696, '4': 0.696, '5': 0.696, '6': 0.696, '7': 0.696, '8': 0.696, '9': 0.696, ':': 0.4,
    ';': 0.4, '<': 0.838, '=': 0.838, '>': 0.838, '?': 0.58, '@': 1.0, 'A': 0.774, 'B': 0.762, 'C': 0.734,
    'D': 0.83, 'E': 0.683, 'F': 0.683, 'G': 0.821, 'H': 0.837, 'I': 0.372, 'J': 0.372, 'K': 0.775, 'L': 0.637,
    'M': 0.995, 'N': 0.837, 'O': 0.85, 'P': 0.733, 'Q': 0.85, 'R': 0.77, 'S': 0.72, 'T': 0.682, 'U': 0.812,
    'V': 0.774, 'W': 1.103, 'X': 0.771, 'Y': 0.724, 'Z': 0.725, '[': 0.457, '\\': 0.365, ']': 0.457,
    '^': 0.838, '_': 0.5, '`': 0.5, 'a': 0.675, 'b': 0.716, 'c': 0.593, 'd': 0.716, 'e': 0.678, 'f': 0.435,
    'g': 0.716, 'h': 0.712, 'i': 0.343, 'j': 0.343, 'k': 0.665, 'l': 0.343, 'm': 1.042, 'n': 0.712, 'o': 0.687,
    'p': 0.716, 'q': 0.716, 'r': 0.493, 's': 0.595, 't': 0.478, 'u': 0.712, 'v': 0.652, 'w': 0.924, 'x': 0.645,
    'y': 0.652, 'z': 0.582, '{': 0.712, '|': 0.365, '}': 0.712, '~': 0.838, '·': 0.38, '…': 1.0, 'é': 0.678,
    '’': 0.38, '°': 0.5, '–': 0.5,
}


def text_width(s, size, bold=False):
    """The width of one line of s at this size, a little over what the
    renderer takes (its hinting rounds advances at small sizes)."""
    table = _ADVANCE_BOLD if bold else _ADVANCE
    return 1.04 * size * sum(table.get(ch, 1.0) for ch in s)


def pixel_width(s, size, scale=1.0, bold=False):
    """The width of one line of s at this size as the renderer lays it out
    when the text is drawn at `scale`, in the text's own units: each
    glyph's advance rounds to whole pixels there, so small text takes
    relatively more room."""
    table = _ADVANCE_BOLD if bold else _ADVANCE
    return sum(math.floor(table.get(ch, 1.0) * size * scale + 0.5) for ch in s) / scale


# ------------------------------------------------------------------ clips
def at(x, y, **more):
    d = {"x": x, "y": y}
    d.update(more)
    return d


def place(symbol, name=None, frm=1, to=None, props=None, keys=None, **kw):
    """A placement of symbol on frames frm..to (just frm when to is None)."""
    p = {"symbol": symbol}
    if name:
        p["name"] = name
    if frm != 1:
        p["from"] = frm
    if to is not None and to != frm:
        p["to"] = to
    pr = dict(props or {})
    pr.update(kw)
    if pr:
        p["props"] = pr
    if keys:
        p["keys"] = keys
    return p


def clip(layers, labels=None, frames=None, cls=None, autoplay=False):
    c = {"type": "clip"}
    if frames is not None:
        c["frames"] = frames
    if labels:
        c["labels"] = labels
    if cls:
        c["class"] = cls
    if autoplay:
        c["autoplay"] = True
    c["layers"] = [list(l) for l in layers if l]
    return c


def item(item_id, shape_kind, color, caption, w=44, h=36):
    return {"type": "item", "id": item_id, "shape": shape_kind, "color": color,
            "caption": caption, "w": w, "h": h}


def tween(frame, ease=None, **props):
    """A key that moves the motion props to these values by frame."""
    k = {"frame": frame, "props": props, "tween": True}
    if ease:
        k["ease"] = ease
    return k


def hold(frame, **props):
    """A key that sets props at frame (the start of a later tween)."""
    return {"frame": frame, "props": props}


# ------------------------------------------------------------------ writing
def _fmt(v, indent, width=110):
    one = json.dumps(v, ensure_ascii=False)
    if len(one) + indent <= width or not isinstance(v, (list, dict)) or not v:
        return one
    pad = " " * (indent + 2)
    if isinstance(v, list):
        inner = [pad + _fmt(x, indent + 2, width) for x in v]
        return "[\n" + ",\n".join(inner) + "\n" + " " * indent + "]"
    inner = [pad + json.dumps(k, ensure_ascii=False) + ": " + _fmt(x, indent + 2, width).lstrip()
             for k, x in v.items()]
    return "{\n" + ",\n".join(inner) + "\n" + " " * indent + "}"


def render(doc, header):
    """The text of an art file: a comment header, then the document."""
    lines = ["// " + l if l else "//" for l in header.strip("\n").split("\n")]
    lines.append("// Generated by art/gen/build.py; edit the generators and run it again, not this file.")
    return "\n".join(lines) + "\n" + _fmt(doc, 0) + "\n"

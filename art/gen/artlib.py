"""Small helpers that build art documents (see art/FORMAT.md) as plain
Python data and write them as readable JSON.

Only the standard library is used, so the generators run anywhere Python 3
does:  python3 art/gen/main_art.py && python3 art/gen/level6_art.py
"""

import json
import os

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
GREY = "#b9c2c8"
GREY_DARK = "#8a969e"
WHITE = "#ffffff"
DIM = "#1d262c"        # dim backdrops behind dialogs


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
    return _prim("polygon", fill, stroke, sw, alpha, points=[list(p) for p in points])


def line(points, stroke, sw=None, alpha=None):
    return _prim("line", None, stroke, sw, alpha, points=[list(p) for p in points])


def shape(*prims):
    return {"type": "shape", "prims": list(prims)}


def hit_area(x, y, w, h):
    """An invisible rectangle that still takes touches and has bounds."""
    return shape(rect(x, y, w, h, fill=WHITE, alpha=0))


# ------------------------------------------------------------------ text
def text(s="", size=14, color=INK, align="left", width=100, height=None, bold=False, **extra):
    t = {"type": "text", "text": s, "size": size, "color": color, "align": align,
         "width": width, "height": height if height is not None else round(size * 1.45 + 4, 1)}
    if bold:
        t["bold"] = True
    t.update(extra)
    return t


def line_height(size):
    return size * 1.17 + 4


# ------------------------------------------------------------------ clips
def place(symbol, name=None, frm=1, to=None, props=None, keys=None, **kw):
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


def at(x, y, **more):
    d = {"x": x, "y": y}
    d.update(more)
    return d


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


def centred_text(s, x, y, w, h, size, color=INK, bold=False, **extra):
    """A placement of an inline text field whose one line sits centred in the
    box (x, y, w, h)."""
    lh = line_height(size)
    return place(text(s, size, color, "center", w, round(lh + 2, 1), bold, **extra),
                 props=at(x, round(y + (h - lh) / 2 - 1, 1)))


def button(caption, w, h, face=PAPER, edge=GREY_DARK, ink=INK, size=15, bold=True, radius=8):
    """A button: a rounded face and its caption; the caption is static text,
    so a touch on it reaches the button clip itself."""
    return clip([[place(shape(rrect(0, 0, w, h, radius, fill=face, stroke=edge, sw=1.5)))],
                 [centred_text(caption, 0, 0, w, h, size, ink, bold)]])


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


def write(path, doc, header, generator):
    body = _fmt(doc, 0)
    lines = ["// " + l if l else "//" for l in header.strip("\n").split("\n")]
    lines.append("// Generated by art/gen/%s; edit the generator and run it again, not this file." % generator)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n" + body + "\n")


def here(*parts):
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), *parts)


def on(p, frm, to=None):
    """The placement p spanning frames frm..to instead."""
    p = dict(p)
    p["from"] = frm
    if to is not None and to != frm:
        p["to"] = to
    else:
        p.pop("to", None)
    return p

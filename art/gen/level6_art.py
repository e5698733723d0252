#!/usr/bin/env python3
"""Writes art/level6.json: level 1's art clip LevelMClip6 with its six views,
their zoom spots m1..m41 (closed picture and zoom content), the loose items,
the view props gate and ladder, the arrows and the inner window.

The item pictures (Item6_<id>) live in art/main.json, which is always loaded
first; this file places them.

Coordinates are stage units: the art clip stands at (0, 0) and its views
fill the view area 0..680 x 0..480 (the in-game bar lies over the top 40).
Closed pictures sit on a grid of four columns and three rows; a zoom
content is placed so that it covers the whole view area whatever the spot's
position.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from artlib import *  # noqa: F401,F403,E402
import artlib as A  # noqa: E402
import level6_data as L6  # noqa: E402

S = {}


def add(name, sym):
    assert name not in S, name
    S[name] = sym
    return name


VIEW_W, VIEW_H = 680, 480
CELL_W, CELL_H = 112, 74          # closed picture drawing
CAPTION_H = 20


def cell(c, r):
    return 72 + c * 136, 58 + r * 132


def shade(colour, f):
    c = int(colour[1:], 16)
    ch = [min(255, max(0, int(((c >> s) & 255) * f))) for s in (16, 8, 0)]
    return "#%02x%02x%02x" % tuple(ch)


# ------------------------------------------------------------------ looks
def look(kind, x, y, w, h, col):
    """Primitives of a piece of furniture in the box (x, y, w, h)."""
    dark, light = shade(col, 0.7), shade(col, 1.15)
    sw = max(1.5, w / 70)
    P = []
    if kind in ("drawer", "cabinet", "chest", "stove"):
        P.append(rrect(x, y, w, h, h * 0.08, fill=col, stroke=dark, sw=sw))
        if kind == "drawer":
            for i in range(3):
                P.append(rect(x + w * 0.08, y + h * (0.08 + 0.3 * i), w * 0.84, h * 0.24, fill=light, stroke=dark))
                P.append(ellipse(x + w * 0.46, y + h * (0.17 + 0.3 * i), w * 0.08, h * 0.06, fill=dark))
        elif kind == "cabinet":
            P.append(rect(x + w * 0.07, y + h * 0.1, w * 0.4, h * 0.8, fill=light, stroke=dark))
            P.append(rect(x + w * 0.53, y + h * 0.1, w * 0.4, h * 0.8, fill=light, stroke=dark))
            P.append(ellipse(x + w * 0.41, y + h * 0.47, w * 0.05, h * 0.07, fill=dark))
            P.append(ellipse(x + w * 0.55, y + h * 0.47, w * 0.05, h * 0.07, fill=dark))
        elif kind == "chest":
            P.append(rect(x, y + h * 0.38, w, h * 0.08, fill=dark))
            P.append(rrect(x + w * 0.44, y + h * 0.34, w * 0.12, h * 0.22, 2, fill="#e3c77a", stroke=dark))
        else:  # stove
            P.append(rect(x + w * 0.1, y + h * 0.35, w * 0.8, h * 0.55, fill=light, stroke=dark))
            for i in range(4):
                P.append(ellipse(x + w * (0.1 + 0.21 * i), y + h * 0.06, w * 0.16, h * 0.2, fill=dark))
    elif kind in ("frame", "tiles", "panel"):
        P.append(rect(x, y, w, h, fill=dark, stroke=shade(col, 0.5), sw=sw))
        P.append(rect(x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.8, fill=light))
        if kind == "frame":
            P.append(poly([(x + w * 0.12, y + h * 0.85), (x + w * 0.4, y + h * 0.35), (x + w * 0.6, y + h * 0.65),
                           (x + w * 0.72, y + h * 0.5), (x + w * 0.88, y + h * 0.85)], fill=col))
            P.append(ellipse(x + w * 0.7, y + h * 0.18, w * 0.1, h * 0.15, fill="#e3c77a"))
        elif kind == "tiles":
            for i in range(4):
                for j in range(2):
                    P.append(rect(x + w * (0.11 + 0.2 * i), y + h * (0.15 + 0.37 * j), w * 0.18, h * 0.33,
                                  fill=col if (i + j) % 2 else light, stroke=dark))
        else:  # panel of four dials
            for i in range(4):
                P.append(ellipse(x + w * (0.12 + 0.2 * i), y + h * 0.3, w * 0.16, h * 0.4, fill=col, stroke=dark))
    elif kind in ("box", "safe", "niche", "sink"):
        if kind == "niche":
            P.append(rect(x, y, w, h, fill=col, stroke=dark, sw=sw))
            P.append(rrect(x + w * 0.2, y + h * 0.15, w * 0.6, h * 0.7, w * 0.1, fill=shade(col, 0.45)))
        elif kind == "sink":
            P.append(rect(x, y + h * 0.3, w, h * 0.7, fill=col, stroke=dark, sw=sw))
            P.append(ellipse(x + w * 0.15, y + h * 0.3, w * 0.7, h * 0.25, fill=shade(col, 0.8), stroke=dark))
            P.append(line([(x + w * 0.5, y + h * 0.3), (x + w * 0.5, y), (x + w * 0.62, y)], dark, sw * 1.5))
        else:
            P.append(rrect(x, y, w, h, h * 0.06, fill=col, stroke=dark, sw=sw))
            if kind == "safe":
                P.append(rect(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.8, fill=light, stroke=dark))
                P.append(ellipse(x + w * 0.38, y + h * 0.3, w * 0.24, h * 0.4, fill=col, stroke=dark, sw=sw))
                P.append(line([(x + w * 0.5, y + h * 0.3), (x + w * 0.5, y + h * 0.5)], dark, sw))
            else:
                P.append(rect(x - w * 0.03, y, w * 1.06, h * 0.22, fill=light, stroke=dark))
    elif kind in ("vase", "lamp", "globe", "planter", "statue", "well"):
        if kind == "vase":
            P.append(poly([(x + w * 0.35, y), (x + w * 0.65, y), (x + w * 0.6, y + h * 0.2), (x + w * 0.8, y + h * 0.55),
                           (x + w * 0.65, y + h), (x + w * 0.35, y + h), (x + w * 0.2, y + h * 0.55),
                           (x + w * 0.4, y + h * 0.2)], fill=col, stroke=dark, sw=sw))
        elif kind == "lamp":
            P.append(poly([(x + w * 0.3, y), (x + w * 0.7, y), (x + w * 0.85, y + h * 0.45), (x + w * 0.15, y + h * 0.45)],
                          fill=col, stroke=dark, sw=sw))
            P.append(rect(x + w * 0.47, y + h * 0.45, w * 0.06, h * 0.45, fill=dark))
            P.append(rect(x + w * 0.3, y + h * 0.9, w * 0.4, h * 0.1, fill=dark))
        elif kind == "globe":
            P.append(ellipse(x + w * 0.25, y, w * 0.5, h * 0.78, fill=col, stroke=dark, sw=sw))
            P.append(ellipse(x + w * 0.35, y + h * 0.15, w * 0.16, h * 0.2, fill=SAGE))
            P.append(rect(x + w * 0.3, y + h * 0.88, w * 0.4, h * 0.12, fill=dark))
            P.append(rect(x + w * 0.48, y + h * 0.76, w * 0.04, h * 0.12, fill=dark))
        elif kind == "planter":
            P.append(ellipse(x + w * 0.15, y, w * 0.7, h * 0.6, fill=col, stroke=dark))
            P.append(poly([(x + w * 0.2, y + h * 0.5), (x + w * 0.8, y + h * 0.5), (x + w * 0.7, y + h),
                           (x + w * 0.3, y + h)], fill="#b5694f", stroke=shade("#b5694f", 0.7), sw=sw))
        elif kind == "statue":
            P.append(ellipse(x + w * 0.4, y, w * 0.2, h * 0.25, fill=col, stroke=dark))
            P.append(poly([(x + w * 0.35, y + h * 0.25), (x + w * 0.65, y + h * 0.25), (x + w * 0.7, y + h * 0.8),
                           (x + w * 0.3, y + h * 0.8)], fill=col, stroke=dark, sw=sw))
            P.append(rect(x + w * 0.2, y + h * 0.8, w * 0.6, h * 0.2, fill=dark))
        else:  # well
            P.append(rect(x + w * 0.15, y + h * 0.45, w * 0.7, h * 0.55, fill=col, stroke=dark, sw=sw))
            P.append(ellipse(x + w * 0.15, y + h * 0.35, w * 0.7, h * 0.2, fill=shade(col, 0.45), stroke=dark))
            P.append(line([(x + w * 0.2, y + h * 0.45), (x + w * 0.2, y), (x + w * 0.8, y), (x + w * 0.8, y + h * 0.45)],
                          dark, sw * 1.5))
    elif kind in ("shelf", "desk", "bench", "rack"):
        if kind == "shelf":
            P.append(rect(x, y, w, h, fill=shade(col, 1.3), stroke=dark, sw=sw))
            for j in range(2):
                P.append(rect(x, y + h * (0.45 + 0.5 * j) - h * 0.05, w, h * 0.06, fill=dark))
                for i in range(6):
                    P.append(rect(x + w * (0.06 + 0.15 * i), y + h * (0.08 + 0.5 * j), w * 0.1, h * 0.32,
                                  fill=[SAGE, ROSE, "#8fa7b8", SAND][(i + j) % 4], stroke=dark))
        elif kind == "desk":
            P.append(rect(x, y + h * 0.15, w, h * 0.15, fill=col, stroke=dark, sw=sw))
            P.append(rect(x + w * 0.05, y + h * 0.3, w * 0.08, h * 0.7, fill=dark))
            P.append(rect(x + w * 0.6, y + h * 0.3, w * 0.35, h * 0.7, fill=col, stroke=dark))
            P.append(rect(x + w * 0.66, y + h * 0.45, w * 0.23, h * 0.12, fill=shade(col, 1.15), stroke=dark))
        elif kind == "bench":
            P.append(rect(x, y + h * 0.3, w, h * 0.14, fill=col, stroke=dark, sw=sw))
            P.append(rect(x, y + h * 0.5, w, h * 0.14, fill=col, stroke=dark, sw=sw))
            P.append(rect(x + w * 0.1, y + h * 0.64, w * 0.06, h * 0.36, fill=dark))
            P.append(rect(x + w * 0.84, y + h * 0.64, w * 0.06, h * 0.36, fill=dark))
        else:  # rack
            P.append(rect(x + w * 0.47, y, w * 0.06, h, fill=col, stroke=dark))
            P.append(line([(x + w * 0.2, y + h * 0.25), (x + w * 0.8, y + h * 0.1)], dark, sw * 2))
            P.append(poly([(x + w * 0.25, y + h * 0.25), (x + w * 0.42, y + h * 0.25), (x + w * 0.46, y + h * 0.7),
                           (x + w * 0.2, y + h * 0.7)], fill=ROSE, stroke=dark))
            P.append(rect(x + w * 0.3, y + h * 0.92, w * 0.4, h * 0.08, fill=dark))
    elif kind == "curtain":
        P.append(rect(x, y, w, h * 0.06, fill=shade(col, 0.6)))
        P.append(poly([(x, y + h * 0.06), (x + w * 0.48, y + h * 0.06), (x + w * 0.3, y + h), (x, y + h)],
                      fill=col, stroke=dark, sw=sw))
        P.append(poly([(x + w * 0.52, y + h * 0.06), (x + w, y + h * 0.06), (x + w, y + h), (x + w * 0.7, y + h)],
                      fill=col, stroke=dark, sw=sw))
    elif kind == "clock":
        P.append(rect(x + w * 0.3, y, w * 0.4, h, fill=col, stroke=dark, sw=sw))
        P.append(ellipse(x + w * 0.34, y + h * 0.06, w * 0.32, h * 0.45, fill=PAPER, stroke=dark, sw=sw))
        P.append(line([(x + w * 0.5, y + h * 0.28), (x + w * 0.5, y + h * 0.13)], dark, sw))
        P.append(line([(x + w * 0.5, y + h * 0.28), (x + w * 0.6, y + h * 0.3)], dark, sw))
        P.append(ellipse(x + w * 0.44, y + h * 0.62, w * 0.12, h * 0.18, fill="#e3c77a", stroke=dark))
    elif kind == "rug":
        P.append(ellipse(x, y + h * 0.3, w, h * 0.7, fill=col, stroke=dark, sw=sw))
        P.append(ellipse(x + w * 0.2, y + h * 0.44, w * 0.6, h * 0.42, fill=light, stroke=dark))
    elif kind == "door":
        P.append(rect(x + w * 0.2, y, w * 0.6, h, fill=col, stroke=dark, sw=sw))
        P.append(rect(x + w * 0.26, y + h * 0.08, w * 0.48, h * 0.36, fill=light, stroke=dark))
        P.append(rect(x + w * 0.26, y + h * 0.52, w * 0.48, h * 0.4, fill=light, stroke=dark))
        P.append(ellipse(x + w * 0.66, y + h * 0.46, w * 0.06, h * 0.08, fill="#e3c77a", stroke=dark))
    else:
        raise ValueError(kind)
    return P


def spot_title(n):
    return "m%d \u00b7 %s" % (n, L6.SPOTS[n][1])


def caption_plate(s, x, y, w, size=12, frames=1):
    """A caption on a light plate, shown on frames 1..frames."""
    plate = place(shape(rrect(x, y, w, CAPTION_H, 6, fill=PAPER, stroke=GREY, sw=1)), None, 1, frames)
    words = centred_text(s, x, y, w, CAPTION_H, size, INK, True)
    if frames > 1:
        words["to"] = frames
    return [plate, words]


# ------------------------------------------------------------------ spot art by view
# Each view's spots (and the inner window's pages) may have a module of their
# own, art/gen/level6_spots_a<v>.py or level6_pages.py, with a function
# build(ctx) that adds symbols through ctx.add: "Closed6_m<n>" (closed
# picture), "Zoom6_m<n>" (zoom content), "Page6_<k>" (page). What a module
# does not define gets the plain placeholder below.
import importlib  # noqa: E402


class Ctx:
    add = staticmethod(add)
    look = staticmethod(lambda *a: look(*a))
    cell = staticmethod(cell)
    shade = staticmethod(shade)
    caption_plate = staticmethod(lambda *a, **k: caption_plate(*a, **k))
    spot_title = staticmethod(lambda n: spot_title(n))
    VIEW_W, VIEW_H, CELL_W, CELL_H = VIEW_W, VIEW_H, CELL_W, CELL_H
    L6 = L6


def build_modules():
    for mod in ["level6_spots_a%d" % v for v in range(1, 7)] + ["level6_pages"]:
        try:
            m = importlib.import_module(mod)
        except ModuleNotFoundError as e:
            if e.name != mod:
                raise
            continue
        m.build(Ctx)


# ------------------------------------------------------------------ spots
def placeholder_spot(n, v, name, kind, col):
    if "Closed6_m%d" % n in S:
        return
    add("Closed6_m%d" % n, clip([
        [place(shape(*look(kind, 0, 0, CELL_W, CELL_H, col)))],
        caption_plate(spot_title(n), -8, CELL_H + 4, CELL_W + 16),
    ], labels={"a1": 1}))


def placeholder_zoom(n, v, name, kind, col):
    if "Zoom6_m%d" % n in S:
        return
    wall = L6.VIEWS[v - 1][2]
    add("Zoom6_m%d" % n, clip([
        [place(shape(rect(0, 0, VIEW_W, VIEW_H, fill=shade(wall, 0.97)),
                     rect(0, 330, VIEW_W, 150, fill=shade(wall, 0.88)),
                     rect(10, 48, VIEW_W - 20, VIEW_H - 58, stroke=GREY_DARK, sw=2)))],
        [place(shape(*look(kind, 190, 110, 300, 200, col)))],
        [place(shape(rrect(190, 54, 300, 36, 10, fill=PAPER, stroke=GREY, sw=1))),
         centred_text(spot_title(n) + " (close-up)", 190, 54, 300, 36, 17, INK, True),
         centred_text("\u25bc steps back", 190, 330, 300, 24, 13, INK_SOFT)],
    ], labels={"a1": 1}))


def spot_symbols():
    build_modules()
    for n, (v, name, kind, col, c, r) in L6.SPOTS.items():
        placeholder_spot(n, v, name, kind, col)
        placeholder_zoom(n, v, name, kind, col)
        x, y = cell(c, r)
        add("Spot6_m%d" % n, clip([[
            place("Closed6_m%d" % n, "m%d_2" % n, 1),
            # The open content fills the view area: the spot stands at (x, y).
            place("Zoom6_m%d" % n, "m%d_1" % n, 2, None, at(-x, -y)),
        ]], labels={"a1": 1, "a2": 2}, frames=2))


spot_symbols()


# ------------------------------------------------------------------ view props
GATE_W, GATE_H = 240, 196
add("Gate6Door", clip([[place(shape(rect(0, 0, 104, 150, fill="#7b8a91", stroke="#55636a", sw=2),
                                    *[rect(10 + 20 * i, 8, 8, 134, fill="#55636a") for i in range(5)]))]]))
GATE_OPEN = 22
add("Gate6", clip([
    # Arch and the alcove behind the doors.
    [place(shape(rect(0, 0, GATE_W, 170, fill="#9aa29a", stroke="#6d756e", sw=2),
                 rect(16, 14, 208, 156, fill="#7d8a84")), None, 1, GATE_OPEN)],
    [place(L6.item_symbol(26), "obj26_0", GATE_OPEN, None, at(GATE_W / 2, 100))],
    # The doors fold aside from "a2" to "a3".
    [place("Gate6Door", None, 1, GATE_OPEN, at(16, 18),
           keys=[{"frame": 2, "props": {"scaleX": 1}},
                 {"frame": GATE_OPEN, "props": {"scaleX": 0.12}, "tween": True, "ease": "inout"}]),
     place("Gate6Door", None, 1, GATE_OPEN, at(224, 18, scaleX=-1),
           keys=[{"frame": 2, "props": {"scaleX": -1}},
                 {"frame": GATE_OPEN, "props": {"scaleX": -0.12}, "tween": True, "ease": "inout"}])],
    caption_plate("gate", GATE_W / 2 - 50, 174, 100, frames=GATE_OPEN),
], labels={"a1": 1, "a2": 2, "a3": GATE_OPEN}, frames=GATE_OPEN))

LADDER_W, LADDER_H = 112, 200
LADDER_DONE = 17
add("Ladder6DropArea", clip([[place(shape(
    rrect(0, 0, LADDER_W, LADDER_H, 10, fill=WHITE, alpha=0.35),
    rrect(0, 0, LADDER_W, LADDER_H, 10, stroke=GREY_DARK, sw=2)))],
    [place(text("a ladder\nwould reach\nthe shelf", 13, INK_SOFT, "center", LADDER_W, 60), props=at(0, 70))]]))
add("Ladder6Body", clip([[place(shape(
    rect(10, 0, 10, LADDER_H, fill="#a0826d", stroke="#6f5a4a"),
    rect(LADDER_W - 20, 0, 10, LADDER_H, fill="#a0826d", stroke="#6f5a4a"),
    *[rect(20, 14 + 30 * i, LADDER_W - 40, 7, fill="#b89a74", stroke="#6f5a4a") for i in range(7)]))]]))
add("Ladder6", clip([
    [place("Ladder6DropArea", "hitMc", 1)],
    [place("Ladder6Body", None, 2, LADDER_DONE, at(0, -150, alpha=0.2),
           keys=[{"frame": LADDER_DONE, "props": {"y": 0, "alpha": 1}, "tween": True, "ease": "out"}])],
    caption_plate("ladder", LADDER_W / 2 - 45, LADDER_H + 4, 90, frames=LADDER_DONE),
], labels={"a1": 1, "a2": LADDER_DONE}, frames=LADDER_DONE))

# ------------------------------------------------------------------ views
LOOSE = {2: (27, (2, 2)), 5: (5, (2, 1)), 6: (10, (2, 1))}

for v, vname, wall, floor in L6.VIEWS:
    bg = [rect(0, 0, VIEW_W, VIEW_H, fill=wall), rect(0, 300, VIEW_W, 180, fill=floor),
          rect(0, 296, VIEW_W, 6, fill=shade(floor, 0.8))]
    extra = []
    if v in LOOSE:
        iid, (c, r) = LOOSE[v]
        x, y = cell(c, r)
        bg.append(ellipse(x + 20, y + 48, 72, 16, fill=shade(floor, 0.8)))
        extra.append(place(L6.item_symbol(iid), "obj%d_0" % iid, props=at(x + CELL_W / 2, y + 34)))
    if v == 3:
        extra.append(place("Gate6", "gate", props=at(cell(1, 1)[0] + 4, cell(1, 1)[1] + 4)))
    if v == 4:
        extra.append(place("Ladder6", "ladder", props=at(*cell(3, 1))))
    spots = [place("Spot6_m%d" % n, "m%d" % n, props=at(*cell(*L6.SPOTS[n][4:6]))) for n in L6.VIEW_SPOTS[v]]
    add("View6_%d" % v, clip([
        [place(shape(*bg)),
         place(shape(rrect(464, 446, 156, 24, 8, fill=PAPER, stroke=GREY, alpha=0.9))),
         place(text("view a%d \u00b7 %s" % (v, vname), 13, INK_SOFT, "center", 156, 22, True), props=at(464, 448))],
        extra,
        spots,
    ]))

# ------------------------------------------------------------------ inner window
PAGE_OPENER = {1: 8, 2: 28, 3: 22, 4: 31}
for k, opener in PAGE_OPENER.items():
    if "Page6_%d" % k in S:
        continue
    add("Page6_%d" % k, clip([
        [place(shape(rect(0, 0, VIEW_W, VIEW_H, fill="#e9e4da"),
                     rrect(40, 60, VIEW_W - 80, VIEW_H - 110, 18, fill=PAPER, stroke=SAND_DARK, sw=3)))],
        [centred_text("Page %d" % k, 40, 80, VIEW_W - 80, 40, 26, SLATE, True),
         centred_text("what item #%d holds" % opener, 40, 120, VIEW_W - 80, 28, 16, INK_SOFT),
         place(L6.item_symbol(opener), None, props=at(VIEW_W / 2, 240, scaleX=2.5, scaleY=2.5))],
    ], labels={"a1": 1}))
add("InWind6", clip([[place("Page6_%d" % k, "in_%d" % k, k) for k in range(1, 5)]],
                    labels={"a1": 1, "a2": 2, "a3": 3, "a4": 4, "empty": 5}, frames=5))

# ------------------------------------------------------------------ arrows
def arrow(points, w, h):
    return clip([[place(shape(rrect(0, 0, w, h, 10, fill=WHITE, stroke=GREY_DARK, sw=1.5, alpha=0.85),
                              poly(points, fill=SLATE)))]])


add("Arrow6Right", arrow([(14, 12), (32, 28), (14, 44)], 44, 56))
add("Arrow6Left", arrow([(30, 12), (12, 28), (30, 44)], 44, 56))
add("Arrow6Up", arrow([(16, 30), (32, 12), (48, 30)], 64, 40))
add("Arrow6Down", arrow([(16, 10), (48, 10), (32, 28)], 64, 40))
add("Close6", clip([[place(shape(rrect(0, 0, 44, 40, 10, fill=SLATE, stroke=SLATE_LINE, sw=1.5),
                                  line([(14, 12), (30, 28)], WHITE, 3), line([(30, 12), (14, 28)], WHITE, 3)))]]))

ALL = 6
add("LevelMClip6", clip([
    [place("View6_%d" % v, "Clip%d" % v, v) for v in range(1, 7)],
    [place("InWind6", "InWind", 1, ALL)],
    # The arrows keep their identity across the views; the level's scripts
    # show the ones a view offers.
    [place("Arrow6Right", "RightBtn", 1, ALL, at(628, 212, visible=False)),
     place("Arrow6Left", "LeftBtn", 1, ALL, at(8, 212, visible=False)),
     place("Arrow6Up", "UpBtn", 1, ALL, at(308, 48, visible=False)),
     place("Arrow6Down", "DownBtn", 1, ALL, at(308, 432, visible=False)),
     place("Close6", "CloseBtn", 1, ALL, at(612, 68, visible=False))],
], labels={"a%d" % v: v for v in range(1, 7)}, frames=6))

HEADER = """Level 1 (class number 6): the art clip LevelMClip6, six views a1..a6 with
their zoom spots m1..m41, the loose items, the gate (view a3), the ladder
(view a4), the arrows and the inner window with its four pages.
Item pictures Item6_<id> come from main.json."""

if __name__ == "__main__":
    A.write(A.here("..", "level6.json"), {"symbols": S}, HEADER, "level6_art.py")

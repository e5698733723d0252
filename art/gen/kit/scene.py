"""Places: the backdrops a view or a close-up is drawn on, and the small
things every place needs (a shadow under what stands, a caption plate).

A view's picture is the view area below the in-game bar: 680 wide, from
y 40 down to 480. One eye level for every view: the horizon, where the
side walls' lines meet, lies at HORIZON_Y (45% down the picture); indoors
the back wall comes down to its foot line FOOT_Y and the floor lies below.

Depth bands (`BANDS`) say where a thing stands and how large it is drawn:
"wall" (hung on the back wall, x0.9), "back" (against the wall, x1) and
"front" (on the floor nearer the eye, x1.2). `band_scale` and `foot_of`
read them.

Every backdrop is a list of primitives (kit.doc) in view coordinates, so a
level can add its own before or after and put them in one shape: one
picture kept as pixels, cheap to draw again.
"""

from .doc import (GREY, INK, PAPER, WHITE, ellipse, line, linear, path, poly, radial, rect, rrect, shade,
                  soft_shadow, vgrad)
from .parts import VIEW_W, VIEW_H

TOP = 40                      # the in-game bar covers the view above this
PICTURE_H = VIEW_H - TOP      # 440
HORIZON_Y = round(TOP + 0.45 * PICTURE_H)   # 238
FOOT_Y = 318                  # where the back wall meets the floor
VANISH = (VIEW_W / 2, HORIZON_Y)
BACK_X0, BACK_X1 = 56, VIEW_W - 56   # the back wall's corners

BANDS = {"wall": 0.9, "back": 1.0, "front": 1.2}


def band_scale(band):
    return BANDS.get(band or "back", 1.0)


def foot_of(band):
    """The y a thing of this band stands on (a wall thing: None)."""
    return {"back": FOOT_Y + 6, "front": 420}.get(band)


def toward(x, y, t):
    """The point a fraction t of the way from (x, y) to the vanishing point."""
    vx, vy = VANISH
    return x + (vx - x) * t, y + (vy - y) * t


def _floor_x(x_foot, y):
    """Where a floor line that leaves the foot line at x_foot (running
    towards the eye) crosses height y."""
    vx, vy = VANISH
    t = (y - vy) / (FOOT_Y - vy)
    return vx + (x_foot - vx) * t


# ------------------------------------------------------------------ textures
def _wall_texture(kind, wall, x0, x1, y0, y1):
    out = []
    if kind == "stripes":            # wallpaper: soft vertical stripes
        for i, x in enumerate(range(int(x0) + 10, int(x1), 34)):
            out.append(rect(x, y0, 12, y1 - y0, fill=shade(wall, 0.9), alpha=0.45))
    elif kind == "boards":           # panelled in upright boards
        for x in range(int(x0) + 40, int(x1), 40):
            out.append(line([(x, y0), (x, y1)], shade(wall, 0.8), 1.2))
    elif kind == "stone":            # courses of blocks, each row offset
        h = 34
        for r, y in enumerate(range(int(y0) + h, int(y1), h)):
            out.append(line([(x0, y), (x1, y)], shade(wall, 0.78), 1.5))
        for r, y in enumerate(range(int(y0), int(y1), h)):
            off = 0 if r % 2 == 0 else 36
            for x in range(int(x0) + off + 36, int(x1), 72):
                out.append(line([(x, y), (x, min(y + h, y1))], shade(wall, 0.78), 1.5))
    elif kind == "panels":           # wainscot below, plain above
        y = y1 - 110
        out.append(rect(x0, y, x1 - x0, y1 - y, fill=shade(wall, 0.88)))
        out.append(line([(x0, y), (x1, y)], shade(wall, 0.7), 2))
        for x in range(int(x0) + 20, int(x1) - 60, 96):
            out.append(rrect(x, y + 16, 76, 72, 4, stroke=shade(wall, 0.74), sw=1.2))
    return out


def _floor_line(xf):
    """A floor line leaving the foot line at xf towards the eye, cut where
    it leaves the picture."""
    vx, vy = VANISH
    xb = _floor_x(xf, VIEW_H)
    if 0 <= xb <= VIEW_W:
        return [(xf, FOOT_Y), (xb, VIEW_H)]
    edge = 0 if xb < 0 else VIEW_W
    t = (edge - vx) / (xf - vx)
    return [(xf, FOOT_Y), (edge, vy + (FOOT_Y - vy) * t)]


def _floor_texture(kind, floor):
    out = []
    if kind in ("boards", "planks", "tiles"):
        for i in range(1, 16):
            xf = BACK_X0 + i * (BACK_X1 - BACK_X0) / 16
            out.append(line(_floor_line(xf), shade(floor, 0.82 if kind != "tiles" else 0.8),
                            1.2 if kind != "tiles" else 1))
    if kind == "tiles":
        y, gap = FOOT_Y + 8, 8
        while y < VIEW_H:
            out.append(line([(0, y), (VIEW_W, y)], shade(floor, 0.8), 1))
            gap *= 1.45
            y += gap
    elif kind == "stone":
        y, gap = FOOT_Y + 12, 12
        row = 0
        while y < VIEW_H:
            out.append(line([(0, y), (VIEW_W, y)], shade(floor, 0.78), 1.3))
            gap *= 1.4
            row += 1
            y += gap
    return out


# ------------------------------------------------------------------ light
def _window(x, y, w, h, wall, sky="#cfe3ef"):
    frame = shade(wall, 0.62)
    return [rect(x - 6, y - 6, w + 12, h + 12, fill=frame),
            rect(x, y, w, h, fill=vgrad(y, y + h, shade(sky, 1.08), shade(sky, 0.9))),
            rect(x + w / 2 - 2, y, 4, h, fill=frame), rect(x, y + h / 2 - 2, w, 4, fill=frame),
            rect(x - 12, y + h + 4, w + 24, 8, fill=shade(wall, 0.7))]


def _lamp(x, wall):
    return [line([(x, TOP), (x, TOP + 44)], "#4a4a48", 1.5),
            rect(max(0, x - 190), 0, min(VIEW_W, x + 190) - max(0, x - 190), FOOT_Y,
                 fill=radial(x, TOP + 70, 190, 170, (0, "#fff3c8", 0.45), (1, "#fff3c8", 0))),
            path([("M", x - 26, TOP + 70), ("C", x - 22, TOP + 50, x + 22, TOP + 50, x + 26, TOP + 70), ("Z",)],
                 fill=shade(wall, 0.55)),
            ellipse(x - 7, TOP + 64, 14, 12, fill="#fff1b8")]


# ------------------------------------------------------------------ backdrops
def room(wall, floor, light=("window", 470), wall_texture="plain", floor_texture="boards"):
    """An indoor view: the back wall down to the foot line, the floor,
    the side walls hinted towards the vanishing point, a darker band where
    floor meets wall, and one light: ("window", x) on the back wall or
    ("lamp", x) hanging from the ceiling (None for a dark room). Faces
    towards the light are a shade lighter."""
    lx = light[1] if light else VIEW_W / 2
    lit = shade(wall, 1.06)
    P = [rect(0, 0, VIEW_W, FOOT_Y, fill=linear(lx - 420, 0, lx + 420, 0, (0, shade(wall, 0.9)), (0.5, lit),
                                                 (1, shade(wall, 0.9))))]
    P += _wall_texture(wall_texture, wall, BACK_X0, BACK_X1, 0, FOOT_Y)
    # The side walls, darker, meeting the back wall at its corners.
    y_left = _floor_x_at_edge(BACK_X0)
    P += [poly([(0, 0), (BACK_X0, 0), (BACK_X0, FOOT_Y), (0, y_left)], fill=shade(wall, 0.84)),
          poly([(VIEW_W, 0), (BACK_X1, 0), (BACK_X1, FOOT_Y), (VIEW_W, y_left)], fill=shade(wall, 0.8))]
    # The floor, lighter away from the wall's shadow.
    P.append(poly([(0, y_left), (BACK_X0, FOOT_Y), (BACK_X1, FOOT_Y), (VIEW_W, y_left), (VIEW_W, VIEW_H), (0, VIEW_H)],
                  fill=vgrad(FOOT_Y, VIEW_H, shade(floor, 0.86), shade(floor, 1.04))))
    P += _floor_texture(floor_texture, floor)
    # Skirting board and the dark band where the floor meets the wall.
    P += [rect(BACK_X0, FOOT_Y - 9, BACK_X1 - BACK_X0, 9, fill=shade(wall, 0.72)),
          rect(0, FOOT_Y, VIEW_W, 16, fill=linear(0, FOOT_Y, 0, FOOT_Y + 16, (0, "#000000", 0.22), (1, "#000000", 0))),
          line([(BACK_X0, 0), (BACK_X0, FOOT_Y)], shade(wall, 0.7), 1.5),
          line([(BACK_X1, 0), (BACK_X1, FOOT_Y)], shade(wall, 0.66), 1.5),
          line([(BACK_X0, FOOT_Y), (0, y_left)], shade(floor, 0.6), 1.5),
          line([(BACK_X1, FOOT_Y), (VIEW_W, y_left)], shade(floor, 0.6), 1.5)]
    if light and light[0] == "window":
        wx, wy, ww, wh = lx - 50, 90, 100, 120
        P += _window(wx, wy, ww, wh, wall)
        # The window's light lies on the floor before it.
        P.append(poly([(wx + 6, FOOT_Y + 4), (wx + ww - 6, FOOT_Y + 4), (wx + ww + 40, FOOT_Y + 96),
                       (wx - 20, FOOT_Y + 96)], fill=linear(0, FOOT_Y, 0, FOOT_Y + 96, (0, "#fffbe8", 0.3),
                                                             (1, "#fffbe8", 0))))
    elif light and light[0] == "lamp":
        P += _lamp(lx, wall)
    return P


def _floor_x_at_edge(x_corner):
    """The height at which the floor line from the back wall's corner meets
    the picture's edge."""
    vx, vy = VANISH
    t = (0 - vx) / (x_corner - vx)
    return round(vy + (FOOT_Y - vy) * t, 1)


def outdoor(sky=("#a9cbe0", "#e4eef2"), far="hills", ground=("#a7b58e", "#8c9b74"), far_colour=None, horizon=None):
    """An outdoor view: a sky that pales towards the horizon, a far band
    (far: "sea", "hills", "town" or None) and the ground coming nearer."""
    hy = horizon or HORIZON_Y + 40
    P = [rect(0, 0, VIEW_W, hy + 2, fill=vgrad(0, hy, sky[0], sky[1]))]
    fc = far_colour
    if far == "sea":
        fc = fc or "#6f95ad"
        P += [rect(0, hy, VIEW_W, 46, fill=vgrad(hy, hy + 46, shade(fc, 0.9), shade(fc, 1.12)))]
        for i, y in enumerate((hy + 10, hy + 22, hy + 36)):
            P.append(line([(40 + 60 * i, y), (110 + 60 * i, y)], shade(fc, 1.3), 1.2))
            P.append(line([(380 - 40 * i, y), (470 - 40 * i, y)], shade(fc, 1.3), 1.2))
        hy += 46
    elif far == "hills":
        fc = fc or "#8ea48f"
        P.append(path([("M", 0, hy), ("C", 120, hy - 50, 220, hy - 40, 320, hy - 10),
                       ("C", 420, hy - 60, 560, hy - 50, VIEW_W, hy - 14), ("L", VIEW_W, hy + 4), ("L", 0, hy + 4),
                       ("Z",)], fill=fc))
    elif far == "town":
        fc = fc or "#9aa3ad"
        x = 0
        for i, (w, h) in enumerate(((50, 46), (36, 70), (64, 40), (40, 58), (72, 34), (30, 80), (56, 48),
                                    (44, 62), (60, 38), (38, 54), (70, 44), (40, 66), (60, 40), (50, 52))):
            if x >= VIEW_W:
                break
            P.append(rect(x, hy - h, min(w, VIEW_W - x), h + 2, fill=shade(fc, 0.94 + 0.04 * (i % 3))))
            x += w
    P.append(rect(0, hy, VIEW_W, VIEW_H - hy, fill=vgrad(hy, VIEW_H, ground[0], ground[1])))
    return P


def floor_shadow(cx, foot_y, w, alpha=0.4):
    """The soft shadow under a thing that stands on the floor: centred
    under it, wider than it (its ends show either side of a caption),
    flattened by the eye level."""
    return soft_shadow(cx, foot_y + 2, w * 1.25, max(10, w * 0.2), alpha)


# ------------------------------------------------------------------ close-ups
CONTENT_TOP, CONTENT_BOTTOM = 92, 380   # between the title plate and the hint line
TITLE_Y, TITLE_H = 50, 32


def surface(kind, colour):
    """A close-up's backdrop: the thing's own surface filling the picture
    (kind "wood", "metal", "stone", "paper", "cloth" or "plain"), darker
    towards the picture's edges."""
    P = [rect(0, 0, VIEW_W, VIEW_H, fill=colour)]
    if kind == "wood":
        for i in range(14):
            y = 30 + i * 34
            P.append(path([("M", 0, y), ("C", 180, y - 8, 420, y + 10, VIEW_W, y - 4)],
                          stroke=shade(colour, 0.86), sw=1.3))
    elif kind == "metal":
        P[0] = rect(0, 0, VIEW_W, VIEW_H, fill=linear(0, 0, VIEW_W, VIEW_H, (0, shade(colour, 1.12)), (0.5, colour),
                                                      (1, shade(colour, 0.86))))
        for x in (24, VIEW_W - 24):
            for y in (24, VIEW_H - 24):
                P.append(ellipse(x - 5, y - 5, 10, 10, fill=shade(colour, 0.7)))
    elif kind == "stone":
        P += _wall_texture("stone", colour, 0, VIEW_W, 0, VIEW_H)
    elif kind == "paper":
        for y in range(120, VIEW_H, 28):
            P.append(line([(30, y), (VIEW_W - 30, y)], shade(colour, 0.9), 1))
    elif kind == "cloth":
        for x in range(0, VIEW_W, 20):
            P.append(line([(x, 0), (x, VIEW_H)], shade(colour, 0.94), 4))
    # Darker towards the edges: four soft bands (a plain fill and straight
    # gradients over the edges draw far faster than one round gradient over
    # the whole picture).
    dark = "#000000"
    P += [rect(0, 0, 120, VIEW_H, fill=linear(0, 0, 120, 0, (0, dark, 0.2), (1, dark, 0))),
          rect(VIEW_W - 120, 0, 120, VIEW_H, fill=linear(VIEW_W, 0, VIEW_W - 120, 0, (0, dark, 0.2), (1, dark, 0))),
          rect(0, VIEW_H - 100, VIEW_W, 100, fill=linear(0, VIEW_H, 0, VIEW_H - 100, (0, dark, 0.2), (1, dark, 0))),
          rect(0, TOP, VIEW_W, 70, fill=linear(0, TOP, 0, TOP + 70, (0, dark, 0.12), (1, dark, 0)))]
    return P


def title_plate(s, size=16):
    """A close-up's title on a plate above its content (y 50..82), as wide
    as the words need."""
    w = min(VIEW_W - 120, max(160, round(0.62 * size * len(s)) + 36))
    x = (VIEW_W - w) / 2
    return [rrect(x, TITLE_Y, w, TITLE_H, 10, fill=PAPER, stroke=GREY, sw=1)], (x, w)


# ------------------------------------------------------------------ captions
CAPTION_SIZE = 11
CAPTION_H = 18


def caption_width(s, size=CAPTION_SIZE):
    """The plate's width for a caption of bold DejaVu Sans (about 0.64 em a
    character), with room on both sides."""
    return round(0.64 * size * len(s)) + 14


def caption_box(s, cx, y, size=CAPTION_SIZE, left=2, right=VIEW_W - 2):
    """(x, y, w, h) of a caption plate centred on cx just below y, moved
    sideways so it stays whole between left and right."""
    w = caption_width(s, size)
    x = min(max(cx - w / 2, left), right - w)
    return round(x, 1), y, w, CAPTION_H

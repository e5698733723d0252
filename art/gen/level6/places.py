"""The observatory's five places, drawn behind the spots: the entrance
hall, the library, the telescope dome, the workshop and the archive. One
palette (deep blue walls, dark wood, brass), one eye level and one light:
a brass lamp hanging from the ceiling, a little left of the middle, with
night outside the windows."""

import math

from kit import scene
from kit.doc import ellipse, line, linear, path, poly, radial, rect, rrect, shade, vgrad
from kit.parts import VIEW_W, VIEW_H

from .things import BRASS, BRASS_DARK, NIGHT, GLOW

LAMP_X = 300
FOOT = scene.FOOT_Y


def night_window(x, y, w, h, wall):
    """A tall arched window on the night: a star or two, a brass frame."""
    frame = shade(wall, 0.55)
    top = y + w / 2
    glass = path([("M", x, y + h), ("L", x, top), ("C", x, y - w * 0.16, x + w, y - w * 0.16, x + w, top),
                  ("L", x + w, y + h), ("Z",)], fill=vgrad(y, y + h, "#0e1830", "#25365a"), stroke=frame, sw=6)
    stars = [ellipse(x + w * fx - 1.5, y + h * fy - 1.5, 3, 3, fill="#fff6d8") for fx, fy in
             ((0.3, 0.2), (0.7, 0.35), (0.45, 0.6), (0.2, 0.75), (0.8, 0.8))]
    return [glass] + stars + [line([(x + w / 2, y - w * 0.12), (x + w / 2, y + h)], frame, 3),
                              line([(x, y + h * 0.55), (x + w, y + h * 0.55)], frame, 3),
                              rect(x - 8, y + h, w + 16, 7, fill=shade(wall, 0.7))]


def framed_chart(x, y, w, h):
    """A framed chart of the stars hung on the wall."""
    out = [rect(x, y, w, h, fill=BRASS_DARK), rect(x + 4, y + 4, w - 8, h - 8, fill="#1f2d4d")]
    for i, (fx, fy) in enumerate(((0.2, 0.3), (0.4, 0.5), (0.6, 0.25), (0.8, 0.6), (0.35, 0.8), (0.7, 0.85))):
        out.append(ellipse(x + w * fx - 2, y + h * fy - 2, 4, 4, fill="#f2e6b8"))
    out.append(line([(x + w * 0.2, y + h * 0.3), (x + w * 0.4, y + h * 0.5), (x + w * 0.6, y + h * 0.25),
                     (x + w * 0.8, y + h * 0.6)], "#c9b98a", 0.8))
    out.append(ellipse(x + w * 0.15, y + h * 0.15, w * 0.7, h * 0.7, stroke="#8a9bbd", sw=0.8))
    return out


def bookcase(x, y, w, h, wood):
    """A tall bookcase against the wall, full of books."""
    d = shade(wood, 0.6)
    out = [rect(x, y, w, h, fill=shade(wood, 0.8), stroke=d, sw=2)]
    cols = ["#7a3b3b", "#3f5f8f", "#6f7f55", "#a88f62", "#5b4a6b", "#8a6e55"]
    rows = int((h - 12) // 44)
    for r in range(rows):
        sy = y + 8 + r * 44
        bx = x + 6
        k = r
        while bx < x + w - 12:
            bw = 7 + (k * 5) % 6
            bh = 30 + (k * 7) % 9
            out.append(rect(bx, sy + 38 - bh, bw, bh, fill=cols[k % len(cols)]))
            bx += bw + 1
            k += 1
        out.append(rect(x + 3, sy + 38, w - 6, 5, fill=d))
    return out


def side_table(x, top, w, wood):
    """A small round-topped table: the library's loose things lie on it."""
    d = shade(wood, 0.6)
    return [scene.floor_shadow(x + w / 2, 424, w * 0.8),
            rect(x + w / 2 - 5, top + 8, 10, 424 - top - 8, fill=d),
            poly([(x + w / 2 - 30, 424), (x + w / 2 + 30, 424), (x + w / 2, 408)], fill=d),
            ellipse(x, top - 8, w, 22, fill=shade(wood, 1.1), stroke=d, sw=2),
            rect(x, top, w, 6, fill=shade(wood, 0.85))]


def rug(cx, cy, w, h, col):
    return [ellipse(cx - w / 2, cy - h / 2, w, h, fill=col, stroke=shade(col, 0.7), sw=2),
            ellipse(cx - w / 2 + 14, cy - h / 2 + 6, w - 28, h - 12, stroke=BRASS, sw=1.5, alpha=0.7)]


def workbench(x, top, w, wood):
    d = shade(wood, 0.6)
    return [scene.floor_shadow(x + w / 2, 420, w),
            rect(x + 8, top + 10, 12, 420 - top - 10, fill=d), rect(x + w - 20, top + 10, 12, 420 - top - 10, fill=d),
            rect(x + 8, 380, w - 16, 8, fill=d),
            rect(x, top, w, 14, fill=linear(0, top, 0, top + 14, (0, shade(wood, 1.15)), (1, shade(wood, 0.9))),
                 stroke=d, sw=1.5),
            rect(x + w - 60, top - 12, 30, 12, fill="#5b6870"), rect(x + w - 50, top - 20, 10, 8, fill="#5b6870")]


def room(*args):
    """The kit's room, with the skirting's foot and the floor's dark band
    meeting on a whole pixel of the 1000 x 600 window (y 318.4), so the
    soft edge there reads the same however much of it is drawn again."""
    P = scene.room(*args)
    for p in P:
        if p.get("type") == "rect" and p.get("y") == FOOT - 9 and p.get("h") == 9:
            p["h"] = 9.4
        elif p.get("type") == "rect" and p.get("y") == FOOT and p.get("h") == 16:
            p["y"], p["h"] = FOOT + 0.4, 15.6
    return P


def hall(wall, floor):
    P = room(wall, floor, ("lamp", LAMP_X), "panels", "tiles")
    P += night_window(560, 90, 56, 130, wall)
    P += framed_chart(166, 70, 86, 64) + framed_chart(440, 96, 60, 76)
    P += rug(340, 440, 420, 60, "#5a2f3a")
    return P


def library(wall, floor):
    P = room(wall, floor, ("lamp", LAMP_X), "stripes", "boards")
    P += bookcase(64, 50, 118, 274, "#5a4030") + bookcase(586, 50, 40, 274, "#5a4030")
    P += night_window(380, 86, 56, 120, wall)
    P += rug(330, 446, 380, 56, "#2f4a6a")
    P += side_table(476, 330, 150, "#6b4d36")
    return P


def dome(wall, floor):
    """The dome seen from inside: a curved drum wall, brass ribs rising to
    the crown, the shutter's slot closed down the middle, a round floor."""
    cx = VIEW_W / 2
    P = [rect(0, 0, VIEW_W, VIEW_H, fill=vgrad(0, FOOT, shade(wall, 0.7), shade(wall, 1.2)))]
    # the ribs of the dome, meeting at the crown above the picture
    for x in (-260, -60, 120, 560, 740, 940):
        P.append(path([("M", x, FOOT + 10), ("C", x + (cx - x) * 0.1, 120, cx + (x - cx) * 0.35, 0, cx, -40)],
                      stroke=shade(BRASS, 0.7), sw=4))
    # the shutter's slot: closed leaves from the crown down to the drum
    P += [poly([(cx - 44, 0), (cx + 44, 0), (cx + 38, 206), (cx - 38, 206)], fill=shade(wall, 0.55),
               stroke=BRASS_DARK, sw=3)]
    for y in range(10, 206, 18):
        P.append(line([(cx - 42, y), (cx + 42, y)], shade(wall, 0.4), 2))
    # the drum: a curved wall below the ribs, with a brass rail
    P += [path([("M", 0, 206), ("C", 200, 190, 480, 190, VIEW_W, 206), ("L", VIEW_W, FOOT + 14),
                ("C", 480, FOOT - 4, 200, FOOT - 4, 0, FOOT + 14), ("Z",)], fill=shade(wall, 0.95)),
          path([("M", 0, 206), ("C", 200, 190, 480, 190, VIEW_W, 206)], stroke=BRASS, sw=3),
          path([("M", 0, 250), ("C", 200, 236, 480, 236, VIEW_W, 250)], stroke=shade(BRASS, 0.8), sw=1.5)]
    # the round floor, its boards running to the middle
    P.append(path([("M", 0, FOOT + 14), ("C", 200, FOOT - 4, 480, FOOT - 4, VIEW_W, FOOT + 14), ("L", VIEW_W, VIEW_H),
                   ("L", 0, VIEW_H), ("Z",)], fill=vgrad(FOOT, VIEW_H, shade(floor, 0.8), shade(floor, 1.1))))
    for i in range(-6, 7):
        P.append(line([(cx + i * 24, FOOT + 6), (cx + i * 110, VIEW_H)], shade(floor, 0.75), 1.2))
    P.append(ellipse(cx - 200, 392, 400, 70, stroke=shade(BRASS, 0.8), sw=2, alpha=0.6))
    # the winch's chain runs up the drum to the shutter over a pulley
    P += [line([(542, 150), (542, 96), (396, 96)], "#9aa0a6", 2.5),
          ellipse(534, 88, 16, 16, fill=shade(BRASS, 0.8), stroke=BRASS_DARK, sw=2)]
    # a lamp on the drum, and its light
    P += [rect(0, 0, VIEW_W, VIEW_H, fill=radial(cx - 40, 170, 330, 260, (0, GLOW, 0.18), (1, GLOW, 0))),
          ellipse(150, 214, 14, 18, fill=GLOW, stroke=BRASS_DARK, sw=2), ellipse(516, 214, 14, 18, fill=GLOW,
                                                                                  stroke=BRASS_DARK, sw=2)]
    return P


def workshop(wall, floor):
    P = room(wall, floor, ("lamp", LAMP_X), "stone", "stone")
    P += workbench(364, 324, 256, "#6b4d36")
    P += night_window(220, 70, 50, 100, wall)
    # gears and a coil of wire hung on the wall
    for gx, gy, r in ((360, 120, 22), (400, 150, 14)):
        P.append(ellipse(gx - r, gy - r, 2 * r, 2 * r, fill=BRASS, stroke=BRASS_DARK, sw=3))
        P.append(ellipse(gx - r / 3, gy - r / 3, 2 * r / 3, 2 * r / 3, fill=wall))
    return P


def archive(wall, floor):
    P = room(wall, floor, ("lamp", LAMP_X), "panels", "boards")
    # pigeonholes of rolled maps along the back wall
    x0, y0 = 380, 70
    P.append(rect(x0, y0, 230, 130, fill="#4a3626", stroke="#2e2218", sw=2))
    for r in range(4):
        for c in range(7):
            x, y = x0 + 6 + c * 32, y0 + 6 + r * 31
            P.append(rect(x, y, 28, 27, fill="#2a1f16"))
            P.append(ellipse(x + 6, y + 6, 16, 16, fill=["#efe6cf", "#d8c9a0", "#c9b98a"][(r + c) % 3]))
    P += framed_chart(190, 66, 72, 56)
    P += rug(380, 446, 360, 54, "#3a3550")
    return P


SCENES = {1: hall, 2: library, 3: dome, 4: workshop, 5: archive}


def build(lv):
    for v, _, wall, floor in lv.views:
        lv.set_scene(v, SCENES[v](wall, floor))

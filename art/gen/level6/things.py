"""The observatory's own furniture: each spot drawn as the thing it is, in
deep blue and brass under one lamp light from the upper left.

`draw(kind, x, y, w, h, col, state)` fits the thing's natural shape into the
box (x, y, w, h), standing on the box's foot and centred across it, so the
same drawing serves the small closed picture on the view and the large one
behind a close-up. `state` picks a variant the closed picture shows:
"open", "lit", "in" (one of two parts placed), "done"."""

import math

from kit.doc import ellipse, line, linear, path, poly, radial, rect, rrect, shade

BRASS = "#c9a24a"
BRASS_DARK = "#8a6a2a"
IRON = "#4a5360"
GLASS = "#bcd6e4"
PAPER = "#efe6cf"
NIGHT = "#1b2740"
GLOW = "#ffe9a8"


class Pen:
    """Maps a drawing's own units (0..aw x 0..ah) into the box."""

    def __init__(self, x, y, w, h, aw, ah, valign="bottom"):
        self.s = min(w / aw, h / ah)
        self.x0 = x + (w - aw * self.s) / 2
        self.y0 = y + (h - ah * self.s) if valign == "bottom" else y + (h - ah * self.s) / 2

    def p(self, u, v):
        return round(self.x0 + u * self.s, 2), round(self.y0 + v * self.s, 2)

    def r(self, u, v, w, h):
        x, y = self.p(u, v)
        return x, y, round(w * self.s, 2), round(h * self.s, 2)

    def w(self, sw):
        return max(0.8, round(sw * self.s, 2))

    def rect(self, u, v, w, h, **k):
        return rect(*self.r(u, v, w, h), **self._k(k))

    def rrect(self, u, v, w, h, rad, **k):
        return rrect(*self.r(u, v, w, h), rad * self.s, **self._k(k))

    def ellipse(self, u, v, w, h, **k):
        return ellipse(*self.r(u, v, w, h), **self._k(k))

    def poly(self, pts, **k):
        return poly([self.p(u, v) for u, v in pts], **self._k(k))

    def line(self, pts, stroke, sw=1):
        return line([self.p(u, v) for u, v in pts], stroke, self.w(sw))

    def path(self, segs, **k):
        out = []
        for s in segs:
            vals = s[1:]
            pts = []
            for i in range(0, len(vals), 2):
                pts += list(self.p(vals[i], vals[i + 1]))
            out.append((s[0],) + tuple(pts))
        return path(out, **self._k(k))

    def lit(self, col, u0, v0, u1, v1):
        """A fill lit from the upper left."""
        x0, y0 = self.p(u0, v0)
        x1, y1 = self.p(u1, v1)
        return linear(x0, y0, x1, y1, (0, shade(col, 1.18)), (1, shade(col, 0.82)))

    def _k(self, k):
        if "sw" in k and k["sw"] is not None:
            k = dict(k, sw=self.w(k["sw"]))
        return k


def _dials(P, u, v, w, n=4, col=BRASS):
    """A row of n small brass dials across w units."""
    d = w / n
    out = []
    for i in range(n):
        cx = u + d * i + d / 2
        out += [P.ellipse(cx - d * 0.38, v - d * 0.38, d * 0.76, d * 0.76, fill=col, stroke=BRASS_DARK, sw=1),
                P.line([(cx, v), (cx, v - d * 0.3)], BRASS_DARK, 1.2)]
    return out


# ------------------------------------------------------------------ the hall
def coat_rack(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 70, 160)
    d = shade(col, 0.6)
    out = [P.poly([(35, 150), (10, 160), (14, 162), (35, 154), (56, 162), (60, 160)], fill=d),
           P.rect(32, 14, 6, 140, fill=P.lit(col, 32, 0, 38, 0), stroke=d, sw=1),
           P.ellipse(29, 6, 12, 12, fill=BRASS, stroke=BRASS_DARK, sw=1)]
    for side in (-1, 1):
        out.append(P.path([("M", 35, 24), ("C", 35 + side * 14, 22, 35 + side * 22, 26, 35 + side * 24, 38)],
                          stroke=BRASS_DARK, sw=3))
        out.append(P.ellipse(35 + side * 24 - 3, 36, 6, 6, fill=BRASS))
    # a coat on the left hook, a hat on the right one
    out += [P.path([("M", 8, 42), ("C", 4, 70, 6, 100, 4, 118), ("L", 26, 118), ("C", 24, 96, 22, 64, 16, 40), ("Z",)],
                   fill="#3b4a6b", stroke=NIGHT, sw=1),
            P.ellipse(50, 40, 24, 10, fill="#2e2a2a"), P.rrect(54, 30, 16, 12, 4, fill="#2e2a2a")]
    return out


def glass_cabinet(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 100, 160)
    d = shade(col, 0.55)
    out = [P.rect(6, 150, 8, 10, fill=d), P.rect(86, 150, 8, 10, fill=d),
           P.rrect(0, 0, 100, 152, 4, fill=P.lit(col, 0, 0, 100, 152), stroke=d, sw=2),
           P.rect(-3, -4, 106, 8, fill=shade(col, 0.8), stroke=d, sw=1),
           P.rect(8, 10, 84, 132, fill=NIGHT)]
    # shelves and the instruments on them
    for v in (52, 96):
        out.append(P.rect(8, v, 84, 3, fill=shade(col, 0.7)))
    out += [P.ellipse(20, 30, 18, 18, stroke=BRASS, sw=2), P.line([(29, 48), (29, 52)], BRASS, 2),
            P.rect(56, 36, 22, 16, fill=shade(BRASS, 0.8)), P.ellipse(60, 80, 14, 14, fill="#6f86a8"),
            P.rect(24, 126, 30, 16, fill="#5b4636")]
    if state == "open":
        # the door swung out to the right: its edge seen against the cabinet
        out += [P.poly([(92, 8), (116, 16), (116, 138), (92, 146)], fill=GLASS, alpha=0.55, stroke=d, sw=2)]
    else:
        out += [P.rect(8, 10, 84, 132, fill=GLASS, alpha=0.35, stroke=d, sw=2),
                P.line([(50, 10), (50, 142)], d, 2),
                P.line([(16, 40), (40, 16)], "#ffffff", 2), P.line([(60, 60), (84, 36)], "#ffffff", 1.5),
                # the padlocked keyhole plate on the door
                P.rrect(44, 70, 12, 18, 2, fill=BRASS, stroke=BRASS_DARK, sw=1),
                P.ellipse(48, 74, 4, 4, fill=NIGHT), P.rect(49, 77, 2, 6, fill=NIGHT)]
    return out


def hall_clock(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 56, 180)
    d = shade(col, 0.55)
    out = [P.rect(2, 160, 52, 20, fill=shade(col, 0.85), stroke=d, sw=1.5),
           P.rect(8, 52, 40, 110, fill=P.lit(col, 8, 0, 48, 0), stroke=d, sw=1.5),
           P.path([("M", 0, 52), ("L", 0, 14), ("C", 10, 0, 46, 0, 56, 14), ("L", 56, 52), ("Z",)],
                  fill=P.lit(col, 0, 0, 56, 0), stroke=d, sw=1.5),
           P.ellipse(8, 12, 40, 38, fill=BRASS, stroke=BRASS_DARK, sw=1),
           P.ellipse(12, 16, 32, 30, fill=PAPER, stroke=BRASS_DARK, sw=1)]
    for k in range(12):
        a = k * math.pi / 6
        out.append(P.line([(28 + 13 * math.cos(a), 31 + 12 * math.sin(a)), (28 + 15 * math.cos(a), 31 + 14 * math.sin(a))],
                          "#3a3a3a", 1))
    out += [P.line([(28, 31), (28, 21)], "#2a2a2a", 1.6), P.line([(28, 31), (35, 34)], "#2a2a2a", 1.6),
            P.rrect(15, 64, 26, 84, 12, fill=NIGHT, stroke=BRASS_DARK, sw=1)]
    if state == "open":
        out += [P.line([(28, 66), (28, 120)], BRASS, 1.5), P.ellipse(22, 118, 12, 12, fill=BRASS, stroke=BRASS_DARK, sw=1),
                P.rect(18, 84, 5, 30, fill="#5b6870")]
    else:
        # the pendulum hangs still, an empty chain beside it
        out += [P.line([(28, 66), (28, 124)], BRASS, 1.5), P.ellipse(22, 122, 12, 12, fill=BRASS, stroke=BRASS_DARK, sw=1),
                P.line([(20, 66), (20, 104)], "#9aa0a6", 1.2), P.ellipse(17.5, 102, 5, 6, stroke="#9aa0a6", sw=1.2)]
    return out


def astrolabe(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 100, 140)
    d = BRASS_DARK
    out = [P.poly([(50, 98), (22, 138), (28, 140), (50, 106), (72, 140), (78, 138)], fill="#5b4636"),
           P.rect(47, 84, 6, 22, fill="#5b4636"),
           P.ellipse(6, 0, 88, 88, fill=P.lit(BRASS, 6, 0, 94, 88), stroke=d, sw=2),
           P.ellipse(14, 8, 72, 72, fill="#f3ecd8", stroke=d, sw=1.5),
           P.ellipse(26, 20, 48, 48, stroke=shade(BRASS, 0.75), sw=1)]
    for k in range(12):
        a = k * math.pi / 6
        out.append(P.line([(50 + 30 * math.cos(a), 44 + 30 * math.sin(a)), (50 + 34 * math.cos(a), 44 + 34 * math.sin(a))],
                          d, 1.5))
    if state in ("in", "done"):
        out.append(P.ellipse(46, 40, 8, 8, fill="#8fb07a", stroke=NIGHT, sw=1))
    else:
        out.append(P.ellipse(47, 41, 6, 6, fill=NIGHT, stroke=d, sw=1))
    if state == "done":
        out.append(P.poly([(48, 44), (72, 20), (52, 46)], fill="#c08a4b", stroke=shade("#c08a4b", 0.6), sw=1))
    return out


# ------------------------------------------------------------------ the library
def projector(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 100, 140)
    d = shade(col, 0.55)
    out = [P.line([(50, 70), (22, 140)], "#3a2f28", 3), P.line([(50, 70), (78, 140)], "#3a2f28", 3),
           P.line([(50, 70), (50, 140)], "#3a2f28", 3),
           P.rrect(18, 26, 56, 46, 5, fill=P.lit(col, 18, 26, 74, 72), stroke=d, sw=1.5),
           P.rect(38, 8, 14, 20, fill=shade(col, 0.8), stroke=d, sw=1), P.rect(35, 4, 20, 6, fill=BRASS),
           P.rect(74, 38, 16, 20, fill=BRASS, stroke=BRASS_DARK, sw=1)]
    if state == "lit":
        out += [P.ellipse(86, 36, 12, 24, fill=GLOW, stroke=BRASS_DARK, sw=1),
                P.poly([(92, 40), (100, 20), (100, 76), (92, 56)], fill=GLOW, alpha=0.5),
                P.ellipse(26, 34, 10, 8, fill=GLOW, alpha=0.8)]
    else:
        out.append(P.ellipse(86, 36, 12, 24, fill="#3b4556", stroke=BRASS_DARK, sw=1))
    return out


def reading_desk(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 170, 96)
    d = shade(col, 0.55)
    out = [P.rect(8, 30, 10, 66, fill=d), P.rect(152, 30, 10, 66, fill=d),
           P.rect(0, 22, 170, 12, fill=P.lit(col, 0, 22, 170, 34), stroke=d, sw=1.5),
           P.rect(40, 34, 90, 26, fill=shade(col, 0.9), stroke=d, sw=1.5),
           # a green-shaded lamp and an open book on the top
           P.rect(20, 4, 3, 18, fill=BRASS), P.path([("M", 8, 8), ("C", 12, -2, 32, -2, 36, 8), ("Z",)], fill="#3f6f4f"),
           P.poly([(100, 20), (124, 12), (148, 20)], fill=PAPER, stroke="#a89a7a", sw=1)]
    if state == "open":
        out += [P.rect(40, 60, 90, 12, fill=shade(col, 0.85), stroke=d, sw=1), P.rect(44, 34, 82, 22, fill=NIGHT)]
    else:
        out += _dials(P, 56, 47, 58)
    return out


def wall_safe(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 100, 100, "middle")
    d = shade(col, 0.5)
    out = [P.rect(0, 0, 100, 100, fill=shade(col, 0.7), stroke=d, sw=2),
           P.rect(8, 8, 84, 84, fill=NIGHT)]
    if state == "open":
        out.append(P.poly([(8, 8), (-14, 14), (-14, 86), (8, 92)], fill=P.lit(col, -14, 0, 8, 0), stroke=d, sw=1.5))
    else:
        out += [P.rect(8, 8, 84, 84, fill=P.lit(col, 8, 8, 92, 92), stroke=d, sw=1.5),
                P.ellipse(30, 18, 40, 40, fill=shade(col, 0.85), stroke=d, sw=1.5),
                P.line([(50, 22), (50, 54)], d, 3), P.line([(34, 38), (66, 38)], d, 3)]
        out += _dials(P, 14, 76, 72)
    return out


# ------------------------------------------------------------------ the dome
def chart_drawer(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 140, 100)
    d = shade(col, 0.55)
    out = [P.rect(4, 92, 10, 8, fill=d), P.rect(126, 92, 10, 8, fill=d),
           P.rect(0, 6, 140, 88, fill=P.lit(col, 0, 6, 140, 94), stroke=d, sw=1.5),
           P.rect(-4, 0, 148, 8, fill=shade(col, 0.85), stroke=d, sw=1),
           # a rolled chart and a brass globe on top
           P.rrect(12, -8, 60, 8, 4, fill=PAPER, stroke="#a89a7a", sw=1)]
    for i in range(5):
        v = 12 + i * 16
        out.append(P.rect(6, v, 128, 14, fill=shade(col, 1.06), stroke=d, sw=1))
        if not (i == 0 and state == "open"):
            out.append(P.rrect(60, v + 5, 20, 4, 2, fill=BRASS))
    if state == "open":
        out += [P.rect(2, 4, 136, 22, fill=shade(col, 1.1), stroke=d, sw=1), P.rect(8, 8, 124, 14, fill=NIGHT)]
    else:
        out += _dials(P, 96, 19, 34)
    return out


def telescope(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 160, 230)
    d = shade(col, 0.55)
    out = [P.line([(80, 130), (30, 230)], "#3a2f28", 5), P.line([(80, 130), (130, 230)], "#3a2f28", 5),
           P.line([(80, 130), (84, 228)], "#3a2f28", 5),
           P.rect(72, 118, 16, 22, fill=BRASS, stroke=BRASS_DARK, sw=1),
           # the long tube rising to the upper right, towards the shutter
           P.poly([(24, 158), (138, 18), (156, 32), (42, 172)], fill=P.lit(col, 24, 18, 156, 172), stroke=d, sw=2),
           P.poly([(132, 12), (150, 0), (168, 14), (156, 34)], fill=shade(col, 0.8), stroke=d, sw=2),
           P.line([(86, 80), (104, 94)], BRASS, 4), P.line([(54, 120), (72, 134)], BRASS, 4),
           P.rect(18, 160, 16, 14, fill=BRASS, stroke=BRASS_DARK, sw=1)]
    if state == "done":
        out.append(P.poly([(140, 10), (152, 2), (164, 14), (154, 28)], fill=GLASS, stroke=BRASS, sw=2))
    else:
        out.append(P.poly([(140, 10), (152, 2), (164, 14), (154, 28)], fill=NIGHT))
    return out


def winch(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 100, 160)
    d = shade(col, 0.55)
    out = [P.line([(50, 0), (50, 60)], "#9aa0a6", 2.5)]
    for v in range(4, 60, 8):
        out.append(P.ellipse(47, v, 6, 8, stroke="#9aa0a6", sw=1.2))
    out += [P.rect(10, 60, 80, 90, fill=P.lit(col, 10, 60, 90, 150), stroke=d, sw=1.5),
            P.rect(0, 150, 100, 10, fill=shade(col, 0.7))]
    # the drum and its big cog
    out.append(P.ellipse(22, 72, 56, 56, fill=shade(col, 0.85), stroke=d, sw=2))
    for k in range(12):
        a = k * math.pi / 6
        out.append(P.ellipse(50 + 28 * math.cos(a) - 4, 100 + 28 * math.sin(a) - 4, 8, 8, fill=shade(col, 0.85),
                             stroke=d, sw=1))
    out.append(P.ellipse(34, 84, 32, 32, fill=shade(col, 1.1), stroke=d, sw=1.5))
    if state in ("in", "done"):
        out += [P.rect(46, 96, 8, 8, fill=IRON), P.line([(50, 100), (84, 100)], "#6c7276", 5),
                P.ellipse(80, 94, 12, 12, fill="#5b4636")]
    else:
        out.append(P.rect(45, 95, 10, 10, fill=NIGHT, stroke=d, sw=1))
    return out


# ------------------------------------------------------------------ the workshop
def fuse_box(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 90, 110, "middle")
    d = shade(col, 0.5)
    out = [P.line([(45, -20), (45, 0)], "#2a2f38", 4),
           P.rrect(0, 0, 90, 110, 4, fill=P.lit(col, 0, 0, 90, 110), stroke=d, sw=2),
           P.rect(10, 24, 70, 60, fill=shade(col, 0.6), stroke=d, sw=1)]
    for i in range(3):
        u = 18 + i * 22
        filled = i < 2 or state == "lit"
        out.append(P.rect(u, 34, 10, 40, fill="#2a2f38"))
        if filled:
            out.append(P.rect(u + 1, 42, 8, 24, fill="#c0504d", stroke="#7a3030", sw=0.8))
    out += [P.poly([(45, 6), (39, 16), (44, 16), (40, 22), (50, 12), (45, 12), (49, 6)], fill="#e3c77a"),
            P.ellipse(68, 90, 12, 12, fill="#7fd07a" if state == "lit" else "#3b4a40", stroke=d, sw=1)]
    if state == "lit":
        out.append(P.ellipse(62, 84, 24, 24, fill=radial(*P.p(74, 96), 14 * P.s, 14 * P.s,
                                                         (0, "#b8ffb0", 0.7), (1, "#b8ffb0", 0))))
    return out


def old_press(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 130, 130)
    d = shade(col, 0.55)
    out = [P.rect(0, 118, 130, 12, fill=shade(col, 0.8), stroke=d, sw=1.5),
           P.rect(10, 20, 12, 100, fill=P.lit(col, 10, 0, 22, 0), stroke=d, sw=1),
           P.rect(108, 20, 12, 100, fill=P.lit(col, 108, 0, 120, 0), stroke=d, sw=1),
           P.rect(4, 12, 122, 14, fill=shade(col, 0.9), stroke=d, sw=1.5),
           P.rect(60, 0, 10, 14, fill=IRON)]
    plate_v = 72 if state == "done" else 94
    out += [P.rect(62, 26, 6, plate_v - 26, fill="#7d8590", stroke=IRON, sw=0.8)]
    for v in range(30, plate_v, 6):
        out.append(P.line([(62, v), (68, v + 3)], IRON, 1))
    out += [P.rect(24, plate_v, 82, 10, fill=IRON, stroke="#2a2f38", sw=1),
            P.rect(30, 104, 70, 14, fill="#5b4636" if state != "done" else "#e8e1c8", stroke=d, sw=1)]
    if state == "done":
        out.append(P.line([(30, 4), (100, 4)], "#8a969e", 5))
    else:
        out.append(P.rect(59, 2, 12, 8, fill=NIGHT))
    return out


def puzzle_box(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 110, 64)
    d = shade(col, 0.55)
    out = [P.poly([(0, 24), (20, 4), (110, 4), (90, 24)], fill=shade(col, 1.15), stroke=d, sw=1.5),
           P.rect(0, 24, 90, 40, fill=P.lit(col, 0, 24, 90, 64), stroke=d, sw=1.5),
           P.poly([(90, 24), (110, 4), (110, 44), (90, 64)], fill=shade(col, 0.8), stroke=d, sw=1.5)]
    for i in range(4):
        out.append(P.line([(6 + 22 * i, 28), (6 + 22 * i, 60)], shade(col, 0.8), 1))
    star = [(38 + 9 * math.cos(-math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
             14 + 6 * math.sin(-math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45)) for k in range(10)]
    out.append(P.poly(star, fill=BRASS if state in ("in", "done") else shade(col, 0.45)))
    out.append(P.ellipse(64, 9, 16, 10, fill="#b9c2c8" if state == "done" else shade(col, 0.45)))
    if state == "done":
        out.append(P.poly([(0, 24), (8, -12), (98, -12), (90, 24)], fill=shade(col, 1.2), stroke=d, sw=1.5, alpha=0.9))
    return out


def tool_shelf(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 130, 110, "middle")
    d = shade(col, 0.55)
    out = [P.rect(0, 0, 130, 110, fill="#6b5a48", stroke=d, sw=1.5)]
    for u in range(8, 130, 12):
        for v in range(8, 70, 12):
            out.append(P.ellipse(u, v, 2, 2, fill="#3a2f28"))
    out += [P.rect(-4, 76, 138, 6, fill=shade(col, 0.8), stroke=d, sw=1),
            # a hammer, a saw and a pair of pliers on their pegs
            P.rect(14, 10, 5, 40, fill="#a0724a"), P.rect(6, 8, 22, 9, fill=IRON),
            P.poly([(40, 12), (62, 12), (62, 56), (40, 44)], fill="#b9c2c8", stroke=IRON, sw=1),
            P.rrect(36, 6, 14, 12, 3, fill="#a0724a"),
            P.line([(100, 10), (94, 50)], "#c0504d", 4), P.line([(106, 10), (112, 50)], "#c0504d", 4),
            # jars and a box on the board
            P.rect(10, 84, 18, 22, fill="#8fa7b8", stroke=d, sw=1), P.rect(36, 90, 34, 16, fill="#8f765a", stroke=d, sw=1),
            P.rect(96, 86, 20, 20, fill="#a88f62", stroke=d, sw=1)]
    return out


# ------------------------------------------------------------------ the archive
def air_vent(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 110, 76, "middle")
    d = shade(col, 0.5)
    out = [P.rect(0, 0, 110, 76, fill=shade(col, 0.7), stroke=d, sw=2), P.rect(8, 8, 94, 60, fill="#151b26")]
    if state == "open":
        out.append(P.rect(8, 8, 94, 60, fill=radial(*P.p(55, 38), 40 * P.s, 26 * P.s, (0, "#2f3b4f"), (1, "#10151e"))))
    else:
        out.append(P.rect(8, 8, 94, 60, fill=P.lit(col, 8, 8, 102, 68), stroke=d, sw=1))
        for v in range(14, 64, 8):
            out.append(P.rect(14, v, 82, 4, fill=shade(col, 0.5)))
        for u, v in ((12, 12), (94, 12), (12, 60), (94, 60)):
            out.append(P.ellipse(u - 3, v - 3, 6, 6, fill="#b9c2c8", stroke=d, sw=1))
    return out


def archive_safe(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 110, 140)
    d = shade(col, 0.5)
    out = [P.rect(6, 130, 14, 10, fill="#2a2f38"), P.rect(90, 130, 14, 10, fill="#2a2f38"),
           P.rrect(0, 0, 110, 132, 6, fill=P.lit(col, 0, 0, 110, 132), stroke=d, sw=2),
           P.rect(10, 10, 90, 112, fill=NIGHT)]
    if state == "open":
        out += [P.poly([(100, 10), (124, 18), (124, 120), (100, 122)], fill=P.lit(col, 100, 0, 124, 0), stroke=d, sw=1.5),
                P.rect(12, 64, 86, 3, fill=shade(col, 0.7))]
    else:
        out += [P.rect(10, 10, 90, 112, fill=P.lit(col, 10, 10, 100, 122), stroke=d, sw=1.5),
                P.ellipse(33, 26, 44, 44, stroke=BRASS, sw=3)]
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            out.append(P.line([(55, 48), (55 + 26 * math.cos(a), 48 + 26 * math.sin(a))], BRASS, 3))
        out += [P.ellipse(50, 43, 10, 10, fill=BRASS)] + _dials(P, 18, 96, 74)
    return out


def floor_grate(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 160, 60, "middle")
    d = shade(col, 0.5)
    out = [P.poly([(20, 0), (140, 0), (160, 60), (0, 60)], fill=shade(col, 0.8), stroke=d, sw=2),
           P.poly([(28, 6), (132, 6), (148, 54), (12, 54)], fill="#0d1118")]
    if state != "open":
        out.append(P.ellipse(90, 26, 8, 5, fill="#fff3c0", alpha=0.9))
    for i in range(1, 8):
        t = i / 8
        out.append(P.line([(28 + 104 * t, 6), (12 + 136 * t, 54)], col, 3))
    out.append(P.line([(20, 30), (140, 30)], col, 3))
    return out


def map_chest(x, y, w, h, col, state):
    P = Pen(x, y, w, h, 150, 86)
    d = shade(col, 0.55)
    out = [P.rect(0, 30, 150, 56, fill=P.lit(col, 0, 30, 150, 86), stroke=d, sw=1.5)]
    if state == "open":
        out += [P.poly([(0, 30), (10, -4), (140, -4), (150, 30)], fill=shade(col, 1.1), stroke=d, sw=1.5),
                P.rect(6, 30, 138, 10, fill=NIGHT)]
    else:
        out += [P.path([("M", 0, 30), ("C", 0, 6, 150, 6, 150, 30), ("Z",)], fill=shade(col, 1.1), stroke=d, sw=1.5),
                P.rrect(66, 26, 18, 16, 2, fill=BRASS, stroke=BRASS_DARK, sw=1)]
        out += _dials(P, 45, 66, 60)
    for u in (0, 142):
        out.append(P.rect(u, 30, 8, 56, fill=BRASS, alpha=0.8))
    out.append(P.rect(0, 78, 150, 8, fill=shade(col, 0.7)))
    return out


DRAWINGS = {f.__name__: f for f in (
    coat_rack, glass_cabinet, hall_clock, astrolabe, projector, reading_desk, wall_safe, chart_drawer, telescope,
    winch, fuse_box, old_press, puzzle_box, tool_shelf, air_vent, archive_safe, floor_grate, map_chest)}


def draw(kind, x, y, w, h, col, state=None):
    return DRAWINGS[kind](x, y, w, h, col, state)

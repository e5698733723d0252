"""The toymaker's house, thing by thing: the picture of each zoom spot,
drawn in a box (x, y, w, h) of any size, so that the spot's picture on
its view and the big one behind its close-up are the same thing. Each
spot's "look" in levels/level2/level.json names its drawing here.

Every drawing is made on a unit box (u, v from 0 to 1 across and down)
and keeps its own proportions (ASPECT, width over height): in a box of
other proportions it is drawn as large as fits, standing on the box's
foot and centred across.
"""

import math

from kit.doc import GOLD, PAPER, WHITE, ellipse, line, poly, rect, rrect, shade

INK = "#3a3430"
WOOD = "#a0784f"
WOOD_DARK = "#6f5136"
BRASS = "#c9a227"
STEEL = "#9aa4aa"
GLASS = "#cfe6f0"
TOYS = ["#c0504d", "#6f9bb8", "#e3c77a", "#8fb07a", "#e6a0b4", "#9a86b5"]


class Box:
    """Maps unit coordinates onto a box of the view."""

    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h
        self.s = min(w, h)

    def p(self, u, v):
        return self.x + u * self.w, self.y + v * self.h

    def rect(self, u, v, du, dv, **kw):
        return rect(self.x + u * self.w, self.y + v * self.h, du * self.w, dv * self.h, **kw)

    def rrect(self, u, v, du, dv, r, **kw):
        return rrect(self.x + u * self.w, self.y + v * self.h, du * self.w, dv * self.h, r * self.s, **kw)

    def ell(self, u, v, du, dv, **kw):
        return ellipse(self.x + u * self.w, self.y + v * self.h, du * self.w, dv * self.h, **kw)

    def circle(self, u, v, r, **kw):
        """A circle of radius r (a fraction of the box's smaller side) centred at (u, v)."""
        cx, cy = self.p(u, v)
        rr = r * self.s
        return ellipse(cx - rr, cy - rr, 2 * rr, 2 * rr, **kw)

    def poly(self, pts, **kw):
        return poly([self.p(u, v) for u, v in pts], **kw)

    def line(self, pts, colour, sw):
        return line([self.p(u, v) for u, v in pts], colour, sw * self.s)

    def sw(self, f=0.02):
        return max(1.0, f * self.s)


# ------------------------------------------------------------------ front room (a1)
def writing_desk(b, c):
    d, l = shade(c, 0.65), shade(c, 1.15)
    return [b.rect(0.0, 0.18, 1.0, 0.1, fill=l, stroke=d, sw=b.sw()),            # top
            b.rect(0.04, 0.28, 0.1, 0.72, fill=c, stroke=d, sw=b.sw()),           # left leg
            b.rect(0.52, 0.28, 0.44, 0.72, fill=c, stroke=d, sw=b.sw()),          # drawer pedestal
            b.rect(0.56, 0.34, 0.36, 0.2, fill=l, stroke=d, sw=b.sw(0.012)),
            b.rect(0.56, 0.6, 0.36, 0.34, fill=l, stroke=d, sw=b.sw(0.012))] + \
        [b.circle(0.6 + 0.09 * i, 0.44, 0.035, fill=BRASS, stroke=d, sw=b.sw(0.01)) for i in range(4)] + \
        [b.rect(0.7, 0.75, 0.08, 0.04, fill=BRASS),
         b.rect(0.12, 0.0, 0.2, 0.18, fill=shade(PAPER, 0.95), stroke=d, sw=b.sw(0.01)),  # a book lying open
         b.line([(0.22, 0.02), (0.22, 0.17)], d, 0.01),
         b.poly([(0.38, 0.18), (0.4, 0.02), (0.42, 0.18)], fill=INK)]                 # a quill in its pot


def umbrella_stand(b, c):
    d = shade(c, 0.65)
    return [b.line([(0.3, 0.45), (0.22, 0.0), (0.12, 0.02)], "#3d4a58", 0.06),
            b.line([(0.5, 0.45), (0.52, 0.04), (0.66, 0.02), (0.7, 0.1)], "#8f3a36", 0.06),
            b.poly([(0.42, 0.45), (0.7, 0.1), (0.78, 0.45)], fill="#5f8361", stroke=shade("#5f8361", 0.6), sw=b.sw()),
            b.rect(0.1, 0.42, 0.8, 0.58, fill=c, stroke=d, sw=b.sw()),
            b.ell(0.1, 0.37, 0.8, 0.1, fill=shade(c, 0.55), stroke=d, sw=b.sw()),
            b.rect(0.1, 0.6, 0.8, 0.06, fill=shade(c, 1.2)), b.rect(0.1, 0.86, 0.8, 0.06, fill=shade(c, 1.2))]


def sewing_box(b, c):
    d = shade(c, 0.65)
    return [b.rrect(0.04, 0.34, 0.92, 0.66, 0.06, fill=c, stroke=d, sw=b.sw()),
            b.rrect(0.0, 0.18, 1.0, 0.22, 0.06, fill=shade(c, 1.15), stroke=d, sw=b.sw()),
            b.rect(0.42, 0.36, 0.16, 0.12, fill=BRASS, stroke=d, sw=b.sw(0.01)),
            b.rect(0.7, 0.0, 0.14, 0.18, fill="#e6d3a0", stroke=d, sw=b.sw(0.01)),      # a spool on the lid
            b.rect(0.68, 0.04, 0.18, 0.1, fill="#6f9bb8"),
            b.line([(0.84, 0.08), (0.96, 0.24)], "#6f9bb8", 0.015),
            b.line([(0.2, 0.6), (0.8, 0.6)], shade(c, 1.3), 0.02)]


def flower_pot(b, c):
    leaf, pot = "#6f9f5f", "#b5694f"
    return [b.line([(0.5, 0.55), (0.5, 0.15)], "#4d7a45", 0.04),
            b.ell(0.16, 0.18, 0.36, 0.16, fill=leaf, stroke="#4d7a45", sw=b.sw(0.01)),
            b.ell(0.48, 0.1, 0.36, 0.16, fill=leaf, stroke="#4d7a45", sw=b.sw(0.01)),
            b.ell(0.2, 0.36, 0.3, 0.12, fill=leaf, stroke="#4d7a45", sw=b.sw(0.01)),
            b.circle(0.5, 0.1, 0.1, fill=c, stroke=shade(c, 0.6), sw=b.sw(0.01)),
            b.circle(0.5, 0.1, 0.04, fill=GOLD),
            b.poly([(0.12, 0.55), (0.88, 0.55), (0.76, 1.0), (0.24, 1.0)], fill=pot, stroke=shade(pot, 0.65), sw=b.sw()),
            b.rect(0.08, 0.52, 0.84, 0.1, fill=shade(pot, 1.1), stroke=shade(pot, 0.65), sw=b.sw()),
            b.ell(0.16, 0.5, 0.68, 0.06, fill="#5a4030")]


def cushion(b, c):
    d = shade(c, 0.65)
    return [b.poly([(0.02, 0.3), (0.5, 0.18), (0.98, 0.3), (0.94, 0.94), (0.5, 1.0), (0.06, 0.94)],
                   fill=c, stroke=d, sw=b.sw()),
            b.poly([(0.16, 0.4), (0.5, 0.32), (0.84, 0.4), (0.8, 0.84), (0.5, 0.9), (0.2, 0.84)], fill=shade(c, 1.12)),
            b.circle(0.5, 0.6, 0.06, fill=shade(c, 0.7))] + \
        [b.circle(u, v, 0.05, fill=GOLD) for u, v in ((0.02, 0.3), (0.98, 0.3), (0.94, 0.94), (0.06, 0.94))]


def letter_tray(b, c):
    d = shade(c, 0.65)
    return [b.rect(0.12, 0.1, 0.7, 0.5, fill=PAPER, stroke="#b9b0a0", sw=b.sw(0.01)),
            b.rect(0.2, 0.02, 0.66, 0.5, fill="#f0e2b6", stroke="#b9a070", sw=b.sw(0.01)),
            b.line([(0.28, 0.16), (0.7, 0.16)], "#8a7a62", 0.02), b.line([(0.28, 0.26), (0.62, 0.26)], "#8a7a62", 0.02),
            b.poly([(0.0, 0.5), (1.0, 0.5), (0.94, 1.0), (0.06, 1.0)], fill=c, stroke=d, sw=b.sw()),
            b.rect(0.0, 0.5, 1.0, 0.1, fill=shade(c, 1.2))]


def sampler(b, c):
    d = shade(c, 0.55)
    out = [b.rect(0, 0, 1, 1, fill=WOOD, stroke=WOOD_DARK, sw=b.sw()),
           b.rect(0.1, 0.1, 0.8, 0.8, fill="#f3ecdc")]
    for i in range(7):                                   # cross-stitch border
        out.append(b.line([(0.16 + 0.1 * i, 0.16), (0.2 + 0.1 * i, 0.2)], "#c0504d", 0.02))
        out.append(b.line([(0.16 + 0.1 * i, 0.84), (0.2 + 0.1 * i, 0.8)], "#c0504d", 0.02))
    out += [b.circle(0.5, 0.45, 0.14, fill="#e3c77a", stroke="#c08a2b", sw=b.sw(0.015)),
            b.line([(0.3, 0.68), (0.7, 0.68)], d, 0.02)]
    return out


def coat(b, c):
    d = shade(c, 0.65)
    return [b.rect(0.3, 0.0, 0.4, 0.06, fill=WOOD_DARK), b.line([(0.5, 0.04), (0.5, 0.12)], "#4a4a48", 0.04),
            b.poly([(0.3, 0.12), (0.7, 0.12), (0.95, 0.3), (1.0, 1.0), (0.0, 1.0), (0.05, 0.3)], fill=c, stroke=d, sw=b.sw()),
            b.poly([(0.38, 0.12), (0.5, 0.4), (0.62, 0.12)], fill=shade(c, 1.2), stroke=d, sw=b.sw(0.01)),
            b.line([(0.5, 0.4), (0.5, 1.0)], d, 0.015)] + \
        [b.circle(0.56, 0.5 + 0.14 * i, 0.03, fill=BRASS) for i in range(3)] + \
        [b.ell(0.1, 0.62, 0.34, 0.24, fill=shade(c, 1.12), stroke=d, sw=b.sw(0.01)),      # the bulging pocket
         b.rect(0.1, 0.62, 0.34, 0.06, fill=shade(c, 0.85))]


# ------------------------------------------------------------------ workshop (a2)
def gumball_machine(b, c):
    balls = [(0.38, 0.3), (0.52, 0.22), (0.62, 0.36), (0.44, 0.44), (0.58, 0.5), (0.34, 0.52), (0.5, 0.34)]
    return [b.circle(0.5, 0.36, 0.3, fill=GLASS, stroke="#8aa4b4", sw=b.sw())] + \
        [b.circle(u, v, 0.06, fill=TOYS[i % 6]) for i, (u, v) in enumerate(balls)] + \
        [b.ell(0.3, 0.04, 0.4, 0.08, fill=shade(c, 0.8)),
         b.poly([(0.3, 0.64), (0.7, 0.64), (0.8, 1.0), (0.2, 1.0)], fill=c, stroke=shade(c, 0.6), sw=b.sw()),
         b.rect(0.44, 0.7, 0.12, 0.04, fill=INK),                                    # the coin slot
         b.circle(0.5, 0.84, 0.06, fill=STEEL, stroke=shade(STEEL, 0.6), sw=b.sw(0.01))]


def wall_clock(b, c):
    d = shade(c, 0.65)
    return [b.rect(0.3, 0.48, 0.4, 0.5, fill=c, stroke=d, sw=b.sw()),
            b.rect(0.38, 0.56, 0.24, 0.34, fill=shade(c, 0.5)),
            b.line([(0.5, 0.56), (0.5, 0.82)], BRASS, 0.02), b.circle(0.5, 0.84, 0.05, fill=BRASS),
            b.circle(0.5, 0.3, 0.3, fill=c, stroke=d, sw=b.sw()),
            b.circle(0.5, 0.3, 0.24, fill=PAPER, stroke=d, sw=b.sw(0.01))] + \
        [b.circle(0.5 + 0.2 * math.cos(a * math.pi / 6) * (b.s / b.w), 0.3 + 0.2 * math.sin(a * math.pi / 6) * (b.s / b.h),
                  0.012, fill=INK) for a in range(12)] + \
        [b.line([(0.5, 0.3), (0.5, 0.16)], INK, 0.025), b.line([(0.5, 0.3), (0.6, 0.33)], INK, 0.025)] + \
        [b.circle(0.5 + 0.24 * math.cos(a) * (b.s / b.w), 0.3 + 0.24 * math.sin(a) * (b.s / b.h), 0.018, fill=STEEL)
         for a in (0.8, 2.35, 3.9, 5.5)]


def crate(b, c, nails=True):
    d = shade(c, 0.62)
    out = [b.rect(0, 0.1, 1, 0.9, fill=c, stroke=d, sw=b.sw())]
    for v in (0.35, 0.6, 0.85):
        out.append(b.line([(0.0, v), (1.0, v)], d, 0.01))
    out += [b.rect(0.0, 0.1, 1.0, 0.12, fill=shade(c, 1.15), stroke=d, sw=b.sw()),
            b.line([(0.05, 0.95), (0.95, 0.25)], shade(c, 0.75), 0.05)]
    if nails:
        out += [b.circle(u, 0.16, 0.02, fill=INK) for u in (0.06, 0.3, 0.7, 0.94)]
    return out


def workbench(b, c):
    d, l = shade(c, 0.65), shade(c, 1.15)
    return [b.rect(0.0, 0.3, 1.0, 0.12, fill=l, stroke=d, sw=b.sw()),
            b.rect(0.04, 0.42, 0.08, 0.58, fill=c, stroke=d, sw=b.sw()),
            b.rect(0.88, 0.42, 0.08, 0.58, fill=c, stroke=d, sw=b.sw()),
            b.rect(0.04, 0.84, 0.92, 0.05, fill=d),
            b.rect(0.3, 0.44, 0.4, 0.2, fill=c, stroke=d, sw=b.sw()),                  # the drawer with its dials
            b.rect(0.46, 0.58, 0.08, 0.03, fill=BRASS)] + \
        [b.circle(0.38 + 0.08 * i, 0.52, 0.03, fill=BRASS, stroke=d, sw=b.sw(0.01)) for i in range(4)] + \
        [b.rect(0.06, 0.14, 0.1, 0.16, fill=STEEL, stroke=shade(STEEL, 0.6), sw=b.sw(0.01)),  # a vice
         b.rect(0.6, 0.22, 0.3, 0.08, fill=WOOD, stroke=WOOD_DARK, sw=b.sw(0.01))]


def paint_pot(b, c):
    d = shade(c, 0.65)
    return [b.line([(0.62, 0.3), (0.82, 0.0)], WOOD, 0.06),
            b.rect(0.14, 0.3, 0.72, 0.7, fill=STEEL, stroke=shade(STEEL, 0.6), sw=b.sw()),
            b.ell(0.14, 0.22, 0.72, 0.16, fill=c, stroke=shade(STEEL, 0.6), sw=b.sw()),
            b.poly([(0.2, 0.32), (0.3, 0.32), (0.28, 0.6), (0.24, 0.6)], fill=c),
            b.poly([(0.6, 0.32), (0.72, 0.32), (0.68, 0.5), (0.64, 0.5)], fill=c),
            b.rect(0.14, 0.66, 0.72, 0.18, fill=PAPER, stroke=d, sw=b.sw(0.01)),
            b.circle(0.5, 0.75, 0.07, fill=c)]


def apron(b, c):
    d = shade(c, 0.65)
    return [b.line([(0.5, 0.0), (0.5, 0.06)], "#4a4a48", 0.04),
            b.line([(0.3, 0.22), (0.5, 0.05), (0.7, 0.22)], d, 0.025),
            b.poly([(0.3, 0.2), (0.7, 0.2), (0.72, 0.42), (0.92, 0.46), (0.86, 1.0), (0.14, 1.0), (0.08, 0.46), (0.28, 0.42)],
                   fill=c, stroke=d, sw=b.sw()),
            b.line([(0.08, 0.46), (0.0, 0.6)], d, 0.02), b.line([(0.92, 0.46), (1.0, 0.6)], d, 0.02),
            b.rect(0.26, 0.6, 0.48, 0.26, fill=shade(c, 0.88), stroke=d, sw=b.sw(0.01)),       # the deep pocket
            b.line([(0.5, 0.6), (0.5, 0.86)], d, 0.01)]


def puzzle_box(b, c):
    d = shade(c, 0.62)
    out = [b.rect(0.0, 0.32, 1.0, 0.68, fill=c, stroke=d, sw=b.sw()),
           b.poly([(0.0, 0.32), (0.12, 0.0), (0.88, 0.0), (1.0, 0.32)], fill=shade(c, 1.15), stroke=d, sw=b.sw())]
    out += [b.poly([(0.2 + 0.22 * i, 0.28), (0.25 + 0.2 * i, 0.05), (0.4 + 0.2 * i, 0.05), (0.38 + 0.22 * i, 0.28)],
                   fill="#34465a") for i in range(3)]
    out += [b.circle(u, v, 0.035, fill=STEEL, stroke=INK, sw=b.sw(0.01)) for u, v in ((0.06, 0.4), (0.94, 0.4),
                                                                                    (0.06, 0.9), (0.94, 0.9))]
    out += [b.line([(0.3, 0.66), (0.7, 0.66)], shade(c, 1.3), 0.02)]
    return out


def wood_pile(b, c):
    d = shade(c, 0.6)
    out = []
    for j, (v, u0, u1) in enumerate(((0.7, 0.0, 1.0), (0.42, 0.06, 0.92), (0.14, 0.16, 0.8))):
        out.append(b.rect(u0, v, u1 - u0, 0.28, fill=shade(c, 1.0 + 0.08 * j), stroke=d, sw=b.sw()))
        out.append(b.ell(u1 - 0.06, v, 0.1, 0.28, fill=shade(c, 1.25), stroke=d, sw=b.sw(0.01)))
        out.append(b.line([(u0 + 0.05, v + 0.14), (u1 - 0.12, v + 0.14)], d, 0.01))
    return out


def key_hook(b, c):
    d = shade(c, 0.6)
    return [b.rrect(0.0, 0.0, 1.0, 0.5, 0.08, fill=WOOD, stroke=WOOD_DARK, sw=b.sw()),
            b.circle(0.1, 0.12, 0.04, fill=INK), b.circle(0.9, 0.12, 0.04, fill=INK)] + \
        [b.line([(u, 0.3), (u, 0.5), (u + 0.06, 0.56)], c, 0.04) for u in (0.25, 0.5, 0.75)]


def tool_chest(b, c):
    d = shade(c, 0.62)
    return [b.rect(0.0, 0.34, 1.0, 0.66, fill=c, stroke=d, sw=b.sw()),
            b.rrect(0.0, 0.08, 1.0, 0.3, 0.05, fill=shade(c, 1.15), stroke=d, sw=b.sw()),
            b.rect(0.36, 0.0, 0.28, 0.1, fill=d),
            b.rect(0.44, 0.36, 0.12, 0.14, fill=BRASS, stroke=d, sw=b.sw(0.01)),
            b.rect(0.1, 0.3, 0.12, 0.1, fill="#9a5a38"), b.rect(0.78, 0.3, 0.12, 0.1, fill="#9a5a38"),   # rusty hinges
            b.circle(0.15, 0.36, 0.02, fill="#6f3a22"), b.circle(0.84, 0.36, 0.02, fill="#6f3a22"),
            b.line([(0.1, 0.7), (0.9, 0.7)], d, 0.01)]


# ------------------------------------------------------------------ attic (a3)
def old_trunk(b, c):
    d = shade(c, 0.6)
    return [b.rect(0.0, 0.38, 1.0, 0.62, fill=c, stroke=d, sw=b.sw()),
            b.poly([(0.0, 0.4), (0.0, 0.2), (0.1, 0.06), (0.9, 0.06), (1.0, 0.2), (1.0, 0.4)],
                   fill=shade(c, 1.12), stroke=d, sw=b.sw()),
            b.rect(0.16, 0.06, 0.06, 0.94, fill="#5e4c3b"), b.rect(0.78, 0.06, 0.06, 0.94, fill="#5e4c3b"),
            b.rect(0.3, 0.4, 0.4, 0.2, fill=BRASS, stroke=d, sw=b.sw(0.01))] + \
        [b.circle(0.36 + 0.093 * i, 0.5, 0.035, fill=PAPER, stroke=d, sw=b.sw(0.01)) for i in range(4)]


def high_shelf(b, c):
    d = shade(c, 0.6)
    return [b.rect(0.0, 0.78, 1.0, 0.12, fill=c, stroke=d, sw=b.sw()),
            b.poly([(0.08, 0.9), (0.22, 0.9), (0.08, 1.0)], fill=d), b.poly([(0.92, 0.9), (0.78, 0.9), (0.92, 1.0)], fill=d),
            b.rect(0.62, 0.42, 0.2, 0.36, fill="#9a86b5", stroke=d, sw=b.sw(0.01)),
            b.rect(0.5, 0.5, 0.1, 0.28, fill="#6f9bb8", stroke=d, sw=b.sw(0.01))]


def blanket(b, c):
    d = shade(c, 0.65)
    return [b.poly([(0.0, 1.0), (0.06, 0.5), (0.24, 0.2), (0.46, 0.3), (0.62, 0.08), (0.86, 0.28), (0.98, 0.6), (1.0, 1.0)],
                   fill=c, stroke=d, sw=b.sw()),
            b.line([(0.2, 0.9), (0.3, 0.4)], d, 0.015), b.line([(0.5, 0.95), (0.6, 0.3)], d, 0.015),
            b.line([(0.8, 0.9), (0.84, 0.45)], d, 0.015)] + \
        [b.line([(0.06, 0.55 + 0.1 * i), (0.96, 0.62 + 0.1 * i)], shade(c, 1.25), 0.02) for i in range(3)]


def toy_shelf(b, c):
    """The glass-fronted toy shelf: two shelves of eight places each."""
    d = shade(c, 0.6)
    out = [b.rect(0.0, 0.0, 1.0, 1.0, fill=c, stroke=d, sw=b.sw()),
           b.rect(0.04, 0.06, 0.92, 0.4, fill=shade(c, 0.55)), b.rect(0.04, 0.54, 0.92, 0.4, fill=shade(c, 0.55))]
    for j in range(2):
        for i in range(8):
            out.append(b.rect(0.06 + 0.113 * i, 0.12 + 0.48 * j, 0.09, 0.3, stroke=shade(c, 0.85), sw=b.sw(0.008)))
    return out


def glass_front(b):
    """Glass over a shelf or a case: a pale pane with two light streaks."""
    return [b.rect(0.02, 0.03, 0.96, 0.94, fill=GLASS, alpha=0.35, stroke="#8aa4b4", sw=b.sw(0.012)),
            b.poly([(0.1, 0.9), (0.22, 0.1), (0.28, 0.1), (0.16, 0.9)], fill=WHITE, alpha=0.45),
            b.poly([(0.6, 0.9), (0.68, 0.1), (0.71, 0.1), (0.63, 0.9)], fill=WHITE, alpha=0.35)]


def tea_chest(b, c):
    d = shade(c, 0.62)
    return [b.rect(0.0, 0.08, 1.0, 0.92, fill=c, stroke=d, sw=b.sw()),
            b.line([(0.0, 0.08), (1.0, 1.0)], d, 0.01),
            b.rect(-0.02, 0.22, 1.04, 0.12, fill=WOOD, stroke=WOOD_DARK, sw=b.sw(0.01)),         # the boards
            b.rect(-0.02, 0.52, 1.04, 0.12, fill=WOOD, stroke=WOOD_DARK, sw=b.sw(0.01)),
            b.poly([(0.1, 0.74), (0.9, 0.7), (0.9, 0.82), (0.1, 0.86)], fill=WOOD, stroke=WOOD_DARK, sw=b.sw(0.01))] + \
        [b.circle(u, v, 0.022, fill=INK) for u in (0.06, 0.94) for v in (0.28, 0.58)] + \
        [b.rect(0.3, 0.38, 0.4, 0.1, fill="#c0504d"), b.rect(0.36, 0.4, 0.28, 0.06, fill=GOLD)]


def telescope(b, c):
    d = shade(c, 0.6)
    return [b.line([(0.5, 0.5), (0.2, 1.0)], WOOD_DARK, 0.05), b.line([(0.5, 0.5), (0.8, 1.0)], WOOD_DARK, 0.05),
            b.line([(0.5, 0.5), (0.52, 1.0)], WOOD_DARK, 0.05),
            b.poly([(0.08, 0.52), (0.86, 0.12), (0.92, 0.26), (0.14, 0.66)], fill=c, stroke=d, sw=b.sw()),
            b.poly([(0.82, 0.08), (0.98, 0.0), (1.0, 0.32), (0.9, 0.34)], fill=shade(c, 1.15), stroke=d, sw=b.sw()),
            b.ell(0.94, 0.02, 0.06, 0.3, fill="#9fc6d8", stroke=d, sw=b.sw(0.01)),
            b.poly([(0.0, 0.56), (0.1, 0.5), (0.14, 0.66), (0.04, 0.7)], fill=shade(c, 0.8), stroke=d, sw=b.sw()),
            b.circle(0.5, 0.4, 0.05, fill="#9a5a38", stroke=d, sw=b.sw(0.01))]      # the rusted joint


def glass_cabinet(b, c):
    d = WOOD_DARK
    out = [b.rect(0.0, 0.0, 1.0, 1.0, fill=WOOD, stroke=d, sw=b.sw()),
           b.rect(0.1, 0.06, 0.8, 0.8, fill=shade(c, 0.8)),
           b.rect(0.1, 0.44, 0.8, 0.04, fill=WOOD),
           b.rect(0.2, 0.26, 0.22, 0.18, fill="#9a86b5", stroke=shade("#9a86b5", 0.6), sw=b.sw(0.01))]  # the music box
    out += glass_front(Box(*b.p(0.1, 0.06), 0.8 * b.w, 0.8 * b.h))
    out += [b.circle(0.82, 0.5, 0.025, fill=BRASS), b.rect(0.04, 0.9, 0.12, 0.1, fill=d), b.rect(0.84, 0.9, 0.12, 0.1, fill=d)]
    return out


def star_chart(b, c):
    out = [b.rect(0, 0, 1, 1, fill=WOOD, stroke=WOOD_DARK, sw=b.sw()), b.rect(0.08, 0.08, 0.84, 0.84, fill=c)]
    for u, v in ((0.25, 0.3), (0.45, 0.62), (0.66, 0.28), (0.78, 0.7)):
        cx, cy = b.p(u, v)
        r = 0.07 * b.s
        pts = [(cx + math.cos(-math.pi / 2 + i * math.pi / 5) * (r if i % 2 == 0 else r * 0.42),
                cy + math.sin(-math.pi / 2 + i * math.pi / 5) * (r if i % 2 == 0 else r * 0.42)) for i in range(10)]
        out.append(poly(pts, fill="#f2d45c"))
    out += [b.line([(0.25, 0.3), (0.45, 0.62), (0.66, 0.28), (0.78, 0.7)], "#a9b8c8", 0.01)]
    return out


def tied_sack(b, c):
    d = shade(c, 0.62)
    return [b.poly([(0.4, 0.22), (0.2, 0.4), (0.06, 0.75), (0.16, 1.0), (0.84, 1.0), (0.94, 0.75), (0.8, 0.4), (0.6, 0.22)],
                   fill=c, stroke=d, sw=b.sw()),
            b.poly([(0.4, 0.22), (0.3, 0.0), (0.5, 0.08), (0.7, 0.0), (0.6, 0.22)], fill=shade(c, 1.1), stroke=d, sw=b.sw()),
            b.rect(0.37, 0.18, 0.26, 0.07, fill=STEEL, stroke="#5f686e", sw=b.sw(0.01)),       # the wire
            b.line([(0.63, 0.2), (0.72, 0.28), (0.68, 0.34)], "#5f686e", 0.02),
            b.line([(0.3, 0.6), (0.4, 0.9)], d, 0.01), b.line([(0.7, 0.55), (0.64, 0.9)], d, 0.01)]


def chalk_art(b, c):
    chalk = "#f0f0ea"
    return [b.rect(0.0, 0.0, 1.0, 1.0, fill="#3f4a44", stroke=WOOD_DARK, sw=b.sw(0.03)),
            b.circle(0.3, 0.42, 0.18, stroke=chalk, sw=b.sw(0.02)),
            b.line([(0.6, 0.2), (0.86, 0.2), (0.86, 0.62), (0.6, 0.62), (0.6, 0.2)], chalk, 0.015),
            b.line([(0.12, 0.84), (0.3, 0.76), (0.5, 0.86), (0.7, 0.76), (0.88, 0.84)], chalk, 0.015)]


def toy_chest(b, c):
    d = shade(c, 0.6)
    return [b.rect(0.0, 0.34, 1.0, 0.66, fill=c, stroke=d, sw=b.sw()),
            b.rrect(0.0, 0.1, 1.0, 0.28, 0.05, fill=shade(c, 1.12), stroke=d, sw=b.sw()),
            b.circle(0.16, 0.66, 0.12, fill="#e3c77a", stroke=d, sw=b.sw(0.01)),      # painted on: a star
            b.circle(0.84, 0.66, 0.12, fill="#6f9bb8", stroke=d, sw=b.sw(0.01)),
            b.rect(0.3, 0.42, 0.4, 0.2, fill=PAPER, stroke=d, sw=b.sw(0.01))] + \
        [b.circle(0.36 + 0.093 * i, 0.52, 0.035, fill=BRASS, stroke=d, sw=b.sw(0.01)) for i in range(4)] + \
        [b.rect(0.1, 0.0, 0.08, 0.1, fill="#8fb07a"), b.circle(0.14, 0.0, 0.05, fill="#e6a0b4")]   # a toy peeps out


# ------------------------------------------------------------------ toy shop (a4)
def barrel_organ(b, c):
    d = shade(c, 0.6)
    out = [b.rect(0.06, 0.3, 0.88, 0.56, fill=c, stroke=d, sw=b.sw())]
    for i in range(7):                                     # the pipes over the case
        h = 0.3 - 0.03 * abs(i - 3)
        out.append(b.rrect(0.14 + 0.1 * i, 0.3 - h, 0.07, h, 0.02, fill=BRASS, stroke=shade(BRASS, 0.6), sw=b.sw(0.01)))
    out += [b.rect(0.18, 0.42, 0.64, 0.3, fill=shade(c, 1.2), stroke=d, sw=b.sw(0.01)),
            b.circle(0.5, 0.57, 0.1, fill=shade(c, 0.8), stroke=d, sw=b.sw(0.01)),
            b.rect(0.94, 0.5, 0.06, 0.08, fill=INK)] + \
        [b.circle(u, 0.92, 0.08, fill=WOOD_DARK, stroke=INK, sw=b.sw(0.01)) for u in (0.2, 0.8)]   # on its cart
    return out


def showcase(b, c):
    out = [b.rect(0.0, 0.56, 1.0, 0.44, fill=WOOD, stroke=WOOD_DARK, sw=b.sw()),
           b.rect(0.06, 0.64, 0.88, 0.28, fill=shade(WOOD, 1.15)),
           b.rect(0.02, 0.0, 0.96, 0.56, fill=shade(c, 0.9), stroke=WOOD_DARK, sw=b.sw()),
           b.rect(0.18, 0.3, 0.3, 0.2, fill="#5f8361", stroke=INK, sw=b.sw(0.01)),      # a train behind the glass
           b.rrect(0.56, 0.36, 0.3, 0.14, 0.03, fill="#5b6870")]
    out += glass_front(Box(*b.p(0.02, 0.0), 0.96 * b.w, 0.56 * b.h))
    out += [b.circle(0.5, 0.78, 0.04, fill=BRASS, stroke=WOOD_DARK, sw=b.sw(0.01)), b.rect(0.49, 0.78, 0.02, 0.05, fill=INK)]
    return out


def poster(b, c):
    d = shade(c, 0.6)
    return [b.poly([(0.0, 0.02), (1.0, 0.0), (0.98, 1.0), (0.02, 0.98)], fill=c, stroke=d, sw=b.sw(0.01)),
            b.circle(0.5, 0.36, 0.2, fill="#34465a"), b.circle(0.5, 0.36, 0.12, fill=GOLD),
            b.rect(0.14, 0.7, 0.72, 0.08, fill="#c0504d"), b.rect(0.24, 0.84, 0.52, 0.05, fill=d),
            b.circle(0.5, 0.03, 0.03, fill="#c0504d")]


def locker(b, c):
    d = shade(c, 0.6)
    return [b.rect(0.0, 0.0, 1.0, 1.0, fill=c, stroke=d, sw=b.sw()),
            b.rect(0.08, 0.04, 0.84, 0.92, fill=shade(c, 1.1), stroke=d, sw=b.sw(0.01))] + \
        [b.rect(0.24, 0.1 + 0.05 * i, 0.52, 0.025, fill=d) for i in range(4)] + \
        [b.rect(0.72, 0.46, 0.1, 0.12, fill=STEEL, stroke=d, sw=b.sw(0.01)), b.circle(0.77, 0.5, 0.02, fill=INK),
         b.rect(0.3, 0.74, 0.4, 0.08, fill=PAPER)]


def star_cupboard(b, c):
    d = shade(c, 0.6)
    cx, cy = b.p(0.5, 0.3)
    r = 0.16 * b.s
    star = [(cx + math.cos(-math.pi / 2 + i * math.pi / 5) * (r if i % 2 == 0 else r * 0.42),
             cy + math.sin(-math.pi / 2 + i * math.pi / 5) * (r if i % 2 == 0 else r * 0.42)) for i in range(10)]
    return [b.rect(0.0, 0.0, 1.0, 1.0, fill=c, stroke=d, sw=b.sw()),
            b.rect(0.08, 0.06, 0.84, 0.88, fill=shade(c, 1.12), stroke=d, sw=b.sw(0.01)),
            poly(star, fill="#f2d45c", stroke="#b8962a", sw=b.sw(0.01)),
            b.rect(0.16, 0.6, 0.68, 0.18, fill=shade(c, 0.75))] + \
        [b.circle(0.25 + 0.167 * i, 0.69, 0.06, fill=PAPER, stroke=d, sw=b.sw(0.01)) for i in range(4)]


def shop_door(b, c):
    d = shade(c, 0.6)
    return [b.rect(0.0, 0.0, 1.0, 1.0, fill=shade(c, 0.55)),
            b.rect(0.06, 0.03, 0.88, 0.97, fill=c, stroke=d, sw=b.sw()),
            b.rect(0.16, 0.08, 0.68, 0.3, fill="#cfe3ef", stroke=d, sw=b.sw(0.01)),
            b.line([(0.5, 0.08), (0.5, 0.38)], d, 0.02),
            b.rect(0.16, 0.46, 0.68, 0.46, stroke=d, sw=b.sw(0.01)),
            b.rrect(0.62, 0.44, 0.2, 0.16, 0.02, fill="#3f4a52", stroke=INK, sw=b.sw(0.01)),   # its number pad
            b.circle(0.22, 0.56, 0.035, fill=BRASS)] + \
        [b.rect(0.65 + 0.05 * (i % 3), 0.47 + 0.04 * (i // 3), 0.03, 0.025, fill=PAPER) for i in range(9)]


def big_crate(b, c):
    return crate(b, c, nails=False) + [b.rect(0.2, 0.4, 0.6, 0.2, fill=PAPER, stroke=shade(c, 0.6), sw=b.sw(0.01)),
                                       b.line([(0.28, 0.5), (0.72, 0.5)], "#c0504d", 0.03)]


def till(b, c):
    d = shade(c, 0.6)
    out = [b.poly([(0.06, 0.5), (0.94, 0.5), (1.0, 0.9), (0.0, 0.9)], fill=c, stroke=d, sw=b.sw()),
           b.rect(0.0, 0.86, 1.0, 0.14, fill=shade(c, 0.8), stroke=d, sw=b.sw()),                 # the drawer
           b.rect(0.44, 0.91, 0.12, 0.04, fill=BRASS),
           b.rect(0.2, 0.1, 0.6, 0.4, fill=c, stroke=d, sw=b.sw()),
           b.rect(0.28, 0.16, 0.44, 0.16, fill="#26323c"),
           b.rect(0.3, 0.0, 0.4, 0.1, fill=shade(c, 1.15), stroke=d, sw=b.sw(0.01))]
    out += [b.rrect(0.14 + 0.12 * i, 0.58 + 0.1 * j, 0.09, 0.07, 0.01, fill=PAPER, stroke=d, sw=b.sw(0.006))
            for i in range(6) for j in range(2)]
    return out


def gift_box(b, c):
    d = shade(c, 0.62)
    return [b.rect(0.06, 0.34, 0.88, 0.66, fill=c, stroke=d, sw=b.sw()),
            b.rect(0.0, 0.22, 1.0, 0.16, fill=shade(c, 1.12), stroke=d, sw=b.sw()),
            b.rect(0.44, 0.22, 0.12, 0.78, fill=GOLD), b.rect(0.06, 0.6, 0.88, 0.1, fill=GOLD),
            b.ell(0.22, 0.02, 0.28, 0.22, stroke=GOLD, sw=b.sw(0.04)), b.ell(0.5, 0.02, 0.28, 0.22, stroke=GOLD, sw=b.sw(0.04)),
            b.circle(0.5, 0.2, 0.05, fill=shade(GOLD, 0.85))]


# ------------------------------------------------------------------ the table
# name: (drawing, width over height)
THINGS = {
    "writing_desk": (writing_desk, 1.5), "umbrella_stand": (umbrella_stand, 0.55), "sewing_box": (sewing_box, 1.5),
    "flower_pot": (flower_pot, 0.75), "cushion": (cushion, 1.6), "letter_tray": (letter_tray, 1.5),
    "sampler": (sampler, 1.2), "coat": (coat, 0.6),
    "gumball_machine": (gumball_machine, 0.62), "wall_clock": (wall_clock, 0.62), "crate": (crate, 1.25),
    "workbench": (workbench, 1.6), "paint_pot": (paint_pot, 0.9), "apron": (apron, 0.72), "puzzle_box": (puzzle_box, 1.5),
    "wood_pile": (wood_pile, 1.6), "key_hook": (key_hook, 1.6), "tool_chest": (tool_chest, 1.4),
    "old_trunk": (old_trunk, 1.5), "high_shelf": (high_shelf, 2.2), "blanket": (blanket, 1.6), "toy_shelf": (toy_shelf, 1.9),
    "tea_chest": (tea_chest, 1.05), "telescope": (telescope, 1.1), "glass_cabinet": (glass_cabinet, 0.7),
    "star_chart": (star_chart, 1.25), "tied_sack": (tied_sack, 0.85), "chalk_art": (chalk_art, 1.35),
    "toy_chest": (toy_chest, 1.45),
    "barrel_organ": (barrel_organ, 1.1), "showcase": (showcase, 1.0), "poster": (poster, 0.75), "locker": (locker, 0.5),
    "star_cupboard": (star_cupboard, 0.8), "shop_door": (shop_door, 0.5), "big_crate": (big_crate, 1.3),
    "till": (till, 1.2), "gift_box": (gift_box, 1.0),
}


def fitted(kind, x, y, w, h):
    """The box within (x, y, w, h) that the drawing `kind` fills at its own
    proportions: as large as fits, on the box's foot, centred across."""
    aspect = THINGS[kind][1]
    if w / h > aspect:
        fw, fh = h * aspect, h
    else:
        fw, fh = w, w / aspect
    return x + (w - fw) / 2, y + h - fh, fw, fh


def draw(kind, x, y, w, h, colour):
    """The primitives of thing `kind` in the box (x, y, w, h)."""
    return THINGS[kind][0](Box(*fitted(kind, x, y, w, h)), colour)

"""What each of level 1's spots looks like: one drawing per spot, told apart
by its outline first (a chest of drawers, a domed chest, a floor vase, a
wall safe ...), drawn into any box so the same drawing serves the spot's
closed picture in the view and the big picture behind its close-up.

`draw(n, x, y, w, h, col, state)` gives the primitives; state names what
the picture shows where a spot's look changes ("open", "lit", "done").
"""

from kit import answers
from kit.doc import GOLD, INK_SOFT, PAPER, ellipse, line, poly, rect, rrect, shade

METAL = "#8c979e"
DARK = "#3f3d39"


class Box:
    """Unit coordinates (0..1) of a box mapped onto the picture."""

    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h
        self.sw = max(1.2, min(w, h) / 45)

    def p(self, u, v):
        return self.x + u * self.w, self.y + v * self.h

    def r(self, u, v, du, dv, **kw):
        return rect(self.x + u * self.w, self.y + v * self.h, du * self.w, dv * self.h, **kw)

    def rr(self, u, v, du, dv, k=0.08, **kw):
        return rrect(self.x + u * self.w, self.y + v * self.h, du * self.w, dv * self.h,
                     k * min(self.w, self.h), **kw)

    def e(self, u, v, du, dv, **kw):
        return ellipse(self.x + u * self.w, self.y + v * self.h, du * self.w, dv * self.h, **kw)

    def poly(self, pts, **kw):
        return poly([self.p(u, v) for u, v in pts], **kw)

    def line(self, pts, colour, width=None):
        return line([self.p(u, v) for u, v in pts], colour, width or self.sw)


def keyhole(b, u, v, s=0.06, col=DARK):
    """A keyhole centred on (u, v)."""
    return [b.e(u - s / 2, v - s / 2, s, s * b.w / b.h, fill=col),
            b.poly([(u - s * 0.25, v + s * 0.2), (u + s * 0.25, v + s * 0.2), (u + s * 0.4, v + s * 1.3),
                    (u - s * 0.4, v + s * 1.3)], fill=col)]


def padlock(b, u, v, s, col=GOLD):
    """A padlock hanging at (u, v), s its width in box units."""
    hs = s * b.w / b.h
    return [b.e(u - s * 0.35, v - hs * 0.55, s * 0.7, hs * 0.9, stroke=shade(col, 0.6), sw=b.sw * 1.4),
            b.rr(u - s / 2, v, s, hs * 0.8, 0.05, fill=col, stroke=shade(col, 0.6), sw=b.sw),
            *keyhole(b, u, v + hs * 0.3, s * 0.22)]


def dials(b, u, v, du, dv, count=4, col=PAPER):
    out = []
    for i in range(count):
        out.append(b.e(u + du * i / count + du * 0.04, v, du / count * 0.84, dv, fill=col, stroke=DARK, sw=b.sw))
        cu = u + du * (i + 0.5) / count
        out.append(b.line([(cu, v + dv * 0.15), (cu, v + dv * 0.5)], DARK))
    return out


# ------------------------------------------------------------------ view a1: the hall
def drawer(b, col, state):
    """A low chest of drawers on legs; the top drawer has lost its knob."""
    dk, lt = shade(col, 0.65), shade(col, 1.12)
    out = [b.r(0.06, 0.9, 0.08, 0.1, fill=dk), b.r(0.86, 0.9, 0.08, 0.1, fill=dk),
           b.rr(0.02, 0.1, 0.96, 0.82, 0.04, fill=col, stroke=dk, sw=b.sw),
           b.r(0, 0.04, 1, 0.09, fill=lt, stroke=dk, sw=b.sw)]
    for i in range(3):
        out.append(b.r(0.08, 0.18 + 0.24 * i, 0.84, 0.2, fill=lt, stroke=dk, sw=b.sw))
        if i:
            out.append(b.e(0.45, 0.25 + 0.24 * i, 0.1, 0.07, fill=GOLD, stroke=dk))
    if state == "open":
        out += [b.r(0.04, 0.2, 0.92, 0.24, fill=shade(col, 0.4)), b.r(0.02, 0.38, 0.96, 0.1, fill=lt, stroke=dk)]
    else:  # the bare screw hole where the top drawer's knob was
        out.append(b.e(0.48, 0.26, 0.04, 0.04, fill=DARK))
    return out


def painting(b, col, state):
    """A framed landscape: hills, a sun; gilt frame."""
    fr = shade(GOLD, 0.85)
    return [b.r(0, 0, 1, 1, fill=fr, stroke=shade(fr, 0.6), sw=b.sw),
            b.r(0.08, 0.1, 0.84, 0.8, fill="#cfe0e6"),
            b.poly([(0.08, 0.9), (0.08, 0.62), (0.35, 0.4), (0.58, 0.62), (0.74, 0.5), (0.92, 0.66), (0.92, 0.9)],
                   fill=col),
            b.poly([(0.08, 0.9), (0.08, 0.75), (0.5, 0.66), (0.92, 0.78), (0.92, 0.9)], fill=shade(col, 0.75)),
            b.e(0.66, 0.18, 0.12, 0.16, fill="#f3d46b"),
            b.line([(0.5, -0.14), (0.1, 0.02)], INK_SOFT, 1), b.line([(0.5, -0.14), (0.9, 0.02)], INK_SOFT, 1)]


def ticket_box(b, col, state):
    """A small wooden box with a brass slot in its front, on a wall shelf."""
    dk = shade(col, 0.62)
    out = [b.r(-0.08, 0.9, 1.16, 0.1, fill="#8a6e55", stroke=shade("#8a6e55", 0.6)),
           b.rr(0.04, 0.3, 0.92, 0.6, 0.06, fill=col, stroke=dk, sw=b.sw),
           b.rr(0.0, 0.18, 1.0, 0.16, 0.05, fill=shade(col, 1.12), stroke=dk, sw=b.sw),
           b.rr(0.28, 0.52, 0.44, 0.1, 0.03, fill=GOLD, stroke=dk),
           b.r(0.32, 0.555, 0.36, 0.03, fill=DARK)]
    if state == "open":
        out.append(b.poly([(0.0, 0.26), (1.0, 0.26), (0.92, -0.02), (0.08, -0.02)], fill=shade(col, 1.2), stroke=dk))
    return out


def chest(b, col, state):
    """A domed travelling chest with iron bands, a clasp and a lock."""
    dk = shade(col, 0.6)
    band = "#5f5a52"
    out = [b.rr(0.02, 0.42, 0.96, 0.56, 0.04, fill=col, stroke=dk, sw=b.sw)]
    if state == "open":
        out += [b.r(0.05, 0.42, 0.9, 0.12, fill=shade(col, 0.35)),
                b.poly([(0.02, 0.42), (0.98, 0.42), (0.9, 0.02), (0.1, 0.02)], fill=shade(col, 1.1), stroke=dk)]
    else:
        out += [b.poly([(0.02, 0.44), (0.98, 0.44), (0.96, 0.24), (0.84, 0.08), (0.16, 0.08), (0.04, 0.24)],
                       fill=shade(col, 1.08), stroke=dk, sw=b.sw)]
    out += [b.r(0.18, 0.1, 0.06, 0.88, fill=band), b.r(0.76, 0.1, 0.06, 0.88, fill=band),
            b.rr(0.41, 0.36, 0.08, 0.2, 0.02, fill=METAL, stroke=DARK),      # the clasp
            b.rr(0.53, 0.46, 0.1, 0.18, 0.02, fill=GOLD, stroke=DARK)]       # the lock
    out += keyhole(b, 0.58, 0.53, 0.03)
    return out


def vase(b, col, state):
    """A tall floor vase: narrow foot, round belly, long neck, flared lip."""
    dk = shade(col, 0.62)
    return [b.poly([(0.36, 1.0), (0.64, 1.0), (0.7, 0.9), (0.96, 0.62), (0.94, 0.46), (0.66, 0.3), (0.62, 0.1),
                    (0.78, 0.0), (0.22, 0.0), (0.38, 0.1), (0.34, 0.3), (0.06, 0.46), (0.04, 0.62), (0.3, 0.9)],
                   fill=col, stroke=dk, sw=b.sw),
            b.poly([(0.2, 0.5), (0.8, 0.5), (0.84, 0.58), (0.16, 0.58)], fill=shade(col, 0.8)),
            b.e(0.3, 0.02, 0.4, 0.06, fill=shade(col, 0.35)),
            b.line([(0.22, 0.66), (0.3, 0.8)], shade(col, 1.3), b.sw * 2)]


def safe(b, col, state):
    """A steel safe set in the wall: a thick door, four number dials, a handle."""
    dk = shade(col, 0.6)
    out = [b.r(0, 0, 1, 1, fill=shade(col, 0.75), stroke=dk, sw=b.sw),
           b.rr(0.08, 0.08, 0.84, 0.84, 0.05, fill=col, stroke=dk, sw=b.sw)]
    if state == "open":
        return [b.r(0, 0, 1, 1, fill=shade(col, 0.75), stroke=dk, sw=b.sw), b.r(0.08, 0.08, 0.84, 0.84, fill=DARK),
                b.r(-0.12, 0.06, 0.2, 0.88, fill=col, stroke=dk)]
    out += dials(b, 0.14, 0.26, 0.72, 0.2)
    out += [b.r(0.42, 0.62, 0.16, 0.2, fill=shade(col, 0.7)), b.line([(0.3, 0.72), (0.7, 0.72)], DARK, b.sw * 2.5)]
    return out


def tiles(b, col, state):
    """Four loose floor tiles in a row, seen from above at a slant."""
    dk = shade(col, 0.6)
    out = [b.poly([(0.04, 0.0), (0.96, 0.0), (1.0, 1.0), (0.0, 1.0)], fill=shade(col, 0.8))]
    for i in range(4):
        u0, u1 = 0.06 + 0.225 * i, 0.06 + 0.225 * i + 0.2
        t0, t1 = u0 * 0.96 + 0.02, u1 * 0.96 + 0.02
        if state == "done":
            out.append(b.poly([(t0, 0.1), (t1, 0.1), (u1, 0.9), (u0, 0.9)], fill=shade(col, 0.35)))
        else:
            out.append(b.poly([(t0, 0.1), (t1, 0.1), (u1, 0.9), (u0, 0.9)], fill=shade(col, 1.12 - 0.06 * (i % 2)),
                              stroke=dk, sw=b.sw))
            out.append(b.line([(u0 + 0.03, 0.78), (u1 - 0.05, 0.2)], dk, 1))
    return out


# ------------------------------------------------------------------ view a2: the study
def books(b, col, state):
    """A tall bookcase of four shelves; one book sticks out of the third."""
    dk = shade(col, 0.6)
    out = [b.r(0, 0, 1, 1, fill=shade(col, 0.5), stroke=dk, sw=b.sw)]
    spines = ("#a05a4f", "#5f7f9a", "#8a9a6a", "#c09a5a", "#7a6a8a", "#b0806a")
    for s in range(4):
        y0 = 0.04 + 0.24 * s
        out.append(b.r(0, y0 + 0.2, 1, 0.03, fill=col, stroke=dk))
        u = 0.06
        for k in range(7):
            wd = 0.09 + 0.03 * ((k + s) % 3)
            if u + wd > 0.95:
                break
            hgt = 0.14 + 0.03 * ((k * 2 + s) % 3)
            out.append(b.r(u, y0 + 0.2 - hgt, wd, hgt, fill=spines[(k + 2 * s) % 6], stroke=DARK, sw=0.8))
            u += wd + 0.01
    out += [b.r(0, 0, 0.05, 1, fill=col, stroke=dk), b.r(0.95, 0, 0.05, 1, fill=col, stroke=dk)]
    if state != "done":  # the loose book, standing out towards the eye
        out.append(b.r(0.36, 0.5, 0.16, 0.24, fill="#c0504d", stroke=DARK, sw=b.sw))
    return out


def jar(b, col, state):
    """A glass jar on a wall shelf; its lid is smooth, with no grip."""
    dk = shade(col, 0.6)
    out = [b.r(-0.2, 0.92, 1.4, 0.08, fill="#8a6e55"),
           b.rr(0.06, 0.3, 0.88, 0.62, 0.2, fill=col, stroke=dk, sw=b.sw, alpha=0.9),
           b.line([(0.2, 0.42), (0.2, 0.78)], shade(col, 1.4), b.sw * 2),
           b.e(0.3, 0.58, 0.18, 0.14, fill="#9a86b5"), b.e(0.52, 0.64, 0.16, 0.12, fill="#9a86b5"),
           b.r(0.18, 0.22, 0.64, 0.1, fill=shade(col, 0.9), stroke=dk)]
    if state == "done":       # the lid off; the crystals lie in front of it, to be taken
        return out[:3]
    out.append(b.rr(0.1, 0.08, 0.8, 0.16, 0.06, fill="#b0aca4", stroke=dk, sw=b.sw))
    return out


def cabinet(b, col, state):
    """A tall cabinet of two doors; a fob reader on the left door, a token
    slot on the right."""
    dk, lt = shade(col, 0.6), shade(col, 1.12)
    out = [b.r(0.05, 0.95, 0.1, 0.05, fill=dk), b.r(0.85, 0.95, 0.1, 0.05, fill=dk),
           b.rr(0, 0.02, 1, 0.94, 0.03, fill=col, stroke=dk, sw=b.sw), b.r(-0.03, 0, 1.06, 0.05, fill=lt, stroke=dk)]
    if state == "open":
        out += [b.r(0.06, 0.08, 0.88, 0.84, fill=shade(col, 0.35)),
                b.r(0.06, 0.45, 0.88, 0.03, fill=shade(col, 0.7))]
        return out
    out += [b.r(0.06, 0.08, 0.42, 0.84, fill=lt, stroke=dk), b.r(0.52, 0.08, 0.42, 0.84, fill=lt, stroke=dk),
            b.rr(0.3, 0.4, 0.14, 0.12, 0.02, fill="#4f5a62", stroke=DARK),          # fob reader
            b.e(0.34, 0.43, 0.06, 0.04, fill="#c27b7b"),
            b.e(0.56, 0.4, 0.14, 0.1, fill=GOLD, stroke=DARK),                      # token slot
            b.r(0.59, 0.44, 0.08, 0.02, fill=DARK)]
    return out


def lamp(b, col, state):
    """A standard lamp: a round foot, a pole, a cloth shade; lit or dark."""
    dk = shade(col, 0.6)
    lit = state == "lit"
    out = []
    if lit:
        out.append(b.e(-0.25, -0.12, 1.5, 0.64, fill="#fff3c8", alpha=0.45))
    out += [b.e(0.2, 0.93, 0.6, 0.07, fill="#5f5a52"), b.r(0.46, 0.28, 0.08, 0.67, fill="#5f5a52"),
            b.poly([(0.2, 0.02), (0.8, 0.02), (1.0, 0.3), (0.0, 0.3)], fill="#fbe9a6" if lit else col,
                   stroke=dk, sw=b.sw)]
    if not lit:  # the empty socket shows under the shade
        out.append(b.e(0.42, 0.28, 0.16, 0.06, fill=DARK))
    return out


def clock(b, col, state):
    """A wall clock: a wooden case, a round face, a pendulum window below;
    it has lost its hand until the hand is back."""
    dk = shade(col, 0.6)
    out = [b.poly([(0.1, 0.0), (0.9, 0.0), (1.0, 0.12), (1.0, 0.92), (0.5, 1.0), (0.0, 0.92), (0.0, 0.12)],
                  fill=col, stroke=dk, sw=b.sw),
           b.e(0.12, 0.06, 0.76, 0.56, fill=PAPER, stroke=dk, sw=b.sw),
           b.rr(0.3, 0.68, 0.4, 0.24, 0.04, fill=shade(col, 0.5))]
    for k in range(12):
        import math
        a = k * math.pi / 6
        out.append(b.e(0.5 + 0.3 * math.sin(a) - 0.02, 0.34 - 0.22 * math.cos(a) - 0.015, 0.04, 0.03, fill=DARK))
    out.append(b.e(0.46, 0.31, 0.08, 0.06, fill=DARK))
    if state == "done":
        out += [b.line([(0.5, 0.34), (0.5, 0.16)], DARK, b.sw * 1.6), b.line([(0.5, 0.34), (0.66, 0.4)], DARK, b.sw)]
    out.append(b.e(0.44, 0.8, 0.12, 0.1, fill=GOLD))
    return out


def curtain(b, col, state):
    """Two heavy curtains hanging from a rod, drawn shut."""
    dk = shade(col, 0.7)
    out = [b.r(0.1, 0.06, 0.8, 0.9, fill="#6d6a64"),
           b.r(-0.04, 0.0, 1.08, 0.05, fill="#6f5a4a"),
           b.e(-0.07, -0.01, 0.07, 0.07, fill=GOLD), b.e(1.0, -0.01, 0.07, 0.07, fill=GOLD)]
    for side in (0, 1):
        u0 = 0.0 if side == 0 else 0.5
        out.append(b.poly([(u0, 0.04), (u0 + 0.5, 0.04), (u0 + 0.5 - 0.02 * (1 - 2 * side), 1.0), (u0, 1.0)],
                          fill=col, stroke=dk, sw=b.sw))
        for k in range(1, 4):
            out.append(b.line([(u0 + 0.125 * k, 0.06), (u0 + 0.125 * k, 0.98)], dk, b.sw))
    return out


def niche(b, col, state):
    """An arched alcove in the wall, shut behind a grille until it opens."""
    dk = shade(col, 0.6)
    out = [b.r(0, 0, 1, 1, fill=shade(col, 1.1), stroke=dk, sw=b.sw),
           b.poly([(0.14, 0.95), (0.14, 0.35), (0.3, 0.12), (0.5, 0.06), (0.7, 0.12), (0.86, 0.35), (0.86, 0.95)],
                  fill=shade(col, 0.4))]
    if state != "open":
        for k in range(5):
            u = 0.2 + 0.15 * k
            out.append(b.line([(u, 0.2 if 0.3 < u < 0.7 else 0.32), (u, 0.95)], "#4a4a48", b.sw * 1.5))
        out.append(b.line([(0.14, 0.6), (0.86, 0.6)], "#4a4a48", b.sw * 1.5))
        out += padlock(b, 0.5, 0.62, 0.24)
    return out


def desk(b, col, state):
    """A writing desk on four legs with one wide drawer under its top."""
    dk, lt = shade(col, 0.6), shade(col, 1.12)
    out = [b.r(0.04, 0.2, 0.05, 0.8, fill=dk), b.r(0.91, 0.2, 0.05, 0.8, fill=dk),
           b.r(0.2, 0.2, 0.04, 0.74, fill=shade(col, 0.5)), b.r(0.76, 0.2, 0.04, 0.74, fill=shade(col, 0.5)),
           b.r(0.0, 0.0, 1.0, 0.1, fill=lt, stroke=dk, sw=b.sw),
           b.r(0.04, 0.1, 0.92, 0.3, fill=col, stroke=dk, sw=b.sw),
           b.r(0.26, 0.15, 0.48, 0.2, fill=lt, stroke=dk),
           b.e(0.46, 0.21, 0.08, 0.08, fill=GOLD, stroke=dk)]
    return out


def lockbox(b, col, state):
    """A small steel box with a row of four number dials and a carry handle."""
    dk = shade(col, 0.6)
    out = [b.e(0.3, 0.0, 0.4, 0.3, stroke=dk, sw=b.sw * 2),
           b.rr(0.0, 0.14, 1.0, 0.86, 0.08, fill=col, stroke=dk, sw=b.sw),
           b.r(0.0, 0.32, 1.0, 0.04, fill=dk)]
    if state == "open":
        out.append(b.r(0.06, 0.4, 0.88, 0.52, fill=DARK))
    else:
        out += dials(b, 0.08, 0.5, 0.84, 0.3)
    return out


def globe(b, col, state):
    """A globe in its brass ring on a three-legged stand."""
    dk = shade(col, 0.6)
    out = [b.line([(0.5, 0.8), (0.14, 1.0)], "#6f5a4a", b.sw * 2), b.line([(0.5, 0.8), (0.86, 1.0)], "#6f5a4a", b.sw * 2),
           b.line([(0.5, 0.7), (0.5, 1.0)], "#6f5a4a", b.sw * 2),
           b.e(0.1, 0.02, 0.8, 0.68, fill=col, stroke=dk, sw=b.sw),
           b.poly([(0.28, 0.16), (0.46, 0.12), (0.5, 0.3), (0.36, 0.42), (0.26, 0.3)], fill="#8fb07a"),
           b.poly([(0.56, 0.36), (0.74, 0.3), (0.8, 0.48), (0.62, 0.58)], fill="#8fb07a"),
           b.e(0.04, -0.02, 0.92, 0.76, stroke=GOLD, sw=b.sw * 1.5)]
    if state in ("turns", "open"):
        out.append(b.rr(0.44, 0.3, 0.12, 0.08, 0.02, fill=GOLD, stroke=DARK))
    return out


# ------------------------------------------------------------------ view a3: the courtyard
def well(b, col, state):
    """A round stone well under a little roof, with a winch on its posts."""
    dk = shade(col, 0.6)
    out = [b.poly([(0.0, 0.22), (0.5, 0.0), (1.0, 0.22), (0.92, 0.26), (0.08, 0.26)], fill="#a05a4f",
                  stroke=shade("#a05a4f", 0.6), sw=b.sw),
           b.r(0.12, 0.24, 0.06, 0.46, fill="#6f5a4a"), b.r(0.82, 0.24, 0.06, 0.46, fill="#6f5a4a"),
           b.r(0.16, 0.38, 0.68, 0.06, fill="#a0826d", stroke="#6f5a4a"),
           b.line([(0.5, 0.44), (0.5, 0.6)], "#6f6656", 1.2),
           b.rr(0.04, 0.58, 0.92, 0.42, 0.05, fill=col, stroke=dk, sw=b.sw),
           b.e(0.04, 0.54, 0.92, 0.12, fill=shade(col, 0.45), stroke=dk)]
    for k in range(4):
        out.append(b.line([(0.04, 0.72 + 0.09 * k), (0.96, 0.72 + 0.09 * k)], dk, 1))
    if state == "done":  # the bucket sits on the rim
        out.append(b.poly([(0.58, 0.5), (0.76, 0.5), (0.73, 0.62), (0.61, 0.62)], fill="#a0826d", stroke="#6f5a4a"))
    else:  # the winch's bare axle end: nothing to turn it by
        out.append(b.e(0.86, 0.38, 0.06, 0.06, fill=DARK))
    return out


def bench(b, col, state):
    """A garden bench of slats, one seat board loose and askew."""
    dk = shade(col, 0.6)
    out = [b.r(0.08, 0.5, 0.06, 0.5, fill=dk), b.r(0.86, 0.5, 0.06, 0.5, fill=dk),
           b.r(0.08, 0.0, 0.05, 0.5, fill=dk), b.r(0.87, 0.0, 0.05, 0.5, fill=dk)]
    for k in range(3):
        out.append(b.r(0.04, 0.04 + 0.13 * k, 0.92, 0.09, fill=col, stroke=dk))
    out.append(b.r(0.0, 0.5, 1.0, 0.1, fill=shade(col, 1.1), stroke=dk, sw=b.sw))
    if state == "done":
        out.append(b.r(0.0, 0.62, 1.0, 0.08, fill=shade(col, 0.4)))
    else:
        out.append(b.poly([(0.0, 0.64), (1.0, 0.6), (1.0, 0.7), (0.0, 0.76)], fill=shade(col, 1.2), stroke=dk, sw=b.sw))
    return out


def planter(b, col, state):
    """A wooden planter box full of bare soil, or with a plant grown up."""
    dk = shade(col, 0.6)
    out = []
    if state == "done":
        out += [b.line([(0.5, 0.4), (0.5, 0.0)], "#5f8361", b.sw * 2),
                b.e(0.28, 0.06, 0.22, 0.12, fill="#8fb07a"), b.e(0.5, 0.16, 0.22, 0.12, fill="#8fb07a"),
                b.e(0.42, -0.04, 0.16, 0.12, fill="#e39b4f")]
    out += [b.poly([(0.0, 0.4), (1.0, 0.4), (0.92, 1.0), (0.08, 1.0)], fill=col, stroke=dk, sw=b.sw),
            b.r(0.0, 0.38, 1.0, 0.1, fill="#5e4c3b"),
            b.line([(0.06, 0.7), (0.94, 0.7)], dk, 1)]
    return out


def mailbox(b, col, state):
    """A round-topped mailbox on a post, with its flap and keyhole."""
    dk = shade(col, 0.6)
    out = [b.r(0.42, 0.44, 0.16, 0.56, fill="#6f5a4a"),
           b.rr(0.04, 0.0, 0.92, 0.46, 0.3, fill=col, stroke=dk, sw=b.sw),
           b.r(0.22, 0.12, 0.56, 0.06, fill=DARK)]
    if state == "open":
        out.append(b.r(0.14, 0.22, 0.72, 0.2, fill=shade(col, 0.35)))
    else:
        out += keyhole(b, 0.5, 0.28, 0.1)
    return out


def dial_panel(b, col, state):
    """A steel panel on the gate's pillar, with four number dials."""
    dk = shade(col, 0.6)
    return [b.r(0.0, 0.0, 1.0, 1.0, fill="#a3a29a", stroke="#6d6a64", sw=b.sw),
            b.rr(0.08, 0.16, 0.84, 0.68, 0.06, fill=col, stroke=dk, sw=b.sw),
            *dials(b, 0.12, 0.36, 0.76, 0.28)]


def shed(b, col, state):
    """The garden shed: a plank door under a pent roof, shut by a big
    dial padlock on its hasp."""
    dk = shade(col, 0.6)
    out = [b.poly([(-0.04, 0.1), (1.04, 0.0), (1.04, 0.1), (-0.04, 0.2)], fill="#6d6a64"),
           b.r(0.0, 0.14, 1.0, 0.86, fill=col, stroke=dk, sw=b.sw)]
    for k in range(1, 5):
        out.append(b.line([(0.2 * k, 0.16), (0.2 * k, 1.0)], dk, 1))
    out += [b.r(0.14, 0.22, 0.72, 0.66, fill=shade(col, 1.08), stroke=dk),
            b.line([(0.14, 0.3), (0.86, 0.8)], dk, b.sw * 1.5)]
    if state == "open":
        out.append(b.r(0.14, 0.22, 0.72, 0.66, fill=DARK))
    else:
        out += [b.r(0.62, 0.48, 0.3, 0.06, fill="#5f5a52"),
                b.e(0.68, 0.42, 0.2, 0.14, stroke="#5f5a52", sw=b.sw * 1.5),
                b.rr(0.62, 0.5, 0.32, 0.2, 0.04, fill=METAL, stroke=DARK, sw=b.sw),
                *dials(b, 0.64, 0.56, 0.28, 0.08, col=PAPER)]
    return out


# ------------------------------------------------------------------ view a4: the workshop
def chart_hook(b, col, state):
    """A bare hook on the wall, or the blueprint hanging from it."""
    out = [b.r(0.44, 0.0, 0.12, 0.08, fill="#5f5a52"), b.line([(0.5, 0.08), (0.5, 0.18)], "#5f5a52", b.sw * 1.5)]
    if state == "done":
        out += [b.r(0.04, 0.16, 0.92, 0.8, fill="#3f6fb5", stroke="#2b4f85", sw=b.sw),
                b.line([(0.1, 0.3), (0.9, 0.3)], "#cfe0f6", 1), b.line([(0.1, 0.8), (0.9, 0.8)], "#cfe0f6", 1),
                b.r(0.2, 0.42, 0.6, 0.28, stroke="#cfe0f6", sw=1)]
    else:
        out.append(b.r(0.1, 0.2, 0.8, 0.72, stroke=shade(col, 0.8), sw=1))   # the paler patch it left
    return out


def toolbox(b, col, state):
    """A red metal toolbox with a carry handle and a lock plate."""
    dk = shade(col, 0.6)
    out = [b.rr(0.3, 0.0, 0.4, 0.24, 0.1, stroke="#4a4a48", sw=b.sw * 2),
           b.rr(0.0, 0.2, 1.0, 0.8, 0.06, fill=col, stroke=dk, sw=b.sw),
           b.r(0.0, 0.4, 1.0, 0.05, fill=dk)]
    if state == "open":
        out.append(b.poly([(0.0, 0.22), (1.0, 0.22), (1.06, 0.02), (-0.06, 0.02)], fill=shade(col, 1.2), stroke=dk))
    else:
        out += [b.rr(0.42, 0.34, 0.16, 0.2, 0.03, fill=METAL, stroke=DARK), b.r(0.47, 0.42, 0.06, 0.04, fill=DARK)]
    return out


# The token board's network (two rings of six sharing the middle line) and
# its start: node -> token (1 plain disc, 2 red square, 3 blue triangle),
# the two middle nodes empty and outlined in the kind each wants.
BOARD_NODES = {1: (0, -0.5), 2: (0, 0.5), 3: (0.866, 1), 4: (1.732, 0.5), 5: (1.732, -0.5), 6: (0.866, -1),
               7: (-0.866, -1), 8: (-1.732, -0.5), 9: (-1.732, 0.5), 10: (-0.866, 1)}
# The edges, the start and the goal are the answers file's, which the
# level's puzzle plays by.
_board = answers.load(1)["m26"]
BOARD_EDGES = [tuple(e) for e in _board["edges"]]
BOARD_START = {k: kind for k, kind in enumerate(_board["start"], 1) if kind}
BOARD_GOAL = dict(zip(_board["nodes"], _board["kinds"]))


def puzzle_board(b, col, state):
    """The board of sliding tokens as the close-up shows it: two rings of
    lines, its tokens where they start, the middle sockets outlined in the
    shape each wants; solved, the board has slid apart."""
    if state == "done":
        return [b.rr(0.0, 0.0, 1.0, 1.0, 0.08, fill="#b8ae98", stroke="#8a8170", sw=b.sw),
                b.line([(0.5, 0.04), (0.5, 0.96)], "#8a8170", b.sw)]

    def at(k):
        x, y = BOARD_NODES[k]
        return 0.5 + x * 0.25, 0.5 + y * 0.36

    out = [b.rr(0.0, 0.0, 1.0, 1.0, 0.08, fill="#cfc6b3", stroke="#8a8170", sw=b.sw)]
    out += [b.line([at(i), at(j)], "#6f6656", b.sw * 1.2) for i, j in BOARD_EDGES]
    s = 0.07
    colours = {1: "#d9c7a3", 2: "#c0504d", 3: "#3f6fb5"}

    def token(kind, u, v, **kw):
        sv = s * b.w / b.h
        if kind == 1:
            return b.e(u - s / 2, v - sv / 2, s, sv, **kw)
        if kind == 2:
            return b.r(u - s / 2, v - sv / 2, s, sv, **kw)
        return b.poly([(u, v - sv * 0.6), (u + s * 0.6, v + sv * 0.45), (u - s * 0.6, v + sv * 0.45)], **kw)

    for k, kind in BOARD_GOAL.items():
        out.append(token(kind, *at(k), stroke=colours[kind], sw=b.sw * 1.2))
    for k, kind in BOARD_START.items():
        out.append(token(kind, *at(k), fill=colours[kind], stroke=DARK, sw=0.8))
    return out


def crate(b, col, state):
    """A slatted wooden crate with a latch on its lid."""
    dk = shade(col, 0.6)
    out = [b.r(0.0, 0.1, 1.0, 0.9, fill=col, stroke=dk, sw=b.sw)]
    for k in range(1, 4):
        out.append(b.line([(0.0, 0.1 + 0.225 * k), (1.0, 0.1 + 0.225 * k)], dk, 1))
    out += [b.line([(0.02, 0.12), (0.98, 0.98)], dk, b.sw * 1.6), b.line([(0.98, 0.12), (0.02, 0.98)], dk, b.sw * 1.6)]
    if state == "open":
        out.append(b.poly([(0.0, 0.12), (1.0, 0.12), (0.9, -0.06), (0.1, -0.06)], fill=shade(col, 0.4)))
    else:
        out += [b.r(-0.02, 0.04, 1.04, 0.1, fill=shade(col, 1.12), stroke=dk),
                b.rr(0.4, 0.08, 0.2, 0.2, 0.03, fill=METAL, stroke=DARK), *keyhole(b, 0.5, 0.15, 0.06)]
    return out


def top_shelf(b, col, state):
    """A shelf high on the wall, on two brackets; a box lies on it."""
    dk = shade(col, 0.6)
    out = [b.r(0.0, 0.7, 1.0, 0.12, fill=col, stroke=dk, sw=b.sw),
           b.poly([(0.1, 0.82), (0.2, 0.82), (0.1, 1.0)], fill=dk), b.poly([(0.8, 0.82), (0.9, 0.82), (0.9, 1.0)], fill=dk)]
    if state != "done":
        out.append(b.rr(0.34, 0.36, 0.32, 0.34, 0.05, fill="#6c7276", stroke=DARK))
    return out


def sockets(b, col, state):
    """A wall panel with two empty crystal sockets, screwed shut."""
    dk = shade(col, 0.6)
    if state == "open":
        return [b.rr(0.0, 0.0, 1.0, 1.0, 0.08, fill="#4f5a62", stroke=dk, sw=b.sw)]
    out = [b.rr(0.0, 0.0, 1.0, 1.0, 0.08, fill=col, stroke=dk, sw=b.sw)]
    for u in (0.1, 0.56):
        out += [b.poly([(u + 0.17, 0.2), (u + 0.34, 0.5), (u + 0.17, 0.8), (u, 0.5)], fill=shade(col, 0.55),
                       stroke=DARK, sw=b.sw)]
    for u, v in ((0.06, 0.08), (0.9, 0.08), (0.06, 0.84), (0.9, 0.84)):
        out.append(b.e(u, v, 0.05, 0.07, fill=dk))
    return out


def fuse_box(b, col, state):
    """A grey fuse box with a lightning mark and a cable running off."""
    dk = shade(col, 0.6)
    return [b.line([(0.5, 1.0), (0.5, 1.3)], "#4a4a48", b.sw * 2),
            b.rr(0.0, 0.0, 1.0, 1.0, 0.06, fill=col, stroke=dk, sw=b.sw),
            b.rr(0.12, 0.1, 0.76, 0.8, 0.04, fill=shade(col, 1.1), stroke=dk),
            b.poly([(0.56, 0.2), (0.34, 0.54), (0.5, 0.54), (0.42, 0.82), (0.68, 0.44), (0.52, 0.44)],
                   fill="#f3d46b", stroke=DARK, sw=1)]


def hatch(b, col, state):
    """A square steel hatch low in the wall, with a bolt and hinges."""
    dk = shade(col, 0.6)
    return [b.r(0.0, 0.0, 1.0, 1.0, fill=shade(col, 0.8), stroke=dk, sw=b.sw),
            b.rr(0.08, 0.08, 0.84, 0.84, 0.04, fill=col, stroke=dk, sw=b.sw),
            b.r(0.02, 0.2, 0.1, 0.14, fill=DARK), b.r(0.02, 0.66, 0.1, 0.14, fill=DARK),
            b.r(0.62, 0.44, 0.26, 0.1, fill="#5f5a52", stroke=DARK)]


# ------------------------------------------------------------------ view a5: the kitchen
def stove(b, col, state):
    """A kitchen range: a hob of two rings (one ring missing) over an oven."""
    dk = shade(col, 0.6)
    out = [b.r(0.0, 0.0, 1.0, 0.14, fill=shade(col, 0.8), stroke=dk),
           b.rr(0.0, 0.12, 1.0, 0.88, 0.04, fill=col, stroke=dk, sw=b.sw),
           b.rr(0.1, 0.34, 0.8, 0.5, 0.04, fill=shade(col, 0.5), stroke=dk),
           b.r(0.16, 0.28, 0.68, 0.03, fill=METAL)]
    for k in range(4):
        out.append(b.e(0.14 + 0.2 * k, 0.18, 0.08, 0.06, fill=DARK))
    out.append(b.e(0.1, 0.02, 0.34, 0.08, fill="#3a3a3a"))                     # the one ring
    out.append(b.e(0.56, 0.02, 0.34, 0.08, stroke="#3a3a3a", sw=1))             # where the other belongs
    if state == "lit":
        out.append(b.poly([(0.6, 0.04), (0.73, -0.2), (0.86, 0.04)], fill="#e39b4f"))
    return out


def fridge(b, col, state):
    """A tall fridge of two doors, its handle gone (two bare screw holes)."""
    dk = shade(col, 0.65)
    out = [b.rr(0.0, 0.0, 1.0, 1.0, 0.08, fill=col, stroke=dk, sw=b.sw),
           b.line([(0.0, 0.36), (1.0, 0.36)], dk, b.sw)]
    if state == "open":
        out += [b.r(0.04, 0.38, 0.92, 0.58, fill="#e8f0f2", stroke=dk), b.r(0.1, 0.6, 0.8, 0.03, fill=dk)]
    else:
        out += [b.e(0.82, 0.5, 0.05, 0.03, fill=DARK), b.e(0.82, 0.74, 0.05, 0.03, fill=DARK),
                b.r(0.82, 0.12, 0.06, 0.16, fill=METAL)]
    return out


def sink(b, col, state):
    """A sink in a cupboard, with a tap whose knob is missing."""
    dk = shade(col, 0.6)
    wood = "#b59a77"
    out = [b.r(0.0, 0.4, 1.0, 0.6, fill=wood, stroke=shade(wood, 0.6), sw=b.sw),
           b.r(0.06, 0.5, 0.41, 0.44, fill=shade(wood, 1.1), stroke=shade(wood, 0.6)),
           b.r(0.53, 0.5, 0.41, 0.44, fill=shade(wood, 1.1), stroke=shade(wood, 0.6)),
           b.r(-0.02, 0.34, 1.04, 0.08, fill=col, stroke=dk),
           b.e(0.18, 0.34, 0.64, 0.06, fill=shade(col, 0.7)),
           b.line([(0.5, 0.34), (0.5, 0.08), (0.66, 0.08), (0.66, 0.16)], METAL, b.sw * 2.5)]
    if state == "done":
        out += [b.e(0.44, 0.0, 0.12, 0.08, fill="#6f9bb8"), b.r(0.65, 0.16, 0.02, 0.2, fill="#8fc3e0")]
    else:
        out.append(b.e(0.47, 0.02, 0.06, 0.06, fill=DARK))
    return out


def cupboard(b, col, state):
    """A wall cupboard whose lock is a card slot."""
    dk, lt = shade(col, 0.6), shade(col, 1.12)
    out = [b.rr(0.0, 0.0, 1.0, 1.0, 0.04, fill=col, stroke=dk, sw=b.sw)]
    if state == "open":
        out += [b.r(0.06, 0.06, 0.88, 0.88, fill=shade(col, 0.35)), b.r(0.06, 0.48, 0.88, 0.04, fill=dk)]
    else:
        out += [b.r(0.06, 0.06, 0.42, 0.88, fill=lt, stroke=dk), b.r(0.52, 0.06, 0.42, 0.88, fill=lt, stroke=dk),
                b.rr(0.4, 0.38, 0.2, 0.24, 0.04, fill="#4f5a62", stroke=DARK),
                b.r(0.44, 0.48, 0.12, 0.03, fill="#87a987")]
    return out


def pantry(b, col, state):
    """A tall pantry door with a four-dial lock above its handle."""
    dk, lt = shade(col, 0.6), shade(col, 1.12)
    if state == "open":
        return [b.r(0.0, 0.0, 1.0, 1.0, fill=shade(col, 0.35), stroke=dk, sw=b.sw),
                b.r(0.06, 0.3, 0.88, 0.03, fill=dk), b.r(0.06, 0.6, 0.88, 0.03, fill=dk)]
    return [b.r(0.0, 0.0, 1.0, 1.0, fill=col, stroke=dk, sw=b.sw),
            b.r(0.1, 0.05, 0.8, 0.38, fill=lt, stroke=dk), b.r(0.1, 0.56, 0.8, 0.38, fill=lt, stroke=dk),
            b.rr(0.12, 0.44, 0.76, 0.1, 0.02, fill=METAL, stroke=DARK),
            *dials(b, 0.14, 0.46, 0.72, 0.06),
            b.e(0.78, 0.6, 0.1, 0.05, fill=GOLD, stroke=DARK)]


# ------------------------------------------------------------------ view a6: the exit hall
def statue(b, col, state):
    """A stone figure on a plinth holding out one open hand."""
    dk = shade(col, 0.6)
    out = [b.r(0.1, 0.82, 0.8, 0.18, fill=shade(col, 0.85), stroke=dk, sw=b.sw),
           b.poly([(0.3, 0.82), (0.7, 0.82), (0.62, 0.3), (0.38, 0.3)], fill=col, stroke=dk, sw=b.sw),
           b.e(0.38, 0.08, 0.24, 0.2, fill=col, stroke=dk, sw=b.sw),
           b.poly([(0.6, 0.36), (0.92, 0.42), (0.92, 0.48), (0.6, 0.46)], fill=col, stroke=dk, sw=b.sw)]
    if state == "done":
        out += [b.e(0.86, 0.36, 0.12, 0.1, fill=col, stroke=dk), b.r(0.84, 0.38, 0.14, 0.06, fill="#e3c77a")]
    else:
        out.append(b.poly([(0.9, 0.36), (1.0, 0.38), (1.0, 0.46), (0.9, 0.48)], fill=shade(col, 1.1), stroke=dk))
    return out


def rug(b, col, state):
    """A fringed rug lying on the floor, one corner bulging."""
    dk = shade(col, 0.65)
    out = [b.poly([(0.08, 0.0), (0.92, 0.0), (1.0, 1.0), (0.0, 1.0)], fill=col, stroke=dk, sw=b.sw),
           b.poly([(0.16, 0.18), (0.84, 0.18), (0.88, 0.82), (0.12, 0.82)], stroke=shade(col, 1.3), sw=b.sw * 1.5),
           b.poly([(0.4, 0.38), (0.6, 0.38), (0.64, 0.62), (0.36, 0.62)], fill=shade(col, 1.2))]
    for k in range(9):
        out.append(b.line([(0.02 + 0.12 * k, 1.0), (0.02 + 0.12 * k, 1.08)], dk, 1))
    if state == "done":
        out.append(b.poly([(0.78, 0.0), (0.92, 0.0), (0.96, 0.4)], fill=shade(col, 1.3), stroke=dk))
    else:
        out.append(b.e(0.74, 0.1, 0.2, 0.24, fill=shade(col, 1.1), stroke=dk))
    return out


def exit_door(b, col, state):
    """The way out: a tall panelled door in its frame, with a big keyhole."""
    dk = shade(col, 0.6)
    out = [b.r(0.0, 0.0, 1.0, 1.0, fill="#6f5a4a")]
    if state == "open":
        return out + [b.r(0.08, 0.05, 0.84, 0.95, fill="#fff6d8"), b.r(0.08, 0.05, 0.14, 0.95, fill=col, stroke=dk)]
    out += [b.r(0.08, 0.05, 0.84, 0.95, fill=col, stroke=dk, sw=b.sw),
            b.r(0.16, 0.1, 0.68, 0.36, fill=shade(col, 1.12), stroke=dk),
            b.r(0.16, 0.54, 0.68, 0.4, fill=shade(col, 1.12), stroke=dk),
            b.e(0.7, 0.48, 0.1, 0.05, fill=GOLD, stroke=dk),
            b.rr(0.7, 0.54, 0.1, 0.1, 0.02, fill=GOLD, stroke=dk), *keyhole(b, 0.75, 0.57, 0.05)]
    return out


def coat_rack(b, col, state):
    """A standing coat rack: a pole on a cross foot, a crown of hooks with
    one gap, a coat on one hook."""
    dk = shade(col, 0.6)
    out = [b.line([(0.5, 0.96), (0.16, 1.0)], dk, b.sw * 2), b.line([(0.5, 0.96), (0.84, 1.0)], dk, b.sw * 2),
           b.r(0.46, 0.06, 0.08, 0.92, fill=col, stroke=dk), b.e(0.42, 0.0, 0.16, 0.06, fill=col, stroke=dk)]
    hooks = [(0.16, 0.1), (0.84, 0.1), (0.22, 0.2)] + ([(0.78, 0.2)] if state == "done" else [])
    for u, v in hooks:
        out.append(b.line([(0.5, v + 0.04), (u, v), (u, v - 0.04)], "#b9a27c", b.sw * 1.5))
    out.append(b.poly([(0.16, 0.1), (0.3, 0.14), (0.36, 0.6), (0.06, 0.6), (0.06, 0.2)], fill="#6f9bb8",
                      stroke=shade("#6f9bb8", 0.6)))
    return out


def notices(b, col, state):
    """A cork notice board in a wooden frame, papers pinned on it and one
    hanging askew by a corner."""
    dk = shade(col, 0.6)
    out = [b.r(0.0, 0.0, 1.0, 1.0, fill="#8a6e55", stroke=dk, sw=b.sw),
           b.r(0.06, 0.08, 0.88, 0.84, fill=col),
           b.r(0.12, 0.16, 0.26, 0.3, fill=PAPER, stroke=dk, sw=0.8), b.e(0.23, 0.14, 0.04, 0.05, fill="#c0504d"),
           b.r(0.14, 0.56, 0.3, 0.26, fill="#cfe0e6", stroke=dk, sw=0.8), b.e(0.27, 0.54, 0.04, 0.05, fill="#3f6fb5")]
    if state in ("pinned", "code"):
        out += [b.r(0.54, 0.18, 0.32, 0.56, fill=PAPER, stroke=dk, sw=1), b.e(0.68, 0.16, 0.05, 0.06, fill="#c0504d")]
    else:
        out.append(b.poly([(0.6, 0.2), (0.9, 0.3), (0.78, 0.86), (0.48, 0.76)], fill=PAPER, stroke=dk, sw=1))
    return out


DRAWINGS = {
    1: drawer, 2: painting, 3: ticket_box, 4: chest, 5: vase, 6: safe, 7: tiles,
    8: books, 9: jar, 10: cabinet, 11: lamp, 12: clock, 13: curtain, 14: niche, 15: desk, 16: lockbox, 17: globe,
    18: well, 19: bench, 20: planter, 21: mailbox, 22: dial_panel, 23: shed,
    24: chart_hook, 25: toolbox, 26: puzzle_board, 27: crate, 28: top_shelf, 29: sockets, 30: fuse_box, 31: hatch,
    32: stove, 33: fridge, 34: sink, 35: cupboard, 36: pantry,
    37: statue, 38: rug, 39: exit_door, 40: coat_rack, 41: notices,
}


# What the closed picture of a spot shows on each of its labels, where
# the thing itself changes.
STATES = {
    1: {"a2": "open"}, 3: {"a2": "open"}, 6: {"a2": "open"}, 8: {"a2": "done"}, 9: {"a2": "done"},
    10: {"a3": "open"}, 11: {"a2": "lit"}, 12: {"a2": "done"}, 14: {"a2": "open"}, 16: {"a2": "open"},
    17: {"a2": "turns", "a3": "open"}, 18: {"a2": "done"}, 19: {"a2": "done"}, 20: {"a2": "done"},
    21: {"a2": "open"}, 23: {"a2": "open"}, 32: {"a3": "lit"}, 33: {"a2": "open"}, 34: {"a2": "done"},
    35: {"a2": "open"}, 36: {"a2": "open"}, 37: {"a2": "done"}, 38: {"a2": "done"}, 39: {"a2": "open"},
    40: {"a2": "done"}, 41: {"a2": "pinned", "a3": "code"},
}


# Each thing's width over its height: drawn into a box of another shape it
# keeps its own, centred across the box and standing on its foot.
ASPECT = {
    1: 1.45, 2: 1.25, 3: 1.3, 4: 1.8, 5: 0.55, 6: 1.0, 7: 3.6,
    8: 0.68, 9: 0.85, 10: 0.62, 11: 0.35, 12: 0.8, 13: 0.8, 14: 0.72, 15: 2.0, 16: 1.3, 17: 0.8,
    18: 0.85, 19: 2.0, 20: 1.6, 21: 0.55, 22: 1.1, 23: 0.7,
    24: 1.1, 25: 1.5, 26: 1.4, 27: 1.3, 28: 2.2, 29: 1.4, 30: 0.8, 31: 1.0,
    32: 0.9, 33: 0.5, 34: 1.1, 35: 1.2, 36: 0.48,
    37: 0.6, 38: 2.4, 39: 0.5, 40: 0.45, 41: 1.3,
}


def fit(n, x, y, w, h):
    """The part of the box (x, y, w, h) that spot n fills at its own shape."""
    a = ASPECT[n]
    if w > h * a:
        return x + (w - h * a) / 2, y, h * a, h
    return x, y + h - w / a, w, w / a


def draw(n, x, y, w, h, col, state=None):
    """The primitives of spot n drawn into the box (x, y, w, h)."""
    return DRAWINGS[n](Box(*fit(n, x, y, w, h)), col, state)

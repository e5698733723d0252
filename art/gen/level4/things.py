"""The stargazer's house, thing by thing: each zoom spot drawn as what its
name says, in a box (x, y, w, h), for its closed picture on the view and
for the big drawing behind its close-up. Each has its own silhouette (a
turnstile, a longcase clock, an orrery on its stand, a well with its
roof), in the level's palette: warm wood, slate blue and brass."""

import math

from kit.doc import GOLD, PAPER, ellipse, line, poly, rect, rrect, shade

BRASS = "#c9a54b"
NIGHT = "#23324a"
STAR = "#fff3c4"
IRON = "#4f5964"


def _box(x, y, w, h):
    def p(u, v):
        return (x + u * w, y + v * h)

    def r(u, v, du, dv, **kw):
        return rect(x + u * w, y + v * h, du * w, dv * h, **kw)

    def rr(u, v, du, dv, rad, **kw):
        return rrect(x + u * w, y + v * h, du * w, dv * h, rad, **kw)

    def el(u, v, du, dv, **kw):
        return ellipse(x + u * w, y + v * h, du * w, dv * h, **kw)

    def pl(pts, **kw):
        return poly([p(u, v) for u, v in pts], **kw)

    def ln(pts, c, sw):
        return line([p(u, v) for u, v in pts], c, sw)
    return p, r, rr, el, pl, ln


def _star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rad = r if i % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rad, cy - math.sin(a) * rad))
    return poly(pts, fill=fill)


def star_chart(x, y, w, h, c):
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 90)
    P = [r(0, 0, 1, 1, fill=shade(BRASS, 0.8), stroke=shade(BRASS, 0.5), sw=sw),
         r(0.07, 0.09, 0.86, 0.82, fill=NIGHT)]
    stars = [(0.2, 0.3), (0.33, 0.22), (0.45, 0.4), (0.6, 0.3), (0.74, 0.5), (0.3, 0.66), (0.55, 0.7), (0.82, 0.24)]
    P.append(ln(stars[:5], shade(STAR, 0.8), max(0.8, w / 160)))
    P += [el(u - 0.018, v - 0.027, 0.036, 0.054, fill=STAR) for u, v in stars]
    P.append(el(0.66, 0.58, 0.12, 0.18, fill=shade(STAR, 0.9)))
    P.append(el(0.7, 0.56, 0.12, 0.18, fill=NIGHT))
    return P


def high_shelf(x, y, w, h, c):
    """A tall bookshelf; its top board carries a box out of reach."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 90)
    dark = shade(c, 0.65)
    P = [r(0.06, 0.2, 0.88, 0.8, fill=shade(c, 0.8), stroke=dark, sw=sw),
         r(0, 0.18, 1, 0.05, fill=c, stroke=dark, sw=sw)]
    cols = ["#7d9a78", "#b9716a", "#6f8fb0", "#d3b77a", "#8a6e55"]
    for j, top in enumerate((0.27, 0.6)):
        P.append(r(0.06, top + 0.3, 0.88, 0.04, fill=c, stroke=dark, sw=sw * 0.7))
        for i in range(7):
            hh = 0.24 + 0.05 * ((i + j) % 3)
            P.append(r(0.1 + 0.115 * i, top + 0.3 - hh, 0.09, hh, fill=cols[(i + 2 * j) % 5], stroke=dark, sw=0.8))
    # the box on the top board
    P += [r(0.56, 0.03, 0.3, 0.15, fill="#6f9bb8", stroke=shade("#6f9bb8", 0.6), sw=sw),
          r(0.54, 0.02, 0.34, 0.04, fill=shade("#6f9bb8", 1.15), stroke=shade("#6f9bb8", 0.6), sw=sw * 0.7)]
    return P


def vase(x, y, w, h, c):
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.62)
    body = [(0.38, 0), (0.62, 0), (0.58, 0.1), (0.56, 0.2), (0.78, 0.38), (0.82, 0.58), (0.7, 0.86), (0.62, 1),
            (0.38, 1), (0.3, 0.86), (0.18, 0.58), (0.22, 0.38), (0.44, 0.2), (0.42, 0.1)]
    return [pl(body, fill=c, stroke=dark, sw=sw),
            r(0.35, 0, 0.3, 0.04, fill=shade(c, 1.15), stroke=dark, sw=sw * 0.7),
            pl([(0.21, 0.48), (0.79, 0.48), (0.81, 0.56), (0.19, 0.56)], fill=shade(c, 0.8)),
            pl([(0.25, 0.7), (0.75, 0.7), (0.72, 0.76), (0.28, 0.76)], fill=BRASS)]


def wall_safe(x, y, w, h, c):
    """A steel door let into the wall, a lock plate where its dial will go."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    return [r(0, 0, 1, 1, fill=shade(c, 0.7), stroke=dark, sw=sw),
            rr(0.07, 0.08, 0.86, 0.84, 4, fill=c, stroke=dark, sw=sw),
            r(0.1, 0.2, 0.06, 0.16, fill=dark), r(0.1, 0.64, 0.06, 0.16, fill=dark),
            rr(0.34, 0.3, 0.4, 0.4, 4, fill=shade(c, 1.18), stroke=dark, sw=sw * 0.8),
            rr(0.4, 0.42, 0.16, 0.08, 2, fill=IRON), el(0.6, 0.42, 0.08, 0.12, fill=IRON),
            r(0.8, 0.4, 0.05, 0.2, fill=shade(c, 1.2), stroke=dark, sw=sw * 0.6)]


def chest(x, y, w, h, c):
    """A wooden chest with a domed lid and iron bands; no knob, no hasp."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [rr(0, 0.38, 1, 0.62, 3, fill=c, stroke=dark, sw=sw),
            pl([(0, 0.4), (0.02, 0.2), (0.12, 0.06), (0.3, 0), (0.7, 0), (0.88, 0.06), (0.98, 0.2), (1, 0.4)],
               fill=shade(c, 1.12), stroke=dark, sw=sw),
            r(0.16, 0.02, 0.07, 0.98, fill=IRON), r(0.77, 0.02, 0.07, 0.98, fill=IRON),
            r(0, 0.38, 1, 0.05, fill=shade(c, 0.7)),
            rr(0.45, 0.44, 0.1, 0.14, 2, fill=shade(IRON, 1.3), stroke=IRON, sw=1),
            el(0.48, 0.2, 0.04, 0.06, fill=dark)]


def switch_panel(x, y, w, h, c):
    """A grey box on the wall behind a hinged cover, a lamp on top."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    return [rr(0, 0, 1, 1, 4, fill=c, stroke=dark, sw=sw),
            rr(0.08, 0.2, 0.84, 0.72, 3, fill=shade(c, 1.15), stroke=dark, sw=sw * 0.8),
            r(0.08, 0.2, 0.84, 0.07, fill=shade(c, 0.8)),
            el(0.44, 0.04, 0.12, 0.13, fill="#5c6b52", stroke=dark, sw=1),
            ln([(0.2, 0.42), (0.8, 0.42)], shade(c, 0.8), 1), ln([(0.2, 0.6), (0.8, 0.6)], shade(c, 0.8), 1),
            ln([(0.2, 0.78), (0.8, 0.78)], shade(c, 0.8), 1),
            el(0.82, 0.52, 0.06, 0.09, fill=dark)]


def ticket_gate(x, y, w, h, c):
    """A turnstile: a post with a ticket slot and three arms."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [rr(0.3, 0.1, 0.3, 0.9, 4, fill=c, stroke=dark, sw=sw),
            rr(0.26, 0.04, 0.38, 0.12, 4, fill=shade(c, 1.15), stroke=dark, sw=sw),
            r(0.36, 0.24, 0.18, 0.04, fill=IRON),
            ln([(0.38, 0.5), (0.98, 0.42)], "#aab4ba", max(3, w / 22)),
            ln([(0.38, 0.5), (0.76, 0.74)], "#aab4ba", max(3, w / 22)),
            ln([(0.38, 0.5), (0.7, 0.3)], "#aab4ba", max(3, w / 22)),
            el(0.33, 0.45, 0.1, 0.1, fill="#8e9aa6", stroke=IRON, sw=1),
            r(0.24, 0.96, 0.42, 0.04, fill=dark)]


def bookcase(x, y, w, h, c):
    """A library bookcase, full, one book lying open on its middle shelf."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 90)
    dark = shade(c, 0.6)
    cols = ["#7d9a78", "#b9716a", "#6f8fb0", "#d3b77a", "#8a6e55", "#9a86b5"]
    P = [pl([(0, 0.06), (0.5, 0), (1, 0.06), (1, 1), (0, 1)], fill=c, stroke=dark, sw=sw),
         r(0.05, 0.09, 0.9, 0.86, fill=shade(c, 0.7))]
    for j in range(3):
        top = 0.1 + j * 0.29
        P.append(r(0.05, top + 0.26, 0.9, 0.03, fill=c))
        for i in range(9):
            if j == 1 and 3 <= i <= 5:
                continue
            hh = 0.18 + 0.03 * ((i * 7 + j) % 3)
            P.append(r(0.07 + 0.097 * i, top + 0.26 - hh, 0.08, hh, fill=cols[(i + j) % 6], stroke=dark, sw=0.7))
    P += [pl([(0.33, 0.52), (0.5, 0.48), (0.67, 0.52), (0.67, 0.55), (0.33, 0.55)], fill=PAPER, stroke=dark, sw=0.8),
          ln([(0.5, 0.48), (0.5, 0.55)], dark, 0.8)]
    return P


def strongbox(x, y, w, h, c):
    """A heavy iron box on a low stand, a green-rimmed chip socket on its face."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.5)
    return [rr(0.04, 0.08, 0.92, 0.76, 5, fill=c, stroke=dark, sw=sw),
            r(0.04, 0.08, 0.92, 0.12, fill=shade(c, 1.1)),
            rr(0.14, 0.3, 0.72, 0.44, 3, fill=shade(c, 0.85), stroke=dark, sw=sw * 0.7),
            rr(0.4, 0.42, 0.2, 0.18, 2, fill="#2d3a30", stroke="#5f8361", sw=1.5),
            el(0.66, 0.46, 0.06, 0.08, fill="#c0504d"),
            r(0.1, 0.84, 0.1, 0.16, fill=IRON), r(0.8, 0.84, 0.1, 0.16, fill=IRON)]


def catalogue(x, y, w, h, c):
    """A card catalogue: a cabinet of many small drawers with label plates."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 90)
    dark = shade(c, 0.6)
    P = [r(0, 0, 1, 0.88, fill=c, stroke=dark, sw=sw), r(0.06, 0.88, 0.08, 0.12, fill=dark),
         r(0.86, 0.88, 0.08, 0.12, fill=dark)]
    for i in range(4):
        for j in range(4):
            u, v = 0.05 + i * 0.23, 0.05 + j * 0.205
            P += [r(u, v, 0.21, 0.18, fill=shade(c, 1.12), stroke=dark, sw=0.8),
                  r(u + 0.06, v + 0.04, 0.09, 0.05, fill=PAPER),
                  el(u + 0.085, v + 0.11, 0.04, 0.04, fill=BRASS)]
    # the drawer with a keyhole
    P.append(rect(x + 0.05 * w + 0.21 * w / 2 - 1.5, y + 0.05 * h + 2 * 0.205 * h + 0.1 * h, 3, 0.05 * h, fill=IRON))
    return P


def orrery(x, y, w, h, c):
    """An orrery: a brass sun on a stand, planets on arms about it."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1, w / 100)
    P = [pl([(0.3, 1), (0.7, 1), (0.56, 0.9), (0.44, 0.9)], fill=shade(BRASS, 0.7)),
         r(0.48, 0.5, 0.04, 0.42, fill=shade(BRASS, 0.7)),
         el(0.06, 0.26, 0.88, 0.34, stroke=shade(BRASS, 0.6), sw=sw),
         el(0.22, 0.32, 0.56, 0.22, stroke=shade(BRASS, 0.6), sw=sw)]
    P.append(el(0.42, 0.3, 0.16, 0.26, fill=GOLD, stroke=shade(GOLD, 0.6), sw=sw))
    P += [ln([(0.5, 0.43), (0.1, 0.3)], shade(BRASS, 0.6), sw), el(0.04, 0.22, 0.1, 0.15, fill=c, stroke=IRON, sw=1),
          ln([(0.5, 0.43), (0.85, 0.52)], shade(BRASS, 0.6), sw), el(0.8, 0.46, 0.12, 0.18, fill="#8fb07a", stroke=IRON, sw=1),
          ln([(0.5, 0.43), (0.72, 0.3)], shade(BRASS, 0.6), sw), el(0.68, 0.25, 0.08, 0.12, fill="#d3b77a", stroke=IRON, sw=1),
          ln([(0.5, 0.43), (0.26, 0.55)], shade(BRASS, 0.6), sw)]   # the arm whose planet is missing
    return P


def clock(x, y, w, h, c):
    """A longcase clock: hood, face (no hands: clock_hands adds them),
    the window where the pendulum swings."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 70)
    dark = shade(c, 0.6)
    return [pl([(0.26, 0.08), (0.5, 0), (0.74, 0.08), (0.74, 0.42), (0.26, 0.42)], fill=c, stroke=dark, sw=sw),
            r(0.32, 0.42, 0.36, 0.5, fill=c, stroke=dark, sw=sw),
            r(0.28, 0.92, 0.44, 0.08, fill=dark),
            el(0.32, 0.1, 0.36, 0.3, fill=PAPER, stroke=dark, sw=sw),
            el(0.48, 0.23, 0.04, 0.04, fill=dark),
            rr(0.4, 0.5, 0.2, 0.34, 3, fill=shade(c, 0.55), stroke=dark, sw=sw * 0.7)] + \
        [el(0.5 + 0.15 * math.sin(a) - 0.008, 0.25 - 0.12 * math.cos(a) - 0.01, 0.016, 0.02, fill=dark)
         for a in [i * math.pi / 6 for i in range(12)]]


def clock_hands(x, y, w, h):
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.5, w / 50)
    return [ln([(0.5, 0.25), (0.5, 0.14)], IRON, sw), ln([(0.5, 0.25), (0.58, 0.28)], IRON, sw)]


def clock_bob(x, y, w, h):
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    return [ln([(0.5, 0.5), (0.5, 0.74)], shade(BRASS, 0.6), max(1, w / 80)),
            el(0.45, 0.72, 0.1, 0.08, fill=BRASS, stroke=shade(BRASS, 0.6), sw=1)]


def moon_plaque(x, y, w, h, c):
    """A round wall plaque: a moon in three crescent sockets."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    return [el(0.08, 0, 0.84, 1, fill=shade(BRASS, 0.85), stroke=shade(BRASS, 0.5), sw=sw),
            el(0.14, 0.08, 0.72, 0.84, fill=shade(c, 0.9), stroke=dark, sw=sw)]


def star_globe(x, y, w, h, c):
    """A celestial globe in its meridian ring on a wooden stand."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    P = [pl([(0.3, 1), (0.7, 1), (0.58, 0.86), (0.42, 0.86)], fill="#8a6e55"),
         r(0.47, 0.74, 0.06, 0.14, fill="#8a6e55"),
         el(0.2, 0, 0.6, 0.8, fill=NIGHT, stroke=shade(BRASS, 0.6), sw=sw),
         el(0.16, -0.03, 0.68, 0.86, stroke=BRASS, sw=sw * 1.4),
         el(0.2, 0.34, 0.6, 0.12, stroke=shade(STAR, 0.7), sw=max(0.8, sw * 0.6))]
    for u, v in ((0.35, 0.2), (0.55, 0.15), (0.62, 0.32), (0.42, 0.5), (0.3, 0.6), (0.66, 0.58), (0.5, 0.3)):
        P.append(_star(x + u * w, y + v * h, max(2, w * 0.035), STAR))
    return P


def small_drawers(x, y, w, h, c):
    """A small chest of two drawers on turned legs."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [r(0, 0.1, 1, 0.08, fill=shade(c, 1.12), stroke=dark, sw=sw),
            r(0.04, 0.18, 0.92, 0.6, fill=c, stroke=dark, sw=sw),
            rr(0.1, 0.23, 0.8, 0.23, 2, fill=shade(c, 1.1), stroke=dark, sw=0.8),
            rr(0.1, 0.5, 0.8, 0.23, 2, fill=shade(c, 1.1), stroke=dark, sw=0.8),
            el(0.46, 0.31, 0.08, 0.07, fill=BRASS), el(0.46, 0.58, 0.08, 0.07, fill=BRASS),
            r(0.08, 0.78, 0.06, 0.22, fill=dark), r(0.86, 0.78, 0.06, 0.22, fill=dark)]


def small_drawers_open(x, y, w, h, c):
    """The chest of drawers with its top drawer pulled out, its dark inside
    showing, where what it held lies."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [r(0, 0.1, 1, 0.08, fill=shade(c, 1.12), stroke=dark, sw=sw),
            r(0.04, 0.18, 0.92, 0.6, fill=c, stroke=dark, sw=sw),
            r(0.1, 0.22, 0.8, 0.12, fill=shade(c, 0.35)),
            rr(0.1, 0.5, 0.8, 0.23, 2, fill=shade(c, 1.1), stroke=dark, sw=0.8),
            el(0.46, 0.58, 0.08, 0.07, fill=BRASS),
            # the drawer out in front, seen from above: its box and front
            pl([(0.02, 0.3), (0.98, 0.3), (1.0, 0.5), (0.0, 0.5)], fill=shade(c, 0.5), stroke=dark, sw=sw),
            rr(0.0, 0.48, 1.0, 0.12, 2, fill=shade(c, 1.1), stroke=dark, sw=0.8),
            el(0.46, 0.5, 0.08, 0.07, fill=BRASS),
            r(0.08, 0.78, 0.06, 0.22, fill=dark), r(0.86, 0.78, 0.06, 0.22, fill=dark)]


def hatch(x, y, w, h, c):
    """The roof hatch seen from below: a square of boards in a heavy frame,
    four bars across it and a lock plate."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    P = [pl([(0.06, 0), (0.94, 0), (1, 1), (0, 1)], fill=shade(c, 0.7), stroke=dark, sw=sw),
         pl([(0.14, 0.08), (0.86, 0.08), (0.9, 0.92), (0.1, 0.92)], fill="#8f765a", stroke=dark, sw=sw)]
    for i in range(1, 5):
        u = 0.12 + i * 0.152
        P.append(ln([(u, 0.09), (u, 0.91)], shade("#8f765a", 0.7), 1))
    for k in range(4):
        P.append(r(0.08, 0.2 + 0.18 * k, 0.84, 0.06, fill="#aab4ba", stroke=IRON, sw=0.8))
    P.append(rr(0.4, 0.4, 0.2, 0.2, 3, fill=BRASS, stroke=shade(BRASS, 0.5), sw=1))
    return P


def tall_cupboard(x, y, w, h, c):
    """An old attic cupboard: a tall single door with a cornice."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [r(0.14, 0, 0.72, 0.08, fill=shade(c, 1.12), stroke=dark, sw=sw),
            r(0.18, 0.08, 0.64, 0.86, fill=c, stroke=dark, sw=sw),
            r(0.25, 0.14, 0.5, 0.34, fill=shade(c, 1.08), stroke=dark, sw=0.8),
            r(0.25, 0.54, 0.5, 0.34, fill=shade(c, 1.08), stroke=dark, sw=0.8),
            el(0.68, 0.48, 0.05, 0.05, fill=BRASS),
            r(0.18, 0.94, 0.08, 0.06, fill=dark), r(0.74, 0.94, 0.08, 0.06, fill=dark)]


def tall_cupboard_open(x, y, w, h, c):
    """The cupboard with its door swung open to the left: the dark inside
    with a shelf, where what it held lies."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [r(0.14, 0, 0.72, 0.08, fill=shade(c, 1.12), stroke=dark, sw=sw),
            r(0.18, 0.08, 0.64, 0.86, fill=c, stroke=dark, sw=sw),
            r(0.23, 0.12, 0.54, 0.78, fill=shade(c, 0.35)),
            r(0.23, 0.5, 0.54, 0.03, fill=shade(c, 0.75)),
            # the door, seen edge-on as it swings out
            pl([(0.18, 0.08), (0.02, 0.03), (0.02, 0.99), (0.18, 0.94)], fill=shade(c, 1.05), stroke=dark, sw=sw),
            el(0.05, 0.47, 0.04, 0.04, fill=BRASS),
            r(0.18, 0.94, 0.08, 0.06, fill=dark), r(0.74, 0.94, 0.08, 0.06, fill=dark)]


def dial_safe(x, y, w, h, c):
    """A squat iron safe on feet with three number wheels in a row."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.5)
    P = [rr(0.04, 0, 0.92, 0.9, 5, fill=c, stroke=dark, sw=sw),
         rr(0.12, 0.1, 0.76, 0.7, 4, fill=shade(c, 1.12), stroke=dark, sw=sw * 0.8),
         r(0.08, 0.9, 0.12, 0.1, fill=IRON), r(0.8, 0.9, 0.12, 0.1, fill=IRON),
         r(0.7, 0.55, 0.1, 0.16, fill=IRON)]
    for i in range(3):
        P.append(el(0.2 + i * 0.2, 0.25, 0.16, 0.24, fill=PAPER, stroke=dark, sw=1))
        P.append(ln([(0.28 + i * 0.2, 0.28), (0.28 + i * 0.2, 0.37)], dark, max(1, w / 80)))
    return P


def lamp_stand(x, y, w, h, c):
    """A floor lamp pushed down on its pole: shade low, a socket for the lever
    on its foot."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 60)
    dark = shade(c, 0.55)
    return [pl([(0.28, 0.42), (0.72, 0.42), (0.84, 0.72), (0.16, 0.72)], fill="#e8d9a8", stroke=shade("#e8d9a8", 0.6), sw=sw),
            r(0.47, 0.72, 0.06, 0.2, fill=c, stroke=dark, sw=1),
            el(0.26, 0.9, 0.48, 0.1, fill=c, stroke=dark, sw=sw),
            rr(0.6, 0.84, 0.12, 0.08, 2, fill=IRON)]


def star_globe_open(x, y, w, h, c):
    """The star globe opened at its seam: the top half tipped back on its
    hinge, the dark hollow of the lower half showing."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    P = [pl([(0.3, 1), (0.7, 1), (0.58, 0.86), (0.42, 0.86)], fill="#8a6e55"),
         r(0.47, 0.74, 0.06, 0.14, fill="#8a6e55"),
         el(0.2, 0.2, 0.6, 0.6, fill=NIGHT, stroke=shade(BRASS, 0.6), sw=sw),
         el(0.16, -0.03, 0.68, 0.86, stroke=BRASS, sw=sw * 1.4),
         el(0.24, 0.3, 0.52, 0.2, fill=shade(NIGHT, 0.45), stroke=shade(STAR, 0.7), sw=max(0.8, sw * 0.6)),
         # the top half, tipped back
         pl([(0.22, 0.34), (0.3, 0.1), (0.5, 0.02), (0.7, 0.08), (0.78, 0.3)], fill=shade(NIGHT, 1.2),
            stroke=shade(BRASS, 0.6), sw=sw)]
    for u, v in ((0.4, 0.12), (0.58, 0.1), (0.66, 0.2), (0.35, 0.62), (0.62, 0.64)):
        P.append(_star(x + u * w, y + v * h, max(2, w * 0.035), STAR))
    return P


def dial_safe_open(x, y, w, h, c):
    """The attic safe with its door swung open to the right, the dark
    inside showing."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.5)
    P = [rr(0.04, 0, 0.92, 0.9, 5, fill=c, stroke=dark, sw=sw),
         rr(0.12, 0.1, 0.76, 0.7, 4, fill=shade(c, 0.3), stroke=dark, sw=sw * 0.8),
         r(0.08, 0.9, 0.12, 0.1, fill=IRON), r(0.8, 0.9, 0.12, 0.1, fill=IRON),
         pl([(0.88, 0.1), (1.0, 0.02), (1.0, 0.92), (0.88, 0.8)], fill=shade(c, 1.1), stroke=dark, sw=sw)]
    for i in range(3):
        P.append(el(0.925, 0.22 + i * 0.16, 0.05, 0.1, fill=PAPER, stroke=dark, sw=0.8))
    return P


def lamp_stand_open(x, y, w, h, c):
    """The lamp stand raised on its pole, the shade up high, the lever in
    its socket; what fell from its foot lies below."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 60)
    dark = shade(c, 0.55)
    return [pl([(0.32, 0.0), (0.68, 0.0), (0.78, 0.24), (0.22, 0.24)], fill="#f3e6b8", stroke=shade("#e8d9a8", 0.6), sw=sw),
            r(0.47, 0.24, 0.06, 0.68, fill=c, stroke=dark, sw=1),
            el(0.26, 0.9, 0.48, 0.1, fill=c, stroke=dark, sw=sw),
            rr(0.6, 0.84, 0.12, 0.08, 2, fill=IRON), ln([(0.66, 0.86), (0.8, 0.7)], "#7f8c94", max(2, w / 30))]


def toolbox(x, y, w, h, c):
    """A red metal toolbox with its carrying handle and a latch plate."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [ln([(0.3, 0.3), (0.34, 0.05), (0.66, 0.05), (0.7, 0.3)], IRON, max(2, w / 28)),
            pl([(0.02, 0.36), (0.98, 0.36), (0.92, 0.28), (0.08, 0.28)], fill=shade(c, 1.15), stroke=dark, sw=sw),
            rr(0.02, 0.36, 0.96, 0.64, 3, fill=c, stroke=dark, sw=sw),
            r(0.02, 0.5, 0.96, 0.04, fill=dark),
            rr(0.42, 0.42, 0.16, 0.2, 2, fill="#aab4ba", stroke=IRON, sw=1),
            r(0.47, 0.48, 0.06, 0.06, fill=IRON)]


def wall_cupboard(x, y, w, h, c):
    """A workshop wall cupboard: two doors side by side, a latch between."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [r(0, 0, 1, 1, fill=c, stroke=dark, sw=sw),
            r(0.06, 0.08, 0.42, 0.84, fill=shade(c, 1.1), stroke=dark, sw=0.8),
            r(0.52, 0.08, 0.42, 0.84, fill=shade(c, 1.1), stroke=dark, sw=0.8),
            ln([(0.06, 0.3), (0.48, 0.3)], shade(c, 0.85), 1), ln([(0.52, 0.3), (0.94, 0.3)], shade(c, 0.85), 1),
            r(0.42, 0.46, 0.04, 0.1, fill=IRON), r(0.54, 0.46, 0.04, 0.1, fill=IRON)]


def wall_cupboard_open(x, y, w, h, c):
    """The wall cupboard with both doors swung out, a shelf inside."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [r(0.1, 0, 0.8, 1, fill=c, stroke=dark, sw=sw),
            r(0.15, 0.08, 0.7, 0.84, fill=shade(c, 0.35)),
            r(0.15, 0.3, 0.7, 0.04, fill=shade(c, 0.75)),
            pl([(0.1, 0.0), (0.0, 0.1), (0.0, 0.9), (0.1, 1.0)], fill=shade(c, 1.1), stroke=dark, sw=sw),
            pl([(0.9, 0.0), (1.0, 0.1), (1.0, 0.9), (0.9, 1.0)], fill=shade(c, 1.1), stroke=dark, sw=sw)]


def tool_cabinet(x, y, w, h, c):
    """A grey metal cabinet of wide shallow drawers; the top one has lost its handle."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    P = [rr(0, 0, 1, 0.94, 3, fill=c, stroke=dark, sw=sw),
         r(0.06, 0.94, 0.1, 0.06, fill=IRON), r(0.84, 0.94, 0.1, 0.06, fill=IRON)]
    for k in range(5):
        v = 0.05 + k * 0.175
        P.append(r(0.06, v, 0.88, 0.15, fill=shade(c, 1.12), stroke=dark, sw=0.8))
        if k == 0:
            P += [el(0.3, v + 0.06, 0.04, 0.04, fill=IRON), el(0.66, v + 0.06, 0.04, 0.04, fill=IRON)]
        else:
            P.append(rr(0.34, v + 0.05, 0.32, 0.05, 2, fill="#d8dde0", stroke=IRON, sw=0.8))
    return P


def workbench(x, y, w, h, c):
    """A workbench: a thick top, a drawer under it, a vice at one end."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [r(0, 0.3, 1, 0.12, fill=shade(c, 1.1), stroke=dark, sw=sw),
            r(0.04, 0.42, 0.08, 0.58, fill=dark), r(0.88, 0.42, 0.08, 0.58, fill=dark),
            r(0.04, 0.82, 0.92, 0.05, fill=dark),
            r(0.3, 0.42, 0.4, 0.2, fill=c, stroke=dark, sw=sw * 0.8),
            rr(0.44, 0.5, 0.12, 0.05, 2, fill=BRASS),
            r(0.06, 0.14, 0.16, 0.16, fill="#8e9aa6", stroke=IRON, sw=1),
            ln([(0.14, 0.1), (0.14, 0.02)], IRON, max(1.5, w / 60)),
            ln([(0.6, 0.3), (0.75, 0.2)], "#8a6e55", max(2, w / 40)),
            r(0.73, 0.12, 0.08, 0.1, fill="#6c7276")]


def locker(x, y, w, h, c):
    """A tall narrow steel locker: vents at the top, a card reader by its handle."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 60)
    dark = shade(c, 0.55)
    P = [r(0.26, 0, 0.48, 1, fill=c, stroke=dark, sw=sw), r(0.3, 0.03, 0.4, 0.94, fill=shade(c, 1.08), stroke=dark, sw=0.8)]
    for k in range(4):
        P.append(r(0.36, 0.08 + k * 0.035, 0.28, 0.015, fill=dark))
    P += [rr(0.52, 0.42, 0.12, 0.14, 2, fill="#2d3a30", stroke=IRON, sw=1),
          r(0.54, 0.46, 0.08, 0.015, fill="#87a987"),
          r(0.36, 0.46, 0.04, 0.12, fill=IRON)]
    return P


def workbench_open(x, y, w, h, c):
    """The workbench with its drawer pulled out, its dark inside showing."""
    return workbench(x, y, w, h, c)[:4] + [
        rect(x + 0.3 * w, y + 0.42 * h, 0.4 * w, 0.2 * h, fill=shade(c, 0.35)),
        poly([(x + 0.26 * w, y + 0.5 * h), (x + 0.74 * w, y + 0.5 * h), (x + 0.76 * w, y + 0.66 * h),
              (x + 0.24 * w, y + 0.66 * h)], fill=shade(c, 0.5), stroke=shade(c, 0.6), sw=1),
        rect(x + 0.24 * w, y + 0.66 * h, 0.52 * w, 0.1 * h, fill=c, stroke=shade(c, 0.6), sw=1),
        rrect(x + 0.44 * w, y + 0.69 * h, 0.12 * w, 0.04 * h, 2, fill=BRASS)] + workbench(x, y, w, h, c)[6:]


def locker_open(x, y, w, h, c):
    """The locker with its door swung open to the left, a hook and shelf inside."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 60)
    dark = shade(c, 0.55)
    return [r(0.26, 0, 0.48, 1, fill=c, stroke=dark, sw=sw), r(0.3, 0.03, 0.4, 0.94, fill=shade(c, 0.3)),
            r(0.3, 0.24, 0.4, 0.02, fill=shade(c, 0.8)),
            pl([(0.26, 0.0), (0.04, 0.06), (0.04, 0.94), (0.26, 1.0)], fill=shade(c, 1.08), stroke=dark, sw=sw),
            rr(0.14, 0.44, 0.06, 0.1, 2, fill="#2d3a30")]


def wall_dial(x, y, w, h, c):
    """A square panel on the wall with one big pointer dial."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    P = [rr(0.1, 0, 0.8, 1, 4, fill=c, stroke=dark, sw=sw),
         el(0.22, 0.12, 0.56, 0.76, fill=PAPER, stroke=dark, sw=sw)]
    for i in range(12):
        a = i * math.pi / 6
        P.append(ln([(0.5 + 0.24 * math.sin(a), 0.5 - 0.33 * math.cos(a)), (0.5 + 0.28 * math.sin(a), 0.5 - 0.38 * math.cos(a))],
                    dark, 1))
    P += [el(0.4, 0.36, 0.2, 0.28, fill=shade(c, 0.8), stroke=dark, sw=1),
          ln([(0.5, 0.5), (0.62, 0.5)], "#c0504d", max(1.5, w / 50))]
    return P


def gate_box(x, y, w, h, c):
    """A box on a post by the terrace gate, a reader pad on its face."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    return [r(0.44, 0.5, 0.12, 0.5, fill=IRON),
            pl([(0.18, 0.1), (0.5, 0), (0.82, 0.1)], fill=shade(c, 0.8), stroke=dark, sw=sw),
            rr(0.2, 0.1, 0.6, 0.46, 3, fill=c, stroke=dark, sw=sw),
            el(0.38, 0.2, 0.24, 0.24, fill="#2d3a30", stroke="#c27b7b", sw=1.5),
            r(0.3, 0.48, 0.4, 0.03, fill=dark)]


def notice_board(x, y, w, h, c):
    """A cork notice board on two legs, notes pinned on it, half of one torn away."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade("#8a6e55", 0.7)
    return [r(0.1, 0.7, 0.05, 0.3, fill=dark), r(0.85, 0.7, 0.05, 0.3, fill=dark),
            r(0, 0, 1, 0.74, fill="#8a6e55", stroke=dark, sw=sw),
            r(0.05, 0.06, 0.9, 0.62, fill="#c79a62"),
            pl([(0.1, 0.12), (0.3, 0.1), (0.32, 0.4), (0.12, 0.42)], fill=PAPER),
            pl([(0.62, 0.1), (0.88, 0.14), (0.86, 0.36), (0.6, 0.34)], fill="#f0e6b8"),
            pl([(0.4, 0.3), (0.56, 0.3), (0.52, 0.38), (0.56, 0.46), (0.53, 0.54), (0.56, 0.62), (0.4, 0.62)], fill=PAPER),
            el(0.19, 0.11, 0.04, 0.05, fill="#c0504d"), el(0.46, 0.3, 0.04, 0.05, fill="#c0504d"),
            el(0.73, 0.1, 0.04, 0.05, fill="#6f9bb8")]


def drafting_desk(x, y, w, h, c):
    """A drafting desk: a tilted board on a trestle, a ruler along its foot."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [ln([(0.2, 0.55), (0.12, 1)], dark, max(2, w / 30)), ln([(0.8, 0.55), (0.88, 1)], dark, max(2, w / 30)),
            ln([(0.5, 0.55), (0.5, 1)], dark, max(2, w / 30)), ln([(0.14, 0.86), (0.86, 0.86)], dark, max(1.5, w / 50)),
            pl([(0.02, 0.58), (0.98, 0.58), (0.86, 0.08), (0.14, 0.08)], fill=shade(c, 1.1), stroke=dark, sw=sw),
            pl([(0.08, 0.54), (0.92, 0.54), (0.82, 0.13), (0.18, 0.13)], fill="#f4f1ea"),
            r(0.04, 0.56, 0.92, 0.04, fill=BRASS)]


def well(x, y, w, h, c):
    """A stone well: round wall, two posts, a little roof and the winch."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    P = [pl([(0.05, 0.2), (0.5, 0), (0.95, 0.2)], fill="#8f5a4a", stroke=shade("#8f5a4a", 0.6), sw=sw),
         r(0.16, 0.2, 0.05, 0.42, fill="#8a6e55"), r(0.79, 0.2, 0.05, 0.42, fill="#8a6e55"),
         r(0.2, 0.3, 0.6, 0.05, fill="#8a6e55"),
         ln([(0.5, 0.35), (0.5, 0.6)], "#b9a27c", max(1, w / 100)),
         r(0.1, 0.6, 0.8, 0.4, fill=c, stroke=dark, sw=sw),
         el(0.1, 0.54, 0.8, 0.14, fill=shade(c, 1.1), stroke=dark, sw=sw),
         el(0.18, 0.57, 0.64, 0.08, fill="#1d262c")]
    for k in range(3):
        P.append(ln([(0.1, 0.72 + k * 0.1), (0.9, 0.72 + k * 0.1)], dark, 1))
    return P


def flower_box(x, y, w, h, c):
    """A wooden flower box with a lid at one end, flowers in the rest."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    P = []
    for u, col in ((0.12, "#c0504d"), (0.26, "#e3c77a"), (0.4, "#9a86b5")):
        P += [ln([(u, 0.5), (u, 0.2)], "#5f8361", max(1.5, w / 60)),
              el(u - 0.06, 0.1, 0.12, 0.16, fill=col), el(u - 0.02, 0.15, 0.04, 0.06, fill=GOLD)]
    P += [pl([(0.04, 0.28), (0.1, 0.4), (0.16, 0.3)], fill="#7d9a78"),
          r(0, 0.46, 1, 0.54, fill=c, stroke=dark, sw=sw),
          r(0.5, 0.4, 0.5, 0.1, fill=shade(c, 1.15), stroke=dark, sw=sw),
          el(0.72, 0.42, 0.06, 0.05, fill=BRASS),
          ln([(0.02, 0.7), (0.98, 0.7)], dark, 1)]
    return P


def fountain(x, y, w, h, c):
    """A stone fountain: a round basin on a pedestal, a bare tap stem above it."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.6)
    return [pl([(0.3, 1), (0.7, 1), (0.6, 0.6), (0.4, 0.6)], fill=c, stroke=dark, sw=sw),
            pl([(0.02, 0.38), (0.98, 0.38), (0.84, 0.62), (0.16, 0.62)], fill=c, stroke=dark, sw=sw),
            el(0.02, 0.3, 0.96, 0.16, fill=shade(c, 1.1), stroke=dark, sw=sw),
            el(0.1, 0.33, 0.8, 0.1, fill="#b9c8ce"),
            r(0.46, 0.04, 0.08, 0.3, fill=shade(c, 0.8), stroke=dark, sw=1),
            ln([(0.5, 0.08), (0.66, 0.08), (0.66, 0.16)], "#aab4ba", max(2, w / 30)),
            r(0.48, 0, 0.04, 0.05, fill="#aab4ba")]


def star_box(x, y, w, h, c):
    """A night-blue casket with stars on its lid, on a little stand."""
    p, r, rr, el, pl, ln = _box(x, y, w, h)
    sw = max(1.2, w / 80)
    dark = shade(c, 0.55)
    P = [r(0.06, 0.84, 0.88, 0.16, fill="#8a6e55"),
         rr(0.08, 0.4, 0.84, 0.44, 3, fill=NIGHT, stroke=dark, sw=sw),
         pl([(0.06, 0.42), (0.1, 0.22), (0.9, 0.22), (0.94, 0.42)], fill=shade(NIGHT, 1.3), stroke=dark, sw=sw),
         r(0.08, 0.4, 0.84, 0.04, fill=BRASS),
         rr(0.44, 0.48, 0.12, 0.14, 2, fill=BRASS)]
    P += [_star(x + u * w, y + 0.32 * h, max(3, w * 0.06), shade(STAR, 0.9)) for u in (0.3, 0.7)]
    return P


DRAW = {1: star_chart, 2: high_shelf, 3: vase, 4: wall_safe, 5: chest, 6: switch_panel, 7: ticket_gate,
        8: bookcase, 9: strongbox, 10: catalogue, 11: orrery, 12: clock, 13: moon_plaque,
        14: star_globe, 15: small_drawers, 16: hatch, 17: tall_cupboard, 18: dial_safe, 19: lamp_stand,
        20: toolbox, 21: wall_cupboard, 22: tool_cabinet, 23: workbench, 24: locker, 25: wall_dial,
        26: gate_box, 27: notice_board, 28: drafting_desk, 29: well, 30: flower_box, 31: fountain, 32: star_box}


# Things whose closed picture shows them open from a label on: the drawing
# takes the place of the shut one, so no badge or dark patch is needed.
# (drawing, the closed picture's label, the close-up's first frame or None).
OPEN = {14: (star_globe_open, "a2", 2), 15: (small_drawers_open, "a2", 2), 17: (tall_cupboard_open, "a2", 2),
        18: (dial_safe_open, "a2", None), 19: (lamp_stand_open, "a2", 2), 21: (wall_cupboard_open, "a2", 2),
        23: (workbench_open, "a2", 2), 24: (locker_open, "a2", 2)}


def draw(n, x, y, w, h, col):
    return DRAW[n](x, y, w, h, col)


# ------------------------------------------------------------------ items of this house alone
# Drawn in the kit's item box (-22..22 x -15..15); registered by data.py
# under names of their own, so no other level's item shares them.
def item_pendulum(c):
    """A pendulum: a thin rod with its hanging eye and a round brass bob."""
    d = shade(c, 0.6)
    return [ellipse(-3, -16, 6, 6, stroke=d, sw=1.5), rect(-1.2, -11, 2.4, 16, fill=d),
            ellipse(-9, 2, 18, 13, fill=c, stroke=d, sw=1.5), ellipse(-5, 4, 6, 4, fill=shade(c, 1.3))]


def item_planet(c):
    """A small planet: a red sphere with a pale band and the pin it sits on."""
    d = shade(c, 0.6)
    return [rect(-1.5, 8, 3, 7, fill="#8a969e"), ellipse(-11, -13, 22, 22, fill=c, stroke=d, sw=1.5),
            line([(-10, -3), (10, -1)], shade(c, 1.3), 2), ellipse(-6, -10, 6, 5, fill=shade(c, 1.35))]


ITEM_DRAWINGS = {"house_pendulum": item_pendulum, "house_planet": item_planet}

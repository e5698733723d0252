"""The manor's own furniture: each spot drawn as what its name says, in its
box (x, y, w, h), so no two kinds of thing share a drawing (the kit's
looks draw a generic desk, box or panel). `look(kind, ...)` falls back to
the kit's look for the kinds drawn well there (door, chest, shelf, safe,
cabinet, vase, frame, tiles)."""

from kit import looks
from kit.doc import GOLD, INK, PAPER, ellipse, line, linear, path, poly, rect, rrect, shade, vgrad

IRON = "#3d4548"


def _sw(w):
    return max(1.5, w / 70)


def keypad(x, y, w, h, c):
    d = shade(c, 0.6)
    P = [rrect(x, y, w, h, 5, fill=linear(x, y, x + w, y + h, (0, shade(c, 1.15)), (1, shade(c, 0.85))), stroke=d, sw=_sw(w)),
         rect(x + w * 0.14, y + h * 0.08, w * 0.72, h * 0.14, fill="#2f3b43")]
    for i in range(9):
        r, k = divmod(i, 3)
        P.append(rrect(x + w * (0.14 + 0.26 * k), y + h * (0.3 + 0.2 * r), w * 0.2, h * 0.14, 2, fill=PAPER, stroke=d, sw=0.8))
    P.append(ellipse(x + w * 0.44, y + h * 0.9, w * 0.12, h * 0.06, fill="#c0504d"))
    return P


def crate(x, y, w, h, c):
    d = shade(c, 0.62)
    P = [rect(x, y, w, h, fill=c, stroke=d, sw=_sw(w))]
    for i in range(1, 4):
        P.append(line([(x, y + h * i / 4), (x + w, y + h * i / 4)], shade(c, 0.75), 1.2))
    P += [line([(x + 4, y + 4), (x + w - 4, y + h - 4)], d, _sw(w) * 2),
          rect(x, y, w * 0.12, h, fill=shade(c, 0.85), stroke=d), rect(x + w * 0.88, y, w * 0.12, h, fill=shade(c, 0.85), stroke=d)]
    for sx in (0.06, 0.94):
        for sy in (0.08, 0.92):
            P.append(ellipse(x + w * sx - 2.5, y + h * sy - 2.5, 5, 5, fill="#6d7478"))
    return P


def wall_clock(x, y, w, h, c):
    """A round porch clock on a bracket."""
    d = shade(c, 0.6)
    r = min(w, h) / 2
    cx, cy = x + w / 2, y + h / 2
    P = [ellipse(cx - r, cy - r, 2 * r, 2 * r, fill=c, stroke=d, sw=_sw(w)),
         ellipse(cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56, fill=PAPER, stroke=d)]
    for k in range(12):
        import math
        a = k * math.pi / 6
        P.append(rect(cx + math.cos(a) * r * 0.64 - 1, cy + math.sin(a) * r * 0.64 - 1, 2.5, 2.5, fill=INK))
    P += [line([(cx, cy), (cx, cy - r * 0.55)], INK, 2), line([(cx, cy), (cx + r * 0.38, cy + r * 0.1)], INK, 2.5),
          ellipse(cx - r * 0.16, cy + r * 0.28, r * 0.32, r * 0.26, fill=shade(c, 0.5))]  # its keyhole
    return P


def tall_clock(x, y, w, h, c):
    """A grandfather clock: hood, face, long case with a pendulum window."""
    d = shade(c, 0.6)
    P = [path([("M", x + w * 0.2, y + h * 0.16), ("C", x + w * 0.2, y - h * 0.02, x + w * 0.8, y - h * 0.02, x + w * 0.8, y + h * 0.16),
               ("L", x + w * 0.8, y + h * 0.3), ("L", x + w * 0.2, y + h * 0.3), ("Z",)], fill=c, stroke=d, sw=_sw(w)),
         rect(x + w * 0.28, y + h * 0.3, w * 0.44, h * 0.62, fill=c, stroke=d, sw=_sw(w)),
         rect(x + w * 0.22, y + h * 0.92, w * 0.56, h * 0.08, fill=d),
         ellipse(x + w * 0.3, y + h * 0.07, w * 0.4, h * 0.2, fill=PAPER, stroke=d),
         rrect(x + w * 0.38, y + h * 0.4, w * 0.24, h * 0.44, 4, fill=shade(c, 0.45)),
         line([(x + w * 0.5, y + h * 0.42), (x + w * 0.5, y + h * 0.72)], GOLD, 2),
         ellipse(x + w * 0.44, y + h * 0.7, w * 0.12, h * 0.06, fill=GOLD)]
    return P


def plaque(x, y, w, h, c):
    d = shade(c, 0.6)
    P = [rrect(x, y, w, h, 6, fill=vgrad(y, y + h, shade(c, 1.1), shade(c, 0.85)), stroke=d, sw=_sw(w)),
         rrect(x + w * 0.08, y + h * 0.12, w * 0.84, h * 0.76, 4, stroke=shade(c, 0.7), sw=1.2)]
    for i in range(3):
        P.append(line([(x + w * 0.2, y + h * (0.34 + 0.18 * i)), (x + w * (0.8 - 0.1 * (i % 2)), y + h * (0.34 + 0.18 * i))],
                      shade(c, 0.55), 2))
    return P


def mailbox(x, y, w, h, c):
    """A round-topped mailbox on a post, its flag down."""
    d = shade(c, 0.6)
    bh = h * 0.45
    return [rect(x + w * 0.44, y + bh, w * 0.12, h - bh, fill="#6f5a44", stroke="#4f3a28"),
            path([("M", x + w * 0.05, y + bh), ("L", x + w * 0.05, y + bh * 0.4),
                  ("C", x + w * 0.05, y - bh * 0.1, x + w * 0.95, y - bh * 0.1, x + w * 0.95, y + bh * 0.4),
                  ("L", x + w * 0.95, y + bh), ("Z",)], fill=c, stroke=d, sw=_sw(w)),
            rect(x + w * 0.2, y + bh * 0.45, w * 0.6, 3, fill=shade(c, 0.4)),  # its card slot
            rect(x + w * 0.92, y + bh * 0.2, 4, bh * 0.6, fill=IRON), rect(x + w * 0.92, y + bh * 0.2, 10, 7, fill=GOLD)]


def piano(x, y, w, h, c):
    """An upright piano: a tall dark case, the white keyboard with black
    keys, the music stand above it and two legs."""
    d = shade(c, 0.6)
    kb = y + h * 0.52
    P = [rect(x + w * 0.04, y, w * 0.92, h * 0.52, fill=linear(x, y, x + w, y, (0, shade(c, 1.2)), (1, shade(c, 0.9))),
              stroke=d, sw=_sw(w)),
         rect(x + w * 0.3, y + h * 0.12, w * 0.4, h * 0.22, fill=shade(c, 0.8), stroke=d),   # the music stand
         rect(x, kb, w, h * 0.14, fill="#f8f6ef", stroke=d, sw=1.2)]
    n = 14
    for i in range(1, n):
        P.append(line([(x + w * i / n, kb), (x + w * i / n, kb + h * 0.14)], "#9a9a94", 0.8))
    for i in range(n - 1):
        if i % 7 in (2, 6):
            continue
        P.append(rect(x + w * (i + 0.65) / n, kb, w * 0.6 / n, h * 0.085, fill="#1e1e1e"))
    P += [rect(x + w * 0.04, kb + h * 0.14, w * 0.92, h * 0.2, fill=c, stroke=d),
          rect(x + w * 0.08, kb + h * 0.34, w * 0.07, h * 0.14, fill=d), rect(x + w * 0.85, kb + h * 0.34, w * 0.07, h * 0.14, fill=d)]
    return P


def radio(x, y, w, h, c):
    """An old valve radio: an arched cabinet, a cloth grille, a dial window
    and two knobs (the right one missing: a bare spindle)."""
    d = shade(c, 0.6)
    P = [path([("M", x, y + h), ("L", x, y + h * 0.35), ("C", x, y - h * 0.1, x + w, y - h * 0.1, x + w, y + h * 0.35),
               ("L", x + w, y + h), ("Z",)], fill=linear(x, y, x + w, y + h, (0, shade(c, 1.15)), (1, shade(c, 0.85))),
               stroke=d, sw=_sw(w)),
         path([("M", x + w * 0.14, y + h * 0.6), ("L", x + w * 0.14, y + h * 0.34),
               ("C", x + w * 0.14, y + h * 0.06, x + w * 0.86, y + h * 0.06, x + w * 0.86, y + h * 0.34),
               ("L", x + w * 0.86, y + h * 0.6), ("Z",)], fill="#d9c7a3", stroke=d)]
    for i in range(5):
        xx = x + w * (0.24 + 0.13 * i)
        P.append(line([(xx, y + h * 0.2), (xx, y + h * 0.58)], shade("#d9c7a3", 0.7), 1.5))
    P += [rrect(x + w * 0.14, y + h * 0.66, w * 0.46, h * 0.12, 3, fill="#f3e5b6", stroke=d),
          line([(x + w * 0.3, y + h * 0.66), (x + w * 0.3, y + h * 0.78)], "#c0504d", 1.5),
          ellipse(x + w * 0.66, y + h * 0.66, w * 0.12, w * 0.12, fill=shade(c, 0.5), stroke=d),
          ellipse(x + w * 0.82, y + h * 0.7, w * 0.05, w * 0.05, fill="#8a8a8a")]
    return P


def balance(x, y, w, h, c):
    """A brass balance: a post, a beam and two hanging pans."""
    d = shade(c, 0.6)
    P = [rect(x + w * 0.47, y + h * 0.1, w * 0.06, h * 0.78, fill=c, stroke=d),
         rrect(x + w * 0.3, y + h * 0.88, w * 0.4, h * 0.12, 3, fill=shade(c, 0.8), stroke=d),
         rect(x + w * 0.08, y + h * 0.12, w * 0.84, h * 0.05, fill=c, stroke=d),
         ellipse(x + w * 0.45, y + h * 0.04, w * 0.1, w * 0.1, fill=GOLD, stroke=d)]
    for px in (0.14, 0.86):
        P += [line([(x + w * px, y + h * 0.16), (x + w * (px - 0.1), y + h * 0.56)], d, 1.2),
              line([(x + w * px, y + h * 0.16), (x + w * (px + 0.1), y + h * 0.56)], d, 1.2),
              path([("M", x + w * (px - 0.14), y + h * 0.56), ("C", x + w * (px - 0.1), y + h * 0.7, x + w * (px + 0.1), y + h * 0.7,
                     x + w * (px + 0.14), y + h * 0.56), ("Z",)], fill=c, stroke=d, sw=1.2)]
    return P


def candlesticks(x, y, w, h, c):
    """Two brass candlesticks with empty holders on a little wall shelf."""
    d = shade(c, 0.6)
    P = [rect(x, y + h * 0.9, w, h * 0.1, fill="#6f5a44")]
    for cx in (0.28, 0.72):
        P += [path([("M", x + w * (cx - 0.16), y + h * 0.9), ("C", x + w * (cx - 0.1), y + h * 0.74, x + w * (cx - 0.04), y + h * 0.8,
                     x + w * (cx - 0.03), y + h * 0.5), ("L", x + w * (cx + 0.03), y + h * 0.5),
                     ("C", x + w * (cx + 0.04), y + h * 0.8, x + w * (cx + 0.1), y + h * 0.74, x + w * (cx + 0.16), y + h * 0.9), ("Z",)],
                    fill=c, stroke=d, sw=1.2),
              ellipse(x + w * (cx - 0.1), y + h * 0.44, w * 0.2, h * 0.1, fill=c, stroke=d),
              ellipse(x + w * (cx - 0.05), y + h * 0.44, w * 0.1, h * 0.05, fill=shade(c, 0.4))]
    return P


def writing_desk(x, y, w, h, c):
    """A roll-top writing desk: the curved top, its slats, drawers below."""
    d = shade(c, 0.6)
    P = [path([("M", x + w * 0.04, y + h * 0.5), ("L", x + w * 0.04, y + h * 0.2), ("C", x + w * 0.04, y, x + w * 0.3, y, x + w * 0.4, y),
               ("L", x + w * 0.96, y), ("L", x + w * 0.96, y + h * 0.5), ("Z",)], fill=c, stroke=d, sw=_sw(w))]
    for i in range(4):
        yy = y + h * (0.1 + 0.09 * i)
        P.append(line([(x + w * 0.12, yy), (x + w * 0.88, yy)], shade(c, 0.75), 1.2))
    P += [ellipse(x + w * 0.47, y + h * 0.42, w * 0.06, h * 0.06, fill=GOLD, stroke=d),   # the roll top's lock
          rect(x, y + h * 0.5, w, h * 0.06, fill=shade(c, 1.15), stroke=d),
          rect(x + w * 0.04, y + h * 0.56, w * 0.3, h * 0.44, fill=c, stroke=d),
          rect(x + w * 0.66, y + h * 0.56, w * 0.3, h * 0.44, fill=c, stroke=d)]
    for i in range(2):
        for bx in (0.04, 0.66):
            P.append(rect(x + w * (bx + 0.12), y + h * (0.66 + 0.18 * i), w * 0.06, h * 0.04, fill=GOLD))
    return P


def portrait(x, y, w, h, c):
    d = shade(c, 0.55)
    return [rect(x, y, w, h, fill=GOLD, stroke="#8a6a2e", sw=_sw(w) * 1.5),
            rect(x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.84, fill=vgrad(y, y + h, shade(c, 0.8), shade(c, 0.5))),
            path([("M", x + w * 0.2, y + h * 0.92), ("C", x + w * 0.22, y + h * 0.6, x + w * 0.78, y + h * 0.6, x + w * 0.8, y + h * 0.92),
                  ("Z",)], fill="#3b3b46"),
            ellipse(x + w * 0.36, y + h * 0.22, w * 0.28, h * 0.34, fill="#e7cfb4", stroke=d),
            path([("M", x + w * 0.34, y + h * 0.32), ("C", x + w * 0.36, y + h * 0.12, x + w * 0.64, y + h * 0.12, x + w * 0.66, y + h * 0.32),
                  ("Z",)], fill="#8f8f8f")]


def owl(x, y, w, h, c):
    """A stone owl on a plinth: ear tufts, two round empty eye sockets, two
    sockets in its crown."""
    d = shade(c, 0.6)
    return [rect(x + w * 0.2, y + h * 0.84, w * 0.6, h * 0.16, fill=shade(c, 0.8), stroke=d),
            path([("M", x + w * 0.26, y + h * 0.84), ("C", x + w * 0.1, y + h * 0.5, x + w * 0.2, y + h * 0.2, x + w * 0.3, y + h * 0.1),
                  ("L", x + w * 0.38, y + h * 0.2), ("L", x + w * 0.62, y + h * 0.2), ("L", x + w * 0.7, y + h * 0.1),
                  ("C", x + w * 0.8, y + h * 0.2, x + w * 0.9, y + h * 0.5, x + w * 0.74, y + h * 0.84), ("Z",)],
                 fill=c, stroke=d, sw=_sw(w)),
            ellipse(x + w * 0.3, y + h * 0.3, w * 0.18, w * 0.18, fill=PAPER, stroke=d),
            ellipse(x + w * 0.52, y + h * 0.3, w * 0.18, w * 0.18, fill=PAPER, stroke=d),
            ellipse(x + w * 0.35, y + h * 0.34, w * 0.08, w * 0.08, fill=shade(c, 0.35)),
            ellipse(x + w * 0.57, y + h * 0.34, w * 0.08, w * 0.08, fill=shade(c, 0.35)),
            poly([(x + w * 0.46, y + h * 0.46), (x + w * 0.54, y + h * 0.46), (x + w * 0.5, y + h * 0.56)], fill=GOLD, stroke=d),
            path([("M", x + w * 0.34, y + h * 0.62), ("C", x + w * 0.44, y + h * 0.7, x + w * 0.56, y + h * 0.7, x + w * 0.66, y + h * 0.62)],
                 stroke=d, sw=1.2)]


def fuse_box(x, y, w, h, c):
    """A grey fuse box on the wall: a door with a lightning sign and cables."""
    d = shade(c, 0.6)
    return [line([(x + w * 0.3, y), (x + w * 0.3, y - 20)], IRON, 3), line([(x + w * 0.7, y), (x + w * 0.7, y - 20)], IRON, 3),
            rrect(x, y, w, h, 4, fill=linear(x, y, x + w, y + h, (0, shade(c, 1.15)), (1, shade(c, 0.85))), stroke=d, sw=_sw(w)),
            rect(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.8, stroke=d, sw=1.2),
            poly([(x + w * 0.54, y + h * 0.2), (x + w * 0.36, y + h * 0.54), (x + w * 0.5, y + h * 0.54), (x + w * 0.44, y + h * 0.8),
                  (x + w * 0.64, y + h * 0.44), (x + w * 0.5, y + h * 0.44)], fill=GOLD, stroke="#8a6a2e"),
            rect(x + w * 0.82, y + h * 0.44, w * 0.06, h * 0.12, fill=d)]


def lamp_post(x, y, w, h, c):
    """A garden lamp post: a lantern head, a tall post, a base with a small door."""
    d = shade(c, 0.6)
    return [rect(x + w * 0.3, y + h * 0.78, w * 0.4, h * 0.22, fill=c, stroke=d),
            rect(x + w * 0.4, y + h * 0.82, w * 0.2, h * 0.14, fill=shade(c, 0.7), stroke=d),    # the little door
            rect(x + w * 0.45, y + h * 0.22, w * 0.1, h * 0.56, fill=c, stroke=d),
            poly([(x + w * 0.22, y + h * 0.08), (x + w * 0.78, y + h * 0.08), (x + w * 0.68, y + h * 0.22), (x + w * 0.32, y + h * 0.22)],
                 fill=c, stroke=d),
            rect(x + w * 0.3, y + h * 0.01, w * 0.4, h * 0.07, fill="#d9dfe2", stroke=d, alpha=0.8),
            poly([(x + w * 0.4, y), (x + w * 0.6, y), (x + w * 0.5, y - h * 0.05)], fill=d)]


def pond(x, y, w, h, c):
    """A round pond in a stone rim with lily pads, dry at the start: a
    sluice wheel at its edge."""
    d = shade(c, 0.6)
    return [ellipse(x, y + h * 0.3, w, h * 0.7, fill="#9d9a92", stroke=shade("#9d9a92", 0.6), sw=_sw(w)),
            ellipse(x + w * 0.08, y + h * 0.38, w * 0.84, h * 0.52, fill=shade(c, 0.75)),
            ellipse(x + w * 0.2, y + h * 0.5, w * 0.2, h * 0.12, fill="#6f9f5f"),
            ellipse(x + w * 0.56, y + h * 0.62, w * 0.18, h * 0.1, fill="#6f9f5f"),
            rect(x + w * 0.82, y + h * 0.04, w * 0.04, h * 0.4, fill=IRON),
            ellipse(x + w * 0.72, y, w * 0.24, w * 0.24, stroke=IRON, sw=3),
            line([(x + w * 0.84, y), (x + w * 0.84, y + w * 0.24)], IRON, 2),
            line([(x + w * 0.72, y + w * 0.12), (x + w * 0.96, y + w * 0.12)], IRON, 2)]


def urn(x, y, w, h, c):
    d = shade(c, 0.6)
    return [rect(x + w * 0.3, y + h * 0.88, w * 0.4, h * 0.12, fill=shade(c, 0.8), stroke=d),
            path([("M", x + w * 0.38, y + h * 0.88), ("C", x + w * 0.05, y + h * 0.7, x + w * 0.05, y + h * 0.3, x + w * 0.26, y + h * 0.16),
                  ("L", x + w * 0.74, y + h * 0.16), ("C", x + w * 0.95, y + h * 0.3, x + w * 0.95, y + h * 0.7, x + w * 0.62, y + h * 0.88),
                  ("Z",)], fill=vgrad(y, y + h, shade(c, 1.12), shade(c, 0.85)), stroke=d, sw=_sw(w)),
            rect(x + w * 0.2, y + h * 0.08, w * 0.6, h * 0.09, fill=shade(c, 0.9), stroke=d),
            path([("M", x + w * 0.2, y + h * 0.24), ("C", x + w * 0.02, y + h * 0.2, x + w * 0.04, y + h * 0.44, x + w * 0.16, y + h * 0.44)],
                 stroke=d, sw=3),
            path([("M", x + w * 0.8, y + h * 0.24), ("C", x + w * 0.98, y + h * 0.2, x + w * 0.96, y + h * 0.44, x + w * 0.84, y + h * 0.44)],
                 stroke=d, sw=3),
            line([(x + w * 0.22, y + h * 0.5), (x + w * 0.78, y + h * 0.5)], shade(c, 0.7), 1.5)]


def automaton(x, y, w, h, c):
    """A fortune-telling automaton: a glass booth on a cabinet, a figure in
    a turban inside, a ticket slot."""
    d = shade(c, 0.6)
    return [rect(x + w * 0.08, y + h * 0.6, w * 0.84, h * 0.4, fill="#6f5a44", stroke="#4f3a28", sw=_sw(w)),
            rect(x + w * 0.34, y + h * 0.7, w * 0.32, h * 0.04, fill="#1e1e1e"),             # the ticket slot
            path([("M", x + w * 0.08, y + h * 0.6), ("L", x + w * 0.08, y + h * 0.14), ("C", x + w * 0.08, y, x + w * 0.92, y,
                  x + w * 0.92, y + h * 0.14), ("L", x + w * 0.92, y + h * 0.6), ("Z",)], fill=shade(c, 1.1), stroke="#4f3a28", sw=_sw(w)),
            path([("M", x + w * 0.3, y + h * 0.6), ("C", x + w * 0.3, y + h * 0.4, x + w * 0.7, y + h * 0.4, x + w * 0.7, y + h * 0.6), ("Z",)],
                 fill="#7a3f5c"),
            ellipse(x + w * 0.4, y + h * 0.22, w * 0.2, h * 0.2, fill="#e7cfb4", stroke=d),
            ellipse(x + w * 0.36, y + h * 0.14, w * 0.28, h * 0.12, fill="#c0504d"),
            ellipse(x + w * 0.47, y + h * 0.09, w * 0.06, h * 0.06, fill=GOLD),
            rect(x + w * 0.1, y + h * 0.16, w * 0.1, h * 0.3, fill=PAPER, alpha=0.35)]


def trunk(x, y, w, h, c):
    """A travel trunk: domed lid, straps, a dial lock at its front."""
    d = shade(c, 0.6)
    return [path([("M", x, y + h * 0.36), ("C", x, y, x + w, y, x + w, y + h * 0.36), ("Z",)], fill=shade(c, 1.1), stroke=d, sw=_sw(w)),
            rect(x, y + h * 0.36, w, h * 0.64, fill=c, stroke=d, sw=_sw(w)),
            rect(x + w * 0.2, y + h * 0.08, w * 0.08, h * 0.92, fill="#6f5a44"), rect(x + w * 0.72, y + h * 0.08, w * 0.08, h * 0.92, fill="#6f5a44"),
            rect(x, y + h * 0.36, w, h * 0.05, fill=d),
            rrect(x + w * 0.38, y + h * 0.44, w * 0.24, h * 0.2, 3, fill=GOLD, stroke=d),
            line([(x + w * 0.44, y + h * 0.54), (x + w * 0.56, y + h * 0.54)], d, 1.5)]


def machine(x, y, w, h, c):
    """A machine of cogs: a case with a round window on two big gears."""
    d = shade(c, 0.6)
    import math
    P = [rrect(x, y + h * 0.1, w, h * 0.9, 6, fill=c, stroke=d, sw=_sw(w)),
         rect(x + w * 0.1, y, w * 0.14, h * 0.12, fill=IRON), rect(x + w * 0.7, y, w * 0.1, h * 0.14, fill=IRON)]
    for gx, gy, r in ((0.36, 0.46, 0.2), (0.66, 0.62, 0.15)):
        cx, cy, rr = x + w * gx, y + h * gy, w * r
        pts = []
        for k in range(24):
            a = k * math.pi / 12
            rad = rr if k % 2 else rr * 0.8
            pts.append((cx + math.cos(a) * rad, cy + math.sin(a) * rad))
        P += [poly(pts, fill="#b08d3c", stroke="#6f5a2a", sw=1), ellipse(cx - rr * 0.25, cy - rr * 0.25, rr * 0.5, rr * 0.5, fill=IRON)]
    P += [rect(x + w * 0.8, y + h * 0.3, w * 0.1, h * 0.1, fill=shade(c, 0.4))]   # the bare lever socket
    return P


def seed_tray(x, y, w, h, c):
    """A long wooden tray of bare soil on trestles."""
    return [rect(x + w * 0.08, y + h * 0.5, w * 0.06, h * 0.5, fill="#6f5a44"), rect(x + w * 0.86, y + h * 0.5, w * 0.06, h * 0.5, fill="#6f5a44"),
            poly([(x, y + h * 0.2), (x + w, y + h * 0.2), (x + w * 0.95, y + h * 0.55), (x + w * 0.05, y + h * 0.55)],
                 fill="#a88566", stroke="#6f5a44", sw=_sw(w)),
            ellipse(x + w * 0.04, y + h * 0.1, w * 0.92, h * 0.2, fill="#5a4330", stroke="#6f5a44", sw=1.5)] + \
        [ellipse(x + w * (0.14 + 0.16 * i), y + h * 0.16, w * 0.05, h * 0.05, fill="#3f2f22") for i in range(5)]


def bust(x, y, w, h, c):
    """A marble bust on a column: head, shoulders, an empty brooch pin."""
    d = shade(c, 0.6)
    return [rect(x + w * 0.3, y + h * 0.62, w * 0.4, h * 0.38, fill=shade(c, 0.9), stroke=d),
            rect(x + w * 0.24, y + h * 0.58, w * 0.52, h * 0.06, fill=c, stroke=d),
            path([("M", x + w * 0.16, y + h * 0.58), ("C", x + w * 0.18, y + h * 0.4, x + w * 0.82, y + h * 0.4, x + w * 0.84, y + h * 0.58),
                  ("Z",)], fill=c, stroke=d, sw=_sw(w)),
            rect(x + w * 0.44, y + h * 0.34, w * 0.12, h * 0.1, fill=c),
            ellipse(x + w * 0.3, y, w * 0.4, h * 0.4, fill=c, stroke=d, sw=_sw(w)),
            ellipse(x + w * 0.58, y + h * 0.48, w * 0.07, w * 0.07, stroke=shade(c, 0.4), sw=1.5)]


def coin_bank(x, y, w, h, c):
    """A cast-iron coin bank shaped as a little house, a coin slot in its roof."""
    d = shade(c, 0.6)
    return [poly([(x, y + h * 0.42), (x + w * 0.5, y), (x + w, y + h * 0.42)], fill=shade(c, 0.8), stroke=d, sw=_sw(w)),
            rect(x + w * 0.38, y + h * 0.18, w * 0.24, h * 0.05, fill="#1e1e1e"),
            rect(x + w * 0.1, y + h * 0.42, w * 0.8, h * 0.58, fill=c, stroke=d, sw=_sw(w)),
            rrect(x + w * 0.42, y + h * 0.64, w * 0.16, h * 0.36, 3, fill=shade(c, 0.6)),
            rect(x + w * 0.18, y + h * 0.54, w * 0.16, h * 0.16, fill=GOLD, stroke=d),
            rect(x + w * 0.66, y + h * 0.54, w * 0.16, h * 0.16, fill=GOLD, stroke=d)]


def map_table(x, y, w, h, c):
    """A table seen a little from above, an empty frame for a map on it, a
    drawer with an owl keyhole."""
    d = shade(c, 0.6)
    return [rect(x + w * 0.08, y + h * 0.4, w * 0.07, h * 0.6, fill=d), rect(x + w * 0.85, y + h * 0.4, w * 0.07, h * 0.6, fill=d),
            poly([(x + w * 0.1, y), (x + w * 0.9, y), (x + w, y + h * 0.3), (x, y + h * 0.3)], fill=c, stroke=d, sw=_sw(w)),
            poly([(x + w * 0.22, y + h * 0.05), (x + w * 0.78, y + h * 0.05), (x + w * 0.84, y + h * 0.25), (x + w * 0.16, y + h * 0.25)],
                 fill=shade(c, 0.7), stroke=GOLD, sw=1.5),
            rect(x, y + h * 0.3, w, h * 0.14, fill=shade(c, 0.85), stroke=d),
            ellipse(x + w * 0.47, y + h * 0.33, w * 0.06, h * 0.08, fill="#1e1e1e")]


def gate_panel(x, y, w, h, c):
    """The stone pier beside the gate with its tile panel."""
    d = shade(c, 0.6)
    P = [rect(x, y, w, h, fill=c, stroke=d, sw=_sw(w))]
    for i in range(9):
        P.append(rect(x + w * (0.2 + 0.22 * (i % 3)), y + h * (0.2 + 0.22 * (i // 3)), w * 0.16, h * 0.16,
                      fill=PAPER if i != 4 else shade(c, 0.4)))
    return P


MANOR = {f.__name__: f for f in (keypad, crate, wall_clock, tall_clock, plaque, mailbox, piano, radio, balance, candlesticks,
                                 writing_desk, portrait, owl, fuse_box, lamp_post, pond, urn, automaton, trunk, machine,
                                 seed_tray, bust, coin_bank, map_table, gate_panel)}


def look(kind, x, y, w, h, col):
    if kind in MANOR:
        return MANOR[kind](x, y, w, h, col)
    return looks.look(kind, x, y, w, h, col)


# ------------------------------------------------------------------ states
# What a spot's closed picture shows once something has happened to it,
# drawn over its furniture in its own box (0, 0, w, h): a lid up, a door
# ajar, a lamp lit, the map in its frame. A state without a drawing here
# keeps its word tag.
HOLLOW = "#2a2522"
GLOW = "#ffe9a0"


def _ajar(x, y, w, h, c, side="right"):
    """A door of (x, y, w, h) swung open: the dark inside and the leaf seen
    edge-on, standing out at its hinge side."""
    leaf = w * 0.22
    lx = x + w if side == "right" else x - leaf
    P = [rect(x, y, w, h, fill=HOLLOW)]
    if side == "right":
        P.append(poly([(lx, y), (lx + leaf, y - h * 0.06), (lx + leaf, y + h * 1.06), (lx, y + h)], fill=c, stroke=shade(c, 0.6), sw=1))
    else:
        P.append(poly([(lx + leaf, y), (lx, y - h * 0.06), (lx, y + h * 1.06), (lx + leaf, y + h)], fill=c, stroke=shade(c, 0.6), sw=1))
    return P


def _glow(cx, cy, r, alpha=0.55):
    return [ellipse(cx - r, cy - r, 2 * r, 2 * r, fill=GLOW, alpha=alpha * 0.5),
            ellipse(cx - r * 0.55, cy - r * 0.55, r * 1.1, r * 1.1, fill=GLOW, alpha=alpha)]


def _notes(x, y, s=1.0):
    P = []
    for i, (dx, dy) in enumerate(((0, 0), (16, -10), (32, 2))):
        nx, ny = x + dx * s, y + dy * s
        P += [ellipse(nx, ny + 10 * s, 7 * s, 5 * s, fill=INK), line([(nx + 6.5 * s, ny + 12 * s), (nx + 6.5 * s, ny)], INK, 1.5)]
    P.append(line([(x + 6.5 * s, y), (x + 22.5 * s, y - 10 * s)], INK, 2))
    return P


def _waves(x, y, r, sw=1.6, col=INK):
    return [path([("M", x + r * k * 0.5, y - r * k * 0.6), ("C", x + r * k * 0.8, y - r * k * 0.2, x + r * k * 0.8, y + r * k * 0.2,
                   x + r * k * 0.5, y + r * k * 0.6)], stroke=col, sw=sw) for k in (1, 1.6, 2.2)]


def _map(x, y, w, h):
    """A folded star map lying in (x, y, w, h): paper, a few stars, a red mark."""
    return [rect(x, y, w, h, fill="#efe3c2", stroke="#8a6a2e", sw=1),
            line([(x + w / 2, y), (x + w / 2, y + h)], "#cdbb8f", 1)] + \
        [ellipse(x + w * fx - 1.5, y + h * fy - 1.5, 3, 3, fill="#3f5f8f") for fx, fy in ((0.2, 0.3), (0.35, 0.7), (0.62, 0.4), (0.8, 0.65))] + \
        [line([(x + w * 0.7, y + h * 0.2), (x + w * 0.8, y + h * 0.5)], "#c0504d", 1.5),
         line([(x + w * 0.8, y + h * 0.2), (x + w * 0.7, y + h * 0.5)], "#c0504d", 1.5)]


def state(kind, word, w, h, c):
    """The primitives of spot state `word` of a thing of `kind` in its box
    (0, 0, w, h), or None when the tag should say it."""
    d = shade(c, 0.6)
    if kind == "bench" and word == "open":                   # the seat slid aside: the hollow under it
        return [rect(w * 0.08, h * 0.3, w * 0.6, h * 0.14, fill=HOLLOW), rect(w * 0.62, h * 0.22, w * 0.4, h * 0.12, fill=c, stroke=d)]
    if kind == "keypad" and word == "open":                  # the pad swung out on its hinge, the hollow behind it
        return _ajar(w * 0.06, h * 0.05, w * 0.84, h * 0.9, c, "left")
    if kind == "door" and word == "open":                    # ajar: dark inside, the leaf turned inward
        return [rect(w * 0.2, 0, w * 0.6, h, fill=HOLLOW),
                poly([(w * 0.2, 0), (w * 0.42, h * 0.04), (w * 0.42, h * 0.96), (w * 0.2, h)], fill=c, stroke=d, sw=1.5),
                ellipse(w * 0.36, h * 0.46, w * 0.05, h * 0.04, fill=GOLD)]
    if kind == "wall_clock" and word == "open":              # the glass front swung aside
        r = min(w, h) / 2
        return [ellipse(w / 2 - r * 0.3, h / 2 - r * 0.78, r * 0.6, r * 1.56, stroke="#d9dfe2", sw=2.5, alpha=0.9),
                ellipse(w / 2 - r * 0.16, h / 2 + r * 0.28, r * 0.32, r * 0.26, fill=GOLD)]
    if kind == "mailbox" and word == "open":                 # the front lid down, the flag up
        bh = h * 0.45
        return [path([("M", w * 0.14, bh), ("L", w * 0.14, bh * 0.45), ("C", w * 0.14, bh * 0.05, w * 0.86, bh * 0.05, w * 0.86, bh * 0.45),
                      ("L", w * 0.86, bh), ("Z",)], fill=HOLLOW),
                rect(w * 0.05, bh, w * 0.9, 5, fill=c, stroke=d),
                rect(w * 0.92, bh * 0.2, 4, bh * 0.6, fill=IRON), rect(w * 0.92, -4, 4, bh * 0.4, fill=IRON),
                rect(w * 0.92, -4, 10, 7, fill=GOLD)]
    if kind == "piano" and word == "played":
        return _notes(w * 0.66, h * 0.02, 0.9)
    if kind == "tall_clock" and word == "ticking":           # the pendulum swung, its beat marked
        return [rrect(w * 0.38, h * 0.4, w * 0.24, h * 0.44, 4, fill=shade(c, 0.45)),
                line([(w * 0.5, h * 0.42), (w * 0.58, h * 0.7)], GOLD, 2),
                ellipse(w * 0.52, h * 0.68, w * 0.12, h * 0.05, fill=GOLD),
                path([("M", w * 0.4, h * 0.76), ("C", w * 0.45, h * 0.8, w * 0.55, h * 0.8, w * 0.6, h * 0.76)], stroke=GOLD, sw=1.2)]
    if kind == "radio" and word == "humming":                # the dial lit, the sound coming out
        return [rrect(w * 0.14, h * 0.66, w * 0.46, h * 0.12, 3, fill=GLOW, stroke=d),
                line([(w * 0.44, h * 0.66), (w * 0.44, h * 0.78)], "#c0504d", 1.5),
                ellipse(w * 0.8, h * 0.66, w * 0.12, w * 0.12, fill=shade(c, 0.5), stroke=d)] + _waves(w * 0.98, h * 0.3, 12)
    if kind == "radio" and word == "open":                   # the grille lifted off: the valves inside
        P = [path([("M", w * 0.14, h * 0.6), ("L", w * 0.14, h * 0.34), ("C", w * 0.14, h * 0.06, w * 0.86, h * 0.06, w * 0.86, h * 0.34),
                   ("L", w * 0.86, h * 0.6), ("Z",)], fill=HOLLOW)]
        return P + [rrect(w * (0.26 + 0.17 * i), h * 0.3, w * 0.1, h * 0.22, 3, fill="#e0a050", alpha=0.8) for i in range(3)]
    if kind == "balance" and word == "open":                 # the drawer in its foot pulled out
        return [rect(w * 0.28, h * 0.9, w * 0.44, h * 0.1, fill=HOLLOW), rect(w * 0.24, h * 0.93, w * 0.52, h * 0.07, fill=c, stroke=d)]
    if kind == "chest" and word == "open":                   # the lid up, the dark inside
        return [rrect(0, 0, w, h * 0.4, h * 0.06, fill=HOLLOW), rect(0, -h * 0.32, w, h * 0.32, fill=shade(c, 1.1), stroke=d, sw=1.5)]
    if kind == "writing_desk" and word == "open":            # the roll top slid up: pigeonholes behind it
        return [rect(w * 0.1, h * 0.12, w * 0.8, h * 0.36, fill=HOLLOW)] + \
            [rect(w * (0.14 + 0.19 * i), h * 0.18, w * 0.15, h * 0.12, fill=shade(c, 0.8)) for i in range(4)]
    if kind == "writing_desk" and word == "drawer out":      # the roll top up and the left drawer out
        return state(kind, "open", w, h, c) + [rect(w * 0.06, h * 0.6, w * 0.26, h * 0.16, fill=HOLLOW),
                                                 rect(w * 0.0, h * 0.68, w * 0.36, h * 0.14, fill=shade(c, 1.1), stroke=d)]
    if kind == "fuse_box" and word == "fuse in":             # the door open on the fuse in its clips, the light green
        return [rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, fill="#4a5258"),
                rect(w * 0.26, h * 0.26, w * 0.08, h * 0.48, fill="#b0b6b8"), rect(w * 0.66, h * 0.26, w * 0.08, h * 0.48, fill="#b0b6b8"),
                rrect(w * 0.3, h * 0.4, w * 0.4, h * 0.2, 4, fill="#e8eef0", stroke=GOLD, sw=2),
                ellipse(w * 0.42, h * 0.14, w * 0.16, w * 0.16, fill="#7fd07a")]
    if kind == "lamp_post" and word == "door open":
        return [rect(w * 0.4, h * 0.82, w * 0.2, h * 0.14, fill=HOLLOW), rect(w * 0.6, h * 0.82, w * 0.06, h * 0.14, fill=c)]
    if kind == "lamp_post" and word == "lit":                 # the lantern burning
        return _glow(w * 0.5, h * 0.05, w * 0.7) + [rect(w * 0.3, h * 0.01, w * 0.4, h * 0.07, fill=GLOW, stroke=d)]
    if kind == "pond" and word in ("water", "solved"):
        P = [ellipse(w * 0.08, h * 0.38, w * 0.84, h * 0.52, fill="#4f8fb8"),
             ellipse(w * 0.2, h * 0.5, w * 0.2, h * 0.12, fill="#6f9f5f"), ellipse(w * 0.56, h * 0.62, w * 0.18, h * 0.1, fill="#6f9f5f"),
             path([("M", w * 0.3, h * 0.74), ("C", w * 0.36, h * 0.7, w * 0.44, h * 0.78, w * 0.5, h * 0.74)], stroke="#cfe3ef", sw=1.2)]
        if word == "solved":                                 # the frog home on its pad
            P += [ellipse(w * 0.6, h * 0.56, w * 0.1, h * 0.1, fill="#4f8f3f"), ellipse(w * 0.62, h * 0.55, 3, 3, fill=PAPER),
                  ellipse(w * 0.66, h * 0.55, 3, 3, fill=PAPER)]
        return P
    if kind == "automaton" and word == "done":               # the booth lit, a ticket out of its slot
        return [path([("M", w * 0.1, h * 0.58), ("L", w * 0.1, h * 0.15), ("C", w * 0.1, h * 0.03, w * 0.9, h * 0.03, w * 0.9, h * 0.15),
                      ("L", w * 0.9, h * 0.58), ("Z",)], fill=GLOW, alpha=0.3),
                rect(w * 0.4, h * 0.72, w * 0.2, h * 0.1, fill=PAPER, stroke=d)]
    if kind == "cabinet" and word == "open":                 # both doors wide, the shelves inside
        return [rect(w * 0.07, h * 0.1, w * 0.86, h * 0.8, fill=HOLLOW), rect(w * 0.07, h * 0.5, w * 0.86, h * 0.03, fill=shade(c, 0.8)),
                poly([(w * 0.07, h * 0.1), (-w * 0.1, h * 0.06), (-w * 0.1, h * 0.94), (w * 0.07, h * 0.9)], fill=shade(c, 1.15), stroke=d),
                poly([(w * 0.93, h * 0.1), (w * 1.1, h * 0.06), (w * 1.1, h * 0.94), (w * 0.93, h * 0.9)], fill=shade(c, 1.15), stroke=d)]
    if kind == "trunk" and word == "open":                   # the domed lid thrown back
        return [rect(0, h * 0.3, w, h * 0.12, fill=HOLLOW),
                path([("M", w * 0.04, h * 0.32), ("C", w * 0.04, h * 0.02, w * 0.96, h * 0.02, w * 0.96, h * 0.32), ("Z",)], fill=HOLLOW),
                rect(w * 0.02, -h * 0.14, w * 0.96, h * 0.16, fill=shade(c, 1.1), stroke=d)]
    if kind == "shelf" and word == "open":                   # books pushed aside: a hidden cubby
        return [rect(w * 0.36, h * 0.55, w * 0.28, h * 0.33, fill=HOLLOW)]
    if kind == "machine" and word == "working":              # the lever in its socket, the gears going
        return [rect(w * 0.82, h * 0.1, w * 0.05, h * 0.26, fill=IRON), ellipse(w * 0.79, h * 0.04, w * 0.11, w * 0.11, fill="#c0504d"),
                ellipse(w * 0.06, h * 0.16, w * 0.08, w * 0.08, fill="#7fd07a")] + \
            [path([("M", w * 0.36 + w * 0.26 * k, h * 0.18), ("C", w * 0.4 + w * 0.26 * k, h * 0.14, w * 0.46 + w * 0.26 * k, h * 0.14,
                    w * 0.5 + w * 0.26 * k, h * 0.18)], stroke=INK, sw=1.4) for k in (0, 0.5)]
    if kind == "seed_tray" and word == "sprouted":           # green shoots in the soil
        P = []
        for i in range(5):
            sx = w * (0.165 + 0.16 * i)
            P += [line([(sx, h * 0.2), (sx, h * 0.02)], "#4f8f3f", 2),
                  ellipse(sx - 9, h * 0.0 - 2, 9, 6, fill="#6fae5a"), ellipse(sx, h * 0.06 - 2, 9, 6, fill="#6fae5a")]
        return P
    if kind == "bust" and word == "open":                    # a little door in the column swung open
        return [rect(w * 0.38, h * 0.7, w * 0.24, h * 0.22, fill=HOLLOW), rect(w * 0.62, h * 0.7, w * 0.06, h * 0.22, fill=shade(c, 0.9))]
    if kind == "safe" and word == "open":                    # the heavy door swung out
        return _ajar(w * 0.1, h * 0.1, w * 0.8, h * 0.8, shade(c, 1.1))
    if kind == "coin_bank" and word == "done":               # its front door open
        return [rrect(w * 0.42, h * 0.64, w * 0.16, h * 0.36, 3, fill=HOLLOW), rect(w * 0.58, h * 0.64, w * 0.08, h * 0.36, fill=c)]
    if kind == "map_table" and word in ("map in", "done"):
        P = _map(w * 0.26, h * 0.06, w * 0.48, h * 0.18)
        if word == "done":                                   # the drawer below the map out
            P += [rect(w * 0.3, h * 0.32, w * 0.4, h * 0.1, fill=HOLLOW), rect(w * 0.26, h * 0.4, w * 0.48, h * 0.1, fill=shade(c, 1.1), stroke=d)]
        return P
    return None

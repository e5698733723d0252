"""What each of the lighthouse's 22 spots looks like: one drawing per thing,
fitted to any box, so the view's small picture and the close-up's large one
are the same thing seen nearer (the level's assembler draws spot n with
look(n, x, y, w, h, tone)).

The palette is the shore's: grey-blue iron, white-washed stone, weathered
wood and brass; what can be used sits a little brighter than the walls."""

import math

from kit.doc import ellipse, line, poly, rect, rrect, shade

IRON, IRON_DARK = "#6f7f89", "#46525a"
WOOD, WOOD_DARK = "#9b7b58", "#5f4a36"
BRASS = "#c9a44e"
RUST = "#a0603a"
STONE = "#c9cdc9"


def _planks(x, y, w, h, col, n, vertical=True):
    out = [rect(x, y, w, h, fill=col, stroke=shade(col, 0.6), sw=max(1.2, w / 90))]
    for i in range(1, n):
        if vertical:
            out.append(line([(x + w * i / n, y), (x + w * i / n, y + h)], shade(col, 0.7), max(1, w / 120)))
        else:
            out.append(line([(x, y + h * i / n), (x + w, y + h * i / n)], shade(col, 0.7), max(1, h / 120)))
    return out


def _dials(x, y, w, n, h=None):
    """A row of n small number dials across w."""
    r = min(w / n * 0.36, (h or w) * 0.5)
    out = []
    for i in range(n):
        cx = x + w * (i + 0.5) / n
        out += [ellipse(cx - r, y - r, 2 * r, 2 * r, fill="#f1ece0", stroke=IRON_DARK, sw=max(1, r / 5)),
                line([(cx, y - r * 0.2), (cx, y - r * 0.8)], IRON_DARK, max(1, r / 5))]
    return out


def drawer(x, y, w, h, c):
    """A weathered chest of drawers; its top drawer locked by four number dials."""
    out = [rect(x + w * 0.06, y + h * 0.9, w * 0.08, h * 0.1, fill=shade(c, 0.6)),
           rect(x + w * 0.86, y + h * 0.9, w * 0.08, h * 0.1, fill=shade(c, 0.6)),
           rrect(x, y, w, h * 0.92, h * 0.05, fill=c, stroke=shade(c, 0.6), sw=max(1.5, w / 80)),
           rect(x - w * 0.03, y - h * 0.02, w * 1.06, h * 0.07, fill=shade(c, 1.12), stroke=shade(c, 0.6), sw=1)]
    for i in range(3):
        dy = y + h * (0.1 + 0.27 * i)
        out.append(rect(x + w * 0.07, dy, w * 0.86, h * 0.22, fill=shade(c, 1.1), stroke=shade(c, 0.62), sw=1))
        if i:
            out.append(rrect(x + w * 0.42, dy + h * 0.08, w * 0.16, h * 0.06, 2, fill=BRASS))
    out += [rect(x + w * 0.28, y + h * 0.13, w * 0.44, h * 0.16, fill="#3f4a50")] + _dials(x + w * 0.3, y + h * 0.21, w * 0.4, 4, h * 0.14)
    return out


def bell_hatch(x, y, w, h, c):
    """A round-topped iron hatch in the tower wall, a bell cast on it."""
    r = w / 2
    body = [rect(x, y + r * 0.6, w, h - r * 0.6, fill=c, stroke=shade(c, 0.55), sw=max(1.5, w / 60)),
            ellipse(x, y, w, r * 1.2, fill=c, stroke=shade(c, 0.55), sw=max(1.5, w / 60)),
            rect(x + 2, y + r * 0.6, w - 4, r * 0.2, fill=c)]
    bx, by, bs = x + w / 2, y + h * 0.42, min(w, h) * 0.2
    body += [poly([(bx - bs, by + bs), (bx - bs * 0.7, by - bs * 0.5), (bx, by - bs), (bx + bs * 0.7, by - bs * 0.5),
                   (bx + bs, by + bs)], fill=shade(c, 1.2), stroke=shade(c, 0.6), sw=1),
             ellipse(bx - bs * 0.2, by + bs * 0.9, bs * 0.4, bs * 0.4, fill=shade(c, 0.6))]
    return body


def ledge(x, y, w, h, c):
    """A stone ledge under a small window, high on the tower, where the ladder ends."""
    return [rect(x + w * 0.2, y, w * 0.6, h * 0.62, fill="#3e4e58", stroke=shade(STONE, 0.6), sw=2),
            line([(x + w * 0.5, y), (x + w * 0.5, y + h * 0.62)], shade(STONE, 0.7), 2),
            rect(x, y + h * 0.62, w, h * 0.2, fill=c, stroke=shade(c, 0.6), sw=1.5),
            poly([(x + w * 0.05, y + h * 0.82), (x + w * 0.95, y + h * 0.82), (x + w * 0.85, y + h), (x + w * 0.15, y + h)],
                 fill=shade(c, 0.75))]


def tide_board(x, y, w, h, c):
    """A slate tide board in a wooden frame, a heading painted along its top."""
    f = WOOD
    out = [rect(x, y, w, h, fill=f, stroke=shade(f, 0.6), sw=max(1.5, w / 70)),
           rect(x + w * 0.07, y + h * 0.2, w * 0.86, h * 0.72, fill="#36443e"),
           rect(x + w * 0.2, y + h * 0.04, w * 0.6, h * 0.12, fill="#e9e2cc")]
    for i in range(3):
        out.append(line([(x + w * 0.12, y + h * (0.38 + 0.18 * i)), (x + w * 0.88, y + h * (0.38 + 0.18 * i))],
                        "#55665d", max(1, h / 60)))
    return out


def wire_cage(x, y, w, h, c):
    """A steel cage standing on the floor, thick wire mesh on its front, a tin box seen inside."""
    out = [rect(x, y, w, h, fill="#55626a", stroke=IRON_DARK, sw=max(2, w / 40)),
           rrect(x + w * 0.3, y + h * 0.62, w * 0.4, h * 0.22, 3, fill="#6f9bb8", stroke="#43606f", sw=1)]
    n = 6
    for i in range(1, n):
        out.append(line([(x + w * i / n, y), (x + w * i / n, y + h)], c, max(1.4, w / 50)))
    for j in range(1, 8):
        out.append(line([(x, y + h * j / 8), (x + w, y + h * j / 8)], c, max(1.4, w / 50)))
    out.append(rect(x - w * 0.04, y - h * 0.04, w * 1.08, h * 0.06, fill=IRON, stroke=IRON_DARK, sw=1))
    return out


def crate(x, y, w, h, c):
    """A wooden crate, its lid nailed down."""
    out = _planks(x, y + h * 0.16, w, h * 0.84, c, 4, vertical=False)
    out += [rect(x - w * 0.02, y, w * 1.04, h * 0.18, fill=shade(c, 1.12), stroke=shade(c, 0.6), sw=1.5),
            line([(x, y + h * 0.2), (x + w, y + h)], shade(c, 0.68), max(2, w / 30)),
            rect(x, y + h * 0.16, w * 0.08, h * 0.84, fill=shade(c, 0.85)),
            rect(x + w * 0.92, y + h * 0.16, w * 0.08, h * 0.84, fill=shade(c, 0.85))]
    for fx in (0.1, 0.5, 0.9):
        out.append(ellipse(x + w * fx - 2, y + h * 0.06, 4, 4, fill="#3a3a3a"))
    return out


def radio(x, y, w, h, c):
    """An old valve radio: a cabinet with a round speaker grille, a tuning dial and two knobs."""
    out = [line([(x + w * 0.8, y + h * 0.1), (x + w * 0.95, y - h * 0.25)], IRON_DARK, max(1.2, w / 80)),
           rrect(x, y + h * 0.08, w, h * 0.92, h * 0.12, fill=c, stroke=shade(c, 0.6), sw=max(1.5, w / 70)),
           ellipse(x + w * 0.08, y + h * 0.22, w * 0.42, h * 0.66, fill=shade(c, 0.7))]
    for i in range(5):
        yy = y + h * (0.32 + 0.11 * i)
        out.append(line([(x + w * 0.13, yy), (x + w * 0.45, yy)], shade(c, 0.5), max(1, h / 50)))
    out += [rect(x + w * 0.56, y + h * 0.24, w * 0.36, h * 0.24, fill="#efe2b8", stroke=shade(c, 0.55), sw=1),
            line([(x + w * 0.7, y + h * 0.26), (x + w * 0.74, y + h * 0.46)], "#c0504d", 1.2),
            ellipse(x + w * 0.58, y + h * 0.6, w * 0.12, w * 0.12, fill=shade(c, 0.55)),
            ellipse(x + w * 0.78, y + h * 0.6, w * 0.12, w * 0.12, fill=shade(c, 0.55))]
    return out


def floor_hatch(x, y, w, h, c):
    """A trapdoor in the floor, seen from above at a slant: planks, an iron ring, rusted hinges."""
    k = w * 0.1
    out = [poly([(x + k, y), (x + w - k, y), (x + w, y + h), (x, y + h)], fill=c, stroke=shade(c, 0.55), sw=max(1.5, w / 70))]
    for i in range(1, 4):
        t = i / 4
        out.append(line([(x + k + (w - 2 * k) * t, y), (x + w * t, y + h)], shade(c, 0.7), 1.2))
    out += [rect(x + w * 0.16, y + h * 0.12, w * 0.14, h * 0.16, fill=RUST), rect(x + w * 0.7, y + h * 0.12, w * 0.14, h * 0.16, fill=RUST),
            ellipse(x + w * 0.42, y + h * 0.55, w * 0.16, h * 0.3, stroke=IRON_DARK, sw=max(2, w / 40))]
    return out


def winch(x, y, w, h, c):
    """A winch: a rope drum between two iron posts, a big gear wheel with two halves missing."""
    out = [rect(x + w * 0.06, y + h * 0.1, w * 0.08, h * 0.9, fill=IRON, stroke=IRON_DARK, sw=1.2),
           rect(x + w * 0.86, y + h * 0.1, w * 0.08, h * 0.9, fill=IRON, stroke=IRON_DARK, sw=1.2),
           rrect(x + w * 0.14, y + h * 0.22, w * 0.72, h * 0.3, 4, fill=WOOD, stroke=WOOD_DARK, sw=1.2)]
    for i in range(6):
        xx = x + w * (0.18 + 0.12 * i)
        out.append(line([(xx, y + h * 0.22), (xx + w * 0.05, y + h * 0.52)], "#d8c9a0", max(1.2, w / 60)))
    out += [line([(x + w * 0.5, y + h * 0.52), (x + w * 0.5, y + h)], "#d8c9a0", max(1.5, w / 50)),
            ellipse(x + w * 0.62, y + h * 0.46, w * 0.3, w * 0.3, stroke=IRON_DARK, sw=max(2, w / 30)),
            poly([(x + w * 0.77, y + h * 0.46 + w * 0.15), (x + w * 0.62, y + h * 0.46 + w * 0.15),
                  (x + w * 0.77, y + h * 0.46)], fill=shade(c, 0.6))]
    return out


def locker(x, y, w, h, c):
    """A small steel locker on the wall, four number dials on its door."""
    return [rect(x, y, w, h, fill=c, stroke=shade(c, 0.55), sw=max(1.5, w / 60)),
            rect(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84, fill=shade(c, 1.1), stroke=shade(c, 0.6), sw=1)] + \
        [line([(x + w * 0.18, y + h * (0.18 + 0.08 * i)), (x + w * 0.82, y + h * (0.18 + 0.08 * i))], shade(c, 0.7), 1)
         for i in range(3)] + \
        [rect(x + w * 0.12, y + h * 0.52, w * 0.76, h * 0.26, fill="#3f4a50")] + _dials(x + w * 0.14, y + h * 0.65, w * 0.72, 4, h * 0.2)


def cabinet(x, y, w, h, c):
    """A tall wooden cabinet, its doors sealed with red wax and a panel screwed over the lock."""
    out = [rect(x, y, w, h, fill=c, stroke=shade(c, 0.6), sw=max(1.5, w / 60)),
           rect(x + w * 0.08, y + h * 0.06, w * 0.4, h * 0.86, fill=shade(c, 1.08), stroke=shade(c, 0.62), sw=1),
           rect(x + w * 0.52, y + h * 0.06, w * 0.4, h * 0.86, fill=shade(c, 1.08), stroke=shade(c, 0.62), sw=1),
           rect(x + w * 0.36, y + h * 0.5, w * 0.28, h * 0.2, fill="#aab2b6", stroke=IRON_DARK, sw=1)]
    for sx in (0.39, 0.61):
        for sy in (0.53, 0.67):
            out.append(ellipse(x + w * sx - 2, y + h * sy - 2, 4, 4, fill=IRON_DARK))
    out.append(ellipse(x + w * 0.4, y + h * 0.3, w * 0.2, w * 0.2, fill="#b8383a", stroke="#7a2222", sw=1))
    return out


def great_lamp(x, y, w, h, c):
    """The great lamp: a beehive of glass rings round its burner, on a brass pedestal."""
    lw = w * 0.8
    lx = x + (w - lw) / 2
    out = [poly([(x + w * 0.3, y + h), (x + w * 0.7, y + h), (x + w * 0.62, y + h * 0.72), (x + w * 0.38, y + h * 0.72)],
                fill=BRASS, stroke=shade(BRASS, 0.6), sw=1.5),
           rrect(lx, y + h * 0.06, lw, h * 0.66, lw * 0.4, fill="#d9ecf2", stroke=shade(c, 0.6), sw=2)]
    for i in range(1, 7):
        yy = y + h * (0.06 + 0.66 * i / 7)
        out.append(line([(lx + lw * 0.06, yy), (lx + lw * 0.94, yy)], "#9fbfcb", max(1.2, h / 90)))
    out += [rect(x + w * 0.45, y + h * 0.3, w * 0.1, h * 0.18, fill="#6c7276"),
            rect(lx + lw * 0.42, y, lw * 0.16, h * 0.07, fill=BRASS, stroke=shade(BRASS, 0.6), sw=1)]
    return out


def vice(x, y, w, h, c):
    """A workbench with an iron vice bolted to it, its screw without a crank."""
    top = y + h * 0.42
    out = [rect(x + w * 0.04, top, w * 0.06, h - (top - y), fill=WOOD_DARK), rect(x + w * 0.9, top, w * 0.06, h - (top - y), fill=WOOD_DARK),
           rect(x, top, w, h * 0.12, fill=WOOD, stroke=WOOD_DARK, sw=1.5),
           rect(x + w * 0.04, y + h * 0.8, w * 0.92, h * 0.05, fill=WOOD_DARK),
           rect(x + w * 0.3, y + h * 0.12, w * 0.14, h * 0.3, fill=c, stroke=shade(c, 0.55), sw=1.2),
           rect(x + w * 0.46, y + h * 0.12, w * 0.14, h * 0.3, fill=c, stroke=shade(c, 0.55), sw=1.2),
           rect(x + w * 0.6, y + h * 0.24, w * 0.2, h * 0.05, fill=shade(c, 0.7)),
           rect(x + w * 0.79, y + h * 0.2, w * 0.04, h * 0.13, fill=shade(c, 0.55))]
    return out


def high_shelf(x, y, w, h, c):
    """A plank shelf high on the wall on two brackets, a folded note on it, out of reach."""
    return [rect(x + w * 0.4, y + h * 0.28, w * 0.24, h * 0.34, fill="#efe6cc", stroke="#9a8f70", sw=1),
            line([(x + w * 0.44, y + h * 0.4), (x + w * 0.6, y + h * 0.4)], "#6d7880", 1),
            rect(x, y + h * 0.62, w, h * 0.14, fill=c, stroke=shade(c, 0.6), sw=1.5),
            poly([(x + w * 0.1, y + h * 0.76), (x + w * 0.16, y + h * 0.76), (x + w * 0.16, y + h)], fill=IRON_DARK),
            poly([(x + w * 0.84, y + h * 0.76), (x + w * 0.9, y + h * 0.76), (x + w * 0.84, y + h)], fill=IRON_DARK)]


def safe(x, y, w, h, c):
    """A squat iron safe on short feet: four dials and a spoked handle on its door."""
    out = [rect(x + w * 0.06, y + h * 0.92, w * 0.12, h * 0.08, fill=IRON_DARK),
           rect(x + w * 0.82, y + h * 0.92, w * 0.12, h * 0.08, fill=IRON_DARK),
           rrect(x, y, w, h * 0.93, w * 0.05, fill=c, stroke=shade(c, 0.5), sw=max(2, w / 50)),
           rrect(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.76, w * 0.03, fill=shade(c, 1.1), stroke=shade(c, 0.55), sw=1.2)]
    out += _dials(x + w * 0.14, y + h * 0.3, w * 0.72, 4, h * 0.2)
    hx, hy, r = x + w * 0.5, y + h * 0.62, w * 0.1
    out += [line([(hx - r, hy), (hx + r, hy)], shade(c, 0.5), max(1.5, w / 50)),
            line([(hx, hy - r), (hx, hy + r)], shade(c, 0.5), max(1.5, w / 50)),
            ellipse(hx - r * 0.3, hy - r * 0.3, r * 0.6, r * 0.6, fill=BRASS)]
    return out


def cellar_door(x, y, w, h, c):
    """A low plank door in the cellar wall, iron bands with rusted hinges, a lock plate."""
    out = [rect(x - w * 0.06, y - h * 0.03, w * 1.12, h * 1.03, fill="#8d8a82")]
    out += _planks(x, y, w, h, c, 4)
    for fy in (0.15, 0.8):
        out += [rect(x, y + h * fy, w, h * 0.05, fill=IRON_DARK), rect(x - w * 0.04, y + h * fy - h * 0.01, w * 0.16, h * 0.07, fill=RUST)]
    out += [rect(x + w * 0.74, y + h * 0.46, w * 0.16, h * 0.12, fill=IRON_DARK), ellipse(x + w * 0.79, y + h * 0.49, w * 0.06, w * 0.06, fill="#222222")]
    return out


def pump(x, y, w, h, c):
    """An iron bilge pump: a barrel on a base, a pipe into the floor and an empty valve seat."""
    return [rect(x + w * 0.1, y + h * 0.86, w * 0.8, h * 0.14, fill=shade(c, 0.7), stroke=IRON_DARK, sw=1.2),
            rrect(x + w * 0.25, y + h * 0.3, w * 0.5, h * 0.58, w * 0.1, fill=c, stroke=IRON_DARK, sw=1.5),
            rect(x + w * 0.75, y + h * 0.5, w * 0.22, h * 0.12, fill=c, stroke=IRON_DARK, sw=1.2),
            rect(x + w * 0.86, y + h * 0.5, w * 0.1, h * 0.5, fill=c, stroke=IRON_DARK, sw=1.2),
            rect(x + w * 0.42, y + h * 0.14, w * 0.16, h * 0.18, fill=shade(c, 0.8), stroke=IRON_DARK, sw=1),
            ellipse(x + w * 0.36, y + h * 0.06, w * 0.28, h * 0.12, fill="#2f3538", stroke=IRON_DARK, sw=1.2),
            line([(x + w * 0.3, y + h * 0.45), (x + w * 0.7, y + h * 0.45)], IRON_DARK, 1)]


def dark_corner(x, y, w, h, c):
    """A corner of the cellar too dark to see into: black towards the back, stones at its mouth."""
    return [poly([(x, y), (x + w, y), (x + w * 0.85, y + h), (x + w * 0.15, y + h)], fill="#1f2326"),
            poly([(x + w * 0.25, y + h * 0.2), (x + w * 0.75, y + h * 0.2), (x + w * 0.7, y + h * 0.9), (x + w * 0.3, y + h * 0.9)],
                 fill="#0f1214"),
            ellipse(x + w * 0.08, y + h * 0.84, w * 0.26, h * 0.16, fill="#6d6a66"),
            ellipse(x + w * 0.66, y + h * 0.86, w * 0.28, h * 0.14, fill="#77736d")]


def boat(x, y, w, h, c):
    """A small rowing boat afloat, oars shipped."""
    out = [ellipse(x - w * 0.04, y + h * 0.74, w * 1.08, h * 0.26, fill="#4f7388", alpha=0.6),
           poly([(x, y + h * 0.3), (x + w, y + h * 0.22), (x + w * 0.84, y + h * 0.86), (x + w * 0.12, y + h * 0.86)],
                fill=c, stroke=shade(c, 0.55), sw=max(1.5, w / 80)),
           line([(x + w * 0.02, y + h * 0.42), (x + w * 0.97, y + h * 0.36)], shade(c, 1.25), max(1.5, h / 20)),
           line([(x + w * 0.2, y + h * 0.15), (x + w * 0.75, y + h * 0.26)], WOOD, max(2, h / 14)),
           rect(x + w * 0.46, y + h * 0.5, w * 0.08, h * 0.2, fill="#f1ece0")]
    return out


def bells(x, y, w, h, c):
    """Two ship's bells, a small one and a big one, on a beam bracketed to the wall."""
    out = [rect(x, y, w, h * 0.1, fill=WOOD, stroke=WOOD_DARK, sw=1.2),
           poly([(x + w * 0.04, y + h * 0.1), (x + w * 0.1, y + h * 0.1), (x + w * 0.04, y + h * 0.3)], fill=WOOD_DARK)]
    for cx, s in ((0.3, 0.26), (0.68, 0.36)):
        bx, bw, bh = x + w * cx, w * s, h * (s * 2.2)
        top = y + h * 0.14
        out += [rect(bx - bw * 0.1, y + h * 0.1, bw * 0.2, h * 0.06, fill=shade(c, 0.6)),
                poly([(bx - bw * 0.3, top), (bx + bw * 0.3, top), (bx + bw * 0.45, top + bh * 0.8), (bx + bw * 0.56, top + bh),
                      (bx - bw * 0.56, top + bh), (bx - bw * 0.45, top + bh * 0.8)], fill=c, stroke=shade(c, 0.6), sw=1.2),
                line([(bx - bw * 0.5, top + bh * 0.86), (bx + bw * 0.5, top + bh * 0.86)], shade(c, 0.7), 1),
                ellipse(bx - bw * 0.1, top + bh * 0.96, bw * 0.2, bw * 0.2, fill=shade(c, 0.5))]
    return out


def niche(x, y, w, h, c):
    """The stone niche behind the gate, seen close: a dark recess with a shelf."""
    return [rect(x, y, w, h, fill="#b9beb8"), rrect(x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.84, w * 0.2, fill="#3a454b"),
            rect(x + w * 0.14, y + h * 0.62, w * 0.72, h * 0.06, fill="#6d756e")]


DRAWINGS = {1: drawer, 5: niche, 3: bell_hatch, 4: ledge, 6: tide_board, 7: wire_cage, 8: crate, 9: radio, 10: floor_hatch,
            11: winch, 12: locker, 13: cabinet, 14: great_lamp, 15: vice, 16: high_shelf, 17: safe, 18: cellar_door,
            19: pump, 20: dark_corner, 21: boat, 22: bells}


def look(lv, n, x, y, w, h, tone=1.0):
    """Spot n drawn in the box (x, y, w, h); a spot with no drawing of its
    own here (the gate panel, the niche behind the gate) is drawn by its
    view and shows nothing."""
    f = DRAWINGS.get(n)
    if not f:
        return [rect(x, y, w, h, fill="#000000", alpha=0)]
    return f(x, y, w, h, shade(lv.spots[n][3], tone))


# Each close-up's backdrop: the surface the thing stands on or is made of.
SURFACES = {1: ("wood", "#b8a488"), 2: ("stone", "#e6e9e7"), 3: ("stone", "#e6e9e7"), 4: ("stone", "#dfe3e1"),
            5: ("stone", "#c9cdc9"), 6: ("plain", "#e4e6e2"), 7: ("metal", "#aeb6ba"), 8: ("wood", "#b59c7c"),
            9: ("wood", "#a88e70"), 10: ("wood", "#a58b6c"), 11: ("stone", "#dde3e8"), 12: ("metal", "#b8c0c6"),
            13: ("wood", "#c2ab8c"), 14: ("stone", "#dde3e8"), 15: ("wood", "#b8a07e"), 16: ("wood", "#dcd8cc"),
            17: ("metal", "#a9b2b8"), 18: ("stone", "#bfc4c3"), 19: ("stone", "#bfc4c3"), 20: ("stone", "#8f9392"),
            21: ("plain", "#7e9fb2"), 22: ("wood", "#c9d3d8")}

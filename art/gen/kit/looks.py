"""Pieces of furniture drawn in a box: the closed pictures of zoom spots
and the big drawing behind a close-up use the same look."""

from .doc import GOLD, PAPER, ROSE, SAGE, SAND, ellipse, line, poly, rect, rrect, shade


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
            P.append(rrect(x + w * 0.44, y + h * 0.34, w * 0.12, h * 0.22, 2, fill=GOLD, stroke=dark))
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
            P.append(ellipse(x + w * 0.7, y + h * 0.18, w * 0.1, h * 0.15, fill=GOLD))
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
        P.append(ellipse(x + w * 0.44, y + h * 0.62, w * 0.12, h * 0.18, fill=GOLD, stroke=dark))
    elif kind == "rug":
        P.append(ellipse(x, y + h * 0.3, w, h * 0.7, fill=col, stroke=dark, sw=sw))
        P.append(ellipse(x + w * 0.2, y + h * 0.44, w * 0.6, h * 0.42, fill=light, stroke=dark))
    elif kind == "door":
        P.append(rect(x + w * 0.2, y, w * 0.6, h, fill=col, stroke=dark, sw=sw))
        P.append(rect(x + w * 0.26, y + h * 0.08, w * 0.48, h * 0.36, fill=light, stroke=dark))
        P.append(rect(x + w * 0.26, y + h * 0.52, w * 0.48, h * 0.4, fill=light, stroke=dark))
        P.append(ellipse(x + w * 0.66, y + h * 0.46, w * 0.06, h * 0.08, fill=GOLD, stroke=dark))
    elif kind == "boat":
        P.append(poly([(x, y + h * 0.45), (x + w, y + h * 0.45), (x + w * 0.82, y + h), (x + w * 0.18, y + h)],
                      fill=col, stroke=dark, sw=sw))
        P.append(rect(x + w * 0.05, y + h * 0.45, w * 0.9, h * 0.1, fill=light, stroke=dark))
        P.append(line([(x + w * 0.5, y + h * 0.45), (x + w * 0.5, y)], dark, sw * 1.5))
        P.append(poly([(x + w * 0.52, y + h * 0.04), (x + w * 0.8, y + h * 0.38), (x + w * 0.52, y + h * 0.38)],
                      fill=PAPER, stroke=dark))
    elif kind == "bells":
        P.append(rect(x + w * 0.05, y, w * 0.9, h * 0.1, fill=dark))
        for cx, r in ((0.3, 0.17), (0.68, 0.24)):
            P.append(ellipse(x + w * (cx - r), y + h * 0.12, w * 2 * r, h * 0.7, fill=col, stroke=dark, sw=sw))
            P.append(rect(x + w * (cx - r - 0.03), y + h * 0.72, w * (2 * r + 0.06), h * 0.1, fill=dark))
    else:
        raise ValueError(kind)
    return P



"""View a4 of level 1 (the workshop): closed pictures and zoom contents of
the spots m24..m31, imported by level6_art.py, which calls build(ctx).

What each picture tells the player:
  m24 chart      an empty hook; item 24 hangs the chart, which shows the
                 code of the dial panel m22 (2, 4, 1, 3)
  m25 toolbox    its lock takes item 29; inside lies item 30
  m26 puzzle     a board behind "look closer": slide the tokens along the
                 lines until the red square stands on the upper middle
                 socket and the blue triangle on the lower one; item 9
  m27 crate      its latch takes item 37; inside lies item 38
  m28 top shelf  reached by the ladder; item 15 lies on it
  m29 sockets    two sockets for the two pieces of item 4; then item 19
  m30 fuse box   takes item 34; closing, it powers the hatch m31 open
  m31 hatch      its inside shows the code of the pantry lock m36 (6, 3, 1, 5)
"""

from artlib import *  # noqa: F401,F403

W, H = 680, 480
WALL, FLOOR = "#dcdcd6", "#a9a394"

# The token kinds of m26 (node frames 1..3) and the goal the scripts test:
# node 1 wants kind 2, node 2 wants kind 3.
KIND_COLOUR = {1: "#d9c7a3", 2: "#c0504d", 3: "#3f6fb5"}
KIND_NAME = {1: "plain disc", 2: "red square", 3: "blue triangle"}
GOAL = {1: 2, 2: 3}

# Dial codes shown here (the dials show their position numbers).
M22_CODE = [2, 4, 1, 3]
M36_CODE = [6, 3, 1, 5]


def words(s, x, y, w, size=14, color=INK, bold=False, frm=1, to=None, h=None):
    """Centred text in a box of width w, touch-transparent."""
    return place(text(s, size, color, "center", w, h, bold), None, frm, to, at(x, y, mouseEnabled=False))


def dashes(x, y, w, h, col, dash=9, gap=6, sw=2.0):
    """A dashed rectangle outline as line segments."""
    P = []
    for (x0, y0, x1, y1) in ((x, y, x + w, y), (x + w, y, x + w, y + h), (x + w, y + h, x, y + h), (x, y + h, x, y)):
        length = abs(x1 - x0) + abs(y1 - y0)
        t = 0.0
        while t < length:
            e = min(t + dash, length)
            fx0, fy0 = x0 + (x1 - x0) * t / length, y0 + (y1 - y0) * t / length
            fx1, fy1 = x0 + (x1 - x0) * e / length, y0 + (y1 - y0) * e / length
            P.append(line([(fx0, fy0), (fx1, fy1)], col, sw))
            t += dash + gap
    return P


def drop_area(ctx, name, w, h, hint="something\nfits here", hint_y=None, fill_alpha=0.45):
    """A drop area: a light dashed box with its hint (centred, or at hint_y)."""
    lines = hint.count("\n") + 1
    y = round(h / 2 - lines * 9.5 - 2) if hint_y is None else hint_y
    return ctx.add(name, clip([
        [place(shape(rrect(0, 0, w, h, 8, fill=WHITE, alpha=fill_alpha), *dashes(2, 2, w - 4, h - 4, GREY_DARK)))],
        [place(text(hint, 13, INK_SOFT, "center", w, round(lines * 19 + 4)), props=at(0, y, mouseEnabled=False))],
    ]))


def backdrop(ctx, n, frames, subtitle=None):
    """The close-up's wall, floor, frame and title on frames 1..frames."""
    P = [place(shape(rect(0, 0, W, H, fill=ctx.shade(WALL, 0.97)),
                     rect(0, 340, W, 140, fill=ctx.shade(WALL, 0.88)),
                     rect(10, 48, W - 20, H - 58, stroke=GREY_DARK, sw=2)), None, 1, frames),
         place(shape(rrect(170, 52, 340, 30, 10, fill=PAPER, stroke=GREY, sw=1)), None, 1, frames),
         words(ctx.spot_title(n) + " (close-up)", 170, 56, 340, 16, INK, True, 1, frames)]
    if subtitle:
        P.append(words(subtitle, 110, 88, 460, 13, INK_SOFT, False, 1, frames))
    return P


def code_card(x, y, code, title, w=300, frm=1, to=None):
    """A card with a dial code: four numbered boxes, first dial on the left."""
    box, gap = 56, 12
    row_w = 4 * box + 3 * gap
    left = x + (w - row_w) / 2
    prims = [rrect(x, y, w, 150, 12, fill=PAPER, stroke=SAND_DARK, sw=3)]
    P = []
    for i, d in enumerate(code):
        bx = left + i * (box + gap)
        prims.append(rrect(bx, y + 52, box, box, 8, fill=WHITE, stroke=SLATE, sw=2))
        P.append(words(str(d), bx, y + 56, box, 34, SLATE, True, frm, to))
        P.append(words("dial %d" % (i + 1), bx - 6, y + 112, box + 12, 11, INK_SOFT, False, frm, to))
    return [place(shape(*prims), None, frm, to), words(title, x, y + 12, w, 15, INK, True, frm, to)] + P


def small_code(code, x, y, w, frm=1, to=None):
    """The code in one legible line for a closed picture."""
    return [place(shape(rrect(x, y, w, 30, 5, fill=WHITE, stroke=SLATE, sw=1.5)), None, frm, to),
            words(" ".join(str(d) for d in code), x, y + 3, w, 19, SLATE, True, frm, to)]


def item_at(item_id, name, x, y, frm, to=None, scale=1.0, L6=None):
    props = at(x, y)
    if scale != 1.0:
        props.update(scaleX=scale, scaleY=scale)
    return place(L6.item_symbol(item_id), name, frm, to, props)


# ------------------------------------------------------------------ m24 chart
def m24(ctx):
    L6 = ctx.L6
    A3 = 14
    drop = drop_area(ctx, "Drop6_m24", 150, 110, "something\nhangs here")
    hook = [rect(333, 150, 14, 14, fill=GREY_DARK), line([(340, 164), (340, 180)], GREY_DARK, 3)]
    ctx.add("Zoom6_m24", clip([
        backdrop(ctx, 24, A3, "a hook on the wall, for a chart"),
        [place(shape(*hook), None, 1, A3)],
        [place(drop, "hitMc", 1, 1, at(265, 190))],
        # The chart unrolls from "a2" to "a3".
        [place(shape(rect(0, 0, 300, 170, fill=PAPER, stroke=SAND_DARK, sw=3)), None, 2, A3 - 1,
               at(190, 180, scaleY=0.06),
               keys=[{"frame": A3 - 1, "props": {"scaleY": 1}, "tween": True, "ease": "out"}])],
        code_card(190, 180, M22_CODE, "code of the dial panel (courtyard)", 300, A3, A3),
    ], labels={"a1": 1, "a2": 2, "a3": A3}, frames=A3))
    ctx.add("Closed6_m24", clip([
        [place(shape(rect(0, 0, ctx.CELL_W, ctx.CELL_H, fill=ctx.shade(WALL, 0.9), stroke=GREY_DARK, sw=1.5),
                     rect(50, 6, 12, 10, fill=GREY_DARK)), None, 1, 2)],
        [words("empty hook", 0, 30, ctx.CELL_W, 12, INK_SOFT, False, 1, 1)],
        [place(shape(rect(8, 14, ctx.CELL_W - 16, 56, fill=PAPER, stroke=SAND_DARK, sw=2)), None, 2, 2)],
        [words("dial panel", 8, 16, ctx.CELL_W - 16, 11, INK_SOFT, False, 2, 2)],
        small_code(M22_CODE, 14, 34, ctx.CELL_W - 28, 2, 2),
        ctx.caption_plate(ctx.spot_title(24), -8, ctx.CELL_H + 4, ctx.CELL_W + 16, frames=2),
    ], labels={"a1": 1, "a2": 2}, frames=2))


# ------------------------------------------------------------------ item targets m25, m27
def box_target(ctx, n, lid_col, subtitle, give, hint):
    """A box whose lock takes an item; its lid opens from "a2" to "a3",
    where the reward lies."""
    L6 = ctx.L6
    A3 = 14
    drop = drop_area(ctx, "Drop6_m%d" % n, 120, 80, hint)
    body = [rrect(170, 200, 340, 150, 10, fill=lid_col, stroke=ctx.shade(lid_col, 0.65), sw=3),
            rect(190, 220, 300, 110, fill=ctx.shade(lid_col, 1.35))]
    layers = [
        backdrop(ctx, n, A3, subtitle),
        [place(shape(*body), None, 1, A3)],
        # Shut: the front hides the inside until the item is in.
        [place(shape(rect(176, 214, 328, 130, fill=lid_col), rect(176, 214, 328, 4, fill=ctx.shade(lid_col, 0.65))),
               None, 1, 1)],
        [place(L6.item_symbol(give), "obj%d_0" % give, A3, A3, at(340, 272))] if give else [],
        # The lid: shut on "a1", folding up from "a2", open on "a3".
        [place(shape(rrect(0, 0, 340, 70, 10, fill=ctx.shade(lid_col, 1.1), stroke=ctx.shade(lid_col, 0.65), sw=3)),
               None, 1, A3, at(170, 160),
               keys=[{"frame": 2, "props": {"scaleY": 1, "y": 160}},
                     {"frame": A3, "props": {"scaleY": 0.25, "y": 140}, "tween": True, "ease": "inout"}])],
        [place(drop, "hitMc", 1, 1, at(280, 232))],
    ]
    ctx.add("Zoom6_m%d" % n, clip(layers, labels={"a1": 1, "a2": 2, "a3": A3}, frames=A3))


def box_closed(ctx, n, look, col, draws=None):
    L6 = ctx.L6
    layers = [[place(shape(*ctx.look(look, 0, 0, ctx.CELL_W, ctx.CELL_H, col)), None, 1, 2)],
              [place(shape(rect(6, 4, ctx.CELL_W - 12, 22, fill=ctx.shade(col, 0.5))), None, 2, 2)],
              [words("open", 6, 6, ctx.CELL_W - 12, 12, WHITE, True, 2, 2)]]
    if draws:
        layers.append([item_at(draws, "obj%d_0" % draws, ctx.CELL_W / 2, 44, 2, 2, 0.75, L6)])
    layers.append(ctx.caption_plate(ctx.spot_title(n), -8, ctx.CELL_H + 4, ctx.CELL_W + 16, frames=2))
    ctx.add("Closed6_m%d" % n, clip(layers, labels={"a1": 1, "a2": 2}, frames=2))


# ------------------------------------------------------------------ m26 token slide
CX, CY, R = 340, 292, 100
DX = R * 0.866


def node_centres():
    return {
        1: (CX, CY - R / 2), 2: (CX, CY + R / 2),
        3: (CX + DX, CY + R), 4: (CX + 2 * DX, CY + R / 2), 5: (CX + 2 * DX, CY - R / 2), 6: (CX + DX, CY - R),
        7: (CX - DX, CY - R), 8: (CX - 2 * DX, CY - R / 2), 9: (CX - 2 * DX, CY + R / 2), 10: (CX - DX, CY + R),
    }


EDGES = [(1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 1), (2, 10), (10, 9), (9, 8), (8, 7), (7, 1)]


def token_prims(kind, cx=0, cy=0, s=17, fill=None, stroke=None, sw=2):
    """The shape of a token kind, centred on (cx, cy)."""
    col = fill if fill is not None else KIND_COLOUR[kind]
    edge = stroke if stroke is not None else "#3a3a3a"
    if kind == 1:
        return [ellipse(cx - s, cy - s, 2 * s, 2 * s, fill=col, stroke=edge, sw=sw)]
    if kind == 2:
        return [rect(cx - s * 0.9, cy - s * 0.9, 1.8 * s, 1.8 * s, fill=col, stroke=edge, sw=sw)]
    return [poly([(cx, cy - s * 1.1), (cx + s * 1.05, cy + s * 0.8), (cx - s * 1.05, cy + s * 0.8)],
                 fill=col, stroke=edge, sw=sw)]


def goal_ring(kind, cx, cy):
    """An outline of the wanted kind's shape, larger than a node."""
    s = 38 if kind != 3 else 44
    col = KIND_COLOUR[kind]
    if kind == 2:
        return [rect(cx - s, cy - s, 2 * s, 2 * s, fill=col, alpha=0.25), rect(cx - s, cy - s, 2 * s, 2 * s, stroke=col, sw=4)]
    if kind == 3:
        pts = [(cx, cy - s * 1.15), (cx + s * 1.15, cy + s * 0.85), (cx - s * 1.15, cy + s * 0.85)]
        return [poly(pts, fill=col, alpha=0.25), poly(pts, stroke=col, sw=4)]
    return [ellipse(cx - s, cy - s, 2 * s, 2 * s, fill=col, alpha=0.25), ellipse(cx - s, cy - s, 2 * s, 2 * s, stroke=col, sw=4)]


def m26(ctx):
    L6 = ctx.L6
    A3, A4 = 3, 16
    ctx.add("Socket6_m26", clip([[place(shape(ellipse(-24, -24, 48, 48, fill="#ece8de", stroke="#8a8170", sw=2)))]]))
    ctx.add("Node6_m26", clip([
        [place("Socket6_m26", "dd", 1, 4)],
        [place(shape(*token_prims(k)), None, k) for k in (1, 2, 3)],
        [place(shape(ellipse(-4, -4, 8, 8, fill="#b5ad9c")), None, 4)],
    ], frames=4))
    # The marker under the finger: small, and transparent to touches.
    ctx.add("Ball6_m26", clip([[place(shape(ellipse(-9, -9, 18, 18, fill=WHITE, alpha=0.5),
                                            ellipse(-9, -9, 18, 18, stroke=SLATE, sw=2)))]]))
    centres = node_centres()
    board = [rrect(CX - 2 * DX - 56, CY - R - 50, 4 * DX + 112, 2 * R + 100, 16, fill="#cfc6b3",
                   stroke="#8a8170", sw=3)]
    for k, kind in GOAL.items():  # the goal sockets, outlined in the shape they want
        board += goal_ring(kind, *centres[k])
    board += [line([centres[a], centres[b]], "#6f6656", 6) for a, b in EDGES]

    legend_y = 114
    legend = token_prims(GOAL[1], 104, legend_y + 10, 9) + token_prims(GOAL[2], 376, legend_y + 10, 9)
    legend_words = [
        place(text("Goal:", 13, INK, "left", 50, None, True), None, 2, 2, at(42, legend_y, mouseEnabled=False)),
        place(text("%s \u2192 upper middle socket" % KIND_NAME[GOAL[1]], 13, INK_SOFT, "left", 230), None, 2, 2,
              at(120, legend_y, mouseEnabled=False)),
        place(text("%s \u2192 lower middle socket" % KIND_NAME[GOAL[2]], 13, INK_SOFT, "left", 250), None, 2, 2,
              at(392, legend_y, mouseEnabled=False)),
    ]

    pic = [rrect(230, 150, 220, 150, 12, fill="#cfc6b3", stroke="#8a8170", sw=3)]
    pic += [line([(260 + 40 * i, 190), (260 + 40 * i + 40, 260)], "#6f6656", 4) for i in range(4)]
    pic += token_prims(2, 280, 200, 10) + token_prims(3, 400, 250, 10) + token_prims(1, 340, 225, 10)

    layers = [
        backdrop(ctx, 26, A4),
        # "a1": the board from afar and the way in.
        [place(shape(*pic), None, 1, 1),
         place(button("look closer", 160, 44, PAPER, SLATE, SLATE, 16), "clickmc", 1, 1, at(260, 318))],
        # "a2": the puzzle.
        [place(shape(*board), None, 2, 2)],
        [words("Press a token and drag it along a line into an empty socket.", 90, 86, 500, 14, INK, True, 2, 2),
         place(shape(*legend), None, 2, 2)] + legend_words,
        [place("Node6_m26", "m%d" % k, 2, 2, at(*centres[k])) for k in range(1, 11)],
        [place("Ball6_m26", "ball", 2, 2, at(-40, -40, mouseEnabled=False))],
        # "a3" to "a4": the board slides apart and shows item 9.
        [place(shape(rrect(0, 0, 340, 220, 16, fill="#b8ae98", stroke="#8a8170", sw=3)), None, A3, A4,
               at(170, 150))],
        [place(shape(rrect(0, 0, 170, 220, 16, fill="#cfc6b3", stroke="#8a8170", sw=3)), None, A3, A4, at(170, 150),
               keys=[{"frame": A4, "props": {"x": 60}, "tween": True, "ease": "out"}]),
         place(shape(rrect(0, 0, 170, 220, 16, fill="#cfc6b3", stroke="#8a8170", sw=3)), None, A3, A4, at(340, 150),
               keys=[{"frame": A4, "props": {"x": 450}, "tween": True, "ease": "out"}])],
        [place(L6.item_symbol(9), "obj9_0", A4, A4, at(340, 255))],
    ]
    ctx.add("Zoom6_m26", clip(layers, labels={"a1": 1, "a2": 2, "a3": A3, "a4": A4}, frames=A4))

    cw, ch = ctx.CELL_W, ctx.CELL_H
    mini = [rrect(4, 4, cw - 8, ch - 8, 8, fill="#cfc6b3", stroke="#8a8170", sw=2)]
    mini += [line([(20 + 18 * i, 20), (38 + 18 * i, 54)], "#6f6656", 3) for i in range(4)]
    mini += token_prims(2, 30, 24, 6, sw=1) + token_prims(3, 80, 50, 6, sw=1) + token_prims(1, 56, 36, 6, sw=1)
    ctx.add("Closed6_m26", clip([
        [place(shape(*mini), None, 1, 1)],
        [place(shape(rrect(4, 4, cw - 8, ch - 8, 8, fill="#b8ae98", stroke="#8a8170", sw=2)), None, 2, 2)],
        [item_at(9, "obj9_0", cw / 2, 36, 2, 2, 0.75, L6)],
        ctx.caption_plate(ctx.spot_title(26), -8, ch + 4, cw + 16, frames=2),
    ], labels={"a1": 1, "a2": 2}, frames=2))


# ------------------------------------------------------------------ m28 top shelf
def m28(ctx):
    L6 = ctx.L6
    plank = [rect(110, 300, 460, 18, fill="#9f8a70", stroke="#6f5a4a", sw=2),
             rect(130, 318, 14, 40, fill="#6f5a4a"), rect(536, 318, 14, 40, fill="#6f5a4a")]
    ctx.add("Zoom6_m28", clip([
        backdrop(ctx, 28, 1, "up the ladder: the top shelf"),
        [place(shape(*plank))],
        [place(L6.item_symbol(15), "obj15_0", props=at(340, 272))],
    ], labels={"a1": 1}))
    cw, ch = ctx.CELL_W, ctx.CELL_H
    ctx.add("Closed6_m28", clip([
        [place(shape(rect(0, 0, cw, ch, fill=ctx.shade(WALL, 0.92), stroke=GREY_DARK, sw=1.5),
                     rect(6, 50, cw - 12, 8, fill="#9f8a70", stroke="#6f5a4a")), None, 1, 2)],
        # Something lies on the shelf until item 15 is taken.
        [place(shape(rrect(44, 30, 24, 20, 4, fill=ctx.shade("#9f8a70", 1.2), stroke="#6f5a4a")), None, 1, 1),
         words("too high up", 0, 8, cw, 11, INK_SOFT, False, 1, 1)],
        ctx.caption_plate(ctx.spot_title(28), -8, ch + 4, cw + 16, frames=2),
    ], labels={"a1": 1, "a2": 2}, frames=2))


# ------------------------------------------------------------------ m29 sockets
def m29(ctx):
    L6 = ctx.L6
    A3 = 14
    ctx.add("Socket6_m29", clip([
        [place(shape(ellipse(-36, -36, 72, 72, fill=WHITE, alpha=0.6), *dashes(-30, -30, 60, 60, GREY_DARK)), None, 1),
         place(text("piece", 12, INK_SOFT, "center", 60, 18), None, 1, None, at(-30, -9, mouseEnabled=False))],
        [place(shape(ellipse(-36, -36, 72, 72, fill="#e7e2d6", stroke=SLATE, sw=2)), None, 2),
         place(L6.item_symbol(4), None, 2, None, at(0, -4))],
    ], labels={"a1": 1, "a2": 2}, frames=2))
    panel = [rrect(170, 170, 340, 190, 12, fill="#8d9aa3", stroke="#5d6a73", sw=3)]
    drop = drop_area(ctx, "Drop6_m29", 300, 150, "two pieces fit here", hint_y=124, fill_alpha=0.2)
    ctx.add("Zoom6_m29", clip([
        backdrop(ctx, 29, A3, "a panel with two sockets"),
        [place(shape(rrect(190, 190, 300, 150, 10, fill="#4f5a62")), None, 1, A3)],
        [place(L6.item_symbol(19), "obj19_0", A3, A3, at(340, 262))],
        # The panel with its sockets lifts away from "a2" to "a3".
        [place(shape(*panel), None, 1, A3 - 1,
               keys=[{"frame": 2, "props": {"y": 0, "alpha": 1}},
                     {"frame": A3 - 1, "props": {"y": -90, "alpha": 0.1}, "tween": True, "ease": "in"}])],
        [place(drop, "hitMc", 1, 1, at(190, 190))],
        [place("Socket6_m29", "same1", 1, 2, at(270, 250)), place("Socket6_m29", "same2", 1, 2, at(410, 250))],
    ], labels={"a1": 1, "a2": 2, "a3": A3}, frames=A3))
    cw, ch = ctx.CELL_W, ctx.CELL_H
    ctx.add("Closed6_m29", clip([
        [place(shape(rrect(0, 0, cw, ch, 8, fill="#8d9aa3", stroke="#5d6a73", sw=2)), None, 1, 2)],
        [place("Socket6_m29", "same1", 1, 1, at(30, 37, scaleX=0.42, scaleY=0.42)),
         place("Socket6_m29", "same2", 1, 1, at(82, 37, scaleX=0.42, scaleY=0.42))],
        [place(shape(rrect(10, 8, cw - 20, ch - 16, 6, fill="#4f5a62")), None, 2, 2),
         item_at(19, "obj19_0", cw / 2, 34, 2, 2, 0.75, L6)],
        ctx.caption_plate(ctx.spot_title(29), -8, ch + 4, cw + 16, frames=2),
    ], labels={"a1": 1, "a2": 2}, frames=2))


# ------------------------------------------------------------------ m30 fuse box
def m30(ctx):
    A3 = 14
    drop = drop_area(ctx, "Drop6_m30", 110, 90, "something\nfits here")
    box = [rrect(200, 150, 280, 210, 10, fill="#8a9a8c", stroke="#5b6b5d", sw=3),
           rect(220, 170, 240, 170, fill="#6d7d6f")]
    ctx.add("Zoom6_m30", clip([
        backdrop(ctx, 30, A3, "a fuse box with an empty slot; a cable runs to the hatch"),
        [place(shape(*box), None, 1, A3)],
        [place(drop, "hitMc", 1, 1, at(285, 210))],
        # Power comes on from "a2" to "a3".
        [place(shape(ellipse(315, 215, 50, 50, fill="#f3d46b", stroke="#a88f32", sw=2)), None, 2, A3,
               at(0, 0, alpha=0.1), keys=[{"frame": A3, "props": {"alpha": 1}, "tween": True}])],
        [words("power on", 220, 290, 240, 18, WHITE, True, A3, A3)],
    ], labels={"a1": 1, "a2": 2, "a3": A3}, frames=A3))
    # The closed picture plays the hatch's release from "a2" to "a3".
    cw, ch = ctx.CELL_W, ctx.CELL_H
    P3 = 16
    ctx.add("Closed6_m30", clip([
        [place(shape(*ctx.look("cabinet", 0, 0, cw, ch, "#8a9a8c")), None, 1, P3)],
        [place(shape(ellipse(cw / 2 - 10, 8, 20, 20, fill="#f3d46b", stroke="#a88f32")), None, 2, P3,
               at(0, 0, alpha=0.1), keys=[{"frame": P3, "props": {"alpha": 1}, "tween": True}])],
        [place(shape(rrect(4, 44, cw - 8, 24, 6, fill=PAPER, stroke=SAGE_DARK)), None, P3, P3),
         words("hatch open \u2199", 4, 47, cw - 8, 12, SAGE_DARK, True, P3, P3)],
        ctx.caption_plate(ctx.spot_title(30), -8, ch + 4, cw + 16, frames=P3),
    ], labels={"a1": 1, "a2": 2, "a3": P3}, frames=P3))


# ------------------------------------------------------------------ m31 hatch
def m31(ctx):
    ctx.add("Zoom6_m31", clip([
        backdrop(ctx, 31, 1, "inside the hatch, scratched on the wall:"),
        [place(shape(rrect(150, 140, 380, 240, 14, fill="#5f5a52", stroke="#3e3a34", sw=4)))],
        code_card(190, 180, M36_CODE, "code of the pantry lock (kitchen)", 300),
    ], labels={"a1": 1}))
    cw, ch = ctx.CELL_W, ctx.CELL_H
    ctx.add("Closed6_m31", clip([
        [place(shape(*ctx.look("niche", 0, 0, cw, ch, "#8b8479")))],
        ctx.caption_plate(ctx.spot_title(31), -8, ch + 4, cw + 16),
    ], labels={"a1": 1}))


def build(ctx):
    m24(ctx)
    box_target(ctx, 25, "#b5694f", "a toolbox with a lock", 30, "something\nfits the lock")
    box_closed(ctx, 25, "chest", "#b5694f", draws=30)
    m26(ctx)
    box_target(ctx, 27, "#b08d5e", "a crate with a latch", 38, "something\nfits the latch")
    box_closed(ctx, 27, "box", "#b08d5e")
    m28(ctx)
    m29(ctx)
    m30(ctx)
    m31(ctx)

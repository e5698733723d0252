"""View a4 (the workshop): spots m24 .. m31.

  m24 chart      an empty hook; item 24 hangs the chart: m22's code
  m25 toolbox    its lock takes item 29; inside lies item 30
  m26 puzzle     behind "look closer": slide the tokens along the lines
                 until each goal socket holds the kind it is outlined in
  m27 crate      its latch takes item 37; inside lies item 38
  m28 top shelf  reached by the ladder; item 15 lies on it
  m29 sockets    two sockets for the two pieces of item 4; then item 19
  m30 fuse box   takes item 34; closing, it powers the hatch m31 open
  m31 hatch      its inside shows m36's code
"""

from kit import answers, parts
from kit.doc import (GREY_DARK, INK, INK_SOFT, PAPER, SAGE_DARK, SAND_DARK, SLATE, WHITE, at, clip,
                     dashed_rect, ellipse, hold, line, place, poly, rect, rrect, shade, shape, text, tween)
from kit.level import CELL_H as CH, CELL_W as CW
from kit.parts import hint, words
from kit.steps import Steps

from . import data

WALL = "#dcdcd6"


# ------------------------------------------------------------------ m24 chart
def m24(lv):
    code = data.code(22)
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3", 12)
    drop = parts.drop_area(lv, "m24", 150, 110, "a rolled-up plan\nhung here")
    hook = [rect(333, 150, 14, 14, fill=GREY_DARK), line([(340, 164), (340, 180)], GREY_DARK, 3)]
    lv.content(24, [
        lv.backdrop(24, a3),
        [place(shape(*hook), None, 1, a3)],
        [place(drop, "hitMc", a1, a1, at(265, 190))] + hint("a hook on the wall, where a rolled-up plan hung", a1),
        # The chart unrolls from "a2" to "a3".
        [place(shape(rect(0, 0, 300, 170, fill=PAPER, stroke=SAND_DARK, sw=3)), None, a2, a3 - 1,
               at(190, 180, scaleY=0.06), keys=[tween(a3 - 1, "out", scaleY=1)])] + hint("the chart unrolls", a2, a3 - 1),
        parts.code_card(180, 180, code, "code of the dial panel (courtyard)", 320, a3, a3) + hint("a code: remember it", a3),
    ], t)
    W, H = lv.size(24)
    lv.closed(24, [
        [place(shape(*lv.look(24, 0, 0, W, H)), None, 1, 1),
         place(shape(*lv.look(24, 0, 0, W, H, state="done")), None, 2, 2)],
        # The blueprint hung: the dial panel's code on it.
        [place(shape(rect(W * 0.1, H * 0.24, W * 0.8, H * 0.64, fill=PAPER, stroke="#2b4f85")), None, 2, 2)],
        parts.small_code(code, W * 0.06, H * 0.36, W * 0.88, 2, 2, size=12),
    ], {"a1": 1, "a2": 2}, 2)


# ------------------------------------------------------------------ m25, m27: boxes with a lock
def box_target(lv, n, lid_col, kind, waiting, give, shows_item):
    """A box whose lock takes an item; its lid opens from "a2" to "a3",
    where the reward lies."""
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3", 12)
    drop = parts.drop_area(lv, "m%d" % n, 140, 86, kind)
    body = [rrect(170, 200, 340, 150, 10, fill=lid_col, stroke=shade(lid_col, 0.65), sw=3),
            rect(190, 220, 300, 110, fill=shade(lid_col, 1.35))]
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(*body), None, 1, a3)],
        # Shut: the front hides the inside until the item is in.
        [place(shape(rect(176, 214, 328, 130, fill=lid_col), rect(176, 214, 328, 4, fill=shade(lid_col, 0.65))),
               None, a1, a1)],
        [lv.item_at(give, 340, 272, a3, a3, scale=1.0)],
        # The lid: shut on "a1", folding up from "a2", open on "a3".
        [place(shape(rrect(0, 0, 340, 70, 10, fill=shade(lid_col, 1.1), stroke=shade(lid_col, 0.65), sw=3)),
               None, 1, a3, at(170, 160), keys=[hold(a2, scaleY=1, y=160), tween(a3, "inout", scaleY=0.25, y=140)])],
        [place(drop, "hitMc", a1, a1, at(270, 232))],
        hint(waiting, a1) + hint("the lid is open", a2, a3),
    ], t)
    W, H = lv.size(n)
    layers = [[place(shape(*lv.look(n, 0, 0, W, H)), None, 1, 1),
               place(shape(*lv.look(n, 0, 0, W, H, state="open")), None, 2, 2)]]
    if shows_item:
        layers.append([lv.small_item(give, 2, x=W / 2, y=H * 0.55, scale=0.7)])
    lv.closed(n, layers, {"a1": 1, "a2": 2}, 2)


# ------------------------------------------------------------------ m26 token slide
CX, CY, R = 340, 272, 90
DX = R * 0.866
KIND_COLOUR = {1: "#d9c7a3", 2: "#c0504d", 3: "#3f6fb5"}
KIND_NAME = {1: "plain disc", 2: "red square", 3: "blue triangle"}
NODE_NAME = {1: "upper middle", 2: "lower middle"}
EDGES = [(1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 1), (2, 10), (10, 9), (9, 8), (8, 7), (7, 1)]


def node_centres():
    return {
        1: (CX, CY - R / 2), 2: (CX, CY + R / 2),
        3: (CX + DX, CY + R), 4: (CX + 2 * DX, CY + R / 2), 5: (CX + 2 * DX, CY - R / 2), 6: (CX + DX, CY - R),
        7: (CX - DX, CY - R), 8: (CX - 2 * DX, CY - R / 2), 9: (CX - 2 * DX, CY + R / 2), 10: (CX - DX, CY + R),
    }


def goal():
    """The goal arrangement: node -> token kind, shared with the puzzle's test."""
    g = answers.load(1)["m26"]
    nodes, kinds = g["nodes"], g["kinds"]
    if len(nodes) != len(kinds) or not set(nodes) <= set(node_centres()) or not set(kinds) <= set(KIND_COLOUR):
        raise ValueError("%s: m26 needs nodes 1 to 10 and token kinds 1 to 3, one kind a node, not %r"
                         % (answers.path(1), g))
    return dict(zip(nodes, kinds))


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


def m26(lv):
    want = goal()
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4", 13)
    socket = lv.add(lv.name("Socket", "m26"), clip([[place(shape(ellipse(-24, -24, 48, 48, fill="#ece8de",
                                                                            stroke="#8a8170", sw=2)))]]))
    node = lv.add(lv.name("Node", "m26"), clip([
        [place(socket, "dd", 1, 4)],
        [place(shape(*token_prims(k)), None, k) for k in (1, 2, 3)],
        [place(shape(ellipse(-4, -4, 8, 8, fill="#b5ad9c")), None, 4)],
    ], frames=4))
    # The marker under the finger: small, and transparent to touches.
    ball = lv.add(lv.name("Ball", "m26"), clip([[place(shape(ellipse(-9, -9, 18, 18, fill=WHITE, alpha=0.5),
                                                             ellipse(-9, -9, 18, 18, stroke=SLATE, sw=2)))]]))
    centres = node_centres()
    board = [rrect(CX - 2 * DX - 56, CY - R - 40, 4 * DX + 112, 2 * R + 84, 16, fill="#cfc6b3", stroke="#8a8170", sw=3)]
    for k, kind in want.items():  # the goal sockets, outlined in the shape they want
        board += goal_ring(kind, *centres[k])
    board += [line([centres[a], centres[b]], "#6f6656", 6) for a, b in EDGES]

    legend_y = 114
    legend = []
    legend_words = [place(text("Goal:", 13, INK, "left", 50, None, True), None, a2, a2, at(42, legend_y, mouseEnabled=False))]
    for i, (k, kind) in enumerate(sorted(want.items())):
        x = 104 + 272 * i
        legend += token_prims(kind, x, legend_y + 10, 9)
        legend_words.append(place(text("%s \u2192 %s socket" % (KIND_NAME[kind], NODE_NAME.get(k, "node %d" % k)), 13,
                                       INK_SOFT, "left", 250), None, a2, a2, at(x + 16, legend_y, mouseEnabled=False)))

    # From afar: the same board, its tokens where the puzzle starts them.
    pic = lv.look(26, 200, 130, 280, 180)

    half = shape(rrect(0, 0, 170, 220, 16, fill="#cfc6b3", stroke="#8a8170", sw=3))
    lv.content(26, [
        lv.backdrop(26, a4),
        # "a1": the board from afar and the way in.
        [place(shape(*pic), None, a1, a1),
         place(parts.button("look closer", 160, 44, PAPER, SLATE, SLATE, 16), "clickmc", a1, a1, at(260, 318))]
        + hint("a board of sliding tokens", a1),
        # "a2": the puzzle, the nested close-up.
        [place(shape(*board), None, a2, a2)],
        [words("Press a token and drag it along a line into an empty socket.", 90, 86, 500, 14, INK, True, a2, a2),
         place(shape(*legend), None, a2, a2)] + legend_words,
        [place(node, "m%d" % k, a2, a2, at(*centres[k])) for k in range(1, 11)],
        [place(ball, "ball", a2, a2, at(-40, -40, mouseEnabled=False))],
        # "a3" to "a4": the board slides apart and shows item 9.
        [place(shape(rrect(0, 0, 340, 220, 16, fill="#b8ae98", stroke="#8a8170", sw=3)), None, a3, a4, at(170, 150))],
        [place(half, None, a3, a4, at(170, 150), keys=[tween(a4, "out", x=60)]),
         place(half, None, a3, a4, at(340, 150), keys=[tween(a4, "out", x=450)])],
        [words("\u2713 solved", 240, 300, 200, 15, SAGE_DARK, True, a4, a4, 22),
         lv.item_at(9, 340, 255, a4, a4, scale=1.0)] + hint("the tokens are home: the board slid apart", a3, a4),
    ], t)

    W, H = lv.size(26)
    lv.closed(26, [
        [place(shape(*lv.look(26, 0, 0, W, H)), None, 1, 1),
         place(shape(*lv.look(26, 0, 0, W, H, state="done")), None, 2, 2)],
        [lv.small_item(9, 2, x=W / 2, y=H / 2 - 6, scale=0.7)] + parts.badge("solved", 2, x=W - 40, w=50),
    ], {"a1": 1, "a2": 2}, 2)


# ------------------------------------------------------------------ m28 top shelf
def m28(lv):
    t = Steps()
    a1 = t.wait("a1")
    plank = [rect(110, 300, 460, 18, fill="#9f8a70", stroke="#6f5a4a", sw=2),
             rect(130, 318, 14, 40, fill="#6f5a4a"), rect(536, 318, 14, 40, fill="#6f5a4a")]
    lv.content(28, [
        lv.backdrop(28, a1),
        [place(shape(*plank))],
        [lv.item_at(15, 340, 272, a1, scale=1.0)] + hint("up the ladder: the top shelf", a1),
    ], t)
    W, H = lv.size(28)
    lv.closed(28, [
        # Something lies on the shelf until item 15 is taken.
        [place(shape(*lv.look(28, 0, 0, W, H)), None, 1, 1),
         place(shape(*lv.look(28, 0, 0, W, H, state="done")), None, 2, 2)],
    ], {"a1": 1, "a2": 2}, 2)


# ------------------------------------------------------------------ m29 sockets
def m29(lv):
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3", 12)
    socket = lv.add(lv.name("Socket", "m29"), clip([
        [place(shape(ellipse(-36, -36, 72, 72, fill=WHITE, alpha=0.6), *dashed_rect(-30, -30, 60, 60)), None, 1),
         place(text("crystal", 12, INK_SOFT, "center", 60, 18), None, 1, None, at(-30, -9, mouseEnabled=False))],
        [place(shape(ellipse(-36, -36, 72, 72, fill="#e7e2d6", stroke=SLATE, sw=2)), None, 2),
         place(lv.item_symbol(4), None, 2, None, at(0, -4))],
    ], labels={"a1": 1, "a2": 2}, frames=2))
    panel = [rrect(170, 170, 340, 190, 12, fill="#8d9aa3", stroke="#5d6a73", sw=3)]
    drop = parts.drop_area(lv, "m29", 300, 150, "", alpha=0.2)
    lv.content(29, [
        lv.backdrop(29, a3),
        [place(shape(rrect(190, 190, 300, 150, 10, fill="#4f5a62")), None, 1, a3)],
        [lv.item_at(19, 340, 262, a3, a3, scale=1.0)],
        # The panel with its sockets lifts away from "a2" to "a3".
        [place(shape(*panel), None, 1, a3 - 1, keys=[hold(a2, y=0, alpha=1), tween(a3 - 1, "in", y=-90, alpha=0.1)])],
        [place(drop, "hitMc", a1, a1, at(190, 190))],
        [place(socket, "same1", 1, a2, at(270, 250)), place(socket, "same2", 1, a2, at(410, 250))],
        hint("a panel with two sockets, one crystal for each", a1) + hint("both pieces are in: the panel opens", a2, a3),
    ], t)
    W, H = lv.size(29)
    k = min(W / 112, H / 74) * 0.42
    lv.closed(29, [
        [place(shape(*lv.look(29, 0, 0, W, H)), None, 1, 1),
         place(shape(*lv.look(29, 0, 0, W, H, state="open")), None, 2, 2)],
        [place(socket, "same1", 1, 1, at(W * 0.27, H * 0.5, scaleX=k, scaleY=k)),
         place(socket, "same2", 1, 1, at(W * 0.73, H * 0.5, scaleX=k, scaleY=k))],
        [lv.small_item(19, 2, x=W / 2, y=H / 2 - 6, scale=0.65)],
    ], {"a1": 1, "a2": 2}, 2)


# ------------------------------------------------------------------ m30 fuse box
def m30(lv):
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3", 12)
    drop = parts.drop_area(lv, "m30", 110, 90, "an empty\nfuse holder")
    box = [rrect(200, 150, 280, 210, 10, fill="#8a9a8c", stroke="#5b6b5d", sw=3), rect(220, 170, 240, 170, fill="#6d7d6f")]
    lv.content(30, [
        lv.backdrop(30, a3),
        [place(shape(*box), None, 1, a3)],
        [place(drop, "hitMc", a1, a1, at(285, 210))],
        # Power comes on from "a2" to "a3".
        [place(shape(ellipse(315, 215, 50, 50, fill="#f3d46b", stroke="#a88f32", sw=2)), None, a2, a3,
               at(0, 0, alpha=0.1), keys=[tween(a3, alpha=1)])],
        [words("power on", 220, 290, 240, 18, WHITE, True, a3, a3)],
        hint("a fuse box with no fuse; a cable runs to the hatch", a1) + hint("the power comes on", a2, a3),
    ], t)
    # The closed picture plays the hatch's release from "a2" to "a3".
    c = Steps()
    c.wait("a1"), c.hit("a2"), c.settle("a3")
    p3 = c.frames
    W, H = lv.size(30)
    lv.closed(30, [
        [place(shape(*lv.look(30, 0, 0, W, H)), None, 1, p3)],
        [place(shape(ellipse(W / 2 - 10, 4, 20, 20, fill="#f3d46b", stroke="#a88f32")), None, 2, p3,
               at(0, 0, alpha=0.1), keys=[tween(p3, alpha=1)])],
        [place(shape(rrect(-22, H * 0.55, W + 44, 22, 6, fill=PAPER, stroke=SAGE_DARK)), None, p3, p3),
         words("hatch open \u2193", -22, H * 0.55 + 4, W + 44, 11, SAGE_DARK, True, p3, p3)],
    ], dict(c.labels), p3)


# ------------------------------------------------------------------ m31 hatch
def m31(lv):
    t = Steps()
    a1 = t.wait("a1")
    lv.content(31, [
        lv.backdrop(31, a1),
        [place(shape(rrect(150, 140, 380, 232, 14, fill="#5f5a52", stroke="#3e3a34", sw=4)))],
        parts.code_card(180, 180, data.code(36), "code of the pantry lock (kitchen)", 320)
        + hint("inside the hatch, scratched on the wall", a1),
    ], t)
    lv.closed(31, [[place(shape(*lv.look(31, 0, 0, *lv.size(31))))]])


def build(lv):
    m24(lv)
    box_target(lv, 25, "#b5694f", "the lock has\nlost its bolt", "a toolbox with a lock", 30, True)
    m26(lv)
    box_target(lv, 27, "#b08d5e", "a key with a thin\nring for its bow", "a crate with a latch", 38, False)
    m28(lv)
    m29(lv)
    m30(lv)
    m31(lv)

"""View a1 (the hall) of level 1: closed pictures Closed6_m1..m7 and zoom
contents Zoom6_m1..m7, imported by level6_art.py, which calls build(ctx).

What the scripts need of each spot: the labels of the closed picture and of
the zoom content, the drop areas hitMc / hitMc1, the buttons clickmc, the
dials c1..c4 (frames 1..6 are positions, 7 the wrap), the tiles d1..d4 with
the marker mm, and the item clips obj<id>_0 on the steps that reveal them.

A hit plays a content on from the frame after the one it waits on, so the
label whose script marks the step done sits right after it; the animation
follows that label.

The helpers at the top are also used by level6_pages.py.
"""

from artlib import *  # noqa: F401,F403

VIEW_W, VIEW_H = 680, 480
ANIM = 14  # frames of a step's animation


# ------------------------------------------------------------------ helpers
def dashed_box(x, y, w, h, colour=GREY_DARK, dash=10, gap=6, sw=2):
    """The outline of a box as short dashes."""
    prims = []

    def run(x0, y0, x1, y1):
        length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
        t = 0.0
        while t < length:
            e = min(t + dash, length)
            prims.append(line([(x0 + (x1 - x0) * t / length, y0 + (y1 - y0) * t / length),
                               (x0 + (x1 - x0) * e / length, y0 + (y1 - y0) * e / length)], colour, sw))
            t += dash + gap

    run(x, y, x + w, y)
    run(x + w, y, x + w, y + h)
    run(x + w, y + h, x, y + h)
    run(x, y + h, x, y)
    return prims


def drop_area(ctx, name, expect, hint="something fits here", w=150, h=120):
    """A drop area symbol: a light dashed box with a faint picture of the
    item that belongs there and a hint. Its origin is its top-left corner."""
    return ctx.add(name, clip([
        [place(shape(rrect(0, 0, w, h, 10, fill=WHITE, alpha=0.55), *dashed_box(4, 4, w - 8, h - 8)))],
        [place(ctx.L6.item_symbol(expect), None, props=at(w / 2, h / 2 - 10, alpha=0.3))],
        [place(text(hint, 12, INK_SOFT, "center", w, 18), props=at(0, h - 24))],
    ]))


def push_button(ctx, name, caption, w=170, h=46):
    """A raised button with a caption."""
    return ctx.add(name, clip([
        [place(shape(rrect(2, 4, w, h, 12, fill=shade(ctx, SLATE, 0.6)),
                     rrect(0, 0, w, h, 12, fill=SAND, stroke=SAND_DARK, sw=2)))],
        [centred_text(caption, 0, 0, w, h, 15, INK, True)],
    ]))


def shade(ctx, colour, f):
    return ctx.shade(colour, f)


def backdrop(ctx, n, note):
    """The back of a zoom content: wall, floor, the spot's title and a line
    telling what the close-up is about. Frames given by the caller's span."""
    wall = ctx.L6.VIEWS[ctx.L6.SPOTS[n][0] - 1][2]
    return [
        shape(rect(0, 0, VIEW_W, VIEW_H, fill=ctx.shade(wall, 0.97)),
              rect(0, 330, VIEW_W, 150, fill=ctx.shade(wall, 0.88)),
              rect(10, 48, VIEW_W - 20, VIEW_H - 58, stroke=GREY_DARK, sw=2)),
        [rrect(170, 54, 340, 36, 10, fill=PAPER, stroke=GREY, sw=1)],
        ctx.spot_title(n) + " (close-up)",
        note,
    ]


def backdrop_layers(ctx, n, note, frames):
    bg, plate, title, line_ = backdrop(ctx, n, note)
    return [
        [place(bg, None, 1, frames)],
        [place(shape(*plate), None, 1, frames),
         span(centred_text(title, 170, 54, 340, 36, 17, INK, True), 1, frames),
         span(centred_text(line_, 60, 96, VIEW_W - 120, 22, 13, INK_SOFT), 1, frames),
         span(centred_text("\u25bc steps back", 290, 410, 100, 20, 12, INK_SOFT), 1, frames)],
    ]


def span(p, frm, to):
    p = dict(p)
    if frm != 1:
        p["from"] = frm
    if to != frm:
        p["to"] = to
    return p


_TAKEABLE = set()


def takeable(ctx, iid):
    """An item clip to pick up: the item's picture over an invisible pad
    that covers it and its caption, so a touch anywhere on it, its centre
    too, reaches the item (a key's or a bar's outline leaves gaps)."""
    name = "Take6_%d" % iid
    if name not in _TAKEABLE:
        _TAKEABLE.add(name)
        _, _, w, h = ctx.L6.item_look(iid)
        ctx.add(name, clip([[place(hit_area(-w / 2 - 6, -h / 2 - 6, w + 12, h + 28))],
                            [place(ctx.L6.item_symbol(iid))]]))
    return name


def item_at(ctx, iid, x, y, frm, to=None, named=True, scale=1.0):
    props = at(x, y)
    if scale != 1.0:
        props.update(scaleX=scale, scaleY=scale)
    if not named:
        return place(ctx.L6.item_symbol(iid), None, frm, to, props)
    return place(takeable(ctx, iid), "obj%d_0" % iid, frm, to, props)


def closed(ctx, n, pictures, labels):
    """A closed picture: one drawing per label (frame k = pictures[k-1]) and
    the spot's caption under it."""
    frames = len(pictures)
    layers = [[place(p, None, k + 1) for k, p in enumerate(pictures)]]
    layers.append(ctx.caption_plate(ctx.spot_title(n), -8, ctx.CELL_H + 4, ctx.CELL_W + 16, frames=frames))
    return ctx.add("Closed6_m%d" % n, clip(layers, labels=labels, frames=frames))


def furniture(ctx, kind, col, x=0, y=0, w=None, h=None, *extra):
    w = ctx.CELL_W if w is None else w
    h = ctx.CELL_H if h is None else h
    return shape(*ctx.look(kind, x, y, w, h, col), *extra)


def big_number(s, x, y, w, h, size=40, colour=INK):
    return centred_text(s, x, y, w, h, size, colour, True)


# ------------------------------------------------------------------ spots
def item_target(ctx, n, expect, give, note, opened_note):
    """m1 and m3: a drop area on "a1"; "a2" starts the opening; "a3" shows
    the item given. The closed picture's "a2" draws the item until taken."""
    _, _, kind, col, _, _ = ctx.L6.SPOTS[n]
    drop_area(ctx, "Hit6_m%d" % n, expect)
    done = 2 + ANIM
    ctx.add("Zoom6_m%d" % n, clip(backdrop_layers(ctx, n, note, done) + [
        [place(furniture(ctx, kind, col, 180, 130, 320, 190), None, 1, done)],
        [place("Hit6_m%d" % n, "hitMc", 1, 1, at(265, 165))],
        # The front lifts away while the step plays.
        [place(shape(rrect(180, 130, 320, 190, 14, fill=ctx.shade(col, 0.8), stroke=ctx.shade(col, 0.55), sw=3)),
               None, 2, done - 1, at(0, 0, alpha=1),
               keys=[{"frame": done - 1, "props": {"y": -70, "alpha": 0}, "tween": True, "ease": "out"}])],
        [place(shape(rrect(230, 170, 220, 120, 14, fill=ctx.shade(col, 0.45))), None, done, done)],
        [item_at(ctx, give, 340, 230, done, done, scale=1.4),
         span(centred_text(opened_note, 180, 300, 320, 22, 14, INK, True), done, done)],
    ], labels={"a1": 1, "a2": 2, "a3": done}, frames=done))
    cw, chh = ctx.CELL_W, ctx.CELL_H
    ctx.add("Closed6_m%d" % n, clip([
        [place(furniture(ctx, kind, col), None, 1, 1),
         place(furniture(ctx, kind, ctx.shade(col, 0.8)), None, 2, 2)],
        [item_at(ctx, give, cw / 2, chh / 2, 2, 2, scale=0.7)],
        ctx.caption_plate(ctx.spot_title(n), -8, chh + 4, cw + 16, frames=2),
    ], labels={"a1": 1, "a2": 2}, frames=2))


def m2(ctx):
    """The painting: item 6 on its hook, then a tap on the loose corner
    lifts it and shows the clue of m16's dial lock: 4 1 6 2."""
    n, col = 2, ctx.L6.SPOTS[2][3]
    drop_area(ctx, "Hit6_m2", 6, "hangs on the hook")
    push_button(ctx, "Btn6_m2", "lift the painting")
    reveal_from, done = 3, 3 + ANIM
    clue = [big_number(d, 196 + 76 * i, 178, 60, 70, 44, SLATE) for i, d in enumerate("4162")]
    clue_box = shape(rrect(180, 150, 320, 130, 12, fill=PAPER, stroke=SAND_DARK, sw=2))
    ctx.add("Zoom6_m2", clip(backdrop_layers(ctx, n, "A painting with an empty hook beside it.", done) + [
        [place(clue_box, None, reveal_from, done),
         *[span(c, reveal_from, done) for c in clue],
         span(centred_text("lock box code", 180, 256, 320, 20, 12, INK_SOFT), reveal_from, done)],
        # The painting: on the wall for "a1" and "a2"; slides down from "a3".
        [place(furniture(ctx, "frame", col, 180, 130, 320, 190), None, 1, done - 1,
               keys=[{"frame": reveal_from, "props": {"y": 0}},
                     {"frame": done - 1, "props": {"y": 160, "alpha": 0.2}, "tween": True, "ease": "inout"}])],
        [place("Hit6_m2", "hitMc", 1, 1, at(508, 150)),
         place(ctx.L6.item_symbol(6), None, 2, done, at(583, 200)),
         place("Btn6_m2", "clickmc", 2, 2, at(255, 340))],
    ], labels={"a1": 1, "a2": 2, "a3": reveal_from, "a4": done}, frames=done))
    cw, chh = ctx.CELL_W, ctx.CELL_H
    small_clue = [centred_text(d, 10 + 24 * i, 22, 22, 30, 20, SLATE, True) for i, d in enumerate("4162")]
    ctx.add("Closed6_m2", clip([
        [place(furniture(ctx, "frame", col), None, 1, 2),
         place(shape(rrect(4, 14, cw - 8, chh - 20, 6, fill=PAPER, stroke=SAND_DARK)), None, 3)],
        [place(ctx.L6.item_symbol(6), None, 2, 3, at(cw - 12, 12, scaleX=0.5, scaleY=0.5))],
        [span(c, 3, 3) for c in small_clue],
        ctx.caption_plate(ctx.spot_title(n), -8, chh + 4, cw + 16, frames=3),
    ], labels={"a1": 1, "a2": 2, "a3": 3}, frames=3))


def m4(ctx):
    """The chest: item 39 opens the clasp, item 33 the lid; item 40 inside."""
    n, col = 4, ctx.L6.SPOTS[4][3]
    drop_area(ctx, "Hit6_m4a", 39, "fits the clasp")
    drop_area(ctx, "Hit6_m4b", 33, "fits the lock")
    open_from, done = 3, 3 + ANIM
    ctx.add("Zoom6_m4", clip(backdrop_layers(ctx, n, "A heavy chest with a clasp and a lock.", done) + [
        [place(furniture(ctx, "chest", col, 180, 140, 320, 180), None, 1, done)],
        [place(ctx.L6.item_symbol(39), None, 2, done, at(250, 230, scaleX=0.8, scaleY=0.8))],
        [place("Hit6_m4a", "hitMc", 1, 1, at(420, 150)),
         place("Hit6_m4b", "hitMc1", 2, 2, at(420, 150))],
        # The lid swings up while the last step plays.
        [place(shape(rect(180, 140, 320, 60, fill=ctx.shade(col, 0.8), stroke=ctx.shade(col, 0.55), sw=3)), None,
               open_from, done,
               keys=[{"frame": done, "props": {"y": -60, "alpha": 0.35}, "tween": True, "ease": "out"}])],
        [item_at(ctx, 40, 340, 190, done, done, scale=1.4)],
    ], labels={"a1": 1, "a2": 2, "a3": open_from, "a4": done}, frames=done))
    closed(ctx, n, [furniture(ctx, "chest", col)], {"a1": 1})


def m5(ctx):
    """The vase: item 17 goes in; the zoom closes and the vase, in the view,
    tips over and leaves item 18 on the floor."""
    n, col = 5, ctx.L6.SPOTS[5][3]
    drop_area(ctx, "Hit6_m5", 17, "goes in the vase")
    done = 2 + ANIM
    ctx.add("Zoom6_m5", clip(backdrop_layers(ctx, n, "A tall vase; something rattles deep inside.", done) + [
        [place(furniture(ctx, "vase", col, 250, 110, 180, 220), None, 1, done,
               keys=[{"frame": 2, "props": {"rotation": 0}},
                     {"frame": done, "props": {"rotation": 6}, "tween": True}])],
        [place("Hit6_m5", "hitMc", 1, 1, at(430, 140))],
        [place(ctx.L6.item_symbol(17), None, 2, done, at(340, 120, scaleX=0.8, scaleY=0.8),
               keys=[{"frame": done, "props": {"y": 200, "alpha": 0}, "tween": True, "ease": "in"}])],
    ], labels={"a1": 1, "a2": 2, "a3": done}, frames=done))
    cw, chh = ctx.CELL_W, ctx.CELL_H
    end = 2 + ANIM + 2
    ctx.add("Closed6_m5", clip([
        [place(furniture(ctx, "vase", col), None, 1, end,
               keys=[{"frame": 2, "props": {"rotation": 0}},
                     {"frame": end, "props": {"rotation": 60, "x": 75, "y": 5}, "tween": True, "ease": "in"}])],
        ctx.caption_plate(ctx.spot_title(n), -8, chh + 4, cw + 16, frames=end),
        # On the floor below the caption, clear of it and of the fallen vase,
        # so all of the item's pad can be touched.
        [item_at(ctx, 18, cw / 2 - 6, chh + 50, end, end, scale=0.8)],
    ], labels={"a1": 1, "a2": 2, "a3": end}, frames=end))


def dial(ctx):
    """A dial c<k>: frames 1..6 show the positions, frame 7 (passed at a
    wrap) shows 1 again."""
    r = 70
    face = shape(ellipse(0, 0, r, r, fill=PAPER, stroke=SLATE, sw=3),
                 ellipse(6, 6, r - 12, r - 12, stroke=GREY, sw=1))
    return ctx.add("Dial6", clip([
        [place(face, None, 1, 7)],
        [span(big_number(str(k if k <= 6 else 1), 0, 0, r, r, 34, SLATE), k, k) for k in range(1, 8)],
    ], frames=7))


def m6(ctx):
    """The safe: a tap opens its dial panel (a nested zoom); the dials set
    to page 4's code open it and show item 32."""
    n, col = 6, ctx.L6.SPOTS[6][3]
    dial(ctx)
    push_button(ctx, "Btn6_m6", "look at the dials")
    open_from, done = 3, 3 + ANIM
    dials = [place("Dial6", "c%d" % k, 2, 2, at(165 + 95 * (k - 1), 200)) for k in range(1, 5)]
    ctx.add("Zoom6_m6", clip(backdrop_layers(ctx, n, "A small safe with four number dials.", done) + [
        [place(furniture(ctx, "safe", col, 190, 130, 300, 190), None, 1, 1),
         place(shape(rrect(130, 150, 420, 180, 16, fill=ctx.shade(col, 0.9), stroke=ctx.shade(col, 0.6), sw=3)),
               None, 2, 2),
         span(centred_text("tap a dial to turn it", 130, 290, 420, 22, 14, WHITE, True), 2, 2),
         place(furniture(ctx, "safe", col, 190, 130, 300, 190), None, open_from, done)],
        [place("Btn6_m6", "clickmc", 1, 1, at(255, 340))],
        dials,
        [place(shape(rect(209, 149, 262, 152, fill=ctx.shade(col, 0.75), stroke=ctx.shade(col, 0.5), sw=2)),
               None, open_from, done,
               keys=[{"frame": done, "props": {"scaleX": 0.1}, "tween": True, "ease": "inout"}],
               props=at(0, 0)),
         item_at(ctx, 32, 340, 225, done, done, scale=1.4)],
    ], labels={"a1": 1, "a2": 2, "a3": open_from, "a4": done}, frames=done))
    cw, chh = ctx.CELL_W, ctx.CELL_H
    ctx.add("Closed6_m6", clip([
        [place(furniture(ctx, "safe", col), None, 1, 1),
         place(furniture(ctx, "safe", ctx.shade(col, 0.8)), None, 2, 2)],
        [item_at(ctx, 32, cw / 2, chh / 2, 2, 2, scale=0.7)],
        ctx.caption_plate(ctx.spot_title(n), -8, chh + 4, cw + 16, frames=2),
    ], labels={"a1": 1, "a2": 2}, frames=2))


def tile(ctx):
    """A tile d<k>: frame 1 plain; from frame 2 it flips over and rests lit."""
    w, h = 90, 90
    end = 2 + ANIM
    return ctx.add("Tile6", clip([
        [place(shape(rrect(0, 0, w, h, 10, fill=SAND, stroke=SAND_DARK, sw=2)), None, 1, end - 1,
               keys=[{"frame": 2, "props": {"scaleX": 1, "x": 0}},
                     {"frame": end - 1, "props": {"scaleX": 0.05, "x": w / 2}, "tween": True, "ease": "in"}]),
         place(shape(rrect(0, 0, w, h, 10, fill=SAGE, stroke=SAGE_DARK, sw=2)), None, end),
         span(centred_text("\u2713", 0, 0, w, h, 36, WHITE, True), end, end)],
    ], frames=end))


def m7(ctx):
    """The floor tiles: tap each of the four; once all four have turned the
    way out of the hall opens and the zoom closes by itself."""
    n, col = 7, ctx.L6.SPOTS[7][3]
    tile(ctx)
    ctx.add("Mark6_m7", clip([[place(shape(rrect(0, 0, 220, 28, 8, fill=PAPER, stroke=GREY, sw=1))),
                               centred_text("tap every tile once", 0, 0, 220, 28, 14, INK, True)]]))
    done = 2 + ANIM
    tiles = [place("Tile6", "d%d" % k, 1, 1, at(155 + 100 * (k - 1), 180)) for k in range(1, 5)]
    ctx.add("Zoom6_m7", clip(backdrop_layers(ctx, n, "Four loose floor tiles.", done) + [
        [place(shape(rect(140, 165, 400, 120, fill=ctx.shade(col, 0.8), stroke=ctx.shade(col, 0.55), sw=2)),
               None, 1, done)],
        tiles,
        [place("Mark6_m7", "mm", 1, 1, at(230, 300))],
        [place(shape(*[rrect(155 + 100 * i, 180, 90, 90, 10, fill=SAGE, stroke=SAGE_DARK, sw=2) for i in range(4)]),
               None, 2, done,
               keys=[{"frame": done, "props": {"y": 60, "alpha": 0.1}, "tween": True, "ease": "in"}]),
         span(centred_text("a passage opens to the right \u2192", 140, 300, 400, 22, 15, INK, True), done, done)],
    ], labels={"a1": 1, "a2": 2, "a3": done}, frames=done))
    cw, chh = ctx.CELL_W, ctx.CELL_H
    end = 2 + ANIM
    ctx.add("Closed6_m7", clip([
        [place(furniture(ctx, "tiles", col), None, 1, end)],
        [place(shape(rect(10, 8, cw - 20, chh - 16, fill=ctx.shade(col, 0.4))), None, 2, end,
               props=at(0, 0, alpha=0),
               keys=[{"frame": end, "props": {"alpha": 1}, "tween": True}]),
         span(centred_text("open \u2192", 0, chh / 2 - 12, cw, 24, 14, WHITE, True), end, end)],
        ctx.caption_plate(ctx.spot_title(n), -8, chh + 4, cw + 16, frames=end),
    ], labels={"a1": 1, "a2": 2, "a3": end}, frames=end))


def build(ctx):
    item_target(ctx, 1, 2, 1, "A stuck drawer; its pull is missing.", "the drawer is open")
    m2(ctx)
    item_target(ctx, 3, 12, 3, "A locked box with a small slot.", "the box is open")
    m4(ctx)
    m5(ctx)
    m6(ctx)
    m7(ctx)

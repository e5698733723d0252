"""View a1 (the front garden): spots m1 .. m8 and the old tree.

The gate panel m1 takes the missing tile and then its tiles must make the
pattern carved beside it; solved, the zoom closes and the garden gate opens
in its closed picture, which unlocks m4 to m8. The tree gives the satchel and
the seeds once the map table in the study is done."""

from kit import forms, parts, scene
from kit.doc import GOLD, path, INK, PAPER, SAND_DARK, SLATE, WHITE, at, clip, ellipse, hold, place, poly, rect, rrect, shade, shape, tween
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.pieces import pad_key
from kit.steps import ANIM, Steps, nested

from . import scenes, shared

GATE_FRAMES = 2 + ANIM


def m1(lv):
    """The gate panel: "a1" a square lacks its tile (hitMc), "a2" the eleven
    tiles m1..m11 to trade beside the carved pattern, "a3" (solved) the
    panel sinks, "a4" it has clicked."""
    n = 1
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    col = lv.spots[n][3]
    drop = parts.drop_area(lv, "m1", 200, 110, "an empty square:\na tile is missing")
    pattern, w, _ = shared.tile_pattern("m1", 482, 150, 22, a2, a2, "carved beside it")
    lv.content(n, [
        lv.backdrop(n, a4),
        [place(shape(rrect(110, 100, 460, 270, 16, fill=col, stroke=shade(col, 0.6), sw=3)), None, 1, 1),
         place(shape(rrect(110, 100, 460, 270, 16, fill=col, stroke=shade(col, 0.6), sw=3)), None, a3, a4)],
        [place(drop, "hitMc", a1, a1, at(CX - 100, CY - 55))] + hint("the gate is locked by a panel of tiles; one is missing", a1),
        shared.tile_panel(lv, "m1", a2, a2, cx=270, cy=232, step=52, size=48) + pattern
        + hint("tap a tile, then one beside it: they trade pictures. Match the carving", a2, w=520),
        [place(shape(rrect(130, 120, 420, 230, 12, fill=shade(col, 0.8))), None, a3, a4), parts.glow_ring(a3, a4 - 1)]
        + hint("the tiles sink into the panel...", a3, a4 - 1) + hint("the panel clicks: the gate is free", a4),
    ], t)
    gate = gate_clip(lv)
    wing = lv.name("Gate", "wing")
    _, _, bw, bh = lv.box(n)
    lv.closed(n, [
        [place(shape(*gate_posts(bw, bh)), None, 1, 2)],
        # Shut: both wings, a padlock on them and the tile panel on its pier.
        [place(wing, None, 1, 1, at(POST, 8)), place(wing, None, 1, 1, at(bw - POST, 8, scaleX=-1)),
         place(shape(*padlock(bw / 2, bh * 0.46)), None, 1, 1)],
        [place(gate, "gatemc", 2, 2)],
    ], {"a1": 1, "a2": 2}, 2)


POST = 14
IRON = "#3d4548"


def padlock(cx, cy):
    return [path([("M", cx - 7, cy), ("L", cx - 7, cy - 7), ("C", cx - 7, cy - 16, cx + 7, cy - 16, cx + 7, cy - 7),
                  ("L", cx + 7, cy)], stroke="#5b5b55", sw=3),
            rrect(cx - 10, cy - 1, 20, 16, 3, fill=GOLD, stroke="#8a6a2e", sw=1.5),
            ellipse(cx - 2, cy + 4, 4, 5, fill="#5b4a2a")]


def gate_posts(bw, bh, ox=0, oy=0):
    """Two stone piers, the left one carrying the small panel of tiles;
    (ox, oy) is the gate box's top-left."""
    out = [rect(ox, oy, POST, bh, fill="#8d948c", stroke="#5b625c"),
           rect(ox + bw - POST, oy, POST, bh, fill="#8d948c", stroke="#5b625c"),
           rect(ox - 3, oy - 6, POST + 6, 8, fill="#6f766f"), rect(ox + bw - POST - 3, oy - 6, POST + 6, 8, fill="#6f766f")]
    out += [rrect(ox + 1, oy + 20, POST - 2, POST - 2, 2, fill="#55636a")] + \
        [rect(ox + 2.5 + 3.5 * (i % 3), oy + 21.5 + 3.5 * (i // 3), 2.5, 2.5, fill="#f4f1ea") for i in range(9)]
    return out


def wing_bars(ww, wh, ox=0, oy=0):
    """One iron wing of the gate, ww x wh, its top-left at (ox, oy): three
    rails and five spiked bars."""
    bars = [rect(ox, oy, ww, 5, fill=IRON), rect(ox, oy + wh - 8, ww, 5, fill=IRON), rect(ox, oy + wh * 0.45, ww, 4, fill=IRON)]
    for i in range(5):
        bx = ox + 4 + i * (ww - 8) / 4
        bars += [rect(bx, oy, 3.5, wh - 3, fill=IRON), poly([(bx - 2, oy), (bx + 5.5, oy), (bx + 1.75, oy - 7)], fill=IRON)]
    return bars


def gate_clip(lv):
    """The garden gate: "a1" shut; from frame 2 its two wings swing open and
    "a2" (the last frame) shows it open, the path beyond free."""
    end = GATE_FRAMES
    bw, bh = lv.box(1)[2:]
    ww, wh = (bw - 2 * POST) / 2, bh - 10
    wing = lv.add(lv.name("Gate", "wing"), clip([[place(shape(*wing_bars(ww, wh)))]]))
    return lv.add(lv.name("Gate", "mc"), clip([
        [place(wing, None, 1, end, at(POST, 8), keys=[hold(2, scaleX=1), tween(end, "inout", scaleX=0.15)]),
         place(wing, None, 1, end, at(bw - POST, 8, scaleX=-1), keys=[hold(2, scaleX=-1), tween(end, "inout", scaleX=-0.15)])],
        [place(shape(rrect(POST + 10, bh - 32, bw - 2 * POST - 20, 16, 5, fill="#5f8361")), None, end, end),
         words("open", POST + 10, bh - 30, bw - 2 * POST - 20, 10, WHITE, True, end, end, 12)],
    ], labels={"a1": 1, "a2": end}, frames=end))


def m2(lv):
    """The stone bench: "a1" a tap looks at its four carved tiles, "a2" holds
    them (m1..m4, nested), "a3" (solved) the seat slides, "a4" a coin."""
    n = 2
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    col = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, a1, a1),
        [parts.button_at(lv, "m2", "look at the carved tiles", "ClickMc", a1)] + hint("a stone bench with four tiles in its seat", a1),
        nested(shared.tile_panel(lv, "m2", a2, a2, step=96, size=88)
               + hint("tap a tile, then one beside it: they trade pictures", a2), t, "a2"),
        [place(shape(rrect(150, 150, 380, 150, 14, fill=col, stroke=shade(col, 0.6), sw=3)), None, a3, a4),
         parts.cover_lifts(a3, a4 - 1, (150, 150, 380, 150), shade(col, 1.1)), parts.glow_ring(a3, a4 - 1)]
        + hint("the seat slides aside", a3, a4 - 1) + hint("under the seat", a4),
        [lv.item_at(5, CX, CY, a4)],
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(5, 0)], f))])


def m3(lv):
    """The crate: the screwdriver takes its lid off, a tap lifts the straw,
    the screwdriver again opens the inner box; a hook lies inside."""
    shared.Chain(lv, 3, [
        ("drop", "four screws\nhold the lid", None, "a crate with its lid screwed down", "the lid comes off"),
        ("tap", "lift the straw", "straw fills the crate"),
        ("drop", "a small box,\nscrewed shut", None, "a small box lies in the straw, screwed shut", "the box opens"),
    ], [(10, 0)], "in the small box")
    lv.closed_picture(3, [("a1", forms.nothing)])


def m4(lv):
    """The porch keypad: keys d1..d9 on "a1"; the right six presses open it
    ("a2"), "a3" the fuse behind it."""
    n = 4
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    col = lv.spots[n][3]
    keys = []
    for d in range(1, 10):
        r, c = divmod(d - 1, 3)
        keys.append(place(pad_key(lv, "m4_%d" % d, str(d)), "d%d" % d, a1, a1, at(CX - 80 + 80 * c, 140 + 72 * r)))
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(rrect(CX - 150, 96, 300, 280, 16, fill=col, stroke=shade(col, 0.6), sw=3)), None, 1, a3)],
        keys + [place(shape(rrect(CX - 130, 348, 260, 22, 5, fill="#f4f1ea", stroke=SLATE, sw=1)), None, a1, a1),
                words("a wrong key jams it: step back to clear", CX - 130, 351, 260, 10, SLATE, True, a1, a1, 16)] + hint("six presses in the right order; one wrong press jams it until you step back", a1, w=560),
        [parts.cover_lifts(a2, a3 - 1, (CX - 150, 96, 300, 280), col), parts.glow_ring(a2, a3 - 1)]
        + hint("the keypad swings open", a2, a3 - 1) + hint("behind the keypad", a3),
        [lv.item_at(11, CX, CY, a3)],
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(11, 0)], f))])


def m6(lv):
    """The porch clock: a piece of the owl's eye lies on it; the clock key
    opens its case ("a1" hitMc, "a2"), "a3" a tap looks closer at the face,
    "a4" (nested) the hands show the cupboard's code."""
    n = 6
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4")
    col = lv.spots[n][3]
    drop = parts.drop_area(lv, "m6", 200, 110, "the case's lock:\na clock key")
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, 1, a3),
        [place(drop, "hitMc", a1, a1, at(CX - 100, CY - 55))] + hint("an old clock, its case locked", a1),
        [lv.item_at(8, CX + 200, CY + 70, 1, a3, k=1)],
        [parts.cover_lifts(a2, a3 - 1, (CX - 100, CY - 60, 200, 120), shade(col, 0.8)), parts.glow_ring(a2, a3 - 1)]
        + hint("the case opens", a2, a3 - 1),
        [parts.button_at(lv, "m6", "look at the clock face", "ClickMc", a3)] + hint("the clock's case is open", a3),
        nested(shared.code_card("m23", 4, 4, "scratched on the face: the cupboard", y=100)
               + hint("the cupboard in the conservatory has four dials", a4), t, "a4"),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: parts.badge("open", f))])


def clue_digit(lv, n, dial, caption):
    """A clue spot with one dial of the study safe's code."""
    code = shared.dial_code("m30", 9, 3)
    forms.clue_spot(lv, n, shared.centre_card(["the study safe", "dial %d: %d" % (dial, code[dial - 1])], 1, 1, y=130, size=24),
                    caption)


TREE_W, TREE_H = 240, 290


def tree_parts(ox=0, oy=0):
    """The old tree's trunk (with its shadow), the branch that bends and the
    crown, as primitives with the tree's top-left at (ox, oy)."""
    w, h = TREE_W, TREE_H
    trunk = [scene.floor_shadow(ox + w / 2, oy + h - 40, 120),
             path([("M", ox + w / 2 - 20, oy + h - 40), ("C", ox + w / 2 - 12, oy + h - 120, ox + w / 2 - 14, oy + 150, ox + w / 2 - 8, oy + 110),
                   ("L", ox + w / 2 + 10, oy + 110),
                   ("C", ox + w / 2 + 14, oy + 150, ox + w / 2 + 12, oy + h - 120, ox + w / 2 + 24, oy + h - 40), ("Z",)],
                  fill="#6a4e36", stroke="#4f3a28", sw=2)]
    crown = [ellipse(ox + 20, oy + 10, 200, 120, fill="#4f7a4a", stroke="#3d5f3a", sw=2), ellipse(ox, oy + 50, 110, 80, fill="#5a8a52"),
             ellipse(ox + 130, oy + 44, 110, 84, fill="#5a8a52"), ellipse(ox + 70, oy, 100, 70, fill="#67985c"),
             ellipse(ox + 50, oy + 90, 140, 70, fill="#4f7a4a")]
    branch = [path([("M", ox + w / 2, oy + 150), ("C", ox + w / 2 + 40, oy + 140, ox + w - 40, oy + 130, ox + w - 8, oy + 118),
                    ("L", ox + w - 6, oy + 126), ("C", ox + w - 40, oy + 140, ox + w / 2 + 40, oy + 156, ox + w / 2 + 2, oy + 164), ("Z",)],
                   fill="#6a4e36", stroke="#4f3a28", sw=1.5)]
    return trunk, branch, crown


def shut_gate(bw, bh, ox=0, oy=0):
    """The garden gate shut, as primitives: its piers, both wings and the
    padlock on them."""
    ww, wh = (bw - 2 * POST) / 2, bh - 10
    return (gate_posts(bw, bh, ox, oy) + wing_bars(ww, wh, ox + POST, oy + 8) + wing_bars(ww, wh, ox + POST + ww, oy + 8)
            + padlock(ox + bw / 2, oy + bh * 0.46))


def tree(lv):
    """The old tree: "a1" a tap shakes it ("a2" to "a3", nothing falls); once
    the map table is done, "a4" to "a5" a branch bends down and the satchel
    and the seeds drop at its foot (obj1_0, obj6_0 on "a5")."""
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.settle("a3", 8), t.hit("a4"), t.settle("a5")
    w, h = TREE_W, TREE_H
    bole, bough, leaves = tree_parts()
    trunk = shape(*bole)
    crown = lv.add(lv.name("Tree", "crown"), clip([[place(shape(*leaves))]]))
    branch = shape(*bough)
    return lv.add(lv.name("Tree", "prop"), clip([
        [place(trunk, None, 1, a5)],
        [place(branch, None, 1, a5, at(0, 0), keys=[hold(a4, y=0), tween(a5, "out", y=30)])],
        [place(crown, None, 1, a5, at(0, 0), keys=[hold(a2, x=0), tween(a2 + 2, x=6), tween(a2 + 4, x=-6), tween(a3, x=0)])],
        [place(parts.press_button(lv, "tree", "shake the tree", 130, 32), "ClickMc", a1, a1, at(w / 2 - 65, h - 36))],
        [lv.item_at(1, 30, h - 58, a5, scale=1.2), lv.item_at(6, w - 30, h - 58, a5, scale=1.2)],
    ], labels=dict(t.labels), frames=t.frames))


def build(lv):
    lv.set_scene(1, scenes.garden())
    m1(lv)
    m2(lv)
    m3(lv)
    m4(lv)
    forms.item_target(lv, 5, 13, [(7, 0)], "a door with\nno door knob", "the front door has lost its round door knob",
                      "the door opens a crack")
    m6(lv)
    clue_digit(lv, 7, 1, "a stone plaque by the path")
    forms.item_target(lv, 8, 32, [(9, 0)], "a mail slot:\na card to post", "a mailbox with a narrow mail slot", "the mailbox opens")
    return [place(tree(lv), "treemc", props=at(*TREE_AT))]


TREE_AT = (400, 40)

"""View a2 (the workshop): spots m9 .. m18, with the puzzle box m15."""

import math

from kit import forms, parts
from kit.doc import SAND_DARK, at, clip, ellipse, hold, place, poly, rect, rrect, shade, shape, tween
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint
from kit.steps import Steps

from . import faces, things


def hex_screws(points, r=11):
    """Screw heads with a six-sided socket, the kind a hex key turns."""
    out = []
    for x, y in points:
        out.append(ellipse(x - r, y - r, 2 * r, 2 * r, fill="#c9ced2", stroke="#3a3430", sw=1.5))
        out.append(poly([(x + r * 0.5 * math.cos(k * math.pi / 3), y + r * 0.5 * math.sin(k * math.pi / 3))
                         for k in range(6)], fill="#3a3430"))
    return out


def m15(lv):
    """The puzzle box: "a1" the hex key opens its lid (drop area hitMc), "a2"
    shows the three tiles m1..m3 to swap with a neighbour, "a3" (the right
    order) opens the box, "a4" shows the winding key. Its closed picture
    has a lid d1 ("a1" screwed shut, "a2" open) on "a1" and the key on "a2"."""
    n = 15
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    col = lv.spots[n][3]
    tile = faces.tile_symbol(lv)
    drop = parts.drop_area(lv, "m15", 180, 100, "six-sided screws:\na key of six sides")
    xs = [CX - 170, CX - 48, CX + 74]
    lv.content(n, [
        lv.backdrop(n, a4),
        [place(shape(rrect(150, 120, 380, 220, 16, fill=col, stroke=shade(col, 0.6), sw=3)), None, 1, a4)],
        [place(shape(rrect(160, 130, 360, 200, 12, fill=shade(col, 1.2), stroke=shade(col, 0.6), sw=2),
                     *hex_screws([(184, 154), (496, 154), (184, 306), (496, 306)])), None, a1, a1),
         place(drop, "hitMc", a1, a1, at(CX - 90, CY - 60))] + hint("a puzzle box; its lid is screwed down", a1),
        [place(tile, "m%d" % k, a2, a2, at(x, CY - faces.TILE / 2 - 10)) for k, x in enumerate(xs, 1)]
        + [parts.words("tile %d" % k, x, CY + faces.TILE / 2 - 4, faces.TILE, 13, "#1f2c38", True, a2, a2)
           for k, x in enumerate(xs, 1)]
        + hint("tap a tile, then a tile beside it: the two swap", a2),
        [place(shape(*[rrect(x, CY - faces.TILE / 2 - 10, faces.TILE, faces.TILE, 12, fill="#34465a") for x in xs]),
               None, a3, a4 - 1, keys=[tween(a4 - 1, "in", alpha=0)]),
         parts.glow_ring(a3, a4 - 1)] + hint("the tiles sink: the box opens", a3, a4),
        [lv.item_at(18, CX, CY, a4)],
    ], t)
    # The lid on the box's picture: "a1" screwed down (four screw heads),
    # "a2" unscrewed, its three tiles showing.
    bx, by, bw, bh = lv.box(n)
    fx, fy, fw, fh = things.fitted("puzzle_box", 0, 0, bw, bh)
    top = things.Box(fx, fy, fw, fh * 0.32)
    screws = [top.circle(u, v, 0.09, fill="#c9ced2", stroke="#3a3430", sw=1) for u in (0.16, 0.84) for v in (0.35, 0.75)]
    slots = [top.line([(u - 0.04, v), (u + 0.04, v)], "#3a3430", 0.05) for u in (0.16, 0.84) for v in (0.35, 0.75)]
    faces_ = []
    for i, f in enumerate(faces.TILE_FACES):
        s_ = fh * 0.26
        faces_ += faces.face_prims(f, fx + fw * (0.27 + 0.2 * i) - s_ / 2, fy + fh * 0.03, s_)
    lid = lv.add(lv.name("Lid", "m15"), clip([
        [place(shape(*screws, *slots), None, 1, 1)],
        [place(shape(*faces_), None, 2, 2)],
    ], labels={"a1": 1, "a2": 2}, frames=2))
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, bw, bh)), None, 1, 2)],
        [place(lid, "d1", 1, 1)],
        parts.badge("open", 2) + [lv.small_item(18, 2, x=bw / 2, y=bh * 0.36)],
    ], {"a1": 1, "a2": 2}, 2)


def build(lv):
    forms.item_target(lv, 9, 46, [(43, 0)], "a coin slot", "a gumball machine with a coin slot",
                      "a capsule rolls out")
    forms.item_target(lv, 10, 1, [(13, 0), (42, 0)], "slotted screws:\na flat blade turns them", "a wall clock that does not tick",
                      "the back is off the clock")
    forms.item_target(lv, 11, 26, [(15, 0)], "a lid nailed down:\nprise it with a lever", "a crate nailed shut", "the lid creaks open")
    forms.dial_lock(lv, 12, 10, 16, "#a88566", "the workbench drawer has four number dials",
                    "the drawer's code plays in a music box", "the drawer is open",
                    button="look at the dials", tap="ClickMc", dials="d")
    forms.tap_reveal(lv, 13, [(17, 0)], "stir the paint", "a pot of thick paint", "something floats up")
    forms.tap_reveal(lv, 14, [(19, 0)], "feel the pocket", "an apron with a deep pocket", "in the apron's pocket",
                     animated=False)
    m15(lv)
    forms.two_taps(lv, 16, 20, ("move the planks", "open the sack"),
                   ("a pile of planks", "a sack lay under the planks", "in the sack"))
    forms.pickup(lv, 17, 11, "a key hangs on the hook")
    forms.item_target(lv, 18, 5, [(14, 0)], "rusty hinges:\noil would free them", "a chest with rusted hinges",
                      "the hinges give; the chest opens")

"""Pictures level 2's puzzles and their clues share: the faces of the
puzzle box's tiles (m15; its clues in m7, m28 and m32) and the door pad's
keys (m35; its code drawn by m22). The faces and the answers come from
levels/level2/level.json, so a clue always shows what the
puzzle wants."""

import math

from kit import answers
from kit.doc import GOLD, PAPER, SLATE, SLATE_LINE, clip, dashed_rect, ellipse, place, poly, rrect, shape
from kit.parts import centred_text

from . import data

TILE = 96
TILE_FACES = data.FACES["15"]
PAD_FACES = data.FACES["35"]


def face_prims(face, x, y, s):
    """The picture `face` (sun, moon or star) in the square (x, y, s)."""
    cx, cy, r = x + s / 2, y + s / 2, s * 0.3
    if face == "sun":
        rays = []
        for i in range(8):
            a = i * math.pi / 4
            rays.append(poly([(cx + math.cos(a - 0.18) * r * 1.15, cy + math.sin(a - 0.18) * r * 1.15),
                              (cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 1.6),
                              (cx + math.cos(a + 0.18) * r * 1.15, cy + math.sin(a + 0.18) * r * 1.15)], fill="#e0a030"))
        return rays + [ellipse(cx - r, cy - r, 2 * r, 2 * r, fill=GOLD, stroke="#c08a2b", sw=2)]
    if face == "moon":
        return [ellipse(cx - r * 1.2, cy - r * 1.2, 2.4 * r, 2.4 * r, fill="#e8e4c8", stroke="#a8a07a", sw=2),
                ellipse(cx - r * 0.55, cy - r * 1.35, 2.2 * r, 2.2 * r, fill="#34465a")]
    if face == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r * 1.45 if i % 2 == 0 else r * 0.6
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        return [poly(pts, fill="#f2d45c", stroke="#b8962a", sw=2)]
    raise ValueError(face)


def tile_back(x, y, s):
    return rrect(x, y, s, s, 12, fill="#34465a", stroke="#1f2c38", sw=3)


def tile_symbol(lv):
    """A tile of the puzzle box: frame k shows face k."""
    name = lv.name("Tile", "m15")
    if name not in lv.S:
        lv.add(name, clip([[place(shape(tile_back(0, 0, TILE), *face_prims(f, 0, 0, TILE)), None, k, k)
                            for k, f in enumerate(TILE_FACES, 1)]], frames=len(TILE_FACES)))
    return name


def tile_goal():
    """The face each tile 1..3 must show, from the answers."""
    return [TILE_FACES[f - 1] for f in answers.load(2)["m15"]["goal"]]


# How each clue spot carries its tile: stitched on the sampler's linen,
# chalked on the attic beam, printed on the shop's poster.
CLUE_LOOKS = {
    1: dict(card="#f3ecdc", edge="#c0504d", ink="#8f3a36", dash=True),
    2: dict(card="#3f4a44", edge="#f0f0ea", ink="#f0f0ea", dash=True),
    3: dict(card="#e8d2bc", edge="#8a6a50", ink="#5e4330", dash=False),
}


def tile_clue(k, x, y, s=120):
    """Clue k of the puzzle box: tile k with the face it must show, and its
    place number, in the clue spot's own medium."""
    face = tile_goal()[k - 1]
    look = CLUE_LOOKS[k]
    card = [rrect(x - 50, y - 14, s + 100, s + 62, 14, fill=look["card"],
                  stroke=None if look["dash"] else look["edge"], sw=None if look["dash"] else 2)]
    if look["dash"]:
        card += dashed_rect(x - 42, y - 6, s + 84, s + 46, look["edge"], dash=6, gap=5, sw=2)
    return [place(shape(*card, tile_back(x, y, s), *face_prims(face, x, y, s))),
            centred_text("tile %d of 3: the %s" % (k, face), x - 46, y + s + 8, s + 92, 24, 14, look["ink"], True)]


def pad_code():
    """The door's code as the faces of its keys, first key first."""
    code = answers.load(2)["m35"]["code"]
    keys = ["d" + part for part in code.split("d")[1:]]
    return [PAD_FACES[k] for k in keys]


def pad_key(lv, key):
    """Key `key` (d1 .. d10) of the door pad with its digit: frame 1 up,
    frame 2 lit once pressed (a key pressed again stays lit)."""
    name = lv.name("Key", "m35_" + key)
    if name not in lv.S:
        lv.add(name, clip([[place(shape(rrect(0, 0, 64, 52, 10, fill=PAPER, stroke=SLATE, sw=2)), None, 1, 1),
                            place(shape(rrect(0, 0, 64, 52, 10, fill=GOLD, stroke=SLATE_LINE, sw=3)), None, 2, 2)],
                           [centred_text(PAD_FACES[key], 0, 0, 64, 52, 26, SLATE, True, 1, 2)]],
                          frames=2))
    return name

"""What level 2 (class number 7), the toymaker's house, holds, shared by
the main clip's generator (its item pictures) and its own: the 45 items
and the 38 zoom spots of its four views. Names come from items.json and
spots.json beside this file; this module adds how each thing looks and
where it stands."""

import json
import os

from kit.level import Level

HERE = os.path.dirname(os.path.abspath(__file__))


def _json(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        return json.load(f)


ITEMS = {int(k): v for k, v in _json("items.json")["items"].items()}
_SPOTS = _json("spots.json")
PAGES = {int(k): v for k, v in _SPOTS["pages"].items()}

# Each item's picture, by what it is: keys look like keys, tools are bars,
# papers are cards, toys and round things have shapes of their own; no two
# items share both shape and colour.
ITEM_LOOKS = {
    1: ("bar", "#c27b7b"), 2: ("key", "#8a969e"), 3: ("bar", "#a0826d"), 4: ("rect", "#f0e2b6"),
    5: ("ellipse", "#c08a4b"), 6: ("roundrect", "#6f9bb8"), 7: ("ellipse", "#6aa6a0"), 8: ("rect", "#e8e4da"),
    9: ("bar", "#c0504d"), 10: ("roundrect", "#a9b4bb"), 11: ("key", "#d1b35a"), 12: ("key", "#6f9bb8"),
    13: ("rect", "#f4f1ea"), 14: ("diamond", "#e6a0b4"), 15: ("key", "#a9b4bb"), 16: ("bar", "#8a969e"),
    17: ("diamond", "#6f9bb8"), 18: ("key", "#c08a4b"), 19: ("ellipse", "#c27b7b"), 20: ("bar", "#b89a74"),
    21: ("bar", "#9a86b5"), 22: ("diamond", "#d1b35a"), 24: ("roundrect", "#9a86b5"), 25: ("ellipse", "#d1b35a"),
    26: ("bar", "#6aa6a0"), 27: ("diamond", "#8fb07a"), 29: ("ellipse", "#e6a0b4"), 30: ("ellipse", "#9fc6d8"),
    31: ("roundrect", "#c0504d"), 32: ("rect", "#8fb07a"), 33: ("roundrect", "#5b6870"), 34: ("rect", "#c27b7b"),
    35: ("roundrect", "#a0826d"), 36: ("rect", "#6f9bb8"), 37: ("key", "#c9a227"), 38: ("bar", "#5f8361"),
    39: ("key", "#e6a0b4"), 40: ("ellipse", "#6f9bb8"), 41: ("diamond", "#a0826d"), 42: ("diamond", "#c27b7b"),
    43: ("rect", "#a9b4bb"), 44: ("ellipse", "#a0826d"), 45: ("diamond", "#9fc6d8"), 46: ("ellipse", "#e3c77a"),
    47: ("ellipse", "#8fb07a"),
}


def item_look(item_id):
    kind, colour = ITEM_LOOKS[item_id]
    w, h = {"key": (50, 28), "bar": (48, 30)}.get(kind, (42, 36))
    return kind, colour, w, h


# The four views: label, name and the colours of wall and floor.
VIEWS = [(int(v), name, wall, floor) for (v, name), (wall, floor) in
         zip(_SPOTS["views"].items(), [("#e4ddd2", "#b99f82"), ("#dcd8cc", "#a99479"),
                                       ("#d9d4c9", "#9c8a73"), ("#e2e0d6", "#b3a48c")])]

# How each spot looks (a kit.looks kind) and its colour.
LOOKS = {
    1: ("desk", "#9b7c5e"), 2: ("vase", "#7f9bb0"), 3: ("box", "#c98f87"), 4: ("planter", "#8fae7f"),
    5: ("rug", "#b98579"), 6: ("box", "#c2a36f"), 7: ("frame", "#b7aa94"), 8: ("rack", "#8e7a62"),
    9: ("globe", "#c0504d"), 10: ("clock", "#a58f73"), 11: ("box", "#b08d5e"), 12: ("drawer", "#a88566"),
    13: ("vase", "#8fa7b8"), 14: ("curtain", "#9fb0c4"), 15: ("tiles", "#8f9d8a"), 16: ("bench", "#a2865f"),
    17: ("niche", "#8e8a82"), 18: ("chest", "#8a7a62"), 19: ("chest", "#9c7b5c"), 20: ("shelf", "#9f8a70"),
    21: ("rug", "#8fa7b8"), 22: ("shelf", "#a88566"), 23: ("box", "#a0826d"), 24: ("lamp", "#8c979e"),
    25: ("cabinet", "#9fb7c4"), 26: ("frame", "#5b6f85"), 27: ("vase", "#b6ab8e"), 28: ("frame", "#8f9d8a"),
    29: ("safe", "#b5694f"), 30: ("cabinet", "#9d8467"), 31: ("cabinet", "#b6c8d0"), 32: ("frame", "#c9a98f"),
    33: ("niche", "#8d9aa3"), 34: ("safe", "#8c979e"), 35: ("door", "#8f765a"), 36: ("box", "#b08d5e"),
    37: ("panel", "#a58f73"), 38: ("box", "#c98f87"),
}

# Rows of closed pictures: three a view, packed so the floor keeps a strip
# for the loose items (kit.level.Level.cell takes fractional rows).
ROWS = (-0.05, 0.86, 1.77)

# Where each spot stands: view -> spots in reading order over (column, row)
# cells. In the attic the last cell of the middle row holds the ladder,
# under the high shelf m20 it reaches.
_CELLS = [(c, r) for r in range(3) for c in range(4)]
LAYOUT = {
    1: dict(zip(range(1, 9), _CELLS)),
    2: dict(zip(range(9, 19), _CELLS)),
    3: dict(zip([19, 21, 22, 20, 23, 24, 25, 26, 27, 28, 29], [cell for cell in _CELLS if cell != (3, 1)])),
    4: dict(zip(range(30, 39), _CELLS)),
}
LADDER_CELL = (3, 1)

SPOTS = {}
for v, cells in LAYOUT.items():
    for n, (c, r) in cells.items():
        kind, colour = LOOKS[n]
        SPOTS[n] = (v, _SPOTS["spots"][str(n)]["name"], kind, colour, c, ROWS[r])
SPOTS = dict(sorted(SPOTS.items()))

# Items lying loose on the floor strip of a view: view -> [(item, (column, row))].
FLOOR = 2.52
LOOSE = {1: [(5, (1, ROWS[2])), (6, (2, ROWS[2]))], 2: [(40, (2, ROWS[2]))],
         3: [(12, (0, FLOOR)), (29, (1, FLOOR))], 4: [(41, (1, ROWS[2] + 0.0)), (8, (2, ROWS[2]))]}


def level():
    """A fresh assembler for level 2."""
    return Level(7, VIEWS, SPOTS, {i: (v["name"],) + drawing_of(i) for i, v in ITEMS.items()}, None)


# The kit's drawing for each picture kind this level chose.
KIND_DRAWINGS = {"key": "key_round", "ellipse": "stone", "roundrect": "card", "diamond": "gem", "bar": "pull_bar",
                 "rect": "tin"}


def drawing_of(item_id):
    kind, colour = item_look(item_id)[:2]
    return KIND_DRAWINGS.get(kind, "tin"), colour

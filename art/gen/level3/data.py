"""What level 3 (class number 8, the lighthouse) holds, shared by the main
clip's generator (its item pictures) and its own: the 26 items and the 22
zoom spots of its six views. Names, finds and uses are in items.json beside
this file, the puzzle answers in levels/level3/answers.json."""

import json
import os

from kit.level import Level

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "items.json"), encoding="utf-8") as f:
    TABLE = json.load(f)

# id -> (name, where found, what for)
ITEMS = {int(k): (v["name"], v["found"], v["for"]) for k, v in TABLE["items"].items()}
COUNTED = {4: 2, 15: 4}  # counted items and their pieces

# Pictures chosen so a name never contradicts its look.
ITEM_LOOKS = {
    1: ("bar", "#8a969e"), 2: ("roundrect", "#9a7b5c"), 3: ("ellipse", "#6aa6a0"), 4: ("diamond", "#c08a4b"),
    5: ("key", "#d1b35a"), 6: ("bar", "#a0826d"), 7: ("rect", "#6f9bb8"), 8: ("ellipse", "#9a86b5"),
    9: ("roundrect", "#e0d6b8"), 10: ("bar", "#c27b7b"), 11: ("rect", "#8fb07a"), 12: ("bar", "#6f9bb8"),
    13: ("roundrect", "#8fb0c4"), 14: ("bar", "#b89a74"), 15: ("diamond", "#8fc4d8"), 16: ("rect", "#c27b7b"),
    17: ("bar", "#9a86b5"), 18: ("ellipse", "#c08a4b"), 19: ("bar", "#d1b35a"), 20: ("rect", "#f0ede4"),
    21: ("bar", "#8fb07a"), 22: ("ellipse", "#b9dbe6"), 23: ("roundrect", "#c08a4b"), 24: ("roundrect", "#e3c77a"),
    25: ("bar", "#f0ede4"), 26: ("rect", "#d9c7a3"),
}


def item_look(item_id):
    """Shape, colour, width and height of an item's picture."""
    kind, colour = ITEM_LOOKS[item_id]
    w, h = {"key": (50, 28), "bar": (48, 30)}.get(kind, (42, 36))
    return kind, colour, w, h


# The six views: label, name and the colours of wall and floor.
VIEWS = [
    (1, "shore", "#d8e4ea", "#cdbf9f"),
    (2, "keeper's room", "#e4ddd2", "#b49c7e"),
    (3, "lamp room", "#dde2e6", "#a9a39a"),
    (4, "workshop", "#dcdcd4", "#a59f90"),
    (5, "cellar", "#cfd3d2", "#9d9a92"),
    (6, "boathouse", "#d6e0e6", "#a9927a"),
]

# Zoom spots: number -> (view, name, look, colour, cell column, cell row).
SPOTS = {
    1: (1, "drawer", "drawer", "#b89a74", 0, 0),
    2: (1, "gate panel", "panel", "#8c979e", 1, 0),
    3: (1, "bell hatch", "niche", "#8b8479", 2, 0),
    4: (1, "ladder top", "shelf", "#9f8a70", 3, 0),
    5: (1, "gate niche", "niche", "#7d8a84", 0, 1),
    6: (2, "tide board", "frame", "#8fa7b8", 0, 0),
    7: (2, "wire cage", "cabinet", "#9aa0a4", 1, 0),
    8: (2, "crate", "box", "#b08d5e", 2, 0),
    9: (2, "radio", "box", "#8a9a8c", 3, 0),
    10: (2, "hatch", "chest", "#8e8a82", 1, 1),
    11: (3, "winch", "well", "#a3a29a", 0, 0),
    12: (3, "locker", "safe", "#8e9aa6", 1, 0),
    13: (3, "cabinet", "cabinet", "#9d8467", 2, 0),
    14: (3, "great lamp", "lamp", "#d3bb7e", 3, 0),
    15: (4, "vice", "bench", "#8d9aa3", 0, 0),
    16: (4, "high shelf", "shelf", "#a88566", 1, 0),
    17: (4, "safe", "safe", "#8c979e", 2, 0),
    18: (5, "cellar door", "door", "#8f765a", 0, 0),
    19: (5, "pump", "stove", "#9aa0a4", 1, 0),
    20: (5, "dark corner", "niche", "#6d6a66", 2, 0),
    21: (6, "boat", "boat", "#8fa7b8", 0, 0),
    22: (6, "bells", "bells", "#d6b25e", 1, 0),
}

# Items lying loose in a view: view -> [(item, (column, row))].
LOOSE = {3: [(21, (1, 1))], 4: [(1, (1, 1))], 5: [(23, (1, 1))], 6: [(13, (0, 1)), (25, (2, 1))]}


def level():
    """A fresh assembler for level 3."""
    return Level(8, VIEWS, SPOTS, {i: (v[0],) + drawing_of(i) for i, v in ITEMS.items()}, {i: None for i in COUNTED})


# The kit's drawing for each picture kind this level chose.
KIND_DRAWINGS = {"key": "key_round", "ellipse": "stone", "roundrect": "card", "diamond": "gem", "bar": "pull_bar",
                 "rect": "tin"}


def drawing_of(item_id):
    kind, colour = item_look(item_id)[:2]
    return KIND_DRAWINGS.get(kind, "tin"), colour

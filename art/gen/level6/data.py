"""What level 6 (class number 11, the observatory) holds, shared by the main
clip's generator (its item pictures) and its own: the items and the 18 zoom
spots of its five views. The dial codes are in levels/level6/answers.json."""

from kit import answers
from kit.level import Level

# Each item: its name (the caption under its picture, short enough for an
# inventory slot), its drawing (kit.items) and colour, where it is found and
# what it is for. No two items share a drawing. Item 4 has an inventory slot
# but nothing in the level hands it out, so it has no picture.
ITEMS = {
    1: ("Star chart", "blueprint", "#3f5f8f", "m1 coat rack", "opens page 4: the map chest's code, m18"),
    2: ("Lever", "lever", "#8a969e", "m2 glass cabinet, once it is open", "the press's missing handle, m12"),
    3: ("Hook", "hook", "#b9a27c", "m3 hall clock", "fishes under the floor grate, m17"),
    5: ("Small key", "key_round", "#d1b35a", "m6 reading desk", "opens the glass cabinet, m2"),
    6: ("Lens case", "case", "#7a3b3b", "m7 wall safe", "opens page 6"),
    7: ("Crank", "crank", "#6c7276", "m7 wall safe", "turns the shutter winch, m10"),
    8: ("Lacquer box", "tin", "#9a3f3a", "lying in the library, view a2", "opens page 1"),
    9: ("Logbook", "page", "#c9a46b", "lying in the library, view a2", "opens page 3: the chart drawer's code, m8"),
    10: ("Fuse", "fuse", "#c0504d", "m8 chart drawer", "the fuse box, m11"),
    11: ("Clock weight", "weight", "#5b6870", "m10 shutter winch", "makes the hall clock go, m3"),
    12: ("Journal", "note", "#e8e1c8", "m12 old press", "opens page 5: the wall safe's code, m7"),
    13: ("Tiny key", "key_ring", "#b9c2c8", "m13 puzzle box", "opens the lacquer box, page 1"),
    14: ("T-wrench", "t_handle", "#a0826d", "m14 tool shelf", "the vent's cover bolts, m15"),
    15: ("Star token", "token", "#d1b35a", "m15 air vent", "the puzzle box's star hollow, m13"),
    16: ("Moon coin", "coin", "#b9c2c8", "m16 archive safe", "the puzzle box's round hollow, m13"),
    17: ("Case key", "key_square", "#6f9bb8", "m17 floor grate", "opens the lens case, page 6"),
    18: ("Pouch", "seeds", "#7d5a8c", "m18 map chest", "opens page 2"),
    19: ("Pointer", "hand", "#c08a4b", "page 1, the lacquer box", "the astrolabe's pointer, m4"),
    20: ("Pivot pin", "pin", "#8fb07a", "page 2, the pouch", "the astrolabe's pivot, m4"),
    21: ("Great lens", "lid", "#8fc4d8", "page 6, the lens case", "the telescope's lens, m9: the end"),
}

# The five views: label, name and the colours of wall and floor.
VIEWS = [
    (1, "hall", "#e3dccf", "#a68b6b"),
    (2, "library", "#ddd3c0", "#8f6f52"),
    (3, "dome", "#cdd5df", "#8d96a0"),
    (4, "workshop", "#dcd9d0", "#a39a88"),
    (5, "archive", "#d6d2c8", "#958b7c"),
]

# Zoom spots: number -> (view, name, look, colour, cell column, cell row).
SPOTS = {
    1: (1, "coat rack", "rack", "#8a6e55", 0, 0),
    2: (1, "glass cabinet", "cabinet", "#9aa6ae", 1, 0),
    3: (1, "hall clock", "clock", "#9d8467", 2, 0),
    4: (1, "astrolabe", "globe", "#c2a36f", 3, 0),
    5: (2, "projector", "lamp", "#7d7a86", 0, 0),
    6: (2, "reading desk", "desk", "#9a7b5c", 1, 0),
    7: (2, "wall safe", "safe", "#8c979e", 3, 0),
    8: (3, "chart drawer", "drawer", "#a88566", 0, 0),
    10: (3, "winch", "well", "#8e8a82", 3, 0),
    # After m10, so the ending that plays in its closed picture lies over the whole view.
    9: (3, "telescope", "statue", "#6f7f95", 1, 0),
    11: (4, "fuse box", "panel", "#8d9aa3", 0, 0),
    12: (4, "old press", "bench", "#8f765a", 1, 0),
    13: (4, "puzzle box", "box", "#b08d5e", 2, 0),
    14: (4, "tool shelf", "shelf", "#a0826d", 3, 0),
    15: (5, "air vent", "niche", "#7d8a84", 0, 0),
    16: (5, "archive safe", "safe", "#7b8790", 1, 0),
    17: (5, "floor grate", "tiles", "#6d6a66", 2, 0),
    18: (5, "map chest", "chest", "#8f6f52", 3, 0),
}

# Items lying loose in a view: view -> [(item, (column, row))].
LOOSE = {2: [(8, (1, 1)), (9, (2, 1))]}

# The dial locks: spot -> positions of each of its four dials.
DIAL_POSITIONS = {6: 5, 7: 10, 8: 7, 16: 9, 18: 10}


def code(n):
    """The code of dial lock m<n>, first dial first, from the answers file."""
    return answers.dials(6, n, DIAL_POSITIONS[n], 4)


def level():
    """A fresh assembler for level 6."""
    return Level(11, VIEWS, SPOTS, {i: v[:3] for i, v in ITEMS.items()})

"""What level 4 (class number 9, the observatory) holds, shared by the main
clip's generator (its item pictures) and its own: the 39 items and the 32
zoom spots of its five views. The puzzle answers are in
levels/level4/answers.json, which the level's locks read too."""

from kit import answers
from kit.level import Level

# Each item of level 4: its name (the caption under its picture; short
# enough for an inventory slot), its drawing (kit.items) and colour, where
# it is found and what it is for. No two items share a drawing.
ITEMS = {
    1: ("Small key", "key_round", "#c08a4b", "lying in view a1", "the catalogue drawer, m10"),
    2: ("Tin box", "tin", "#6f9bb8", "m2 high shelf", "opens inner-window page 2"),
    3: ("Star shard", "gem", "#8fc4d8", "piece 1: m7 ticket gate; piece 2: m8 bookcase", "two pieces for the star box, m32"),
    4: ("Moon tile", "tile", "#b9c2c8", "piece 1: m3 vase; piece 2: m6 switch panel; piece 3: m12 clock",
        "three pieces for the moon plaque, m13"),
    5: ("Crank", "crank", "#8a969e", "m5 chest", "first part of the orrery, m11"),
    6: ("Hook", "hook", "#b9a27c", "m10 catalogue drawer", "pulls down the high shelf's box, m2"),
    7: ("Burner", "burner", "#6c7276", "m9 strongbox", "the lamp's burner, page 3"),
    8: ("Lever", "lever", "#7f8c94", "m11 orrery", "raises the lamp stand, m19"),
    9: ("Key fob", "fob", "#c27b7b", "m12 clock", "opens the gate box, m26"),
    10: ("Sun disc", "token", "#e3c77a", "m13 moon plaque", "the hatch's left socket, m16"),
    11: ("Moon disc", "coin", "#b9c2c8", "m13 moon plaque", "the hatch's right socket, m16"),
    12: ("Grip", "grip", "#8fb07a", "lying in view a2", "the well's winch, m29"),
    13: ("Tin key", "key_square", "#9a86b5", "m14 star globe", "opens the tin box, page 2"),
    14: ("Clasp pin", "clasp_pin", "#8a969e", "m15 drawer", "second part of the wall safe, m4"),
    15: ("Wind key", "key_ring", "#6aa6a0", "m15 drawer", "winds the music box, page 1"),
    16: ("Music box", "case", "#8a6e55", "m18 dome safe", "opens inner-window page 1"),
    17: ("Clock hand", "hand", "#b87333", "m16 hatch", "first part of the clock, m12"),
    18: ("Brass bob", "lid", "#c9a54b", "m17 cupboard", "the clock's pendulum, m12"),
    19: ("Pull bar", "pull_bar", "#b9c2c8", "m19 lamp stand", "the tool cabinet's handle, m22"),
    20: ("Clock key", "key_trefoil", "#c9a54b", "m20 toolbox", "winds the clock, m12"),
    21: ("T-handle", "t_handle", "#a0826d", "m23 drawer", "last part of the orrery, m11"),
    22: ("Lamp", "bulb", "#f0d98a", "m21 cupboard", "opens inner-window page 3"),
    23: ("Calendar", "calendar", "#c27b7b", "m24 locker", "opens inner-window page 4"),
    24: ("Pull knob", "knob", "#a0826d", "lying in view a4", "the chest's lid, m5"),
    25: ("Lock chip", "chip", "#5f8361", "m22 tool cabinet", "opens the strongbox, m9"),
    26: ("Ladder", "ladder", "#a88566", "m25 wall dial", "reaches the high shelf, m2"),
    27: ("Key card", "card", "#87a987", "lying in view a5", "opens the locker, m24"),
    28: ("Hasp", "hasp", "#6aa6a0", "m26 gate box", "the chest's clasp, m5"),
    29: ("Tap knob", "tap_knob", "#6f9bb8", "lying in view a5", "turns on the fountain, m31"),
    30: ("Push pin", "pin", "#c0504d", "m30 flower box", "pins the calendar's sheet, page 4"),
    31: ("Lock bolt", "bolt", "#aab4ba", "m32 star box", "the toolbox's latch, m20"),
    32: ("Red stone", "stone", "#c27b7b", "m31 fountain", "the orrery's missing planet, m11"),
    33: ("Ingot", "ingot", "#e3c77a", "m29 well", "first part of the wall safe, m4"),
    34: ("Fuse", "fuse", "#e39b4f", "m28 drafting desk", "the switch panel's fuse, m6"),
    35: ("Weight", "weight", "#5b6870", "page 1", "weighs down the well's rope, m29"),
    36: ("Torn note", "note", "#f4f1ea", "page 2", "the notice board's other half, m27: the dome safe's code"),
    37: ("Blueprint", "blueprint", "#3f6fb5", "page 3", "the drafting desk, m28"),
    38: ("Ticket", "ticket", "#d1b35a", "page 4", "the ticket gate, m7"),
    39: ("Old page", "page", "#e8dcc0", "m4 wall safe", "the bookcase's torn book, m8"),
}

# Counted items (picked up in pieces) and their pieces; their inventory
# slots are the kit's own.
PIECES = {3: 2, 4: 3}
COUNTED = {i: None for i in PIECES}

# The five views: label, name and the colours of wall and floor.
VIEWS = [
    (1, "hallway", "#dfe2e6", "#b9ad9c"),
    (2, "library", "#e4ddd2", "#a98f72"),
    (3, "dome", "#d5dce6", "#8f98a3"),
    (4, "workshop", "#dcdcd4", "#a59f90"),
    (5, "terrace", "#d9e6e4", "#b3b8a2"),
]

# Zoom spots: number -> (view, name, look, colour, cell column, cell row).
SPOTS = {
    1: (1, "star chart", "frame", "#8fa7b8", 0, 0),
    2: (1, "high shelf", "shelf", "#a88566", 1, 0),
    3: (1, "vase", "vase", "#8fb0a6", 2, 0),
    4: (1, "wall safe", "safe", "#8c979e", 3, 0),
    5: (1, "chest", "chest", "#9c7b5c", 0, 1),
    6: (1, "switch panel", "panel", "#8d9aa3", 1, 1),
    7: (1, "ticket gate", "door", "#8f765a", 3, 1),
    8: (2, "bookcase", "shelf", "#9f8a70", 0, 0),
    9: (2, "strongbox", "safe", "#8e9aa6", 1, 0),
    10: (2, "catalogue", "drawer", "#b89a74", 2, 0),
    11: (2, "orrery", "globe", "#7fa3b5", 3, 0),
    12: (2, "clock", "clock", "#a58f73", 0, 1),
    13: (2, "plaque", "tiles", "#9aa5b0", 2, 1),
    14: (3, "star globe", "globe", "#6f8fb0", 0, 0),
    15: (3, "drawer", "drawer", "#a88f73", 1, 0),
    17: (3, "cupboard", "cabinet", "#9d8467", 3, 0),
    18: (3, "dome safe", "safe", "#7d8a96", 0, 1),
    19: (3, "lamp stand", "lamp", "#8a9aa8", 3, 1),
    # The hatch stands last in its view, so its ending plays over the other spots.
    16: (3, "hatch", "niche", "#6f7a86", 2, 0),
    20: (4, "toolbox", "chest", "#b5694f", 0, 0),
    21: (4, "cupboard", "cabinet", "#8a9a8c", 1, 0),
    22: (4, "tool cabinet", "drawer", "#9aa0a4", 2, 0),
    23: (4, "drawer", "desk", "#9b7c5e", 3, 0),
    24: (4, "locker", "safe", "#8e9aa6", 0, 1),
    25: (4, "wall dial", "panel", "#8c979e", 3, 1),
    26: (5, "gate box", "box", "#9aa29a", 0, 0),
    27: (5, "notices", "frame", "#b6ab8e", 1, 0),
    28: (5, "desk", "desk", "#a2865f", 2, 0),
    29: (5, "well", "well", "#a3a29a", 3, 0),
    30: (5, "flower box", "planter", "#8a6e55", 0, 1),
    31: (5, "fountain", "sink", "#a9bcc6", 1, 1),
    32: (5, "star box", "chest", "#6f8fb0", 3, 1),
}

# Items lying loose in a view: view -> [(item, (column, row))].
LOOSE = {1: [(1, (2, 1))], 2: [(12, (1, 1))], 4: [(24, (1, 1))], 5: [(27, (2, 1)), (29, (0, 2))]}

# Positions of each dial of the dial locks.
DIAL_POSITIONS = {18: 10, 32: 8}


def code(n):
    """The code of dial lock m<n> from the level's answers file, which its
    lock reads too; a code its dials cannot show stops the build."""
    return answers.dials(4, n, DIAL_POSITIONS[n], {18: 3, 32: 2}[n])


def rotation(n):
    """(start, goal) of the rotation lock of m<n>, in degrees: the dial can
    reach the goal only when both are whole multiples of its 30-degree step."""
    r = answers.load(4)["rotation"]["m%d" % n]
    start, goal = r["start"], r["goal"]
    if start % 30 or goal % 30 or not -180 < goal <= 180:
        raise ValueError("%s: the rotation lock of m%d turns 30 degrees a tap from %r and cannot stop at %r"
                         % (answers.path(4), n, start, goal))
    return start, goal


def press_order():
    """The switch panel's buttons in the order they count (m6)."""
    order = answers.load(4)["m6"]["order"]
    if sorted(order) != ["d1", "d2", "d3"]:
        raise ValueError("%s: m6 needs the buttons d1, d2, d3 in some order, not %r" % (answers.path(4), order))
    return order


def hatch():
    """The hatch's knob and bolts (m16): start angle, the angle that frees
    each bolt, the bolts' heights and how far a bolt slides."""
    h = answers.load(4)["m16"]
    if any(a % 90 for a in [h["start"]] + h["angles"]):
        raise ValueError("%s: m16's knob turns 90 degrees a tap" % answers.path(4))
    return h


def level():
    """A fresh assembler for level 4."""
    return Level(9, VIEWS, SPOTS, {i: v[:3] for i, v in ITEMS.items()}, COUNTED)

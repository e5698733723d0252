"""What level 1 (class number 6) holds, shared by the main clip's
generator (its item pictures) and its own: the 40 items and the 41 zoom
spots of its six views."""

from kit import answers
from kit.level import Level

# Each item of level 1: its name (the caption under its picture; short enough
# for an inventory slot), its drawing (kit.items) and colour, where it is
# found and what it is for. No two items share a drawing and a colour; the
# four keys have four different drawings.
ITEMS = {
    1: ("Crank", "crank", "#8a969e", "m1 drawer", "turns the globe, m17"),
    2: ("Pull knob", "knob", "#a0826d", "m37 statue", "opens the drawer, m1"),
    3: ("Bulb", "bulb", "#f0d98a", "m3 box", "lights the lamp, m11"),
    4: ("Crystal", "gem", "#9a86b5", "m9 jar", "two pieces for the sockets, m29"),
    5: ("Flint", "stone", "#8f8a80", "lying in view a5", "the stove's spark, m32"),
    6: ("Calendar", "calendar", "#c27b7b", "m38 rug", "hangs on the painting's hook, m2"),
    7: ("Mail key", "key_round", "#c08a4b", "m16 lockbox", "opens the mailbox, m21"),
    8: ("Tin box", "tin", "#6f9bb8", "m21 mailbox", "opens inner-window page 1"),
    9: ("Tin lid", "lid", "#6f9bb8", "m26 puzzle", "first part of the tin, page 1"),
    10: ("Tin clasp", "hasp", "#6aa6a0", "lying in view a6", "second part of the tin, page 1"),
    11: ("Pull bar", "pull_bar", "#b9c2c8", "page 1", "the fridge's handle, m33"),
    12: ("Ticket", "ticket", "#d1b35a", "m33 fridge", "the box's slot, m3"),
    13: ("Lever", "lever", "#8a969e", "m11 lamp", "lifts the bench's board, m19"),
    14: ("Ladder", "ladder", "#a0826d", "m19 bench", "reaches the top shelf, view a4"),
    15: ("Burner", "burner", "#6c7276", "m28 top shelf", "the stove's missing part, m32"),
    16: ("Push pin", "pin", "#c0504d", "m32 stove", "pins the loose notice, m41"),
    17: ("Weight", "weight", "#5b6870", "m23 shed lock", "tips the vase over, m5"),
    18: ("Lid grip", "grip", "#8fb07a", "m5 vase", "the jar lid's handle, m9"),
    19: ("Hook", "hook", "#b9a27c", "m29 sockets", "the coat rack's hook, m40"),
    20: ("Tap knob", "tap_knob", "#6f9bb8", "m40 coat rack", "the sink's tap, m34"),
    21: ("Tile", "tile", "#6aa6a0", "m34 sink", "fills the gap on page 3"),
    22: ("Old page", "page", "#e8dcc0", "m34 sink", "opens inner-window page 3"),
    23: ("T-handle", "t_handle", "#a0826d", "page 3", "the well's winch, m18"),
    24: ("Blueprint", "blueprint", "#3f6fb5", "m18 well", "hangs on the chart, m24"),
    25: ("Case key", "key_square", "#9a86b5", "m8 books", "opens the case, page 2"),
    26: ("Token", "token", "#d1b35a", "the gate, view a3", "the cabinet's right lock, m10"),
    27: ("Key fob", "fob", "#c27b7b", "lying in view a2", "the cabinet's left lock, m10"),
    28: ("Case", "case", "#8a6e55", "m14 niche", "opens inner-window page 2"),
    29: ("Lock bolt", "bolt", "#b9c2c8", "m10 cabinet", "the toolbox's lock, m25"),
    30: ("Key card", "card", "#87a987", "m25 toolbox", "opens the cupboard, m35"),
    31: ("Note", "note", "#f4f1ea", "m35 cupboard", "opens page 4: the safe's code, m6"),
    32: ("Dial hand", "hand", "#b87333", "m6 safe", "the clock's hand, m12"),
    33: ("Lock chip", "chip", "#5f8361", "m12 clock", "the chest's lock, m4"),
    34: ("Fuse", "fuse", "#e39b4f", "page 2", "the fuse box, m30"),
    35: ("Ingot", "ingot", "#e3c77a", "m36 pantry", "for the statue's hand, m37"),
    36: ("Seeds", "seeds", "#d9c7a3", "m17 globe", "the planter's soil, m20"),
    37: ("Latch key", "key_ring", "#6aa6a0", "m20 planter", "the crate's latch, m27"),
    38: ("Old coin", "coin", "#c08a4b", "m27 crate", "the desk drawer's slot, m15"),
    39: ("Clasp pin", "clasp_pin", "#8a969e", "m15 desk", "the chest's clasp, m4"),
    40: ("Door key", "key_trefoil", "#c9a54b", "m4 chest", "opens the exit door, m39"),
}


# The six views: label, view clip, name and the colours of wall and floor.
VIEWS = [
    (1, "hall", "#dde3e0", "#c9bfae"),
    (2, "study", "#e2ddd4", "#b9a58a"),
    (3, "courtyard", "#d7e4e8", "#b7c3a3"),
    (4, "workshop", "#dcdcd6", "#a9a394"),
    (5, "kitchen", "#e6e1d8", "#c4c8c8"),
    (6, "exit hall", "#dfe0e6", "#b8aea6"),
]

# Zoom spots: number -> (view, name, look, colour, cell column, cell row).
# Looks are drawn by the level generator; cells lie on a grid of the view.
SPOTS = {
    1: (1, "drawer", "drawer", "#b89a74", 0, 0),
    2: (1, "painting", "frame", "#8fa7b8", 1, 0),
    3: (1, "box", "box", "#c2a36f", 2, 0),
    4: (1, "chest", "chest", "#9c7b5c", 3, 0),
    5: (1, "vase", "vase", "#8fb0a6", 0, 1),
    6: (1, "safe", "safe", "#8c979e", 1, 1),
    7: (1, "tiles", "tiles", "#b7aa94", 2, 1),
    8: (2, "books", "shelf", "#a88566", 0, 0),
    9: (2, "jar", "vase", "#a9bfa0", 1, 0),
    10: (2, "cabinet", "cabinet", "#9d8467", 2, 0),
    11: (2, "lamp", "lamp", "#d3bb7e", 3, 0),
    12: (2, "clock", "clock", "#a58f73", 0, 1),
    13: (2, "curtain", "curtain", "#9fb0c4", 1, 1),
    14: (2, "niche", "niche", "#8e8a82", 2, 1),
    15: (2, "desk", "desk", "#9b7c5e", 3, 1),
    16: (2, "lockbox", "safe", "#8e9aa6", 0, 2),
    17: (2, "globe", "globe", "#7fa3b5", 1, 2),
    18: (3, "well", "well", "#a3a29a", 0, 0),
    19: (3, "bench", "bench", "#a2865f", 1, 0),
    20: (3, "planter", "planter", "#8a6e55", 2, 0),
    21: (3, "mailbox", "box", "#b7817a", 3, 0),
    22: (3, "dial panel", "panel", "#8c979e", 0, 1),
    23: (3, "shed lock", "safe", "#9a8f7d", 3, 1),
    24: (4, "chart", "frame", "#b6ab8e", 0, 0),
    25: (4, "toolbox", "chest", "#b5694f", 1, 0),
    26: (4, "puzzle", "tiles", "#8f9d8a", 2, 0),
    27: (4, "crate", "box", "#b08d5e", 0, 1),
    28: (4, "top shelf", "shelf", "#9f8a70", 3, 0),
    29: (4, "sockets", "panel", "#8d9aa3", 1, 1),
    30: (4, "fuse box", "cabinet", "#8a9a8c", 2, 1),
    31: (4, "hatch", "niche", "#8b8479", 0, 2),
    32: (5, "stove", "stove", "#9aa0a4", 0, 0),
    33: (5, "fridge", "cabinet", "#c9d1d4", 1, 0),
    34: (5, "sink", "sink", "#a9bcc6", 2, 0),
    35: (5, "cupboard", "drawer", "#b59a77", 3, 0),
    36: (5, "pantry", "safe", "#9d9384", 0, 1),
    37: (6, "statue", "statue", "#a9a7a0", 0, 0),
    38: (6, "rug", "rug", "#b98579", 1, 0),
    39: (6, "exit door", "door", "#8f765a", 2, 0),
    40: (6, "coat rack", "rack", "#8e7a62", 3, 0),
    41: (6, "notices", "frame", "#b9a27c", 0, 1),
}


# The dial locks: spot -> positions of each of its four dials.
DIAL_POSITIONS = {6: 6, 16: 6, 22: 4, 23: 6, 36: 6}


def code(n):
    """The code of dial lock m<n> from the level's answers file, which its
    lock reads too; a code its dials cannot show stops the build."""
    return answers.dials(1, n, DIAL_POSITIONS[n], 4)


# Counted items (picked up in pieces) and the class of their inventory slot.
COUNTED = {4: "Obj6_4_43"}


def level():
    """A fresh assembler for level 1."""
    return Level(6, VIEWS, SPOTS, {i: v[:3] for i, v in ITEMS.items()}, COUNTED)

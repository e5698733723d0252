"""What level 5 (class number 10), the haunted manor, holds, shared by the
main clip's generator (its item pictures) and its own: the 37 items (id 22
is never given), the 32 zoom spots of its four views and where its loose
items lie. The puzzle answers are in levels/level5/answers.json."""

from kit.level import Level

# id -> (caption, drawing from kit.items, colour). Where each comes from and
# goes is in the comment beside it.
ITEMS = {
    1: ("Satchel", "case", "#8b6a4e"),          # the tree, late; opens page 2
    2: ("Gate tile", "tile", "#7f9bb0"),        # lying in the garden; m1 gate panel
    3: ("Stone", "stone", "#b9c8d8"),       # two pieces, m11 radio; m17 owl statue
    4: ("Candle", "candle", "#f0ead8"),         # m21 urn; m13 candles
    5: ("Silver coin", "coin", "#c0c6cc"),      # m2 stone bench; m31 coin bank
    6: ("Seeds", "seeds", "#c9a26a"),           # the tree, late; m28 seed tray
    7: ("Locket", "token", "#d8b24a"),          # m5 front door; the ghost
    8: ("Owl eye", "gem", "#5fa8a0"),           # two pieces, m6 clock and m27 machine; m17 owl statue
    9: ("Crank", "crank", "#8a969e"),           # m8 mailbox; m20 frog pond
    10: ("Hook", "hook", "#a0826d"),            # m3 crate; page 3
    11: ("Fuse", "fuse", "#c27b7b"),            # m4 keypad; m18 fuse box
    12: ("Clock key", "key_square", "#c08a4b"), # m9 piano; m6 porch clock
    13: ("Knob", "knob", "#b89a74"),        # m10 tall clock; m5 front door
    14: ("Handle", "pull_bar", "#6f9bb8"),      # m12 balance; m19 lamp post
    15: ("Music box", "tin", "#9a86b5"),        # m14 chest; opens page 1
    16: ("Lever", "lever", "#8fb07a"),          # m11 radio; m27 machine
    17: ("Owl key", "key_trefoil", "#b5a36a"),  # m17 owl statue; m32 map table
    18: ("Weight", "weight", "#8c979e"),        # m18 fuse box; m12 balance
    19: ("Ingot", "ingot", "#d1b35a"),          # m18 fuse box; m12 balance
    20: ("Chip", "chip", "#5f8361"),            # m19 lamp post; m11 radio
    21: ("Light bulb", "bulb", "#e3c77a"),      # m21 urn; m19 lamp post
    23: ("Desk key", "key_round", "#8fb07a"),   # m23 cupboard; m15 desk
    24: ("Wind key", "key_ring", "#c9a227"),    # m22 automaton; page 1
    25: ("Hour hand", "hand", "#5b6870"),       # m25 trunk; m10 tall clock
    26: ("Clock face", "lid", "#e8e4da"),       # m25 trunk; m10 tall clock
    27: ("Tuning knob", "tap_knob", "#9fb7c4"), # m26 bookcase; m11 radio
    28: ("Screwdriver", "t_handle", "#c0504d"), # m30 safe; m3 crate, twice
    29: ("Ticket", "ticket", "#e6a0b4"),        # m31 coin bank; m22 automaton
    30: ("Brooch", "clasp_pin", "#9a86b5"),     # page 1; m29 bust
    31: ("Clock bob", "pin", "#d1b35a"),         # page 2; m10 tall clock
    32: ("Postcard", "card", "#87a987"),        # page 3; m8 mailbox
    33: ("Box key", "fob", "#c08a4b"),          # lying in the study; page 3
    34: ("Star map", "blueprint", "#5b6f85"),   # lying in the conservatory; m32 map table
    35: ("Diary", "note", "#e0d6b8"),           # lying in the study; opens page 4
    36: ("Locked box", "hasp", "#a0826d"),      # lying in the hall; opens page 3
    37: ("Sheet music", "page", "#f0ede4"),     # m20 frog pond; m9 piano
    38: ("Red candle", "candle", "#c0504d"),    # m29 bust; m13 candles
}
COUNTED = {3: 2, 8: 2}  # counted items and their pieces

# The four views: label, name and the colours of wall and floor.
VIEWS = [
    (1, "garden", "#d6e2df", "#9fb08a"),
    (2, "hall", "#ddd6cc", "#a58f73"),
    (3, "greenhouse", "#d8e4dc", "#a9a39a"),
    (4, "study", "#d9d4c9", "#9c8a73"),
]

# Zoom spots: number -> (view, name, look, colour, cell column, cell row).
SPOTS = {
    1: (1, "gate panel", "panel", "#7d8a84", 0, 0),
    2: (1, "stone bench", "bench", "#9aa0a4", 1, 0),
    3: (1, "crate", "box", "#b08d5e", 2, 0),
    4: (1, "keypad", "panel", "#8c979e", 3, 0),
    5: (1, "front door", "door", "#8f765a", 0, 1),
    6: (1, "porch clock", "clock", "#a58f73", 1, 1),
    7: (1, "stone plaque", "frame", "#9d9a92", 2, 1),
    8: (1, "mailbox", "box", "#c0504d", 3, 1),
    9: (2, "piano", "desk", "#5b5048", 0, 0),
    10: (2, "tall clock", "clock", "#8a6a4e", 1, 0),
    11: (2, "old radio", "box", "#9c7b5c", 2, 0),
    12: (2, "balance", "statue", "#b5a36a", 3, 0),
    13: (2, "candles", "lamp", "#c2a36f", 0, 1),
    14: (2, "chest", "chest", "#8a7a62", 1, 1),
    15: (2, "desk", "desk", "#a88566", 2, 1),
    16: (2, "portrait", "frame", "#8fa7b8", 3, 1),
    17: (3, "owl statue", "statue", "#9d9a92", 0, 0),
    18: (3, "fuse box", "panel", "#8e9aa6", 1, 0),
    19: (3, "lamp post", "lamp", "#5b6870", 2, 0),
    20: (3, "frog pond", "well", "#6aa6a0", 3, 0),
    21: (3, "urn", "vase", "#b6ab8e", 0, 1),
    22: (3, "automaton", "cabinet", "#9fb7c4", 1, 1),
    23: (3, "cupboard", "cabinet", "#9d8467", 2, 1),
    24: (3, "mosaic", "tiles", "#8f9d8a", 3, 1),
    25: (3, "trunk", "safe", "#8c979e", 0, 2),
    26: (4, "bookcase", "shelf", "#a88566", 0, 0),
    27: (4, "machine", "rack", "#8e7a62", 1, 0),
    28: (4, "seed tray", "planter", "#8fae7f", 2, 0),
    29: (4, "bust", "statue", "#b9c2c8", 3, 0),
    30: (4, "safe", "safe", "#6f7d88", 0, 1),
    31: (4, "coin bank", "box", "#c98f87", 1, 1),
    32: (4, "map table", "desk", "#9b7c5e", 2, 1),
}

# Items lying loose in a view: view -> [(item, (column, row))].
LOOSE = {1: [(2, (0, 2))], 2: [(36, (0, 2))], 3: [(34, (2, 2))], 4: [(33, (0, 2)), (35, (2, 2))]}

# The inner window's pages: page -> its opener item.
PAGES = {1: 15, 2: 1, 3: 36, 4: 35}


def level():
    """A fresh assembler for level 5."""
    return Level(10, VIEWS, SPOTS, ITEMS, {i: None for i in COUNTED})

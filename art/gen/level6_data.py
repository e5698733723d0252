"""What level 1 (class number 6) holds, shared by both generators: the 40
item pictures and the 41 zoom spots of its six views."""

# Where each item of level 1 is found, as its caption shows it: a zoom spot,
# a view (lying loose), the gate of view a3, or an inner-window page.
ITEM_FOUND = {
    1: "m1", 2: "m37", 3: "m3", 4: "m9", 5: "view a5", 6: "m38", 7: "m16", 8: "m21",
    9: "m26", 10: "view a6", 11: "page 1", 12: "m33", 13: "m11", 14: "m19", 15: "m28",
    16: "m32", 17: "m23", 18: "m5", 19: "m29", 20: "m40", 21: "m34", 22: "m34", 23: "page 3",
    24: "m18", 25: "m8", 26: "gate", 27: "view a2", 28: "m14", 29: "m10", 30: "m25",
    31: "m35", 32: "m6", 33: "m12", 34: "page 2", 35: "m36", 36: "m17", 37: "m20",
    38: "m27", 39: "m15", 40: "m4",
}

ITEM_SHAPES = ["key", "ellipse", "roundrect", "diamond", "bar", "rect"]
ITEM_COLOURS = ["#c08a4b", "#6f9bb8", "#8fb07a", "#c27b7b", "#9a86b5", "#d1b35a", "#6aa6a0", "#a0826d"]


def item_look(item_id):
    """Shape, colour, width and height of an item's picture: every id gets
    its own pair of shape and colour."""
    i = item_id - 1
    kind = ITEM_SHAPES[i % 6]
    colour = ITEM_COLOURS[(7 * (i // 6) + i % 6) % 8]
    w, h = {"key": (50, 28), "bar": (48, 30)}.get(kind, (42, 36))
    return kind, colour, w, h


def item_caption(item_id):
    where = ITEM_FOUND[item_id].replace("view ", "in ").replace("page ", "pg")
    return "#%d %s" % (item_id, where)


def item_symbol(item_id):
    return "Item6_%d" % item_id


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
    20: (3, "planter", "planter", "#8fae7f", 2, 0),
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

VIEW_SPOTS = {v: [n for n, s in SPOTS.items() if s[0] == v] for v in range(1, 7)}

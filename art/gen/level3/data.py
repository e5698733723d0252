"""What level 3 (class number 8, the lighthouse) holds, shared by the main
clip's generator (its item pictures) and its own: the 26 items and the 22
zoom spots of its six views. Names, looks, finds and uses, and the puzzle
answers, are in levels/level3/level.json."""

from kit import answers
from kit.level import Level

# id -> (name, where found, what for)
ITEMS = {i: (e["name"], e["found"], e["for"]) for i, e in answers.items(3).items()}
COUNTED = answers.counted(3)  # counted items and their pieces

# Pictures chosen so a name never contradicts its look.
ITEM_LOOKS = {i: (e["look"], e["colour"]) for i, e in answers.items(3).items()}


def item_look(item_id):
    """Shape, colour, width and height of an item's picture."""
    kind, colour = ITEM_LOOKS[item_id]
    w, h = {"key": (50, 28), "bar": (48, 30)}.get(kind, (42, 36))
    return kind, colour, w, h


VIEWS = answers.views(3)
SPOTS = answers.spots(3)
LOOSE = answers.loose(3)


def level():
    """A fresh assembler for level 3."""
    return Level(8, VIEWS, SPOTS, {i: (v[0],) + drawing_of(i) for i, v in ITEMS.items()}, {i: None for i in COUNTED})


# The kit's drawing for each picture kind this level chose.
KIND_DRAWINGS = {"key": "key_round", "ellipse": "stone", "roundrect": "card", "diamond": "gem", "bar": "pull_bar",
                 "rect": "tin"}


def drawing_of(item_id):
    kind, colour = item_look(item_id)[:2]
    return KIND_DRAWINGS.get(kind, "tin"), colour

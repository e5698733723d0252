"""What level 3 (class number 8, the lighthouse) holds, shared by the main
clip's generator (its item pictures) and its own: the 26 items and the 22
zoom spots of its six views. Names, looks, finds and uses, and the puzzle
answers, are in levels/level3/level.json."""

from kit import answers, items

from . import spots, things  # noqa: F401  (adds the lighthouse's drawings to the kit's library)
from kit.level import Level

# id -> (name, where found, what for)
ITEMS = {i: (e["name"], e["found"], e["for"]) for i, e in answers.items(3).items()}
COUNTED = answers.counted(3)  # counted items and their pieces

# Each item's drawing (kit.items' library, with the lighthouse's own from
# things.py) and colour, as the level file names them.
ITEM_LOOKS = {i: (e["look"], e["colour"]) for i, e in answers.items(3).items()}


def item_look(item_id):
    """Drawing and colour of an item's picture."""
    return ITEM_LOOKS[item_id]


VIEWS = answers.views(3)
SPOTS = answers.spots(3)
# Loose items lie where the level file puts them on their view: {view: [(item, {"x", "y"})]}.
LOOSE = {int(v): [(e["item"], e["at"]) for e in view["loose"]]
         for v, view in answers.level_file(3)["views"].items() if "loose" in view}


def level():
    """A fresh assembler for level 3."""
    lv = Level(8, VIEWS, SPOTS, {i: (v[0],) + drawing_of(i) for i, v in ITEMS.items()}, {i: None for i in COUNTED})
    # Every spot is drawn as its own thing, small on its view and large in
    # its close-up (spots.py), not as a generic piece of furniture.
    lv.look = lambda n, x, y, w, h, tone=1.0: spots.look(lv, n, x, y, w, h, tone)
    # and each close-up on the surface that thing stands on or is made of
    backdrop = lv.backdrop
    lv.backdrop = lambda n, frames, surface=None, colour=None: backdrop(
        n, frames, surface or spots.SURFACES[n][0], colour or spots.SURFACES[n][1])
    return lv


def drawing_of(item_id):
    drawing, colour = ITEM_LOOKS[item_id]
    assert drawing in items.DRAWINGS, "item %d: no drawing %r" % (item_id, drawing)
    return drawing, colour

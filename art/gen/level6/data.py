"""What level 6 (class number 11, the observatory) holds, shared by the main
clip's generator (its item pictures) and its own: the items and the 18 zoom
spots of its five views. Its facts and its dial codes are in levels/level6/level.json."""

from kit import answers
from kit.level import Level

# Names, looks (a kit.items drawing and colour), finds and uses of the
# items, the views, the spots and the loose items are in
# levels/level6/level.json. Item 4 has an inventory slot but nothing in the
# level hands it out, so it has no picture.
ITEMS = {i: (e["name"], e["drawing"], e["colour"], e["found"], e["for"]) for i, e in answers.items(6).items()}
VIEWS = answers.views(6)
SPOTS = answers.spots(6)
LOOSE = answers.loose(6)

# The dial locks: spot -> positions of each of its four dials.
DIAL_POSITIONS = {int(m[1:]): n for m, n in answers.load(6)["positions"].items()}


def code(n):
    """The code of dial lock m<n>, first dial first, from the answers file."""
    return answers.dials(6, n, DIAL_POSITIONS[n], 4)


def level():
    """A fresh assembler for level 6."""
    return Level(11, VIEWS, SPOTS, {i: v[:3] for i, v in ITEMS.items()})

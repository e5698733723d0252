"""What level 5 (class number 10), the haunted manor, holds, shared by the
main clip's generator (its item pictures) and its own: the 37 items (id 22
is never given), the 32 zoom spots of its four views and where its loose
items lie. Its facts are in levels/level5/level.json."""

from kit import answers
from kit.level import Level

# Names, looks (a kit.items drawing and colour), finds and uses of the
# items, the views, the spots, the loose items and the pages' openers are in
# levels/level5/level.json.
ITEMS = {i: (e["name"], e["drawing"], e["colour"]) for i, e in answers.items(5).items()}
COUNTED = answers.counted(5)  # counted items and their pieces
VIEWS = answers.views(5)
SPOTS = answers.spots(5)
LOOSE = answers.loose(5)

# The inner window's pages: page -> its opener item.
PAGES = {p: e["opener"] for p, e in answers.pages(5).items()}


def level():
    """A fresh assembler for level 5."""
    return Level(10, VIEWS, SPOTS, ITEMS, {i: None for i in COUNTED})

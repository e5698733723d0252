"""What level 5 (class number 10), the haunted manor, holds, shared by the
main clip's generator (its item pictures) and its own: the 37 items (id 22
is never given), the 32 zoom spots of its four views and where its loose
items lie. Its facts are in levels/level5/level.json."""

from kit import answers
from kit.level import Level

from . import things

# Names, looks (a kit.items drawing and colour), finds and uses of the
# items, the views, the spots, the loose items and the pages' openers are in
# levels/level5/level.json.
ITEMS = {i: (e["name"], e["drawing"], e["colour"]) for i, e in answers.items(5).items()}
COUNTED = answers.counted(5)  # counted items and their pieces
VIEWS = answers.views(5)
SPOTS = answers.spots(5)
# A loose item lies at its point of the view ("at") where the file gives
# one, else in its grid cell.
LOOSE = {int(v): [(e["item"], {"x": e["at"][0], "y": e["at"][1]} if "at" in e else tuple(e["cell"])) for e in view["loose"]]
         for v, view in answers.level_file(5)["views"].items() if "loose" in view}
# Where each spot stands in its view: (x, y, w, h, band), band "wall",
# "back" or "front" (kit.scene), from the file's "box".
BOXES = {int(n): tuple(e["box"]) for n, e in answers.level_file(5)["spots"].items() if "box" in e}

# The inner window's pages: page -> its opener item.
PAGES = {p: e["opener"] for p, e in answers.pages(5).items()}


class Manor(Level):
    """The level's assembler, drawing each spot with the manor's own
    furniture (things.py)."""

    def look(self, n, x, y, w, h, tone=1.0):
        from kit.doc import shade
        _, _, kind, col, _, _ = self.spots[n]
        return things.look(kind, x, y, w, h, shade(col, tone))


def level():
    """A fresh assembler for level 5, its spots in their places."""
    lv = Manor(10, VIEWS, SPOTS, ITEMS, {i: None for i in COUNTED})
    for n, (x, y, w, h, band) in BOXES.items():
        lv.set_box(n, x, y, w, h, band or None)
    return lv

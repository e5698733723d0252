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


# The surface each close-up lies on, the thing's own (its colour set apart
# from the thing drawn on it): the garden's stone and iron, the hall's dark
# wood, the greenhouse's glass and stone, the study's wood and metal.
WOOD, DARK_WOOD, STONE, IRON, BRASS, PAPER_, GLASS = (
    ("wood", "#a68a6c"), ("wood", "#7a6452"), ("stone", "#b4b5ad"), ("metal", "#a3acb2"), ("metal", "#c8b98c"),
    ("paper", "#eae2cc"), ("glass", "#cfe2dc"))
SURFACES = {1: STONE, 2: STONE, 3: DARK_WOOD, 4: IRON, 5: WOOD, 6: DARK_WOOD, 7: STONE, 8: IRON,
            9: WOOD, 10: WOOD, 11: DARK_WOOD, 12: BRASS, 13: DARK_WOOD, 14: WOOD, 15: DARK_WOOD, 16: PAPER_,
            17: STONE, 18: IRON, 19: GLASS, 20: STONE, 21: STONE, 22: GLASS, 23: WOOD, 24: STONE, 25: WOOD,
            26: DARK_WOOD, 27: IRON, 28: WOOD, 29: STONE, 30: IRON, 31: WOOD, 32: PAPER_}


def glass(colour):
    """Panes of glass: the kit's plain surface crossed by thin frames and
    a few pale streaks of light."""
    from kit import scene
    from kit.doc import line, poly, shade
    from kit.parts import VIEW_W, VIEW_H
    P = scene.surface("plain", colour)
    panes = [line([(x, 0), (x, VIEW_H)], shade(colour, 0.8), 3) for x in (170, 510)]
    panes += [line([(0, 250), (VIEW_W, 250)], shade(colour, 0.8), 3)]
    streaks = [poly([(x, 0), (x + 40, 0), (x - 160, VIEW_H), (x - 200, VIEW_H)], fill="#ffffff", alpha=0.18)
               for x in (260, 420, 640)]
    return P[:1] + streaks + panes + P[1:]


class Manor(Level):
    """The level's assembler, drawing each spot with the manor's own
    furniture (things.py), each close-up on its thing's own surface."""

    def look(self, n, x, y, w, h, tone=1.0):
        from kit.doc import shade
        _, _, kind, col, _, _ = self.spots[n]
        return things.look(kind, x, y, w, h, shade(col, tone))

    def furniture(self, n, frm, to=None, box=(150, 110, 380, 250), tone=1.0):
        """The thing drawn large in its close-up, near its own proportions
        (a tall clock stays taller than it is wide), as large as fits in
        `box` and centred in it; never narrower or lower than the opening,
        drop area and covers the close-up's steps lay over its middle."""
        x, y, w, h = box
        _, _, bw, bh = self.box(n)
        s = min(w / bw, h / bh)
        fw, fh = min(w, max(bw * s, 240)), min(h, max(bh * s, 180))
        return super().furniture(n, frm, to, (round(x + (w - fw) / 2, 1), round(y + (h - fh) / 2, 1), round(fw, 1), round(fh, 1)),
                                 tone)

    def backdrop(self, n, frames, surface=None, colour=None):
        kind, col = SURFACES[n]
        kind, col = surface or kind, colour or col
        if kind != "glass":
            return super().backdrop(n, frames, kind, col)
        from kit import parts, scene
        from kit.doc import INK, place, shape
        title = self.spot_title(n)
        plate, (x, w) = scene.title_plate(title)
        return [place(shape(*glass(col), *plate), None, 1, frames),
                parts.centred_text(title, x, scene.TITLE_Y, w, scene.TITLE_H, 16, INK, True, 1, frames)]


def level():
    """A fresh assembler for level 5, its spots in their places."""
    lv = Manor(10, VIEWS, SPOTS, ITEMS, {i: None for i in COUNTED})
    for n, (x, y, w, h, band) in BOXES.items():
        lv.set_box(n, x, y, w, h, band or None)
    return lv

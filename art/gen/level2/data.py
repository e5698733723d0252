"""What level 2 (class number 7), the toymaker's house, holds, shared by
the main clip's generator (its item pictures) and its own: the 45 items
and the 38 zoom spots of its four views. Names, looks and places are in
levels/level2/level.json; this module adds the sizes and drawings of the
item pictures."""

from kit import answers
from kit.doc import place, shade, shape
from kit.level import CELL_H, CELL_W, Level

from . import drawings, things

ITEMS = answers.items(2)
PAGES = {p: e["name"] for p, e in answers.pages(2).items()}

# Each item's picture is its own drawing (level2/drawings.py), named by
# its "look" in the level file, in its colour.
ITEM_LOOKS = {i: (e["look"], e["colour"]) for i, e in ITEMS.items()}


VIEWS = answers.views(2)

SPOTS = answers.spots(2)

# Items lying loose on a view's floor: view -> [(item, {"x": .., "y": ..})],
# each at its point of the view ("at" in the level file).
LOOSE = {int(v): [(e["item"], {"x": e["at"][0], "y": e["at"][1]}) for e in view.get("loose", [])]
         for v, view in answers.level_file(2)["views"].items()}

# Where each spot stands on its view: its box (x, y, w, h) and depth band.
BOXES = {int(n): (tuple(e["box"]), e["band"]) for n, e in answers.level_file(2)["spots"].items()}

# The faces a tile (m15) or a pad key (m35) shows, frame by frame.
FACES = {n: e["faces"] for n, e in answers.level_file(2)["spots"].items() if "faces" in e}


# Where the kit's badge lies on a grid cell's picture (kit.parts.badge).
BADGE_LEFT, BADGE_RIGHT = 60, 116


# The surface of each room's close-ups, by view.
SURFACES = {1: "cloth", 2: "wood", 3: "wood", 4: "plain"}


class ToyHouse(Level):
    """Level 2's assembler: its spots are drawn as the toymaker's own
    things (level2/things.py), on the view and behind their close-ups."""

    def look(self, n, x, y, w, h, tone=1.0):
        _, _, kind, col, _, _ = self.spots[n]
        return things.draw(kind, x, y, w, h, shade(col, tone))

    def small_item(self, iid, frame, k=0, x=56, y=30, scale=1.0):
        """An item lying in a closed picture at the size the inventory shows
        it, where its caption is sure to read whole."""
        return super().small_item(iid, frame, k, x, y, scale)

    def backdrop(self, n, frames, surface=None, colour=None):
        """A close-up lies on its room's own wall: papered in the front room,
        boarded in the workshop and the attic, painted in the shop."""
        return super().backdrop(n, frames, surface or SURFACES[self.spots[n][0]], colour)

    def closed_picture(self, n, states, tone=1.0):
        """The kit's closed picture, with the states its forms draw for a
        grid cell (the dark inside, the items lying in it, the badge) moved
        onto the thing as it stands in its own box."""
        frames = len(states)
        _, _, bw, bh = self.box(n)
        fx, fy, fw, fh = things.fitted(self.spots[n][2], 0, 0, bw, bh)
        extra = []
        for i, (_, make) in enumerate(states):
            extra += [self._onto(p, (fx, fy, fw / CELL_W, fh / CELL_H), bw + 4 - BADGE_RIGHT) for p in make(i + 1)]
        return self.closed(n, [[place(shape(*self.look(n, 0, 0, bw, bh, tone)), None, 1, frames)], extra],
                           {lab: i + 1 for i, (lab, _) in enumerate(states)}, frames)

    @staticmethod
    def _onto(p, fit, badge_dx):
        fx, fy, sx, sy = fit
        p = dict(p)
        props = dict(p.get("props", {}))
        sym = p["symbol"]
        prims = sym.get("prims", []) if isinstance(sym, dict) else []
        if isinstance(sym, str):                                  # an item lying there, kept apart from the next
            props["x"] = round(fx + CELL_W / 2 * sx + (props.get("x", 0) - CELL_W / 2) * max(sx, 1.4), 2)
            props["y"] = round(fy + props.get("y", 0) * sy - 8, 2)
        elif sym.get("type") == "text" or (prims and prims[0].get("x") == BADGE_LEFT and prims[0].get("y") == -10):
            props["x"] = round(props.get("x", 0) + badge_dx, 2)    # the badge, at the thing's top right
        else:                                                     # the inside, scaled onto the thing
            props.update(x=round(fx, 2), y=round(fy, 2), scaleX=round(sx, 3), scaleY=round(sy, 3))
        p["props"] = props
        return p


def level():
    """A fresh assembler for level 2, its spots placed where they stand."""
    lv = ToyHouse(7, VIEWS, SPOTS, {i: (v["name"],) + drawing_of(i) for i, v in ITEMS.items()}, None)
    for n, (box, band) in BOXES.items():
        lv.set_box(n, *box, band=band)
    return lv


def drawing_of(item_id):
    look, colour = ITEM_LOOKS[item_id]
    assert look in drawings.DRAWINGS, "item %d: no drawing %r" % (item_id, look)
    return look, colour

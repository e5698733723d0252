"""What level 6 (class number 11, the observatory) holds, shared by the main
clip's generator (its item pictures) and its own: the items and the 18 zoom
spots of its five views. Its facts and its dial codes are in levels/level6/level.json."""

from kit import answers, items, scene
from kit.doc import INK, PAPER, GREY, ellipse, line, path, place, poly, rrect, shade, shape
from kit.level import CELL_H, CELL_W, Level, _moved
from kit import parts

from . import things


def pouch(c):
    """A drawstring pouch: a round bag gathered at the neck, the cord tied in a bow."""
    d = shade(c, 0.6)
    return [path([("M", -6, -8), ("C", -20, -4, -20, 14, -4, 15), ("L", 4, 15), ("C", 20, 14, 20, -4, 6, -8), ("Z",)],
                 fill=c, stroke=d, sw=1.4),
            path([("M", -6, -8), ("L", -9, -14), ("L", 9, -14), ("L", 6, -8)], fill=shade(c, 1.15), stroke=d, sw=1.2),
            line([(-7, -8), (7, -8)], "#e3c77a", 2),
            ellipse(-13, -10, 7, 5, stroke="#e3c77a", sw=1.4), ellipse(6, -10, 7, 5, stroke="#e3c77a", sw=1.4)]


# The kit has no bag among its drawings; the pouch is this level's own.
items.DRAWINGS.setdefault("pouch", pouch)

# Names, looks (a kit.items drawing and colour), finds and uses of the
# items, the views, the spots and the loose items are in
# levels/level6/level.json. Item 4 has an inventory slot but nothing in the
# level hands it out, so it has no picture.
ITEMS = {i: (e["name"], e["drawing"], e["colour"], e["found"], e["for"]) for i, e in answers.items(6).items()}
VIEWS = answers.views(6)
SPOTS = answers.spots(6)
# Loose items lie where the file's "at" puts them (on the library's side table).
LOOSE = {int(v): [(e["item"], {"x": e["at"][0], "y": e["at"][1]}) for e in view["loose"]]
         for v, view in answers.level_file(6)["views"].items() if "loose" in view}

# The dial locks: spot -> positions of each of its four dials.
DIAL_POSITIONS = {int(m[1:]): n for m, n in answers.load(6)["positions"].items()}

# Where each spot stands on its view: (x, y, w, h, band). Things on the
# floor stand on the back wall's foot (y + h = 324) or nearer the eye; things
# on the wall hang above it. The arrows keep x 0..56 and 624..680 at y 212..268.
BOXES = {
    1: (84, 150, 76, 174, "back"), 2: (186, 158, 112, 166, "back"), 3: (330, 118, 70, 206, "back"),
    4: (452, 262, 118, 158, "front"),
    5: (86, 250, 130, 172, "front"), 6: (250, 226, 190, 98, "back"), 7: (462, 106, 124, 106, "wall"),
    8: (74, 212, 150, 112, "back"), 9: (254, 150, 200, 270, "front"), 10: (488, 150, 108, 174, "back"),
    11: (78, 100, 92, 114, "wall"), 12: (200, 198, 140, 126, "back"), 13: (392, 264, 112, 60, None),
    14: (488, 96, 128, 110, "wall"),
    15: (86, 120, 118, 82, "wall"), 16: (232, 188, 120, 136, "back"), 17: (318, 372, 176, 56, None),
    18: (440, 234, 160, 90, "back"),
}

# The surface behind each close-up: (kind, colour), mid tones of the
# observatory's wood, brass and steel that the light plates read on.
SURFACES = {1: ("wood", "#8a6d52"), 2: ("wood", "#7d6650"), 3: ("wood", "#866a4e"), 4: ("cloth", "#4d6288"),
            5: ("plain", "#5a6f94"), 6: ("wood", "#8d6e50"), 7: ("metal", "#7f8c9a"), 8: ("wood", "#8a6b4e"),
            9: ("plain", "#4a5d82"), 10: ("metal", "#7b8593"), 11: ("metal", "#7f8b98"), 12: ("wood", "#7c6a58"),
            13: ("wood", "#8a6f55"), 14: ("wood", "#7a6552"), 15: ("stone", "#7b8494"), 16: ("metal", "#7a8795"),
            17: ("stone", "#6d727c"), 18: ("wood", "#846650")}


# Where a close-up draws its thing large, when the kit's wide box would draw
# a tall thing small: (x, y, w, h) between the title and the hint line.
ZOOM_BOXES = {1: (220, 92, 240, 288), 13: (150, 122, 380, 230), 2: (200, 92, 280, 288), 3: (240, 92, 200, 288), 10: (200, 92, 280, 288),
              11: (190, 132, 300, 248), 12: (170, 92, 340, 288), 14: (140, 96, 400, 280), 16: (190, 92, 300, 288),
              17: (120, 150, 440, 180), 6: (120, 110, 440, 260), 8: (130, 118, 420, 262), 18: (130, 110, 420, 250)}


class Observatory(Level):
    """The kit's assembler with the observatory's own furniture, close-up
    surfaces and closed pictures drawn in each spot's own box."""

    def look(self, n, x, y, w, h, tone=1.0, state=None):
        _, _, kind, col, _, _ = self.spots[n]
        if kind in things.DRAWINGS:
            return things.draw(kind, x, y, w, h, shade(col, tone), state)
        return super().look(n, x, y, w, h, tone)

    def item_pictures(self):
        """The kit's item clips, each one-line caption in a field a few
        units wider than its plate: the kit sizes a caption to fill the
        slot's width exactly, and where the renderer's own measure comes
        out a hair wider it breaks the line and the second one is cut
        ("Moon coin" read "Moon"). The words stay centred on their plate."""
        out = super().item_pictures()
        for sym in out.values():
            for layer in sym["layers"]:
                for p in layer:
                    t = p["symbol"]
                    if p.get("name") == "caption" and t["height"] < 2 * t["size"]:
                        t["width"] = t["width"] + 8
                        p["props"]["x"] = round(p["props"]["x"] - 4, 2)
        return out

    def zoom_box(self, n, box=(150, 110, 380, 250)):
        return ZOOM_BOXES.get(n, box)

    def furniture(self, n, frm, to=None, box=(150, 110, 380, 250), tone=1.0):
        return super().furniture(n, frm, to, self.zoom_box(n, box), tone)

    def inside(self, n, state="open"):
        """A form's `inside`: the thing itself drawn open over the steps
        that show it opened (the kit's form draws a dark opening)."""
        return lambda frm, to: [place(shape(*self.look(n, *self.zoom_box(n), state=state)), None, frm, to)]

    def reopen(self, n):
        """A dial lock's close-up shows the thing itself opened where the
        kit's form draws a plain open box."""
        for layer in self.S[self.name("Zoom", "m%d" % n)]["layers"]:
            for p in layer:
                sym = p["symbol"]
                if isinstance(sym, dict) and sym.get("type") == "shape":
                    first = sym["prims"][0]
                    if (first.get("type"), first.get("x"), first.get("y"), first.get("w")) == ("roundrect", 170, 130, 340):
                        sym["prims"] = self.look(n, *self.zoom_box(n), state="open")
                        return
        raise AssertionError("m%d has no opened box to redraw" % n)

    def backdrop(self, n, frames, surface=None, colour=None):
        kind, col = SURFACES.get(n, ("plain", None))
        return super().backdrop(n, frames, surface or kind, colour or col)

    def closed_picture(self, n, states, tone=1.0):
        """The closed picture: the thing drawn in its box in the state each
        label names (STATES), and what a form places for that label (items
        lying in it, a badge) moved from the grid cell's middle to the box's."""
        frames = len(states)
        _, _, bw, bh = self.box(n)
        dx, dy = (bw - CELL_W) / 2, (bh - CELL_H) / 2
        looks, extra = [], []
        for i, (label, make) in enumerate(states):
            f = i + 1
            state = STATES.get(n, {}).get(label)
            looks.append(place(shape(*self.look(n, 0, 0, bw, bh, tone, state)), None, f, f))
            made = make(f)
            if state:
                made = [p for p in made if not _said_by_drawing(p)]
            extra += [_moved(_readable(p), dx, dy) for p in made]
        return self.closed(n, [looks, extra], {lab: i + 1 for i, (lab, _) in enumerate(states)}, frames)


def _readable(p):
    """An item lying in a closed picture drawn at full size, so its caption
    reads as well as the spot's own (the kit's small item is 0.7)."""
    if p.get("name", "").startswith("obj"):
        # Two items side by side stand further apart, their captions whole.
        x = CELL_W / 2 + (p["props"]["x"] - CELL_W / 2) * 1.4
        p = dict(p, props=dict(p["props"], x=round(x, 2), scaleX=1.0, scaleY=1.0))
    return p


def _said_by_drawing(p):
    """A form's mark that a state drawing already shows: the dark opening
    it lays in the grid cell and the state badge above it ("open", "lit")."""
    sym = p["symbol"]
    if not isinstance(sym, dict):
        return False
    if sym.get("type") == "shape":
        first = sym["prims"][0]
        opening = first.get("x") == CELL_W * 0.25 and first.get("y") == CELL_H * 0.25
        badge = first.get("y") == -10 and first.get("h") == 18
        return opening or badge
    return sym.get("type") == "text" and p.get("props", {}).get("y") == -8


# The state each closed picture's label shows.
STATES = {2: {"a2": "open"}, 3: {}, 4: {"a2": "in", "a3": "done"}, 5: {"a2": "lit"}, 6: {"a2": "open"},
          7: {"a2": "open"}, 8: {"a2": "open"}, 10: {"a2": "in", "a3": "done"}, 11: {"a2": "lit"},
          12: {"a2": "done"}, 13: {"a2": "in", "a3": "done"}, 15: {"a3": "open"}, 16: {"a2": "open"},
          17: {"a2": "open"}, 18: {"a2": "open"}}


def code(n):
    """The code of dial lock m<n>, first dial first, from the answers file."""
    return answers.dials(6, n, DIAL_POSITIONS[n], 4)


def level():
    """A fresh assembler for level 6, every spot in its own box."""
    lv = Observatory(11, VIEWS, SPOTS, {i: v[:3] for i, v in ITEMS.items()})
    for n, box in BOXES.items():
        lv.set_box(n, *box)
    return lv

"""What level 1 (class number 6) holds, shared by the main clip's
generator (its item pictures) and its own: the 40 items and the 41 zoom
spots of its six views."""

from kit import answers
from kit.doc import place, shade, shape
from kit.level import CELL_H, CELL_W, Level

from . import things

# Names, looks (a kit.items drawing and colour), finds and uses of the
# items, the views and the spots are in levels/level1/level.json.
ITEMS = {i: (e["name"], e["drawing"], e["colour"], e["found"], e["for"]) for i, e in answers.items(1).items()}
VIEWS = answers.views(1)
SPOTS = answers.spots(1)

# The dial locks: spot -> positions of each of its four dials.
DIAL_POSITIONS = {int(m[1:]): n for m, n in answers.load(1)["positions"].items()}


def code(n):
    """The code of dial lock m<n> from the level's answers file, which its
    lock reads too; a code its dials cannot show stops the build."""
    return answers.dials(1, n, DIAL_POSITIONS[n], 4)


# Counted items (picked up in pieces) and the class of their inventory slot.
COUNTED = {i: e.get("slot") for i, e in answers.items(1).items() if "count" in e}


class House(Level):
    """Level 1's assembler: every spot drawn as its own thing (things.py)
    rather than the kit's shared furniture."""

    def look(self, n, x, y, w, h, tone=1.0, state=None):
        return things.draw(n, x, y, w, h, shade(self.spots[n][3], tone), state)

    def backdrop(self, n, frames, surface=None, colour=None):
        """A close-up on the surface the thing is seen against: the stones
        of the courtyard's wall, the floorboards under the tiles and the
        rug, else its room's wall."""
        view = self.spots[n][0]
        if surface is None:
            if view == 3:
                surface, colour = "stone", "#c9c4b8"
            elif n in (7, 38):
                surface, colour = "wood", shade(self.views[view - 1][3], 1.05)
            else:
                surface = "plain"
        return Level.backdrop(self, n, frames, surface, colour)

    def size(self, n):
        """The width and height of spot n's closed picture."""
        return self.box(n)[2:] if hasattr(self, "box") else (CELL_W, CELL_H)

    def closed_picture(self, n, states, tone=1.0):
        """As the kit's, but the thing itself shows each label's state
        (things.STATES): the lid open, the lamp lit, the hand back."""
        frames = len(states)
        w, h = self.size(n)
        shown = things.STATES.get(n, {})
        looks, extra = [], []
        for i, (label, make) in enumerate(states):
            looks.append(place(shape(*self.look(n, 0, 0, w, h, tone, shown.get(label))), None, i + 1, i + 1))
            extra += self.fitted(make(i + 1), w, h, label in shown)
        return self.closed(n, [looks, extra], {lab: i + 1 for i, (lab, _) in enumerate(states)}, frames)

    @staticmethod
    def fitted(placements, w, h, drawn):
        """The kit forms' marks for a grid cell, moved onto a closed picture
        of w x h: items lie side by side low in the box, large enough for
        their captions to read; the state badge stays centred above it
        unless the thing itself is drawn in that state (drawn), and the dark
        opening the form lays over the furniture is left out."""
        out = []
        # Side by side 48 apart, closer in a narrow box (the jar's two
        # crystals) so that none sticks out past it.
        count = sum(1 for p in placements if isinstance(p["symbol"], str) and p["symbol"].startswith("Item"))
        step = 48 if count < 2 else min(48, max(36, (w + 6) / count))
        for p in placements:
            sym, props = p["symbol"], dict(p.get("props", {}))
            if isinstance(sym, str) and sym.startswith("Item"):
                props["x"] = round(w / 2 + (props.get("x", 0) - CELL_W / 2) * step / 40, 1)
                props["y"] = round(h * 0.62, 1)
                props["scaleX"] = props["scaleY"] = 0.8
            elif isinstance(sym, dict) and sym.get("type") == "shape" and len(sym["prims"]) == 1 \
                    and sym["prims"][0].get("x") == CELL_W * 0.25:
                continue
            elif props.get("y", sym.get("prims", [{}])[0].get("y") if isinstance(sym, dict) else None) in (-8, -10):
                if drawn:
                    continue
                props["x"] = round(props.get("x", 0) + w / 2 - 88, 1)
            out.append(dict(p, props=props) if props else p)
        return out


def level():
    """A fresh assembler for level 1."""
    return House(6, VIEWS, SPOTS, {i: v[:3] for i, v in ITEMS.items()}, COUNTED)

"""What level 4 (class number 9, the stargazer's house) holds, shared by the main
clip's generator (its item pictures) and its own: the 39 items and the 32
zoom spots of its five views. The puzzle answers are in
levels/level4/level.json, which the level's locks read too."""

from kit import answers, items
from kit.doc import place, shade, shape
from kit.level import CELL_H, CELL_W, Level, _moved
from kit.parts import CENTRE_X, CENTRE_Y, VIEW_H, VIEW_W

from . import places, things

# The house's own item drawings join the kit's under names of their own.
items.DRAWINGS.update(things.ITEM_DRAWINGS)

# Names, looks (a kit.items drawing and colour), finds and uses of the
# items, the views, the spots and the loose items are in
# levels/level4/level.json.
ITEMS = {i: (e["name"], e["drawing"], e["colour"], e["found"], e["for"]) for i, e in answers.items(4).items()}

# Counted items (picked up in pieces) and their pieces; their inventory
# slots are the kit's own.
PIECES = answers.counted(4)
COUNTED = {i: None for i in PIECES}

VIEWS = answers.views(4)
SPOTS = answers.spots(4)
# Where each spot stands on its view (box, depth band) and the surface its
# close-up is drawn on; where each loose item lies.
_FILE = answers.level_file(4)
BOXES = {int(n): (tuple(e["box"]), e["band"]) for n, e in _FILE["spots"].items()}
SURFACES = {int(n): e["surface"] for n, e in _FILE["spots"].items()}
LOOSE = {int(v): [(e["item"], {"x": e["at"][0], "y": e["at"][1]}) for e in view["loose"]]
         for v, view in _FILE["views"].items() if "loose" in view}

# Positions of each dial of the dial locks.
DIAL_POSITIONS = {int(m[1:]): n for m, n in answers.load(4)["positions"].items()}


def code(n):
    """The code of dial lock m<n> from the level's answers file, which its
    lock reads too; a code its dials cannot show stops the build."""
    return answers.dials(4, n, DIAL_POSITIONS[n], {18: 3, 32: 2}[n])


def rotation(n):
    """(start, goal) of the rotation lock of m<n>, in degrees: the dial can
    reach the goal only when both are whole multiples of its 30-degree step."""
    r = answers.load(4)["rotation"]["m%d" % n]
    start, goal = r["start"], r["goal"]
    if start % 30 or goal % 30 or not -180 < goal <= 180:
        raise ValueError("%s: the rotation lock of m%d turns 30 degrees a tap from %r and cannot stop at %r"
                         % (answers.path(4), n, start, goal))
    return start, goal


def press_order():
    """The switch panel's buttons in the order they count (m6)."""
    order = answers.load(4)["m6"]["order"]
    if sorted(order) != ["d1", "d2", "d3"]:
        raise ValueError("%s: m6 needs the buttons d1, d2, d3 in some order, not %r" % (answers.path(4), order))
    return order


def hatch():
    """The hatch's knob and bolts (m16): start angle, the angle that frees
    each bolt, the bolts' heights and how far a bolt slides."""
    h = answers.load(4)["m16"]
    if any(a % 90 for a in [h["start"]] + h["angles"]):
        raise ValueError("%s: m16's knob turns 90 degrees a tap" % answers.path(4))
    return h


# Where a close-up draws its thing: between the title plate and the hint line.
CLOSE_UP = (90, 88, 500, 292)
KIT_BOX = (150, 110, 380, 250)
# Where the kit's item target puts its drop area (its top left corner, its
# width) and how far across a close-up it may go.
DROP_AT, DROP_W = (CENTRE_X - 100, CENTRE_Y - 55), 200
CONTENT_X = (16, 664)
# Things with no inside to show once done (the orrery gives from its base,
# the well from its bucket): what they gave lies on them, with no dark patch.
NO_INSIDE = {11, 29}


def _inside(marks):
    """Marks that would stick out above the spot's box (a state badge sits
    on a grid cell's top edge) moved down into it, so they never lie over
    the caption of the thing behind."""
    def top(p):
        sym = p.get("symbol")
        own = min([q.get("y", 0) for q in sym.get("prims", [])] + [0]) if isinstance(sym, dict) else 0
        return p.get("props", {}).get("y", 0) + own

    high = min([top(p) for p in marks] + [0])
    return [_moved(p, 0, 2 - high) if top(p) < 0 else p for p in marks]


class House(Level):
    """Level 4's assembler: every spot is drawn as its own thing
    (level4/things.py), on the view and behind its close-up."""

    def look(self, n, x, y, w, h, tone=1.0):
        return things.draw(n, x, y, w, h, shade(self.spots[n][3], tone))

    def furniture(self, n, frm, to=None, box=None, tone=1.0):
        """The thing drawn large in its close-up, in the proportions it has
        on the view, centred in `box` (by default the whole space between
        the title and the hint line). An item target's thing stands aside
        for its drop area while that waits (frame 1) and back in the middle
        once the item is in; a thing in things.OPEN is drawn open from the
        frame its tap or hit lands on."""
        last = frm if to is None else to
        start = self.open_from(n)
        aside = box == KIT_BOX and self.fit(n, KIT_BOX) != self.fit(n)
        cuts = sorted({c for c in (2 if aside else None, start) if c is not None and frm < c <= last})
        out = []
        for a, b in zip([frm] + cuts, [c - 1 for c in cuts] + [last]):
            where = self.fit(n, box if a == 1 else (None if box == KIT_BOX else box))
            if start is not None and a >= start:
                out.append(place(shape(*things.OPEN[n][0](*where, shade(self.spots[n][3], tone))), None, a, b))
            else:
                out += super().furniture(n, a, b, where, tone)
        return out

    def fit(self, n, box=None):
        # the kit's forms pass their own default box: take the larger one;
        # an item target's (KIT_BOX) leaves room beside the thing for its
        # drop area when the thing drawn in the whole space would fill it
        if box == KIT_BOX:
            x, _, w, _ = self.fit(n)
            if max(CONTENT_X[1] - (x + w), x - CONTENT_X[0]) < DROP_W + 12:
                return self.fit(n, (CONTENT_X[0] + 24, CLOSE_UP[1], CONTENT_X[1] - DROP_W - 36 - CONTENT_X[0] - 24,
                                    CLOSE_UP[3]))
        x, y, w, h = CLOSE_UP if box in (None, KIT_BOX) else box
        _, _, bw, bh = self.box(n)
        k = min(w / bw, h / bh)
        return x + (w - bw * k) / 2, y + (h - bh * k) / 2, bw * k, bh * k

    def content(self, n, layers, steps, origin=None):
        """As the kit's, with an item target's drop area (which the kit puts
        in the middle, over the thing) moved beside the thing where there
        is room, so the thing itself stays in sight."""
        x, _, w, _ = self.fit(n, KIT_BOX)
        right, left = CONTENT_X[1] - (x + w), x - CONTENT_X[0]
        out = []
        for layer in layers:
            moved = []
            for p in layer or []:
                pr = p.get("props", {})
                if p.get("name") == "hitMc" and (pr.get("x"), pr.get("y")) == DROP_AT and max(right, left) >= DROP_W + 12:
                    dx = (x + w + 12 - DROP_AT[0]) if right >= left else (x - 12 - DROP_W - DROP_AT[0])
                    p = _moved(p, dx, 0)
                moved.append(p)
            out.append(moved)
        return super().content(n, out, steps, origin)

    def backdrop(self, n, frames, surface=None, colour=None):
        kind = surface or SURFACES[n]
        return super().backdrop(n, frames, kind, colour or places.SURFACE_TONE[kind])

    def closed_picture(self, n, states, tone=1.0):
        """As the kit's, with the state marks (laid out for a grid cell)
        centred on the spot's own box and a state badge under the caption,
        off the thing itself. A thing drawn open from a label on
        (things.OPEN) shows that drawing instead of a badge and a dark patch."""
        _, _, bw, bh = self.box(n)
        dx, dy = (bw - CELL_W) / 2, (bh - CELL_H) / 2

        def marks(made):
            badge = [p for p in made if _state_mark(p) and _top(p) < 0]
            rest = [_moved(p, dx, dy) for p in made if not any(p is q for q in badge)
                    and not (n in NO_INSIDE and _state_mark(p))]
            return self.badge_beside(n, badge) + _inside(rest)

        if n not in things.OPEN:
            return super().closed_picture(n, [(lab, lambda f, make=make: marks(make(f))) for lab, make in states], tone)
        drawing, label, _ = things.OPEN[n]
        k = [lab for lab, _ in states].index(label) + 1
        frames = len(states)
        extra = []
        for f, (_, make) in enumerate(states, 1):
            extra += marks([p for p in make(f) if f < k or not _state_mark(p)])
        col = shade(self.spots[n][3], tone)
        return self.closed(n, [[place(shape(*self.look(n, 0, 0, bw, bh, tone)), None, 1, k - 1),
                                place(shape(*drawing(0, 0, bw, bh, col)), None, k, frames)], extra],
                           {lab: i + 1 for i, (lab, _) in enumerate(states)}, frames)

    def badge_beside(self, n, badge):
        """A state badge (its plate and word) moved from the top of spot n
        under its caption plate, else just above the thing, wherever it
        covers no other spot, caption, loose item or badge."""
        if not badge:
            return []
        plate = next(q for p in badge for q in p["symbol"].get("prims", []))
        px, pw, ph = plate["x"], plate["w"], plate["h"]
        sx, sy, _, _ = self.box(n)
        cx, cy, cw, ch = self.caption_rect(self.spot_title(n), n)
        cx, cy = cx + sx, cy + sy
        ty = cy + (ch - ph) / 2
        others = []
        for m, spot in self.spots.items():
            if m == n or spot[0] != self.spots[n][0]:
                continue
            mx, my, mw, mh = self.box(m)
            ox, oy, ow, oh = self.caption_rect(self.spot_title(m), m)
            others += [(mx, my, mw, mh), (ox + mx, oy + my, ow, oh)]
        # a loose item with its caption under it
        others += [(at["x"] - 32, at["y"] - 26, 64, 66) for _, at in LOOSE.get(self.spots[n][0], [])]
        placed = self.__dict__.setdefault("_badges", {}).setdefault(self.spots[n][0], {})
        others += [r for m, r in placed.items() if m != n]
        _, _, bw, bh = self.box(n)
        # Centred under the caption or over the thing, so that the middle
        # of the picture's bounds, where a tap aims, stays on the thing.
        for tx, ty in ((cx + (cw - pw) / 2, cy + ch + 2), (sx + (bw - pw) / 2, sy - ph - 2)):
            r = (tx, ty, pw, ph)
            top, foot = min(sy, ty), max(cy + ch, ty + ph)
            if (2 <= tx and tx + pw <= VIEW_W - 2 and 42 <= ty and ty + ph <= VIEW_H - 2
                    and sy + 8 <= (top + foot) / 2 <= sy + bh - 8
                    and not any(_overlap(r, o) for o in others)):
                placed[n] = r
                return [_moved(p, tx - sx - px, ty - sy - plate["y"]) for p in badge]
        return _inside([_moved(p, (self.box(n)[2] - CELL_W) / 2, (self.box(n)[3] - CELL_H) / 2) for p in badge])

    def open_from(self, n):
        """The close-up frame from which spot n's thing is drawn open (where
        its tap or hit lands), or None."""
        return things.OPEN[n][2] if n in things.OPEN else None


def _top(p):
    sym = p.get("symbol")
    own = min([q.get("y", 0) for q in sym.get("prims", [])] + [0]) if isinstance(sym, dict) else 0
    return p.get("props", {}).get("y", 0) + own


def _overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def _state_mark(p):
    """A badge (its plate and word, above the cell's top edge) or the kit's
    dark patch standing for an opened inside."""
    sym = p.get("symbol")
    if not isinstance(sym, dict):
        return False
    prims = sym.get("prims", [])
    if p.get("props", {}).get("y", 0) + min([q.get("y", 0) for q in prims] + [0]) < 0:
        return True
    return (len(prims) == 1 and prims[0].get("type") == "roundrect" and "name" not in p
            and abs(prims[0].get("w", 0) - CELL_W * 0.5) < 0.01 and abs(prims[0].get("h", 0) - CELL_H * 0.5) < 0.01)

def level():
    """A fresh assembler for level 4."""
    lv = House(9, VIEWS, SPOTS, {i: v[:3] for i, v in ITEMS.items()}, COUNTED)
    for n, (box, band) in BOXES.items():
        lv.set_box(n, *box, band)
    for v, _, wall, floor in VIEWS:
        lv.set_scene(v, places.SCENES[v](wall, floor))
    return lv

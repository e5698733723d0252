"""The level assembler: one `Level` collects a level's symbols and writes
art/level<c>.json, where c is the level's class number (level k is class
k + 5). It lays out the views, wraps every zoom spot's closed picture and
zoom content into the spot clip, builds the inner window from its pages,
adds the arrows and the art clip LevelMClip<c>, and checks the stepped
clips against the rules in kit.steps.

A level module fills it:

    lv = Level(6, VIEWS, SPOTS, ITEMS, COUNTED)    # class 6: level 1
    ...                      # closed pictures, contents, pages, props
    lv.assemble(loose={2: (27, (2, 2))}, props={3: [...]}, pages=4)
    lv.write(out_dir, header)

Symbols are named <Kind><c>_<key>: Zoom6_m1, Closed6_m1, Page6_2, Item6_25.
"""

import math
import os

from . import items, parts, scene
from .doc import (GREY, GREY_DARK, INK, INK_SOFT, PAPER, SLATE, SLATE_LINE, WHITE, at, clip, ellipse, hit_area,
                  line, place, poly, rect, render, rrect, shade, shape)
from .looks import look
from .steps import check_clip

VIEW_W, VIEW_H = parts.VIEW_W, parts.VIEW_H
CELL_W, CELL_H = 112, 74          # a closed picture's drawing on the grid
MIN_HIT = 48                      # a spot takes a finger: its box is at least this wide and tall


class LayoutError(Exception):
    """A view whose spots cannot all be found and tapped."""


def _moved(p, dx, dy):
    """Placement p moved by (dx, dy), its keys' positions too."""
    p = dict(p)
    props = dict(p.get("props", {}))
    props["x"] = round(props.get("x", 0) + dx, 2)
    props["y"] = round(props.get("y", 0) + dy, 2)
    p["props"] = props
    if "keys" in p:
        p["keys"] = [dict(k, props={a: (round(v + (dx if a == "x" else dy), 2) if a in ("x", "y") else v)
                                    for a, v in k["props"].items()}) for k in p["keys"]]
    return p


class Level:
    def __init__(self, c, views, spots, items, counted=None):
        """c: the class number (level k is class k + 5); views: [(v, name, wall, floor)]; spots: {n: (view, name, look, colour, column, row)};
        items: {id: (caption, drawing, colour)}, drawings from kit.items;
        counted: {id: class name of its inventory slot, or None}."""
        self.c = c
        self.number = c - 5
        self.views = views
        self.spots = spots
        self.items = items
        self.counted = counted or {}
        self.S = {}
        self.origins = {}
        self.boxes = {}           # n -> (x, y, w, h, band): spots placed freely
        self.view_scenes = {}     # v -> primitives of the view's place
        self._closing = None      # the spot whose closed picture's states are being drawn
        self.drawn_at = {}        # item id -> the scales it is drawn at besides its slot

    # -------------------------------------------------------------- names
    def name(self, kind, key):
        return "%s%d_%s" % (kind, self.c, key)

    def add(self, name, sym):
        assert name not in self.S, name
        self.S[name] = sym
        return name

    def item_symbol(self, iid):
        return self.name("Item", iid)

    def caption(self, iid):
        return self.items[iid][0]

    def spot_title(self, n):
        """What the stage calls spot n: its name, capitalised ("old trunk"
        reads "Old trunk")."""
        name = self.spots[n][1]
        return name[:1].upper() + name[1:]

    @staticmethod
    def cell(col, row):
        """Top-left corner of a closed picture on the view's grid (four columns, three rows)."""
        return 72 + col * 136, 58 + row * 132

    # -------------------------------------------------------------- placing spots
    def set_box(self, n, x, y, w, h, band=None):
        """Places spot n freely: its closed picture fills the box (x, y, w,
        h) of its view, the whole box takes the tap that opens it, and its
        caption sits just below. band ("wall", "back", "front"; see
        kit.scene) gives a thing that stands a shadow on the floor."""
        assert n in self.spots, "no spot m%d" % n
        assert band in (None,) + tuple(scene.BANDS), band
        self.boxes[n] = (x, y, w, h, band)

    def box(self, n):
        """Spot n's box on its view: where set_box put it, else its grid cell."""
        if n in self.boxes:
            return self.boxes[n][:4]
        x, y = self.cell(*self.spots[n][4:6])
        return x, y, CELL_W, CELL_H

    def band(self, n):
        return self.boxes[n][4] if n in self.boxes else None

    def set_scene(self, v, prims):
        """The primitives of view v's place (kit.scene.room, outdoor, ...),
        drawn behind everything on the view."""
        self.view_scenes[v] = list(prims)

    def preview(self):
        """A drawing of the level's first view for the hub's room card and
        preview, in view coordinates (0..680 x 0..480): its place, and each
        of its spots' furniture in its box, standing in its shadow."""
        prims = list(self.scene_of(1))
        for n in sorted(self.spots):
            if self.spots[n][0] != 1:
                continue
            x, y, w, h = self.box(n)
            if self.band(n) in ("back", "front"):
                prims.append(scene.floor_shadow(x + w / 2, y + h - 2, w))
            prims += self.look(n, x, y, w, h)
        return prims

    def scene_of(self, v):
        if v in self.view_scenes:
            return self.view_scenes[v]
        _, _, wall, floor = self.views[v - 1]
        return scene.room(wall, floor)

    def wall(self, n):
        return self.views[self.spots[n][0] - 1][2]

    # -------------------------------------------------------------- items
    def item_pictures(self):
        """The item clips Item<c>_<id> (kit.items), for the main art file;
        build the level first: each caption is fitted to read whole at
        every scale item_at and small_item drew its item at."""
        out = {}
        for iid, (name, drawing, colour) in sorted(self.items.items()):
            scales = (1.0,) + tuple(sorted(self.drawn_at.get(iid, ())))
            try:
                out[self.item_symbol(iid)] = items.picture(iid, drawing, colour, name, scales)
            except items.CaptionError as e:
                raise items.CaptionError("level %d %s" % (self.number, e)) from None
        return out

    def item_at(self, iid, x, y, frm, to=None, k=0, named=True, scale=1.4):
        """An item in a close-up: obj<id>_<k> to pick up, or (named=False) a
        picture of it, such as one placed in its target."""
        self.drawn_at.setdefault(iid, set()).add(scale)
        props = at(x, y)
        if scale != 1.0:
            props.update(scaleX=scale, scaleY=scale)
        if not named:
            return place(self.item_symbol(iid), None, frm, to, props)
        return place(self.item_symbol(iid), "obj%d_%d" % (iid, k), frm, to, props)

    def small_item(self, iid, frame, k=0, x=None, y=None, scale=0.7):
        """An item lying in a closed picture: it only shows there (never armed)
        and the closed script hides it once taken. It lies in the middle of
        the spot's box unless x, y say where."""
        w, h, _ = self.state_area()
        whole = lambda v: int(v) if v == int(v) else v  # noqa: E731
        x = whole(w / 2) if x is None else x
        y = whole(h / 2 - 7) if y is None else y
        self.drawn_at.setdefault(iid, set()).add(scale)
        return place(self.item_symbol(iid), "obj%d_%d" % (iid, k), frame, frame, at(x, y, scaleX=scale, scaleY=scale))

    # -------------------------------------------------------------- close-ups
    def backdrop(self, n, frames, surface="plain", colour=None):
        """Spot n's close-up backdrop on frames 1..frames: the thing's own
        surface (kit.scene.surface: "wood", "metal", "stone", "paper",
        "cloth", "plain"; colour defaults to a shade of its wall) filling
        the picture, and its title on a plate above the content."""
        col = colour or shade(self.wall(n), 0.97)
        title = self.spot_title(n)
        plate, (x, w) = scene.title_plate(title)
        return [place(shape(*scene.surface(surface, col), *plate), None, 1, frames),
                parts.centred_text(title, x, scene.TITLE_Y, w, scene.TITLE_H, 16, INK, True, 1, frames)]

    def look(self, n, x, y, w, h, tone=1.0):
        _, _, kind, col, _, _ = self.spots[n]
        return look(kind, x, y, w, h, shade(col, tone))

    def furniture(self, n, frm, to=None, box=(150, 110, 380, 250), tone=1.0):
        """Spot n's piece of furniture drawn large, behind what the steps show."""
        return [place(shape(*self.look(n, *box, tone)), None, frm, to)]

    def content(self, n, layers, steps, origin=None):
        """Adds the zoom content Zoom<c>_m<n> with the labels of `steps`.
        Layers are drawn in the view area's coordinates; `origin` (x, y) is
        the view point that becomes the content's own (0, 0), for a content
        whose scripts place its parts at fixed coordinates of their own."""
        if origin:
            self.origins[n] = origin
            layers = [[_moved(p, -origin[0], -origin[1]) for p in layer] for layer in layers if layer]
        return self.add(self.name("Zoom", "m%d" % n), clip(layers, labels=dict(steps.labels), frames=steps.frames))

    # -------------------------------------------------------------- closed pictures
    def closed(self, n, layers, labels=None, frames=1, caption=None, over=None):
        """A closed picture Closed<c>_m<n>: the caller's layers over a pad that
        makes the whole cell take the touch that opens the spot, and the
        spot's caption under it; the layers `over` lie above the caption (an
        ending that covers the whole view)."""
        bx, by, bw, bh = self.box(n)
        pad = [place(hit_area(0, 0, bw, bh), None, 1, frames)]
        cap = self.caption_plate(caption or self.spot_title(n), n, frames)
        return self.add(self.name("Closed", "m%d" % n),
                        clip([pad] + list(layers) + [cap] + list(over or []), labels=labels or {"a1": 1}, frames=frames))

    def closed_picture(self, n, states, tone=1.0):
        """A closed picture with the furniture on every frame and, per label
        in order, the placements make(frame) return for that state (the
        kit's helpers called there draw in spot n's box)."""
        frames = len(states)
        extra = []
        self._closing, was = n, self._closing
        try:
            for i, (_, make) in enumerate(states):
                extra += make(i + 1)
        finally:
            self._closing = was
        _, _, bw, bh = self.box(n)
        return self.closed(n, [[place(shape(*self.look(n, 0, 0, bw, bh, tone)), None, 1, frames)], extra],
                           {lab: i + 1 for i, (lab, _) in enumerate(states)}, frames)

    def state_area(self, n=None):
        """(w, h, own) of the area a closed picture's states are drawn in
        (the dark inside of an opened thing, what lies in it, its badge):
        spot n's box, or that of the closed picture being drawn; own is
        True for a box of its own (set_box). A grid cell, or a level whose
        own closed_picture maps the grid cell's states onto its drawing,
        draws them in the 112 x 74 cell as it always did."""
        n = self._closing if n is None else n
        own = n is not None and n in self.boxes and type(self).closed_picture is Level.closed_picture
        if not own:
            return CELL_W, CELL_H, False
        return self.boxes[n][2], self.boxes[n][3], True

    def badge(self, s, frame, colour="#5f8361", n=None):
        """A small tag telling spot n's state (or that of the closed picture
        being drawn) on one frame: over the top right corner of a grid cell,
        inside the top right corner of a box of its own, so it neither sticks
        out of the box nor covers what stands above it."""
        w, _, own = self.state_area(n)
        if not own:
            return parts.badge(s, frame, colour)
        bw = min(56, w - 4)
        return parts.badge(s, frame, colour, x=w - bw - 2, w=bw, y=2)

    def caption_rect(self, s, n):
        """Where spot n's caption plate lies, in the spot's own coordinates:
        centred just below its box, moved sideways to stay whole on the view."""
        bx, by, bw, bh = self.box(n)
        x, y, w, h = scene.caption_box(s, bx + bw / 2, by + bh + 4)
        return x - bx, bh + 4, w, h

    def caption_plate(self, s, n, frames=1):
        """Spot n's caption on a light plate just below it, on frames 1..frames."""
        x, y, w, h = self.caption_rect(s, n)
        return [place(shape(rrect(x, y, w, h, 6, fill=PAPER, stroke=GREY, sw=1, alpha=0.94)), None, 1, frames),
                parts.centred_text(s, x, y, w, h, scene.CAPTION_SIZE, INK, True, 1, frames)]

    # -------------------------------------------------------------- the whole level
    def _spots(self):
        for n, (v, _, _, _, c, r) in self.spots.items():
            closed, zoom = self.name("Closed", "m%d" % n), self.name("Zoom", "m%d" % n)
            assert closed in self.S and zoom in self.S, "spot m%d lacks its art" % n
            x, y = self.box(n)[:2]
            ox, oy = self.origins.get(n, (0, 0))
            self.add(self.name("Spot", "m%d" % n), clip([[
                place(closed, "m%d_2" % n, 1),
                # The open content fills the view area: the spot stands at (x, y).
                place(zoom, "m%d_1" % n, 2, None, at(ox - x, oy - y)),
            ]], labels={"a1": 1, "a2": 2}, frames=2))

    def loose_point(self, where):
        """The centre of a loose item: where is a grid cell (column, row) or
        a point {"x": .., "y": ..} of the view."""
        if isinstance(where, dict):
            return where["x"], where["y"]
        x, y = self.cell(*where)
        return x + CELL_W / 2, y + 34

    def hit_areas(self, v, loose):
        """What takes a finger on view v: [(what, (x0, y0, x1, y1), size,
        owner)], each spot's box (size: its width and height) and caption
        plate (owner: the spot's number), each loose item's pad."""
        out = []
        for n, s in self.spots.items():
            if s[0] != v:
                continue
            bx, by, bw, bh = self.box(n)
            cx, cy, cw, ch = self.caption_rect(self.spot_title(n), n)
            out.append(("spot m%d (%s)" % (n, s[1]), (bx, by, bx + bw, by + bh), (bw, bh), n))
            out.append(("the caption of m%d" % n, (bx + cx, by + cy, bx + cx + cw, by + cy + ch), None, n))
        for iid, where in loose.get(v, []):
            x, y = self.loose_point(where)
            x0, y0, x1, y1 = items.pad_box()
            out.append(("loose item %d (%s)" % (iid, self.caption(iid)), (x + x0, y + y0, x + x1, y + y1), None,
                        "item%d" % iid))
        return out

    def check_layout(self, v, loose):
        """Stops the build when a spot of view v is too small to tap or any
        two things that take a finger overlap (a spot and its own caption
        belong together)."""
        where = "level %d view a%d: " % (self.number, v)
        areas = self.hit_areas(v, loose)
        for what, _, size, _ in areas:
            if size and (size[0] < MIN_HIT or size[1] < MIN_HIT):
                raise LayoutError(where + "%s is %gx%g, smaller than a finger (%dx%d)" % (what, size[0], size[1],
                                                                                           MIN_HIT, MIN_HIT))
        for i, (a, ra, _, oa) in enumerate(areas):
            for b, rb, _, ob in areas[i + 1:]:
                if oa != ob and ra[0] < rb[2] and rb[0] < ra[2] and ra[1] < rb[3] and rb[1] < ra[3]:
                    raise LayoutError(where + "%s overlaps %s" % (a, b))

    def _views(self, loose, props, over):
        for v, vname, wall, floor in self.views:
            self.check_layout(v, loose)
            bg = list(self.scene_of(v))
            for n, s in self.spots.items():
                band = self.band(n)
                if s[0] == v and band in ("back", "front"):
                    bx, by, bw, bh = self.box(n)
                    bg.append(scene.floor_shadow(bx + bw / 2, by + bh - 2, bw))
            extra = []
            for iid, where in loose.get(v, []):
                extra.append(place(self.item_symbol(iid), "obj%d_0" % iid, props=at(*self.loose_point(where))))
            extra += props.get(v, [])
            spots = [place(self.name("Spot", "m%d" % n), "m%d" % n, props=at(*self.box(n)[:2]))
                     for n, s in self.spots.items() if s[0] == v]
            self.add(self.name("View", v), clip([
                [place(shape(*bg))],
                extra,
                spots,
                over.get(v, []),
            ]))

    def _arrows(self):
        def arrow(key, points, w, h):
            return self.add(self.name("Arrow", key), clip([[place(shape(
                rrect(0, 0, w, h, 10, fill=WHITE, stroke=GREY_DARK, sw=1.5, alpha=0.85), poly(points, fill=SLATE)))]]))

        close = self.add(self.name("Close", "btn"), clip([[place(shape(
            rrect(0, 0, 44, 40, 10, fill=SLATE, stroke=SLATE_LINE, sw=1.5),
            line([(14, 12), (30, 28)], WHITE, 3), line([(30, 12), (14, 28)], WHITE, 3)))]]))
        n = len(self.views)
        # The arrows keep their identity across the views; the level's
        # scripts show the ones a view offers.
        return [place(arrow("Right", [(14, 12), (32, 28), (14, 44)], 44, 56), "RightBtn", 1, n, at(628, 212, visible=False)),
                place(arrow("Left", [(30, 12), (12, 28), (30, 44)], 44, 56), "LeftBtn", 1, n, at(8, 212, visible=False)),
                place(arrow("Up", [(16, 30), (32, 12), (48, 30)], 64, 40), "UpBtn", 1, n, at(308, 48, visible=False)),
                place(arrow("Down", [(16, 10), (48, 10), (32, 28)], 64, 40), "DownBtn", 1, n, at(308, 432, visible=False)),
                place(close, "CloseBtn", 1, n, at(612, 68, visible=False))]

    def assemble(self, loose=None, props=None, pages=0, over=None):
        """Spots, views, inner window (pages Page<c>_1..<pages>, shown on
        frames 1..pages, "empty" after them), arrows and the art clip.
        Props in `over` stand above the view's spots (an ending that fills
        the view); those in `props` below them."""
        for name, sym in self.S.items():
            if name.startswith((self.name("Zoom", ""), self.name("Closed", ""), self.name("Page", ""))):
                check_clip(name, sym)
        self._spots()
        self._views(loose or {}, props or {}, over or {})
        n = len(self.views)
        layers = [[place(self.name("View", v), "Clip%d" % v, v) for v, *_ in self.views]]
        if pages:
            labels = {"a%d" % k: k for k in range(1, pages + 1)}
            labels["empty"] = pages + 1
            inwind = self.add(self.name("InWind", "pages"), clip(
                [[place(self.name("Page", k), "in_%d" % k, k) for k in range(1, pages + 1)]],
                labels=labels, frames=pages + 1))
            layers.append([place(inwind, "InWind", 1, n)])
        layers.append(self._arrows())
        self.add("LevelMClip%d" % self.c, clip(layers, labels={"a%d" % v: v for v, *_ in self.views}, frames=n))

    def document(self):
        return {"symbols": self.S}

    def write(self, out_dir, header):
        path = os.path.join(out_dir, "level%d.json" % self.c)
        with open(path, "w", encoding="utf-8") as f:
            f.write(render(self.document(), header))
        return path

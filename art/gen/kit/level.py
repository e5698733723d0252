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

from . import items, parts
from .doc import (GREY, GREY_DARK, INK, INK_SOFT, PAPER, SLATE, SLATE_LINE, WHITE, at, clip, ellipse, hit_area,
                  line, place, poly, rect, render, rrect, shade, shape)
from .looks import look
from .steps import check_clip

VIEW_W, VIEW_H = parts.VIEW_W, parts.VIEW_H
CELL_W, CELL_H = 112, 74          # a closed picture's drawing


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
        return "m%d \u00b7 %s" % (n, self.spots[n][1])

    @staticmethod
    def cell(col, row):
        """Top-left corner of a closed picture on the view's grid (four columns, three rows)."""
        return 72 + col * 136, 58 + row * 132

    def wall(self, n):
        return self.views[self.spots[n][0] - 1][2]

    # -------------------------------------------------------------- items
    def item_pictures(self):
        """The item clips Item<c>_<id> (kit.items), for the main art file."""
        return {self.item_symbol(iid): items.picture(iid, drawing, colour, name)
                for iid, (name, drawing, colour) in sorted(self.items.items())}

    def item_at(self, iid, x, y, frm, to=None, k=0, named=True, scale=1.4):
        """An item in a close-up: obj<id>_<k> to pick up, or (named=False) a
        picture of it, such as one placed in its target."""
        props = at(x, y)
        if scale != 1.0:
            props.update(scaleX=scale, scaleY=scale)
        if not named:
            return place(self.item_symbol(iid), None, frm, to, props)
        return place(self.item_symbol(iid), "obj%d_%d" % (iid, k), frm, to, props)

    def small_item(self, iid, frame, k=0, x=56, y=30, scale=0.7):
        """An item lying in a closed picture: it only shows there (never armed)
        and the closed script hides it once taken."""
        return place(self.item_symbol(iid), "obj%d_%d" % (iid, k), frame, frame, at(x, y, scaleX=scale, scaleY=scale))

    # -------------------------------------------------------------- close-ups
    def backdrop(self, n, frames):
        """The wall, floor, frame and title of spot n's close-up on frames 1..frames."""
        wall = self.wall(n)
        return [place(shape(rect(0, 0, VIEW_W, VIEW_H, fill=shade(wall, 0.97)),
                            rect(0, 330, VIEW_W, 150, fill=shade(wall, 0.88)),
                            rect(10, 48, VIEW_W - 20, VIEW_H - 58, stroke=GREY_DARK, sw=2)), None, 1, frames),
                place(shape(rrect(190, 54, 300, 34, 10, fill=PAPER, stroke=GREY, sw=1)), None, 1, frames),
                parts.words(self.spot_title(n) + " (close-up)", 190, 59, 300, 16, INK, True, 1, frames, 24)]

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
        pad = [place(hit_area(0, 0, CELL_W, CELL_H), None, 1, frames)]
        cap = parts.caption_plate(caption or self.spot_title(n), -8, CELL_H + 4, CELL_W + 16, frames=frames)
        return self.add(self.name("Closed", "m%d" % n),
                        clip([pad] + list(layers) + [cap] + list(over or []), labels=labels or {"a1": 1}, frames=frames))

    def closed_picture(self, n, states, tone=1.0):
        """A closed picture with the furniture on every frame and, per label
        in order, the placements make(frame) return for that state."""
        frames = len(states)
        extra = []
        for i, (_, make) in enumerate(states):
            extra += make(i + 1)
        return self.closed(n, [[place(shape(*self.look(n, 0, 0, CELL_W, CELL_H, tone)), None, 1, frames)], extra],
                           {lab: i + 1 for i, (lab, _) in enumerate(states)}, frames)

    # -------------------------------------------------------------- the whole level
    def _spots(self):
        for n, (v, _, _, _, c, r) in self.spots.items():
            closed, zoom = self.name("Closed", "m%d" % n), self.name("Zoom", "m%d" % n)
            assert closed in self.S and zoom in self.S, "spot m%d lacks its art" % n
            x, y = self.cell(c, r)
            ox, oy = self.origins.get(n, (0, 0))
            self.add(self.name("Spot", "m%d" % n), clip([[
                place(closed, "m%d_2" % n, 1),
                # The open content fills the view area: the spot stands at (x, y).
                place(zoom, "m%d_1" % n, 2, None, at(ox - x, oy - y)),
            ]], labels={"a1": 1, "a2": 2}, frames=2))

    def _views(self, loose, props, over):
        for v, vname, wall, floor in self.views:
            bg = [rect(0, 0, VIEW_W, VIEW_H, fill=wall), rect(0, 300, VIEW_W, 180, fill=floor),
                  rect(0, 296, VIEW_W, 6, fill=shade(floor, 0.8))]
            extra = []
            for iid, (c, r) in loose.get(v, []):
                x, y = self.cell(c, r)
                bg.append(ellipse(x + 20, y + 48, 72, 16, fill=shade(floor, 0.8)))
                extra.append(place(self.item_symbol(iid), "obj%d_0" % iid, props=at(x + CELL_W / 2, y + 34)))
            extra += props.get(v, [])
            spots = [place(self.name("Spot", "m%d" % n), "m%d" % n, props=at(*self.cell(*s[4:6])))
                     for n, s in self.spots.items() if s[0] == v]
            # The view's name on a plate that ends at the arrows' edge and
            # grows leftwards with the name, so a long one never wraps.
            label = "view a%d \u00b7 %s" % (v, vname)
            pw = max(156, math.ceil(0.66 * 13 * len(label)) + 12)
            self.add(self.name("View", v), clip([
                [place(shape(*bg)),
                 place(shape(rrect(620 - pw, 446, pw, 24, 8, fill=PAPER, stroke=GREY, alpha=0.9))),
                 parts.words(label, 620 - pw, 448, pw, 13, INK_SOFT, True, h=22)],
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

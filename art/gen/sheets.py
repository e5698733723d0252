#!/usr/bin/env python3
"""Writes what tools/sheets.sh needs to picture every level: per level an
art document that shows the level's pictures one per frame, and a runner
script that steps through them and screenshots each state.

    python3 art/gen/sheets.py WORKDIR [LEVEL...]   # LEVEL: 1..6 or kit, default 1..6

For level k it writes WORKDIR/level<k>.json, WORKDIR/level<k>.txt and
WORKDIR/level<k>.list (one "file=name" a line: the screenshots in sheet
order). The pictures: each view with its spots as they start and with
every closed picture on its last label, every close-up at each of its
labels, every inner-window page at each of its labels (with the arrows
and the close button where the level puts them), and the level's items in
inventory slots. "kit" pictures every drawing kit.items has (WORKDIR/levelkit.*).
"""

import importlib
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from kit.doc import GREY_DARK, SLATE, at, clip, line, place, rect, render, rrect, shape  # noqa: E402

LEVELS = ["level1", "level2", "level3", "level4", "level5", "level6"]
SLOT_STEP = 62, 72


def labels_in_order(sym):
    return [lab for lab, _ in sorted((sym.get("labels") or {"": 1}).items(), key=lambda kv: kv[1]) if lab]


def chrome(lv, arrows):
    """What the game lays over a level's picture: the in-game bar, the
    inventory column and the level's arrows that show there."""
    out = [place(shape(rect(0, 0, 680, 40, fill=SLATE, alpha=0.9), rect(680, 0, 120, 480, fill="#d5dde3"),
                       line([(680.5, 0), (680.5, 480)], GREY_DARK)))]
    spots = {"Right": (628, 212), "Left": (8, 212), "Down": (308, 432)}
    for a in arrows:
        if a == "Close":
            out.append(place(lv.name("Close", "btn"), None, props=at(612, 68)))
        else:
            out.append(place(lv.name("Arrow", a), None, props=at(*spots[a])))
    return out


def sheet(k):
    lv = importlib.import_module(LEVELS[k - 1] + ".art").build()
    S = dict(lv.S)
    S.update(lv.item_pictures())
    S["SheetSlot"] = clip([[place(shape(rrect(-27, -25, 54, 64, 8, fill="#eef2f5", stroke="#c5cfd6", sw=1)))]])
    frames, script, shots = [], ["# A contact sheet of level %d's pictures (art/gen/sheets.py)." % k], []

    def frame(symbol, props, arrows, states):
        """One frame showing `symbol` as "x"; states: [(name, [goto lines])]."""
        frames.append((symbol, props, arrows))
        n = len(frames)
        script.append("goto main %d" % n)
        for name, gotos in states:
            script.extend(gotos)
            script.append("frames 1")
            script.append("screenshot %s" % name)
            shots.append(name)

    for v, vname, *_ in lv.views:
        spots = [n for n, s in lv.spots.items() if s[0] == v]
        later = []
        for n in spots:
            closed = S[lv.name("Closed", "m%d" % n)]
            labs = labels_in_order(closed)
            if len(labs) > 1:
                later.append("goto main.x.m%d.m%d_2 %s" % (n, n, labs[-1]))
        states = [("a%d_%s" % (v, vname.replace(" ", "_").replace("'", "")), [])]
        if later:
            states.append(("a%d_later" % v, later))
        frame(lv.name("View", v), {}, ["Left", "Right"], states)
    for n in sorted(lv.spots):
        zoom = lv.name("Zoom", "m%d" % n)
        ox, oy = lv.origins.get(n, (0, 0))
        frame(zoom, at(ox, oy), ["Down"],
              [("m%d_%s" % (n, lab), ["goto main.x %s" % lab]) for lab in labels_in_order(S[zoom])])
    p = 1
    while lv.name("Page", p) in S:
        page = lv.name("Page", p)
        frame(page, {}, ["Left", "Right", "Close"],
              [("page%d_%s" % (p, lab), ["goto main.x %s" % lab]) for lab in labels_in_order(S[page])])
        p += 1
    ids = sorted(lv.items)
    per_row = 10
    slots = [place("SheetSlot", None, props=at(60 + SLOT_STEP[0] * (i % per_row), 80 + SLOT_STEP[1] * (i // per_row)))
             for i in range(len(ids))]
    slots += [place(lv.item_symbol(iid), None, props=at(60 + SLOT_STEP[0] * (i % per_row),
                                                         80 + SLOT_STEP[1] * (i // per_row)))
              for i, iid in enumerate(ids)]
    S["SheetItems"] = clip([slots])
    frame("SheetItems", {}, [], [("items", [])])

    layers = [[place(sym, "x", i + 1, None, props) for i, (sym, props, _) in enumerate(frames)],
              [pl for i, (_, _, arrows) in enumerate(frames) for pl in
               [dict(c, **({"from": i + 1} if i else {})) for c in chrome(lv, arrows)]]]
    S["Sheet"] = clip(layers, frames=len(frames))
    return {"root": "Sheet", "symbols": S}, script, shots


def kit_sheet():
    """Every drawing of kit.items as an item picture in a slot, named by its
    drawing, forty to a picture: what a level can choose from."""
    from kit import items
    names = sorted(items.DRAWINGS)
    S = {"SheetSlot": clip([[place(shape(rrect(-27, -25, 54, 64, 8, fill="#eef2f5", stroke="#c5cfd6", sw=1)))]])}
    frames, script, shots = [], ["# The kit's item drawings (art/gen/sheets.py)."], []
    for page in range(0, len(names), 40):
        chunk = names[page:page + 40]
        out = []
        for i, name in enumerate(chunk):
            sym = "KitItem_" + name
            S[sym] = items.picture(i + 1, name, "#b07a4a", name.replace("_", " "))
            x, y = 60 + SLOT_STEP[0] * (i % 10), 80 + SLOT_STEP[1] * (i // 10) * 1.4
            out += [place("SheetSlot", None, props=at(x, y)), place(sym, None, props=at(x, y))]
        frames.append(out)
        script += ["goto main %d" % len(frames), "frames 1", "screenshot drawings%d" % len(frames)]
        shots.append("drawings%d" % len(frames))
    S["Sheet"] = clip([[dict(p, **({"from": i + 1} if i else {})) for i, f in enumerate(frames) for p in f]],
                      frames=len(frames))
    return {"root": "Sheet", "symbols": S}, script, shots


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    out = argv[0]
    levels = [a if a == "kit" else int(a) for a in argv[1:]] or list(range(1, 7))
    os.makedirs(out, exist_ok=True)
    for k in levels:
        doc, script, shots = kit_sheet() if k == "kit" else sheet(k)
        with open(os.path.join(out, "level%s.json" % k), "w", encoding="utf-8") as f:
            f.write(render(doc, "Contact sheet art of level %s." % k))
        with open(os.path.join(out, "level%s.txt" % k), "w", encoding="utf-8") as f:
            f.write("\n".join(script) + "\n")
        with open(os.path.join(out, "level%s.list" % k), "w", encoding="utf-8") as f:
            f.write("\n".join(shots) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

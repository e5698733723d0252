"""Level 1 (class number 6): its art clip LevelMClip6 with six views a1..a6,
their zoom spots m1..m41, the loose items, the view props gate (view a3)
and ladder (view a4), the arrows and the inner window with four pages.
The item pictures Item6_<id>, the inventory page and the flying item are
added to this level's file by the main clip's generator."""

from kit import parts
from kit.doc import at, clip, hold, place, rect, shape, tween
from kit.steps import ANIM

from . import a1, a2, a3, a4, a5, a6, data, layout, pages, things

HEADER = """Level 1 (class number 6): the art clip LevelMClip6, six views a1..a6 with
their zoom spots m1..m41, the loose items, the gate (view a3), the ladder
(view a4), the arrows and the inner window with its four pages.
Its item pictures Item6_<id>, inventory page Content6_page and flying
item Called6_item follow the level's own symbols."""

LOOSE = layout.LOOSE


def gate(lv):
    """The gate of view a3: closed on "a1"; its doors fold aside from "a2"
    to "a3", where item 26 lies in the alcove."""
    w, opened = 240, 2 + ANIM + 6
    return parts.gate_prop(lv, w, 170, 16, (104, 150), (5, 10, 20, 8), "#7d8a84",
                           [lv.item_at(26, w / 2, 100, opened, scale=1.0)], opened)


def ladder(lv):
    """The ladder of view a4: "a1" waits on its drop area; the ladder slides
    into place and rests on "a2" (the label ends the placing animation)."""
    w, h = 112, 200
    done = 2 + ANIM + 1
    drop = parts.drop_area(lv, "ladder", w, h, "a ladder would\nreach the shelf", alpha=0.45)
    body = lv.add(lv.name("Ladder", "body"), clip([[place(shape(
        rect(10, 0, 10, h, fill="#a0826d", stroke="#6f5a4a"),
        rect(w - 20, 0, 10, h, fill="#a0826d", stroke="#6f5a4a"),
        *[rect(20, 14 + 30 * i, w - 40, 7, fill="#b89a74", stroke="#6f5a4a") for i in range(7)]))]]))
    return lv.add(lv.name("Ladder", "prop"), clip([
        [place(drop, "hitMc", 1)],
        [place(body, None, 2, done, at(0, -150, alpha=0.2), keys=[tween(done, "out", y=0, alpha=1)])],
        parts.caption_plate("ladder", w / 2 - 45, h + 4, 90, frames=done),
    ], labels={"a1": 1, "a2": done}, frames=done))


# Close-ups of narrow things (a lamp, a door, a statue) whose drop area the
# form lays over the middle of the thing: it moves to the thing's right,
# where it no longer hides what the words point at.
BESIDE = (9, 11, 12, 17, 18, 21, 33, 37, 39, 40)


def beside_the_thing(lv, box=(150, 110, 380, 250)):
    for n in BESIDE:
        x, y, w, h = things.fit(n, *box)
        for layer in lv.S[lv.name("Zoom", "m%d" % n)]["layers"]:
            for p in layer:
                if p.get("name") == "hitMc":
                    p["props"] = dict(p["props"], x=round(x + w + 16, 1))


def build():
    lv = data.level()
    layout.apply(lv)
    for view in (a1, a2, a3, a4, a5, a6):
        view.build(lv)
    pages.build(lv)
    props = {3: [place(gate(lv), "gate", props=at(*layout.GATE_AT))],
             4: [place(ladder(lv), "ladder", props=at(*layout.LADDER_AT))]}
    beside_the_thing(lv)
    lv.assemble(loose=LOOSE, props=props, pages=4)
    return lv

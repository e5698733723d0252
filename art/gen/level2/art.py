"""Level 2 (class number 7), the toymaker's house: its art clip
LevelMClip7 with four views a1..a4, their zoom spots m1..m38, the loose
items, the attic's ladder leddermc and the inner window with ten pages.
The item pictures Item7_<id> are written into the main art file."""

from kit import parts
from kit.doc import GREY_DARK, INK_SOFT, WHITE, at, clip, place, rect, rrect, shape, text, tween
from kit.steps import ANIM

from . import a1, a2, a3, a4, data, pages

HEADER = """Level 2 (class number 7), the toymaker's house: the art clip LevelMClip7,
four views a1..a4 with their zoom spots m1..m38, the loose items, the
ladder leddermc (view a3), the arrows and the inner window with its ten
pages. Item pictures Item7_<id> come from main.json."""


def ladder(lv):
    """The attic's ladder up to the high shelf m20: "a1" it lacks a rung
    (drop area hitMc), "a2" the rung slides in, "a3" the ladder is whole."""
    w, h = 112, 100
    done = 2 + ANIM
    wood, edge = "#a0826d", "#6f5a4a"
    rungs = [rect(22, 10 + 22 * i, w - 44, 6, fill="#b89a74", stroke=edge) for i in range(5) if i != 2]
    body = [rect(12, 0, 10, h, fill=wood, stroke=edge), rect(w - 22, 0, 10, h, fill=wood, stroke=edge)] + rungs
    drop = lv.add(lv.name("Drop", "ladder"), clip([
        [place(shape(rrect(0, 0, w, 44, 10, fill=WHITE, alpha=0.6), rrect(0, 0, w, 44, 10, stroke=GREY_DARK, sw=2)))],
        [place(text("a rung is\nmissing here", 12, INK_SOFT, "center", w, 36), props=at(0, 4))]]))
    rung = [rect(22, 10 + 22 * 2, w - 44, 6, fill="#c9a87e", stroke=edge)]
    return lv.add(lv.name("Ladder", "prop"), clip([
        [place(shape(*body), None, 1, done)],
        [place(drop, "hitMc", 1, 1, at(0, 34))],
        [place(shape(*rung), None, 2, done, at(-120, 0, alpha=0.2), keys=[tween(done, "out", x=0, alpha=1)])],
        parts.caption_plate("ladder", w / 2 - 45, h + 2, 90, frames=done),
    ], labels={"a1": 1, "a2": 2, "a3": done}, frames=done))


def build():
    lv = data.level()
    for view in (a1, a2, a3, a4):
        view.build(lv)
    pages.build(lv)
    x, y = lv.cell(data.LADDER_CELL[0], data.ROWS[data.LADDER_CELL[1]])
    props = {3: [place(ladder(lv), "leddermc", props=at(x, y - 8))]}
    lv.assemble(loose=data.LOOSE, props=props, pages=10)
    return lv

"""Level 2 (class number 7), the toymaker's house: its art clip
LevelMClip7 with four views a1..a4, their zoom spots m1..m38, the loose
items, the attic's ladder leddermc and the inner window with ten pages.
The item pictures Item7_<id>, the inventory page and the flying item are
added to this level's file by the main clip's generator."""

from kit import parts, scene
from kit.doc import GREY, INK, PAPER, at, clip, ellipse, line, place, poly, rect, rrect, shape, soft_shadow, tween
from kit.steps import ANIM

from . import a1, a2, a3, a4, data, pages

HEADER = """Level 2 (class number 7), the toymaker's house: the art clip LevelMClip7,
four views a1..a4 with their zoom spots m1..m38, the loose items, the
ladder leddermc (view a3), the arrows and the inner window with its ten
pages. Its item pictures Item7_<id>, inventory page Content7_page and flying
item Called7_item follow the level's own symbols."""


# The attic's ladder leans on the wall under the high shelf m20.
LADDER_AT = (530, 130)
LADDER_W, LADDER_H = 64, 192
GAP = 3                       # the missing rung, counted from the top


def ladder(lv):
    """The attic's ladder up to the high shelf m20: "a1" it lacks a rung
    (drop area hitMc over the gap), "a2" the rung slides in, "a3" the
    ladder is whole."""
    w, h = LADDER_W, LADDER_H
    done = 2 + ANIM
    wood, edge = "#a0826d", "#6f5a4a"
    step = h / 8

    def rung(i, fill="#b89a74"):
        return rect(10, step * (i + 0.6), w - 20, 7, fill=fill, stroke=edge, sw=1)

    body = [soft_shadow(w / 2, h, w * 1.3, 12, 0.28),
            rect(2, 0, 9, h, fill=wood, stroke=edge, sw=1.2), rect(w - 11, 0, 9, h, fill=wood, stroke=edge, sw=1.2)]
    body += [rung(i) for i in range(8) if i != GAP]
    dw, dh = 100, 84
    drop = parts.drop_area(lv, "ladder", dw, dh, "a rung is\nmissing here")
    gap_y = step * (GAP + 0.6) + 3
    return lv.add(lv.name("Ladder", "prop"), clip([
        [place(shape(*body), None, 1, done)],
        # Until the rung is in, the shelf above is out of reach.
        [place(shape(rrect(w / 2 - 44, 22, 88, 18, 6, fill="#8f3a36", stroke=PAPER, sw=1)), None, 1, 1),
         parts.centred_text("out of reach", w / 2 - 44, 22, 88, 18, 10, PAPER, True, 1, 1)],
        [place(drop, "hitMc", 1, 1, at(w / 2 - dw / 2, gap_y - dh / 2))],
        [place(shape(rung(GAP, "#c9a87e")), None, 2, done, at(-120, 0, alpha=0.2), keys=[tween(done, "out", x=0, alpha=1)])],
        lv_caption("Ladder", w, h, done),
    ], labels={"a1": 1, "a2": 2, "a3": done}, frames=done))


def lv_caption(s, w, h, frames):
    """The ladder's caption just below its foot."""
    cw = scene.caption_width(s)
    return [place(shape(rrect(w / 2 - cw / 2, h + 4, cw, scene.CAPTION_H, 6, fill=PAPER, stroke=GREY, sw=1, alpha=0.94)),
                  None, 1, frames),
            parts.centred_text(s, w / 2 - cw / 2, h + 4, cw, scene.CAPTION_H, scene.CAPTION_SIZE, INK, True, 1, frames)]


def build():
    lv = data.level()
    for v, _, wall, floor in lv.views:
        lv.set_scene(v, SCENES[v](wall, floor))
    for view in (a1, a2, a3, a4):
        view.build(lv)
    pages.build(lv)
    props = {3: [place(ladder(lv), "leddermc", props=at(*LADDER_AT))]}
    lv.assemble(loose=data.LOOSE, props=props, pages=10)
    return lv


# ------------------------------------------------------------------ the house's rooms
# One house: warm wood and cream walls, lit by a window or a lamp; each
# room its own wall and the few things that make it that room.
def front_room(wall, floor):
    P = scene.room(wall, floor, light=("window", 470), wall_texture="stripes", floor_texture="boards")
    # the little wall shelf the letter tray stands on, a rug before the desk
    P += [rect(214, 186, 108, 6, fill="#8a6240", stroke="#6f5136", sw=1),
          ellipse(170, 336, 300, 44, fill="#b5694f", alpha=0.55), ellipse(200, 342, 240, 32, stroke="#e3c77a", sw=2,
                                                                             alpha=0.6)]
    return P


def workshop(wall, floor):
    P = scene.room(wall, floor, light=("lamp", 220), wall_texture="boards", floor_texture="planks")
    # a tool board on the wall: outlines of the tools that hang there
    P += [rect(396, 76, 120, 84, fill="#b9966c", stroke="#6f5136", sw=2)]
    for i, (x, h) in enumerate(((412, 50), (436, 40), (460, 56), (486, 44))):
        P.append(rect(x, 88, 8, h, fill="#6f5136", alpha=0.5))
    return P


def attic(wall, floor):
    P = scene.room(wall, floor, light=("window", 360), wall_texture="boards", floor_texture="boards")
    # the roof's slopes and a beam across
    P += [poly([(0, 0), (150, 0), (0, 150)], fill="#6f5136"), poly([(680, 0), (530, 0), (680, 150)], fill="#6f5136"),
          rect(0, 40, 680, 14, fill="#7f5f42"), line([(0, 54), (680, 54)], "#5e4430", 2)]
    return P


def toy_shop(wall, floor):
    P = scene.room(wall, floor, light=("window", 230), wall_texture="panels", floor_texture="boards")
    # the shop counter the till stands on, bunting across the wall
    P += [rect(520, 304, 116, 12, fill="#8a6240", stroke="#5e4430", sw=1.5),
          rect(526, 316, 104, 60, fill="#a0784f", stroke="#5e4430", sw=1.5),
          rect(538, 326, 80, 40, stroke="#6f5136", sw=1.2)]
    flags = ["#c0504d", "#e3c77a", "#6f9bb8", "#8fb07a", "#e6a0b4"]
    for i in range(12):
        x = 70 + 46 * i
        P.append(poly([(x, 62), (x + 30, 62), (x + 15, 84)], fill=flags[i % 5]))
    P.append(line([(60, 62), (620, 62)], "#6f5136", 1.5))
    return P


SCENES = {1: front_room, 2: workshop, 3: attic, 4: toy_shop}

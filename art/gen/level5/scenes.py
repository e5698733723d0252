"""The manor's four places, one palette (grey-green stone, dark wood,
brass, a dusk sky), one eye level and one light each: the front garden
with the house's porch behind its fence, the hall lit by a hanging lamp,
the greenhouse in the window's daylight, and the study under its lamp."""

from kit import scene
from kit.doc import ellipse, line, linear, path, poly, rect, rrect, shade, vgrad
from kit.parts import VIEW_W, VIEW_H

STONE = "#9aa39c"
DUSK = ("#7f93b0", "#e9d9c4")


def garden():
    """The garden at dusk: hills, the house's stone front with its porch
    on the left, an iron fence before the porch (the gate in it is m1's
    picture), a path and the lawn on the right."""
    P = scene.outdoor(sky=DUSK, far="hills", ground=("#8fa47a", "#74895f"), far_colour="#7d9182")
    # The moon, low in the dusk.
    P.append(ellipse(560, 70, 34, 34, fill="#f6f0dc", alpha=0.9))
    # The house front: stone courses, a roof edge, a lit window upstairs.
    P.append(rect(0, 40, 330, 290, fill=linear(0, 0, 330, 0, (0, shade(STONE, 0.9)), (1, shade(STONE, 1.05)))))
    for y in range(74, 330, 34):
        P.append(line([(0, y), (330, y)], shade(STONE, 0.8), 1.2))
    P += [rect(326, 40, 8, 290, fill=shade(STONE, 0.7)),
          rect(100, 126, 126, 10, fill=shade(STONE, 0.65)),            # the porch lintel
          rect(100, 320, 140, 12, fill=shade(STONE, 0.7)),             # the porch step
          rect(104, 136, 8, 184, fill=shade(STONE, 0.75)), rect(212, 136, 8, 184, fill=shade(STONE, 0.75))]
    # The path from the gate through the lawn.
    P.append(poly([(236, 430), (318, 430), (330, 480), (200, 480)], fill="#c9bda4"))
    # The fence before the porch, a rail and pickets, both sides of the gate.
    for x0, x1 in ((0, 214), (330, 344)):
        P.append(rect(x0, 352, x1 - x0, 5, fill="#3d4548"))
        P.append(rect(x0, 404, x1 - x0, 5, fill="#3d4548"))
        for x in range(x0 + 6, x1, 16):
            P.append(rect(x, 340, 4, 84, fill="#3d4548"))
            P.append(poly([(x - 2, 340), (x + 6, 340), (x + 2, 332)], fill="#3d4548"))
    # Soft light from the dusk sky: the right side a shade lighter.
    P.append(rect(0, 278, VIEW_W, VIEW_H - 278, fill=linear(0, 0, VIEW_W, 0, (0, "#000000", 0.12), (1, "#000000", 0))))
    return P


def hall():
    """The entrance hall: panelled walls, a stone floor, a hanging lamp."""
    return scene.room("#c9bfae", "#8c7a66", light=("lamp", 340), wall_texture="panels", floor_texture="stone")


def greenhouse():
    """The greenhouse: glass panes in thin frames, a tiled floor, the
    daylight through the glass."""
    P = scene.room("#cfe0d8", "#a9a39a", light=("window", 560), wall_texture="plain", floor_texture="tiles")
    for x in range(96, 640, 64):
        P.append(line([(x, 40), (x, 312)], "#6f8a80", 2))
    for y in (110, 200):
        P.append(line([(56, y), (624, y)], "#6f8a80", 2))
    # Leaves against the glass.
    for x, y, c in ((30, 300, "#6f9f5f"), (630, 300, "#5f8f55"), (20, 250, "#7fae6a")):
        P.append(ellipse(x - 26, y - 40, 52, 80, fill=c, alpha=0.85))
    return P


def study():
    """The study: striped wallpaper, boards, a lamp over the desk side."""
    P = scene.room("#c9c0ae", "#8a7258", light=("lamp", 360), wall_texture="stripes", floor_texture="boards")
    # The little wall shelf the coin bank stands on.
    return P + [rect(516, 210, 92, 8, fill="#6f5a44"), poly([(526, 218), (536, 218), (526, 232)], fill="#5a4632"),
                poly([(588, 218), (598, 218), (598, 232)], fill="#5a4632")]

"""Where things stand in the lighthouse's six places, and the places
themselves: the shore at the tower's foot, the keeper's room, the lamp room,
the workshop, the cellar and the boathouse. One light per view, grey-blue
and white-washed stone throughout, with weathered wood.

Boxes are (x, y, w, h, band) on the view (680 x 480, the bar above y 40;
the arrows at x 8-52 and 628-672 between y 212 and 268 stay clear). A thing
of the "back" band stands on the foot line of the back wall (y 318), one of
the "front" band lower on the floor, and a "wall" thing hangs on it."""

from kit import scene
from kit.doc import ellipse, line, linear, poly, rect, rrect, shade, soft_shadow

FOOT = 318

BOXES = {
    # the shore: the tower's foot with its gate, a ladder up to a ledge, the bell hatch high up
    1: (200, 356, 120, 70, "front"),      # drawer: a weathered chest of drawers on the sand
    2: (470, 196, 66, 60, "wall"),       # gate panel, on the tower beside the gate
    3: (320, 54, 76, 92, "wall"),        # bell hatch, high on the tower
    4: (88, 54, 124, 70, "wall"),        # the ledge where the ladder ends
    5: (264, 192, 172, 128, None),       # the niche behind the gate: the gate draws it
    # the keeper's room
    6: (96, 92, 130, 100, "wall"),       # tide board
    7: (530, 178, 92, 140, "back"),      # wire cage
    8: (80, 336, 130, 86, "front"),      # crate
    9: (300, 200, 110, 62, None),        # radio, on its table
    10: (300, 352, 170, 70, "front"),    # hatch in the floor
    # the lamp room
    11: (74, 214, 130, 104, "back"),     # winch
    12: (446, 118, 84, 76, "wall"),      # locker
    13: (542, 178, 80, 140, "back"),     # cabinet
    14: (262, 80, 156, 238, "back"),     # great lamp
    # the workshop
    15: (72, 222, 190, 96, "back"),      # vice on its bench
    16: (300, 58, 150, 66, "wall"),      # high shelf
    17: (476, 226, 110, 92, "back"),    # safe
    # the cellar
    18: (76, 128, 104, 190, "back"),     # cellar door
    19: (286, 200, 110, 118, "back"),    # pump
    20: (470, 140, 140, 178, "back"),    # dark corner
    # the boathouse
    21: (210, 336, 250, 86, None),       # boat, afloat in the slip
    22: (452, 70, 150, 116, "wall"),     # bells
}

def _tower(x0, x1):
    """The white-washed tower's foot on the shore: round, so lit on the left
    where the sun stands and shading away to the right; its courses, a
    grey-blue band and the stone step it stands on."""
    body = linear(x0, 0, x1, 0, (0, "#dfe5e4"), (0.3, "#f6f8f6"), (0.75, "#e3e8e8"), (1, "#c3cbcd"))
    band = linear(x0, 0, x1, 0, (0, "#8fa7b8"), (0.3, "#a9bfcc"), (1, "#6f8796"))
    out = [rect(x0, 0, x1 - x0, FOOT + 10, fill=body)]
    for y in range(60, FOOT, 38):
        out.append(line([(x0, y), (x1, y)], "#d0d7d8", 1.2))
    out += [rect(x0, 150, x1 - x0, 16, fill=band), rect(x0 - 8, FOOT, x1 - x0 + 16, 14, fill="#b9beb8"),
            soft_shadow((x0 + x1) / 2, FOOT + 16, x1 - x0 + 40, 18, 0.25)]
    return out


def _rocks():
    return [ellipse(596, 300, 70, 34, fill="#8d8f88"), ellipse(630, 318, 60, 28, fill="#7d7f79"),
            ellipse(8, 420, 70, 30, fill="#b9a57e")]


def shore():
    return scene.outdoor(sky=("#9fc0d6", "#e6eef2"), far="sea", ground=("#d8cba8", "#c7b68c")) + _tower(40, 566) + _rocks()


def keepers_room():
    room = scene.room("#e4e6e2", "#a58b6c", light=("window", 470), wall_texture="panels", floor_texture="boards")
    table = [rect(290, 262, 130, 10, fill="#9b7b58", stroke="#5f4a36", sw=1.2),
             rect(300, 272, 8, 46, fill="#6f5a4a"), rect(402, 272, 8, 46, fill="#6f5a4a"),
             scene.floor_shadow(355, FOOT, 130)]
    return room + table


def lamp_room():
    return scene.room("#dde3e8", "#9aa0a4", light=("window", 160), wall_texture="stone", floor_texture="tiles")


def workshop():
    return scene.room("#dcd8cc", "#a59f90", light=("window", 560), wall_texture="boards", floor_texture="boards")


def cellar():
    return scene.room("#bfc4c3", "#8d8a82", light=("lamp", 300), wall_texture="stone", floor_texture="stone")


def boathouse():
    room = scene.room("#d2dde3", "#a9927a", light=("window", 330), wall_texture="boards", floor_texture="boards")
    # the slip: water coming in under the doors, the boat afloat in it
    return room + [poly([(190, 330), (490, 330), (540, 480), (140, 480)], fill="#557c92"),
                   line([(220, 360), (300, 360)], "#86a9bc", 1.5), line([(380, 440), (470, 440)], "#86a9bc", 1.5),
                   line([(190, 330), (140, 480)], "#6f5a4a", 4), line([(490, 330), (540, 480)], "#6f5a4a", 4)]


SCENES = {1: shore, 2: keepers_room, 3: lamp_room, 4: workshop, 5: cellar, 6: boathouse}


def apply(lv):
    """Puts every spot in its place and gives each view its scene."""
    for n, (x, y, w, h, band) in BOXES.items():
        lv.set_box(n, x, y, w, h, band)
    for v, make in SCENES.items():
        lv.set_scene(v, make())

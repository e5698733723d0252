"""The stargazer's house as places: the hallway, the library, the attic
under its roof, the workshop and the terrace under the evening sky. One
eye level and one palette (pale walls, warm wood, slate blue and brass);
each room has one light, and the terrace looks out over the hills."""

import math

from kit import scene
from kit.doc import line, linear, path, poly, radial, rect, shade, vgrad
from kit.parts import VIEW_W, VIEW_H

from .things import BRASS, STAR, _star


def hallway(wall, floor):
    P = scene.room(wall, floor, ("window", 400), "stripes", "tiles")
    # a runner rug down the hall towards the eye
    P.append(poly([(300, scene.FOOT_Y + 2), (420, scene.FOOT_Y + 2), (470, VIEW_H), (250, VIEW_H)],
                  fill=shade("#7a5a6a", 1.0), alpha=0.55))
    return P


def library(wall, floor):
    return scene.room(wall, floor, ("lamp", 300), "panels", "boards")


def attic(wall, floor):
    """The attic: boards on the walls and floor, the roof sloping down on
    both sides with its rafters, lit by a hanging lamp."""
    P = scene.room(wall, floor, ("lamp", 190), "boards", "boards")
    roof = shade(wall, 0.72)
    P += [poly([(0, 0), (250, 0), (0, 190)], fill=roof), poly([(VIEW_W, 0), (440, 0), (VIEW_W, 190)], fill=shade(roof, 0.95))]
    for k in range(4):
        a = 40 + k * 52
        P.append(line([(a, 0), (0, a * 190 / 250)], shade(roof, 0.75), 3))
        P.append(line([(VIEW_W - a, 0), (VIEW_W, a * 190 / 240)], shade(roof, 0.72), 3))
    P.append(rect(0, 0, VIEW_W, 44, fill=shade(roof, 0.85)))
    return P


def workshop(wall, floor):
    P = scene.room(wall, floor, ("lamp", 330), "boards", "stone")
    # a pegboard of tools above the bench
    P.append(rect(250, 120, 150, 66, fill=shade("#b89a74", 0.9), alpha=0.9))
    for i in range(7):
        for j in range(3):
            P.append(rect(258 + i * 21, 128 + j * 20, 3, 3, fill=shade("#b89a74", 0.6)))
    P += [line([(272, 132), (272, 170)], "#6c7276", 4), line([(300, 132), (318, 176)], "#8a6e55", 4),
          line([(346, 132), (346, 162)], "#aab4ba", 3), line([(376, 134), (372, 172)], "#b5694f", 5)]
    return P


def terrace(wall, floor):
    """The terrace at dusk: the first stars over the hills, a stone
    balustrade along the far edge and the paving coming nearer."""
    P = scene.outdoor(sky=("#263a5e", "#e8c7a0"), far="hills", ground=(shade(floor, 0.95), shade(floor, 0.8)),
                      far_colour="#5d6f78")
    for i in range(16):
        x, y = 40 + (i * 151) % 600, 52 + (i * 37) % 120
        P.append(_star(x, y, 2 + i % 3, STAR))
    hy = scene.HORIZON_Y + 40
    P.append(rect(0, hy - 34, VIEW_W, 10, fill=shade(floor, 1.05)))
    for x in range(14, VIEW_W, 30):
        P.append(rect(x, hy - 24, 10, 26, fill=shade(floor, 0.98)))
    P.append(rect(0, hy, VIEW_W, 6, fill=shade(floor, 0.7)))
    for k in range(1, 7):
        y = hy + 6 + k * k * 5
        P.append(line([(0, y), (VIEW_W, y)], shade(floor, 0.75), 1))
    for xf in range(-400, VIEW_W + 400, 90):
        P.append(line([(VIEW_W / 2 + (xf - VIEW_W / 2) * 0.3, hy + 6), (xf, VIEW_H)], shade(floor, 0.78), 1))
    return P


SCENES = {1: hallway, 2: library, 3: attic, 4: workshop, 5: terrace}

# A close-up's backdrop: the surface the thing is made of, in a tone of its own.
SURFACE_TONE = {"wood": "#a58462", "metal": "#8f9ba4", "stone": "#a7a69c", "paper": "#efe8d8", "cloth": "#8b6f7a",
                "plain": "#d8d6d0"}

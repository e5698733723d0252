"""Where level 1's things stand in the six rooms of the house: one eye
level, the back wall down to its foot line, things hung on the wall,
standing against it or lying on the floor nearer the eye, each as large as
such a thing is (a door 190 tall, a cabinet 150, a desk 75, a chest 60, a
wall clock 50 or so), every one a finger's size or more and none over
another or over another's caption.

A box is (x, y, w, h, band); `stand` and `hang` work it out from a
thing's centre, its foot or top, its height and its own shape
(things.ASPECT)."""

from kit import scene

from . import things

BACK, FRONT = 324, 420        # where a thing against the wall and one on the floor nearer stand


def stand(n, cx, h, band="back", foot=None):
    w = things.ASPECT[n] * h
    foot = foot or (FRONT if band == "front" else BACK)
    return n, (round(cx - w / 2, 1), foot - h, round(w, 1), h, band)


def hang(n, cx, top, h):
    w = things.ASPECT[n] * h
    return n, (round(cx - w / 2, 1), top, round(w, 1), h, "wall")


def lie(n, cx, top, h):
    """A thing lying flat on the floor (tiles, a rug): no shadow of its own."""
    w = things.ASPECT[n] * h
    return n, (round(cx - w / 2, 1), top, round(w, 1), h, None)


# The jar's box is wider than the jar: its shelf, and room for the two
# crystals it holds once open.
BOXES = dict([
    # a1, the hall: a window on the right, the tiles in front of the way on.
    hang(2, 200, 96, 72), hang(6, 340, 110, 70), hang(3, 450, 150, 48),
    stand(1, 170, 80), stand(5, 290, 92), stand(4, 470, 70, "front"), lie(7, 240, 372, 52),
    # a2, the study, lit by a lamp hanging from the ceiling.
    hang(12, 110, 60, 70), hang(13, 345, 62, 130), hang(14, 450, 90, 84), (9, (483.0, 130, 64.0, 58, "wall")),
    stand(8, 115, 150), stand(10, 230, 145), stand(15, 360, 72), stand(17, 490, 84), stand(11, 580, 160),
    stand(16, 150, 56, "front"),
    # a3, the courtyard: the garden wall with its gate, the shed, the well.
    hang(22, 500, 190, 56), stand(23, 130, 150), stand(21, 580, 110),
    stand(18, 240, 100, "front"), stand(19, 420, 60, "front"), stand(20, 560, 60, "front"),
    # a4, the workshop: the top shelf high on the right, over the ladder's place.
    hang(24, 120, 70, 64), hang(29, 240, 90, 56), hang(30, 360, 80, 70), hang(31, 360, 230, 60),
    hang(26, 460, 150, 60), hang(28, 560, 56, 50),
    stand(25, 150, 60), stand(27, 250, 70, "front"),
    # a5, the kitchen: a window over the sink.
    hang(35, 570, 100, 70),
    stand(36, 110, 180), stand(33, 210, 160), stand(32, 320, 90), stand(34, 440, 96),
    # a6, the exit hall: the door out in the middle of the back wall.
    hang(41, 580, 110, 60),
    stand(37, 170, 140), stand(39, 340, 190), stand(40, 500, 150), lie(38, 340, 368, 60),
])

# Items lying loose on a floor: view -> [(item, point)].
LOOSE = {2: [(27, {"x": 330, "y": 372})], 5: [(5, {"x": 500, "y": 372})], 6: [(10, {"x": 170, "y": 372})]}

GATE_AT = (220, 150)          # the courtyard gate's top-left corner in the garden wall
LADDER_AT = (504, 132)        # where the ladder stands, under the top shelf

LIGHT = {1: ("window", 560), 2: ("lamp", 250), 4: ("lamp", 460), 5: ("window", 440), 6: ("lamp", 220)}


def scenes(lv):
    """The place of every view: rooms of one house under one light, and
    the courtyard outdoors behind its garden wall."""
    out = {}
    for v, _, wall, floor in lv.views:
        if v == 3:
            out[v] = courtyard(wall, floor)
        else:
            out[v] = house_room(v, wall, floor)
    return out


# One house: every room has the same cornice under the ceiling, the same
# stained-wood skirting and, in the hall, study and exit hall, a painted
# dado of panels below a rail; each room its own wall above it.
WOOD = "#7a5a40"
ROOM = {                      # view: (wall texture, floor texture, dado)
    1: ("stripes", "boards", True), 2: ("plain", "boards", True), 4: ("boards", "boards", False),
    5: ("plain", "tiles", False), 6: ("stripes", "boards", True),
}


def house_room(v, wall, floor):
    from kit.doc import line, linear, poly, rect, rrect, shade
    texture, floor_texture, dado = ROOM[v]
    P = scene.room(wall, floor, light=LIGHT[v], wall_texture=texture, floor_texture=floor_texture)
    x0, x1, foot, top = scene.BACK_X0, scene.BACK_X1, scene.FOOT_Y, scene.TOP
    extra = []
    if dado:
        rail = foot - 92
        paint = shade(wall, 0.86)
        extra += [rect(x0, rail, x1 - x0, foot - rail, fill=paint),
                  rect(x0, rail - 3, x1 - x0, 6, fill=shade(WOOD, 1.25)),
                  line([(x0, rail + 3), (x1, rail + 3)], shade(WOOD, 0.9), 1)]
        for x in range(int(x0) + 14, int(x1) - 50, 70):
            extra.append(rrect(x, rail + 14, 56, foot - rail - 36, 3, fill=shade(paint, 1.04),
                               stroke=shade(paint, 0.84), sw=1.2))
    if v == 5:                # the kitchen: a band of white tiles behind the counter
        band = foot - 80
        extra.append(rect(x0, band, x1 - x0, foot - band, fill="#eeeeea"))
        for y in range(band, foot, 16):
            extra.append(line([(x0, y), (x1, y)], "#cfd2d0", 1))
        for r, y in enumerate(range(band, foot, 16)):
            for x in range(int(x0) + (8 if r % 2 else 0), int(x1), 16):
                extra.append(line([(x, y), (x, min(y + 16, foot))], "#d8dad8", 1))
    # The cornice under the ceiling and the skirting board, both of the house's wood.
    extra += [rect(x0, top, x1 - x0, 7, fill=shade(wall, 0.8)), rect(x0, top + 7, x1 - x0, 3, fill=shade(wall, 0.7)),
              rect(x0, foot - 12, x1 - x0, 12, fill=linear(0, foot - 12, 0, foot, (0, shade(WOOD, 1.15)), (1, WOOD)))]
    if v in (1, 6):           # the halls: a doorway in the left wall, where the house goes on
        extra += side_door(wall)
    # the lamp is the last 4 primitives, the window and its light on the floor the last 6
    keep = 4 if LIGHT[v][0] == "lamp" else 6
    return P[:-keep] + extra + P[-keep:]


def side_door(wall):
    """A door frame on the left side wall, drawn in its perspective."""
    from kit.doc import poly, shade
    x0 = scene.BACK_X0
    def y_at(x, y_back):      # a height on the back wall's corner carried along the side wall to x
        vx, vy = scene.VANISH
        t = (x - vx) / (x0 - vx)
        return vy + (y_back - vy) * t
    a, b = 12, 44             # the door's two edges across the side wall
    top, foot = 140, scene.FOOT_Y
    frame = [(a, y_at(a, top)), (b, y_at(b, top)), (b, y_at(b, foot)), (a, y_at(a, foot))]
    ia, ib = a + 5, b - 4
    inner = [(ia, y_at(ia, top + 8)), (ib, y_at(ib, top + 8)), (ib, y_at(ib, foot)), (ia, y_at(ia, foot))]
    return [poly(frame, fill=shade(WOOD, 1.1)), poly(inner, fill=shade(wall, 0.5))]


def courtyard(wall, floor):
    from kit.doc import line, rect, shade
    P = scene.outdoor(ground=(shade(floor, 1.05), shade(floor, 0.85)))
    stone = "#b9b4a8"
    # The garden wall across the back, its gate opening left for the gate.
    top, foot = 138, 318
    P += [rect(0, top, 680, foot - top, fill=stone), rect(0, top - 8, 680, 10, fill=shade(stone, 0.8))]
    for k, y in enumerate(range(top + 18, foot, 20)):
        P.append(line([(0, y), (680, y)], shade(stone, 0.85), 1))
        for x in range(20 + 30 * (k % 2), 680, 60):
            P.append(line([(x, y - 20), (x, y)], shade(stone, 0.85), 1))
    P.append(rect(0, foot, 680, 10, fill=shade(floor, 0.7), alpha=0.5))
    return P


def apply(lv):
    for n, (x, y, w, h, band) in BOXES.items():
        lv.set_box(n, x, y, w, h, band)
    for v, prims in scenes(lv).items():
        lv.set_scene(v, prims)

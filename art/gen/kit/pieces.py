"""Puzzle pieces later levels need, each a symbol with the frames its
puzzle drives: tiles, code-pad keys, switches, a rotating knob with its
marks, bolts and their track, frog pads and the frog, a text field to type
into, and rows of target slots. kit/samples.py lays one of each out as a
self-check.

Frame conventions (the scripts drive frames, the labels name them):
  tile       frame k shows picture k ("p1", "p2", ...)
  pad key    "up" normal, "lit" pressed (the code's glow goes over either)
  switch     "off", "on"
  knob mark  "in" (its bolt is in), "out"
  frog pad   "empty", "frog" (the frog sits on it)
  slot       "empty", "filled" (showing the item that filled it)
"""

import math

from .doc import (GOLD, GREY, GREY_DARK, INK, PAPER, ROSE, SAGE_DARK, SAND, SAND_DARK, SLATE,
                  SLATE_LINE, WHITE, at, clip, dashed_rect, ellipse, line, place, poly, rect, rrect, shade, shape, text)
from .parts import centred_text


def _states(labels):
    return {lab: i + 1 for i, lab in enumerate(labels)}


# ------------------------------------------------------------------ tiles
def emblem(k, s, colour=SLATE):
    """A simple picture for tile k: 1 a disc, 2 a square, 3 a triangle, 4 a
    diamond, 5 a star, 6 a ring; centred on (0, 0), half size s."""
    if k == 1:
        return [ellipse(-s, -s, 2 * s, 2 * s, fill=colour)]
    if k == 2:
        return [rect(-s * 0.85, -s * 0.85, 1.7 * s, 1.7 * s, fill=colour)]
    if k == 3:
        return [poly([(0, -s), (s, s * 0.8), (-s, s * 0.8)], fill=colour)]
    if k == 4:
        return [poly([(0, -s), (s, 0), (0, s), (-s, 0)], fill=colour)]
    if k == 5:
        pts = [((s if i % 2 == 0 else s * 0.45) * math.cos(math.pi / 2 + i * math.pi / 5),
                -(s if i % 2 == 0 else s * 0.45) * math.sin(math.pi / 2 + i * math.pi / 5)) for i in range(10)]
        return [poly(pts, fill=colour)]
    return [ellipse(-s, -s, 2 * s, 2 * s, stroke=colour, sw=s * 0.35)]


def tile(lv, key, pictures, size=90):
    """A tile of a tile swap, centred on its origin: frame k shows
    pictures[k - 1], a list of primitives centred on (0, 0) that fit a box
    of `size` less a margin (emblem(k, size * 0.3) draws a plain set)."""
    name = lv.name("Tile", key)
    h = size / 2
    face = shape(rrect(-h, -h, size, size, 10, fill=PAPER, stroke=SAND_DARK, sw=2.5),
                 rrect(-h + 5, -h + 5, size - 10, size - 10, 7, stroke=SAND, sw=1.5))
    n = len(pictures)
    return lv.add(name, clip([
        [place(face, None, 1, n)],
        [place(shape(*p), None, k + 1) for k, p in enumerate(pictures)],
    ], labels=_states("p%d" % (k + 1) for k in range(n)), frames=n))


# ------------------------------------------------------------------ keys and switches
def pad_key(lv, key, caption, w=64, h=56):
    """A key of a code pad with its digit or sign, centred on its origin:
    "up", then "lit" while pressed (pushed in a little)."""
    x, y = -w / 2, -h / 2
    return lv.add(lv.name("Key", key), clip([
        [place(shape(rrect(x + 2, y + 4, w, h, 10, fill=SLATE_LINE, alpha=0.3),
                     rrect(x, y, w, h, 10, fill=PAPER, stroke=GREY_DARK, sw=2)), None, 1),
         centred_text(caption, x, y, w, h, 24, SLATE, True, 1, 1)],
        [place(shape(rrect(x, y + 3, w, h, 10, fill=GOLD, stroke=SAND_DARK, sw=2)), None, 2),
         centred_text(caption, x, y + 3, w, h, 24, INK, True, 2, 2)],
    ], labels=_states(["up", "lit"]), frames=2))


def switch_key(lv, key, w=46, h=84):
    """A lever switch, centred on its origin: "off" with the lever down, "on"
    with it up and its lamp lit."""
    name = lv.name("Switch", key)
    x, y = -w / 2, -h / 2
    plate = shape(rrect(x, y, w, h, 8, fill="#e3e6e8", stroke=GREY_DARK, sw=2),
                  rrect(-5, y + 22, 10, h - 34, 5, fill=shade(GREY, 0.7)))
    lamp_off = shape(ellipse(-7, y + 5, 14, 12, fill=shade(GREY, 0.8), stroke=GREY_DARK))
    lamp_on = shape(ellipse(-7, y + 5, 14, 12, fill="#9be06a", stroke=SAGE_DARK))

    def lever(down):
        ky = y + h - 26 if down else y + 24
        return shape(rect(-3, min(ky, 0), 6, abs(ky), fill=SLATE), rrect(-11, ky - 8, 22, 16, 6, fill=ROSE, stroke=SLATE, sw=1.5))
    return lv.add(name, clip([
        [place(plate, None, 1, 2)],
        [place(lamp_off, None, 1), place(lamp_on, None, 2)],
        [place(lever(True), None, 1), place(lever(False), None, 2)],
    ], labels=_states(["off", "on"]), frames=2))


# ------------------------------------------------------------------ knob and bolts
def knob_mark(lv):
    """A mark on the knob's rim: "in" a dark notch, "out" lit."""
    name = lv.name("Mark", "knob")
    if name not in lv.S:
        lv.add(name, clip([[place(shape(ellipse(-7, -7, 14, 14, fill=SLATE, stroke=WHITE, sw=1.5)), None, 1),
                            place(shape(ellipse(-7, -7, 14, 14, fill="#9be06a", stroke=SAGE_DARK, sw=1.5)), None, 2)]],
                          labels=_states(["in", "out"]), frames=2))
    return name


def knob(lv, key, angles, r=64):
    """A knob that the code rotates, centred on its origin. Its pointer
    points up at rotation 0, so the clip's rotation is the angle it shows;
    ticks every 45 degrees stay with the face. Its marks m1.. sit on the rim
    at `angles` (degrees clockwise from up), one per bolt."""
    name = lv.name("Knob", key)
    ticks = []
    for i in range(8):
        a = math.radians(i * 45)
        ticks.append(line([(math.sin(a) * (r - 14), -math.cos(a) * (r - 14)), (math.sin(a) * (r - 6), -math.cos(a) * (r - 6))],
                          GREY_DARK, 2))
    face = shape(ellipse(-r, -r, 2 * r, 2 * r, fill="#d9dde0", stroke=SLATE, sw=3), *ticks,
                 ellipse(-r * 0.55, -r * 0.55, r * 1.1, r * 1.1, fill=shade("#d9dde0", 0.9), stroke=GREY_DARK, sw=1.5),
                 poly([(-7, 0), (0, -r * 0.78), (7, 0)], fill=ROSE, stroke=shade(ROSE, 0.6), sw=1.5),
                 ellipse(-9, -9, 18, 18, fill=SLATE))
    mark = knob_mark(lv)
    marks = [place(mark, "m%d" % (i + 1), props=at(round(math.sin(math.radians(a)) * (r - 24), 2),
                                                    round(-math.cos(math.radians(a)) * (r - 24), 2)))
             for i, a in enumerate(angles)]
    return lv.add(name, clip([[place(face)], marks]))


def bolt(lv, key, length=110, thick=24):
    """A bolt, drawn from its origin to the right: the scripts slide it and
    park it; bolt_track shows where it runs."""
    name = lv.name("Bolt", key)
    return lv.add(name, clip([[place(shape(
        rrect(0, -thick / 2, length, thick, thick / 3, fill="#b9c2c8", stroke=SLATE, sw=2),
        rect(length * 0.18, -thick / 2 + 3, 4, thick - 6, fill=shade("#b9c2c8", 0.75)),
        ellipse(length - thick - 2, -thick / 2 - 6, thick + 4, thick + 12, fill=SLATE, stroke=SLATE_LINE, sw=1.5)))]]))


def bolt_track(x, y, length, travel, thick=24, frm=1, to=None):
    """The groove a bolt slides in from (x, y): its whole run, with a stop at
    the bolt's shut end and a dashed mark where it stands once slid out."""
    return [place(shape(rrect(x - 6, y - thick / 2 - 5, length + travel + 12, thick + 10, 8, fill=shade(PAPER, 0.8),
                              stroke=GREY_DARK, sw=1.5),
                        rect(x - 6, y - thick / 2 - 5, 5, thick + 10, fill=SLATE),
                        *dashed_rect(x + travel, y - thick / 2 - 2, length, thick + 4, GREY_DARK, 6, 4, 1.2)), None, frm, to)]


# ------------------------------------------------------------------ frog hop
def frog(lv):
    """The frog, centred on its origin."""
    name = lv.name("Frog", "frog")
    if name not in lv.S:
        green, dark = "#6f9f5f", "#40653a"
        lv.add(name, clip([[place(shape(
            ellipse(-20, -8, 14, 16, fill=green, stroke=dark, sw=1.5), ellipse(6, -8, 14, 16, fill=green, stroke=dark, sw=1.5),
            ellipse(-18, -18, 36, 30, fill=green, stroke=dark, sw=2),
            ellipse(-13, -22, 10, 10, fill=WHITE, stroke=dark, sw=1.5), ellipse(3, -22, 10, 10, fill=WHITE, stroke=dark, sw=1.5),
            ellipse(-10, -19, 4, 4, fill=INK), ellipse(6, -19, 4, 4, fill=INK),
            line([(-7, 2), (0, 5), (7, 2)], dark, 1.5)))]]))
    return name


def frog_pad(lv, key, number, start=False, r=34):
    """A lily pad numbered `number`, centred on its origin: "empty", then
    "frog" with a frog sitting on it. The pad the frog starts on (start)
    holds it as its child `frog` on "empty" too, which the scripts hide."""
    name = lv.name("Pad", key)
    leaf = shape(ellipse(-r, -r * 0.8, 2 * r, 1.6 * r, fill="#8fbf7a", stroke="#4d7a45", sw=2),
                 poly([(0, 0), (r * 0.9, -r * 0.25), (r * 0.9, r * 0.15)], fill="#b7d8c0"))
    num = centred_text(str(number), -r, r * 0.25, 2 * r, r * 0.5, 13, "#2f4a2a", True, 1, 2)
    f = frog(lv)
    sitting = [place(f, "frog", 1, None, at(0, -2))] if start else []
    return lv.add(name, clip([
        [place(leaf, None, 1, 2)],
        [num],
        sitting + [place(f, None, 2, None, at(0, -2))],
    ], labels=_states(["empty", "frog"]), frames=2))


# ------------------------------------------------------------------ typing
def input_field(name, x, y, w, max_chars=0, size=22, frm=1, to=None, h=None):
    """A text field to type into, named `name`, on a sunken white box with
    a frame and an underline, so it reads as a field before anyone types."""
    h = h or round(size * 1.45 + 14)
    box = shape(rrect(x - 2, y - 2, w + 4, h + 4, 8, fill=shade(GREY, 0.9)),
                rrect(x, y, w, h, 7, fill=WHITE, stroke=SLATE, sw=2),
                line([(x + 10, y + h - 9), (x + w - 10, y + h - 9)], GREY, 1.5))
    field = text("", size, INK, "center", w - 16, h - 10, True, input=True, selectable=True, maxChars=max_chars)
    return [place(box, None, frm, to), place(field, name, frm, to, at(x + 8, y + 5))]


# ------------------------------------------------------------------ slots
def slot(lv, key, iid, w=64, h=70, labels=("empty", "filled")):
    """A target slot, centred on its origin: "empty" a dashed socket, "filled"
    the picture of item iid, the one that filled it (a piece target whose
    scripts drive its slots by other labels names them in `labels`)."""
    name = lv.name("Slot", key)
    socket = shape(rrect(-w / 2, -h / 2, w, h, 10, fill=WHITE, alpha=0.5), *dashed_rect(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6,
                                                                                            GREY_DARK, 7, 5, 1.5))
    full = shape(rrect(-w / 2, -h / 2, w, h, 10, fill=shade(PAPER, 0.95), stroke=SAGE_DARK, sw=2))
    return lv.add(name, clip([
        [place(socket, None, 1), place(full, None, 2)],
        [place(lv.item_symbol(iid), None, 2, None, at(0, -6))],
    ], labels=_states(labels), frames=2))


def piece_slot(lv, key, iid, size=64):
    """A slot of a piece target, centred on its origin: "a1" an empty
    socket, "a2" the piece of item iid sitting in it."""
    name = lv.name("PieceSlot", key)
    if name in lv.S:
        return name
    h = size / 2
    return lv.add(name, clip([
        [place(shape(rrect(-h, -h, size, size, 12, fill=WHITE, alpha=0.55),
                     *dashed_rect(-h + 4, -h + 4, size - 8, size - 8, GREY_DARK, 7, 5, 1.5)), None, 1),
         place(shape(rrect(-h, -h, size, size, 12, fill=shade(PAPER, 0.95), stroke=SAGE_DARK, sw=2.5)), None, 2)],
        [place(lv.item_symbol(iid), None, 2, None, at(0, -6))],
    ], labels={"a1": 1, "a2": 2}, frames=2))


def slot_row(lv, key, items, x, y, step=76, per_row=8, frm=1, to=None):
    """Slots s1..sN of a multi-item target in rows of `per_row` from (x, y):
    slot k is filled by items[k - 1]."""
    out = []
    for k, iid in enumerate(items, 1):
        col, row = (k - 1) % per_row, (k - 1) // per_row
        out.append(place(slot(lv, "%s_%d" % (key, k), iid), "s%d" % k, frm, to, at(x + col * step, y + row * 84)))
    return out


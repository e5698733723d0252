"""Shapes level 4's spots share: staged targets of two or three items, a
rotation dial in its ring, a piece target's row of slots and the state
badges of a closed picture."""

import math

from kit import forms, parts, pieces
from kit.doc import GOLD, GREY_DARK, INK_SOFT, PAPER, ROSE, SLATE, at, ellipse, line, place, poly, shade, shape
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps

AREAS = ("hitMc", "hitMc1", "hitMc2")
DROP = (CX - 100, CY - 55)


def drop_spot(lv, n, box=None, w=200, h=110):
    """Where spot n's close-up puts a drop area: beside the thing when it
    leaves room enough (a tall clock, a well), so the drop area hides none
    of it; else over its middle."""
    x, y, fw, fh = lv.fit(n, box)
    if x + fw + 10 + w <= 670:
        return x + fw + 10, y + (fh - h) / 2
    return DROP


def placed_row(lv, ids, frms, last, y=322, scale=1.0):
    """Pictures of the items already placed, side by side under the drop
    area: item ids[i] from frame frms[i] to `last`."""
    out = []
    for i, (iid, frm) in enumerate(zip(ids, frms)):
        x = CX + (i - (len(ids) - 1) / 2) * 96
        out.append(lv.item_at(iid, x, y, frm, last, named=False, scale=scale))
    return out


def staged(lv, n, stages, gives, done, tap=None, drawn=True, box=None, shows=None):
    """A staged target: stage i waits on its label "a<2i+1>" with its drop
    area (hitMc, hitMc1, hitMc2) and the hit plays "a<2i+2>" on to the next
    stage. stages: [(item, kind, waiting, placing)]. With `tap` (button,
    waiting, opening) a one-shot ClickMc follows the last stage. The last
    label shows `gives`, [(id, k)], under the caption `done`. The closed
    picture shows "a1" untouched, one label per stage done, the last with
    the items lying there when `drawn`. `shows(i, x, y, w, h)`, when given,
    draws what stage i's item changed on the thing itself (primitives), in
    the close-up from its hit on and in the closed picture from its state on."""
    t = Steps()
    waits, hits = [], []
    for i in range(len(stages)):
        waits.append(t.wait("a1") if i == 0 else t.settle("a%d" % (2 * i + 1)))
        hits.append(t.hit("a%d" % (2 * i + 2)))
    k = 2 * len(stages) + 1
    if tap:
        tap_at = t.settle("a%d" % k)
        opened = t.hit("a%d" % (k + 1))
        last = t.settle("a%d" % (k + 2))
    else:
        last = t.settle("a%d" % k)
    col = lv.spots[n][3]
    marks = []
    for i, (item, kind, waiting, placing) in enumerate(stages):
        drop = parts.drop_area(lv, "m%d_%d" % (n, i + 1), 200, 110, kind)
        settled = waits[i + 1] if i + 1 < len(waits) else (tap_at if tap else last)
        marks += [place(drop, AREAS[i], waits[i], waits[i], at(*drop_spot(lv, n, box)))] + hint(waiting, waits[i])
        marks += [parts.glow_ring(hits[i], settled - 1, CX, 322, 60)] + hint(placing, hits[i], settled - 1)
    layers = [
        lv.backdrop(n, last),
        lv.furniture(n, 1, last, box),
        placed_row(lv, [s[0] for s in stages], hits, last),
        marks,
    ]
    if shows:
        fitted = lv.fit(n, box)
        layers.insert(2, [place(shape(*shows(i, *fitted)), None, hits[i], last) for i in range(len(stages))
                          if shows(i, *fitted)])
    if tap:
        button, waiting, opening = tap
        layers.append([parts.button_at(lv, "m%d" % n, button, "ClickMc", tap_at, y=150)] + hint(waiting, tap_at)
                      + [parts.cover_lifts(opened, last - 1, (CX - 120, CY - 70, 240, 140), shade(col, 0.8))]
                      + hint(opening, opened, last - 1))
    layers.append(forms.gives_row(lv, gives, last, CY - 10) + hint(done, last))
    lv.content(n, layers, t)
    count = len(stages)
    def on_thing(f, done_count):
        if not shows:
            return []
        # drawn over the whole thing: the closed picture centres its marks
        # (laid out for a grid cell) on the spot's box
        prims = sum((shows(i, (CELL_W - bw) / 2, (CELL_H - bh) / 2, bw, bh) for i in range(done_count)), [])
        return [place(shape(*prims), None, f, f)] if prims else []

    _, _, bw, bh = lv.box(n)
    states = [("a1", forms.nothing)]
    for i in range(1, count):
        states.append(("a%d" % (i + 1), lambda f, i=i: on_thing(f, i) + parts.badge("%d of %d" % (i, count), f, "#a88f62")))
    states.append(("a%d" % (count + 1), lambda f: on_thing(f, count) + forms.closed_gives(lv, gives if drawn else [], f,
                                                                                        n if drawn else None)))
    lv.closed_picture(n, states)
    return t


def ring(cx, cy, r, goal, frm, to, goal_word):
    """The fixed ring around a rotation dial: a tick every 30 degrees and a
    sun where the dial's pointer must stop (degrees clockwise from up)."""
    prims = [ellipse(cx - r, cy - r, 2 * r, 2 * r, fill=shade(PAPER, 0.95), stroke=SLATE, sw=3)]
    for i in range(12):
        a = math.radians(i * 30)
        prims.append(line([(cx + math.sin(a) * (r - 14), cy - math.cos(a) * (r - 14)),
                           (cx + math.sin(a) * (r - 4), cy - math.cos(a) * (r - 4))], GREY_DARK, 2))
    g = math.radians(goal)
    sx, sy = cx + math.sin(g) * (r + 22), cy - math.cos(g) * (r + 22)
    rays = [line([(sx + math.sin(math.radians(d)) * 12, sy - math.cos(math.radians(d)) * 12),
                  (sx + math.sin(math.radians(d)) * 19, sy - math.cos(math.radians(d)) * 19)], shade(GOLD, 0.7), 2.5)
            for d in range(0, 360, 45)]
    sun = [ellipse(sx - 10, sy - 10, 20, 20, fill=GOLD, stroke=shade(GOLD, 0.6), sw=1.5)] + rays
    tip = [poly([(cx + math.sin(g) * (r - 2) + math.cos(g) * 6, cy - math.cos(g) * (r - 2) + math.sin(g) * 6),
                 (cx + math.sin(g) * (r - 2) - math.cos(g) * 6, cy - math.cos(g) * (r - 2) - math.sin(g) * 6),
                 (cx + math.sin(g) * (r - 16), cy - math.cos(g) * (r - 16))], fill=ROSE)]
    out = [place(shape(*prims, *sun, *tip), None, frm, to)]
    if goal_word:
        out.append(words(goal_word, cx - 150, cy + r + 30, 300, 12, INK_SOFT, False, frm, to, 18))
    return out


def rotation_dial(lv, n, start, goal, frm, to=None, cx=CX, cy=CY - 20):
    """Rotation lock m<n>'s dial `a1` (a knob whose pointer shows its
    angle) at its start angle, inside its ring."""
    dial = pieces.knob(lv, "m%d" % n, [], r=58)
    return ring(cx, cy, 92, goal, frm, to, None) + \
        [place(dial, "a1", frm, to, at(cx, cy, rotation=start))]


def piece_slots(lv, n, iid, count, frm, to, y, step=96, scale=1.0, x=CX):
    """Slots same1..same<count> of a piece target for item iid."""
    sym = pieces.piece_slot(lv, "m%d" % n, iid)
    x0 = x - (count - 1) * step / 2
    return [place(sym, "same%d" % (k + 1), frm, to, at(x0 + step * k, y, scaleX=scale, scaleY=scale))
            for k in range(count)]

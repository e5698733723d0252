"""View a1 (the shore): spots m1 .. m5, the ladder and the gate.

m1 and m2 are locks in a nested close-up; m3, m4 and m5 are locked until the
bells (m22), the ladder and the gate open them, and each holds a prism."""

from kit import answers, forms, parts
from kit.doc import (GREY_DARK, INK, INK_SOFT, PAPER, SAND_DARK, SLATE, WHITE, at, clip, ellipse, hold, place, poly, rect,
                     rrect, shade, shape, text, tween)
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import ANIM, Steps, nested

SWITCH_SCALE = 0.78


PANEL = "#8c979e"


def switch_panel(x, y, w, h, settings=None, lit=False):
    """The gate panel as it stands on the wall: a steel box with a row of
    seven toggle switches under a glass cover and a lamp that lights once
    it is solved. settings: each switch's position (1 up, 2 down), or None
    for all up. The closed picture and the close-up draw the same panel."""
    count = len(answers.dials(3, 2))
    settings = settings or [1] * count
    out = [rrect(x, y, w, h, 6, fill=PANEL, stroke=shade(PANEL, 0.6), sw=2),
           rrect(x + w * 0.06, y + h * 0.22, w * 0.88, h * 0.6, 4, fill=shade(PANEL, 0.55))]
    pitch = w * 0.84 / count
    sw, sh = pitch * 0.5, h * 0.42
    for k, pos in enumerate(settings):
        sx = x + w * 0.08 + pitch * k + (pitch - sw) / 2
        sy = y + h * 0.31
        out.append(rrect(sx, sy, sw, sh, sw * 0.3, fill=shade(PANEL, 0.3)))
        ky = sy + (sh * 0.08 if pos == 1 else sh * 0.52)
        out.append(rrect(sx + sw * 0.12, ky, sw * 0.76, sh * 0.4, sw * 0.25, fill="#e8edf0", stroke=shade(PANEL, 0.5), sw=1))
    out.append(ellipse(x + w - h * 0.2, y + h * 0.05, h * 0.13, h * 0.13, fill="#7ddc6a" if lit else "#5a3a38",
                       stroke=shade(PANEL, 0.5), sw=1))
    # the glass cover's glint
    out.append(poly([(x + w * 0.1, y + h * 0.78), (x + w * 0.22, y + h * 0.25), (x + w * 0.28, y + h * 0.25),
                     (x + w * 0.16, y + h * 0.78)], fill=WHITE, alpha=0.18))
    return out


def m2(lv):
    """The gate panel: seven two-way switches behind a cover; set as the
    punch card shows, they open the gate, and the zoom closes by itself."""
    n = 2
    code = answers.dials(3, 2)
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    sym = parts.dial_symbol(lv, 2)
    step = 84
    x0 = CX - (len(code) - 1) * step / 2 - parts.DIAL * SWITCH_SCALE / 2
    row = [place(shape(rrect(x0 - 20, 150, (len(code) - 1) * step + parts.DIAL * SWITCH_SCALE + 40, 130, 14,
                             fill=shade(PAPER, 0.93), stroke=GREY_DARK, sw=1.5)), None, a2, a2)]
    for k in range(len(code)):
        x = x0 + step * k
        row.append(place(sym, "c%d" % (k + 1), a2, a2, at(x, 172, scaleX=SWITCH_SCALE, scaleY=SWITCH_SCALE)))
        row.append(words("switch %d" % (k + 1), x - 8, 240, parts.DIAL * SWITCH_SCALE + 16, 11, INK_SOFT, False, a2, a2, 16))
    lv.content(n, [
        lv.backdrop(n, a4),
        [place(shape(*switch_panel(150, 110, 380, 170)), None, a1, a1)],
        [parts.button_at(lv, "m2", "lift the cover", "clickmc", a1)] + hint("a panel of seven switches beside the gate", a1),
        nested(row + hint("tap a switch to flip it between 1 and 2", a2), t, "a2"),
        [place(shape(*switch_panel(150, 110, 380, 170, code, True)), None, a3, a4),
         parts.glow_ring(a3, a4 - 1)] + hint("the switches click: the gate is unlocked", a3, a4),
    ], t)
    lv.closed(n, [[place(shape(*switch_panel(16, 10, CELL_W - 32, CELL_H - 14)), None, 1),
                   place(shape(*switch_panel(16, 10, CELL_W - 32, CELL_H - 14, code, True)), None, 2)]],
              {"a1": 1, "a2": 2}, 2)


def m3(lv):
    """The bell hatch opens by itself once the bells have rung: a prism and
    a punch card lie inside."""
    n = 3
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    lid = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(rrect(170, 130, 340, 200, 12, fill=shade(lid, 0.45))), None, 1, a3)],
        [parts.cover_lifts(1, a3 - 1, (170, 130, 340, 200), lid)],
        [lv.item_at(15, CX - 70, CY, a3, k=4), lv.item_at(26, CX + 70, CY, a3)],
        hint("the hatch swings open", 1, a3 - 1) + hint("the hatch is open", a3),
    ], t)
    lv.closed_picture(n, [
        ("a1", lambda f: [words("shut tight", 0, 28, CELL_W, 12, WHITE, True, f, f, 18)]),
        ("a2", lambda f: parts.badge("open", f)),
    ])


def pickup(lv, n, piece, caption):
    """A close-up with one prism lying in it: one label, "a1"."""
    t = Steps()
    t.wait("a1")
    lv.content(n, [
        lv.backdrop(n, 1),
        lv.furniture(n, 1, 1, (170, 150, 340, 170)),
        [lv.item_at(15, CX, CY, 1, k=piece)] + hint(caption, 1),
    ], t)


def m4(lv):
    """The top of the ladder: a prism lies on the ledge."""
    pickup(lv, 4, 1, "on the ledge at the top of the ladder")
    lv.closed_picture(4, [("a1", lambda f: [lv.small_item(15, f, k=1, x=CELL_W / 2, y=20)]),
                          ("a2", forms.nothing)])


def m5(lv):
    """The niche behind the gate: a prism lies in it."""
    pickup(lv, 5, 3, "in the niche behind the gate")
    lv.closed(5, [[place(shape(*lv.look(5, 0, 0, CELL_W, CELL_H)))]])


def ladder(lv):
    """The ladder: "a1" waits on its drop area for a rung; the hit's frame
    "a2" shows it mended at once, so using the rung is never lost."""
    w, h = 112, 200
    drop = lv.add(lv.name("Drop", "ladder"), clip([
        [place(shape(rrect(0, 0, w, h, 10, fill=WHITE, alpha=0.35), rrect(0, 0, w, h, 10, stroke=GREY_DARK, sw=2)))],
        [place(text("a rung is\nmissing", 13, INK, "center", w, 40), props=at(0, 120, mouseEnabled=False))]]))
    rail = "#a0826d"

    def body(broken):
        rungs = [rect(20, 14 + 30 * i, w - 40, 7, fill="#b89a74", stroke="#6f5a4a") for i in range(7) if not (broken and i == 3)]
        return shape(rect(10, 0, 10, h, fill=rail, stroke="#6f5a4a"), rect(w - 20, 0, 10, h, fill=rail, stroke="#6f5a4a"), *rungs)

    return lv.add(lv.name("Ladder", "prop"), clip([
        [place(body(True), None, 1), place(body(False), None, 2)],
        [place(drop, "hitMc", 1)],
        parts.caption_plate("ladder", w / 2 - 45, h + 4, 90, frames=2),
    ], labels={"a1": 1, "a2": 2}, frames=2))


def gate(lv):
    """The gate: shut on "a1"; once the panel's switches are set it swings
    open from "a2" to "a3"."""
    opened = 2 + ANIM + 6
    return parts.gate_prop(lv, 200, 150, 14, (86, 132), (4, 8, 18, 7), "#5f6b66",
                           [words("the gate is open", 14, 70, 172, 13, WHITE, True, opened, opened, 18)], opened)


def build(lv):
    forms.dial_lock(lv, 1, 10, 12, "#b89a74", "a drawer with a lock of four number dials",
                    "the drawer's code is on a note somewhere", "the drawer is open", button="look at the dials")
    m2(lv)
    m3(lv)
    m4(lv)
    m5(lv)
    gx, gy = lv.cell(1, 1)
    return {1: [place(gate(lv), "gate", props=at(gx + 20, gy + 4)),
                place(ladder(lv), "ladder", props=at(*lv.cell(3, 1)))]}

"""View a1 (the shore): spots m1 .. m5, the ladder and the gate.

m1 and m2 are locks in a nested close-up; m3, m4 and m5 are locked until the
bells (m22), the ladder and the gate open them, and each holds a prism."""

from kit import answers, forms, parts, scene
from kit.doc import (GREY_DARK, INK, INK_SOFT, PAPER, SAND_DARK, SLATE, WHITE, at, clip, ellipse, hold, line, place, poly, rect,
                     rrect, shade, shape, text, tween)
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
    _, _, w, h = lv.box(n)
    lv.closed(n, [[place(shape(*switch_panel(0, 0, w, h)), None, 1),
                   place(shape(*switch_panel(0, 0, w, h, code, True)), None, 2)]],
              {"a1": 1, "a2": 2}, 2)


def padlock(cx, cy, s):
    """A padlock of size s centred on (cx, cy): what shows a locked thing."""
    return [ellipse(cx - s * 0.32, cy - s * 0.62, s * 0.64, s * 0.7, stroke="#5d686f", sw=max(2, s * 0.14)),
            rrect(cx - s * 0.5, cy - s * 0.2, s, s * 0.8, s * 0.12, fill="#c9a44e", stroke="#7a6230", sw=1.2),
            ellipse(cx - s * 0.08, cy + s * 0.08, s * 0.16, s * 0.16, fill="#3d3a36")]


def m3(lv):
    """The bell hatch opens by itself once the bells have rung: a prism and
    a punch card lie inside."""
    n = 3
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    lid = lv.spots[n][3]
    box = (230, 100, 220, 270)
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(rrect(box[0] + 16, box[1] + 20, box[2] - 32, box[3] - 36, 40, fill="#2f3a40")), None, 1, a3),
         # the hatch's door, swung back against the wall once open
         place(shape(rrect(box[0] + box[2] - 6, box[1] + 10, 30, box[3] - 20, 10, fill=lid, stroke="#46525a", sw=2)), None, a3, a3)],
        [parts.cover_lifts(1, a3 - 1, box, lid)],
        [lv.item_at(15, CX - 45, CY + 10, a3, k=4), lv.item_at(26, CX + 45, CY + 10, a3)],
        hint("the hatch swings open", 1, a3 - 1) + hint("the hatch is open", a3),
    ], t)
    _, _, w, h = lv.box(n)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, w, h)), None, 1),
         # locked: a bar across it and a padlock
         place(shape(rect(-4, h * 0.55, w + 8, 8, fill="#5d686f"), *padlock(w / 2, h * 0.62, 22)), None, 1),
         place(shape(rrect(6, 10, w - 12, h - 14, 20, fill="#2f3a40"),
                     rrect(w - 14, 6, 14, h - 8, 6, fill=lid, stroke="#46525a", sw=1.5)), None, 2)],
    ], {"a1": 1, "a2": 2}, 2)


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
    """The ledge at the top of the ladder: a prism lies there."""
    pickup(lv, 4, 1, "on the ledge at the top of the ladder")
    _, _, w, h = lv.box(4)
    lv.closed(4, [[place(shape(*lv.look(4, 0, 0, w, h)), None, 1, 2)],
                  [lv.small_item(15, 1, k=1, x=w / 2, y=h * 0.42)]], {"a1": 1, "a2": 2}, 2)


def m5(lv):
    """The niche behind the gate: a prism lies in it. The gate, drawn under
    it, shows the niche shut behind bars or open; the spot itself is only
    the place a finger opens."""
    pickup(lv, 5, 3, "in the niche behind the gate")
    lv.closed(5, [])


RAIL, RUNG, RUNG_NEW, LINE = "#8f7456", "#b89a74", "#e0c79a", "#5f4a36"


def ladder(lv):
    """The ladder against the tower: "a1" waits on its drop area for a
    rung, a gap where the fourth one was; the hit's frame "a2" shows it
    mended at once (so using the rung is never lost), the new rung pale and
    nailed in."""
    w, h = 112, 200
    drop = lv.add(lv.name("Drop", "ladder"), clip([
        [place(shape(rrect(0, 0, w, h, 10, fill=WHITE, alpha=0.18), rrect(0, 0, w, h, 10, stroke=GREY_DARK, sw=1.5)))],
        [place(shape(rrect(6, 116, w - 12, 44, 8, fill=PAPER, alpha=0.92)))],
        [place(text("a rung is\nmissing", 13, INK, "center", w, 40), props=at(0, 118, mouseEnabled=False))]]))

    def body(mended):
        rungs = [rect(20, 14 + 30 * i, w - 40, 7, fill=RUNG, stroke=LINE) for i in range(7) if i != 3]
        if mended:
            rungs += [rect(20, 104, w - 40, 7, fill=RUNG_NEW, stroke=LINE),
                      ellipse(22, 105, 4, 4, fill="#3d3a36"), ellipse(w - 26, 105, 4, 4, fill="#3d3a36")]
        else:
            rungs += [rect(20, 104, 6, 7, fill=RUNG, stroke=LINE), rect(w - 26, 104, 6, 7, fill=RUNG, stroke=LINE)]
        return shape(rect(10, 0, 10, h, fill=RAIL, stroke=LINE), rect(w - 20, 0, 10, h, fill=RAIL, stroke=LINE), *rungs)

    return lv.add(lv.name("Ladder", "prop"), clip([
        [place(shape(scene.floor_shadow(w / 2, h, w)), None, 1, 2)],
        [place(body(False), None, 1), place(body(True), None, 2)],
        [place(drop, "hitMc", 1)],
        parts.caption_plate("Ladder", w / 2 - 40, h + 4, 80, frames=2),
    ], labels={"a1": 1, "a2": 2}, frames=2))


def gate(lv):
    """The gate at the tower's foot: two barred leaves in a stone doorway,
    the niche behind them; shut on "a1", swinging aside from "a2" to "a3"
    once the panel's switches are set. No caption of its own: the niche's
    is under it."""
    w, h, margin = 200, 150, 14
    opened = 2 + ANIM + 6
    dw, dh = 86, 132
    leaf = lv.add(lv.name("Gate", "leaf"), clip([[place(shape(
        rect(0, 0, dw, 8, fill="#55636a"), rect(0, dh - 8, dw, 8, fill="#55636a"), rect(0, dh / 2 - 3, dw, 6, fill="#55636a"),
        *[rect(6 + 18 * i, 0, 6, dh, fill="#4a575e") for i in range(5)],
        *[ellipse(5 + 18 * i, -4, 8, 8, fill="#4a575e") for i in range(5)]))]]))
    inner = [rect(margin, margin - 2, w - 2 * margin, h - margin + 2, fill="#3a454b"),
             rect(margin + 20, 70, w - 2 * margin - 40, 8, fill="#6d756e"),
             poly([(margin, h), (w - margin, h), (w - margin - 14, h - 14), (margin + 14, h - 14)], fill="#2c3539")]
    return lv.add(lv.name("Gate", "prop"), clip([
        [place(shape(rect(0, 0, w, h, fill="#b9beb8", stroke="#8d928c", sw=2),
                     *[line([(0, y), (w, y)], "#a3a8a2", 1) for y in (30, 60, 90, 120)], *inner), None, 1, opened)],
        [place(leaf, None, 1, opened, at(margin, margin + 2), keys=[hold(2, scaleX=1), tween(opened, "inout", scaleX=0.1)]),
         place(leaf, None, 1, opened, at(w - margin, margin + 2, scaleX=-1),
               keys=[hold(2, scaleX=-1), tween(opened, "inout", scaleX=-0.1)])],
        [place(shape(*padlock(w / 2, h / 2 + 8, 20)), None, 1, 1)],
    ], labels={"a1": 1, "a2": 2, "a3": opened}, frames=opened))


def build(lv):
    forms.dial_lock(lv, 1, 10, 12, "#b89a74", "a drawer with a lock of four number dials",
                    "the drawer's code is on a note somewhere", "the drawer is open", button="look at the dials")
    m2(lv)
    m3(lv)
    m4(lv)
    m5(lv)
    gx, gy = lv.box(5)[0] - 14, lv.box(5)[1] - 14
    return {1: [place(gate(lv), "gate", props=at(gx, gy)),
                place(ladder(lv), "ladder", props=at(94, 150))]}

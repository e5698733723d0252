"""View a3 (the lamp room): spots m11 .. m14. The winch m11 takes the two
cog halves and lowers the rung; the great lamp m14 takes the four prisms and
its closed picture plays the ending, Thankyoumc."""

import math

from kit import forms, parts
from kit.doc import (GOLD, INK, INK_SOFT, PAPER, SAGE_DARK, SAND_DARK, SLATE, SLATE_LINE, WHITE, at, clip,
                     dashed_rect, ellipse, hold, line, place, poly, rrect, shade, shape, text, tween)
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps

from . import spots

ENDING_FRAMES = 75


def slot(lv, key, iid, r=34):
    """A slot for one piece: "a1" empty (dashed), "a2" filled with the piece."""
    return lv.add(lv.name("Slot", key), clip([
        [place(shape(ellipse(-r, -r, 2 * r, 2 * r, fill=WHITE, alpha=0.6), *dashed_rect(-r + 6, -r + 6, 2 * r - 12, 2 * r - 12)),
               None, 1),
         place(shape(ellipse(-r, -r, 2 * r, 2 * r, fill="#e7e2d6", stroke=SLATE, sw=2)), None, 2),
         place(lv.item_symbol(iid), None, 2, None, at(0, -4))],
    ], labels={"a1": 1, "a2": 2}, frames=2))


def slot_row(sym, count, frm, to, y, step, scale=1.0, x=CX):
    x0 = x - (count - 1) * step / 2
    return [place(sym, "same%d" % (k + 1), frm, to, at(x0 + step * k, y, scaleX=scale, scaleY=scale)) for k in range(count)]


GEAR_Y, GEAR_R = CY + 10, 84


def winch_near():
    """The winch seen close: its two posts and the rope drum behind, and
    in front the big gear wheel, an iron rim with teeth whose two halves
    are missing: the slots sit inside that rim."""
    iron, dark = spots.IRON, spots.IRON_DARK
    out = [rrect(CX - 170, 100, 26, 270, 4, fill=iron, stroke=dark, sw=2),
           rrect(CX + 144, 100, 26, 270, 4, fill=iron, stroke=dark, sw=2),
           rrect(CX - 146, 118, 292, 58, 10, fill=spots.WOOD, stroke=spots.WOOD_DARK, sw=2)]
    for i in range(9):
        x = CX - 132 + 30 * i
        out.append(line([(x, 118), (x + 12, 176)], "#d8c9a0", 3))
    out.append(line([(CX - 120, 176), (CX - 120, 370)], "#d8c9a0", 4))      # the rope down to the rung
    for k in range(16):                                                     # the gear's teeth
        a = k * math.pi / 8
        c, s_ = math.cos(a), math.sin(a)
        pts = []
        for da, r in ((-0.09, GEAR_R - 2), (-0.06, GEAR_R + 12), (0.06, GEAR_R + 12), (0.09, GEAR_R - 2)):
            pts.append((CX + r * math.cos(a + da), GEAR_Y + r * math.sin(a + da)))
        out.append(poly(pts, fill=iron, stroke=dark, sw=1.5))
    out += [ellipse(CX - GEAR_R, GEAR_Y - GEAR_R, 2 * GEAR_R, 2 * GEAR_R, fill=shade(iron, 1.15), stroke=dark, sw=3),
            ellipse(CX - GEAR_R + 10, GEAR_Y - GEAR_R + 10, 2 * GEAR_R - 20, 2 * GEAR_R - 20, fill="#3f4a50")]
    return out


def m11(lv):
    """The winch: two cog halves in its slots; it turns, the zoom closes and
    the rung it lowered lies in the closed picture."""
    n = 11
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    half = slot(lv, "m11", 4)
    drop = parts.drop_area(lv, "m11", 300, 150, "", alpha=0.2)
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(*winch_near()), None, 1, a3)],
        [place(drop, "hitMc", a1, a1, at(CX - 150, CY - 75))],
        # the two halves go into the gear wheel itself, one either side of its axle
        slot_row(half, 2, 1, a3, GEAR_Y, 76),
        [place(shape(ellipse(CX - 9, GEAR_Y - 9, 18, 18, fill=spots.IRON_DARK)), None, 1, a3)],
        [parts.glow_ring(a2, a3 - 1)] + hint("the winch's gear has two empty halves", a1)
        + hint("the gear is whole: the winch turns", a2, a3),
    ], t)
    lv.closed_picture(n, [
        ("a1", forms.nothing),
        # the rung it lowered lies at its foot, with its caption, inside the spot's box
        ("a2", lambda f: parts.badge("turned", f) + [lv.item_at(14, lv.box(n)[2] / 2, lv.box(n)[3] - 30, f, f, scale=1.0)]),
    ])


def m13(lv):
    """The cabinet: the chisel splits its seal, the screwdriver takes the
    panel off; chalk lies inside."""
    n = 13
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    seal = parts.drop_area(lv, "m13a", 200, 110, "first, a wax seal:\na blade to split it")
    screws = parts.drop_area(lv, "m13b", 200, 110, "then four slotted screws:\na flat blade turns them")
    col = lv.spots[n][3]
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, 1, a4, (170, 120, 340, 230)),
        [place(seal, "hitMc", a1, a1, at(CX - 100, CY - 55)), place(screws, "hitMc1", a2, a2, at(CX - 100, CY - 55))],
        [parts.cover_lifts(a3, a4 - 1, (170, 120, 340, 230), shade(col, 0.8))],
        [lv.item_at(20, CX, CY, a4)] + hint("a cabinet, sealed with wax and screwed shut", a1) + hint("the seal is split; the panel is screwed on", a2)
        + hint("the panel comes off", a3, a4),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(20, 0)], f))])


def ray(angle, frm, to, length=210):
    a = math.radians(angle)
    w = 0.09
    pts = [(0, 0), (length * math.cos(a - w), length * math.sin(a - w)), (length * math.cos(a + w), length * math.sin(a + w))]
    return place(shape(poly(pts, fill=GOLD, alpha=0.55)), None, frm, to, at(0, 0, scaleX=0.1, scaleY=0.1, alpha=0),
                 keys=[tween(min(to, frm + 18), "out", scaleX=1, scaleY=1, alpha=1)])


def ending_clip(lv):
    """Thankyoumc: the great lamp lights, its beams sweep out and a card
    thanks the player. It rests on "a1" (frame 1, nothing drawn) and plays
    from frame 2 to "a2". Its origin is the centre of the view area."""
    end = ENDING_FRAMES
    return parts.ending_clip(lv, "the lighthouse shines again", end, [
        [ray(30 * k, 6 + k, end) for k in range(12)],
        [place(shape(ellipse(-40, -40, 80, 80, fill="#fff6d8", stroke=GOLD, sw=4)), None, 2, end)],
    ], dim=0.55)


def m14(lv):
    """The great lamp: four prisms in its slots light it; the zoom closes and
    the ending plays over the room."""
    n = 14
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    prism = slot(lv, "m14", 15, 30)
    drop = parts.drop_area(lv, "m14", 420, 92, "", alpha=0.2)
    lv.content(n, [
        lv.backdrop(n, a3),
        lv.furniture(n, 1, a3, (255, 90, 170, 186)),
        [place(drop, "hitMc", a1, a1, at(CX - 210, 280))],
        slot_row(prism, 4, 1, a3, 320, 96),
        [parts.glow_ring(a2, a3, CX, 170, 110)] + hint("the lamp's frame has four empty prism slots", a1)
        + hint("all four prisms are in: the lamp lights", a2, a3),
    ], t)
    ending = ending_clip(lv)
    cx, cy, W, H = lv.box(n)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, W, H)), None, 1, 2)],
        slot_row(prism, 4, 1, 1, H * 0.55, 30, 0.4, W / 2),
        [place(shape(ellipse(W * 0.15, H * 0.05, W * 0.7, H * 0.62, fill="#fff6d8", alpha=0.85, stroke=GOLD, sw=2)), None, 2)]
        + parts.badge("lit", 2) + [place(ending, "Thankyoumc", 2, 2, at(CX - cx, CY - cy))],
    ], {"a1": 1, "a2": 2}, 2)


def build(lv):
    m11(lv)
    forms.dial_lock(lv, 12, 5, 3, "#8e9aa6", "a locker with four number dials", "the locker's code is in the logbook",
                    "the locker is open", button="look at the dials")
    m13(lv)
    m14(lv)

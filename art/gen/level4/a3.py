"""View a3 (the attic): spots m14 .. m19. m18 is the attic safe, three dials
in a nested close-up; m16 is the hatch in the attic's roof: two discs in
its sockets, then four bars let out one by one with a knob, and the
ending Thankyoumc plays from its closed picture."""

import math

from kit import forms, parts, pieces
from kit.doc import (GOLD, INK, INK_SOFT, PAPER, SAND_DARK, SAGE_DARK, SLATE, SLATE_LINE, WHITE, at, clip, ellipse,
                     place, rect, rrect, shade, shape, text, tween)
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps, nested

from . import data

# m16's content has its own origin at this point of the view: the scripts
# set the bars' heights in the content's coordinates.
ORIGIN = (0, 332)
SHAFT_X = 104          # the bars' left end
KNOB = (540, 180)      # the knob's centre
ENDING_FRAMES = 96


def numbered_bolt(lv, k, length=130, thick=24):
    """Bar k of the hatch: the kit's bolt with its number on it."""
    base = pieces.bolt(lv, "m16") if lv.name("Bolt", "m16") not in lv.S else lv.name("Bolt", "m16")
    return lv.add(lv.name("Bar", "m16_%d" % k), clip([
        [place(base, props=at(0, 0, scaleX=length / 110))],
        [place(text(str(k), 16, SLATE_LINE, "center", 24, 20, True), props=at(length * 0.35, -11, mouseEnabled=False))],
    ]))


def knob_scale(frm, to):
    """The numbers round the knob: bar k goes out when the pointer points at k."""
    h = data.hatch()
    out = [place(shape(ellipse(KNOB[0] - 100, KNOB[1] - 100, 200, 200, fill=shade(PAPER, 0.96), stroke=SLATE, sw=2)),
                 None, frm, to)]
    for k, a in enumerate(h["angles"], 1):
        r = math.radians(a)
        x, y = KNOB[0] + math.sin(r) * 84, KNOB[1] - math.cos(r) * 84
        out.append(place(shape(ellipse(x - 13, y - 13, 26, 26, fill=WHITE, stroke=SLATE, sw=2)), None, frm, to))
        out.append(parts.centred_text(str(k), x - 13, y - 13, 26, 26, 15, SLATE, True, frm, to))
    return out


def bars(lv, frm, to):
    """The shaft with the four bars stacked in it, bar 1 lowest, at their
    start heights; the gap at the foot where the lowest bar slides out."""
    h = data.hatch()
    top, foot = ORIGIN[1] + h["rest"][-1] - 22, ORIGIN[1] + h["rest"][0] + 22
    out = [place(shape(rrect(SHAFT_X - 16, top, 164, foot - top, 10, fill=shade(PAPER, 0.8), stroke=SLATE, sw=2.5),
                       rect(SHAFT_X + 146, top, 8, foot - top - 34, fill=SLATE),
                       rect(SHAFT_X + 146, foot - 34, 8, 34, fill=shade(GOLD, 0.9))), None, frm, to),
           words("out \u2192", SHAFT_X + 156, foot - 30, 60, 12, INK_SOFT, True, frm, to, 18)]
    out += [place(numbered_bolt(lv, k), "m%d" % k, frm, to, at(SHAFT_X, ORIGIN[1] + y))
            for k, y in enumerate(h["rest"], 1)]
    return out


def ending_clip(lv):
    """Thankyoumc (the kit's ending clip): the hatch's two leaves slide
    apart on the night sky, its stars come out and the card thanks the
    player."""
    end = ENDING_FRAMES
    stars = [ellipse(-300 + (i * 137) % 600, -220 + (i * 89) % 300, 5 + i % 3, 5 + i % 3, fill="#fff6d8")
             for i in range(34)]
    leaf = [rect(-340, -240, 340, 480, fill="#6f7a86", stroke="#4f5964", sw=3)]
    return parts.ending_clip(lv, "the roof opens on the stars", end, [
        [place(shape(*stars), None, 8, end, at(0, 0, alpha=0), keys=[tween(36, alpha=1)])],
        [place(shape(*leaf), None, 2, 40, at(0, 0), keys=[tween(40, "inout", x=-340)]),
         place(shape(*leaf), None, 2, 40, at(340, 0), keys=[tween(40, "inout", x=680)])],
    ], dim=0.92, card_from=44)


def m16(lv):
    """The hatch: "a1" the clock hand lies by it and a button looks at its
    lock; the nested close-up "a2" takes the sun disc (s1) and the moon
    disc (s2) on hitMc; "a3" holds the bars m1..m4, the knob bb with its
    marks and the turn button rr; "a4" swings the hatch's lock open to
    "a5", which closes the zoom so the ending plays."""
    n = 16
    h = data.hatch()
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.wait("a2"), t.hit("a3"), t.wait("a4"), t.settle("a5")
    col = lv.spots[n][3]
    drop = parts.drop_area(lv, "m16", 300, 130, "a sun socket and\na moon socket", alpha=0.3)
    sockets = [place(pieces.slot(lv, "m16_%d" % k, iid), "s%d" % k, a2, a2, at(CX + (k - 1.5) * 120, 210))
               for k, iid in ((1, 10), (2, 11))]
    knob = pieces.knob(lv, "m16", [150, 170, 190, 210])
    lv.content(n, [
        lv.backdrop(n, a5),
        lv.furniture(n, a1, a1, (190, 100, 300, 220)),
        [lv.item_at(17, CX - 200, 320, a1),
         parts.button_at(lv, "m16", "look at the hatch's lock", "ClickMc", a1, y=240)]
        + hint("a hatch in the attic's roof, locked fast", a1),
        nested([place(shape(rrect(CX - 180, 130, 360, 170, 16, fill=shade(col, 1.2), stroke=shade(col, 0.6), sw=3)),
                      None, a2, a2)] + sockets + [place(drop, "hitMc", a2, a2, at(CX - 150, 145))]
               + hint("the lock has two empty sockets: a sun and a moon", a2), t, "a2"),
        nested(bars(lv, a3, a3) + knob_scale(a3, a3)
               + [place(knob, "bb", a3, a3, at(KNOB[0], KNOB[1], rotation=h["start"])),
                  parts.button_at(lv, "m16_turn", "turn the knob", "rr", a3, y=296, x=KNOB[0])]
               + hint("the lowest bar slides out when the knob points at its number", a3, w=520), t, "a3"),
        [place(shape(rrect(90, 90, 500, 280, 16, fill=shade(col, 0.5))), None, a4, a5),
         parts.cover_lifts(a4, a5 - 1, (90, 90, 500, 280), col), parts.glow_ring(a4, a5 - 1)]
        + hint("the last bar is out: the hatch's lock gives", a4, a5 - 1) + hint("the hatch is free", a5),
    ], t, origin=ORIGIN)
    ending = ending_clip(lv)
    cx, cy, w, h = lv.box(n)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, w, h)), None, 1, 2)],
        [lv.small_item(17, 1, x=w - 26, y=h - 18, scale=0.8)],
        parts.badge("open", 2),
    ], {"a1": 1, "a2": 2}, 2, over=[[place(ending, "Thankyoumc", 2, 2, at(CX - cx, CY - cy))]])


def build(lv):
    forms.tap_reveal(lv, 14, [(13, 0)], "open the globe", "a star globe with a seam round it", "the globe is open")
    forms.tap_reveal(lv, 15, [(14, 0), (15, 0)], "open the drawer", "a small drawer", "the drawer is open",
                     animated=False)
    m16(lv)
    forms.tap_reveal(lv, 17, [(18, 0)], "open the door", "a cupboard", "the cupboard is open")
    forms.dial_lock(lv, 18, data.DIAL_POSITIONS[18], 16, "#7d8a96", "a safe with three number dials",
                    "its code is written somewhere", "the safe is open", button="look at the dials", tap="ClickMc",
                    dials="d", count=3)
    forms.item_target(lv, 19, 8, [(19, 0)], "a socket at its foot:\na bar to lever it up", "a lamp stand stuck low",
                      "the stand rises; something falls from its foot", inside=None)

"""The inner window's pages Page8_1 .. Page8_7 (in_1 .. in_7 of InWind): what
an item shows when its slot is pressed.

Pages 3, 4 and 7 are clue pages (the logbook, the note, the punch card);
page 1 is the sea chart, read with the magnifier; pages 2, 5 and 6 take items
and give one back."""

from kit import answers, parts
from kit.doc import (INK_SOFT, PAPER, SAND_DARK, SLATE, WHITE, at, clip, ellipse, place, rect, rrect, shade,
                     shape)
from kit.parts import VIEW_H, VIEW_W, words
from kit.steps import Steps

DROP_AT = (380, 180)


CARD_X0, CARD_X1 = 66, VIEW_W - 66   # clear of the view arrows at either side


def card(lv, k, opener, t, notes):
    """The page's card with its title (what the item is, no number) and a
    line per label, narrow enough to leave the view arrows' places free."""
    frames = t.frames
    w = CARD_X1 - CARD_X0
    out = [[place(shape(rect(0, 0, VIEW_W, VIEW_H, fill="#dfe4e6"),
                        rrect(CARD_X0, 56, w, VIEW_H - 100, 18, fill=PAPER, stroke=SAND_DARK, sw=3)), None, 1, frames)],
           [parts.centred_text(lv.caption(opener), CARD_X0 + 20, 70, w - 90, 36, 22, SLATE, True, 1, frames)]]
    lines = []
    for label, note in notes.items():
        frm, to = t.span(label)
        lines.append(parts.centred_text(note, CARD_X0 + 10, 108, w - 20, 22, 14, INK_SOFT, False, frm, to))
    return out + [lines]


def opener_picture(lv, iid, frames):
    return [place(lv.item_symbol(iid), None, 1, frames, at(170, 260, scaleX=2.2, scaleY=2.2))]


def code_row(code, frm=1, to=None, y=190, label="dial"):
    """A code drawn as numbered discs, first on the left, each named below."""
    r = 70 if len(code) <= 4 else 56
    gap = 110 if len(code) <= 4 else 76
    x0 = VIEW_W / 2 - (len(code) - 1) * gap / 2 - r / 2
    out = []
    for i, d in enumerate(code):
        x = x0 + gap * i
        out.append(place(shape(ellipse(x, y, r, r, fill=WHITE, stroke=SLATE, sw=3)), None, frm, to))
        out.append(parts.centred_text(str(d), x, y, r, r, 34 if r > 60 else 28, SLATE, True, frm, to))
        out.append(parts.centred_text("%s %d" % (label, i + 1), x - 10, y + r + 6, r + 20, 18, 12, INK_SOFT, False, frm, to))
    return out


def one_label():
    t = Steps()
    t.wait("a1")
    return t


def clue_page(lv, k, opener, note, code, label="dial"):
    t = one_label()
    lv.add(lv.name("Page", k), clip(card(lv, k, opener, t, {"a1": note}) + [code_row(code, label=label)],
                                    labels={"a1": 1}))


def page1(lv):
    """The sea chart: faint numbers in one corner; the magnifier makes them
    out (the safe's code, m17)."""
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    drop = parts.drop_area(lv, "in1", 170, 120, "tiny writing:\na lens to read it")
    sea = [place(shape(rrect(80, 150, 520, 230, 12, fill="#cfe1ea", stroke="#7c9aa8", sw=2),
                       ellipse(140, 200, 120, 70, fill="#d9c7a3"), ellipse(420, 280, 90, 50, fill="#d9c7a3")), None, 1, a3)]
    lv.add(lv.name("Page", 1), clip(card(lv, 1, 13, t, {"a1": "A sea chart; something is written very small.",
                                                         "a2": "The magnifier brings the writing up...",
                                                         "a3": "Safe: the numbers, dial by dial."}) + [
        sea,
        [place(drop, "hitMc", a1, a1, at(*DROP_AT))],
        [place(shape(ellipse(380, 170, 160, 160, fill=WHITE, alpha=0.5, stroke=SLATE, sw=4)), None, a2, a3 - 1)],
        code_row(answers.dials(3, 17), a3, a3, y=200),
    ], labels=dict(t.labels), frames=t.frames))


def taker(lv, k, opener, kind, give, give_k, notes):
    """A page that takes one item on "a1", opens on "a2" (the hit's frame,
    for page 2 at once, for page 5 through an animation to "a3") and shows
    what it gives."""
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    last = t.settle("a3") if "a3" in notes else a2
    drop = parts.drop_area(lv, "in%d" % k, 170, 120, kind)
    lv.add(lv.name("Page", k), clip(card(lv, k, opener, t, notes) + [
        opener_picture(lv, opener, last),
        [place(drop, "hitMc", a1, a1, at(*DROP_AT))],
        [place(shape(ellipse(140, 232, 60, 40, fill=shade(SLATE, 0.6), stroke=WHITE, sw=2)), None, a2, last)]
        + ([parts.glow_ring(a2, last - 1, 460, 240, 60)] if last > a2 + 1 else []),
        [lv.item_at(give, 465, 240, last, k=give_k)],
    ], labels=dict(t.labels), frames=t.frames))


def page6(lv):
    """The lantern: its glass, its wick and a turn of the wrench make it
    whole; the lit lantern is taken from the page."""
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    a4, a5 = t.hit("a4"), t.hit("a5")
    a6 = t.settle("a6")
    glass = parts.drop_area(lv, "in6a", 170, 120, "first its glass:\nit has none")
    wick = parts.drop_area(lv, "in6b", 170, 120, "then its wick:\nit has none")
    screw = parts.drop_area(lv, "in6c", 170, 120, "last, a loose cap:\njaws to grip and\nturn it")
    lv.add(lv.name("Page", 6), clip(card(lv, 6, 23, t, {"a1": "An old lantern, empty: first its glass, then its wick.",
                                                         "a2": "The glass goes in...", "a3": "The glass is in; the wick is missing.",
                                                         "a4": "Glass and wick are in; the cap is loose.",
                                                         "a5": "The cap is tight...", "a6": "The lantern burns."}) + [
        opener_picture(lv, 23, a6),
        [place(glass, "hitMc", a1, a1, at(*DROP_AT)), place(wick, "hitMc1", a3, a3, at(*DROP_AT)),
         place(screw, "hitMc2", a4, a4, at(*DROP_AT))],
        [lv.item_at(22, 170, 350, a2, a6, named=False, scale=0.8), lv.item_at(25, 230, 350, a4, a6, named=False, scale=0.8),
         parts.glow_ring(a5, a6, 170, 260, 60)],
        [lv.item_at(24, 465, 240, a6)],
    ], labels=dict(t.labels), frames=t.frames))


def page7(lv):
    """The punch card: seven columns, a hole where a switch of the gate
    panel (m2) stands on 2."""
    t = one_label()
    code = answers.dials(3, 2)
    gap, w = 70, 50
    x0 = VIEW_W / 2 - (len(code) - 1) * gap / 2 - w / 2
    cols = [place(shape(rrect(90, 160, VIEW_W - 180, 200, 12, fill="#efe3c4", stroke=SAND_DARK, sw=2)))]
    for i, d in enumerate(code):
        x = x0 + gap * i
        cols.append(place(shape(rrect(x, 185, w, 80, 8, fill=shade("#efe3c4", 0.9), stroke=SAND_DARK, sw=1),
                                *([ellipse(x + 10, 200, w - 20, w - 20, fill="#3d3a36")] if d == 2 else []))))
        cols.append(parts.centred_text(str(d), x, 272, w, 30, 24, SLATE, True))
        cols.append(parts.centred_text("switch %d" % (i + 1), x - 14, 304, w + 28, 18, 11, INK_SOFT))
    lv.add(lv.name("Page", 7), clip(card(lv, 7, 26, t, {"a1": "Gate panel: a hole means the switch stands on 2."})
                                    + [cols], labels={"a1": 1}))


def build(lv):
    page1(lv)
    taker(lv, 2, 7, "a small keyhole: a key\nwith a round bow", 10, 0, {"a1": "The tackle box is locked.", "a2": "The box is open."})
    clue_page(lv, 3, 2, "Locker: its dials, left to right.", answers.dials(3, 12))
    clue_page(lv, 4, 9, "Drawer: its dials, left to right.", answers.dials(3, 1))
    taker(lv, 5, 11, "four tiny slotted\nscrews: a flat\nblade turns them", 4, 2,
          {"a1": "A tin box, screwed shut.", "a2": "The lid comes off...", "a3": "The tin is open."})
    page6(lv)
    page7(lv)

"""The inner window's pages Page11_1 .. Page11_6 (in_1 .. in_6 of InWind):
what an item shows when its slot is pressed.

Pages 3, 4 and 5 are clue pages (the logbook, the star chart, the
journal); pages 1 and 6 take an item and give one; page 2 opens at a tap."""

from kit import parts
from kit.doc import SAND_DARK, SLATE, at, clip, place, rect, rrect, shade, shape
from kit.parts import VIEW_H, VIEW_W
from kit.steps import Steps

from . import data

ITEM_AT = (470, 250)


def sheet(lv, k, opener, t, notes):
    """The page's sheet, its title, the opener drawn large, and per label a
    line saying what it shows."""
    frames = t.frames
    out = [[place(shape(rect(0, 0, VIEW_W, VIEW_H, fill="#e6e1d6"),
                        rrect(76, 60, VIEW_W - 152, VIEW_H - 110, 18, fill="#faf6ec", stroke=SAND_DARK, sw=3)), None, 1, frames)],
           [parts.centred_text("The %s" % lv.caption(opener).lower(), 90, 76, VIEW_W - 180, 36, 22, SLATE, True, 1, frames)]]
    for label, note in notes.items():
        frm, to = t.span(label)
        out.append([parts.centred_text(note, 80, 112, VIEW_W - 160, 22, 14, SLATE, False, frm, to)])
    return out


def big_opener(lv, iid, frm, to):
    return [place(lv.item_symbol(iid), None, frm, to, at(200, 260, scaleX=2.4, scaleY=2.4))]


def page(lv, k, t, layers):
    lv.add(lv.name("Page", k), clip(layers, labels=dict(t.labels), frames=t.frames))


def taker(lv, k, opener, kind, give, notes, animated):
    """A page that takes one item on "a1" and gives item `give`: at once on
    "a2" (the hit's frame), or after an opening that plays to "a3"."""
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    last = t.settle("a3") if animated else a2
    drop = parts.drop_area(lv, "in%d" % k, 180, 120, kind)
    glow = [parts.glow_ring(a2, last - 1, 200, 260, 80)] if animated else []
    page(lv, k, t, sheet(lv, k, opener, t, notes) + [
        big_opener(lv, opener, 1, last),
        [place(drop, "hitMc", a1, a1, at(ITEM_AT[0] - 90, ITEM_AT[1] - 60))] + glow,
        [lv.item_at(give, ITEM_AT[0], ITEM_AT[1], last)],
    ])


def tapped(lv, k, opener, button, notes, shows):
    """A page that opens at a tap on ClickMc ("a1") and shows `shows` on "a2"."""
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    page(lv, k, t, sheet(lv, k, opener, t, notes) + [
        big_opener(lv, opener, a1, a1),
        [parts.button_at(lv, "in%d" % k, button, "ClickMc", a1, y=330)],
        shows(a2),
    ])


def code_at(n, title):
    return lambda f: parts.code_card(VIEW_W / 2 - 170, 170, data.code(n), title, w=340, frm=f, to=f)


def page3(lv):
    """The logbook: a tap opens it, a second turns to its last entry, the
    chart drawer's code."""
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4")
    cover = shade("#c9a46b", 0.8)
    page(lv, 3, t, sheet(lv, 3, 9, t, {"a1": "A logbook, shut.", "a2": "The logbook opens...",
                                        "a3": "Star notes, page after page.", "a4": "The last entry: the chart drawer's dials."}) + [
        big_opener(lv, 9, a1, a1),
        [parts.button_at(lv, "in3", "open the logbook", "ClickMc", a1, y=330)],
        [place(shape(rrect(140, 150, 400, 220, 10, fill="#f4ecd6", stroke=cover, sw=3)), None, a2, a3),
         parts.cover_lifts(a2, a3 - 1, (140, 150, 400, 220), cover)],
        [parts.button_at(lv, "in3b", "turn to the last page", "ClickMc1", a3, y=330)],
        code_at(8, "Chart drawer, dial by dial")(a4),
    ])


def build(lv):
    taker(lv, 1, 8, "a tiny keyhole\nin the box's lid", 19, {"a1": "A lacquer box, locked.", "a2": "The box is open."}, False)
    tapped(lv, 2, 18, "untie the pouch", {"a1": "A pouch tied with a cord.", "a2": "Something lies in the pouch."},
           lambda f: [lv.item_at(20, ITEM_AT[0] - 130, ITEM_AT[1], f)])
    page3(lv)
    tapped(lv, 4, 1, "unfold the chart", {"a1": "A star chart, folded small.", "a2": "Pencilled in a corner:"},
           code_at(18, "Map chest, dial by dial"))
    tapped(lv, 5, 12, "open the journal", {"a1": "A journal, shut.", "a2": "On its first page:"},
           code_at(7, "Wall safe, dial by dial"))
    taker(lv, 6, 6, "the lens case's\nkeyhole", 21, {"a1": "A lens case, locked.", "a2": "The lock turns...",
                                          "a3": "The case is open."}, True)

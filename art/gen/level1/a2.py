"""View a2 (the study): spots m8 .. m17."""

from kit import forms, parts
from kit.doc import (GOLD, INK_SOFT, ROSE, SAND_DARK, WHITE, at, clip, hold, line, place, rect, rrect, shade, shape, text,
                     tween)
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, button_at, hint
from kit.steps import Steps, nested

from . import data, things


def m8(lv):
    """A loose book: pulling it shows item 25 (no animation)."""
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    lv.content(8, [
        lv.backdrop(8, a2),
        lv.furniture(8, 1, a2),
        # The loose book stands out of the lower row until it is pulled.
        [place(shape(rect(CX - 36, 232, 34, 92, fill=ROSE, stroke=INK_SOFT, sw=2),
                     rect(CX - 36, 232, 34, 10, fill=shade(ROSE, 0.8))), None, a1, a1),
         button_at(lv, "m8", "pull the loose book", "clickmc", a1, y=340)] + hint("one book sticks out", a1),
        [place(shape(rect(CX - 150, 340, 120, 30, fill=ROSE, stroke=INK_SOFT, sw=2)), None, a2, a2),
         place(shape(rect(CX - 36, 232, 34, 92, fill=shade(lv.wall(8), 0.45))), None, a2, a2),
         lv.item_at(25, CX + 60, 300, a2)] + hint("the book is out; a gap behind it", a2),
    ], t)
    W, H = lv.size(8)
    lv.closed_picture(8, [("a1", forms.nothing),
                          ("a2", lambda f: [lv.small_item(25, f, x=W * 0.44, y=H * 0.62, scale=0.6)])])


def m10(lv):
    """The cabinet wants item 27, then item 26; it gives item 29."""
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    first = parts.drop_area(lv, "m10a", 150, 100, "left lock first:\na reader for a tag")
    second = parts.drop_area(lv, "m10b", 150, 100, "then the right: a\ndisc with a star")
    lv.content(10, [
        lv.backdrop(10, a4),
        lv.furniture(10, 1, a4),
        [forms.opening(lv, 10, a3, a4, (CX - 130, CY - 80, 260, 160))],
        [place(first, "hitMc", a1, a1, at(CX - 170, CY - 50))] + hint("two locks: a tag reader left, a star-disc slot right", a1),
        [lv.item_at(27, CX - 95, CY, a2, a4 - 1, named=False, scale=1.3),
         place(second, "hitMc1", a2, a2, at(CX + 20, CY - 50))] + hint("the left lock is open; now a disc with a star", a2),
        [lv.item_at(26, CX + 95, CY, a3, a4 - 1, named=False, scale=1.3),
         parts.cover_lifts(a3, a4 - 1, (CX - 150, CY - 70, 300, 140), shade(lv.spots[10][3], 0.8)),
         parts.glow_ring(a3, a4 - 1)],
        [lv.item_at(29, CX, CY, a4)] + hint("both locks are open", a3, a4),
    ], t)
    lv.closed_picture(10, [("a1", forms.nothing), ("a2", forms.two_stage_badge),
                           ("a3", lambda f: forms.closed_gives(lv, [(29, 0)], f, 10))])


def m13(lv):
    """Drawing the curtain unlocks the niche m14 beside it."""
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    cloth, edge = "#9fb0c4", "#7d8c9c"
    lv.content(13, [
        lv.backdrop(13, a3),
        [place(shape(rect(150, 110, 380, 240, fill="#8e8a82", stroke="#6d6a64", sw=2),
                     rect(290, 160, 100, 140, fill="#5e5b55")), None, 1, a3)],
        [place(shape(rect(150, 110, 190, 240, fill=cloth, stroke=edge, sw=2)), None, 1, a3, at(0, 0),
               keys=[hold(a2, x=0), tween(a3, "inout", x=-150)]),
         place(shape(rect(340, 110, 190, 240, fill=cloth, stroke=edge, sw=2)), None, 1, a3, at(0, 0),
               keys=[hold(a2, x=0), tween(a3, "inout", x=150)])],
        [button_at(lv, "m13", "draw the curtain", "clickmc", a1)] + hint("the curtain hides something", a1),
        hint("a catch clicked: the niche beside it is open now", a2, a3),
    ], t)
    lv.closed_picture(13, [("a1", forms.nothing)])


def m14(lv):
    """The niche, locked until m13; d1 shows it opened; item 28 inside."""
    # Unlocked, the grille is gone: the picture the level shows over the
    # locked one once the curtain's catch has clicked.
    W, H = lv.size(14)
    opened = lv.add(lv.name("Open", "m14"), clip([[place(shape(*lv.look(14, 0, 0, W, H, state="open")))]]))
    t = Steps()
    a1 = t.wait("a1")
    lv.content(14, [
        lv.backdrop(14, a1),
        lv.furniture(14, 1, a1),
        [lv.item_at(28, CX, CY, a1)] + hint("an alcove in the wall", a1),
    ], t)
    lv.closed_picture(14, [
        ("a1", lambda f: [place(opened, "d1", f, f, at(0, 0, visible=False))]),
        ("a2", nothing_left),
    ])


def nothing_left(_frame):
    return []


def m15(lv):
    """The desk's drawer is a nested close-up holding a target for item 38."""
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    drop = parts.drop_area(lv, "m15", 200, 110, "a coin slot\nin the drawer's floor")
    lv.content(15, [
        lv.backdrop(15, a4),
        lv.furniture(15, a1, a1),
        [button_at(lv, "m15", "open the drawer", "clickmc", a1)] + hint("the desk's drawer is shut", a1),
        [place(shape(rrect(120, 100, 440, 270, 12, fill="#b99a78", stroke="#6f5a4a", sw=3),
                     rect(140, 120, 400, 230, fill="#8a6e55")), None, a2, a4)],
        nested([place(drop, "hitMc", a2, a2, at(CX - 100, CY - 55))] + hint("inside the drawer: an empty coin slot", a2), t, "a2"),
        [forms.opening(lv, 15, a3, a4, (CX - 90, CY - 50, 180, 100)),
         lv.item_at(38, CX, CY, a3, a4 - 1, named=False, scale=1.3), parts.glow_ring(a3, a4 - 1)],
        [lv.item_at(39, CX, CY, a4)] + hint("the slot took it: a hidden tray opened", a3, a4),
    ], t)
    lv.closed_picture(15, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(39, 0)], f, 15))])


def m17(lv):
    """The globe takes item 1, then two taps open it; it gives item 36."""
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.hit("a4"), t.settle("a5")
    drop = parts.drop_area(lv, "m17", 200, 110, "the stand wants\na crank to turn it")
    lv.content(17, [
        lv.backdrop(17, a5),
        lv.furniture(17, 1, a5),
        [place(drop, "hitMc", a1, a1, at(CX - 100, CY - 55))] + hint("a globe on a stand; its crank is missing", a1),
        [lv.item_at(1, CX + 150, 300, a2, a5 - 1, named=False, scale=1.1),
         button_at(lv, "m17a", "turn the globe", "clickmc", a2)] + hint("it fits: the globe can turn", a2),
        [button_at(lv, "m17b", "press the latch", "clickmc1", a3),
         place(shape(rrect(CX - 14, 150, 28, 16, 4, fill=GOLD, stroke=INK_SOFT)), None, a3, a3)]
        + hint("a latch showed up on the globe", a3),
        [forms.opening(lv, 17, a4, a5, (CX - 60, CY - 50, 120, 100)),
         parts.cover_lifts(a4, a5 - 1, (CX - 60, CY - 50, 120, 100), lv.spots[17][3]), parts.glow_ring(a4, a5 - 1)],
        [lv.item_at(36, CX, CY, a5)] + hint("the globe is open", a4, a5),
    ], t)
    lv.closed_picture(17, [("a1", forms.nothing), ("a2", lambda f: parts.badge("turns", f, SAND_DARK)),
                           ("a3", lambda f: forms.closed_gives(lv, [(36, 0)], f, 17))])


def clock_hands():
    """The hands back on the close-up's clock face (things.clock in the
    kit's close-up box)."""
    x, y, w, h = things.fit(12, 150, 110, 380, 250)
    cx, cy = x + 0.5 * w, y + 0.34 * h
    return [line([(cx, cy), (cx, cy - 0.2 * h)], "#3f3d39", 5), line([(cx, cy), (cx + 0.18 * w, cy + 0.07 * h)], "#3f3d39", 4)]


def build(lv):
    m8(lv)
    forms.item_target(lv, 9, 18, [(4, 1), (4, 2)], "the lid needs\na grip to lift it", "a jar whose lid has no grip",
                      "the lid comes off")
    m10(lv)
    forms.item_target(lv, 11, 3, [(13, 0)], "an empty socket:\nit wants a bulb", "a lamp with no bulb", "the lamp lights up",
                      inside="light")
    # The clock's little door below the face springs open.
    forms.item_target(lv, 12, 32, [(33, 0)], "the face has\nlost its hand", "the clock has stopped: its hand is gone",
                      "the clock ticks again", pictured=False, gives_y=CY + 70,
                      inside=lambda frm, to: [forms.opening(lv, 12, frm, to, (CX - 55, CY + 30, 110, 84)),
                                              place(shape(*clock_hands()), None, to, to)])
    m13(lv)
    m14(lv)
    m15(lv)
    forms.dial_lock(lv, 16, data.DIAL_POSITIONS[16], 7, "#8e9aa6", "a lockbox with four dials",
                    "the painting in the hall knows the numbers", "the lockbox is open")
    m17(lv)

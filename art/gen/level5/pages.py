"""The inner window's pages Page10_1 .. Page10_4 (in_1 .. in_4 of InWind):
what an item shows when its slot is pressed.

Page 1 is the music box, wound with the wind key; page 2 the satchel with
its letter; page 3 the locked box, with a tray; page 4 the diary, whose
second page gives the frog's path."""

from kit import parts
from kit.doc import GOLD, at, clip, ellipse, line, place, rect, rrect, shade, shape
from kit.parts import CENTRE_X as CX, hint
from kit.steps import Steps

from . import data, shared

DROP = (CX - 100, 190)


def sheet(lv, k, t, layers):
    """A page on the kit's page card, titled with its opener, its picture
    beside the title, and the layers."""
    opener = data.PAGES[k]
    base = parts.page_card("the %s" % lv.caption(opener).lower(), t, {})
    base.append([place(lv.item_symbol(opener), None, 1, t.frames, at(100, 110, scaleX=1.6, scaleY=1.6))])
    lv.add(lv.name("Page", k), clip(base + layers, labels=dict(t.labels), frames=t.frames))


def page1(lv):
    """The music box: the wind key winds it ("a1" hitMc), it plays ("a2"),
    "a3" its drawer holds a brooch."""
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    drop = parts.drop_area(lv, "in1", 200, 110, "a winding hole:\na winding key")
    sheet(lv, 1, t, [
        [place(drop, "hitMc", a1, a1, at(*DROP))] + hint("a music box that has run down", a1),
        [parts.glow_ring(a2, a3 - 1, CX, 240)] + hint("it plays a little tune...", a2, a3 - 1),
        [lv.item_at(30, CX, 250, a3)] + hint("its drawer slides out", a3),
    ])


def page2(lv):
    """The satchel: a letter with the hall chest's code, and a clock bob."""
    t = Steps()
    t.wait("a1")
    sheet(lv, 2, t, [shared.code_card("m14", 4, 4, "a letter: the chest in the hall", x=CX - 200, y=150, frm=1, to=1)
                     + [lv.item_at(31, CX + 200, 230, 1)] + hint("in the satchel: a letter and a clock bob", 1)])


BOX = "#a0826d"


def box_shut(x, y, w, h):
    """The locked box seen from the front: its body, the lid's edge and a
    brass lock plate with its keyhole."""
    d = shade(BOX, 0.6)
    return [rrect(x, y, w, h, 8, fill=BOX, stroke=d, sw=2), rect(x - 6, y - 8, w + 12, 34, fill=shade(BOX, 1.1), stroke=d, sw=2),
            rrect(x + w / 2 - 16, y + 14, 32, 30, 4, fill=GOLD, stroke=d), ellipse(x + w / 2 - 4, y + 22, 8, 10, fill="#3a2d20")]


def box_open(x, y, w, h, tray):
    """The box with its lid thrown back: the dark inside, with its tray in
    it (tray) or a crack in the bare bottom."""
    d = shade(BOX, 0.6)
    P = [rect(x - 6, y - 70, w + 12, 66, fill=shade(BOX, 1.1), stroke=d, sw=2),
         rrect(x, y, w, h, 8, fill=BOX, stroke=d, sw=2), rect(x + 12, y + 10, w - 24, h * 0.55, fill="#3a2d20")]
    if tray:
        P += [rect(x + 16, y + 16, w - 32, h * 0.45, fill=shade(BOX, 1.2), stroke=d)] + \
            [line([(x + 16 + (w - 32) * i / 3, y + 16), (x + 16 + (w - 32) * i / 3, y + 16 + h * 0.45)], d, 1.5) for i in (1, 2)]
    else:
        P.append(line([(x + 40, y + h * 0.5), (x + w / 2, y + h * 0.42), (x + w - 50, y + h * 0.52)], "#15100b", 3))
    return P


def page3(lv):
    """The locked box: the box key opens it ("a1" hitMc), a tap lifts its
    tray ("a3"), the hook pulls out what is stuck under it ("a4" hitMc1),
    "a6" a postcard."""
    t = Steps()
    a1, a2, a3, a4, a5, a6 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4"), t.hit("a5"), t.settle("a6")
    lock = parts.drop_area(lv, "in3a", 200, 110, "the box's lock:\nits own key")
    stuck = parts.drop_area(lv, "in3b", 200, 110, "a card stuck deep:\nhook it out")
    sheet(lv, 3, t, [
        [place(shape(*box_shut(CX - 120, 180, 240, 140)), None, 1, a2),
         place(shape(*box_open(CX - 120, 180, 240, 140, True)), None, a3, a3),
         place(shape(*box_open(CX - 120, 180, 240, 140, False)), None, a4, a5 - 1)],
        [place(lock, "hitMc", a1, a1, at(*DROP))] + hint("a small box, locked", a1),
        [parts.cover_lifts(a2, a3 - 1, (CX - 120, 180, 240, 140), "#a0826d")] + hint("the lid opens", a2, a3 - 1),
        [parts.button_at(lv, "in3", "lift the tray", "ClickMc", a3, y=320)] + hint("the box is open; it has a tray", a3),
        [place(stuck, "hitMc1", a4, a4, at(*DROP))] + hint("under the tray, a card is stuck in a crack", a4),
        [parts.glow_ring(a5, a6 - 1, CX, 240)] + hint("the hook pulls it free...", a5, a6 - 1),
        [lv.item_at(32, CX, 250, a6)] + hint("freed from the crack", a6),
    ])


def page4(lv):
    """The diary: "a1" a tap turns the page, "a2" the frog's path."""
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    path = shared.frog_path()
    sheet(lv, 4, t, [
        [parts.button_at(lv, "in4", "turn the page", "ClickMc", a1)] + hint("an old diary", a1),
        shared.centre_card(["the frog hops, pad by pad:", " \u2192 ".join(str(p) for p in path)], a2, a2, y=170, w=520)
        + hint("\"the frog knows the way home\"", a2),
    ])


def build(lv):
    page1(lv)
    page2(lv)
    page3(lv)
    page4(lv)

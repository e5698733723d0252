"""The inner window's pages Page9_1 .. Page9_4 (in_1 .. in_4 of InWind):
each item that opens a page is looked at close, takes one item on its
drop area hitMc ("a1"), plays open from "a2" and shows what it held on
"a3"."""

from kit import parts
from kit.doc import INK_SOFT, PAPER, radial, SAND_DARK, SLATE, at, clip, ellipse, place, rect, rrect, shade, shape
from kit.parts import VIEW_H, VIEW_W
from kit.steps import Steps

# page: (opener, item it takes, what the drop area says, item it gives, captions of "a1", "a2", "a3")
PAGES = {
    1: (16, 15, "its winding hole:\na key with a ring bow", 35, ("The music box is silent: it needs winding.",
                                       "It plays, and a little drawer springs open...", "In the music box's drawer")),
    2: (2, 13, "the tin's keyhole:\na square-bowed key", 36, ("The tin box is locked.", "The lid opens...", "Inside the tin box")),
    3: (22, 7, "the lamp has nothing\nto hold its flame", 37, ("The lamp has nothing to burn.", "The lamp lights...",
                                                         "The light shows something rolled in its base")),
    4: (23, 30, "a loose sheet:\na pin to push in", 38, ("One sheet of the calendar hangs loose.",
                                                            "Pinned back, it shows what was behind it...",
                                                            "Behind the calendar's sheet")),
}


def page(lv, k):
    opener, _, kind, give, captions = PAGES[k]
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    drop = parts.drop_area(lv, "in%d" % k, 180, 120, kind)
    card = parts.page_card("The %s" % lv.caption(opener).lower(), t, dict(zip(("a1", "a2", "a3"), captions)))
    lv.add(lv.name("Page", k), clip(card + [
        [place(lv.item_symbol(opener), None, 1, a3, at(190, 270, scaleX=2.4, scaleY=2.4))],
        [place(drop, "hitMc", a1, a1, at(380, 190))],
        [place(shape(ellipse(400, 200, 140, 100, fill=shade(PAPER, 0.85), stroke=SAND_DARK, sw=2)), None, a2, a3),
         parts.glow_ring(a2, a3 - 1, 470, 250, 60)],
        [lv.item_at(give, 470, 250, a3)],
        lit(k, a2, a3),
    ], labels=dict(t.labels), frames=t.frames))


def lit(k, frm, to):
    """The lamp's flame once its burner is in (page 3): a warm glow round
    its chimney and a flame in it."""
    if k != 3:
        return []
    return [place(shape(ellipse(130, 180, 120, 130, fill=radial(190, 245, 60, 65, (0, "#fff1b8", 0.85), (1, "#fff1b8", 0))),
                        ellipse(184, 234, 12, 22, fill="#f5b942"), ellipse(187, 241, 6, 12, fill="#fff3c4")),
                  None, frm, to)]


def build(lv):
    for k in PAGES:
        page(lv, k)

"""Views a4 (the workshop: m11 .. m14) and a5 (the archive: m15 .. m18).
The fuse box m11 brings the power back, and the level takes the player to
the library, where the projector starts. The air vent m15 is latched: the
latch on its closed picture frees it. m16 and m18 are dial locks: the
archive safe (the projection's code) and the map chest (the star chart's)."""

from kit import forms, parts
from kit.doc import GOLD, SAND_DARK, at, clip, place, rect, rrect, shade, shape
from kit.level import CELL_H, CELL_W, _moved
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint

from . import data
from .shared import two_stages


def m13(lv):
    """The puzzle box: a star hollow, then a round one; open, it holds a tiny key."""
    two_stages(lv, 13, ["first the star-\nshaped hollow;\nthe round one after", "now the round\nhollow: a coin"],
               ["a puzzle box with a star-shaped hollow in its lid", "the star is in; a round hollow is left",
                "the lid springs open"],
               gives=[(13, 0)], extra=lambda lv, t: [
                   place(shape(*lv.look(13, *lv.zoom_box(13, (150, 100, 380, 240)), state="in")), None, t.frame("a2"),
                         t.frame("a5") - 1),
                   place(shape(*lv.look(13, *lv.zoom_box(13, (150, 100, 380, 240)), state="done")), None, t.frame("a5"))])
    lv.closed_picture(13, [("a1", forms.nothing), ("a2", lambda f: parts.badge("1 of 2", f, SAND_DARK)),
                           ("a3", lambda f: forms.closed_gives(lv, [(13, 0)], f))])


def m15(lv):
    """The air vent: its closed picture has a latch to draw ("a1"); drawn,
    the vent opens to a tap ("a2"); with its cover off the star token lies
    in it ("a3"). Inside, the T-wrench takes the cover off."""
    n = 15
    forms.item_target(lv, n, 14, [(15, 0)], "four bolts\nhold the cover:\na wrench turns them", "an air vent; its cover is bolted on",
                      "the cover comes off", pictured=False, inside=lv.inside(15))
    del lv.S[lv.name("Closed", "m%d" % n)]
    latch = lv.add(lv.name("Latch", "m15"), parts.button("unlatch", 70, 22, size=11))
    _, _, bw, bh = lv.box(n)
    look = [place(shape(*lv.look(n, 0, 0, bw, bh)), None, 1, 2),
            place(shape(*lv.look(n, 0, 0, bw, bh, state="open")), None, 3)]
    # Latched, a brass bar runs across the grille and a padlock hangs on it.
    bar = shape(rect(4, bh / 2 - 5, bw - 8, 10, fill=GOLD, stroke=shade(GOLD, 0.55), sw=1.5),
                rrect(bw - 34, bh / 2 - 12, 3, 8, 1, fill=shade(GOLD, 0.5)),
                rrect(bw - 40, bh / 2 - 4, 18, 16, 3, fill=shade(GOLD, 0.75), stroke=shade(GOLD, 0.45), sw=1.5))
    dx, dy = (bw - CELL_W) / 2, (bh - CELL_H) / 2
    lv.closed(n, [look, [
        place(bar, None, 1),
        place(latch, "ClickMc", 1, 1, at(bw / 2 - 35, bh - 26)),
    ] + [_moved(p, dx, dy) for p in parts.badge("free", 2)] + [lv.small_item(15, 3, x=bw / 2, y=bh / 2 - 4, scale=1.0)]],
        {"a1": 1, "a2": 2, "a3": 3}, 3)


def build(lv):
    forms.item_target(lv, 11, 10, [], "one fuse holder\nstands empty", "the fuse box; one holder is empty",
                      "the lights come on all over the house", inside=lv.inside(11, "lit"))
    forms.item_target(lv, 12, 2, [(12, 0)], "the press's screw\nhas no handle:\na lever fits", "an old press, its handle gone",
                      "the press lifts: a journal lay under it", inside=lv.inside(12, "done"))
    m13(lv)
    forms.pickup(lv, 14, 14, "a T-wrench lies on the tool shelf")
    m15(lv)
    forms.dial_lock(lv, 16, data.DIAL_POSITIONS[16], 16, "#7b8790", "an archive safe with four dials",
                    "dials of 1 to 9; the code was on a wall", "the safe door swings open", button="look at the dials",
                    tap="ClickMc", dials="d")
    forms.item_target(lv, 17, 3, [(17, 0)], "something glints\ndown there: a hook\ncould fish it up",
                      "a floor grate; something glints below", "the hook brings up a key")
    forms.dial_lock(lv, 18, data.DIAL_POSITIONS[18], 18, "#8f6f52", "a map chest with four dials",
                    "dials of 1 to 10; the code is on the star chart", "the chest lid lifts", button="look at the dials",
                    tap="ClickMc", dials="d")
    lv.reopen(16)
    lv.reopen(18)

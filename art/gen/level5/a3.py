"""View a3 (the conservatory): spots m17 .. m25.

The owl statue m17 takes the two stones and the two owl eyes; the fuse
box m18 takes the fuse and then every switch on; the frog pond m20 fills
with the crank and its frog must hop the diary's path."""

from kit import forms, parts, pieces
from kit.doc import INK_SOFT, SAND_DARK, SLATE, at, ellipse, place, rect, rrect, shade, shape
from kit.level import CELL_H, CELL_W
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import ANIM, Steps, nested

from . import scenes, shared


def piece_slots(lv, key, scale, x0, y, step, frm=1, to=None):
    """The owl's four sockets: same1, same2 (stones, its crown) and eye1,
    eye2 (its eyes), each "a1" empty and "a2" filled."""
    out = []
    for prefix, iid, dy in (("same", 3, -84), ("eye", 8, 0)):
        sym = pieces.slot(lv, "%s_%s" % (key, prefix), iid, labels=("a1", "a2"))
        for k in (1, 2):
            out.append(place(sym, "%s%d" % (prefix, k), frm, to,
                             at(x0 + (k - 1) * step, y + dy * scale, scaleX=scale, scaleY=scale)))
    return out


def m17(lv):
    """The owl statue: "a1" its four empty sockets and a tap to look closer,
    "a2" the drop area over the sockets (any piece), "a3" all four in: the
    owl's beak opens, "a4" the owl key."""
    n = 17
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    col = lv.spots[n][3]
    drop = parts.drop_area(lv, "m17", 300, 170, "empty sockets:\ntwo stones, two eyes", alpha=0.3)
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, 1, a4, (200, 90, 280, 280)),
        piece_slots(lv, "m17", 1.0, CX - 60, 240, 120, 1, a2),
        [parts.button_at(lv, "m17", "look closer", "ClickMc", a1, y=320)]
        + hint("a stone owl: two sockets in its crown, two for its eyes", a1, w=480),
        nested([place(drop, "hitMc", a2, a2, at(CX - 150, 130))] + hint("the owl's crown and eyes are empty", a2), t, "a2"),
        [parts.glow_ring(a3, a4 - 1, CX, 200, 100)] + hint("the owl's eyes shine; its beak opens", a3, a4 - 1)
        + hint("in the owl's beak", a4),
        [lv.item_at(17, CX, CY + 40, a4)],
    ], t)
    _, _, bw, bh = lv.box(n)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, bw, bh)), None, 1, 2)],
        piece_slots(lv, "m17c", 0.2, bw * 0.39, bh * 0.37, bw * 0.22, 1, 1),
        shared.tag(lv, n, "open", 2) + [lv.small_item(17, 2, x=bw / 2, y=bh * 0.55, scale=0.6)],
    ], {"a1": 1, "a2": 2}, 2)


def m18(lv):
    """The fuse box: "a1" the fuse goes in (hitMc), "a2", "a3" seven switches
    d1..d7 to set as its label says, "a4" the box opens, "a5" two weights."""
    n = 18
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4"), t.settle("a5")
    col = lv.spots[n][3]
    goal = shared.switch_goal()
    sym = pieces.switch_key(lv, "m18")
    switches = [place(sym, "d%d" % (k + 1), a3, a3, at(CX - 240 + 80 * k, 200)) for k in range(len(goal))]
    names = {1: "down", 2: "up"}
    label = "all seven up" if set(goal) == {2} else " ".join(names[g] for g in goal)
    drop = parts.drop_area(lv, "m18", 200, 110, "an empty\nfuse holder")
    lv.content(n, [
        lv.backdrop(n, a5),
        [place(shape(rrect(80, 92, 520, 284, 14, fill=col, stroke=shade(col, 0.6), sw=3)), None, 1, a5)],
        [place(drop, "hitMc", a1, a1, at(CX - 100, CY - 55))] + hint("a fuse box with an empty holder", a1),
        [parts.glow_ring(a2, a3 - 1)] + hint("the fuse is in; the box hums", a2, a3 - 1),
        switches + [place(shape(rrect(CX - 130, 104, 260, 40, 8, fill="#f4f1ea", stroke=SLATE, sw=2)), None, a3, a3),
                    words("label: " + label, CX - 130, 112, 260, 16, SLATE, True, a3, a3, 24)]
        + hint("tap a switch to flip it up; it stays up", a3),
        [parts.cover_lifts(a4, a5 - 1, (80, 92, 520, 284), shade(col, 1.1))] + hint("the fuse box's door opens", a4, a5 - 1)
        + hint("inside the fuse box", a5),
        forms.gives_row(lv, [(18, 0), (19, 0)], a5),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: parts.badge("fuse in", f))])


def m19(lv):
    """The lamp post: the handle opens its little door, the bulb lights it;
    a chip lies in its base."""
    shared.Chain(lv, 19, [
        ("drop", "a little door:\nits pull handle", 14, "a lamp post; its little door has no handle", "the door opens"),
        ("drop", "an empty\nlamp socket", 21, "the lamp's socket is empty", "the lamp lights up"),
    ], [(20, 0)], "in the lamp post's base")
    lv.closed_picture(19, [("a1", forms.nothing), ("a2", lambda f: parts.badge("1 of 2", f, SAND_DARK)),
                           ("a3", lambda f: forms.closed_gives(lv, [(20, 0)], f))])


def m20(lv):
    """The frog pond: "a1" the crank opens its sluice (hitMc), "a2", "a3"
    nine lily pads m1..m9, the frog on pad 2; "a4" the frog's last hop, "a5"
    sheet music floats up."""
    n = 20
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4"), t.settle("a5")
    water = "#6aa6a0"
    drop = parts.drop_area(lv, "m20", 200, 110, "a sluice wheel\nwith no crank")
    pads = []
    for p in range(1, 10):
        r, c = divmod(p - 1, 3)
        pads.append(place(pieces.frog_pad(lv, "m20_%d" % p, p, start=(p == 2)), "m%d" % p, a3, a3,
                          at(CX - 130 + 130 * c, 140 + 84 * r)))
    lv.content(n, [
        lv.backdrop(n, a5),
        [place(shape(ellipse(90, 96, 500, 284, fill=shade(water, 0.8), stroke=shade(water, 0.5), sw=3)), None, 1, 1),
         place(shape(ellipse(90, 96, 500, 284, fill=water, stroke=shade(water, 0.5), sw=3)), None, a2, a5)],
        [place(drop, "hitMc", a1, a1, at(CX - 100, CY - 55))] + hint("a dry pond; its sluice wheel lacks a crank", a1),
        [parts.glow_ring(a2, a3 - 1)] + hint("water fills the pond", a2, a3 - 1),
        pads + hint("tap a pad and the frog hops onto it; a wrong hop sends it back", a3, w=500),
        hint("the frog croaks; something floats up", a4, a5 - 1) + [parts.glow_ring(a4, a5 - 1)],
        [lv.item_at(37, CX, CY, a5)] + hint("floating on the pond", a5),
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: parts.badge("water", f)),
                          ("a3", lambda f: forms.closed_gives(lv, [(37, 0)], f))])


def build(lv):
    lv.set_scene(3, scenes.greenhouse())
    m17(lv)
    m18(lv)
    m19(lv)
    m20(lv)
    forms.tap_reveal(lv, 21, [(21, 0), (4, 0)], "tip the urn over", "a heavy urn, something rattles inside",
                     "the urn tips: two things roll out")
    forms.item_target(lv, 22, 29, [(24, 0)], "a slot for a\nfortune ticket", "an automaton with a ticket slot",
                      "the automaton whirs and bows")
    forms.dial_lock(lv, 23, 4, 23, "#9d8467", "a cupboard with four dials of 1 to 4", "its code is on a clock face",
                    "the cupboard is open", button="look at the dials", tap="ClickMc", dials="d")
    from .a1 import clue_digit
    clue_digit(lv, 24, 3, "a mosaic on the floor")
    forms.dial_lock(lv, 25, 6, [25, 26], "#8c979e", "a trunk with four dials of 1 to 6", "its code shows in candle shadows",
                    "the trunk is open", button="look at the dials", tap="ClickMc", dials="d")

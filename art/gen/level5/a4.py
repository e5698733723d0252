"""View a4 (the study): spots m26 .. m32.

The safe m30 opens with the digits of the plaque, the portrait and the
mosaic; the seed tray m28 grows the stone bench's pattern; the map table m32
takes the star map and the owl key and sends the player back to the garden,
where the old tree then gives its last two things."""

from kit import forms, parts
from kit.doc import SAND_DARK, at, place, rrect, shade, shape
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint
from kit.steps import ANIM, Steps, nested

from . import scenes, shared, things


def m27(lv):
    """The machine: "a1" a tap opens its front, "a2" (nested) a bare lever
    socket (hitMc), "a3" the lever is pulled: the machine works, "a4" the
    second owl eye rolls out."""
    n = 27
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    col = lv.spots[n][3]
    drop = parts.drop_area(lv, "m27", 200, 110, "a socket for\na long lever")
    lv.content(n, [
        lv.backdrop(n, a4),
        lv.furniture(n, 1, a4),
        [parts.button_at(lv, "m27", "open its front", "ClickMc", a1)] + hint("a machine of cogs behind a panel", a1),
        nested([place(shape(rrect(170, 110, 340, 220, 12, fill=shade(col, 0.5))), None, a2, a2),
                place(drop, "hitMc", a2, a2, at(CX - 100, CY - 55))] + hint("inside: a socket where a lever goes", a2), t, "a2"),
        [parts.glow_ring(a3, a4 - 1)] + hint("the lever turns the cogs", a3, a4 - 1) + hint("it spat something out", a4),
        [lv.item_at(8, CX, CY, a4, k=2)],
    ], t)
    lv.closed_picture(n, [("a1", forms.nothing), ("a2", lambda f: forms.closed_gives(lv, [(8, 2)], f))])


def seed_clue(lv):
    """What the seeds grow into in the seed tray: leaves laid out as the
    stone bench's tiles must end."""
    def inside(first, last):
        # The shoot comes up from the tray's soil, right of the title; the
        # pattern it shows hangs before the trestles, below the tray.
        pattern, w, h = shared.tile_pattern("m2", CX - 110, 250, 50, last, last, "the stone bench's tiles")
        return [forms.sprout(first, last, CX + 130, 188)] + pattern
    return inside


def m32(lv):
    """The map table: the star map, then the owl key in its drawer."""
    # The map lies in the table's frame once it is put in (the table as the
    # close-up draws it: its box fitted into the chain's, things.map_table).
    bw, bh = lv.box(32)[2:]
    k = min(380 / bw, 250 / bh)
    fw, fh = min(380, max(bw * k, 240)), min(250, max(bh * k, 180))
    fx, fy = 150 + (380 - fw) / 2, 110 + (250 - fh) / 2

    def in_frame(iid, frm, to):
        return [place(shape(*things.state("map_table", "map in", fw, fh, lv.spots[32][3])), None, frm, to, at(fx, fy))]
    shared.Chain(lv, 32, [
        ("drop", "an empty frame\nfor a star chart", 34, "a map table with an empty frame", "the map lies in its frame"),
        ("drop", "an owl-shaped\nkeyhole", None, "the map is in; a drawer with an owl keyhole", "the drawer unlocks"),
    ], [], "the stars line up: the garden calls", opening=False, placed={34: in_frame})
    lv.closed_picture(32, [("a1", forms.nothing), ("a2", lambda f: parts.badge("1 of 2", f, SAND_DARK)),
                           ("a3", lambda f: parts.badge("done", f))])


def build(lv):
    lv.set_scene(4, scenes.study())
    forms.tap_reveal(lv, 26, [(27, 0)], "pull the loose book", "a bookcase; one book sticks out", "a hidden shelf opens")
    m27(lv)
    forms.item_target(lv, 28, 6, [], "bare soil:\nsomething to sow", "a seed tray of bare soil", "something grows",
                      inside=seed_clue(lv))
    forms.item_target(lv, 29, 30, [(38, 0)], "an empty\nbrooch pin", "a bust that lost its brooch",
                      "the bust's base slides open", pictured=False)
    forms.dial_lock(lv, 30, 9, 28, "#6f7d88", "a safe with three dials of 1 to 9", "three clues around the house",
                    "the safe is open", button="look at the dials", tap="ClickMc", dials="d", count=3)
    # The ticket pops out in front of the bank itself, no dark box over it.
    forms.item_target(lv, 31, 5, [(29, 0)], "a coin slot", "a coin bank with a coin slot", "a ticket pops out", inside=None)
    m32(lv)

"""View a3 (the attic): spots m19 .. m29, with the toy shelf m22."""

from kit import answers, forms, parts
from kit.doc import GOLD, PAPER, SAND, SAND_DARK, SLATE, WHITE, at, clip, dashed_rect, place, rect, rrect, shade, shape
from kit.level import CELL_H, CELL_W
from kit.parts import hint, words
from kit.steps import Steps

from . import faces

# The sixteen places of the toy shelf, slot k for item k of the record's list.
SHELF_ITEMS = [31, 36, 22, 32, 42, 43, 41, 19, 17, 40, 9, 7, 25, 44, 45, 27]


def shelf_slot(lv, size, picture=True):
    """One place on the toy shelf: frame 1 empty (a dashed outline), frame
    2 filled. Each slot clip is drawn for its own toy."""
    def make(iid):
        name = lv.name("Slot%s" % ("" if picture else "Small"), "m22_%d" % iid)
        filled = [place(lv.item_symbol(iid), None, 2, 2, at(size / 2, size / 2 - 6, scaleX=size / 70, scaleY=size / 70))]
        lv.add(name, clip([
            [place(shape(rrect(0, 0, size, size, 6, fill=shade(SAND, 1.1)), *dashed_rect(3, 3, size - 6, size - 6)),
                   None, 1, 1),
             place(shape(rrect(0, 0, size, size, 6, fill=WHITE, stroke=SAND_DARK, sw=1.5)), None, 2, 2)],
            filled if picture else [place(shape(rrect(size * 0.2, size * 0.2, size * 0.6, size * 0.6, 3, fill=GOLD)),
                                          None, 2, 2)],
        ], frames=2))
        return name
    return make


def m22(lv):
    """The toy shelf: "a1" sixteen empty places s1..s16 and the drop area
    hitMc over them (armed once the till is open), "a2" all filled: a tap on
    ClickMc winds the shelf's music drum, "a3" a card shows the door's code."""
    n = 22
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.hit("a3")
    big = shelf_slot(lv, 64)
    slots = []
    for k, iid in enumerate(SHELF_ITEMS, 1):
        c, r = (k - 1) % 8, (k - 1) // 8
        slots.append(place(big(iid), "s%d" % k, a1, a1, at(70 + 68 * c, 130 + 96 * r)))
    drop = lv.add(lv.name("Drop", "m22"), clip([[place(shape(rect(0, 0, 560, 200, fill=WHITE, alpha=0.01)))]]))
    code = faces.pad_code()
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(rect(56, 116, 568, 210, fill="#c9b08a", stroke="#8c7355", sw=3),
                     rect(56, 206, 568, 10, fill="#8c7355"), rect(56, 300, 568, 12, fill="#8c7355")), None, 1, a3)],
        slots + [place(drop, "hitMc", a1, a1, at(60, 120))]
        + hint("sixteen places on the toy shelf, each for its own toy", a1),
        [place(shape(*[rrect(70 + 68 * (k % 8), 130 + 96 * (k // 8), 64, 64, 6, fill=WHITE, stroke=SAND_DARK, sw=1.5)
                       for k in range(16)]), None, a2, a3)]
        + [place(lv.item_symbol(iid), None, a2, a3, at(102 + 68 * ((k - 1) % 8), 156 + 96 * ((k - 1) // 8),
                                                         scaleX=0.9, scaleY=0.9)) for k, iid in enumerate(SHELF_ITEMS, 1)],
        [parts.button_at(lv, "m22", "wind the music drum", "ClickMc", a2, y=336)]
        + hint("every toy is home; a music drum sits by the shelf", a2),
        [place(shape(rrect(170, 326, 340, 56, 10, fill=PAPER, stroke=SLATE, sw=2)), None, a3, a3),
         words("door code  " + " ".join(code), 170, 337, 340, 26, SLATE, True, a3, a3, 36)]
        + hint("the drum plays; a card drops out: the shop door's code", a3),
    ], t)
    small = shelf_slot(lv, 12, picture=False)
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, CELL_W, CELL_H)), None, 1, 2)],
        [place(small(iid), "s%d" % k, 1, 1, at(6 + 13 * ((k - 1) % 8), 8 + 30 * ((k - 1) // 8)))
         for k, iid in enumerate(SHELF_ITEMS, 1)],
        parts.badge("full", 2),
    ], {"a1": 1, "a2": 2}, 2)


def m26(lv):
    """The star chart: the star lock's order."""
    code = answers.dials(2, 34)
    forms.clue_spot(lv, 26, parts.code_card(190, 130, code, "the star lock, left to right"),
                    "a star chart with four numbered stars")


def m28(lv):
    """The chalk drawing: the second tile of the puzzle box."""
    forms.clue_spot(lv, 28, faces.tile_clue(2, 280, 150), "chalk on the beam: \"the second tile of the puzzle box\"")


def build(lv):
    forms.dial_lock(lv, 19, 9, 21, "#9c7b5c", "an old trunk with four number dials",
                    "the trunk's code is on a receipt", "the trunk is open",
                    button="look at the dials", tap="ClickMc", dials="d")
    forms.pickup(lv, 20, 22, "a kite on the high shelf")
    forms.tap_reveal(lv, 21, [(44, 0)], "pull the blanket", "a heap of blanket", "under the blanket")
    m22(lv)
    forms.item_target(lv, 23, 16, [(25, 0)], "thin boards nailed on:\na sharp edge splits them", "a box boarded up",
                      "the boards come off")
    forms.item_target(lv, 24, 5, [(30, 0)], "a rusted joint:\noil would free it", "a telescope rusted stiff",
                      "the lens turns loose")
    forms.item_target(lv, 25, 39, [(24, 0)], "a tiny keyhole\nin the glass door", "a glass cabinet, locked", "the cabinet is open")
    m26(lv)
    forms.item_target(lv, 27, 38, [(26, 0)], "twisted wire:\nsomething to snip it", "a sack tied shut with wire", "the wire is cut")
    m28(lv)
    forms.dial_lock(lv, 29, 9, 27, "#b5694f", "a toy chest with four number dials",
                    "the chest's code is on a folded note", "the chest is open",
                    button="look at the dials", tap="ClickMc", dials="d")


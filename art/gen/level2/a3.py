"""View a3 (the attic): spots m19 .. m29, with the toy shelf m22."""

from kit import answers, forms, parts
from kit.doc import GOLD, PAPER, SAND, SAND_DARK, SLATE, WHITE, at, clip, ellipse, line, place, poly, rect, rrect, shade, shape
from kit.level import CELL_H, CELL_W
from kit.parts import hint, words
from kit.steps import Steps

from . import data, drawings, faces, things

# The sixteen places of the toy shelf, slot k for item k of the record's list.
SHELF_ITEMS = [31, 36, 22, 32, 42, 43, 41, 19, 17, 40, 9, 7, 25, 44, 45, 27]


def ghost(prims, colour="#3a3430", alpha=0.22):
    """A drawing as a flat silhouette: where a toy belongs on the shelf."""
    out = []
    for p in prims:
        g = {k: v for k, v in p.items() if k not in ("stroke", "strokeWidth", "fill", "alpha")}
        if p["type"] == "line":
            g.update(stroke=colour, strokeWidth=p.get("strokeWidth", 1), alpha=alpha)
        else:
            g.update(fill=colour, alpha=alpha)
        out.append(g)
    return out


def toy_drawing(iid):
    look, colour = data.ITEM_LOOKS[iid]
    return drawings.DRAWINGS[look](colour)


def shelf_slot(lv, iid, size):
    """One place on the toy shelf for its own toy: frame 1 empty, showing
    the toy's silhouette, frame 2 the toy standing there with its caption."""
    name = lv.name("Slot", "m22_%d" % iid)
    s = size / 52
    lv.add(name, clip([
        [place(shape(rrect(0, 0, size, size, 6, fill=shade(SAND, 1.12), stroke=shade(SAND, 0.8), sw=1)), None, 1, 1),
         place(shape(*ghost(toy_drawing(iid))), None, 1, 1, at(size / 2, size / 2 - 4, scaleX=s, scaleY=s)),
         place(shape(rrect(0, 0, size, size, 6, fill=WHITE, stroke=SAND_DARK, sw=1.5)), None, 2, 2)],
        [place(lv.item_symbol(iid), None, 2, 2, at(size / 2, size / 2 - 8, scaleX=s * 1.05, scaleY=s * 1.05))],
    ], frames=2))
    return name


def small_slot(lv, iid, w, h):
    """A place of the toy shelf as its picture on the view shows it: frame
    1 empty, frame 2 a tiny toy in its colour."""
    name = lv.name("SlotSmall", "m22_%d" % iid)
    colour = data.ITEM_LOOKS[iid][1]
    lv.add(name, clip([[place(shape(rect(0, 0, w, h, fill=WHITE, alpha=0)), None, 1, 1),
                        place(shape(rrect(w * 0.1, h * 0.25, w * 0.8, h * 0.75, 1.5, fill=colour,
                                          stroke=shade(colour, 0.6), sw=0.6)), None, 2, 2)]], frames=2))
    return name


SLOT = 64
SLOT_X, SLOT_Y, SLOT_DX, SLOT_DY = 74, 132, 68, 100


def slot_at(k):
    return SLOT_X + SLOT_DX * ((k - 1) % 8), SLOT_Y + SLOT_DY * ((k - 1) // 8)


def shelf_body():
    """The toy shelf drawn large: a painted frame, two dark shelves and a
    glass front that the till's lock holds shut."""
    wood, edge = "#a88566", "#6f5136"
    x0, y0, w, h = 56, 112, 568, 222
    out = [rect(x0, y0, w, h, fill=wood, stroke=edge, sw=3),
           rect(x0 + 10, y0 + 10, w - 20, 92, fill=shade(wood, 0.5)),
           rect(x0 + 10, y0 + 110, w - 20, 92, fill=shade(wood, 0.5)),
           rect(x0, y0 + 96, w, 12, fill=shade(wood, 0.8), stroke=edge, sw=1),
           rect(x0, y0 + h - 16, w, 16, fill=shade(wood, 0.8), stroke=edge, sw=1)]
    for i, c in enumerate(things.TOYS * 2):          # painted dots along the top rail
        out.append(ellipse(x0 + 20 + 46 * i, y0 - 8, 10, 10, fill=c))
    return out


def shelf_glass():
    """The glass front over the shelves, with its lock plate: the till's
    key opens it."""
    x0, y0, w, h = 60, 116, 560, 200
    return [rect(x0, y0, w, h, fill="#cfe6f0", alpha=0.18, stroke="#8aa4b4", sw=2),
            line([(x0 + w / 2, y0), (x0 + w / 2, y0 + h)], "#8aa4b4", 2)] + \
        [poly([(x0 + a, y0 + h - 6), (x0 + a + 40, y0 + 6), (x0 + a + 52, y0 + 6), (x0 + a + 12, y0 + h - 6)],
              fill=WHITE, alpha=0.22) for a in (30, 330)] + \
        [rrect(x0 + w / 2 - 16, y0 + h - 26, 32, 22, 4, fill=GOLD, stroke="#8a6a2a", sw=1.5),
         ellipse(x0 + w / 2 - 4, y0 + h - 20, 8, 8, fill="#3a3430")]


def m22(lv):
    """The toy shelf: "a1" sixteen places s1..s16 and the drop area hitMc
    over them (armed once the till is open), "a2" all filled: a tap on
    ClickMc winds the shelf's music drum, "a3" a card shows the door's code."""
    n = 22
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.hit("a3")
    slots = [place(shelf_slot(lv, iid, SLOT), "s%d" % k, a1, a1, at(*slot_at(k))) for k, iid in enumerate(SHELF_ITEMS, 1)]
    drop = lv.add(lv.name("Drop", "m22"), clip([[place(shape(rect(0, 0, 560, 200, fill=WHITE, alpha=0.01)))]]))
    code = faces.pad_code()
    full = [place(shape(*[rrect(x, y, SLOT, SLOT, 6, fill=WHITE, stroke=SAND_DARK, sw=1.5)
                          for x, y in (slot_at(k) for k in range(1, 17))]), None, a2, a3)]
    full += [place(lv.item_symbol(iid), None, a2, a3, at(slot_at(k)[0] + SLOT / 2, slot_at(k)[1] + SLOT / 2 - 8,
                                                           scaleX=1.28, scaleY=1.28))
             for k, iid in enumerate(SHELF_ITEMS, 1)]
    lv.content(n, [
        lv.backdrop(n, a3),
        [place(shape(*shelf_body()), None, 1, a3)],
        slots,
        [place(shape(*shelf_glass()), None, a1, a1), place(drop, "hitMc", a1, a1, at(60, 120))]
        + hint("each toy has its own place behind the glass; the till unlocks it", a1, w=520),
        full,
        [parts.button_at(lv, "m22", "wind the music drum", "ClickMc", a2, y=340)]
        + hint("every toy is home; a music drum sits by the shelf", a2),
        [place(shape(rrect(170, 326, 340, 56, 10, fill=PAPER, stroke=SLATE, sw=2)), None, a3, a3),
         words("door code  " + " ".join(code), 170, 337, 340, 26, SLATE, True, a3, a3, 36)]
        + hint("the drum plays; a card drops out: the shop door's code", a3),
    ], t)
    bx, by, bw, bh = box_of(lv, n)
    fx, fy, fw, fh = things.fitted("toy_shelf", 0, 0, bw, bh)
    cells = []
    for k, iid in enumerate(SHELF_ITEMS, 1):
        i, j = (k - 1) % 8, (k - 1) // 8
        cw, ch = fw * 0.09, fh * 0.3
        cells.append(place(small_slot(lv, iid, cw, ch), "s%d" % k, 1, 1,
                           at(fx + fw * (0.06 + 0.113 * i), fy + fh * (0.12 + 0.48 * j))))
    lv.closed(n, [
        [place(shape(*lv.look(n, 0, 0, bw, bh)), None, 1, 2)],
        cells,
        [place(shape(*things.glass_front(things.Box(fx, fy, fw, fh))), None, 1, 1)],
        [place(shape(*[rect(fx + fw * (0.06 + 0.113 * i) + fw * 0.009, fy + fh * (0.12 + 0.48 * j) + fh * 0.075,
                            fw * 0.072, fh * 0.225, fill=c, stroke=shade(c, 0.6), sw=0.6)
                       for i in range(8) for j in range(2) for c in [things.TOYS[(i + j) % 6]]]), None, 2, 2)]
        + parts.badge("full", 2),
    ], {"a1": 1, "a2": 2}, 2)


def box_of(lv, n):
    """Spot n's box on its view (x, y, w, h)."""
    if hasattr(lv, "box"):
        return lv.box(n)
    x, y = lv.cell(*lv.spots[n][4:6])
    return x, y, CELL_W, CELL_H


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
    forms.item_target(lv, 25, 39, [(24, 0)], "a tiny keyhole: a key\nwith a heart for its bow", "a glass cabinet, locked", "the cabinet is open")
    m26(lv)
    forms.item_target(lv, 27, 38, [(26, 0)], "twisted wire:\nsomething to snip it", "a sack tied shut with wire", "the wire is cut")
    m28(lv)
    forms.dial_lock(lv, 29, 9, 27, "#b5694f", "a toy chest with four number dials",
                    "the chest's code is on a folded note", "the chest is open",
                    button="look at the dials", tap="ClickMc", dials="d")


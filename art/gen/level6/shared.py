"""Pieces several of level 6's spots use: a target that takes two items one
after the other, and the big numbers a clue shows."""

from kit import forms, parts
from kit.doc import SAND_DARK, SLATE, WHITE, at, place, rrect, shade, shape
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps


def two_stages(lv, n, kinds, hints, extra=None, gives=None, drop_at=(CX - 100, CY - 55), furniture=True):
    """Two item targets in a row: "a1" waits on hitMc, "a2" (its hit) plays
    to "a3", which waits on hitMc1; "a4" (its hit) plays to "a5". kinds: the
    two drop areas' words; hints: the captions of "a1", "a3" and "a5";
    extra(lv, t) adds what the stages show; gives: items offered at "a5";
    drop_at: where both drop areas stand.
    The closed picture shows "a1", "a2" (one done) and "a3" (both done)."""
    t = Steps()
    a1, a2, a3, a4, a5 = t.wait("a1"), t.hit("a2"), t.settle("a3"), t.hit("a4"), t.settle("a5")
    first = parts.drop_area(lv, "m%da" % n, 200, 110, kinds[0])
    second = parts.drop_area(lv, "m%db" % n, 200, 110, kinds[1])
    lv.content(n, [
        lv.backdrop(n, a5),
        lv.furniture(n, 1, a5, (150, 100, 380, 240)) if furniture else [],
        (extra(lv, t) if extra else []),
        [place(first, "hitMc", a1, a1, at(*drop_at)), place(second, "hitMc1", a3, a3, at(*drop_at)),
         parts.glow_ring(a2, a3 - 1), parts.glow_ring(a4, a5 - 1)],
        hint(hints[0], a1) + hint(hints[1], a2, a3) + hint(hints[2], a4, a5),
        forms.gives_row(lv, gives or [], a5),
    ], t)
    return t


def big_code(code, frm, to=None, y=CY - 50, title=None, w=360, cx=CX):
    """A code in four large numbered boxes, first dial on the left."""
    box, gap = 64, 16
    row = len(code) * box + (len(code) - 1) * gap
    x0 = cx - row / 2
    out = [place(shape(rrect(cx - w / 2, y - 36, w, box + 70, 14, fill=shade(SLATE, 0.55), stroke=WHITE, sw=2)), None, frm, to)]
    if title:
        out.append(words(title, cx - w / 2, y - 30, w, 14, WHITE, True, frm, to, 20))
    for i, d in enumerate(code):
        x = x0 + i * (box + gap)
        out.append(place(shape(rrect(x, y, box, box, 8, fill=WHITE, stroke=SAND_DARK, sw=2)), None, frm, to))
        out.append(parts.centred_text(str(d), x, y, box, box, 36, SLATE, True, frm, to))
        out.append(words("dial %d" % (i + 1), x - 8, y + box + 2, box + 16, 11, WHITE, False, frm, to, 16))
    return out

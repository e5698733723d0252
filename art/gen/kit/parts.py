"""Drawing helpers every level shares: text and captions, buttons, drop
areas, badges, glow rings, lids, dial rows and code cards. Helpers that need
a level's own data (its items, spots and colours) are methods of
kit.level.Level.

Coordinates are those of the view area, 680 x 480; a close-up fills it.
"""

import re

from .doc import (GOLD, GREY, GREY_DARK, INK, INK_SOFT, PAPER, ROSE, SAGE_DARK, SAND, SAND_DARK, SLATE, SLATE_LINE, WHITE,
                  at, clip, dashed_rect, hold, ellipse, line_height, place, poly, rect, rrect, shade, shape, text, tween)

VIEW_W, VIEW_H = 680, 480
CENTRE_X, CENTRE_Y = 340, 230
HINT_Y = 386            # a close-up's caption sits above the Down arrow (y 432)


# ------------------------------------------------------------------ text
def words(s, x, y, w, size=14, color=INK, bold=False, frm=1, to=None, h=None, align="center"):
    """A text field in a box of width w at (x, y), touch-transparent."""
    return place(text(s, size, color, align, w, h, bold), None, frm, to, at(x, y, mouseEnabled=False))


def centred_text(s, x, y, w, h, size, color=INK, bold=False, frm=1, to=None, **extra):
    """A text field whose one line sits centred in the box (x, y, w, h)."""
    lh = line_height(size)
    return place(text(s, size, color, "center", w, round(lh + 2, 1), bold, **extra), None, frm, to,
                 at(x, round(y + (h - lh) / 2 - 1, 1)))


def caption_plate(s, x, y, w, size=12, frames=1):
    """A caption on a light plate, shown on frames 1..frames. It names a
    thing, so it starts with a capital."""
    s = s[:1].upper() + s[1:]
    return [place(shape(rrect(x, y, w, 20, 6, fill=PAPER, stroke=GREY, sw=1)), None, 1, frames),
            centred_text(s, x, y, w, 20, size, INK, True, 1, frames)]


def hint(s, frm, to=None, w=440):
    """The caption of a close-up: what this step shows or wants, on frm..to.
    Each label of a content carries its own, so the words follow progress."""
    return [place(shape(rrect(CENTRE_X - w / 2, HINT_Y, w, 26, 8, fill=PAPER, stroke=GREY, sw=1, alpha=0.95)),
                  None, frm, to),
            words(s, CENTRE_X - w / 2, HINT_Y + 3, w, 13, INK, False, frm, to, 20)]


# ------------------------------------------------------------------ buttons
def button(caption, w, h, face=PAPER, edge=GREY_DARK, ink=INK, size=15, bold=True, radius=8):
    """A button clip: a rounded face and its caption. The caption is static
    text, so a touch on it reaches the button clip itself."""
    return clip([[place(shape(rrect(0, 0, w, h, radius, fill=face, stroke=edge, sw=1.5)))],
                 [centred_text(caption, 0, 0, w, h, size, ink, bold)]])


def press_button(lv, key, caption, w=150, h=40):
    """A raised button of a close-up. It grows past `w` when its caption
    needs more room, drawn centred on x w/2, so a placement at
    CENTRE_X - w/2 keeps it in the middle."""
    name = lv.name("Press", key)
    full = max(w, 9 * len(caption) + 36)
    x = (w - full) / 2
    lv.add(name, clip([
        [place(shape(rrect(x + 2, 4, full, h, 10, fill=SLATE_LINE, alpha=0.35)))],
        [place(button(caption, full, h, SAND, SAND_DARK, INK, 14), props=at(x, 0))],
    ]))
    return name


def button_at(lv, key, caption, inst, frm, to=None, y=300, x=CENTRE_X):
    """A press_button centred on x of a close-up."""
    return place(press_button(lv, key, caption), inst, frm, to, at(x - 75, y))


# ------------------------------------------------------------------ drop areas
def drop_area(lv, key, w, h, kind, alpha=0.88):
    """A drop area: a pale box with a dashed edge, a downward mark and a
    line saying what kind of thing goes there. It never shows or names the
    item that fits, so the player still has to work out which one."""
    name = lv.name("Drop", key)
    lines = kind.count("\n") + 1
    th = round(lines * 17 + 4)
    ty = round(h / 2 + 4 - th / 2 + 8)
    cx = w / 2
    mark = [poly([(cx - 9, ty - 22), (cx + 9, ty - 22), (cx, ty - 10)], fill=GREY_DARK),
            rect(cx - 3, ty - 32, 6, 10, fill=GREY_DARK)]
    if not kind:  # the picture around it says it all (sockets, a hook)
        mark = []
    layers = [[place(shape(rrect(0, 0, w, h, 10, fill=WHITE, alpha=alpha), *dashed_rect(4, 4, w - 8, h - 8), *mark))]]
    if kind:
        layers.append([place(text(kind, 12, INK, "center", w - 8, th), props=at(4, ty, mouseEnabled=False))])
    lv.add(name, clip(layers))
    return name


# ------------------------------------------------------------------ state marks
def badge(s, frame, colour="#5f8361", x=60, w=56, y=-10):
    """A small tag on a closed picture telling its state, on one frame; by
    default over the top right corner of a grid cell (Level.badge places
    it in a spot's own box)."""
    return [place(shape(rrect(x, y, w, 18, 6, fill=colour, stroke=WHITE, sw=1)), None, frame),
            words(s, x, y + 2, w, 10, WHITE, True, frame, frame, 14)]


def glow_ring(frm, to, x=CENTRE_X, y=CENTRE_Y, r=70):
    """A ring that swells and fades: the moment a placed item takes."""
    return place(shape(ellipse(-r, -r, 2 * r, 2 * r, stroke=GOLD, sw=6)), None, frm, to,
                 at(x, y, scaleX=0.3, scaleY=0.3, alpha=1),
                 keys=[{"frame": to, "props": {"scaleX": 1.6, "scaleY": 1.6, "alpha": 0}, "tween": True, "ease": "out"}])


def cover_lifts(frm, to, box, colour):
    """A lid over the box that lifts and fades while the content animates."""
    x, y, w, h = box
    return place(shape(rrect(0, 0, w, h, 8, fill=colour, stroke=shade(colour, 0.7), sw=2)), None, frm, to,
                 at(x, y), keys=[{"frame": to, "props": {"y": y - h * 0.9, "alpha": 0.0}, "tween": True, "ease": "inout"}])


# ------------------------------------------------------------------ dials and codes
DIAL = 76


def dial_symbol(lv, positions):
    """A dial with `positions` numbered frames and one wrap frame after them,
    drawn like the first (a dial passes it straight through)."""
    name = lv.name("Dial", "p%d" % positions)
    if name in lv.S:
        return name
    frames = positions + 1
    lv.add(name, clip([
        [place(shape(ellipse(0, 0, DIAL, DIAL, fill=PAPER, stroke=SLATE, sw=3),
                     ellipse(8, 8, DIAL - 16, DIAL - 16, stroke=GREY, sw=1)), None, 1, frames)],
        [place(text(str(k if k <= positions else 1), 34, SLATE, "center", DIAL, 44, True), None, k, k, at(0, 14))
         for k in range(1, frames + 1)],
        [place(shape(poly([(DIAL / 2 - 6, -2), (DIAL / 2 + 6, -2), (DIAL / 2, 8)], fill=ROSE)), None, 1, frames)],
    ], frames=frames))
    return name


def dial_row(lv, positions, frm, to=None, y=170, note=None, count=4, prefix="c"):
    """Dials <prefix>1..<prefix><count> in a row on a plate (frames frm..to of a content)."""
    sym = dial_symbol(lv, positions)
    step = 100
    xs = [CENTRE_X - count * step / 2 + 12 + step * i for i in range(count)]
    out = [place(shape(rrect(xs[0] - 24, y - 26, xs[-1] - xs[0] + DIAL + 48, DIAL + 80, 14, fill=shade(PAPER, 0.93),
                             stroke=GREY_DARK, sw=1.5)), None, frm, to)]
    out += [place(sym, "%s%d" % (prefix, i + 1), frm, to, at(x, y)) for i, x in enumerate(xs)]
    out += [words("dial %d" % (i + 1), x, y + DIAL + 6, DIAL, 12, INK_SOFT, False, frm, to, 18)
            for i, x in enumerate(xs)]
    if note:
        out.append(words(note, CENTRE_X - 200, y + DIAL + 26, 400, 12, INK_SOFT, False, frm, to, 18))
    return out


def code_card(x, y, code, title, w=320, frm=1, to=None):
    """A card with a dial code: one numbered box per dial, first on the left."""
    box, gap = 56, 12
    row_w = len(code) * box + (len(code) - 1) * gap
    left = x + (w - row_w) / 2
    prims = [rrect(x, y, w, 150, 12, fill=PAPER, stroke=SAND_DARK, sw=3)]
    out = []
    for i, d in enumerate(code):
        bx = left + i * (box + gap)
        prims.append(rrect(bx, y + 52, box, box, 8, fill=WHITE, stroke=SLATE, sw=2))
        out.append(words(str(d), bx, y + 56, box, 34, SLATE, True, frm, to))
        out.append(words("dial %d" % (i + 1), bx - 6, y + 112, box + 12, 11, INK_SOFT, False, frm, to))
    return [place(shape(*prims), None, frm, to), words(title, x, y + 12, w, 14, INK, True, frm, to)] + out


def small_code(code, x, y, w, frm=1, to=None, size=17):
    """A code in one legible line on a white strip, for a closed picture."""
    return [place(shape(rrect(x, y, w, 28, 5, fill=WHITE, stroke=SLATE, sw=1.5)), None, frm, to),
            words(" ".join(str(d) for d in code), x, y + 3, w, size, SLATE, True, frm, to, 24)]



# ------------------------------------------------------------------ props
def gate_prop(lv, w, h, margin, door, bars, inner, inside, opened):
    """A view's gate of two barred doors that fold aside: shut on "a1", opening
    from "a2" to "a3" (frame `opened`), where `inside` (layers shown on that
    frame) is seen. door = (width, height); bars = (count, first x, pitch,
    width); inner: the colour behind the doors."""
    dw, dh = door
    count, x0, pitch, bw = bars
    leaf = lv.add(lv.name("Gate", "door"), clip([[place(shape(
        rect(0, 0, dw, dh, fill="#7b8a91", stroke="#55636a", sw=2),
        *[rect(x0 + pitch * i, 8, bw, dh - 16, fill="#55636a") for i in range(count)]))]]))
    return lv.add(lv.name("Gate", "prop"), clip([
        [place(shape(rect(0, 0, w, h, fill="#9aa29a", stroke="#6d756e", sw=2),
                     rect(margin, margin - 2, w - 2 * margin, h - margin + 2, fill=inner)), None, 1, opened)],
        inside,
        [place(leaf, None, 1, opened, at(margin, margin + 2), keys=[hold(2, scaleX=1), tween(opened, "inout", scaleX=0.12)]),
         place(leaf, None, 1, opened, at(w - margin, margin + 2, scaleX=-1),
               keys=[hold(2, scaleX=-1), tween(opened, "inout", scaleX=-0.12)])],
        caption_plate("gate", w / 2 - 50, h + 4, 100, frames=opened),
    ], labels={"a1": 1, "a2": 2, "a3": opened}, frames=opened))


# ------------------------------------------------------------------ pages
# An inner-window page's card keeps clear of the view's arrows (Left at
# x 8..52, Right at 628..672, Down from y 432) and of the bar above y 40.
PAGE_CARD = (64, 50, VIEW_W - 128, 376)


def page_card(title, t, notes):
    """An inner-window page's card: its title and, per label, a line saying
    what that label shows (notes: {label: line})."""
    frames = t.frames
    x, y, w, h = PAGE_CARD
    # The stage names things, never the page's number.
    title = re.sub(r"^Page \d+ \u00b7 ", "", title)
    title = title[:1].upper() + title[1:]
    out = [[place(shape(rect(0, 0, VIEW_W, VIEW_H, fill="#e9e4da"),
                        rrect(x, y, w, h, 18, fill=PAPER, stroke=SAND_DARK, sw=3)), None, 1, frames)],
           [centred_text(title, x + 16, 66, w - 88, 36, 22, SLATE, True, 1, frames)]]
    lines = []
    for label, note in notes.items():
        frm, to = t.span(label)
        lines.append(centred_text(note, x + 16, 104, w - 32, 22, 14, INK_SOFT, False, frm, to))
    return out + [lines]


# ------------------------------------------------------------------ endings
def thanks_card(lv, subtitle, w=460, h=124):
    """The card an ending clip shows last: "Thank you!" and a line of the
    level's own, centred on its origin."""
    return lv.add(lv.name("Thankyou", "card"), clip([
        [place(shape(rrect(-w / 2 + 4, -h / 2 + 6, w, h, 20, fill=SLATE_LINE, alpha=0.3),
                     rrect(-w / 2, -h / 2, w, h, 20, fill=PAPER, stroke=SAND_DARK, sw=4)))],
        [place(text("Thank you!", 38, SLATE, "center", w, 52, True), props=at(-w / 2, -h / 2 + 12, mouseEnabled=False)),
         place(text(subtitle, 18, SAGE_DARK, "center", w, 26, True), props=at(-w / 2, 12, mouseEnabled=False))],
    ]))


def ending_clip(lv, subtitle, frames, layers, sky="#1d262c", dim=1.0, card_from=30, card_y=120):
    """Thankyoumc: rests on "a1" (frame 1, nothing drawn) and plays from
    frame 2 to "a2" on its last frame: the view dims, the level's own
    `layers` play over it and the thanks card grows in from `card_from`.
    Its origin is the centre of the view area, which it covers."""
    return lv.add(lv.name("Thankyou", "ending"), clip(
        [[place(shape(rect(-VIEW_W / 2, -VIEW_H / 2 - 10, VIEW_W, VIEW_H + 20, fill=sky)), None, 2, frames,
                at(0, 0, alpha=0), keys=[tween(16, alpha=dim)])]]
        + list(layers)
        + [[place(thanks_card(lv, subtitle), None, card_from, frames, at(0, card_y, scaleX=0.3, scaleY=0.3, alpha=0),
                  keys=[tween(card_from + 16, "out", scaleX=1, scaleY=1, alpha=1)])]],
        labels={"a1": 1, "a2": frames}, frames=frames))

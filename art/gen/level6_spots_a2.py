"""Level 1, view a2 (study): closed pictures and zoom contents of the spots
m8 .. m17. The drawing helpers at the top are imported by the modules of
other views too, so their signatures stay as they are.

Every content fills the view area (680 x 480, view coordinates). Its first
label is frame 1; the label a hit or a tap reaches lies on the very next
frame, so the step that records the progress runs inside that touch. The
frames between two labels are the animation from one step to the next.
"""

from artlib import *  # noqa: F401,F403

# ------------------------------------------------------------------ shared drawing helpers
HINT_Y = 386            # hints sit above the Down arrow (y 432)
CENTRE_X, CENTRE_Y = 340, 230
ANIM = 14               # frames of an opening animation


def dashed_rect(x, y, w, h, dash=10, gap=6, colour=GREY_DARK, sw=2):
    """The outline of a box as short strokes: the look of "something goes here"."""
    out = []
    for (x0, y0, x1, y1) in ((x, y, x + w, y), (x + w, y, x + w, y + h), (x + w, y + h, x, y + h), (x, y + h, x, y)):
        length = abs(x1 - x0) + abs(y1 - y0)
        t = 0.0
        while t < length:
            a, b = t / length, min(t + dash, length) / length
            out.append(line([(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a), (x0 + (x1 - x0) * b, y0 + (y1 - y0) * b)],
                            colour, sw))
            t += dash + gap
    return out


def drop_area(ctx, key, w, h, hint):
    """A drop area symbol: a pale box with a dashed edge that says what it wants."""
    name = "Drop6_%s" % key
    ctx.add(name, clip([
        [place(shape(rrect(0, 0, w, h, 10, fill=WHITE, alpha=0.75), *dashed_rect(4, 4, w - 8, h - 8)))],
        [place(text("something fits here", 13, INK, "center", w, 20, True), props=at(0, h / 2 - 22)),
         place(text(hint, 11, INK_SOFT, "center", w, 18), props=at(0, h / 2 + 2))],
    ]))
    return name


def press_button(ctx, key, caption, w=150, h=40):
    """A raised button that looks pressable. It grows past `w` when its
    caption needs more room, drawn centred on x w/2, so a placement at
    CENTRE_X - w/2 keeps it in the middle of a close-up."""
    name = "Press6_%s" % key
    full = max(w, 9 * len(caption) + 36)
    x = (w - full) / 2
    ctx.add(name, clip([
        [place(shape(rrect(x + 2, 4, full, h, 10, fill=SLATE_LINE, alpha=0.35)))],
        [place(button(caption, full, h, SAND, SAND_DARK, INK, 14), props=at(x, 0))],
    ]))
    return name


def button_at(ctx, key, caption, inst, frm, to=None, y=300):
    """A press_button placed in the middle of a close-up."""
    return place(press_button(ctx, key, caption), inst, frm, to, at(CENTRE_X - 75, y))


DIAL = 76


def dial_symbol(ctx, positions):
    """A dial with `positions` numbered frames and one wrap frame after them,
    drawn like the first (it is passed straight through)."""
    name = "Dial6_p%d" % positions
    if name in _dials:
        return name
    _dials.add(name)
    frames = positions + 1
    ctx.add(name, clip([
        [place(shape(ellipse(0, 0, DIAL, DIAL, fill=PAPER, stroke=SLATE, sw=3),
                     ellipse(8, 8, DIAL - 16, DIAL - 16, stroke=GREY, sw=1)), None, 1, frames)],
        [place(text(str(k if k <= positions else 1), 34, SLATE, "center", DIAL, 44, True), None, k, k, at(0, 14))
         for k in range(1, frames + 1)],
        [place(shape(poly([(DIAL / 2 - 6, -2), (DIAL / 2 + 6, -2), (DIAL / 2, 8)], fill=ROSE)), None, 1, frames)],
    ], frames=frames))
    return name


_dials = set()


def dial_row(ctx, positions, frm, to, y=170, note=None):
    """Dials c1..c4 in a row (frames frm..to of a content), each numbered."""
    sym = dial_symbol(ctx, positions)
    xs = [CENTRE_X - 2 * 100 + 12 + 100 * i for i in range(4)]
    out = [place(sym, "c%d" % (i + 1), frm, to, at(x, y)) for i, x in enumerate(xs)]
    out += [place(text("dial %d" % (i + 1), 12, INK_SOFT, "center", DIAL, 18), None, frm, to, at(x, y + DIAL + 6))
            for i, x in enumerate(xs)]
    plate = shape(rrect(xs[0] - 24, y - 26, xs[-1] - xs[0] + DIAL + 48, DIAL + 80, 14, fill=shade_hex(PAPER, 0.93),
                        stroke=GREY_DARK, sw=1.5))
    out.insert(0, place(plate, None, frm, to))
    if note:
        out.append(place(text(note, 12, INK_SOFT, "center", 400, 18), None, frm, to, at(CENTRE_X - 200, y + DIAL + 26)))
    return out


def shade_hex(colour, f):
    c = int(colour[1:], 16)
    ch = [min(255, max(0, int(((c >> s) & 255) * f))) for s in (16, 8, 0)]
    return "#%02x%02x%02x" % tuple(ch)


def hint(s, frm, to=None):
    """A line telling the player what this step wants, shown on frm..to."""
    w = 420
    return [place(shape(rrect(CENTRE_X - w / 2, HINT_Y, w, 26, 8, fill=PAPER, stroke=GREY, sw=1, alpha=0.95)),
                  None, frm, to),
            place(text(s, 13, INK, "center", w, 20), None, frm, to, at(CENTRE_X - w / 2, HINT_Y + 3))]


def backdrop(ctx, n, frames):
    """The wall, floor and title of a close-up, on every frame."""
    v = ctx.L6.SPOTS[n][0]
    wall = ctx.L6.VIEWS[v - 1][2]
    return [place(shape(rect(0, 0, ctx.VIEW_W, ctx.VIEW_H, fill=ctx.shade(wall, 0.97)),
                        rect(0, 330, ctx.VIEW_W, 150, fill=ctx.shade(wall, 0.88)),
                        rect(10, 48, ctx.VIEW_W - 20, ctx.VIEW_H - 58, stroke=GREY_DARK, sw=2)), None, 1, frames),
            place(shape(rrect(190, 54, 300, 34, 10, fill=PAPER, stroke=GREY, sw=1)), None, 1, frames),
            place(text(ctx.spot_title(n) + " (close-up)", 16, INK, "center", 300, 24, True), None, 1, frames,
                  at(190, 59))]


def furniture(ctx, n, frm, to, box=(150, 110, 380, 250), tone=1.0):
    """The spot's piece of furniture drawn large, behind what the steps show."""
    _, _, kind, col, _, _ = ctx.L6.SPOTS[n]
    x, y, w, h = box
    return [place(shape(*ctx.look(kind, x, y, w, h, ctx.shade(col, tone))), None, frm, to)]


def item_at(ctx, item_id, x, y, frm, to=None, name=True, k=0, scale=1.6):
    """An item picture; named obj<id>_<k> (it can be taken) unless name is False."""
    inst = "obj%d_%d" % (item_id, k) if name else None
    return place(ctx.L6.item_symbol(item_id), inst, frm, to, at(x, y, scaleX=scale, scaleY=scale))


def glow_ring(frm, to, x=CENTRE_X, y=CENTRE_Y, r=70):
    """A ring that swells and fades: the step between a placed item and the reveal."""
    return place(shape(ellipse(-r, -r, 2 * r, 2 * r, stroke="#e3c77a", sw=6)), None, frm, to,
                 at(x, y, scaleX=0.3, scaleY=0.3, alpha=1),
                 keys=[{"frame": to, "props": {"scaleX": 1.6, "scaleY": 1.6, "alpha": 0}, "tween": True, "ease": "out"}])


def cover_lifts(frm, to, box, colour):
    """A lid over the box that lifts and fades while the content animates."""
    x, y, w, h = box
    return place(shape(rrect(0, 0, w, h, 8, fill=colour, stroke=shade_hex(colour, 0.7), sw=2)), None, frm, to,
                 at(x, y), keys=[{"frame": to, "props": {"y": y - h * 0.9, "alpha": 0.0}, "tween": True, "ease": "inout"}])


def closed_picture(ctx, n, states, caption=None):
    """A closed picture m<n>_2: the furniture on every frame, then per label
    the placements of that state. `states` lists (label, placements-of(frame))."""
    _, _, kind, col, _, _ = ctx.L6.SPOTS[n]
    frames = len(states)
    # The pad makes the whole cell take the touch that opens the spot, also
    # where the furniture leaves a gap.
    layers = [[place(hit_area(0, 0, ctx.CELL_W, ctx.CELL_H), None, 1, frames),
               place(shape(*ctx.look(kind, 0, 0, ctx.CELL_W, ctx.CELL_H, col)), None, 1, frames)]]
    extra = []
    for i, (_, make) in enumerate(states):
        extra += make(i + 1)
    layers.append(extra)
    layers.append(ctx.caption_plate(caption or ctx.spot_title(n), -8, ctx.CELL_H + 4, ctx.CELL_W + 16, frames=frames))
    ctx.add("Closed6_m%d" % n, clip(layers, labels={lab: i + 1 for i, (lab, _) in enumerate(states)}, frames=frames))


def badge(s, frame, colour=SAGE_DARK):
    """A small tag on a closed picture telling its state."""
    return [place(shape(rrect(60, -10, 56, 18, 6, fill=colour, stroke=WHITE, sw=1)), None, frame),
            place(text(s, 10, WHITE, "center", 56, 14, True), None, frame, frame, at(60, -8))]


def small_item(ctx, item_id, frame, name=True, k=0, x=56, y=30):
    """An item lying in a closed picture; it only shows there (never armed)."""
    inst = "obj%d_%d" % (item_id, k) if name else None
    return place(ctx.L6.item_symbol(item_id), inst, frame, frame, at(x, y, scaleX=0.7, scaleY=0.7))


def nothing(_frame):
    return []


def item_target_zoom(ctx, n, expect, gives, drop_hint, box=(150, 110, 380, 250), lid=None, first=1):
    """The content of a plain item target: "a1" waits on the drop area, "a2"
    (the next frame) starts the opening, "a3" shows what it gave. `gives` is a
    list of (id, k). `first` > 1 puts these three labels later (a nested zoom)."""
    a1, a2 = first, first + 1
    a3 = a2 + ANIM
    drop = drop_area(ctx, "m%d" % n, 200, 110, drop_hint)
    layers = [
        backdrop(ctx, n, a3),
        furniture(ctx, n, 1, a3, box),
        [place(drop, "hitMc", a1, a1, at(CENTRE_X - 100, CENTRE_Y - 55))] + hint("bring what belongs here", a1),
        [item_at(ctx, expect, CENTRE_X, CENTRE_Y, a2, a3 - 1, name=False, scale=1.3),
         cover_lifts(a2, a3 - 1, (CENTRE_X - 90, CENTRE_Y - 60, 180, 120), lid or ctx.shade(ctx.L6.SPOTS[n][3], 0.8)),
         glow_ring(a2, a3 - 1)],
        [item_at(ctx, gid, CENTRE_X + (i - (len(gives) - 1) / 2) * 90, CENTRE_Y, a3, a3, k=k)
         for i, (gid, k) in enumerate(gives)] + hint("something to take", a3),
    ]
    return layers, a3


def plain_target(ctx, n, expect, give, drop_hint, pictured=True, give_k=None):
    """A whole item target spot: content "a1" .. "a3" and its closed picture
    ("a1" waiting, "a2" done, drawing the item it gave while it lies there)."""
    gives = give_k or [(give, 0)]
    layers, last = item_target_zoom(ctx, n, expect, gives, drop_hint)
    ctx.add("Zoom6_m%d" % n, clip(layers, labels={"a1": 1, "a2": 2, "a3": last}, frames=last))
    closed_picture(ctx, n, [
        ("a1", nothing),
        ("a2", lambda f: badge("open", f) + ([small_item(ctx, gid, f, k=k, x=36 + 40 * i)
                                              for i, (gid, k) in enumerate(gives)] if pictured else [])),
    ])


# ------------------------------------------------------------------ view a2
def build(ctx):
    # m8: a loose book; pulling it shows item 25 (no animation).
    ctx.add("Zoom6_m8", clip([
        backdrop(ctx, 8, 2),
        furniture(ctx, 8, 1, 2),
        [button_at(ctx, "m8", "pull the loose book", "clickmc", 1)] + hint("one book sticks out", 1),
        [place(shape(rect(CENTRE_X - 40, 150, 34, 120, fill=ROSE, stroke=INK_SOFT, sw=2)), None, 2, 2),
         item_at(ctx, 25, CENTRE_X + 40, 300, 2)] + hint("a key was hidden behind it", 2),
    ], labels={"a1": 1, "a2": 2}, frames=2))
    closed_picture(ctx, 8, [("a1", nothing), ("a2", lambda f: badge("pulled", f) + [small_item(ctx, 25, f)])])

    # m9: the jar takes item 18 and gives both pieces of item 4.
    plain_target(ctx, 9, 18, 4, "the lid needs a handle", give_k=[(4, 1), (4, 2)])

    # m10: the cabinet wants item 27, then item 26; it gives item 29.
    a4 = 3 + ANIM
    first = drop_area(ctx, "m10a", 150, 100, "the left door's lock")
    second = drop_area(ctx, "m10b", 150, 100, "the right door's lock")
    ctx.add("Zoom6_m10", clip([
        backdrop(ctx, 10, a4),
        furniture(ctx, 10, 1, a4),
        [place(first, "hitMc", 1, 1, at(CENTRE_X - 170, CENTRE_Y - 50))] + hint("the cabinet has two locks", 1),
        [item_at(ctx, 27, CENTRE_X - 95, CENTRE_Y, 2, a4 - 1, name=False, scale=1.3),
         place(second, "hitMc1", 2, 2, at(CENTRE_X + 20, CENTRE_Y - 50))] + hint("one lock is open, one to go", 2),
        [item_at(ctx, 26, CENTRE_X + 95, CENTRE_Y, 3, a4 - 1, name=False, scale=1.3),
         cover_lifts(3, a4 - 1, (CENTRE_X - 150, CENTRE_Y - 70, 300, 140), ctx.shade("#9d8467", 0.8)),
         glow_ring(3, a4 - 1)],
        [item_at(ctx, 29, CENTRE_X, CENTRE_Y, a4)] + hint("something to take", a4),
    ], labels={"a1": 1, "a2": 2, "a3": 3, "a4": a4}, frames=a4))
    closed_picture(ctx, 10, [
        ("a1", nothing),
        ("a2", lambda f: badge("1 of 2", f, SAND_DARK)),
        ("a3", lambda f: badge("open", f) + [small_item(ctx, 29, f)]),
    ])

    # m11, m12: plain targets.
    plain_target(ctx, 11, 3, 13, "the lamp has no bulb")
    plain_target(ctx, 12, 32, 33, "the clock misses its hand", pictured=False)

    # m13: drawing the curtain unlocks the niche m14 beside it.
    a3 = 2 + ANIM
    ctx.add("Zoom6_m13", clip([
        backdrop(ctx, 13, a3),
        [place(shape(rect(150, 110, 380, 240, fill="#8e8a82", stroke="#6d6a64", sw=2),
                     rect(290, 160, 100, 140, fill="#5e5b55")), None, 1, a3)],
        [place(shape(rect(150, 110, 190, 240, fill="#9fb0c4", stroke="#7d8c9c", sw=2)), None, 1, a3, at(0, 0),
               keys=[{"frame": 2, "props": {"x": 0}}, {"frame": a3, "props": {"x": -150}, "tween": True, "ease": "inout"}]),
         place(shape(rect(340, 110, 190, 240, fill="#9fb0c4", stroke="#7d8c9c", sw=2)), None, 1, a3, at(0, 0),
               keys=[{"frame": 2, "props": {"x": 0}}, {"frame": a3, "props": {"x": 150}, "tween": True, "ease": "inout"}])],
        [button_at(ctx, "m13", "draw the curtain", "clickmc", 1)] + hint("the curtain hides something", 1),
        hint("a catch clicked: the niche beside it is open now", a3),
    ], labels={"a1": 1, "a2": 2, "a3": a3}, frames=a3))
    closed_picture(ctx, 13, [("a1", nothing)])

    # m14: the niche, locked until m13; d1 shows it opened; item 28 inside.
    ctx.add("Niche6_open", clip([[place(shape(
        rect(18, 6, 76, 62, fill="#5e5b55", stroke="#3f3d39", sw=2),
        rect(2, 6, 16, 62, fill="#b0aca4", stroke="#6d6a64"),
        rect(94, 6, 16, 62, fill="#b0aca4", stroke="#6d6a64")))],
        [place(text("open", 11, WHITE, "center", 76, 16, True), props=at(18, 50))]]))
    ctx.add("Zoom6_m14", clip([
        backdrop(ctx, 14, 1),
        furniture(ctx, 14, 1, 1),
        [item_at(ctx, 28, CENTRE_X, CENTRE_Y, 1)] + hint("something lies in the niche", 1),
    ], labels={"a1": 1}, frames=1))
    closed_picture(ctx, 14, [
        ("a1", lambda f: [place("Niche6_open", "d1", f, f, at(0, 0, visible=False))]),
        ("a2", lambda f: [place(shape(rect(18, 6, 76, 62, fill="#5e5b55")), None, f)] + badge("empty", f, GREY_DARK)),
    ])

    # m15: the desk's drawer is a nested zoom holding a target for item 38.
    a4 = 3 + ANIM
    drop = drop_area(ctx, "m15", 200, 110, "a slot in the drawer's floor")
    ctx.add("Zoom6_m15", clip([
        backdrop(ctx, 15, a4),
        furniture(ctx, 15, 1, 1),
        [button_at(ctx, "m15", "open the drawer", "clickmc", 1)] + hint("the drawer is stuck shut", 1),
        [place(shape(rrect(120, 100, 440, 270, 12, fill="#b99a78", stroke="#6f5a4a", sw=3),
                     rect(140, 120, 400, 230, fill="#8a6e55")), None, 2, a4)],
        [place(drop, "hitMc", 2, 2, at(CENTRE_X - 100, CENTRE_Y - 55))] + hint("bring what belongs here", 2),
        [item_at(ctx, 38, CENTRE_X, CENTRE_Y, 3, a4 - 1, name=False, scale=1.3), glow_ring(3, a4 - 1)],
        [item_at(ctx, 39, CENTRE_X, CENTRE_Y, a4)] + hint("something to take", a4),
    ], labels={"a1": 1, "a2": 2, "a3": 3, "a4": a4}, frames=a4))
    closed_picture(ctx, 15, [("a1", nothing), ("a2", lambda f: badge("open", f) + [small_item(ctx, 39, f)])])

    # m16: the lockbox's dial lock (clue: the painting in the hall, m2).
    a4 = 3 + ANIM
    ctx.add("Zoom6_m16", clip([
        backdrop(ctx, 16, a4),
        furniture(ctx, 16, 1, 1),
        [button_at(ctx, "m16", "look at the lock", "clickmc", 1)] + hint("a lockbox with four dials", 1),
        dial_row(ctx, 6, 2, 2, note="the painting in the hall knows the numbers")
        + hint("turn the dials: tap one to move it on", 2),
        [place(shape(rrect(170, 130, 340, 200, 14, fill="#8e9aa6", stroke="#5e6a76", sw=3),
                     rect(190, 150, 300, 160, fill="#5e6a76")), None, 3, a4),
         cover_lifts(3, a4 - 1, (170, 130, 340, 200), "#a8b3be"), glow_ring(3, a4 - 1)],
        [item_at(ctx, 7, CENTRE_X, CENTRE_Y, a4)] + hint("something to take", a4),
    ], labels={"a1": 1, "a2": 2, "a3": 3, "a4": a4}, frames=a4))
    closed_picture(ctx, 16, [("a1", nothing), ("a2", lambda f: badge("open", f) + [small_item(ctx, 7, f)])])

    # m17: the globe takes item 1, then two taps open it; it gives item 36.
    a5 = 4 + ANIM
    drop = drop_area(ctx, "m17", 200, 110, "the stand lacks its crank")
    ctx.add("Zoom6_m17", clip([
        backdrop(ctx, 17, a5),
        furniture(ctx, 17, 1, a5),
        [place(drop, "hitMc", 1, 1, at(CENTRE_X - 100, CENTRE_Y - 55))] + hint("bring what belongs here", 1),
        [item_at(ctx, 1, CENTRE_X + 150, 300, 2, a5 - 1, name=False, scale=1.1),
         button_at(ctx, "m17a", "turn the globe", "clickmc", 2)] + hint("the crank fits: the globe can turn", 2),
        [button_at(ctx, "m17b", "press the latch", "clickmc1", 3),
         place(shape(rrect(CENTRE_X - 14, 150, 28, 16, 4, fill="#e3c77a", stroke=INK_SOFT)), None, 3, 3)]
        + hint("a latch showed up on the globe", 3),
        [cover_lifts(4, a5 - 1, (CENTRE_X - 80, 130, 160, 90), "#7fa3b5"), glow_ring(4, a5 - 1)],
        [item_at(ctx, 36, CENTRE_X, CENTRE_Y, a5)] + hint("something to take", a5),
    ], labels={"a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": a5}, frames=a5))
    closed_picture(ctx, 17, [
        ("a1", nothing),
        ("a2", lambda f: badge("crank", f, SAND_DARK)),
        ("a3", lambda f: badge("open", f) + [small_item(ctx, 36, f)]),
    ])

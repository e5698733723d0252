"""Level 1, view a6 (exit hall): closed pictures and zoom contents of the
spots m37 .. m41, and the ending clip Thankyoumc that plays in the exit
door's closed picture. The drawing helpers come from view a2's module."""

import math

from artlib import *  # noqa: F401,F403
from level6_spots_a2 import (ANIM, CENTRE_X, CENTRE_Y, backdrop, badge, closed_picture, cover_lifts, drop_area,
                             furniture, glow_ring, hint, item_at, nothing, plain_target, press_button, small_item)

# The code of the shed lock m23 in view a3, dial 1 to dial 4.
SHED_CODE = (5, 2, 4, 1)

# The ending: the clip rests on "a1" (frame 1, nothing drawn) and plays from
# frame 2 to "a2" on its last frame, two and a half seconds.
ENDING_FRAMES = 75
BANNER_W, BANNER_H = 480, 132


def star(x, y, frm, to, r=9):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((round(rr * math.cos(a), 2), round(-rr * math.sin(a), 2)))
    return place(shape(poly(pts, fill="#e3c77a", stroke=SAND_DARK, sw=1)), None, frm, to,
                 at(x, y, alpha=0, rotation=0),
                 keys=[{"frame": min(to, frm + 12), "props": {"alpha": 1, "rotation": 90}, "tween": True},
                       {"frame": to, "props": {"alpha": 0.8, "rotation": 180}, "tween": True}])


def ending_clip(ctx):
    """Thankyoumc: a banner grows out of the open door and says the way out
    is found. Its origin is the banner's centre."""
    end = ENDING_FRAMES
    w, h = BANNER_W, BANNER_H
    ctx.add("Thankyou6Banner", clip([
        [place(shape(rrect(-w / 2 + 4, -h / 2 + 6, w, h, 20, fill=SLATE_LINE, alpha=0.3),
                     rrect(-w / 2, -h / 2, w, h, 20, fill=PAPER, stroke=SAGE_DARK, sw=4),
                     rrect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, 14, stroke=SAGE, sw=1.5)))],
        [place(text("Thank you!", 40, SLATE, "center", w, 56, True), props=at(-w / 2, -h / 2 + 14))],
    ]))
    ctx.add("Thankyou6", clip([
        [place("Thankyou6Banner", None, 2, end, at(0, 0, scaleX=0.2, scaleY=0.2, alpha=0),
               keys=[{"frame": 22, "props": {"scaleX": 1, "scaleY": 1, "alpha": 1}, "tween": True, "ease": "out"}])],
        [place(text("you escaped", 22, SAGE_DARK, "center", BANNER_W, 32, True), None, 30, end,
               at(-BANNER_W / 2, 10, alpha=0),
               keys=[{"frame": 44, "props": {"alpha": 1}, "tween": True}])],
        [star(-BANNER_W / 2 + 30 + 70 * i, -BANNER_H / 2 - 14 + (i % 2) * 8, 22 + 3 * i, end) for i in range(7)],
    ], labels={"a1": 1, "a2": end}, frames=end))


def build(ctx):
    # m37, m40: plain item targets.
    plain_target(ctx, 37, 35, 2, "the statue's open hand holds nothing")
    plain_target(ctx, 40, 19, 20, "a hook of the rack is missing")

    # m38: lifting the rug's corner shows item 6.
    a3 = 2 + ANIM
    lift = press_button(ctx, "m38", "lift the rug's corner")
    ctx.add("Zoom6_m38", clip([
        backdrop(ctx, 38, a3),
        [place(shape(rrect(150, 150, 380, 200, 30, fill=ctx.shade("#b8aea6", 0.85))), None, 2, a3)],
        [item_at(ctx, 6, CENTRE_X, 250, a3)],
        furniture(ctx, 38, 1, 1, box=(150, 110, 380, 250)),
        [cover_lifts(2, a3 - 1, (150, 150, 380, 200), "#b98579")],
        [place(lift, "clickmc", 1, 1, at(CENTRE_X - 75, 330))] + hint("one corner of the rug bulges", 1),
        hint("something lay under the rug", a3),
    ], labels={"a1": 1, "a2": 2, "a3": a3}, frames=a3))
    closed_picture(ctx, 38, [("a1", nothing), ("a2", lambda f: badge("lifted", f) + [small_item(ctx, 6, f)])])

    # m39: the exit door takes item 40; the door swings open, the zoom closes
    # itself and the ending clip plays in the closed picture.
    a3 = 2 + ANIM
    drop = drop_area(ctx, "m39", 170, 110, "the exit door's lock")
    door = (230, 100, 220, 270)
    x, y, w, h = door
    ctx.add("Zoom6_m39", clip([
        backdrop(ctx, 39, a3),
        [place(shape(rect(x - 12, y - 12, w + 24, h + 12, fill="#6f5a4a"),
                     rect(x, y, w, h, fill="#fff6d8"),
                     poly([(x, y + h), (x + w, y + h), (x + w + 80, y + h + 40), (x - 80, y + h + 40)],
                          fill="#fff6d8", alpha=0.6)), None, 1, a3)],
        [place(shape(rect(0, 0, w, h, fill="#8f765a", stroke="#5e4c3b", sw=3),
                     rect(18, 20, w - 36, h * 0.38, fill="#a48a6c", stroke="#5e4c3b"),
                     rect(18, h * 0.5, w - 36, h * 0.42, fill="#a48a6c", stroke="#5e4c3b"),
                     ellipse(w - 34, h * 0.45, 16, 16, fill="#e3c77a", stroke="#5e4c3b")), None, 1, a3,
               at(x, y), keys=[{"frame": 2, "props": {"scaleX": 1}},
                               {"frame": a3, "props": {"scaleX": 0.08}, "tween": True, "ease": "inout"}])],
        [place(drop, "hitMc", 1, 1, at(CENTRE_X - 85, CENTRE_Y - 40))] + hint("the door out is locked", 1),
        [item_at(ctx, 40, CENTRE_X, CENTRE_Y + 15, 2, 2 + ANIM // 2, name=False, scale=1.3),
         glow_ring(2, a3 - 1, y=CENTRE_Y + 15)],
        hint("the door is open: the way out!", a3),
    ], labels={"a1": 1, "a2": 2, "a3": a3}, frames=a3))
    ending_clip(ctx)
    # The closed picture sits at its cell; the ending shows in the free band
    # across the lower half of the view, below the other spots.
    cx, cy = ctx.cell(*ctx.L6.SPOTS[39][4:6])
    banner_at = at(CENTRE_X - cx, 366 - cy)

    def door_open(f):
        return ([place(shape(rect(ctx.CELL_W * 0.26, ctx.CELL_H * 0.08, ctx.CELL_W * 0.48, ctx.CELL_H * 0.84,
                                  fill="#fff6d8")), None, f)]
                + badge("open", f) + [place("Thankyou6", "Thankyoumc", f, f, banner_at)])
    closed_picture(ctx, 39, [("a1", nothing), ("a2", door_open)])

    # m41: the notice board takes item 16 (a pin); the pinned notice turns
    # over at a tap and shows the code of the shed lock m23.
    a3 = 2 + ANIM
    a4 = a3 + 1
    drop = drop_area(ctx, "m41", 170, 110, "a notice hangs loose")
    turn = press_button(ctx, "m41", "turn the notice over", w=170)
    code = "   ".join(str(d) for d in SHED_CODE)
    ctx.add("Zoom6_m41", clip([
        backdrop(ctx, 41, a4),
        furniture(ctx, 41, 1, a4),
        [place(drop, "hitMc", 1, 1, at(CENTRE_X - 85, CENTRE_Y - 55))] + hint("bring what belongs here", 1),
        [place(shape(rect(CENTRE_X - 90, 140, 180, 150, fill=PAPER, stroke=GREY_DARK, sw=2)), None, 2, a3),
         place(text("SHED", 22, INK_SOFT, "center", 180, 30, True), None, 2, a3, at(CENTRE_X - 90, 190)),
         item_at(ctx, 16, CENTRE_X, 150, 2, a4, name=False, scale=0.9), glow_ring(2, a3 - 1, y=150, r=40)],
        [place(turn, "clickmc", a3, a3, at(CENTRE_X - 85, 310))] + hint("something is written on the back", a3),
        [place(shape(rect(CENTRE_X - 170, 120, 340, 190, fill=PAPER, stroke=GREY_DARK, sw=2)), None, a4),
         place(text("shed lock, dials 1 to 4", 16, INK_SOFT, "center", 340, 24, True), None, a4, a4,
               at(CENTRE_X - 170, 140)),
         place(text(code, 56, SLATE, "center", 340, 76, True), None, a4, a4, at(CENTRE_X - 170, 180)),
         place(text("(the shed in the courtyard)", 13, INK_SOFT, "center", 340, 20), None, a4, a4,
               at(CENTRE_X - 170, 270))] + hint("a code: remember it", a4),
    ], labels={"a1": 1, "a2": 2, "a3": a3, "a4": a4}, frames=a4))

    def note(f):
        return [place(shape(rect(16, 8, 80, 40, fill=PAPER, stroke=GREY_DARK)), None, f),
                place(text(" ".join(str(d) for d in SHED_CODE), 16, SLATE, "center", 80, 24, True), None, f, f,
                      at(16, 16))]
    closed_picture(ctx, 41, [
        ("a1", nothing),
        ("a2", lambda f: badge("pinned", f, SAND_DARK)),
        ("a3", note),
    ])

"""Level 1, view a5 (kitchen): closed pictures and zoom contents of the
spots m32 .. m36. The drawing helpers come from view a2's module."""

from artlib import *  # noqa: F401,F403
import level6_data as L6  # noqa: E402
from level6_spots_a2 import (ANIM, CENTRE_X, CENTRE_Y, backdrop, badge, closed_picture, cover_lifts, dial_row,
                             drop_area, furniture, glow_ring, hint, item_at, item_target_zoom, nothing, plain_target,
                             press_button, small_item)


def flame(frm, to, x, y):
    """A small flame that flares up while the stove lights."""
    return place(shape(poly([(0, -34), (14, -6), (9, 10), (-9, 10), (-14, -6)], fill="#e39b4f", stroke="#b8672e", sw=2),
                       poly([(0, -18), (6, -2), (0, 8), (-6, -2)], fill="#f3d27a")), None, frm, to,
                 at(x, y, scaleX=0.2, scaleY=0.2, alpha=0.4),
                 keys=[{"frame": to, "props": {"scaleX": 1.4, "scaleY": 1.4, "alpha": 1}, "tween": True, "ease": "out"}])


def build(ctx):
    # m32: the stove needs two parts, item 15 and then item 5; lit, it gives
    # item 16. The second drop area waits on "a3", the frame its hit leaves.
    a3 = 2 + ANIM
    a4 = a3 + 1
    a5 = a4 + ANIM
    first = drop_area(ctx, "m32a", 150, 100, "the burner lacks a part")
    second = drop_area(ctx, "m32b", 150, 100, "now it needs a spark")
    left, right = CENTRE_X - 95, CENTRE_X + 95
    ctx.add("Zoom6_m32", clip([
        backdrop(ctx, 32, a5),
        furniture(ctx, 32, 1, a5),
        [place(first, "hitMc", 1, 1, at(left - 75, CENTRE_Y - 50))] + hint("the stove is cold: two parts are missing", 1),
        [item_at(ctx, 15, left, CENTRE_Y, 2, a5 - 1, name=False, scale=1.3), glow_ring(2, a3 - 1, x=left)],
        [place(second, "hitMc1", a3, a3, at(right - 75, CENTRE_Y - 50))] + hint("one part is in, one to go", a3),
        [item_at(ctx, 5, right, CENTRE_Y, a4, a5 - 1, name=False, scale=1.3), flame(a4, a5 - 1, CENTRE_X, 150),
         glow_ring(a4, a5 - 1)],
        [item_at(ctx, 16, CENTRE_X, CENTRE_Y, a5)] + hint("the stove is warm: something to take", a5),
    ], labels={"a1": 1, "a2": 2, "a3": a3, "a4": a4, "a5": a5}, frames=a5))
    closed_picture(ctx, 32, [
        ("a1", nothing),
        ("a2", lambda f: badge("1 of 2", f, SAND_DARK)),
        ("a3", lambda f: badge("lit", f) + [small_item(ctx, 16, f)]),
    ])

    # m33, m35: plain item targets.
    plain_target(ctx, 33, 11, 12, "the fridge's handle is missing")
    plain_target(ctx, 35, 30, 31, "the cupboard wants its key")

    # m34: the sink gives item 21; a loose page (item 22, the opener of page
    # 3 of the inner window) drops straight into the inventory.
    layers, a3 = item_target_zoom(ctx, 34, 20, [(21, 0)], "the tap has no knob")
    layers.append([place(shape(rrect(CENTRE_X - 170, 318, 340, 26, 8, fill="#e9e4da", stroke=SAND_DARK, sw=1)),
                         None, a3),
                   place(text("an %s slipped into your bag" % L6.item_caption(22).lower(), 13, INK, "center", 340, 20, True), None,
                         a3, a3, at(CENTRE_X - 170, 321))])
    ctx.add("Zoom6_m34", clip(layers, labels={"a1": 1, "a2": 2, "a3": a3}, frames=a3))
    closed_picture(ctx, 34, [("a1", nothing), ("a2", lambda f: badge("open", f) + [small_item(ctx, 21, f)])])

    # m36: the pantry's lock is a nested zoom with four dials of six
    # positions (clue: the hatch in the workshop, m31); it gives item 35.
    a4 = 3 + ANIM
    look_in = press_button(ctx, "m36", "look at the lock")
    ctx.add("Zoom6_m36", clip([
        backdrop(ctx, 36, a4),
        furniture(ctx, 36, 1, 1),
        [place(look_in, "clickmc", 1, 1, at(CENTRE_X - 75, 300))] + hint("the pantry door has a lock with four dials", 1),
        dial_row(ctx, 6, 2, 2, note="the hatch in the workshop knows the numbers")
        + hint("turn the dials: tap one to move it on", 2),
        [place(shape(rrect(170, 130, 340, 200, 14, fill="#9d9384", stroke="#6d6559", sw=3),
                     rect(190, 150, 300, 160, fill="#6d6559")), None, 3, a4),
         cover_lifts(3, a4 - 1, (170, 130, 340, 200), "#b5ab9c"), glow_ring(3, a4 - 1)],
        [item_at(ctx, 35, CENTRE_X, CENTRE_Y, a4)] + hint("the pantry is open: something to take", a4),
    ], labels={"a1": 1, "a2": 2, "a3": 3, "a4": a4}, frames=a4))
    closed_picture(ctx, 36, [("a1", nothing), ("a2", lambda f: badge("open", f) + [small_item(ctx, 35, f)])])

"""Level 1, view a3 (courtyard): closed pictures and zoom contents of the
spots m18 .. m23. The drawing helpers come from view a2's module."""

from artlib import *  # noqa: F401,F403
from level6_spots_a2 import (ANIM, CENTRE_X, CENTRE_Y, backdrop, badge, closed_picture, cover_lifts, dial_row,
                             furniture, glow_ring, hint, item_at, nothing, plain_target, button_at, small_item)


def build(ctx):
    # m18 .. m21: plain item targets.
    plain_target(ctx, 18, 23, 24, "the winch lacks a handle")
    plain_target(ctx, 19, 13, 14, "a loose board wants a lever")
    plain_target(ctx, 20, 36, 37, "a hollow in the soil")
    plain_target(ctx, 21, 7, 8, "the mailbox is locked")

    # m22: four dials of four positions on the first step; solving it lets
    # the gate beside it open (clue: the chart in the workshop, m24).
    ctx.add("Zoom6_m22", clip([
        backdrop(ctx, 22, 2),
        dial_row(ctx, 4, 1, 1, note="the chart in the workshop knows the numbers")
        + hint("turn the dials: tap one to move it on", 1),
        [place(shape(rrect(170, 140, 340, 150, 14, fill="#a9c2a2", stroke=SAGE_DARK, sw=3)), None, 2, 2),
         place(text("click! the gate's bolt slides back", 16, INK, "center", 340, 24, True), None, 2, 2,
               at(170, 200))],
    ], labels={"a1": 1, "a2": 2}, frames=2))
    closed_picture(ctx, 22, [("a1", nothing)])

    # m23: the shed lock is a nested zoom with four dials of six positions
    # (clue: the notices in the exit hall, m41); it gives item 17.
    a4 = 3 + ANIM
    ctx.add("Zoom6_m23", clip([
        backdrop(ctx, 23, a4),
        furniture(ctx, 23, 1, 1),
        [button_at(ctx, "m23", "look at the lock", "clickmc", 1)] + hint("the shed's lock has four dials", 1),
        dial_row(ctx, 6, 2, 2, note="the notices in the exit hall know the numbers")
        + hint("turn the dials: tap one to move it on", 2),
        [place(shape(rrect(170, 130, 340, 200, 14, fill="#9a8f7d", stroke="#6d6456", sw=3),
                     rect(190, 150, 300, 160, fill="#6d6456")), None, 3, a4),
         cover_lifts(3, a4 - 1, (170, 130, 340, 200), "#b3a893"), glow_ring(3, a4 - 1)],
        [item_at(ctx, 17, CENTRE_X, CENTRE_Y, a4)] + hint("something to take", a4),
    ], labels={"a1": 1, "a2": 2, "a3": 3, "a4": a4}, frames=a4))
    closed_picture(ctx, 23, [("a1", nothing), ("a2", lambda f: badge("open", f) + [small_item(ctx, 17, f)])])

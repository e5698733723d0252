"""View a1 (the front room): spots m1 .. m8."""

from kit import forms

from . import faces


def m7(lv):
    """The sampler: its stitches show the first tile of the puzzle box."""
    forms.clue_spot(lv, 7, faces.tile_clue(1, 280, 150), "a sampler: \"the first tile of the puzzle box\"")


def build(lv):
    forms.dial_lock(lv, 1, 7, 2, "#9b7c5e", "a writing desk; its drawer has four number dials",
                    "the desk's code is in a notebook, written very small", "the drawer is open",
                    button="look at the dials", tap="ClickMc", dials="d")
    forms.tap_reveal(lv, 2, [(3, 0)], "look inside", "an umbrella stand; something lies at the bottom",
                     "under the umbrellas: a crank", animated=False)
    forms.tap_reveal(lv, 3, [(1, 0)], "open the lid", "a sewing box with its lid shut", "the sewing box is open")
    forms.tap_reveal(lv, 4, [(7, 0)], "dig in the soil", "a flower pot; the soil looks turned over",
                     "something glints in the soil", animated=False)
    forms.tap_reveal(lv, 5, [(9, 0)], "lift the cushion", "a cushion; something hard under it", "under the cushion")
    forms.tap_reveal(lv, 6, [(4, 0)], "lift the papers", "a letter tray piled with papers", "an envelope under the papers")
    m7(lv)
    forms.tap_reveal(lv, 8, [(10, 0)], "search the pockets", "a coat on a hook; one pocket bulges",
                     "the pocket held a tin box")

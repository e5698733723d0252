"""The kit's sample sheet: one of each puzzle piece of kit.pieces laid out
on a stage-sized clip KitSamples, each tappable piece carrying the runner's
fixture property "tapGoes" so a tap shows its second state. The art
round-trip's sibling test plays it (tests/art/kit_samples.txt): every piece
loads, takes touches and has the states the scripts will drive.

    python3 art/gen/build.py --samples DIR    # writes DIR/kit_samples.json
"""

from . import pieces
from .doc import INK, PAPER, SKY, SLATE, at, clip, place, rect, rrect, shape
from .level import Level
from .parts import words

HEADER = """The art kit's sample sheet (not game art): one of each puzzle piece."""

# A level of class 5, which no game level uses, so nothing here can clash.
ITEMS = {1: ("Brass key", "key_round", "#c08a4b"), 2: ("Coin", "coin", "#d1b35a"), 3: ("Card", "card", "#87a987")}


def document():
    lv = Level(5, [], {}, ITEMS)
    tap = lambda label: {"data": {"tapGoes": label}}  # noqa: E731

    def put(sym, name, x, y, goes=None, **props):
        pr = at(x, y, **props)
        if goes:
            pr.update(tap(goes))
        return place(sym, name, props=pr)

    tiles = [put(pieces.tile(lv, "s%d" % t, [pieces.emblem((t + k) % 6 + 1, 27) for k in range(3)]), "tile%d" % (t + 1),
                 65 + 100 * t, 100, "p2") for t in range(3)]
    keys = [put(pieces.pad_key(lv, "s%d" % d, str(d)), "k%d" % d, 380 + 72 * (d - 1), 100, "lit") for d in (1, 2, 3)]
    switches = [put(pieces.switch_key(lv, "s%d" % i), "w%d" % i, 620 + 60 * (i - 1), 100, "on") for i in (1, 2)]

    angles = [-90, 90, 0, 180]
    knob = pieces.knob(lv, "s", angles)
    knob_marks = lv.S[knob]["layers"][1]
    for p in knob_marks:
        p["props"].update(tap("out"))
    knobs = [put(knob, "bb", 110, 250), put(knob, "bb2", 260, 250, rotation=90)]
    bolt = pieces.bolt(lv, "s")
    bolts = pieces.bolt_track(360, 220, 110, 60) + pieces.bolt_track(360, 290, 110, 60) + \
        [put(bolt, "b1", 360, 220), put(bolt, "b2", 420, 290)]

    pads = [put(pieces.frog_pad(lv, "s%d" % n, n, start=(n == 2)), "p%d" % n, 70 + 90 * (n - 1), 400, "frog")
            for n in (1, 2, 3)]
    field = pieces.input_field("t1", 560, 200, 200, max_chars=6)
    slots = pieces.slot_row(lv, "s", [1, 2, 3], 580, 400)
    for p in slots:
        p["props"].update(tap("filled"))

    lv.add("KitSamples", clip([
        [place(shape(rect(0, 0, 800, 480, fill=SKY), rrect(10, 40, 780, 430, 14, fill=PAPER, stroke=SLATE, sw=1.5))),
         words("Art kit: puzzle pieces", 0, 8, 800, 18, INK, True, h=28)],
        tiles + keys + switches, knobs + bolts, pads + field + slots,
    ]))
    symbols = dict(lv.item_pictures())
    symbols.update(lv.S)
    return {"root": "KitSamples", "symbols": symbols}

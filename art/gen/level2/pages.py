"""The inner window's pages Page7_1 .. Page7_10 (in_1 .. in_10 of InWind):
each looks inside its opener item. Clue pages draw their codes from the
answers file."""

from kit import answers, parts
from kit.doc import GOLD, INK_SOFT, PAPER, SAND_DARK, SLATE, WHITE, at, clip, ellipse, place, poly, rect, rrect, shade, shape, tween
from kit.parts import VIEW_H, VIEW_W, words
from kit.steps import Steps

from . import data, drawings

DROP_AT = (380, 190)
GIVE_AT = (455, 250)


def card(lv, k, t, notes):
    """The page's card with its title, and a line per label."""
    title = data.PAGES[k].split(":")[0]
    return parts.page_card(title[0].upper() + title[1:], t, notes)


def opener(lv, iid, frames, opened_from=None):
    """The opener drawn large on the left; from opened_from on it shows
    open (its own open picture) under the same caption."""
    big = at(170, 250, scaleX=2.2, scaleY=2.2)
    if not opened_from:
        return [place(lv.item_symbol(iid), None, 1, frames, big)]
    look, colour = data.ITEM_LOOKS[iid]
    out = [place(lv.item_symbol(iid), None, 1, frames, big),
           place(shape(rect(-26, -18, 52, 34, fill=PAPER)), None, opened_from, frames, big),
           place(shape(*drawings.OPENED[look](colour)), None, opened_from, frames, big)]
    return out


def tap(lv, k, caption, frm, inst="ClickMc", y=330):
    return parts.button_at(lv, "in%d_%s" % (k, inst), caption, inst, frm, y=y, x=455)


def drop(lv, k, kind, frm):
    return place(parts.drop_area(lv, "in%d" % k, 150, 120, kind), "hitMc", frm, frm, at(*DROP_AT))


def used(lv, iid, frm, to):
    """The item placed on the page, drawn where it went."""
    return lv.item_at(iid, DROP_AT[0] + 75, DROP_AT[1] + 60, frm, to, named=False, scale=1.1)


def code(lv, values, title, frm, to=None):
    return parts.code_card(300, 160, values, title, w=max(300, 68 * len(values) + 40), frm=frm, to=to)


def page(lv, k, t, notes, layers):
    lv.add(lv.name("Page", k), clip(card(lv, k, t, notes) + layers, labels=dict(t.labels), frames=t.frames))


def build(lv):
    a = answers.load(2)

    # 1: the envelope: a tap opens it; its letter holds the till's code.
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    page(lv, 1, t, {"a1": "A sealed envelope.", "a2": "A letter: \"the till's code\"."}, [
        opener(lv, 4, a2, a2),
        [tap(lv, 1, "open the envelope", a1)],
        [place(shape(rrect(270, 150, 330, 170, 10, fill=WHITE, stroke=SAND_DARK, sw=2)), None, a2, a2),
         words("the till's code", 270, 166, 330, 16, SLATE, True, a2, a2),
         words(" ".join(a["m37"]["code"]), 270, 210, 330, 44, SLATE, True, a2, a2, 60)],
    ])

    # 2: the tin box takes the tin key and gives the brass key.
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    page(lv, 2, t, {"a1": "A locked tin box.", "a2": "The key turns.", "a3": "The tin box is open."}, [
        opener(lv, 10, a3, a3),
        [drop(lv, 2, "a tin lock: a key\nwith a thin\nring bow", a1), used(lv, 15, a2, a3 - 1), parts.glow_ring(a2, a3 - 1, 455, 250)],
        [lv.item_at(37, *GIVE_AT, a3)],
    ])

    # 3: the toolbag's padlock takes the small key; the pliers inside.
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    page(lv, 3, t, {"a1": "A toolbag shut with a padlock.", "a2": "The toolbag is open."}, [
        opener(lv, 35, a2, a2),
        [drop(lv, 3, "a padlock: a key\nwith a round bow", a1), lv.item_at(38, *GIVE_AT, a2)],
    ])

    # 4: the music box takes the winding key and plays the drawer's code.
    t = Steps()
    a1, a2 = t.wait("a1"), t.hit("a2")
    page(lv, 4, t, {"a1": "A music box that will not play.", "a2": "It plays; its dancer points at numbers."}, [
        opener(lv, 24, a2, a2),
        [drop(lv, 4, "a winding hole:\nit wants winding", a1)],
        code(lv, answers.dials(2, 12), "the bench drawer's dials", a2),
    ])

    # 5: the glasses case: a tap opens it; the lens makes the magnifier.
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    page(lv, 5, t, {"a1": "A closed glasses case.", "a2": "Inside: a magnifier frame without its glass.",
                    "a3": "The lens fits.", "a4": "A magnifier, whole again."}, [
        opener(lv, 33, a4, a2),
        [tap(lv, 5, "open the case", a1), drop(lv, 5, "an empty\nlens frame", a2), used(lv, 30, a3, a4 - 1),
         parts.glow_ring(a3, a4 - 1, 455, 250)],
        [lv.item_at(47, *GIVE_AT, a4)],
    ])

    # 6: the notebook: a tap opens it; its tiny writing needs the magnifier.
    t = Steps()
    a1, a2, a3, a4 = t.wait("a1"), t.hit("a2"), t.hit("a3"), t.settle("a4")
    page(lv, 6, t, {"a1": "A notebook.", "a2": "Writing far too small to read.", "a3": "Under the glass\u2026",
                    "a4": "Under the magnifier: the desk's code."}, [
        opener(lv, 6, a4, a2),
        [tap(lv, 6, "open the notebook", a1),
         place(shape(*[rect(300, 200 + 8 * i, 90 + (i * 37) % 60, 2, fill=INK_SOFT) for i in range(6)]), None, a2, a2),
         drop(lv, 6, "writing too small:\nenlarge it to read", a2), used(lv, 47, a3, a4 - 1)],
        code(lv, answers.dials(2, 1), "the writing desk's dials", a4),
    ])

    # 7: the doll house: two doors, the doll, two more doors, the tiny key.
    t = Steps()
    a1, a2, a3, a4, a5, a6 = (t.wait("a1"), t.hit("a2"), t.hit("a3"), t.hit("a4"), t.hit("a5"), t.hit("a6"))
    house = [place(shape(poly([(290, 190), (450, 140), (610, 190)], fill="#b5694f", stroke="#7a4432", sw=3),
                         rect(300, 190, 300, 170, fill="#e8c8b8", stroke="#a0826d", sw=3),
                         rect(320, 205, 70, 55, fill="#bcd4e0", stroke="#a0826d", sw=2),
                         rect(510, 205, 70, 55, fill="#bcd4e0", stroke="#a0826d", sw=2),
                         rect(300, 275, 300, 4, fill="#a0826d"),
                         # upstairs: the little bed under the roof; downstairs the cupboard
                         rect(400, 238, 100, 8, fill="#f4f1ea", stroke="#a0826d", sw=1.5),
                         rect(398, 226, 8, 28, fill="#a0826d"), rect(494, 232, 8, 22, fill="#a0826d"),
                         rect(520, 292, 56, 60, fill="#b89a74", stroke="#7a5a44", sw=2)), None, 1, a6),
             # the front door: shut, then open on the hall
             place(shape(rect(330, 292, 44, 68, fill="#8f765a", stroke="#5f4e3c", sw=2),
                         ellipse(364, 324, 6, 6, fill=GOLD)), None, 1, 1),
             place(shape(rect(330, 292, 44, 68, fill="#3a3430"), rect(330, 292, 8, 68, fill="#8f765a")), None, a2, a6),
             # the cupboard's doors open on its little box
             place(shape(rect(520, 292, 10, 60, fill="#b89a74", stroke="#7a5a44", sw=1), rect(530, 296, 42, 52, fill="#5a4a38"),
                         rrect(538, 318, 26, 18, 3, fill="#c98f87", stroke="#7a4432", sw=1)), None, a5, a6)]
    page(lv, 7, t, {"a1": "A doll house with its front door shut.", "a2": "The hall; a door upstairs is shut.",
                    "a3": "An empty bed waits upstairs.", "a4": "The doll is in bed; a cupboard by the bed.",
                    "a5": "Inside the cupboard, a little box.", "a6": "In the little box: a tiny key."}, [
        opener(lv, 34, a6, a2), house,
        [tap(lv, 7, "open the front door", a1), tap(lv, 7, "open the upstairs door", a2, "ClickMc1"),
         drop(lv, 7, "a doll's bed:\nits doll is missing", a3), used(lv, 14, a4, a6),
         tap(lv, 7, "open the cupboard", a4, "ClickMc2", y=370), tap(lv, 7, "open the little box", a5, "ClickMc3", y=370),
         lv.item_at(39, 540, 250, a6)],
    ])

    # 8: the piggy bank: a shake drops the coin.
    t = Steps()
    a1, a2, a3 = t.wait("a1"), t.hit("a2"), t.settle("a3")
    coin_fall = lv.item_at(46, 230, 260, a2, a3 - 1, named=False)
    coin_fall["keys"] = [tween(a3 - 1, "in", y=330)]
    page(lv, 8, t, {"a1": "A piggy bank; something rattles inside.", "a2": "Shake, shake\u2026",
                    "a3": "A coin dropped out."}, [
        opener(lv, 29, a3),
        [tap(lv, 8, "shake it", a1), coin_fall, lv.item_at(46, *GIVE_AT, a3)],
    ])

    # 9 and 10: a note and a receipt with codes.
    for k, iid, spot, title, what, button in ((9, 13, 29, "the toy chest's dials", "A folded note.", "unfold it"),
                                               (10, 8, 19, "the old trunk's dials", "A shop receipt.", "turn it over")):
        t = Steps()
        if k == 9:
            a1, a2, last = t.wait("a1"), t.hit("a2"), t.settle("a3")
            notes = {"a1": what, "a2": "Unfolding\u2026", "a3": "Written inside:"}
        else:
            a1, last = t.wait("a1"), t.hit("a2")
            notes = {"a1": what, "a2": "On its back:"}
        page(lv, k, t, notes, [
            opener(lv, iid, last, last),
            [tap(lv, k, button, a1)],
            code(lv, answers.dials(2, spot), title, last),
        ])

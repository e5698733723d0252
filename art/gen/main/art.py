"""The main clip of the game (art/main.json): screens, game hub, panels,
dialogs, advert overlay, the inventory panel and the flying item's holder.
Each level's inventory page, flying item and item pictures go to the
level's own file (art/level<c>.json), which the main file names as
"external".

Stage layout (800 x 480):
  - view area 0..680 x 0..480: the level's art; the in-game bar lies over
    its top 40 units;
  - inventory column 680..800 x 0..480: Up_Arr in its head (y 0..44), the
    page window y 44..440 (two columns of slots, four rows, eight in view),
    Down_Arr in its foot (y 440..480).
"""

from kit.doc import (DIM, GREY, GREY_DARK, INK, INK_SOFT, PAPER, SAGE, SAGE_DARK, SKY, SLATE, SLATE_LINE, WHITE, at, clip,
                     ellipse, line, place, poly, rect, rrect, shape, text)
from kit.parts import button, centred_text
from kit.steps import span as on


S = {}  # symbol name -> symbol


def add(name, sym):
    assert name not in S, name
    S[name] = sym
    return name


def backdrop(alpha=0.5):
    """A full-stage dim layer: it takes every touch, so nothing behind a
    dialog can be reached."""
    return place(shape(rect(0, 0, 800, 480, fill=DIM, alpha=alpha)))


def card(x, y, w, h, fill=PAPER):
    return place(shape(rrect(x, y, w, h, 14, fill=fill, stroke=GREY_DARK, sw=1.5)))


def btn(name, caption, x, y, w, h, frm=1, to=None, style="plain", size=15, **props):
    faces = {
        "plain": (PAPER, GREY_DARK, INK),
        "strong": (SLATE, SLATE_LINE, WHITE),
        "go": (SAGE, SAGE_DARK, WHITE),
        "bar": ("#5a7385", "#2c3d4a", WHITE),
        "link": (SKY, SKY, "#3c6e8f"),
    }
    face, edge, ink = faces[style]
    sym = add("Btn%d_%s" % (len(S), name), button(caption, w, h, face, edge, ink, size))
    return place(sym, name, frm, to, at(x, y, **props))


def label(s, x, y, w, size=14, color=INK, align="left", bold=False, frm=1, to=None, h=None):
    return place(text(s, size, color, align, w, h, bold), None, frm, to, at(x, y, mouseEnabled=False))


# ------------------------------------------------------------------ each level's inventory
COL_X = (712, 770)          # slot centres of the two columns
ROW_Y0, ROW_STEP, PAGE_STEP = 86, 99.75, 399
PANEL_LABELS = {"empty": 1, "a1": 2, "a2": 3, "a3": 4, "a4": 5, "a5": 6, "a6": 7}


def marker_pos(i):
    page, k = divmod(i, 8)
    return COL_X[k % 2], round(ROW_Y0 + ROW_STEP * (k // 2) + PAGE_STEP * page, 2)


def counted_slot(lv, iid, out):
    """The inventory slot of a counted item: its picture and the count in
    hand, stxt. Level 1's is the editor class Obj6_4_43."""
    name = lv.counted[iid] or lv.name("Counted", iid)
    out[name] = clip([[place(lv.item_symbol(iid))],
                      [place(text("", 13, "#a0473a", "center", 24, 18, True), "stxt", props=at(4, -28))]],
                     cls=lv.counted[iid])
    return name


def level_inventory(lv):
    """Adds level lv's inventory to the level's own art file: its item
    pictures, its inventory page Content<c> (slot markers nn0.. and slots
    md<id>, parked off the stage) and its flying item Called<c> (frame n
    shows item n). Only the level being played needs them, so the main
    file, read at every start, only names them. Returns the page's and the
    flying item's symbol names."""
    out = lv.S
    for name, sym in lv.item_pictures().items():
        assert name not in out, name
        out[name] = sym
    ids = sorted(lv.items)
    # The shell walks every id from 1 to the level's total: an id that is
    # never taken still has a slot, an empty one.
    every = range(1, max(ids) + 1)
    markers = [place("SlotWell", "nn%d" % i, props=at(*marker_pos(i))) for i in range(len(every))]
    slots = [place(counted_slot(lv, i, out) if i in lv.counted else lv.item_symbol(i) if i in lv.items else "SlotEmpty",
                   "md%d" % i, props=at(1500, 0)) for i in every]
    page, flying = lv.name("Content", "page"), lv.name("Called", "item")
    for name in (page, flying):
        assert name not in out, name
    out[page] = clip([markers, slots], labels={"a1": 1})
    out[flying] = clip([[place(lv.item_symbol(i), None, i) for i in ids]], frames=max(ids))
    return page, flying


add("SlotEmpty", clip([[place(shape(rect(-20, -20, 40, 40, fill=WHITE, alpha=0)))]]))
add("SlotWell", clip([[place(shape(rrect(-27, -25, 54, 64, 8, fill="#eef2f5", stroke="#c5cfd6", sw=1)))]]))
add("ArrowUp", clip([[place(shape(rrect(0, 0, 56, 32, 8, fill=SLATE, stroke=SLATE_LINE, sw=1),
                                  poly([(28, 7), (42, 25), (14, 25)], fill=WHITE)))]]))
add("ArrowDown", clip([[place(shape(rrect(0, 0, 56, 32, 8, fill=SLATE, stroke=SLATE_LINE, sw=1),
                                    poly([(14, 7), (42, 7), (28, 25)], fill=WHITE)))]]))


def panels(levels, out):
    """The inventory panel Pannals and the flying item's holder Called: on
    the panel frame of level k ("a<k>", frame k + 1) they hold level k's
    page content<c> and flying item called<c>. Returns the names of those
    symbols, which the levels' files add."""
    pages, flyers = [], []
    for lv in levels:
        page, flying = level_inventory(lv)
        pages.append(place(page, "content%d" % lv.c, lv.number + 1))
        flyers.append(place(flying, "called%d" % lv.c, lv.number + 1))
    out["Pannals"] = clip([
        [place(shape(rect(680, 0, 120, 480, fill="#d5dde3"), line([(680.5, 0), (680.5, 480)], GREY_DARK)), frm=2, to=7)],
        pages,
        # Head and foot of the column lie over the page, so slots scrolled out
        # of the window are neither seen nor touched.
        [place(shape(rect(680, 0, 120, 44, fill="#c7d1d8"), rect(680, 440, 120, 40, fill="#c7d1d8"),
                     line([(680, 44), (800, 44)], GREY_DARK), line([(680, 440), (800, 440)], GREY_DARK)),
               frm=2, to=7)],
        # The arrows stay the same instances on every frame; on "empty" they
        # wait off the stage.
        [place("ArrowUp", "Up_Arr", 1, 7, at(1200, 6), keys=[{"frame": 2, "props": {"x": 712}}]),
         place("ArrowDown", "Down_Arr", 1, 7, at(1200, 444), keys=[{"frame": 2, "props": {"x": 712}}])],
    ], labels=PANEL_LABELS, frames=7)
    out["Called"] = clip([flyers], labels=PANEL_LABELS, frames=7)
    return [p["symbol"] for p in pages + flyers]


# ------------------------------------------------------------------ screens
add("ScreenLoader", clip([[
    place(shape(rect(0, 0, 800, 480, fill=SKY), rect(0, 380, 800, 100, fill="#d2dde3"))),
    centred_text("Escape Rooms", 0, 110, 800, 60, 44, SLATE, True),
    centred_text("six rooms, one way out of each", 0, 175, 800, 30, 17, INK_SOFT),
]]))

BAR_W = 300
add("LoaderBar", clip([
    [place(shape(rrect(-4, -4, BAR_W + 8, 24, 12, fill=WHITE, stroke=GREY_DARK, sw=1)))],
    [place(shape(rrect(0, 0, BAR_W, 16, 8, fill=SAGE)), None, 1, 46, at(0, 0, scaleX=0.03),
           keys=[{"frame": 2, "props": {"scaleX": 0.03}},
                 {"frame": 46, "props": {"scaleX": 1}, "tween": True, "ease": "inout"}])],
    [centred_text("Loading\u2026", 0, 28, BAR_W, 24, 14, INK_SOFT)],
], labels={"a1": 1, "a2": 2, "a3": 46}, frames=46))


def door_picture(x, y):
    return place(shape(
        rrect(x, y, 120, 190, 10, fill="#b89a74", stroke="#8a6f50", sw=2),
        rrect(x + 14, y + 16, 92, 70, 6, fill="#c8ad88", stroke="#8a6f50"),
        rrect(x + 14, y + 100, 92, 74, 6, fill="#c8ad88", stroke="#8a6f50"),
        ellipse(x + 94, y + 92, 12, 12, fill="#e3c77a", stroke="#8a6f50"),
        rect(x - 20, y + 190, 160, 8, fill="#a9b6bd")))


add("ScreenPlay", clip([[
    place(shape(rect(0, 0, 800, 480, fill=SKY), rect(0, 360, 800, 120, fill="#d2dde3"))),
    centred_text("Escape Rooms", 0, 50, 800, 60, 40, SLATE, True),
    centred_text("Look closely, collect what you find, and open the way out.", 0, 108, 800, 28, 16, INK_SOFT),
    door_picture(120, 160),
    door_picture(560, 160),
]]))

HELP = ("Tap a spot to look closer; the \u25bc arrow steps back out.\n"
        "Tap an item to pick it up: it goes to the inventory on the right.\n"
        "Drag an item from the inventory onto the place where it belongs.\n"
        "Some items open up when you press them in the inventory.\n"
        "Walk between the views with the \u25c0 and \u25b6 arrows.\n"
        "The clock counts down and your score grows while you play.\n"
        "Find the way out of each of the six rooms!")
add("ScreenHelp", clip([[
    place(shape(rect(0, 0, 800, 480, fill=SKY))),
    centred_text("How to play", 0, 26, 800, 50, 32, SLATE, True),
    card(70, 90, 660, 220),
    place(text(HELP, 18, INK, "left", 620, 250), props=at(94, 110)),
]]))

# ------------------------------------------------------------------ hub
add("HubBg", clip([[
    place(shape(rect(0, 0, 800, 480, fill=SKY), rect(0, 0, 800, 40, fill=SLATE))),
    place(text("Choose a room", 18, WHITE, "left", 300, 28, True), props=at(16, 8)),
]]))

CARD_W, CARD_H = 200, 164
PICTURE_SCALE = 176 / 680    # a room card's picture of the room's first view
PREVIEW_SCALE = 278 / 680    # the selection panel's larger one


def room_views(levels, out):
    """Each level's place as the hub shows it: RoomView<k>, a drawing of the
    level's first view (its art module's preview(lv) when it has one, else
    the kit's Level.preview), on its room card LevelBtn<k> and its preview
    Preview<k>."""
    for lv, art in levels:
        k = lv.number
        prims = art.preview(lv) if art is not None and hasattr(art, "preview") else lv.preview()
        out["RoomView%d" % k] = shape(*prims)
        out["LevelBtn%d" % k] = clip([
            [place(shape(rrect(0, 0, CARD_W, CARD_H, 14, fill=PAPER, stroke=GREY_DARK, sw=1.5)))],
            [place("RoomView%d" % k, None, props=at(12, 12, scaleX=PICTURE_SCALE, scaleY=PICTURE_SCALE))],
            [place(shape(rect(12, 12, 176, 124.3, stroke=GREY_DARK, sw=1)))],
            [centred_text(str(k), 0, 136, CARD_W, 28, 20, SLATE, True)],
        ])
        out["Preview%d" % k] = clip([[
            place(shape(rrect(0, 0, 310, 300, 16, fill=PAPER, stroke=GREY_DARK, sw=1.5))),
            place("RoomView%d" % k, None, props=at(16, 16, scaleX=PREVIEW_SCALE, scaleY=PREVIEW_SCALE)),
            place(shape(rect(16, 16, 278, 196.2, stroke=GREY_DARK, sw=1))),
            centred_text("Room %d" % k, 0, 222, 310, 40, 26, SLATE, True),
            centred_text("your way out starts here", 0, 260, 310, 24, 14, INK_SOFT),
        ]])


# Decoration laid over each level button; it never takes a touch.
add("Symbol1copy3_173", clip([[
    place(shape(rrect(0, 0, 86, 24, 12, fill=SLATE, alpha=0.85))),
    centred_text("Room", 0, 0, 86, 24, 13, WHITE, True),
]], cls="Symbol1copy3_173"))

LEVEL_POS = [(70, 70), (300, 70), (530, 70), (70, 280), (300, 280), (530, 280)]
add("LevelSelect", clip([
    [place("LevelBtn%d" % k, "l%d" % k, props=at(*LEVEL_POS[k - 1])) for k in range(1, 7)],
    [place("Symbol1copy3_173", None, props=at(x + 57, y - 10, mouseEnabled=False, mouseChildren=False))
     for (x, y) in LEVEL_POS],
], labels={"a1": 1}))

add("MCClip", clip([]))

add("LoadBtn", clip([[
    place(button("Continue", 210, 48, "#e3e6e8", "#c3c9cd", "#a3acb2", 16)),
    place(button("Continue", 210, 48, SAGE, SAGE_DARK, WHITE, 16), None, 2),
]], frames=2))

SEL = {"empty": 1, "a1": 2, "a2": 3}
add("Selection", clip([
    [on(backdrop(0.45), 2), on(card(410, 90, 250, 280), 2)],
    [on(centred_text("Ready?", 410, 104, 250, 36, 22, SLATE, True), 2),
     on(centred_text("Start anew or go on", 410, 136, 250, 24, 14, INK_SOFT), 2)],
    [btn("play_btn", "New game", 430, 174, 210, 48, 2, style="go", size=16),
     place("LoadBtn", "loadbtn", 2, None, at(430, 234)),
     btn("hm_btn", "Home", 430, 304, 100, 42, 2),
     btn("rateBtn", "Rate", 540, 304, 100, 42, 2)],
    # The in-game bar over the top of the view area.
    [place(shape(rect(0, 0, 680, 40, fill=SLATE, alpha=0.9)), None, 3),
     btn("hm_btn", "Home", 8, 6, 76, 28, 3, style="bar", size=13),
     btn("rateBtn", "Rate", 92, 6, 76, 28, 3, style="bar", size=13),
     btn("hint", "Hint", 176, 6, 76, 28, 3, style="bar", size=13)],
], labels=SEL, frames=3))

add("PalImg", clip([[place("Preview%d" % k, None, k + 1, None, at(70, 90)) for k in range(1, 7)]],
                   labels=PANEL_LABELS, frames=7))

add("Loadpan", clip([[
    place(shape(rect(0, 0, 400, 480, fill=SLATE), line([(399, 0), (399, 480)], SLATE_LINE, 2)), None, 2, 31,
          at(0, 0), keys=[{"frame": 6, "props": {"x": 0}},
                          {"frame": 31, "props": {"x": -400}, "tween": True, "ease": "in"}]),
    place(shape(rect(0, 0, 400, 480, fill=SLATE), line([(1, 0), (1, 480)], SLATE_LINE, 2)), None, 2, 31,
          at(400, 0), keys=[{"frame": 6, "props": {"x": 400}},
                            {"frame": 31, "props": {"x": 800}, "tween": True, "ease": "in"}]),
    place(text("Opening the room\u2026", 20, WHITE, "center", 800, 30, True), None, 2, 6, at(0, 225)),
]], labels={"a1": 1, "a2": 2, "a3": 32}, frames=32))

add("FinPage", clip([[
    place(shape(rect(0, 0, 800, 480, fill=DIM, alpha=0.55)), None, 2),
    on(card(200, 70, 400, 340), 2),
    on(centred_text("Well done!", 200, 92, 400, 50, 34, SLATE, True), 2),
    on(centred_text("You found the way out.", 200, 146, 400, 28, 17, INK_SOFT), 2),
    on(centred_text("Score", 200, 190, 400, 30, 18, INK), 2),
    place(text("0", 40, SLATE, "center", 400, 56, True), "total_txt", 2, None, at(200, 220)),
    btn("again_btn", "Play again", 220, 334, 150, 48, 2, style="go"),
    btn("hm_btn", "Home", 385, 334, 95, 48, 2),
    btn("rateBtn", "Rate", 490, 334, 90, 48, 2),
]], labels={"empty": 1, "a1": 2}, frames=2))


def dialog(title, body, buttons, y=140, h=200):
    return clip([[backdrop(0.5), card(220, y, 360, h),
                  centred_text(title, 220, y + 16, 360, 40, 24, SLATE, True),
                  place(text(body, 16, INK, "center", 320, 50), props=at(240, y + 62))] + buttons])


add("HomeDialog", dialog("Quit to menu?", "Your place in this room is kept.",
                         [btn("hmeYesBtn", "Yes", 270, 268, 120, 48, style="strong"),
                          btn("hmeNoBtn", "No", 410, 268, 120, 48)]))
add("HintDialog", dialog("Hint", "Watch the walkthrough video of this room?",
                         [btn("vid_Btn", "Yes", 270, 268, 120, 48, style="go"),
                          btn("vidNo_Btn", "No", 410, 268, 120, 48)]))
add("NoNetwork", dialog("No network", "Please connect to the internet to go on playing.",
                        [btn("okBtn", "OK", 340, 268, 120, 48, style="strong")]))

AD_END = 92
add("AdBreak", clip([
    [place(shape(rect(0, 0, 800, 480, fill=DIM, alpha=0.85)), None, 1, AD_END),
     place(shape(rrect(230, 150, 340, 180, 16, fill=PAPER, stroke=GREY_DARK, sw=1.5)), None, 1, AD_END),
     place(text("Advert break", 26, SLATE, "center", 340, 40, True), None, 1, AD_END, at(230, 172)),
     place(text("The game goes on in a moment.", 15, INK_SOFT, "center", 340, 26), None, 1, AD_END,
           at(230, 214)),
     place(shape(rrect(0, 0, 260, 14, 7, fill="#e3e6e8", stroke=GREY_DARK)), None, 1, AD_END, at(270, 270))],
    [place(shape(rrect(0, 0, 260, 14, 7, fill=SAGE)), None, 1, AD_END, at(270, 270, scaleX=0.02),
           keys=[{"frame": 2, "props": {"scaleX": 0.02}},
                 {"frame": AD_END, "props": {"scaleX": 1}, "tween": True}])],
], labels={"a1": 1, "a2": 2, "a3": 46, "a4": AD_END}, frames=AD_END))
add("AdOverlay", clip([[place("AdBreak", "ins", 2)]], labels={"a1": 1, "a2": 2}, frames=2))

# ------------------------------------------------------------------ main clip
HUB = 4
status = [
    label("Time", 440, 12, 40, 13, "#d8e2e8", "right", frm=HUB),
    place(text("480", 15, WHITE, "left", 56, 24, True), "timetxt", HUB, None, at(484, 9, mouseEnabled=False)),
    label("Score", 540, 12, 46, 13, "#d8e2e8", "right", frm=HUB),
    place(text("0", 15, WHITE, "left", 86, 24, True), "scoretxt", HUB, None, at(590, 9, mouseEnabled=False)),
]
debug = [place(text("", 8, GREY, "left", 34, 12), "f%d" % i, 1, 4, at(2 + 36 * (i - 1), 466, mouseEnabled=False))
         for i in range(1, 5)]

add("MainClass", clip([
    [place("ScreenLoader", None, 1), place("ScreenPlay", None, 2), place("ScreenHelp", None, 3),
     place("HubBg", None, HUB)],
    [place("LoaderBar", "Load_Mc", 1, None, at(250, 300)),
     btn("play_btn", "Play", 320, 300, 160, 56, 2, style="go", size=20),
     btn("rateBtn", "Rate", 660, 420, 110, 40, 2, 3),
     btn("PrivacyClip", "Privacy", 30, 420, 120, 40, 3, style="link", size=15),
     btn("next_btns", "Next", 340, 386, 120, 50, 3, style="go", size=18)],
    [place("LevelSelect", "LevelSelectMc", HUB)],
    [place("MCClip", "MCClip", HUB)],
    [place("Pannals", "pannals", HUB)],
    [place("Called", "called", HUB, None, at(-500, 0))],
    [place("Selection", "SelectionMc", HUB)],
    status,
    [place("PalImg", "PalImg", HUB)],
    [place("Loadpan", "Loadpan_mc", HUB)],
    [place("FinPage", "FinPage", HUB)],
    [place("HomeDialog", "HomeMc", HUB, None, at(0, 0, visible=False))],
    [place("HintDialog", "watch_vid", HUB, None, at(0, 0, visible=False))],
    [place("NoNetwork", "popUp", HUB, None, at(0, 0, visible=False))],
    [place("AdOverlay", "nMc", HUB)],
    debug,
], labels={"a1": 1, "a2": 2, "a3": 3, "a4": HUB}, frames=4, cls="MainClass"))

HEADER = """The main clip of the game: loader screen, play page, instructions page and
game hub (level select, content holder, inventory panel, flying item,
selection panel and in-game bar, level preview, loader panel, finish page,
dialogs, advert overlay). Each level's inventory page and flying item, with
its item pictures, are in the level's own file, read when the level is
chosen.

Layout: view area 0..680 x 0..480 (the in-game bar over its top 40 units);
inventory column 680..800 with Up_Arr at its head, slots in two columns at
x 712 and 770 from y 86 every 99.75 (eight in view), pages 399 apart, and
Down_Arr at its foot."""


def document(levels):
    """The main art document for the given levels: (kit.level.Level, its
    art module or None) pairs, each level with its items, counted items and
    the places of its views."""
    out = dict(S)
    elsewhere = panels([lv for lv, _ in levels], out)
    room_views(levels, out)
    return {"root": "MainClass", "external": sorted(elsewhere), "symbols": out}

"""Pictures level 5's puzzles and their clues share: the tile panels of the
three tile swaps (m1, m2, m12) with the patterns that solve them, the code
cards of its dial locks, and a staged target of any number of drops and taps.
Every answer comes from levels/level5/level.json, so a clue always shows
what its lock wants."""

from kit import answers, parts, pieces
from kit.doc import INK_SOFT, PAPER, SAND_DARK, SLATE, at, place, rrect, shade, shape
from kit.parts import CENTRE_X as CX, CENTRE_Y as CY, hint, words
from kit.steps import Steps

LEVEL = 5

# Where each tile of a tile swap stands, as (column, row) from the panel's
# centre tile; neighbours in the answers file are the tiles beside each other
# here. m1: a cross whose centre tile 1 has four arms, 2-3-4 to the right,
# 11-10-9 to the left, 7-8 up and 6-5 down. m2: four in a line. m12: two rows
# of three.
TILE_PLACES = {
    "m1": {1: (0, 0), 2: (1, 0), 3: (2, 0), 4: (3, 0), 11: (-1, 0), 10: (-2, 0), 9: (-3, 0),
           7: (0, -1), 8: (0, -2), 6: (0, 1), 5: (0, 2)},
    "m2": {1: (-1.5, 0), 2: (-0.5, 0), 3: (0.5, 0), 4: (1.5, 0)},
    "m12": {5: (-1, -0.5), 1: (0, -0.5), 3: (1, -0.5), 2: (-1, 0.5), 4: (0, 0.5), 6: (1, 0.5)},
}
TILE_COLOURS = {1: "#c0504d", 2: "#3f6f9f", 3: "#5f8361", 4: "#a06aa0", 5: "#c99a2e", 6: "#4f8f8f"}
TILE_NAMES = {1: "disc", 2: "square", 3: "triangle", 4: "diamond", 5: "star", 6: "ring"}


def tiles(spot):
    """The tile swap of spot `spot` ("m1", "m2", "m12") from the answers."""
    return answers.load(LEVEL)["tiles"][spot]


def picture_count(spot):
    t = tiles(spot)
    return max(t["start"] + t["goal"])


def tile_symbol(lv, spot, size=56):
    """The tile of a tile swap: frame k shows emblem k in its own colour."""
    name = lv.name("Tile", spot)
    if name in lv.S:
        return name
    return pieces.tile(lv, spot, [pieces.emblem(k, size * 0.3, TILE_COLOURS[k]) for k in range(1, picture_count(spot) + 1)],
                       size)


def check_places(spot):
    """The drawn places must make exactly the answers' neighbours beside each
    other, or the panel would show swaps the lock refuses."""
    places = TILE_PLACES[spot]
    nbrs = tiles(spot)["neighbours"]
    for a, (ax, ay) in places.items():
        beside = {b for b, (bx, by) in places.items() if abs(ax - bx) + abs(ay - by) == 1}
        if beside != set(nbrs[a - 1]):
            raise ValueError("%s: tile %d stands beside %s, but trades with %s" % (spot, a, sorted(beside), nbrs[a - 1]))


def tile_panel(lv, spot, frm, to=None, cx=CX, cy=CY - 15, step=60, size=56):
    """The tiles m1..mN of the swap on their places (the tile script sets
    their start frames), on a board."""
    check_places(spot)
    places = TILE_PLACES[spot]
    sym = tile_symbol(lv, spot, size)
    xs = [c for c, _ in places.values()]
    ys = [r for _, r in places.values()]
    board = rrect(cx + min(xs) * step - size / 2 - 14, cy + min(ys) * step - size / 2 - 14,
                  (max(xs) - min(xs)) * step + size + 28, (max(ys) - min(ys)) * step + size + 28, 14,
                  fill=shade(PAPER, 0.86), stroke=SAND_DARK, sw=2)
    out = [place(shape(board), None, frm, to)]
    for k in sorted(places):
        c, r = places[k]
        out.append(place(sym, "m%d" % k, frm, to, at(cx + c * step, cy + r * step)))
    return out


def tile_pattern(spot, x, y, cell, frm=1, to=None, title=None, colour=PAPER):
    """The solved pattern of a tile swap, drawn small: each place shows the
    emblem its tile must end on. (x, y) is the card's top-left."""
    places = TILE_PLACES[spot]
    goal = tiles(spot)["goal"]
    xs = [c for c, _ in places.values()]
    ys = [r for _, r in places.values()]
    w = (max(xs) - min(xs) + 1) * cell + 16
    h = (max(ys) - min(ys) + 1) * cell + 16 + (22 if title else 0)
    top = y + (22 if title else 0)
    prims = [rrect(x, y, w, h, 10, fill=colour, stroke=SLATE, sw=2)]
    for k, (c, r) in places.items():
        px = x + 8 + (c - min(xs)) * cell
        py = top + 8 + (r - min(ys)) * cell
        prims.append(rrect(px + 1, py + 1, cell - 2, cell - 2, 4, fill="#fbfaf6", stroke=SAND_DARK, sw=1))
        prims += [dict(p, **_moved(p, px + cell / 2, py + cell / 2)) for p in
                  pieces.emblem(goal[k - 1], cell * 0.32, TILE_COLOURS[goal[k - 1]])]
    out = [place(shape(*prims), None, frm, to)]
    if title:
        out.append(words(title, x, y + 4, w, 12, SLATE, True, frm, to, 18))
    return out, w, h


def _moved(p, dx, dy):
    """A primitive centred on (0, 0) moved to (dx, dy)."""
    if "points" in p:
        return {"points": [[round(a + dx, 2), round(b + dy, 2)] for a, b in p["points"]]}
    return {"x": round(p["x"] + dx, 2), "y": round(p["y"] + dy, 2)}


def dial_code(spot, positions, count):
    return answers.dials(LEVEL, int(spot.lstrip("m")), positions, count)


def code_card(spot, positions, count, title, x=CX - 160, y=110, frm=1, to=None):
    """The whole code of a dial lock on a card."""
    return parts.code_card(x, y, dial_code(spot, positions, count), title, frm=frm, to=to)


def pad_digits():
    """The code pad's code as the digits on its keys, first press first."""
    code = answers.load(LEVEL)["m4"]["code"]
    keys = ["d" + part for part in code.split("d")[1:]]
    if not keys or "".join(keys) != code or any(not k[1:].isdigit() or not 1 <= int(k[1:]) <= 9 for k in keys):
        raise ValueError("levels/level5/level.json: the keypad's code %r names keys other than d1..d9" % code)
    return [int(k[1:]) for k in keys]


def frog_path():
    path = answers.load(LEVEL)["m20"]["path"]
    if not path or any(ch not in "123456789" for ch in path):
        raise ValueError("levels/level5/level.json: the frog's path %r names pads other than 1..9" % path)
    return [int(ch) for ch in path]


def switch_goal():
    return answers.load(LEVEL)["m18"]["goal"]


class Chain:
    """A staged target: drops and taps one after another on one content.
    Each drop waits on its own label with its drop area (hitMc, hitMc1,
    hitMc2 in order); its hit lands on the next frame's label and an
    animation settles on the label after. A tap waits with its button
    (ClickMc, ClickMc1) and stops the content on the very next label, with
    no animation. The last label shows what the spot gives."""

    def __init__(self, lv, n, steps, gives, done, box=(150, 110, 380, 250), extra=None, opening=True, placed=None):
        """steps: [("drop", kind, placed item or None, waiting, happening) |
        ("tap", button caption, waiting)], the captions saying what the
        spot shows while the step waits and while its animation plays;
        gives: [(id, k)] on the last label, captioned `done`; extra(last)
        returns what else the last label shows (a clue); opening False
        keeps the piece shut behind the later steps; placed {id: f(id,
        first, last)} draws an item put in where it went, instead of its
        picture in the column at the left."""
        from kit import forms
        t = self.t = Steps()
        frame = t.wait("a1")
        col = lv.spots[n][3]
        arming, moving, laid = [], [], []
        drops = taps = 0
        for i, step in enumerate(steps):
            k = len(t.labels)
            if step[0] == "drop":
                _, kind, iid, waiting, happening = step
                drop = parts.drop_area(lv, "m%d_%d" % (n, i + 1), 200, 110, kind)
                arming.append(place(drop, "hitMc" + (str(drops) if drops else ""), frame, frame, at(CX - 100, CY - 55)))
                drops += 1
                hit, end = t.hit("a%d" % (k + 1)), t.settle("a%d" % (k + 2))
                moving += [parts.cover_lifts(hit, end - 1, (CX - 110 + 20 * drops, CY - 70, 260 - 40 * drops, 140),
                                             shade(col, 0.9 - 0.1 * drops)),
                           parts.glow_ring(hit, end - 1)] + hint(happening, hit, end - 1)
                if iid:
                    laid.append((iid, hit))
            else:
                _, caption, waiting = step
                arming.append(parts.button_at(lv, "m%d_%d" % (n, i + 1), caption, "ClickMc" + (str(taps) if taps else ""),
                                              frame))
                taps += 1
                end = t.hit("a%d" % (k + 1))
            arming += hint(waiting, frame)
            frame = end
        self.last = frame
        first = t.frame("a3") if steps[0][0] == "drop" else None
        # Once the first drop has played, the piece stands open behind what
        # the later steps arm.
        inside = [forms.opening(lv, n, first, frame)] if first and opening else []
        # What was put in stays where it went: drawn in its place, or in a
        # column at the picture's left, clear of the title and the piece.
        placed = placed or {}
        column = [(iid, hit) for iid, hit in laid if iid not in placed]
        shown = [lv.item_at(iid, 84, 130 + 76 * j, hit, frame, named=False, scale=0.9) for j, (iid, hit) in enumerate(column)]
        shown += [p for iid, hit in laid if iid in placed for p in placed[iid](iid, hit, frame)]
        lv.content(n, [lv.backdrop(n, frame), lv.furniture(n, 1, frame, box), inside, arming, moving, shown,
                       forms.gives_row(lv, gives, frame) + hint(done, frame), extra(frame) if extra else []], t)


def small_words(s, frame, y=4):
    from kit.level import CELL_W
    return [words(s, 4, y, CELL_W - 8, 10, INK_SOFT, True, frame, frame, 14)]


def centre_card(lines, frm, to=None, y=120, w=420, size=20):
    """A card of a few legible lines in the middle of a close-up or page."""
    h = 40 + 34 * len(lines)
    out = [place(shape(rrect(CX - w / 2, y, w, h, 14, fill=PAPER, stroke=SLATE, sw=2.5)), None, frm, to)]
    for i, s in enumerate(lines):
        out.append(parts.centred_text(s, CX - w / 2, y + 18 + 34 * i, w, 30, size, SLATE, True, frm, to))
    return out


def tag(lv, n, s, frame, colour="#5f8361"):
    """A small state tag inside spot n's box, at its top: what the closed
    picture shows on this frame ("open", "lit" ...)."""
    from kit.doc import WHITE, text_width
    _, _, bw, bh = lv.box(n)
    w = min(bw - 4, round(text_width(s, 10, True)) + 12)
    x = (bw - w) / 2
    return [place(shape(rrect(x, 2, w, 16, 5, fill=colour, stroke=WHITE, sw=1, alpha=0.95)), None, frame, frame),
            words(s, x, 4, w, 10, WHITE, True, frame, frame, 12)]


def lying(lv, n, gives, frame, scale=0.9):
    """The items a spot gave, lying in the middle of its box on this frame
    (hidden by the closed script once taken), near their inventory size and
    apart, so each caption reads whole: a row as wide as the box allows, a
    second row above it for the rest."""
    _, _, bw, bh = lv.box(n)
    step, rise = 56 * scale, 60 * scale
    per_row = max(1, int((bw + 24) // step))
    out = []
    for i, (gid, k) in enumerate(gives):
        row, col = divmod(i, per_row)
        in_row = min(per_row, len(gives) - row * per_row)
        out.append(lv.small_item(gid, frame, k=k, x=round(bw / 2 + (col - (in_row - 1) / 2) * step, 2),
                                 y=round(bh / 2 - 8 - row * rise, 2), scale=scale))
    return out


def restate(lv, n, states):
    """Draws spot n's closed picture again in its own box: states [(label,
    word or None, [(id, k)] lying there)], the furniture on every frame, the
    state drawn on the thing where things.state draws it (else its word on
    a tag) and the items lying there."""
    from . import things
    lv.S.pop(lv.name("Closed", "m%d" % n), None)
    _, _, kind, col, _, _ = lv.spots[n]
    _, _, bw, bh = lv.box(n)
    made = []
    for i, (label, word, gives) in enumerate(states):

        def make(f, word=word, gives=gives):
            out = []
            drawn = things.state(kind, word, bw, bh, col) if word else None
            if drawn:
                out.append(place(shape(*drawn), None, f, f))
            elif word:
                out += tag(lv, n, word, f, SAND_DARK if word.startswith(("1 of", "fuse", "water")) else "#5f8361")
            return out + lying(lv, n, gives, f)
        made.append((label, make))
    lv.closed_picture(n, made)

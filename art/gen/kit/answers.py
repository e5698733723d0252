"""A level's data file, levels/level<k>/level.json: the file the game embeds
too, so the clues the art draws and the locks, the captions and the items,
can never disagree. `load(k)` gives its answers, `level_file(k)` the whole
file; `views`, `spots`, `loose`, `pages` read its sections in the shapes the
generators use."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

_CACHE = {}


def path(level):
    return os.path.join(ROOT, "levels", "level%d" % level, "level.json")


def level_file(level):
    """The whole data file of level k, read once."""
    if level not in _CACHE:
        with open(path(level), encoding="utf-8") as f:
            _CACHE[level] = json.load(f)
    return _CACHE[level]


def load(level):
    """The answers of level k (its answers and its dial positions)."""
    return level_file(level)["answers"]


def views(level):
    """[(v, name, wall, floor)] in view order."""
    return [(int(v), e["name"], e["wall"], e["floor"]) for v, e in level_file(level)["views"].items()]


def spots(level):
    """{n: (view, name, look, colour, column, row)} in the file's order (the order they are drawn)."""
    return {int(n): (e["view"], e["name"], e["look"], e["colour"], e["cell"][0], e["cell"][1])
            for n, e in level_file(level)["spots"].items()}


def loose(level):
    """Items lying loose in a view: {view: [(item, (column, row))]}."""
    return {int(v): [(e["item"], tuple(e["cell"])) for e in view["loose"]]
            for v, view in level_file(level)["views"].items() if "loose" in view}


def items(level):
    """{id: the item's entry} in id order."""
    return {int(i): e for i, e in level_file(level)["items"].items()}


def counted(level):
    """Counted items (picked up in pieces): {id: number of pieces}."""
    return {i: e["count"] for i, e in items(level).items() if "count" in e}


def pages(level):
    """{page: its entry (its opener item, its name)}."""
    return {int(p): e for p, e in level_file(level).get("pages", {}).items()}


def check_code(code, positions, count, where):
    """The code as a list, or ValueError when its dials cannot show it: it
    needs `count` whole positions from 1 to `positions` (None: any count,
    any position from 1)."""
    top = positions if positions is not None else float("inf")
    if (not isinstance(code, list) or (count is not None and len(code) != count) or not code
            or not all(isinstance(d, int) and not isinstance(d, bool) and 1 <= d <= top for d in code)):
        raise ValueError("%s: needs %s dial positions from 1 to %s, not %r" % (where, count or "its", positions or "its last", code))
    return list(code)


def dial_positions(level, spot):
    """How many positions each dial of dial lock m<spot> has."""
    try:
        return load(level)["positions"]["m%d" % spot]
    except KeyError:
        raise ValueError("%s: answers.positions.m%d is missing" % (path(level), spot)) from None


def dials(level, spot, positions=None, count=None):
    """The dial code of spot m<spot>, first dial first, checked against the
    dials that take it (`count` dials of the file's positions; a generator
    that names the positions must name the file's)."""
    where = "%s: the code of m%d" % (path(level), spot)
    try:
        code = load(level)["dials"]["m%d" % spot]
    except KeyError:
        raise ValueError(where + " is missing") from None
    top = dial_positions(level, spot)
    if positions is not None and positions != top:
        raise ValueError("%s: drawn with %d positions a dial, but answers.positions gives %d" % (where, positions, top))
    return check_code(code, top, count, where)

"""A level's puzzle answers, read from levels/level<k>/answers.json: the
file the level's locks test against, so the clues the art draws and the
locks can never disagree."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


def path(level):
    return os.path.join(ROOT, "levels", "level%d" % level, "answers.json")


def load(level):
    with open(path(level), encoding="utf-8") as f:
        return json.load(f)


def check_code(code, positions, count, where):
    """The code as a list, or ValueError when its dials cannot show it: it
    needs `count` whole positions from 1 to `positions` (None: any count,
    any position from 1)."""
    top = positions if positions is not None else float("inf")
    if (not isinstance(code, list) or (count is not None and len(code) != count) or not code
            or not all(isinstance(d, int) and not isinstance(d, bool) and 1 <= d <= top for d in code)):
        raise ValueError("%s: needs %s dial positions from 1 to %s, not %r" % (where, count or "its", positions or "its last", code))
    return list(code)


def dials(level, spot, positions=None, count=None):
    """The dial code of spot m<spot>, first dial first, checked against the
    dials that take it (`count` dials of `positions` positions)."""
    where = "%s: the code of m%d" % (path(level), spot)
    try:
        code = load(level)["dials"]["m%d" % spot]
    except KeyError:
        raise ValueError(where + " is missing") from None
    return check_code(code, positions, count, where)

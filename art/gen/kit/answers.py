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


def dials(level, spot):
    """The dial code of spot m<spot>: one position per dial, first dial first."""
    code = load(level)["dials"]["m%d" % spot]
    if not all(isinstance(d, int) and d >= 1 for d in code):
        raise ValueError("%s: the code of m%d must be positions from 1: %r" % (path(level), spot, code))
    return list(code)

"""Stores written by an earlier build of the game, kept in
tests/fixtures/stores/: every level played from a new game up to its
walkthrough's third checkpoint, then sent to the background and closed, one
level after another in one data directory (so the position table holds six
saved positions).

    stores_fixture.py GAME WORK write
        plays the same with today's game and fails unless it writes the same bytes;
    stores_fixture.py GAME WORK continue K
        continues level K from the kept stores and plays its walkthrough on to the finish.
"""

import filecmp
import json
import os
import shutil
import subprocess
import sys

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FIXTURE = os.path.join(SOURCE, "tests", "fixtures", "stores")
CUT = 3  # the checkpoint each level is left at
LEVELS = range(1, 7)

# What a player does to continue a level (the runner's checkpoint block).
CONTINUE = """idle
tap main.play_btn
tap main.next_btns
idle
tap main.LevelSelectMc.l{k}
idle
expect main.SelectionMc.loadbtn frame == 2
tap main.SelectionMc.loadbtn
idle
"""


def walkthrough(k):
    """Level k's walkthrough as (the lines before its CUT-th checkpoint, the lines after it)."""
    with open(os.path.join(SOURCE, "tests", "scripts", "level%d_walkthrough.txt" % k), encoding="utf-8") as f:
        lines = f.read().splitlines(keepends=True)
    marks = [i for i, line in enumerate(lines) if line.strip() == "checkpoint"]
    if len(marks) < CUT:
        sys.exit("level %d's walkthrough has fewer than %d checkpoints" % (k, CUT))
    at = marks[CUT - 1]
    return "".join(lines[:at]), "".join(lines[at + 1:])


def play(game, work, name, text, *options):
    script = os.path.join(work, name)
    with open(script, "w", encoding="utf-8") as f:
        f.write(text)
    run = subprocess.run([game, "--headless", "--script", script, "--data-dir", os.path.join(work, "data"),
                          "--screenshots", os.path.join(work, "shots"), *options], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("script %s failed (exit %d)\n%s%s" % (script, run.returncode, run.stdout, run.stderr))


def art_neutral(path):
    """A store's content with what the art decides blanked: the position
    table's IdNum (a spot's display index in its view) moves whenever a
    view's picture gains or loses a layer, and says nothing about the game's
    own writing."""
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    table = doc.get("data", {}).get("FrameArr")
    if isinstance(table, list):
        for row in table:
            if isinstance(row, list) and len(row) > 2:
                row[2] = None
    return doc


def same_store(kept, written):
    if filecmp.cmp(kept, written, shallow=False):
        return True
    return os.path.basename(kept).startswith("mainshardgthsdfsd") and art_neutral(kept) == art_neutral(written)


def stores(folder):
    return sorted(f for f in os.listdir(folder) if f.endswith(".store.json"))


def main(game, work, action, level=None):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "data"))
    data = os.path.join(work, "data")
    if action == "write":
        for k in LEVELS:
            play(game, work, "level%d_head.txt" % k, walkthrough(k)[0] + "background\nquit\n")
        if stores(data) != stores(FIXTURE):
            sys.exit("the stores written are %s, the kept ones %s" % (stores(data), stores(FIXTURE)))
        for name in stores(FIXTURE):
            if not same_store(os.path.join(FIXTURE, name), os.path.join(data, name)):
                with open(os.path.join(FIXTURE, name)) as a, open(os.path.join(data, name)) as b:
                    sys.exit("%s differs from the kept store\nkept:    %s\nwritten: %s" % (name, a.read(), b.read()))
    elif action == "continue":
        for name in stores(FIXTURE):
            shutil.copy(os.path.join(FIXTURE, name), data)
        k = int(level)
        # In checkpoint mode, as the stores were left at a checkpoint: its
        # `plain` checks (the score) count a restart the kept play never had.
        play(game, work, "continue.txt", "# level: %d\n" % k + CONTINUE.format(k=k) + walkthrough(k)[1], "--checkpoints")
    else:
        sys.exit("the action is write or continue, not %r" % action)


if __name__ == "__main__":
    main(*sys.argv[1:])

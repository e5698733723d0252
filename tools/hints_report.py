#!/usr/bin/env python3
"""What the player reads at every drop of a level's walkthrough.

    python3 tools/hints_report.py [LEVEL...]     # default: 1 2 3
    python3 tools/hints_report.py --captions [LEVEL...]

Plays tests/scripts/level<k>_walkthrough.txt headless, and just before each
`drag ITEM AREA` has the runner print the close-up (or page) that holds the
drop area and the inventory. From those it writes one table per level: the
drop area, the item dragged, the words of the close-up's caption then shown,
and the captions of every item then in hand, so a reviewer can read each
hint against everything it could be mistaken for.

With --captions it instead prints the level's art before every tap and
drag of the walkthrough and lists each item lying in a view or close-up
(obj<id>_<k>, shown) that shows no caption with it.

Needs the headless runner ($BUILD_DIR/escape, default build/). A review
tool: nothing of the game uses it.
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("BUILD_DIR", os.path.join(ROOT, "build"))
MARK = "@@hints "
LINE = re.compile(r'^( *)(\S+) \[(\w+)[^\]]*\] x=(\S+) y=(\S+)(.*)$')


def instrument(lines):
    """The walkthrough with a print of the drop's close-up and of the
    inventory before every drag; returns (script, drags)."""
    out, drags = [], []
    for n, line in enumerate(lines, 1):
        words = line.split()
        if len(words) == 3 and words[0] == "drag":
            item, area = words[1], words[2]
            owner = area.rsplit(".", 1)[0]
            # A close-up's own caption may sit on its spot clip, outside the
            # content that holds the drop area: print the spot (art.ClipN.mM).
            parts = owner.split(".")
            spot = ".".join(parts[:3]) if parts[0] == "art" and len(parts) > 3 else owner
            drags.append((n, item, area))
            out += ["print %s" % spot, "print %s" % area, "print inv"]
        out.append(line.rstrip("\n"))
    return "\n".join(out) + "\n", drags


def parse(text):
    """Blocks of printed trees: each a list of (depth, name, x, y, rest)."""
    blocks, cur = [], None
    for line in text.splitlines():
        m = LINE.match(line)
        if not m:
            # A text of several lines goes on after a line break.
            if cur and ' text="' in cur[-1][4] and not cur[-1][4].endswith('"'):
                d, n, x, y, rest = cur[-1]
                cur[-1] = (d, n, x, y, rest + " " + line.strip())
            continue
        depth = len(m.group(1)) // 2
        if depth == 0:
            cur = []
            blocks.append(cur)
        if cur is not None:
            cur.append((depth, m.group(2), float(m.group(4)), float(m.group(5)), m.group(6)))
    return blocks


def shown(block):
    """(path of names, x, y, text or None) of each object that is visible
    with all its ancestors."""
    stack, out = [], []
    for depth, name, x, y, rest in block:
        del stack[depth:]
        stack.append((name, " hidden" in rest.split(' text="')[0]))
        if any(h for _, h in stack):
            continue
        m = re.search(r' text="(.*)"$', rest)
        out.append(([s for s, _ in stack], x, y, m.group(1).strip() if m else None))
    return out


def words_of(block):
    return " / ".join(t for _, _, _, t in shown(block) if t)


def hint_of(block, area):
    """The close-up's caption (it stands at one height in every close-up);
    an inner-window page writes its words where it likes, so all of them,
    less those on the drop area itself (given apart)."""
    texts = [(y, t) for p, _, y, t in shown(block) if t and area not in p]
    capt = [t for y, t in texts if abs(y - 389) < 0.5]
    return " / ".join(capt or [t for _, t in texts])


def in_hand(block):
    """(instance, caption) of the items on the inventory page, newest first:
    an item not held stands off the page (x 1500)."""
    items, where = {}, {}
    for path, x, y, t in shown(block):
        if len(path) < 2 or not re.fullmatch(r"md\d+", path[1]):
            continue
        item = path[1]
        if len(path) == 2:
            where[item] = (y, x)
        elif t:
            items.setdefault(item, []).append(t)
    held = sorted((yx, i) for i, yx in where.items() if yx[1] < 800)
    return [(i, " ".join(items.get(i, []))) for _, i in held]


def report(level):
    path = os.path.join(ROOT, "tests", "scripts", "level%d_walkthrough.txt" % level)
    with open(path) as f:
        script, drags = instrument(f.readlines())
    blocks = parse(run_script(level, script))
    if len(blocks) != 3 * len(drags):
        sys.exit("level %d: expected %d printed trees, got %d" % (level, 3 * len(drags), len(blocks)))
    print("## Level %d\n" % level)
    print("| line | drop area | item dragged | hint shown | on the area | items in hand (newest first) |")
    print("| --- | --- | --- | --- | --- | --- |")
    for k, (n, item, area) in enumerate(drags):
        spot, on_area, inv = blocks[3 * k:3 * k + 3]
        hand = in_hand(inv)
        dragged = next((c for i, c in hand if i == item.split(".")[-1]), "NOT IN HAND")
        others = "; ".join("%s %s" % (i, c) for i, c in hand)
        print("| %d | %s | %s %s | %s | %s | %s |" % (n, area[4:], item[4:], dragged,
              hint_of(spot, area.split(".")[-1]), words_of(on_area) or "-", others))
    print()


def run_script(level, script):
    with tempfile.TemporaryDirectory() as tmp:
        sfile = os.path.join(tmp, "walk.txt")
        with open(sfile, "w") as f:
            f.write(script)
        run = subprocess.run([os.path.join(BUILD, "escape"), "--headless", "--script", sfile,
                              "--data-dir", os.path.join(tmp, "data")],
                             cwd=ROOT, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("level %d: the walkthrough failed: %s" % (level, run.stderr.strip()))
    return run.stdout


def captions(level):
    path = os.path.join(ROOT, "tests", "scripts", "level%d_walkthrough.txt" % level)
    lines = []
    with open(path) as f:
        for line in f:
            if line.startswith(("tap art", "drag ")):
                lines.append("print art")
            lines.append(line.rstrip("\n"))
    seen, bare = set(), set()
    for block in parse(run_script(level, "\n".join(lines) + "\n")):
        objs = shown(block)
        for path, _, _, _ in objs:
            if re.fullmatch(r"obj\d+_\d+", path[-1]):
                seen.add(path[-1])
                if not any(t for p, _, _, t in objs if p[:len(path)] == path and t):
                    bare.add(".".join(path))
    print("level %d: %d items seen lying; without a caption: %s"
          % (level, len(seen), ", ".join(sorted(bare)) or "none"))
    return not bare


def main():
    args = sys.argv[1:]
    check = "--captions" in args
    levels = [int(a) for a in args if a != "--captions"] or [1, 2, 3]
    ok = True
    for k in levels:
        if check:
            ok = captions(k) and ok
        else:
            report(k)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Regenerates every art file: art/main.json and art/level<c>.json for each
level that has a generator package here (level1/ writes level6.json), and the
game's icon in art/icon/ (icon.json and escape-rooms.svg).

    python3 art/gen/build.py              # into art/
    python3 art/gen/build.py --out DIR    # into DIR (the round-trip test)
    python3 art/gen/build.py --samples DIR  # only the kit's sample sheet, into DIR
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from kit.doc import render  # noqa: E402

# Every level folder level<k>/ of the generators, level 1 first: a level's
# art is found as the game finds its data file.
LEVELS = sorted((d for d in os.listdir(HERE) if re.fullmatch(r"level[1-9][0-9]*", d)), key=lambda d: int(d[5:]))


def write_icon(folder):
    from icon import art as icon_art
    os.makedirs(folder, exist_ok=True)
    doc = icon_art.document()
    files = {"icon.json": render(doc, icon_art.HEADER), icon_art.NAME + ".svg": icon_art.svg(doc)}
    for name, content in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(content)
    return [os.path.join(folder, name) for name in files]


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.normpath(os.path.join(HERE, "..")), help="folder to write into")
    ap.add_argument("--samples", metavar="DIR", help="write only the kit's sample sheet kit_samples.json into DIR")
    args = ap.parse_args(argv)
    if args.samples:
        from kit import samples
        os.makedirs(args.samples, exist_ok=True)
        path = os.path.join(args.samples, "kit_samples.json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(render(samples.document(), samples.HEADER))
        print("wrote", os.path.relpath(path))
        return 0
    os.makedirs(args.out, exist_ok=True)

    import importlib
    from main import art as main_art
    written = []
    # The levels first: the hub pictures each level's place from its art.
    built = []
    for pkg in LEVELS:
        art = importlib.import_module(pkg + ".art")
        built.append((art.build(), art))
    path = os.path.join(args.out, "main.json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(render(main_art.document(built), main_art.HEADER))
    written.append(path)
    for lv, art in built:
        written.append(lv.write(args.out, art.HEADER))
    written.extend(write_icon(os.path.join(args.out, "icon")))
    for p in written:
        print("wrote", os.path.relpath(p))
    return 0


if __name__ == "__main__":
    sys.exit(main())

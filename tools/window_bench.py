#!/usr/bin/env python3
"""Plays the real window through a tour of the game and reports its figures.

Run it through tools/window_bench.sh, which starts a virtual X display. Each
run starts build/escape on a fresh data directory with the window's hidden
probe on (ESCAPE_WINDOW_PROBE, ESCAPE_WINDOW_INPUT: app/window_probe.h),
clicks through start-up, the home page and the level panel, chooses every
level, starts it, opens and closes a close-up, goes home, and at the end
resizes the window to 1600x960 and opens a close-up there. It reports:

  cold start   from just before the process is started to the end of the
               first turn that presented a picture
  frames       every turn of the window's loop that did any work (events,
               frame logic, redraw, present): median, p99 and the worst,
               with the input it followed
  peak memory  VmHWM of the process at its end

Figures are wall time and so follow the machine's load: compare runs made
together, and take the median of several (--runs).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (level, a close-up on its first view)
TOUR = [(1, "m7"), (2, "m7"), (3, "m3"), (4, "m1"), (5, "m4"), (6, "m1")]


def tour_input():
    lines = ["idle 15000", "tap main.play_btn", "idle", "tap main.next_btns", "idle"]
    for level, spot in TOUR:
        lines += [
            "tap main.LevelSelectMc.l%d" % level, "idle",
            "tap main.SelectionMc.play_btn", "idle",
            "tap art.Clip1.%s" % spot, "idle",
            "tap art.DownBtn", "idle",
        ]
        if level != TOUR[-1][0]:
            lines += ["tap main.SelectionMc.hm_btn", "idle", "tap main.HomeMc.hmeYesBtn", "idle"]
    lines += ["resize 1600 960", "wait 500", "idle",
              "tap art.Clip1.%s" % TOUR[-1][1], "idle", "tap art.DownBtn", "idle", "wait 300", "quit"]
    return "\n".join(lines) + "\n"


def percentile(values, p):
    s = sorted(values)
    if not s:
        return 0.0
    k = min(len(s) - 1, max(0, int(round(p / 100.0 * (len(s) - 1)))))
    return s[k]


def one_run(escape, renderer, keep):
    work = tempfile.mkdtemp(prefix="escape-window-bench-")
    log = os.path.join(work, "probe.log")
    inp = os.path.join(work, "input.txt")
    with open(inp, "w") as f:
        f.write(tour_input())
    env = dict(os.environ, ESCAPE_WINDOW_PROBE=log, ESCAPE_WINDOW_INPUT=inp)
    env.pop("SDL_RENDER_DRIVER", None)
    if renderer != "software":
        env["SDL_RENDER_DRIVER"] = renderer
    data = os.path.join(work, "data")
    os.mkdir(data)
    t0 = time.monotonic_ns()
    p = subprocess.run([escape, "--data-dir", data], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       timeout=300)
    marks, turns, mem, errors, memory = {}, [], {}, [], []
    with open(log) as f:
        for line in f:
            w = line.split()
            if not w or w[0].startswith("#"):
                continue
            if w[0] == "mark":
                marks[int(w[1])] = " ".join(w[4:])
                memory.append((int(w[2]) / 1024.0, int(w[3]) / 1024.0, " ".join(w[4:])))
            elif w[0] == "turn":
                begin = int(w[1])
                ev, lo, rd, pr = (float(x) / 1000.0 for x in w[2:6])
                turns.append({"begin": begin, "ms": ev + lo + rd + pr, "events": ev, "logic": lo, "redraw": rd,
                              "present": pr, "pixels": int(w[6]), "mark": marks.get(int(w[9]), w[9])})
            elif w[0] in ("vmhwm_kb", "vmrss_kb"):
                mem[w[0]] = int(w[1])
            elif w[0] == "error":
                errors.append(" ".join(w[1:]))
    if p.returncode != 0 or errors:
        sys.stderr.write(p.stderr.decode(errors="replace"))
        raise SystemExit("window_bench: the run failed (exit %d) %s; log in %s" % (p.returncode, errors, work))
    if not keep:
        for name in ("probe.log", "input.txt"):
            os.remove(os.path.join(work, name))
        subprocess.run(["rm", "-rf", work])
    first = next(t for t in turns if t["pixels"] > 0)
    cold = (first["begin"] - t0) / 1e6 + first["ms"]
    # The first present is the cold start's; the frames are the ones after it.
    frames = [t for t in turns if t is not first]
    return {"cold": cold, "frames": frames, "hwm": mem.get("vmhwm_kb", 0) / 1024.0, "work": work, "memory": memory}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--renderer", default="software", help="software (default), or an SDL render driver: opengl")
    ap.add_argument("--escape", default=os.path.join(ROOT, "build", "escape"))
    ap.add_argument("--worst", type=int, default=5, help="the worst frames listed for each run")
    ap.add_argument("--keep", action="store_true", help="keep each run's probe log")
    ap.add_argument("--memory", action="store_true", help="list the memory as each input came, for the first run")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("window_bench: no DISPLAY; run tools/window_bench.sh")
    runs = []
    for i in range(a.runs):
        r = one_run(a.escape, a.renderer, a.keep)
        runs.append(r)
        ms = [t["ms"] for t in r["frames"]]
        worst = max(r["frames"], key=lambda t: t["ms"])
        print("run %d: cold start %.1f ms; %d frames: median %.2f ms, p99 %.2f ms, worst %.2f ms (%s); peak %.1f MB%s"
              % (i + 1, r["cold"], len(ms), statistics.median(ms), percentile(ms, 99), worst["ms"], worst["mark"],
                 r["hwm"], "; log in " + r["work"] if a.keep else ""))
        for t in sorted(r["frames"], key=lambda t: -t["ms"])[:a.worst]:
            print("    %6.2f ms  events %.2f  logic %.2f  redraw %.2f  present %.2f  %7d px  after %s"
                  % (t["ms"], t["events"], t["logic"], t["redraw"], t["present"], t["pixels"], t["mark"]))
    if a.memory:
        print("memory as each input came (first run): rss MB, peak MB")
        for rss, hwm, text in runs[0]["memory"][1:]:
            print("    %6.1f %6.1f  %s" % (rss, hwm, text))
    med = statistics.median
    print("median of %d runs (%s): cold start %.1f ms; frame p99 %.2f ms; worst frame %.2f ms; peak %.1f MB"
          % (len(runs), a.renderer, med(r["cold"] for r in runs),
             med(percentile([t["ms"] for t in r["frames"]], 99) for r in runs),
             med(max(t["ms"] for t in r["frames"]) for r in runs), med(r["hwm"] for r in runs)))
    # The worst frame after each kind of input, median over the runs.
    kinds = {}
    for r in runs:
        worst = {}
        for t in r["frames"]:
            k = t["mark"].split(".")[0] + ("." + t["mark"].split(".")[1] if t["mark"].startswith("tap main.") else "")
            if t["mark"].startswith("tap main.LevelSelectMc"):
                k = "tap main.LevelSelectMc.l<k> (choosing a level)"
            worst[k] = max(worst.get(k, 0), t["ms"])
        for k, v in worst.items():
            kinds.setdefault(k, []).append(v)
    print("worst frame after each input (median of the runs):")
    for k, v in sorted(kinds.items(), key=lambda kv: -med(kv[1])):
        print("    %6.2f ms  %s" % (med(v), k))


if __name__ == "__main__":
    main()

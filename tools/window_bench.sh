#!/usr/bin/env bash
# Measures the game's window on a virtual X display: cold start, every
# frame's time and peak memory over a tour of the game (tools/window_bench.py
# says what it plays and reports). Installs Xvfb when it is missing; this is
# a measuring tool, not part of the build or the tests.
#
#   bash tools/window_bench.sh [--runs N] [--renderer opengl] [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v Xvfb >/dev/null; then
    echo "window_bench: installing xvfb" >&2
    apt-get install -y -qq xvfb >/dev/null || { apt-get update -qq && apt-get install -y -qq xvfb >/dev/null; }
fi
[ -x build/escape ] || bash tools/setup.sh

# A display number nobody uses.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
DISPLAY=":$n" python3 tools/window_bench.py "$@"

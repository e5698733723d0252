#!/usr/bin/env bash
# Contact sheets for reviewers: one PNG per level in DIR, every view (as it
# starts and with its closed pictures on their last state), every close-up
# and inner-window page at each of its labels, and the level's items in
# inventory slots, each picture with its name under it.
#
#   bash tools/sheets.sh DIR [LEVEL...]     # LEVEL 1..6, default all; "kit": the
#                                           # item drawings the kit offers
#
# Uses the headless runner and escape_sheet from the build ($BUILD_DIR,
# default build/); builds them first when missing. The screenshots stay in
# DIR/shots/level<k>/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { sed -n '2,12p' "$0"; exit 2; }
OUT="$1"; shift
LEVELS=("$@"); [ ${#LEVELS[@]} -gt 0 ] || LEVELS=(1 2 3 4 5 6)
BUILD_DIR="${BUILD_DIR:-build}"
if [ ! -x "$BUILD_DIR/escape" ] || [ ! -x "$BUILD_DIR/escape_sheet" ]; then
  cmake --build "$BUILD_DIR" --target escape escape_sheet
fi
mkdir -p "$OUT"
WORK="$OUT/shots"
python3 art/gen/sheets.py "$WORK" "${LEVELS[@]}"
# One runner per level at once; then the sheets.
run() {
  local k="$1"
  rm -rf "$WORK/level$k" "$WORK/data$k"
  mkdir -p "$WORK/level$k" "$WORK/data$k"
  "$BUILD_DIR/escape" --headless --art "$WORK/level$k.json" --script "$WORK/level$k.txt" \
    --screenshots "$WORK/level$k" --data-dir "$WORK/data$k" >/dev/null
}
pids=()
for k in "${LEVELS[@]}"; do run "$k" & pids+=($!); done
status=0
for i in "${!LEVELS[@]}"; do
  k="${LEVELS[$i]}"
  if ! wait "${pids[$i]}"; then
    echo "level $k: the runner stopped (see above); the sheet shows what it took" >&2
    status=1
  fi
  files=()
  while read -r name; do
    [ -n "$name" ] && files+=("$WORK/level$k/$name.png=$name")
  done < "$WORK/level$k.list"
  title="Level $k"; [ "$k" = kit ] && title="Item drawings of the art kit"
  "$BUILD_DIR/escape_sheet" "$OUT/level$k.png" "$title" 6 240 "${files[@]}" || status=1
  echo "wrote $OUT/level$k.png (${#files[@]} pictures)"
done
exit $status

#!/usr/bin/env bash
# Game seconds per wall second of headless play: runs a play script of known
# game length and divides. Usage: bench/play-speed.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/release}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
game_seconds=600
start=$(date +%s.%N)
"$build/glintvale" --headless --script "$here/home_stage_long.play" --data-dir "$data" --fresh-data \
  --resources "$build/Resources" 2>/dev/null
end=$(date +%s.%N)
awk -v g="$game_seconds" -v s="$start" -v e="$end" \
  'BEGIN { w = e - s; printf "%d game seconds in %.2f wall seconds: %.0fx real time\n", g, w, g / w }'

#!/usr/bin/env bash
# Headless play speed, launch and steady state apart. The launch is the wall
# time of a run that only launches to a returning player's home stage
# (median of five); the steady state is game seconds per wall second of play
# once launched: an hour on a returning player's home stage with stage and
# costume set, and ten minutes of the busiest live (the whole audience in
# front of the group). Also the wall time the rebuild after a return from
# the background takes. Usage: bench/play-speed.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/release}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Wall seconds of one headless run of a play script.
run() {
  local start end
  start=$(date +%s.%N)
  "$build/glintvale" --headless --script "$here/play/$1" --data-dir "$data" --fresh-data \
    --resources "$build/Resources" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}

median5() { for _ in 1 2 3 4 5; do run "$1"; done | sort -n | sed -n 3p; }

launch=$(median5 launch.play)
printf "launch to the home stage: %.3f s (median of 5)\n" "$launch"
# Back from the background the home stage is rebuilt behind the relay's
# fades: the wall time ten returns add to the same run without them.
home=$(median5 home.play)
resume=$(median5 resume.play)
awk -v h="$home" -v r="$resume" \
  'BEGIN { printf "return from the background: %.3f s of wall time for the rebuild\n", (r - h) / 10 }'
for play in home_stage_long.play:3600 busiest_live_long.play:600; do
  script=${play%:*} game_seconds=${play#*:}
  wall=$(run "$script")
  awk -v n="$script" -v g="$game_seconds" -v w="$wall" -v l="$launch" 'BEGIN {
    steady = w - l
    printf "%s: %d game seconds in %.2f wall seconds after launch: %.0fx real time\n", n, g, steady, g / steady
  }'
done

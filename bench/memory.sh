#!/usr/bin/env bash
# Peak memory (resident set) of headless runs that each end on one screen,
# and of fifteen visits home <-> goods floor, which must peak no higher than
# one visit does if nothing grows. Needs GNU time (Debian package "time").
# Usage: bench/memory.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/release}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
for script in home goods story_ending resume home_goods_15; do
  /usr/bin/time -f "%M" -o "$data/peak" "$build/glintvale" --headless \
    --script "$here/play/$script.play" --data-dir "$data" --fresh-data \
    --resources "$build/Resources" >/dev/null 2>&1 || echo "$script: the play script failed"
  awk -v n="$script" '{ printf "%-14s peak %.1f MB\n", n, $1 / 1024 }' "$data/peak"
done

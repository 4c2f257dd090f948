#!/usr/bin/env bash
# Measures the browser build against the native one in one run: the download
# (as served and compressed), the time to the first screen on a local server,
# the busiest home-stage frame in both, and memory. Builds what it measures
# first (the native build gives the browser build its resource tree). Extra
# arguments go to bench/web-measure.mjs (--frames N, --visits N).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
scripts/web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"
cmake --build --preset web -j"$jobs" --target home_stage_frames
exec node bench/web-measure.mjs "$@"

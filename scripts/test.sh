#!/usr/bin/env bash
# Builds everything and runs the whole suite: unit tests and play scripts,
# first in the optimised GCC build, then built by Clang under the address and
# undefined-behaviour sanitizers, so both compilers pass it. The browser build
# is made between the two, from the optimised build's resource tree, so the
# optimised suite also plays it in a browser. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
build() {
  echo "=== $1 build ==="
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
}
build release
echo "=== web libraries ==="
scripts/web-deps.sh
build web
for preset in release clang-asan; do
  [ "$preset" = release ] || build "$preset"
  echo "=== $preset tests ==="
  ctest --preset "$preset" -j"$jobs"
done

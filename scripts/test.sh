#!/usr/bin/env bash
# Builds everything and runs the whole suite: unit tests and play scripts,
# first in the optimised GCC build, then built by Clang under the address and
# undefined-behaviour sanitizers, so both compilers pass it. Exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
for preset in release clang-asan; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "=== $preset tests ==="
  ctest --preset "$preset" -j"$jobs"
done

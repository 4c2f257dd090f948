#!/usr/bin/env bash
# Builds the game (optimised) and starts it in a window. Extra arguments go to
# the game (e.g. --lang en, --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target glintvale -j"$(nproc)"
exec build/release/glintvale "$@"

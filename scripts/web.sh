#!/usr/bin/env bash
# Builds Glintvale for the browser into build/web/ (index.html, the game's
# .js, .wasm and .data, the page script, manifest, icon and service worker:
# everything a web server needs, nothing else) and serves that folder on
# 127.0.0.1.
#
#   scripts/web.sh              build, then serve on http://127.0.0.1:${PORT:-8080}/
#   scripts/web.sh --no-serve   only build
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
case "${1:-}" in
  "") ;;
  --no-serve) serve=0 ;;
  *) echo "usage: scripts/web.sh [--no-serve]" >&2; exit 2 ;;
esac
port="${PORT:-8080}"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

scripts/install-deps.sh
# The resource tree comes from the native build (some of it is drawn by
# generators that run natively), then the libraries for WebAssembly.
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs" --target glintvale gv_howto_pictures
scripts/web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"

# The web build puts the site together in build/web/ (platform/web/site.cmake).
out=build/web
echo "web: $out/ holds $(du -sh "$out" | cut -f1)"

if [ "$serve" = 1 ]; then
  echo "web: serving $out/ on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi

#!/usr/bin/env bash
# Builds Glintvale for the browser into build/web/ (index.html, the game's
# .js, .wasm and .data, the page script, manifest, icon and service worker:
# everything a web server needs) and serves that folder on 127.0.0.1.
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

# The resource tree comes from the native build (some of it is drawn by
# generators that run natively), then the libraries for WebAssembly.
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs" --target glintvale gv_howto_pictures
scripts/web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"

tree=build/web-cmake
out=build/web
rm -rf "$out.new"
mkdir -p "$out.new"
cp "$tree"/glintvale.js "$tree"/glintvale.wasm "$tree"/glintvale.data "$out.new"/
cp platform/web/page/index.html platform/web/page/glintvale-page.js \
  platform/web/page/manifest.webmanifest "$out.new"/
cp build/release/Resources/hd/icon.png "$out.new"/icon.png
# The service worker names its cache after this build, so a new build is
# fetched whole and the old cache dropped.
files=(index.html glintvale-page.js glintvale.js glintvale.wasm glintvale.data manifest.webmanifest icon.png)
build_hash="$(cd "$out.new" && cat "${files[@]}" | sha256sum | cut -c1-16)"
list="'./'"
for f in "${files[@]}"; do list="$list, './$f'"; done
sed -e "s|@BUILD@|$build_hash|" -e "s|@FILES@|$list|" platform/web/page/sw.js >"$out.new"/sw.js
rm -rf "$out"
mv "$out.new" "$out"
echo "web: build $build_hash in $out/ ($(du -sh "$out" | cut -f1))"

if [ "$serve" = 1 ]; then
  echo "web: serving $out/ on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi

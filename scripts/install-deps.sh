#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when
# any of them is missing. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libplist-dev nlohmann-json3-dev libicu-dev
  librsvg2-bin fonts-ipafont-gothic sox libsox-fmt-mp3 lame
  libgtest-dev libgmock-dev libbenchmark-dev
  libnotify-dev dbus-daemon
  openjdk-17-jdk-headless libxerial-sqlite-jdbc-java
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  xvfb xauth
  emscripten node-acorn dpkg-dev tcl chromium
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The browser build compiles its libraries from Debian's source packages
# (scripts/web-deps.sh), so apt needs source entries for the suites the
# machine installs from.
need_update=""
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  need_update=1
fi

# Node and npm come with the machine; where they do not, Debian's.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  need_update=1
fi
[ -z "$need_update" ] || $sudo apt-get update -qq
[ ${#missing[@]} -eq 0 ] ||
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

# The browser tests' driver for the system chromium (tests/web), at the
# versions its lock file names; installed again only when the lock changes.
web_tests="$(dirname "$0")/../tests/web"
if [ -f "$web_tests/package-lock.json" ] &&
  [ ! "$web_tests/node_modules/.package-lock.json" -nt "$web_tests/package-lock.json" ]; then
  npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error
fi

#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when
# any of them is missing. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libplist-dev nlohmann-json3-dev
  librsvg2-bin fonts-ipafont-gothic sox libsox-fmt-mp3 lame
  libgtest-dev libgmock-dev libbenchmark-dev
  libnotify-dev dbus-daemon
  openjdk-17-jdk-headless libxerial-sqlite-jdbc-java
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

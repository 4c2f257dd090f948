#!/usr/bin/env bash
# Builds the libraries the browser build links for WebAssembly, from Debian's
# source packages at the versions the desktop build links, into
# build/web-deps/prefix (headers, static libraries and pkg-config files).
# Each library is rebuilt only when its version, its recipe here or the
# emscripten package changes, so a second run does nothing. See docs/web-build.md for why each library is built
# the way it is.
#
#   scripts/web-deps.sh            build what is missing or out of date
#   GV_WEB_DEPS=DIR scripts/...    use DIR instead of build/web-deps
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${GV_WEB_DEPS:-$root/build/web-deps}"
prefix="$out/prefix"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
# emcc runs under Debian's node and finds the acorn parser there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

die() {
  echo "web-deps: $*" >&2
  exit 1
}
command -v emcmake >/dev/null || die "emcmake not found: install the emscripten package (scripts/install-deps.sh)"
command -v dpkg-source >/dev/null || die "dpkg-source not found: install dpkg-dev (scripts/install-deps.sh)"

mkdir -p "$out/src" "$out/build" "$out/stamps" "$prefix/lib/pkgconfig" "$prefix/include"

# The version of a source package the desktop links: the source version of
# the Debian package that gives the desktop its headers.
desktop_version() {
  local v
  v="$(dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null)" ||
    die "$1 is not installed, so the desktop's version of its library is unknown (scripts/install-deps.sh)"
  echo "$v"
}

# Unpacks source package $1 at version $2 under src/ (once) and prints its
# folder.
fetch_source() {
  local pkg="$1" version="$2" upstream dir
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  dir="$out/src/$pkg-$upstream"
  if [ ! -f "$dir/.unpacked-$version" ]; then
    rm -rf "$dir"
    (cd "$out/src" && apt-get source -qq "$pkg=$version" >"$out/src/$pkg.log" 2>&1) ||
      die "apt-get source $pkg=$version failed (see $out/src/$pkg.log): is there a deb-src entry for the machine's suites? (scripts/install-deps.sh adds one)"
    [ -d "$dir" ] || die "apt-get source $pkg=$version did not unpack into $dir"
    touch "$dir/.unpacked-$version"
  fi
  echo "$dir"
}

# The recipe of a library: the function that builds it, the helpers and the
# compiler, so changing how one library is built rebuilds that one alone.
toolchain="$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo unknown)"
recipe_hash() {
  { declare -f "$1" cmake_build write_pc; echo "$toolchain"; } | sha256sum | cut -c1-16
}
# True when library $1 was built at version $2 by its recipe as it stands
# (called from the recipe).
up_to_date() {
  [ "$(cat "$out/stamps/$1" 2>/dev/null)" = "$2 $(recipe_hash "${FUNCNAME[1]}")" ]
}
mark_built() {
  echo "$2 $(recipe_hash "${FUNCNAME[1]}")" >"$out/stamps/$1"
}

# A pkg-config file for a library whose build installs none when static.
write_pc() {
  local name="$1" version="$2" requires="$3" libs="$4" cflags="${5:-}"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name for WebAssembly (built by scripts/web-deps.sh)
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir} $cflags
EOF
}

cmake_build() {
  local name="$1" src="$2"
  shift 2
  local build="$out/build/$name"
  rm -rf "$build"
  emcmake cmake -S "$src" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build.log" 2>&1 ||
    die "configuring $name failed, see $build.log"
  cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 || die "building $name failed, see $build.log"
  cmake --install "$build" >>"$build.log" 2>&1 || die "installing $name failed, see $build.log"
}

build_sdl2() {
  local version src
  version="$(desktop_version libsdl2-dev)"
  up_to_date sdl2 "$version" && return
  echo "web-deps: SDL2 $version"
  src="$(fetch_source libsdl2 "$version")"
  # No threads: the page is served without the headers SharedArrayBuffer needs.
  cmake_build sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  mark_built sdl2 "$version"
}

build_freetype() {
  local version src
  version="$(desktop_version libfreetype-dev)"
  up_to_date freetype "$version" && return
  echo "web-deps: FreeType $version"
  src="$(fetch_source freetype "$version")"
  # Only TrueType outlines are read: no compressed fonts, no PNG glyphs, no
  # shaping.
  cmake_build freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  mark_built freetype "$version"
}

build_sdl2_image() {
  local version src
  version="$(desktop_version libsdl2-image-dev)"
  up_to_date sdl2_image "$version" && return
  echo "web-deps: SDL2_image $version"
  src="$(fetch_source libsdl2-image "$version")"
  # PNG in, PNG and JPEG out (saved photos), through the built-in stb and
  # miniz code: no libpng, zlib or libjpeg to build or download.
  local off=()
  for format in AVIF BMP GIF JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    off+=("-DSDL2IMAGE_$format=OFF")
  done
  cmake_build sdl2_image "$src" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF "${off[@]}"
  write_pc SDL2_image "${version%%+*}" sdl2 -lSDL2_image
  mark_built sdl2_image "$version"
}

build_sdl2_ttf() {
  local version src
  version="$(desktop_version libsdl2-ttf-dev)"
  up_to_date sdl2_ttf "$version" && return
  echo "web-deps: SDL2_ttf $version"
  src="$(fetch_source libsdl2-ttf "$version")"
  cmake_build sdl2_ttf "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  write_pc SDL2_ttf "${version%%+*}" sdl2 "-lSDL2_ttf -lfreetype" "-I\${includedir}/freetype2"
  mark_built sdl2_ttf "$version"
}

build_sdl2_mixer() {
  local version src
  version="$(desktop_version libsdl2-mixer-dev)"
  up_to_date sdl2_mixer "$version" && return
  echo "web-deps: SDL2_mixer $version"
  src="$(fetch_source libsdl2-mixer "$version")"
  # MP3 through the built-in dr_mp3 decoder; every other format off.
  cmake_build sdl2_mixer "$src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON
  write_pc SDL2_mixer "${version%%+*}" sdl2 -lSDL2_mixer
  mark_built sdl2_mixer "$version"
}

build_sqlite() {
  local version src build
  version="$(desktop_version libsqlite3-dev)"
  up_to_date sqlite "$version" && return
  echo "web-deps: SQLite $version"
  src="$(fetch_source sqlite3 "$version")"
  build="$out/build/sqlite"
  rm -rf "$build" && mkdir -p "$build"
  # The source package holds the separate sources; the single-file form is
  # generated by native tools (tclsh; the host compiler, without the flags
  # in the environment) and then compiled for WebAssembly.
  (cd "$build" && CFLAGS= CPPFLAGS= LDFLAGS= "$src/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c sqlite3.h >/dev/null) \
    >"$build.log" 2>&1 || die "generating sqlite3.c failed, see $build.log"
  # One thread, no extensions loaded from files, and the rollback journal
  # only: a write-ahead log's side files come and go while the browser's
  # storage copies the folder, and the store takes the journal it is given.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_WAL \
    -c "$build/sqlite3.c" -o "$build/sqlite3.o" >>"$build.log" 2>&1 || die "compiling sqlite3.c failed, see $build.log"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$prefix/include/"
  write_pc sqlite3 "${version%%-*}" "" -lsqlite3
  mark_built sqlite "$version"
}

build_plist() {
  local version src build
  version="$(desktop_version libplist-dev)"
  up_to_date plist "$version" && return
  echo "web-deps: libplist $version"
  src="$(fetch_source libplist "$version")"
  build="$out/build/plist"
  rm -rf "$build" && mkdir -p "$build"
  # The C library alone (the game does not use the C++ wrapper), compiled
  # straight from its sources with what its configure finds in emscripten's
  # libc.
  local objects=() file
  for file in src/base64.c src/bytearray.c src/hashtable.c src/ptrarray.c src/time64.c src/xplist.c \
    src/bplist.c src/plist.c libcnary/node.c libcnary/node_list.c; do
    emcc -O2 -I"$src/include" -I"$src" -I"$src/src" -I"$src/libcnary/include" -D__LITTLE_ENDIAN__=1 \
      -DHAVE_MEMMEM -DHAVE_STRPTIME -DHAVE_TM_TM_GMTOFF -DHAVE_TM_TM_ZONE -DHAVE_LOCALTIME_R \
      -DHAVE_GMTIME_R -DHAVE_TIMEGM -DHAVE_STRNDUP -DHAVE_STPCPY -DHAVE_ASPRINTF -DHAVE_VASPRINTF \
      -c "$src/$file" -o "$build/$(basename "$file" .c).o" >>"$build.log" 2>&1 ||
      die "compiling libplist's $file failed, see $build.log"
    objects+=("$build/$(basename "$file" .c).o")
  done
  rm -f "$prefix/lib/libplist-2.0.a"
  emar rcs "$prefix/lib/libplist-2.0.a" "${objects[@]}"
  mkdir -p "$prefix/include/plist"
  cp "$src/include/plist/plist.h" "$prefix/include/plist/"
  write_pc libplist-2.0 "${version%%-*}" "" -lplist-2.0
  mark_built plist "$version"
}

# nlohmann-json is headers only: its Debian package's headers and CMake
# package, copied so that the web build finds nothing else of /usr/include.
install_json() {
  local version
  version="$(desktop_version nlohmann-json3-dev)"
  up_to_date json "$version" && return
  echo "web-deps: nlohmann-json $version"
  rm -rf "$prefix/include/nlohmann" "$prefix/share/cmake/nlohmann_json"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  mark_built json "$version"
}

build_sdl2
build_freetype
build_sdl2_image
build_sdl2_ttf
build_sdl2_mixer
build_sqlite
build_plist
install_json
echo "web-deps: up to date in $prefix"

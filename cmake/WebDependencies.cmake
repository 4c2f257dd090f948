# Where the browser build finds its libraries: the prefix scripts/web-deps.sh
# fills (headers, static libraries, pkg-config files, nlohmann-json's CMake
# package), searched instead of the host's.
set(GV_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix"
  CACHE PATH "Libraries built for WebAssembly by scripts/web-deps.sh")
if(NOT EXISTS "${GV_WEB_DEPS}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "No WebAssembly libraries in ${GV_WEB_DEPS}: run scripts/web-deps.sh first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${GV_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${GV_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${GV_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The engine and the game throw and catch (a malformed table is reported and
# skipped), so exceptions are caught in the browser too. Debian's emscripten
# ships its libraries prebuilt for JavaScript-based exceptions only.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The game's memory grows with what it has loaded; nothing caps it below what
# the browser allows.
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# The browser build's data file: the runtime resource tree of a native build
find_package(Python3 COMPONENTS Interpreter REQUIRED)
# (its pictures, sheets, sounds and how-to pictures come from generators, some
# of which run the native game), packed by emscripten's file packager into
# <target>.data and loaded before the game starts, mounted at /Resources.
#
# Preloaded rather than fetched file by file: the engine opens pictures,
# sounds and tables synchronously from paths, and the browser reads files
# synchronously only from memory. The service worker keeps the package for
# later visits.
set(GV_NATIVE_RESOURCES "${CMAKE_SOURCE_DIR}/build/release/Resources"
  CACHE PATH "Runtime resource tree of a native build, packed into the browser build")

function(gv_web_package target)
  if(NOT EXISTS "${GV_NATIVE_RESOURCES}/hd")
    message(FATAL_ERROR "No resource tree in ${GV_NATIVE_RESOURCES}: build the native release "
      "preset first (cmake --preset release && cmake --build --preset release), "
      "or set GV_NATIVE_RESOURCES")
  endif()
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS "${GV_NATIVE_RESOURCES}/*")
  set(data "${CMAKE_BINARY_DIR}/${target}.data")
  set(loader "${CMAKE_BINARY_DIR}/${target}.data.js")
  add_custom_command(OUTPUT "${data}" "${loader}"
    COMMAND "${Python3_EXECUTABLE}" "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" "${data}"
      --preload "${GV_NATIVE_RESOURCES}@/Resources" "--js-output=${loader}" --no-node
    DEPENDS ${resources}
    COMMENT "Packing the resource tree into ${target}.data"
    VERBATIM)
  add_custom_target(${target}_data DEPENDS "${data}" "${loader}")
  add_dependencies(${target} ${target}_data)
  # The loader runs before the game's own code and fetches the package.
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${loader}" -sFORCE_FILESYSTEM=1)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${loader}")
endfunction()

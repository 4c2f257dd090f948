# The browser build's data file: the runtime resource tree of a native build
# (its pictures, sheets, sounds and how-to pictures come from generators, some
# of which run the native game), packed by emscripten's file packager into
# glintvale.data and loaded before the program starts, mounted at
# /Resources.
#
# Preloaded rather than fetched file by file: the engine opens pictures,
# sounds and tables synchronously from paths, and the browser reads files
# synchronously only from memory. The service worker keeps the package for
# later visits.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(GV_NATIVE_RESOURCES "${CMAKE_SOURCE_DIR}/build/release/Resources"
  CACHE PATH "Runtime resource tree of a native build, packed into the browser build")

# Links `target` with the package; the package is made once for all targets.
function(gv_web_package target)
  if(NOT TARGET gv_web_data)
    gv_web_make_package()
  endif()
  add_dependencies(${target} gv_web_data)
  # The loader runs before the program's own code and fetches the package.
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${GV_WEB_DATA_LOADER}" -sFORCE_FILESYSTEM=1)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${GV_WEB_DATA_LOADER}")
endfunction()

function(gv_web_make_package)
  if(NOT EXISTS "${GV_NATIVE_RESOURCES}/hd")
    message(FATAL_ERROR "No resource tree in ${GV_NATIVE_RESOURCES}: build the native release "
      "preset first (cmake --preset release && cmake --build --preset release), "
      "or set GV_NATIVE_RESOURCES")
  endif()
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS "${GV_NATIVE_RESOURCES}/*")
  set(data "${CMAKE_BINARY_DIR}/glintvale.data")
  set(loader "${CMAKE_BINARY_DIR}/glintvale.data.js")
  add_custom_command(OUTPUT "${data}" "${loader}"
    COMMAND "${Python3_EXECUTABLE}" "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" "${data}"
      --preload "${GV_NATIVE_RESOURCES}@/Resources" "--js-output=${loader}" --no-node
    DEPENDS ${resources}
    COMMENT "Packing the resource tree into glintvale.data"
    VERBATIM)
  add_custom_target(gv_web_data DEPENDS "${data}" "${loader}")
  set(GV_WEB_DATA_LOADER "${loader}" CACHE INTERNAL "loader of the browser build's data file")
endfunction()

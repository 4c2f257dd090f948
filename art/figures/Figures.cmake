# The idols' puppet animations (art/figures/figures.py): one build step per
# group writes the group's part pictures as SVG (rendered like any picture)
# and its .sam files straight into hd/. The outputs are listed by the
# generator itself when CMake configures, and again whenever it changes.
file(GLOB figure_sources CONFIGURE_DEPENDS ${GV_ART_DIR}/figures/*.py)
list(APPEND figure_sources ${GV_ART_DIR}/chara/idols.py ${GV_ART_DIR}/common/svgpath.py
  ${GV_ROOT}/tables/png_name.tsv ${GV_ROOT}/tools/tablec/tablec.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${figure_sources})
set(figure_svg_dir ${CMAKE_CURRENT_BINARY_DIR}/figures)

function(gv_figure_group group)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${GV_ART_DIR}/figures/figures.py list ${group}
    OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "art/figures/figures.py could not list the ${group} group")
  endif()
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" listed "${listed}")
  set(svgs)
  set(sams)
  foreach(path ${listed})
    if(path MATCHES "\\.svg$")
      list(APPEND svgs ${figure_svg_dir}/${path})
    else()
      list(APPEND sams ${GV_RESOURCE_DIR}/hd/${path})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${svgs} ${sams}
    COMMAND ${Python3_EXECUTABLE} ${GV_ART_DIR}/figures/figures.py ${group} ${figure_svg_dir} ${GV_RESOURCE_DIR}/hd
    DEPENDS ${figure_sources}
    COMMENT "Building the idol figures: ${group}"
    VERBATIM)
  foreach(svg ${svgs})
    file(RELATIVE_PATH name ${figure_svg_dir} ${svg})
    string(REGEX REPLACE "\\.svg$" "" name ${name})
    gv_picture(${svg} ${name})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY GV_ASSET_OUTPUTS ${sams})
endfunction()

foreach(group faces bodies story visitors thumbnails)
  gv_figure_group(${group})
endforeach()

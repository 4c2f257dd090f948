# Functions that turn art sources into runtime files under ${GV_RESOURCE_DIR}.
# Each output is its own custom command, so touching one source rebuilds only
# what comes from it. Call them from art/CMakeLists.txt (before gv_resources is
# declared there): outputs are collected in the global property GV_ASSET_OUTPUTS.

find_program(GV_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GV_SOX sox REQUIRED)
find_program(GV_LAME lame REQUIRED)
find_package(Python3 COMPONENTS Interpreter REQUIRED)

# Content scale of hd/: pictures are authored in points and rendered at 2x.
set(GV_CONTENT_SCALE 2)

function(_gv_add_outputs)
  set_property(GLOBAL APPEND PROPERTY GV_ASSET_OUTPUTS ${ARGN})
endfunction()

# Renders one SVG (in points) to a PNG at the content scale.
function(_gv_rsvg svg png)
  get_filename_component(dir ${png} DIRECTORY)
  file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${png})
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${GV_RSVG_CONVERT} --zoom=${GV_CONTENT_SCALE} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering ${shown}"
    VERBATIM)
endfunction()

# Copies one file into the runtime tree (hand-written data, the TrueType font).
function(gv_copy_resource src dst)
  file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${dst})
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${dst}
    DEPENDS ${src}
    COMMENT "Copying ${shown}"
    VERBATIM)
  _gv_add_outputs(${dst})
endfunction()

# Copies one strings table or property list into the runtime tree with the
# places where its Japanese lines may break marked (tools/phrasemark).
function(gv_phrase_marked_resource src dst)
  file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${dst})
  get_filename_component(dir ${dst} DIRECTORY)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND gv_phrasemark ${src} ${dst}
    DEPENDS ${src} gv_phrasemark
    COMMENT "Marking phrases in ${shown}"
    VERBATIM)
  _gv_add_outputs(${dst})
endfunction()

# gv_picture(<svg> <path under hd/ without extension>)
function(gv_picture svg name)
  _gv_rsvg(${svg} ${GV_RESOURCE_DIR}/hd/${name}.png)
  _gv_add_outputs(${GV_RESOURCE_DIR}/hd/${name}.png)
endfunction()

# gv_bitmap_font(NAME <name> SIZE <px> [FONT <ttf>] [BOLD] [OUTLINE <px>]
#                [CHARS <text>...] [CHARS_FROM <files>...] [RANGES <hex-hex>...]
#                [LETTERS_FONT <ttf> LETTERS <text>])
# Writes hd/ccbResources/<NAME>.fnt and its pages <NAME>_<n>.png (FONT defaults
# to GV_TTF_FONT); the LETTERS, which CHARS must hold too, are drawn from
# LETTERS_FONT. The font is rebuilt when any CHARS_FROM file changes.
function(gv_bitmap_font)
  cmake_parse_arguments(FONT "BOLD" "NAME;SIZE;FONT;OUTLINE;LETTERS_FONT;LETTERS"
    "CHARS;CHARS_FROM;RANGES" ${ARGN})
  if(NOT FONT_FONT)
    set(FONT_FONT ${GV_TTF_FONT})
  endif()
  set(dir ${GV_RESOURCE_DIR}/hd/ccbResources)
  set(args --font ${FONT_FONT} --size ${FONT_SIZE} --out ${dir}/${FONT_NAME}.fnt)
  if(FONT_BOLD)
    list(APPEND args --bold)
  endif()
  if(FONT_OUTLINE)
    list(APPEND args --outline ${FONT_OUTLINE})
  endif()
  foreach(text ${FONT_CHARS})
    list(APPEND args --chars ${text})
  endforeach()
  foreach(file ${FONT_CHARS_FROM})
    list(APPEND args --chars-file ${file})
  endforeach()
  foreach(range ${FONT_RANGES})
    list(APPEND args --range ${range})
  endforeach()
  if(FONT_LETTERS_FONT)
    list(APPEND args --letters-font ${FONT_LETTERS_FONT} --letters ${FONT_LETTERS})
  endif()
  add_custom_command(OUTPUT ${dir}/${FONT_NAME}.fnt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND gv_fontgen ${args}
    DEPENDS gv_fontgen ${FONT_FONT} ${FONT_LETTERS_FONT} ${FONT_CHARS_FROM}
    COMMENT "Generating bitmap font ${FONT_NAME}"
    VERBATIM)
  _gv_add_outputs(${dir}/${FONT_NAME}.fnt)
endfunction()

# gv_sound(<script.py> <path under hd/sound/ without extension>)
# Runs a synthesis script (see art/sound/synth.py) and encodes it to MP3.
function(gv_sound script name)
  set(mp3 ${GV_RESOURCE_DIR}/hd/sound/${name}.mp3)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/sound/${name})
  get_filename_component(dir ${mp3} DIRECTORY)
  get_filename_component(workdir ${work} DIRECTORY)
  add_custom_command(OUTPUT ${mp3}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir} ${workdir}
    COMMAND ${Python3_EXECUTABLE} ${GV_ART_DIR}/sound/render.py
      --sox ${GV_SOX} --lame ${GV_LAME} --work ${work} ${script} ${mp3}
    DEPENDS ${script} ${GV_ART_DIR}/sound/render.py ${GV_ART_DIR}/sound/synth.py
    COMMENT "Synthesising sound/${name}.mp3"
    VERBATIM)
  _gv_add_outputs(${mp3})
endfunction()

# gv_generated_art(SCRIPT <generator.py> GROUP <name> DEPENDS <sources>...
#                  COMMENT <text> [SVGS_VAR <variable>])
# Runs one group of a Python generator (see art/common/generator.py): its SVGs
# render like any picture, to hd/<path>.png, and its other files are written
# straight into hd/. The outputs are listed by the generator itself when CMake
# configures, and again whenever one of DEPENDS (which include the script)
# changes. SVGS_VAR names a variable that receives the SVG files it writes.
function(gv_generated_art)
  cmake_parse_arguments(GEN "" "SCRIPT;GROUP;COMMENT;SVGS_VAR" "DEPENDS" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GEN_DEPENDS})
  execute_process(COMMAND ${Python3_EXECUTABLE} ${GEN_SCRIPT} list ${GEN_GROUP}
    OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${GEN_SCRIPT} could not list the ${GEN_GROUP} group")
  endif()
  get_filename_component(generator ${GEN_SCRIPT} NAME_WE)
  set(svg_dir ${CMAKE_CURRENT_BINARY_DIR}/${generator})
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" listed "${listed}")
  set(svgs)
  set(files)
  foreach(path ${listed})
    if(path MATCHES "\\.svg$")
      list(APPEND svgs ${svg_dir}/${path})
    else()
      list(APPEND files ${GV_RESOURCE_DIR}/hd/${path})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${svgs} ${files}
    COMMAND ${Python3_EXECUTABLE} ${GEN_SCRIPT} ${GEN_GROUP} ${svg_dir} ${GV_RESOURCE_DIR}/hd
    DEPENDS ${GEN_DEPENDS}
    COMMENT "${GEN_COMMENT}"
    VERBATIM)
  foreach(svg ${svgs})
    file(RELATIVE_PATH name ${svg_dir} ${svg})
    string(REGEX REPLACE "\\.svg$" "" name ${name})
    gv_picture(${svg} ${name})
  endforeach()
  _gv_add_outputs(${files})
  if(GEN_SVGS_VAR)
    set(${GEN_SVGS_VAR} ${svgs} PARENT_SCOPE)
  endif()
endfunction()

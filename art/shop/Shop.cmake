# The shops' pictures (art/shop/shop.py): wallpapers, icons and the icons the
# player saves, drawn from the idols' portraits, and the coin packs. One build
# step writes every drawing; each renders like any picture. The generator
# lists its outputs when CMake configures, and again whenever it changes.
set(shop_sources ${GV_ART_DIR}/shop/shop.py ${GV_ART_DIR}/chara/chara.py
  ${GV_ART_DIR}/chara/idols.py ${GV_ART_DIR}/common/svgpath.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shop_sources})
set(shop_svg_dir ${CMAKE_CURRENT_BINARY_DIR}/shop)
execute_process(COMMAND ${Python3_EXECUTABLE} ${GV_ART_DIR}/shop/shop.py list
  OUTPUT_VARIABLE shop_pictures RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "art/shop/shop.py could not list its pictures")
endif()
string(REGEX REPLACE "\n$" "" shop_pictures "${shop_pictures}")
string(REPLACE "\n" ";" shop_pictures "${shop_pictures}")
set(shop_svgs)
foreach(entry ${shop_pictures})
  string(REGEX REPLACE "=.*" "" drawing ${entry})
  list(APPEND shop_svgs ${shop_svg_dir}/${drawing}.svg)
endforeach()
add_custom_command(OUTPUT ${shop_svgs}
  COMMAND ${Python3_EXECUTABLE} ${GV_ART_DIR}/shop/shop.py ${shop_svg_dir}
  DEPENDS ${shop_sources}
  COMMENT "Drawing the shops' wallpapers, icons and coin packs"
  VERBATIM)
foreach(entry ${shop_pictures})
  string(REGEX REPLACE "=.*" "" drawing ${entry})
  string(REGEX REPLACE ".*=" "" picture ${entry})
  gv_picture(${shop_svg_dir}/${drawing}.svg ${picture})
endforeach()

# The goods shop's pictures (art/goods/goods.py): every item of the six goods
# tables ("thumbnail/goods/<table>/<key>.png") and the shop floor's shelves,
# buttons, coins and bubble. The generator lists its pictures when CMake
# configures, and again whenever it changes.
set(goods_sources ${GV_ART_DIR}/goods/goods.py ${GV_ART_DIR}/chara/chara.py
  ${GV_ART_DIR}/chara/idols.py ${GV_ART_DIR}/common/svgpath.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${goods_sources})
execute_process(COMMAND ${Python3_EXECUTABLE} ${GV_ART_DIR}/goods/goods.py list
  OUTPUT_VARIABLE goods_pictures RESULT_VARIABLE goods_failed)
if(goods_failed)
  message(FATAL_ERROR "art/goods/goods.py could not list its pictures")
endif()
string(REGEX REPLACE "\n$" "" goods_pictures "${goods_pictures}")
string(REPLACE "\n" ";" goods_pictures "${goods_pictures}")
set(goods_svg_dir ${CMAKE_CURRENT_BINARY_DIR}/goods)
set(goods_svgs)
foreach(picture ${goods_pictures})
  list(APPEND goods_svgs ${goods_svg_dir}/${picture}.svg)
endforeach()
add_custom_command(OUTPUT ${goods_svgs}
  COMMAND ${Python3_EXECUTABLE} ${GV_ART_DIR}/goods/goods.py ${goods_svg_dir}
  DEPENDS ${goods_sources}
  COMMENT "Drawing the goods shop"
  VERBATIM)
foreach(picture ${goods_pictures})
  gv_picture(${goods_svg_dir}/${picture}.svg ${picture})
endforeach()

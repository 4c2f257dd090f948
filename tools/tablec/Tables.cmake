# The data tables: every file of tables/ compiled by tools/tablec/tablec.py
# into the property list of the same name under hd/plist/, one build step per
# table. A table checks the pictures and animations it names against the
# runtime tree, so its step depends on those outputs (and on the tables it
# reads); any fault stops the build with FILE:LINE and what is wrong. The
# places where Japanese lines may break are marked in the output
# (tools/phrasemark).
# Include this after every other asset rule (art/CMakeLists.txt).
set(table_dir ${GV_ROOT}/tables)
file(GLOB table_sources CONFIGURE_DEPENDS ${table_dir}/*.toml ${table_dir}/*.tsv)
get_property(table_assets GLOBAL PROPERTY GV_ASSET_OUTPUTS)
set(table_outputs)
foreach(source ${table_sources})
  get_filename_component(name ${source} NAME_WE)
  # What each kind of table looks at besides its own source.
  set(checked "^$")
  set(reads)
  if(name MATCHES "^stage_")
    set(checked "/hd/(thumbnail/stage|index_bg)/")
  elseif(name MATCHES "^costume_")
    set(checked "/hd/(thumbnail/costume|index_chara_body)/")
    set(reads ${table_dir}/png_name.tsv)
  elseif(name MATCHES "^goods_")
    set(checked "/hd/thumbnail/goods/")
  elseif(name MATCHES "^mission_([0-9]+)$")
    set(reads ${table_dir}/goods_${CMAKE_MATCH_1}.toml)
  elseif(name MATCHES "^fukidashi_")
    set(checked "/hd/index_chara_(body|face)/.*\\.sam$")
  elseif(name STREQUAL "png_name")
    set(checked "/hd/index_chara_body/common/")
  elseif(name STREQUAL "shop_wallpaper")
    set(checked "/hd/(thumbnail/wallpaper/|scroll_wallpaper_thumb_)")
  elseif(name STREQUAL "shop_sns")
    set(checked "/hd/(thumbnail/icon/|download/sns/)")
    set(reads ${table_dir}/shop_wallpaper.toml)
  elseif(name STREQUAL "shop_powerup")
    set(checked "/hd/shop/shop_powerup_icon_")
  elseif(name STREQUAL "coin")
    set(checked "/hd/scroll_coin_thumb_")
  endif()
  set(assets ${table_assets})
  list(FILTER assets INCLUDE REGEX "${checked}")
  set(output ${GV_RESOURCE_DIR}/hd/plist/${name}.plist)
  add_custom_command(OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tablec.py ${source} ${output} ${GV_RESOURCE_DIR}
    COMMAND gv_phrasemark ${output} ${output}
    WORKING_DIRECTORY ${GV_ROOT}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tablec.py ${source} ${reads} ${assets} gv_phrasemark
    COMMENT "Compiling the table ${name}"
    VERBATIM)
  list(APPEND table_outputs ${output})
endforeach()
set_property(GLOBAL APPEND PROPERTY GV_ASSET_OUTPUTS ${table_outputs})

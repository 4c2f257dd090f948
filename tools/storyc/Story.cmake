# The story: every chapter and story list under story/ compiled by
# tools/storyc/storyc.py into the property lists the game reads. It checks the
# pictures, figures and sounds the chapters name against the runtime tree, so
# it runs after everything under hd/story/ and hd/sound/bgm/ is built; any
# fault stops the build with FILE:LINE and what is wrong. The places where
# Japanese lines may break are marked in the output (tools/phrasemark).
# Include this after every other asset rule (art/CMakeLists.txt).
set(story_dir ${GV_ROOT}/story)
file(GLOB_RECURSE story_sources CONFIGURE_DEPENDS ${story_dir}/*.story)
set(story_outputs)
foreach(source ${story_sources})
  file(RELATIVE_PATH name ${story_dir} ${source})
  if(name MATCHES "^([0-9]+)/list\\.story$")
    list(APPEND story_outputs ${GV_RESOURCE_DIR}/hd/plist/story_list_${CMAKE_MATCH_1}.plist)
  elseif(name MATCHES "^([0-9]+)/([^/]+)\\.story$")
    foreach(lang ja en)
      list(APPEND story_outputs
        ${GV_RESOURCE_DIR}/${lang}.lproj/plist/story/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.plist)
    endforeach()
  endif()
endforeach()
get_property(story_assets GLOBAL PROPERTY GV_ASSET_OUTPUTS)
list(FILTER story_assets INCLUDE REGEX "/hd/(story|sound/bgm)/")
set(marked_in_place)
foreach(output ${story_outputs})
  list(APPEND marked_in_place ${output} ${output})
endforeach()
add_custom_command(OUTPUT ${story_outputs}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/storyc.py ${story_dir} ${GV_RESOURCE_DIR}
  COMMAND gv_phrasemark ${marked_in_place}
  WORKING_DIRECTORY ${GV_ROOT}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/storyc.py ${story_sources} ${story_assets} gv_phrasemark
  COMMENT "Compiling the story"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY GV_ASSET_OUTPUTS ${story_outputs})

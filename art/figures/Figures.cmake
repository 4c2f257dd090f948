# The idols' puppet animations (art/figures/figures.py): one build step per
# group writes the group's part pictures and its .sam files.
file(GLOB figure_sources CONFIGURE_DEPENDS ${GV_ART_DIR}/figures/*.py)
list(APPEND figure_sources ${GV_ART_DIR}/chara/idols.py ${GV_ART_DIR}/common/svgpath.py
  ${GV_ART_DIR}/common/generator.py ${GV_ROOT}/tables/png_name.tsv ${GV_ROOT}/tools/tablec/tablec.py)

foreach(group faces bodies story visitors thumbnails)
  gv_generated_art(SCRIPT ${GV_ART_DIR}/figures/figures.py GROUP ${group} DEPENDS ${figure_sources}
    COMMENT "Building the idol figures: ${group}")
endforeach()

# The shops' pictures (art/shop/shop.py): wallpapers, icons and the icons the
# player saves, drawn from the idols' portraits, and the coin packs.
gv_generated_art(SCRIPT ${GV_ART_DIR}/shop/shop.py GROUP shop
  DEPENDS ${GV_ART_DIR}/shop/shop.py ${GV_ART_DIR}/chara/chara.py ${GV_ART_DIR}/chara/idols.py
    ${GV_ART_DIR}/common/svgpath.py ${GV_ART_DIR}/common/generator.py
  COMMENT "Drawing the shops' wallpapers, icons and coin packs")

/*
 * Swaps a button's three state pictures for those of one language; a null button is left as it is.
 */
#include "app/LocalisedButton.h"

#include "scene/Sprite.h"

namespace glintvale {

void localiseButton(gv::MenuItemImage* button, const std::string& stem, const std::string& lang) {
    if (!button) return;
    button->setNormalImage(gv::Sprite::create(stem + "_" + lang + ".png"));
    button->setSelectedImage(gv::Sprite::create(stem + "_on_" + lang + ".png"));
    button->setDisabledImage(gv::Sprite::create(stem + "_off_" + lang + ".png"));
}

}  // namespace glintvale

/*
 * Names a screen by its runtime class; null gives an empty string.
 */
#include "app/Screen.h"

namespace glintvale {

std::string screenClassName(const gv::Node* screen) {
    return screen ? gv::className(typeid(*screen)) : std::string();
}

}  // namespace glintvale

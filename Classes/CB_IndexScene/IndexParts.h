// What the home stage's files share besides the screen class itself.
#pragma once

#include <string>

#include "core/Value.h"

namespace glintvale::index_stage {

// The tutorial's pointing hands.
inline constexpr int kTutorialHandTag = 10;
// Banners in "effectNode".
inline constexpr int kPlayingBannerTag = 1;
inline constexpr int kFeverBannerTag = 2;
// Hearts are drawn white and tinted.
inline constexpr unsigned char kHeartTint[3] = {249, 72, 169};

// The text of a speech-bubble entry in `language`: "¥n" becomes a line
// break, "@name1" the player's family name, "@name2" the given name.
std::string bubbleLine(const gv::Value& entry, const std::string& language,
                       const std::string& nameLast, const std::string& nameFirst);

}  // namespace glintvale::index_stage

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
// Body pictures numbered up to this are shared by every costume.
inline constexpr int kSharedBodyPictures = 23;
// Hearts are drawn white and tinted.
inline constexpr unsigned char kHeartTint[3] = {249, 72, 169};

// The text of a speech-bubble entry in `language`: "¥n" becomes a line
// break, "@name1" the player's family name, "@name2" the given name.
std::string bubbleLine(const gv::Value& entry, const std::string& language,
                       const std::string& nameLast, const std::string& nameFirst);

// The costume rule for a body picture ("index_chara_body/<body>/<key>"):
// the key's number in pngNames ("plist/png_name.plist") up to 23 is a picture
// every costume shares, above that one drawn for `costume`. A path without a
// key, or a key the table lacks (logged), stays as it is.
std::string costumePicture(const std::string& picture, const std::string& costume,
                           const gv::Value& pngNames);

}  // namespace glintvale::index_stage

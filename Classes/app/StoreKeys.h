// Names of the keys of the persistent store. Every screen takes its key
// names from here, so that no key is spelt by hand twice.
#pragma once

#include <string>

namespace glintvale::keys {

// Application and settings.
inline constexpr const char* kFirstFlg = "firstFlg";
inline constexpr const char* kStartTime = "startTime";
inline constexpr const char* kPenaltyTime = "penaltyTime";
inline constexpr const char* kBgmSetting = "bgmSetting";
inline constexpr const char* kSeSetting = "seSetting";
inline constexpr const char* kDeleteAd = "deleteAd";
inline constexpr const char* kComicStoryAll = "comic_story_all";
inline constexpr const char* kGoodsShelf = "goodsShelf";

// Per idol (1 … 5, or 100 for the group).
inline std::string characterStage(int idol) { return "character_" + std::to_string(idol) + "_stage"; }
inline std::string characterCostume(int idol) {
    return "character_" + std::to_string(idol) + "_costume";
}

}  // namespace glintvale::keys

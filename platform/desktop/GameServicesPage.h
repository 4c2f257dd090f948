// The page of achievements or leaderboards the desktop host writes and opens
// in the browser, in the game's look: its icon, font and colours, and each
// idol's picture beside her entries. Every text is escaped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GameServices.h"

namespace glintvale::desktop {

// Text with & < > " ' as entities.
std::string htmlEscape(const std::string& text);

// The idol an achievement id or board names ("clearStory3", "level100Num"),
// 0 for none.
int idolOf(const std::string& id);
// The entry's title from the strings table ("host_achievement_clearStory"
// with the idol's name for "%s"); an unknown id is shown as it is.
std::string achievementTitle(const std::string& id, const TextLookup& text);
std::string leaderboardTitle(const std::string& board, const TextLookup& text);

std::string achievementsPage(const std::map<std::string, int>& achievements,
                             const std::filesystem::path& resourceRoot, const TextLookup& text);
std::string leaderboardsPage(const std::map<std::string, std::int64_t>& scores,
                             const std::filesystem::path& resourceRoot, const TextLookup& text);

}  // namespace glintvale::desktop

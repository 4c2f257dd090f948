// Achievements and leaderboards on a desktop, kept by the host in the data
// folder ("game-services.json"): setAchievement@id@percent@show|no never
// lowers a stored progress and, with "show", raises a desktop notification
// the first time an achievement reaches 100; setLeaderboard@board@value keeps
// each board's best score. getAchievement@nil and getLeaderboard@nil write a
// page listing them ("achievements.html", "leaderboards.html") and open it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "DesktopEffects.h"

namespace glintvale::desktop {

// A text of the game's strings table by key.
using TextLookup = std::function<std::string(const std::string& key)>;

// The same texts without the marks where the game's labels may break their
// lines: the host's pages and notifications show them as they are.
TextLookup plainTexts(TextLookup text);

class GameServices {
public:
    // resourceRoot gives the pictures and the font the pages show.
    GameServices(DesktopEffects& effects, std::filesystem::path dataFolder,
                 std::filesystem::path resourceRoot, TextLookup text);

    // The fields after the command name.
    void setAchievement(const std::string& fields);
    void setLeaderboard(const std::string& fields);
    void showAchievements();
    void showLeaderboards();

    const std::map<std::string, int>& achievements() const { return achievements_; }
    const std::map<std::string, std::int64_t>& scores() const { return scores_; }

    static constexpr const char* kStoreFile = "game-services.json";

private:
    void load();
    void save() const;
    void openPage(const std::string& fileName, const std::string& html);

    DesktopEffects& effects_;
    std::filesystem::path data_, resources_;
    TextLookup text_;
    std::map<std::string, int> achievements_;     // id → percent
    std::map<std::string, std::int64_t> scores_;  // board → best
};

}  // namespace glintvale::desktop

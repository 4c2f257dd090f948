/*
 * Keeps achievements and best scores in a JSON file in the data folder and shows them as HTML
 * pages opened through DesktopEffects. The two maps are read from the file once, at construction.
 * After that a set call changes them only for a first report or an improvement, then writes the
 * whole file again. The pages are made from the maps, not the file, so they show the current
 * values even when a save failed.
 */
#include "GameServices.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameServicesPage.h"
#include "HostFields.h"
#include "HostUrls.h"
#include "core/Log.h"
#include "scene/TextLayout.h"

namespace glintvale::desktop {

namespace fs = std::filesystem;

namespace {
// The whole text must be the number: "75" gives 75, while an empty text, "75%" or a value too
// large for the type gives nothing.
template <class Number>
std::optional<Number> number(const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

GameServices::GameServices(DesktopEffects& effects, fs::path dataFolder, fs::path resourceRoot,
                           TextLookup text)
    : effects_(effects),
      data_(std::move(dataFolder)),
      resources_(std::move(resourceRoot)),
      text_(plainTexts(std::move(text))) {
    load();
}

// The returned lookup owns the one passed in and strips the break marks at each call, not in
// advance.
TextLookup plainTexts(TextLookup text) {
    return [text = std::move(text)](const std::string& key) {
        return gv::text::withoutBreakMarks(text(key));
    };
}

void GameServices::load() {
    const fs::path path = data_ / kStoreFile;
    std::ifstream file(path);
    if (!file) return;  // nothing reported yet
    std::stringstream bytes;
    bytes << file.rdbuf();
    try {
        auto json = nlohmann::json::parse(bytes.str());
        for (const auto& [id, percent] : json.at("achievements").items())
            achievements_[id] = percent.get<int>();
        for (const auto& [board, score] : json.at("leaderboards").items())
            scores_[board] = score.get<std::int64_t>();
    } catch (const nlohmann::json::exception& e) {
        // Set aside, never overwritten: what it held may still be read by hand.
        achievements_.clear();
        // Reading can fail after some entries were stored, so both maps are emptied rather than
        // left half filled.
        scores_.clear();
        std::error_code error;
        fs::rename(path, fs::path(path) += ".damaged", error);
        gv::logLine("host: " + path.string() + " is damaged (" + e.what() + "); set aside as " +
                    kStoreFile + ".damaged, starting afresh");
    }
}

void GameServices::save() const {
    nlohmann::json json = {{"achievements", achievements_}, {"leaderboards", scores_}};
    const fs::path path = data_ / kStoreFile;
    // += changes the path it is applied to, so it works on a copy; path is still needed as the
    // rename's target.
    const fs::path fresh = fs::path(path) += ".new";
    {
        std::ofstream file(fresh, std::ios::trunc);
        file << json.dump(2) << '\n';
        if (!file) {
            gv::logLine("host: cannot write " + fresh.string());
            return;
        }
    }
    // The old file stays whole until the new one replaces it.
    std::error_code error;
    fs::rename(fresh, path, error);
    if (error) gv::logLine("host: cannot replace " + path.string() + ": " + error.message());
}

void GameServices::setAchievement(const std::string& fields) {
    auto parts = exactFields(fields, 3);
    auto percent = parts ? number<int>((*parts)[1]) : std::nullopt;
    // percent is tested first because it is also empty when the field count is wrong, and then
    // parts must not be dereferenced.
    if (!percent || (*parts)[0].empty() || ((*parts)[2] != "show" && (*parts)[2] != "no")) {
        gv::logLine("host: setAchievement needs an id, a percent and show or no: " + fields);
        return;
    }
    const std::string& id = (*parts)[0];
    int progress = std::clamp(*percent, 0, 100);
    auto stored = achievements_.find(id);
    // -1 marks an id not reported before, so a first report of 0 is stored too. With 40 stored, 30
    // or 40 changes nothing, and 150 counts as 100.
    int before = stored == achievements_.end() ? -1 : stored->second;
    if (progress <= before) return;  // progress never goes back
    achievements_[id] = progress;
    save();
    // A repeated 100 has already returned above, so an id completed with "no" gets no notification
    // from a later "show".
    if (progress == 100 && (*parts)[2] == "show")
        effects_.notify(text_("host_achievement_notification"), achievementTitle(id, text_));
}

void GameServices::setLeaderboard(const std::string& fields) {
    auto parts = exactFields(fields, 2);
    auto score = parts ? number<std::int64_t>((*parts)[1]) : std::nullopt;
    if (!score || (*parts)[0].empty()) {
        gv::logLine("host: setLeaderboard needs a board and a whole number: " + fields);
        return;
    }
    auto stored = scores_.find((*parts)[0]);
    if (stored != scores_.end() && stored->second >= *score) return;  // the best one stays
    scores_[(*parts)[0]] = *score;
    save();
}

void GameServices::showAchievements() {
    openPage("achievements.html", achievementsPage(achievements_, resources_, text_));
}

void GameServices::showLeaderboards() {
    openPage("leaderboards.html", leaderboardsPage(scores_, resources_, text_));
}

void GameServices::openPage(const std::string& fileName, const std::string& html) {
    const fs::path path = data_ / fileName;
    std::ofstream file(path, std::ios::trunc);
    file << html;
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point.
    file.close();
    if (!file) {
        gv::logLine("host: cannot write " + path.string());
        return;
    }
    // A file URL needs an absolute path, and the data folder may be a relative one.
    effects_.open(fileUrl(fs::absolute(path).string()));
}

}  // namespace glintvale::desktop

/*
 * Checks how achievements and leaderboard scores reported as "id@value" texts are merged, stored
 * in the data folder and shown as HTML pages. The fixture's services() builds a GameServices on
 * the same folder and the same recorded effects at each call, so calling it twice in a test plays
 * a restart of the game. Results are read from the object, from the files it wrote and from
 * effects_. The table at the end checks the titles and idol numbers worked out from ids.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameServices.h"
#include "GameServicesPage.h"
#include "HostTexts.h"
#include "HostUrls.h"
#include "core/Log.h"
#include "support/TempDir.h"

namespace glintvale::desktop {
namespace {

namespace fs = std::filesystem;

using testing::gameTexts;

std::string read(const fs::path& path) {
    return gv::testing::readBytes(path.string());
}

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
    }
    // Each call reads the folder afresh, so a second object knows only what the first one stored.
    // Set the language here to choose the strings table.
    GameServices services(const std::string& language = "en") {
        return GameServices(effects_, folder(), GV_TEST_RESOURCES, gameTexts(language));
    }

    fs::path folder() const { return temp_.path(); }

    gv::testing::TempDir temp_;
    // Shared by the objects made in one test, so done() lists their effects together.
    DesktopEffects effects_;
};

TEST_F(GameServicesTest, AStoredProgressIsNeverLowered) {
    auto host = services();
    host.setAchievement("completeStage1@50@no");
    // Lower than the stored 50, so it is ignored and not taken as a correction.
    host.setAchievement("completeStage1@30@no");
    EXPECT_EQ(host.achievements().at("completeStage1"), 50);
    host.setAchievement("completeStage1@80@no");
    EXPECT_EQ(host.achievements().at("completeStage1"), 80);
    // Values above 100 are capped: 250 is kept as 100.
    host.setAchievement("completeStage1@250@no");
    EXPECT_EQ(host.achievements().at("completeStage1"), 100);
}

TEST_F(GameServicesTest, ShowNotifiesOnlyTheFirstTimeAnAchievementReaches100) {
    auto host = services();
    host.setAchievement("clearStory1@100@show");
    host.setAchievement("clearStory1@100@show");
    // Reaches 100 without asking to be shown, which uses up the first time: the "show" on the next
    // line comes too late. With the repeat of clearStory1 and the 60 percent report also silent,
    // one notification is left.
    host.setAchievement("clearStory2@100@no");
    host.setAchievement("clearStory2@100@show");
    host.setAchievement("completeGoods3@60@show");
    EXPECT_EQ(effects_.done(), (std::vector<std::string>{
                                   "notify Achievement unlocked!: Read Momoka Kasuga's story to "
                                   "the end"}));
}

TEST_F(GameServicesTest, EachBoardKeepsItsBestScore) {
    auto host = services();
    host.setLeaderboard("level1Num@5");
    // The lower 3 leaves the best score of 5 in place.
    host.setLeaderboard("level1Num@3");
    host.setLeaderboard("goods100Num@12");
    EXPECT_EQ(host.scores(),
              (std::map<std::string, std::int64_t>{{"goods100Num", 12}, {"level1Num", 5}}));
}

TEST_F(GameServicesTest, AMalformedReportIsLoggedAndKeepsNothing) {
    auto host = services();
    for (const char* fields : {"clearStory1@all@no", "clearStory1@50", "clearStory1@50@maybe",
                               "@50@no", "clearStory1@50@no@x", ""})
        host.setAchievement(fields);
    for (const char* fields : {"level1Num@1.5", "level1Num", "@3", "level1Num@3@4"})
        host.setLeaderboard(fields);
    // Six achievement reports and four board reports, with one line logged for each.
    EXPECT_EQ(gv::loggedLines().size(), 10u);
    EXPECT_TRUE(host.achievements().empty());
    EXPECT_TRUE(host.scores().empty());
    // A refused report must not even create the store file.
    EXPECT_FALSE(fs::exists(folder() / GameServices::kStoreFile));
}

TEST_F(GameServicesTest, WhatWasReportedIsKeptInTheDataFolder) {
    {
        auto host = services();
        host.setAchievement("completeCostume2@40@no");
        host.setLeaderboard("clear3Num@2");
    }
    // Built after the first object is gone, so these values can only come from the folder.
    auto again = services();
    EXPECT_EQ(again.achievements(), (std::map<std::string, int>{{"completeCostume2", 40}}));
    EXPECT_EQ(again.scores(), (std::map<std::string, std::int64_t>{{"clear3Num", 2}}));
    again.setAchievement("completeCostume2@20@no");
    // 20 is below the 40 read from the store, so the rule against lowering also holds across a
    // restart.
    EXPECT_EQ(services().achievements().at("completeCostume2"), 40);
}

TEST_F(GameServicesTest, ADamagedStoreIsSetAsideAndTheHostStartsAfresh) {
    // Cut off inside the number, so it is not valid JSON.
    const std::string damaged = "{\"achievements\": {\"clearStory1\": 10";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // services() reads it.
    std::ofstream(folder() / GameServices::kStoreFile) << damaged;
    auto host = services();
    EXPECT_TRUE(host.achievements().empty());
    ASSERT_EQ(gv::loggedLines().size(), 1u);
    EXPECT_NE(gv::loggedLines()[0].find("game-services.json is damaged"), std::string::npos);
    // The damaged bytes are kept unchanged under another name, which leaves the usual name free
    // for the new store.
    EXPECT_EQ(read(folder() / "game-services.json.damaged"), damaged);
    host.setAchievement("clearStory1@100@no");
    EXPECT_EQ(services().achievements().at("clearStory1"), 100);
}

TEST_F(GameServicesTest, ThePagesListWhatWasReportedAndOpen) {
    auto host = services();
    host.setAchievement("completeStage1@40@no");
    host.setAchievement("viewMoreApp@100@no");
    // No title matches this id, so the page shows the id itself. It has to arrive escaped, as the
    // two checks on "script" below require.
    host.setAchievement("<script>alert(1)</script>@10@no");
    host.setLeaderboard("level2Num@7");
    host.showAchievements();
    host.showLeaderboards();
    // Showing a page writes it to the data folder and then opens it through a file address.
    EXPECT_EQ(effects_.done(), (std::vector<std::string>{
                                   "open " + fileUrl((folder() / "achievements.html").string()),
                                   "open " + fileUrl((folder() / "leaderboards.html").string())}));
    const std::string achievements = read(folder() / "achievements.html");
    EXPECT_NE(achievements.find("<title>Achievements</title>"), std::string::npos);
    EXPECT_NE(achievements.find(">Every stage for Momoka Kasuga<"), std::string::npos);
    EXPECT_NE(achievements.find("width: 40%"), std::string::npos);
    EXPECT_NE(achievements.find(">Checked out our other games<"), std::string::npos);
    EXPECT_NE(achievements.find(">Unlocked!<"), std::string::npos);
    // The number at the end of completeStage1 selects idol 1 and with it this picture.
    EXPECT_NE(achievements.find("thumbnail/character/1_1.png"), std::string::npos);
    EXPECT_EQ(achievements.find("<script>"), std::string::npos);
    EXPECT_NE(achievements.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    const std::string boards = read(folder() / "leaderboards.html");
    // The apostrophe in the title is escaped as &#39;, so the plain text would not be found.
    EXPECT_NE(boards.find(">Mio Minase&#39;s level<"), std::string::npos);
    EXPECT_NE(boards.find(">7<"), std::string::npos);
}

TEST_F(GameServicesTest, AnEmptyPageSaysSoInTheGamesLanguage) {
    auto host = services("ja");
    host.showAchievements();
    const std::string page = read(folder() / "achievements.html");
    // The page's lang attribute follows the language of the strings table handed in.
    EXPECT_NE(page.find("<html lang=\"ja\">"), std::string::npos);
    EXPECT_NE(page.find("まだ何もありません"), std::string::npos);
}

struct TitleCase {
    const char* id;
    // Chooses which of the two title functions is given the id.
    bool board;
    const char* title;
    // The number found in the id, or 0 when the id names no idol.
    int idol;
};

void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.id;
}

class EntryTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(EntryTitles, NameTheIdol) {
    // Static, so the strings file is parsed once for all cases.
    static const TextLookup english = gameTexts("en");
    const TitleCase& c = GetParam();
    EXPECT_EQ(c.board ? leaderboardTitle(c.id, english) : achievementTitle(c.id, english), c.title);
    EXPECT_EQ(idolOf(c.id), c.idol);
}

// The idol's number is read whole, so clearStory100 means idol 100 and not 1 or 10. Ids that only
// resemble a pattern, such as clearStory without a number or level1 without "Num", keep the id as
// their title and give idol 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryTitles,
    ::testing::Values(TitleCase{"clearStory100", false, "Read Sunny Palette's story to the end",
                                100},
                      TitleCase{"completeCostume5", false, "Every costume for Sumire Fujimiya", 5},
                      TitleCase{"viewMoreApp", false, "Checked out our other games", 0},
                      TitleCase{"clearStory", false, "clearStory", 0},
                      TitleCase{"clear4Num", true, "Times Yuzuha Hino's story was cleared", 4},
                      TitleCase{"goods3Num", true, "Goods sold with Rin Wakaba", 3},
                      TitleCase{"level1", true, "level1", 0}));

}  // namespace
}  // namespace glintvale::desktop

// The shops' tables: a broken entry is logged by file and key and not sold,
// a missing picture leaves an empty frame, and the game's own tables read
// cleanly with every picture they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/Idols.h"
#include "app/shop/ShopTables.h"
#include "app/stage/StageTables.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace glintvale::shop {
namespace {

gv::Value localised(const char* ja, const char* en) {
    return gv::ValueMap{{"ja", ja}, {"en", en}};
}

// Prices are passed as text because that is how the tables hold them, so a case can hand over a
// word or a negative number as easily as a valid price.
gv::ValueMap entry(const char* coin, const char* stone) {
    return {{"name", localised("名前", "Name")},
            {"description", localised("説明", "About")},
            {"coin", coin},
            {"stone", stone}};
}

gv::ValueMap powerUp(const char* coin, const char* stone, const char* time) {
    gv::ValueMap e = entry(coin, stone);
    e["time"] = time;
    return e;
}

// The price is fixed at 1000 coins and no stones, which is valid, so an icon can only fail through
// its file, level or character.
gv::ValueMap icon(const char* file, const char* level, const char* character) {
    gv::ValueMap e = entry("1000", "0");
    e["file"] = file;
    e["level"] = level;
    e["character"] = character;
    return e;
}

// Replaces the look for a picture file, so no real pictures are needed. For the file "1_1" both
// "thumbnail/icon/1_1.png" and "download/sns/sns_1_1.png" count as present, while the paths made
// from "100" do not contain the text and count as missing.
bool onlyFirstLook(const std::string& path) {
    return path.find("1_1") != std::string::npos;
}

// The table name is fixed here, so a test using this must pass "plist/t.plist" to the reader. The
// quotes around the key make the match exact: key "11" does not match a line about entry "111".
bool mentions(const std::string& line, const std::string& key, const std::string& what) {
    return line.find("plist/t.plist: entry \"" + key + "\"") != std::string::npos &&
           line.find(what) != std::string::npos;
}

class ShopTablesTest : public ::testing::Test {
protected:
    // The logged lines outlive a single test, and the checks count them, so lines left by an
    // earlier test would break the counts.
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
    }
    // Exactly one log line, about the entry and what is wrong with it.
    static void expectOneLine(const std::string& key, const std::string& what) {
        const auto& lines = gv::loggedLines();
        // This does not stop the test, so with two lines logged the next check still runs and can
        // print the first of them.
        EXPECT_EQ(lines.size(), 1u) << key;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return mentions(line, key, what); }))
            << key << ": " << (lines.empty() ? "nothing logged" : lines.front());
        // Emptied after the checks because lines refers to the log itself. Without this the second
        // case of a loop would find two lines.
        gv::clearLoggedLines();
    }
};

// Every case starts from an entry that is otherwise valid and breaks one field, because
// expectOneLine accepts exactly one complaint. A second fault in a case would log another line and
// fail it.
TEST_F(ShopTablesTest, ABrokenPriceOrDurationIsLoggedAndNotForSale) {
    struct Case {
        const char* name;
        gv::ValueMap entry;
        const char* what;
    };
    // A missing key needs its own entry, since powerUp always fills in all the fields. The same
    // goes for noTime below.
    gv::ValueMap noCoin = powerUp("0", "3", "3600");
    noCoin.erase("coin");
    gv::ValueMap noTime = powerUp("800", "0", "3600");
    noTime.erase("time");
    const Case cases[] = {
        {"no coin price", noCoin, "has no \"coin\""},
        {"a price in words", powerUp("a lot", "0", "3600"), "\"coin\" is not a number"},
        {"a negative stone price", powerUp("0", "-5", "3600"), "\"stone\" is not a number"},
        {"no duration", noTime, "has no \"time\""},
        {"a negative duration", powerUp("800", "0", "-60"), "\"time\" is not a number"},
        {"a duration in words", powerUp("800", "0", "1h"), "\"time\" is not a number"},
        {"a duration beyond a month", powerUp("800", "0", "2592001"), "longer than any"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readPowerUps(gv::ValueMap{{"3", c.entry}}, "en", "plist/t.plist");
        // The broken entry still has to come back from the reader, only marked as not for sale.
        // Stopping here on a wrong size keeps read[0] from reading outside the vector.
        ASSERT_EQ(read.size(), 1u);
        EXPECT_FALSE(read[0].forSale());
        expectOneLine("3", c.what);
    }
    // A month exactly is still a duration.
    const auto month =
        readPowerUps(gv::ValueMap{{"1", powerUp("800", "0", "2592000")}}, "en", "plist/t.plist");
    // The limit is inclusive: 30 × 86400 = 2592000 seconds pass, and the 2592001 of the last case
    // above is one second too many. The log is empty at this point because expectOneLine cleared
    // it after that case.
    EXPECT_TRUE(month[0].forSale());
    EXPECT_EQ(month[0].time, 2592000);
    EXPECT_TRUE(gv::loggedLines().empty());
}

TEST_F(ShopTablesTest, IconsNeedTheirLevelAndAnIdolAndLeaveMissingPicturesEmpty) {
    // One good icon, one without pictures, one for idol 7, who does not exist, and one whose level
    // is a word. The checks below go by position, so the icons must come back in the order 101,
    // 111, 112, 113.
    const gv::Value table(gv::ValueMap{{"101", icon("1_1", "3", "1")},
                                       {"111", icon("100", "5", "100")},
                                       {"112", icon("1_1", "3", "7")},
                                       {"113", icon("1_1", "three", "1")}});
    const auto icons = readIcons(table, "ja", "plist/t.plist", onlyFirstLook);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_TRUE(icons[0].iconForSale());
    EXPECT_EQ(icons[0].name, "名前");
    EXPECT_EQ(icons[0].idol, 1);
    EXPECT_EQ(icons[0].level, 3);
    // Both paths are built from the one "file" value, "1_1": the thumbnail shown in the shop and
    // the picture that is saved.
    EXPECT_EQ(icons[0].picture, "thumbnail/icon/1_1.png");
    EXPECT_EQ(icons[0].savedPicture, "download/sns/sns_1_1.png");
    // The group's pictures are not there: logged, and empty frames.
    EXPECT_TRUE(icons[1].iconForSale());
    EXPECT_EQ(icons[1].idol, 100);
    EXPECT_EQ(icons[1].picture, "");
    EXPECT_EQ(icons[1].savedPicture, "");
    EXPECT_FALSE(icons[2].iconForSale());
    EXPECT_FALSE(icons[3].iconForSale());
    const auto& lines = gv::loggedLines();
    // Entry 111 logs two lines, one for each missing picture, and 112 and 113 log one each. The
    // count must hold before the lines are read by index.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(mentions(lines[0], "111", "picture \"thumbnail/icon/100.png\" is missing"));
    EXPECT_TRUE(mentions(lines[1], "111", "picture \"download/sns/sns_100.png\" is missing"));
    EXPECT_TRUE(mentions(lines[2], "112", "\"character\" 7 is no idol"));
    EXPECT_TRUE(mentions(lines[3], "113", "\"level\" is not a number"));
}

// The same table is read twice and only the picture pattern differs, so the pattern alone decides
// the path. Every path counts as present here, otherwise the pictures would come back empty.
TEST_F(ShopTablesTest, EachWallpaperListNamesItsOwnPicture) {
    gv::ValueMap wallpaper = entry("3000", "0");
    wallpaper["file"] = "1_1";
    const gv::Value table(gv::ValueMap{{"1", wallpaper}});
    const auto any = [](const std::string&) { return true; };
    EXPECT_EQ(readShopItems(table, "en", "t", kWallpaperPicture, any)[0].picture,
              "thumbnail/wallpaper/1_1.png");
    EXPECT_EQ(readShopItems(table, "en", "t", kPaidWallpaperPicture, any)[0].picture,
              "scroll_wallpaper_thumb_1_1.png");
}

// --- the game's own tables ------------------------------------------------------------

class GameShopTablesTest : public ShopTablesTest {
protected:
    // The base class empties the log first. The file utilities are one shared instance, so they
    // are reset before this fixture sets its own root and search path.
    void SetUp() override {
        ShopTablesTest::SetUp();
        auto& files = gv::FileUtils::instance();
        files.reset();
        files.setResourceRoot(GV_TEST_RESOURCES);
        files.setSearchPaths({"hd"});
    }
    static gv::Value table(const char* name) { return stage::readDataTable(name); }
    // Each logged line becomes a failure of its own, so one run shows all the complaints about a
    // table. Clearing afterwards keeps them from being reported again for the next language.
    static void expectNothingLogged() {
        for (const std::string& line : gv::loggedLines()) ADD_FAILURE() << line;
        gv::clearLoggedLines();
    }
};

TEST_F(GameShopTablesTest, EveryPowerUpIsTimedAndForSale) {
    for (const char* language : {"ja", "en"}) {
        const auto powerUps = readPowerUps(table(kPowerUpTable), language, kPowerUpTable);
        expectNothingLogged();
        ASSERT_EQ(powerUps.size(), 6u);
        for (const PowerUp& p : powerUps) {
            EXPECT_TRUE(p.forSale()) << p.id;
            EXPECT_TRUE(p.timed()) << p.id;
            EXPECT_FALSE(p.name.empty()) << p.id;
            // One currency each, so the row's price is the whole price.
            EXPECT_TRUE((*p.price.coin == 0) != (*p.price.stone == 0)) << p.id;
        }
    }
}

TEST_F(GameShopTablesTest, WallpapersAndIconsHaveTheirPicturesAndNeverShareAnId) {
    // Filled across both languages and both picture patterns. Being sets, they keep a key or file
    // once however often it is read.
    std::set<std::string> wallpaperKeys, wallpaperFiles, iconFiles;
    for (const char* language : {"ja", "en"}) {
        for (const char* form : {kWallpaperPicture, kPaidWallpaperPicture})
            for (const ShopItem& w :
                 readShopItems(table(kWallpaperTable), language, kWallpaperTable, form)) {
                EXPECT_TRUE(w.forSale()) << w.key;
                EXPECT_FALSE(w.picture.empty()) << w.key;
                wallpaperKeys.insert(w.key);
                wallpaperFiles.insert(w.file);
            }
        for (const ShopItem& i : readIcons(table(kIconTable), language, kIconTable)) {
            EXPECT_TRUE(i.iconForSale()) << i.key;
            EXPECT_FALSE(i.picture.empty()) << i.key;
            EXPECT_FALSE(i.savedPicture.empty()) << i.key;
            // Relies on the wallpaper loop having run first. With the icons read before it,
            // wallpaperKeys would still be empty in the first language and a shared key would pass
            // unnoticed there.
            EXPECT_EQ(wallpaperKeys.count(i.key), 0u) << "shop_item_2_" << i.key << " is shared";
            iconFiles.insert(i.file);
        }
        for (const ShopItem& pack :
             readShopItems(table(kCoinTable), language, kCoinTable, kCoinPackPicture)) {
            EXPECT_TRUE(pack.forSale()) << pack.key;
            // A pack of coins must cost stones; a price of zero would give it away.
            EXPECT_GT(*pack.price.stone, 0) << pack.key;
            EXPECT_FALSE(pack.picture.empty()) << pack.key;
        }
        expectNothingLogged();
    }
    // Every idol in both looks and the group, in each collection.
    for (int idol : idols::kSolos)
        for (int look : {1, 2}) {
            // Idol 3 in look 2 gives "3_2". A set counts a value as 0 or 1, so the count of 1
            // below means only that the file is there.
            const std::string file = std::to_string(idol) + "_" + std::to_string(look);
            EXPECT_EQ(wallpaperFiles.count(file), 1u) << file;
            EXPECT_EQ(iconFiles.count(file), 1u) << file;
        }
    // The group has a single look, and the two tables write it differently: "100_1" for the
    // wallpaper, plain "100" for the icon.
    EXPECT_EQ(wallpaperFiles.count("100_1"), 1u);
    EXPECT_EQ(iconFiles.count("100"), 1u);
}

}  // namespace
}  // namespace glintvale::shop

/*
 * Turns item tables built in memory into rows through readItems and checks both the rows and the
 * log. The helper stage() makes a complete entry, which each test then alters or strips, and a
 * small predicate stands in for the resource files. The log is shared by the whole process, so a
 * test that examines it clears it right before reading. Entries with faults are still listed as
 * far as possible, but a value that is not a dictionary is left out.
 */
#include <gtest/gtest.h>

#include "app/list/ItemTable.h"
#include "core/Log.h"

namespace glintvale::list {
namespace {

gv::Value localised(const char* ja, const char* en) {
    return gv::ValueMap{{"ja", ja}, {"en", en}};
}

// Numbers are given as strings, which readItems has to convert. Both names and descriptions come
// in two languages, so the language argument decides which text is expected.
gv::ValueMap stage(const char* file, const char* coin, const char* level) {
    return {{"name", localised("ステージ", "Stage")},
            {"description", localised("説明", "About")},
            {"coin", coin},
            {"level", level},
            {"file", file},
            {"open", false},
            {"max_visitor", "40"}};
}

// With both flags off, rows come in key order and the info is the plain "40". With both on, the
// costumes are expected in id order and their info reads like "+15%".
const ItemTableKind kStages{"thumbnail/stage", "max_visitor", false, false};
const ItemTableKind kCostumes{"thumbnail/costume", "charm", true, true};

// Only two pictures exist for the reader, so "c_9" serves as the missing one.
bool onlyC1AndC2(const std::string& path) {
    return path == "thumbnail/stage/c_1.png" || path == "thumbnail/stage/c_2.png";
}

TEST(ItemTableTest, AGoodTableGivesItsRowsInKeyOrderAndLogsNothing) {
    // As text "10" would come before "2"; the expected order shows that keys are compared as
    // numbers.
    gv::ValueMap table{{"10", stage("c_2", "9000", "12")}, {"2", stage("c_1", "1500", "3")}};
    table["2"].mapRef()["open"] = true;
    gv::clearLoggedLines();
    const std::vector<Item> items =
        readItems(table, kStages, "en", "plist/stage_1.plist", onlyC1AndC2);
    // The streamed front() is evaluated only when the check fails, that is when there is at least
    // one line, so it never reads an empty list.
    EXPECT_TRUE(gv::loggedLines().empty()) << gv::loggedLines().front();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].key, "2");
    EXPECT_EQ(items[0].name, "Stage");
    EXPECT_EQ(items[0].description, "About");
    EXPECT_EQ(items[0].coin, 1500);
    EXPECT_EQ(items[0].level, 3);
    EXPECT_TRUE(items[0].open);
    EXPECT_EQ(items[0].thumbnail, "thumbnail/stage/c_1.png");
    EXPECT_EQ(items[0].info, "40");
    EXPECT_EQ(items[1].key, "10");
    EXPECT_FALSE(items[1].open);
    EXPECT_TRUE(items[1].forSale());
}

TEST(ItemTableTest, CostumesByIdWithTheirCharmAsABonus) {
    // The ids run against the keys: key 1 has id 1 and key 2 has id 0, so id order puts key 2
    // first.
    gv::ValueMap first = stage("costume_1_1", "0", "1"), second = stage("costume_1_2", "900", "2");
    first["id"] = 1;
    second["id"] = 0;
    first["charm"] = "15";
    second["charm"] = "0";
    const gv::Value table(gv::ValueMap{{"1", first}, {"2", second}});
    const std::vector<Item> items = readItems(table, kCostumes, "ja", "plist/costume_1.plist",
                                              [](const std::string&) { return true; });
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].key, "2");
    // A charm of zero still gets its sign and percent mark and is not left blank.
    EXPECT_EQ(items[0].info, "+0%");
    EXPECT_EQ(items[1].info, "+15%");
    EXPECT_EQ(items[1].name, "ステージ");
    EXPECT_EQ(items[1].thumbnail, "thumbnail/costume/costume_1_1.png");
}

TEST(ItemTableTest, BrokenEntriesAreLoggedByFileAndKeyAndStillListed) {
    gv::ValueMap noPrice = stage("c_1", "", "3");
    noPrice.erase("coin");
    // Only whole, non-negative numbers pass: "lots", "7.5" and the "-1" further down are all
    // refused.
    gv::ValueMap badNumbers = stage("c_2", "lots", "7.5");
    gv::ValueMap noPicture = stage("c_9", "100", "2");
    gv::ValueMap noName = stage("c_1", "100", "-1");
    noName.erase("name");
    noName["description"] = gv::ValueMap{{"ja", "説明"}};
    const gv::Value table(gv::ValueMap{
        {"1", noPrice}, {"2", badNumbers}, {"3", noPicture}, {"4", noName}, {"5", "not an entry"}});
    gv::clearLoggedLines();
    const std::vector<Item> items =
        readItems(table, kStages, "en", "plist/stage_3.plist", onlyC1AndC2);
    const std::vector<std::string> expected{
        "plist/stage_3.plist: entry \"1\" has no \"coin\"",
        "plist/stage_3.plist: entry \"2\": \"coin\" is not a number (\"lots\")",
        "plist/stage_3.plist: entry \"2\": \"level\" is not a number (\"7.5\")",
        "plist/stage_3.plist: entry \"3\": picture \"thumbnail/stage/c_9.png\" is missing",
        "plist/stage_3.plist: entry \"4\" has no \"name\"",
        "plist/stage_3.plist: entry \"4\" has no \"description\" in \"en\"",
        "plist/stage_3.plist: entry \"4\": \"level\" is not a number (\"-1\")",
        "plist/stage_3.plist: entry \"5\" is not a dictionary; left out",
    };
    // The whole list is compared, so the order of the lines counts and an additional complaint
    // fails the test too.
    EXPECT_EQ(gv::loggedLines(), expected);
    // Five entries give four items, as entry 5 has no fields to show.
    ASSERT_EQ(items.size(), 4u);
    // Not for sale without a price or a level; what there is still shows.
    EXPECT_FALSE(items[0].forSale());
    // One bad field does not spoil the others: the level is kept although the price is missing.
    EXPECT_EQ(items[0].level, 3);
    EXPECT_FALSE(items[1].forSale());
    EXPECT_EQ(items[1].name, "Stage");
    // A missing thumbnail leaves the picture empty; the item is still sold.
    EXPECT_TRUE(items[2].forSale());
    EXPECT_EQ(items[2].thumbnail, "");
    EXPECT_EQ(items[3].name, "");
    EXPECT_EQ(items[3].description, "");
    EXPECT_EQ(items[3].thumbnail, "thumbnail/stage/c_1.png");
}

}  // namespace
}  // namespace glintvale::list

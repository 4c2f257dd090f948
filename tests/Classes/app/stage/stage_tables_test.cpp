/*
 * Checks the stage and costume tables the game ships with and the functions that read them. The
 * tables are read from the resource folder and tested entry by entry, so a mistake in the data
 * fails here with the table's name and key. Further tests give the readers broken entries, and
 * follow one idol and the group from the choices in the store through readLineUp to the size of
 * the audience.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "StageTestSupport.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/stage/StageTables.h"
#include "core/Log.h"
#include "io/PropertyList.h"
#include "scene/TextLayout.h"

namespace glintvale::stage {
namespace {

// A table that can't be opened or parsed fails the test by name and comes back as an empty value,
// so the caller needs no check of its own before it looks inside.
gv::Value readTable(const std::string& name) {
    std::ifstream in(std::string(GV_TEST_RESOURCES) + "/hd/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto table = gv::parsePropertyList(bytes.str(), name);
    EXPECT_TRUE(table.has_value()) << name;
    return table.value_or(gv::Value{});
}

// Keys "1" … "n" with no gap.
void expectNumberedKeys(const gv::ValueMap& table, const std::string& name) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : table) keys.push_back(key);
    // The comparison below needs the order of numbers; as text, "10" would stand before "2".
    sortNumArrayFunction(keys);
    // The first gap shows at once: with the keys 1, 2 and 4 the third place holds "4" where "3" is
    // expected.
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], std::to_string(i + 1)) << name;
}

// Exactly Japanese and English, both filled in. A third language in the tables needs a change here
// too.
void expectLocalised(const gv::Value& field, const std::string& what) {
    EXPECT_EQ(field.asMap().size(), 2u) << what;
    EXPECT_FALSE(field["ja"].asString().empty()) << what;
    EXPECT_FALSE(field["en"].asString().empty()) << what;
}

TEST(StageTablesTest, EveryIdolHasStagesTheHomeStageCanUse) {
    for (int idol : {1, 2, 3, 4, 5, 100}) {
        const std::string name = stageTableName(idol);
        const gv::Value table = readTable(name);
        ASSERT_GE(table.asMap().size(), 3u) << name;
        expectNumberedKeys(table.asMap(), name);
        EXPECT_TRUE(table["1"]["open"].asBool())
            << name << ": the chosen stage of a new player must be usable";
        // Cleared before the entries are read, so that the check after the loop sees only what
        // readStageEntry had to log about this table.
        gv::clearLoggedLines();
        for (const auto& [id, e] : table.asMap()) {
            const std::string what = name + " " + id;
            expectLocalised(e["name"], what + " name");
            expectLocalised(e["description"], what + " description");
            // The numbers are stored as text in these tables, while the flags below are real
            // booleans. An entry of the other type fails here even if the reader could convert it.
            for (const char* field :
                 {"coin", "level", "max_visitor", "minimum_visitor", "max_charm", "twitter_charm"})
                EXPECT_EQ(e[field].type(), gv::Value::Type::String) << what << " " << field;
            for (const char* flag : {"open", "sub", "gakki"})
                EXPECT_EQ(e[flag].type(), gv::Value::Type::Bool) << what << " " << flag;
            const StageEntry stage = readStageEntry(table, id, "en", name);
            EXPECT_FALSE(stage.file.empty()) << what;
            // Strictly less, so that charm and level can make a difference to the audience on
            // every stage.
            EXPECT_LT(stage.minVisitor, stage.maxVisitor) << what;
        }
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(gv::loggedLines().empty()) << name << ": " << gv::loggedLines().front();
    }
}

TEST(StageTablesTest, EveryIdolHasCostumesInListOrder) {
    // Only the five idols have costume tables; the group wears what its members have chosen.
    for (int idol = 1; idol <= 5; ++idol) {
        const std::string name = costumeTableName(idol);
        const gv::Value table = readTable(name);
        ASSERT_GE(table.asMap().size(), 3u) << name;
        expectNumberedKeys(table.asMap(), name);
        EXPECT_TRUE(table["1"]["open"].asBool()) << name;
        const std::vector<std::string> order = sortIdArrayFunction(table.asMap());
        for (size_t i = 0; i < order.size(); ++i) {
            const gv::Value& e = table[order[i]];
            EXPECT_EQ(e["id"].type(), gv::Value::Type::Int) << name << " " << order[i];
            // The ids count from 0 while the keys count from 1. Demanding that the id equal its
            // place in the sorted list rules out gaps and duplicates together.
            EXPECT_EQ(e["id"].asInt(), static_cast<int>(i)) << name;
            expectLocalised(e["name"], name + " name");
            expectLocalised(e["description"], name + " description");
            EXPECT_EQ(e["charm"].type(), gv::Value::Type::String) << name;
            EXPECT_FALSE(readCostumeEntry(table, order[i], name).file.empty());
        }
    }
}

TEST(StageTablesTest, UnusableEntriesAreLoggedAndMadeSafe) {
    // Both visitor numbers lie above the limit and the minimum is also above the maximum. Both are
    // brought down to kMostVisitors, so the minimum no longer exceeds the maximum, and the charm
    // limit of 0 is raised to 1.
    gv::ValueMap bad{
        {"max_visitor", "5000"}, {"minimum_visitor", "9000"}, {"max_charm", "0"}, {"file", "c_9"}};
    const gv::Value table(gv::ValueMap{{"1", gv::Value(bad)}});
    gv::clearLoggedLines();
    const StageEntry stage = readStageEntry(table, "1", "ja", "plist/stage_9.plist");
    EXPECT_EQ(stage.maxVisitor, kMostVisitors);
    EXPECT_EQ(stage.minVisitor, kMostVisitors);
    EXPECT_EQ(stage.maxCharm, 1);
    // One line for each of the three bad numbers.
    ASSERT_EQ(gv::loggedLines().size(), 3u);
    EXPECT_NE(gv::loggedLines()[0].find("plist/stage_9.plist"), std::string::npos);

    gv::clearLoggedLines();
    // A key that isn't in the table gives a usable entry with charm 0 and a single log line, not a
    // failure.
    EXPECT_EQ(readCostumeEntry(table, "7", "plist/costume_9.plist").charm, 0);
    ASSERT_EQ(gv::loggedLines().size(), 1u);
    EXPECT_EQ(gv::loggedLines()[0], "plist/costume_9.plist: no entry \"7\"");
}

class LineUpTest : public testing::StoreTest {};

TEST_F(LineUpTest, AudienceFromTheChosenStageCostumesLevelAndPromotion) {
    std::vector<std::string> read;
    // The reader hands over the real tables and notes each name, so the test can tell which tables
    // were read and in what order.
    const TableReader reader = [&read](const std::string& name) {
        read.push_back(name);
        return readTable(name);
    };
    // Rin on the street plaza in her third costume (+15), stored level 4.
    store.setString(keys::characterStage(3), "2");
    store.setString(keys::characterCostume(3), "3");
    store.setInt(keys::characterLevel(3), 4);
    const LineUp rin = readLineUp(store, 3, "ja", reader);
    EXPECT_EQ(read, (std::vector<std::string>{"plist/stage_3.plist", "plist/costume_3.plist"}));
    EXPECT_EQ(rin.stage.file, "c_12");
    EXPECT_EQ(rin.stage.name, "ストリート広場");
    ASSERT_EQ(rin.costumes.size(), 1u);
    EXPECT_EQ(rin.charm, 15);
    // As elsewhere, the level shown is one above the stored 4.
    EXPECT_EQ(rin.shownLevel, 5);
    // The 20 is the costume's charm 15 plus the shown level 5. The division is rounded down: 500 /
    // 150 gives 3, and 15 + 3 = 18.
    EXPECT_EQ(audienceSize(rin, false), 18);  // 15 + ⌊25 × 20 ÷ 150⌋
    // The promotion adds 30 to that sum on this stage, so 1250 / 150 gives 8 more visitors than
    // the minimum.
    EXPECT_EQ(audienceSize(rin, true), 23);   // 15 + ⌊25 × 50 ÷ 150⌋

    // The group in the hall: the five costume charms 30, 10, 0, 15, 0 average to 11.
    read.clear();
    store.setString(keys::characterStage(100), "4");
    // One costume for each idol in order, which also replaces the one set for idol 3 above.
    const char* costumes[] = {"4", "2", "1", "3", "1"};
    for (int n = 1; n <= 5; ++n) store.setString(keys::characterCostume(n), costumes[n - 1]);
    store.setInt(keys::characterLevel(100), 9);
    const LineUp group = readLineUp(store, 100, "en", reader);
    // One stage table and the costume tables of the five members.
    EXPECT_EQ(read.size(), 6u);
    EXPECT_EQ(group.stage.name, "Glintvale Hall");
    EXPECT_TRUE(group.stage.hasInstruments);
    ASSERT_EQ(group.costumes.size(), 5u);
    EXPECT_EQ(group.costumes[0].file, "costume_1_4");
    EXPECT_EQ(group.charm, 11);
    // Here the sum is the average charm 11 plus the shown level 10, and 1260 / 320 gives 3.
    EXPECT_EQ(audienceSize(group, false), 43);  // 40 + ⌊60 × 21 ÷ 320⌋
    EXPECT_EQ(audienceSize(group, true), 55);   // 40 + ⌊60 × 81 ÷ 320⌋
}

TEST(StageTablesTest, TheStageNameIsTheOneOfTheDeviceLanguage) {
    struct Case {
        int idol;
        const char* stage;
        const char* language;
        const char* name;
    };
    const Case cases[] = {{1, "1", "ja", "かわべりステージ"},
                          {1, "1", "en", "Riverside Stage"},
                          {3, "2", "en", "Street Plaza"},
                          {100, "5", "ja", "夏フェス・メインステージ"},
                          {100, "5", "en", "Summer Festival Main Stage"}};
    for (const Case& c : cases) {
        const std::string table = stageTableName(c.idol);
        // The names can carry marks for where a line may break. They are taken out first, so that
        // the comparison is about the words alone.
        EXPECT_EQ(gv::text::withoutBreakMarks(
                      readStageEntry(readTable(table), c.stage, c.language, table).name),
                  c.name)
            << table << " " << c.stage << " " << c.language;
    }
}

TEST(StageTablesTest, GroupCharmIsTheTruncatedAverage) {
    // The sums are 75, 4 and 44. Divided by 5 they give 15, 0.8 and 8.8, and the fraction is
    // dropped, never rounded up.
    EXPECT_EQ(groupCharm({0, 10, 15, 20, 30}), 15);
    EXPECT_EQ(groupCharm({0, 0, 0, 0, 4}), 0);
    EXPECT_EQ(groupCharm({9, 9, 9, 9, 8}), 8);
}

// The stages whose floor is drawn nearer show the idols larger: the group at
// 0.9 instead of 0.7, a single idol at 1.0 instead of 0.8.
TEST(StageTablesTest, EveryNearStageShowsTheIdolsLarger) {
    // The near stages are not one run of numbers: c_11 and c_12 belong to them again after c_6 to
    // c_10, so a single limit on the number would not do.
    const std::pair<const char*, bool> stages[] = {{"c_1", true},   {"c_2", true},  {"c_3", true},
                                                   {"c_4", true},   {"c_5", true},  {"c_6", false},
                                                   {"c_7", false},  {"c_8", false}, {"c_9", false},
                                                   {"c_10", false}, {"c_11", true}, {"c_12", true}};
    for (const auto& [file, near] : stages) {
        EXPECT_FLOAT_EQ(idolScale(file, true), near ? 0.9f : 0.7f) << file;
        EXPECT_FLOAT_EQ(idolScale(file, false), near ? 1.0f : 0.8f) << file;
    }
}

}  // namespace
}  // namespace glintvale::stage

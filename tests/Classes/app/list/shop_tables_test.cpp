// The game's own stage and costume tables: every row the lists show reads
// cleanly, has its pictures, and the gates open along the list.
#include <gtest/gtest.h>

#include "CB_ScrollCostumeScene/CB_ScrollCostumeScene.h"
#include "CB_ScrollStageScene/CB_ScrollStageScene.h"
#include "app/Idols.h"
#include "app/stage/StageTables.h"
#include "core/Log.h"
#include "io/FileUtils.h"

namespace glintvale {
namespace {

// Runs the game's real tables through the same reader and collection kinds as the lists. A line
// logged while reading counts as a failure, so faulty data is caught here and not on screen.
class ShopTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv::setLogEcho(false);
        gv::clearLoggedLines();
        // The file lookup is one shared object, so it is reset before the root and search path are
        // set; otherwise settings from an earlier test could still apply.
        auto& files = gv::FileUtils::instance();
        files.reset();
        files.setResourceRoot(GV_TEST_RESOURCES);
        files.setSearchPaths({"hd"});
    }
    static bool exists(const std::string& path) { return list::resourceExists(path); }

    // Read as the list reads it, with nothing to report.
    std::vector<list::Item> rows(const CollectionKind& kind, int idol, const char* language) {
        // The name serves twice: it finds the table and it labels the reader's log lines.
        const std::string name = kind.tableName(idol);
        const auto items = list::readItems(stage::readDataTable(name), kind.table, language, name);
        // Each complaint becomes a failure of its own without stopping the test. The log is
        // cleared afterwards so that the next call does not report the same lines again.
        for (const std::string& line : gv::loggedLines()) ADD_FAILURE() << line;
        gv::clearLoggedLines();
        return items;
    }
    // The first row is the free one every new player starts with; from there
    // the level and the price only grow.
    static void expectAGatedLadder(const std::vector<list::Item>& items, const std::string& name) {
        // A fatal check leaves only this helper; the calling test goes on with its remaining
        // checks.
        ASSERT_GE(items.size(), 6u) << name;
        EXPECT_EQ(items[0].key, "1") << name;
        EXPECT_TRUE(items[0].open) << name;
        EXPECT_EQ(items[0].coin, 0) << name;
        EXPECT_EQ(items[0].level, 1) << name;
        for (std::size_t i = 1; i < items.size(); ++i) {
            EXPECT_FALSE(items[i].open) << name << " " << items[i].key;
            // Growth is strict: two neighbouring rows with the same level or the same price fail.
            EXPECT_GT(*items[i].level, *items[i - 1].level) << name << " " << items[i].key;
            EXPECT_GT(*items[i].coin, *items[i - 1].coin) << name << " " << items[i].key;
        }
    }
};

TEST_F(ShopTablesTest, EveryStageHasItsThumbnailAndBackdrop) {
    for (int idol : idols::kEntries)
        for (const char* language : {"ja", "en"}) {
            const auto items = rows(CB_ScrollStageScene::kCollection, idol, language);
            expectAGatedLadder(items, stage::stageTableName(idol));
            // The raw table is read again because the "sub" flag is looked up in the entry itself.
            // The item's key leads back to that entry.
            const gv::Value table = stage::readDataTable(stage::stageTableName(idol));
            for (const list::Item& item : items) {
                const std::string folder = "index_bg/" + item.file + "/" + item.file;
                EXPECT_TRUE(exists(folder + ".sam")) << item.file;
                // The second backdrop is demanded only of entries that ask for one.
                if (table[item.key]["sub"].asBool()) {
                    EXPECT_TRUE(exists(folder + "_sub.sam")) << item.file;
                }
            }
        }
}

TEST_F(ShopTablesTest, EveryCostumeHasItsThumbnailAndEveryBodyPicture) {
    const gv::Value numbers = stage::readDataTable("plist/png_name.plist");
    // With an empty list of pieces the loops below would check nothing and still pass, so the test
    // stops here.
    ASSERT_FALSE(numbers.asMap().empty());
    // Costumes are checked for the solo idols only, whereas the stage test goes through all of
    // kEntries.
    for (int idol : idols::kSolos)
        for (const char* language : {"ja", "en"}) {
            const auto items = rows(CB_ScrollCostumeScene::kCollection, idol, language);
            expectAGatedLadder(items, stage::costumeTableName(idol));
            for (const list::Item& item : items)
                for (const auto& [piece, number] : numbers.asMap()) {
                    if (number.asInt() <= 23) continue;  // shared by every costume
                    // The number ends the file name: for a costume file "costume_1_1" and number
                    // 24 the path is index_chara_body/costume_1_1/costume_1_1_24.png.
                    EXPECT_TRUE(exists("index_chara_body/" + item.file + "/" + item.file + "_" +
                                       std::to_string(number.asInt()) + ".png"))
                        << item.file << " " << piece;
                }
        }
}

}  // namespace
}  // namespace glintvale

/*
 * Pins the exact text of the store keys, then checks the values a first launch leaves behind. The
 * key test compares built strings with literals and needs neither store nor app. The launch test
 * goes through a fixture that opens the shared store on a file of the test's own, creates the app,
 * and closes both down afterwards. The app and the test meet only in that shared store: the launch
 * writes to it, and the expectations read it back through the same key builders.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "app/Idols.h"
#include "app/StoreKeys.h"
#include "io/KeyValueStore.h"
#include "support/TextFixture.h"
#include "ui/MessageBox.h"

namespace glintvale {
namespace {

// The key texts are shared with the host layer and with stores already on
// players' devices, so every pattern is pinned to its exact spelling.
TEST(StoreKeys, PatternsSpellTheStoredNames) {
    // The built side is a std::string, so EXPECT_EQ compares characters with the literal, not
    // pointers.
    struct Case {
        std::string built;
        const char* expected;
    };
    // Arguments differ within a row so that a swap would show: stageOwned(2, "10") must give
    // stage_2_10, not stage_10_2. powerUp and collectionOwned share the shop_item_ prefix and are
    // told apart by the 1 or 2 after it.
    const Case cases[] = {
        {keys::comicStory(3), "comic_story_3"},
        {keys::characterLevel(100), "character_100_level"},
        {keys::characterExp(1), "character_1_exp"},
        {keys::characterTotalExp(2), "character_2_total_exp"},
        {keys::characterSales(5), "character_5_sales"},
        {keys::characterFace(4), "character_4_face"},
        {keys::characterLove(3), "character_3_love"},
        {keys::characterClear(100), "character_100_clear"},
        {keys::characterStage(100), "character_100_stage"},
        {keys::characterCostume(5), "character_5_costume"},
        {keys::stageOwned(2, "10"), "stage_2_10"},
        {keys::costumeOwned(1, "3"), "costume_1_3"},
        {keys::powerUp("4"), "shop_item_1_4"},
        {keys::collectionOwned("12"), "shop_item_2_12"},
        {keys::goodsMode(0), "goods0Mode"},
        {keys::goodsNo(7), "goods7No"},
        {keys::goodsListNum(3), "goods3ListNum"},
        {keys::goodsNum(1), "goods1Num"},
        {keys::goodsStartToMakeTime(2), "goods2StartToMakeTime"},
        {keys::goodsStartToSellTime(6), "goods6StartToSellTime"},
        {keys::goodsSoldNum(5), "goods5SoldNum"},
        {keys::goodsItemOwned(100, "2"), "goods_item_100_2"},
        {keys::goodsItemSales(4, "11"), "goods_4_11_sales"},
        {keys::missionReceived(1, "7"), "mission_item_1_7"},
        {keys::characterStory(2), "character_2_story"},
        {keys::characterStoryBought(2), "character_2_story_bought"},
        {keys::characterStorySave(100), "character_100_story_save"},
        {keys::characterStorySaveDisplay(1), "character_1_story_save_display"},
        {keys::characterStoryEnding(4), "character_4_story_ending"},
        {keys::characterStoryClearCheck(5), "character_5_story_clear_check"},
        {keys::achievementClearStory(100), "achievementClearStory100"},
        {keys::achievementCompleteStage(3), "achievementCompleteStage3"},
        {keys::achievementCompleteCostume(5), "achievementCompleteCostume5"},
        {keys::achievementCompleteGoods(1), "achievementCompleteGoods1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

class FreshStoreTest : public gv::testing::TextFixture {
protected:
    // The store is opened before the app is created, so that the app finds it open from its first
    // step.
    void SetUp() override {
        TextFixture::SetUp();
        gv::Application::setCurrentLanguage(gv::Language::English);
        store().open(path("store.sqlite"));
        app_ = GameApp::create();
    }
    // Takes things down in reverse: the app reference is dropped while the store is still open,
    // and the base fixture goes last.
    void TearDown() override {
        gv::message_box::dismissAll();
        app_ = nullptr;
        store().close();
        TextFixture::TearDown();
    }
    gv::KeyValueStore& store() { return gv::KeyValueStore::shared(); }
    gv::RefPtr<GameApp> app_;
};

TEST_F(FreshStoreTest, FirstLaunchLeavesTheStartingState) {
    app_->applicationDidFinishLaunching();
    // getInt also gives 0 for a key that was never set, so these zeros hold whether or not the
    // launch writes them.
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 0);
    EXPECT_EQ(store().getInt(keys::kTotalStone), 0);
    // The stored number is one less than the count of shelves.
    EXPECT_EQ(store().getInt(keys::kGoodsShelf), 2);  // three shelves
    // Levels are stored from 0, one below the level shown.
    for (int idol : idols::kEntries) {
        EXPECT_EQ(store().getInt(keys::characterLevel(idol)), 0) << idol;
        EXPECT_EQ(store().getString(keys::characterStage(idol)), "1") << idol;
    }
    for (int idol : idols::kSolos) EXPECT_EQ(store().getString(keys::characterCostume(idol)), "1");
    // The group has no costumes.
    EXPECT_FALSE(store().lookup(keys::characterCostume(100)).has_value());
    // A missing key reads as empty text; lookup above is what tells missing from empty.
    EXPECT_EQ(store().getString(keys::characterCostume(100)), "");
    for (const char* hint :
         {keys::kHowtoIndexFlg, keys::kHintIndexFlg, keys::kHowtoGoodsFlg, keys::kHintGoodsFlg,
          keys::kHintMissionFlg, keys::kHowtoStoryFlg, keys::kHintStageFlg, keys::kHintCostumeFlg})
        EXPECT_EQ(store().getInt(hint), 0) << hint;
    // Launching alone must not set this flag to 1; a missing key passes too.
    EXPECT_NE(store().getInt(keys::kFirstFlg), 1);
}

}  // namespace
}  // namespace glintvale

// The stage and costume lists on fixture tables: geometry, rows and their
// reuse, choosing, buying and refusing, the collection report and the tabs.
#include <gtest/gtest.h>

#include "CB_ScrollCostumeScene/CB_ScrollCostumeScene.h"
#include "CB_ScrollStageScene/CB_ScrollStageScene.h"
#include "app/HostBridge.h"
#include "support/Commits.h"
#include "support/ListFixture.h"

namespace glintvale {
namespace {

using testing::Right;
using testing::Row;

// Gives both list screens a common way in. A test writes its table and store values first and then
// calls stages() or costumes(), because the screen fills its rows from them; to show later changes
// from the start it takes a freshScene() and a new list. For stages, rows count from 0 but table
// and store keys from 1, so row 1 of idol 1 is entry "2" and "stage_1_2".
class CollectionListTest : public testing::ListFixture {
protected:
    CB_ScrollStageScene* stages(int idol = 1) {
        store().setInt("selectCharacter", idol);
        return show<CB_ScrollStageScene>("CB_ScrollStageScene");
    }
    // The idol comes in through initFunction, called before the screen joins the scene, whereas
    // the stage list takes it from selectCharacter. That value is left to the test here, as it
    // decides whether tabs appear.
    CB_ScrollCostumeScene* costumes(int idol) {
        return show<CB_ScrollCostumeScene>(
            "CB_ScrollCostumeScene",
            [idol](CB_ScrollCostumeScene* list) { list->initFunction(idol); });
    }
    // Row 0 free, then items of level 3 for 1500, level 6 for 4000, … .
    std::vector<Row> ladder(int rows) {
        // Row 0 is the one open row, so a fresh store has exactly one usable item: ladder(5)
        // starts at 1 of 5, or 20%.
        std::vector<Row> out{{1, 0, true}};
        for (int i = 1; i < rows; ++i) out.push_back({3 * i, 1500 * i, false});
        return out;
    }
};

TEST_F(CollectionListTest, TheTableSitsBetweenTheBarsWithTheScreensRowHeight) {
    writeTable("stage", 1, ladder(5));
    writeTable("costume", 1, ladder(5));
    // The costume list leaves its taller rows behind; the stage list's first
    // rows are its own.
    MyTableViewCell::setCellSize(124);
    auto* list = stages();
    ASSERT_NE(list->table(), nullptr);
    // The table is 400 wide from x = -40, so it reaches 40 units past each side of a 320 wide
    // screen.
    EXPECT_EQ(list->table()->viewSize(), gv::Size(400, 316));
    EXPECT_EQ(list->table()->position(), gv::Vec2(-40, 56));
    EXPECT_EQ(list->table()->cellSize(), gv::Size(320, 84));
    EXPECT_EQ(list->cellAtRow(0)->getBgLayer()->contentSize(), gv::Size(400, 84));
    EXPECT_EQ(list->titleBar()->haveNumText()->string(), "20%");

    // A tall screen: the table grows and keeps to the menu bar.
    gv::Director::instance().setDesignResolution(320, 568);
    freshScene();
    list = stages();
    // The table gains the 88 units between 316 and 404. The screen is centred, which lifts it by
    // 44, so the table's own y falls from 56 to 12 while its place in the world stays at 12 + 44 =
    // 56.
    EXPECT_EQ(list->table()->viewSize(), gv::Size(400, 404));
    EXPECT_EQ(list->table()->position(), gv::Vec2(-40, 12));
    EXPECT_EQ(list->table()->convertToWorldSpace({0, 0}), gv::Vec2(-40, 56));
}

TEST_F(CollectionListTest, OnABannerHostTheTableKeepsTheStripUntilTheAdsAreRemoved) {
    writeTable("stage", 1, ladder(5));
    struct BannerHost {
        // The host flag is static and outlives the test. A destructor puts it back even when an
        // ASSERT leaves the function early.
        BannerHost() { NativeCodeLauncher::setHostShowsBanner(true); }
        ~BannerHost() { NativeCodeLauncher::setHostShowsBanner(false); }
    } host;
    auto* list = stages();
    ASSERT_NE(list->table(), nullptr);
    // The strip lifts the bottom edge from 56 to 99 and costs the table 42 units of height.
    EXPECT_EQ(list->table()->viewSize(), gv::Size(400, 274));
    EXPECT_EQ(list->table()->convertToWorldSpace({0, 0}), gv::Vec2(-40, 99));

    store().setInt("deleteAd", 1);
    freshScene();
    list = stages();
    EXPECT_EQ(list->table()->viewSize(), gv::Size(400, 316));
    EXPECT_EQ(list->table()->convertToWorldSpace({0, 0}), gv::Vec2(-40, 56));
}

TEST_F(CollectionListTest, ACellReusedFromTheChosenRowShowsTheLockedOne) {
    writeTable("stage", 1, ladder(30));
    store().setString("character_1_stage", "1");
    auto* list = stages();
    MyTableViewCell* chosen = list->cellAtRow(0);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(right(*chosen), Right::Caption);
    // Far down the list the same cell shows a locked row.
    list->table()->setContentOffset(list->table()->maxContentOffset());
    ASSERT_EQ(list->cellAtRow(0), nullptr);
    // This is the same cell object as before, moved to a new row by the table. The test does not
    // fix which row that is, so the expected texts are computed from it: row 25 would show level
    // 75 and price 37500.
    const int row = chosen->row();
    ASSERT_GT(row, 20);
    EXPECT_EQ(chosen->getImageSprite()->texture(), picture("common_thumb_lock_1.png"));
    EXPECT_EQ(right(*chosen), Right::Price);
    EXPECT_EQ(chosen->getDetail1String(), std::to_string(3 * row));
    EXPECT_EQ(chosen->getDetail2String(), std::to_string(1500 * row));
    EXPECT_EQ(chosen->rowColour(),
              (row % 2 ? gv::Color3B{242, 242, 242} : gv::Color3B{255, 255, 255}));
}

TEST_F(CollectionListTest, AnOwnedRowIsChosenAtOnce) {
    writeTable("stage", 2, ladder(4));
    // Entry 3 is row 2, and owning it lets the tap below choose it without opening the panel.
    store().setInt("stage_2_3", 1);
    store().setString("character_2_stage", "1");
    auto* list = stages(2);
    tapRow(*list, 2);
    EXPECT_FALSE(list->isPanelOpen());
    EXPECT_EQ(store().getString("character_2_stage"), "3");
    EXPECT_EQ(right(*list->cellAtRow(2)), Right::Caption);
    // The row chosen before still shows its picture, now without the caption.
    EXPECT_EQ(right(*list->cellAtRow(0)), Right::Nothing);
    EXPECT_EQ(right(*list->cellAtRow(1)), Right::Price);
}

TEST_F(CollectionListTest, BuyingChargesTheCoinsAndChoosesTheItem) {
    writeTable("stage", 1, ladder(4));
    store().setString("character_1_stage", "1");
    store().setInt("character_1_level", 2);  // shown as 3: just enough for row 1
    store().setInt("totalPoint", 1500);      // exactly its price
    auto* list = stages();
    tapRow(*list, 1);
    ASSERT_TRUE(list->isPanelOpen());
    auto* popupText = dynamic_cast<gv::LabelTTF*>(find(list, "popupText"));
    EXPECT_EQ(popupText->string(), "Buy this stage?");
    EXPECT_EQ(popupText->color(), (gv::Color3B{95, 95, 95}));
    EXPECT_TRUE(find(list, "btnYes")->isVisible());
    EXPECT_FALSE(find(list, "btnOk")->isVisible());
    EXPECT_EQ(store().getInt("totalPoint"), 1500);  // nothing yet

    // Paid, owned and chosen in one commit: a kill never keeps the payment alone.
    EXPECT_EQ(gv::testing::commitsDuring([&] { list->btnYesCallback(find(list, "btnYes")); }), 1);
    EXPECT_FALSE(list->isPanelOpen());
    EXPECT_EQ(store().getInt("totalPoint"), 0);
    EXPECT_EQ(list->header()->shownPoint(), 0);
    EXPECT_EQ(store().getInt("stage_1_2"), 1);
    EXPECT_EQ(store().getString("character_1_stage"), "2");
    MyTableViewCell* bought = list->cellAtRow(1);
    EXPECT_EQ(bought->getImageSprite()->texture(), picture("thumbnail/stage/c_1.png"));
    EXPECT_EQ(right(*bought), Right::Caption);
    EXPECT_EQ(right(*list->cellAtRow(0)), Right::Nothing);
    // Two of four items are usable now, the free one and the bought one. The report goes out with
    // "no", since the collection is not full.
    EXPECT_EQ(list->titleBar()->haveNumText()->string(), "50%");
    EXPECT_TRUE(sent("setAchievement@completeStage1@50@no"));
}

TEST_F(CollectionListTest, ARefusalSaysWhyAndChargesNothing) {
    // Row 1 asks for level 3 and 1500 coins, and a stored level counts as one higher. Stored 1
    // counts as 2 and falls short; stored 8 is plenty, but 1499 coins are one too few; 0 and 0
    // fail both tests, which gives two lines of text.
    struct Case {
        int storedLevel, coins;
        const char* text;
    } cases[] = {
        {1, 9000, "Momoka's level is not high enough yet."},
        {8, 1499, "Not enough coins yet."},
        {0, 0, "Momoka's level is not high enough yet.\nNot enough coins yet."},
    };
    writeTable("stage", 1, ladder(4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store().setInt("character_1_level", c.storedLevel);
        store().setInt("totalPoint", c.coins);
        freshScene();
        auto* list = stages();
        tapRow(*list, 1);
        ASSERT_TRUE(list->isPanelOpen());
        auto* popupText = dynamic_cast<gv::LabelTTF*>(find(list, "popupText"));
        EXPECT_EQ(popupText->string(), c.text);
        EXPECT_EQ(popupText->color(), (gv::Color3B{255, 0, 0}));
        EXPECT_FALSE(find(list, "btnYes")->isVisible());
        EXPECT_TRUE(find(list, "btnOk")->isVisible());
        // The shield takes a tap on another row: nothing else opens.
        tapRow(*list, 2);
        // "Item 2" is row 1, as the names count from 1. Had the tap reached row 2, the popup would
        // now read "Item 3".
        EXPECT_EQ(dynamic_cast<gv::LabelTTF*>(find(find(list, "popupNode"), "nameText"))->string(),
                  "Item 2");
        list->btnOkCallback(find(list, "btnOk"));
        EXPECT_FALSE(list->isPanelOpen());
        EXPECT_EQ(store().getInt("totalPoint"), c.coins);
        EXPECT_EQ(store().getInt("stage_1_2"), 0);
        EXPECT_EQ(right(*list->cellAtRow(1)), Right::Price);
    }
}

TEST_F(CollectionListTest, TheCollectionIsReportedAndTheFirstFullOneIsShown) {
    // Three of seven usable: one free, two bought.
    writeTable("stage", 1, ladder(7));
    store().setInt("stage_1_3", 1);
    store().setInt("stage_1_5", 1);
    stages();
    // 3 * 100 / 7 is 42.86 and is cut to 42, not rounded up to 43.
    EXPECT_EQ(store().getInt("achievementCompleteStage1"), 42);
    EXPECT_TRUE(sent("setAchievement@completeStage1@42@no"));

    for (int key = 2; key <= 7; ++key) store().setInt("stage_1_" + std::to_string(key), 1);
    for (int visit = 0; visit < 2; ++visit) {
        freshScene();
        // Cleared after the scene change and before the list is shown, so that the checks see the
        // report of this visit alone.
        commands_.clear();
        auto* list = stages();
        EXPECT_EQ(list->titleBar()->haveNumText()->string(), "100%");
        EXPECT_EQ(store().getInt("achievementCompleteStage1"), 100);
        // The store holds 42 before the first visit and 100 before the second. Reaching 100 for
        // the first time sends "show"; the next visit sends "no", so the player is not shown it
        // twice.
        EXPECT_EQ(sent("setAchievement@completeStage1@100@show"), visit == 0);
        EXPECT_EQ(sent("setAchievement@completeStage1@100@no"), visit == 1);
    }
}

TEST_F(CollectionListTest, TheGroupsCostumesHaveTabsFromTheFirstIdol) {
    // The tables differ in length, from 4 rows for idol 1 to 8 for idol 5, so the number of items
    // tells which one was read.
    for (int idol = 1; idol <= 5; ++idol) writeTable("costume", idol, ladder(3 + idol));
    store().setInt("selectCharacter", 100);
    store().setInt("character_2_level", 11);
    auto* list = costumes(100);
    // 100 is the group and has no costume table in this test, so the list must have moved on to
    // idol 1.
    EXPECT_EQ(list->idol(), 1);
    EXPECT_EQ(static_cast<int>(list->items().size()), 4);
    EXPECT_TRUE(list->tabNode()->isVisible());
    EXPECT_EQ(list->tabNode()->position(), gv::Vec2(0, 372));
    // The tabs take 44 units from the 316 that a list without them has.
    EXPECT_EQ(list->table()->viewSize(), gv::Size(400, 272));
    EXPECT_EQ(list->table()->cellSize().height, 124);
    EXPECT_FALSE(list->tabButton(1)->isEnabled());
    EXPECT_TRUE(list->tabButton(2)->isEnabled());
    EXPECT_EQ(dynamic_cast<gv::LabelBMFont*>(find(list, "lv2Text"))->string(), "12");

    // The second tab rebuilds the list for idol 2, tabs and all.
    list->btnTabCallback(list->tabButton(2));
    frames();
    // The tab puts a new screen in place of the old one, so the list is looked up again; the old
    // pointer must not be used once the frames have run.
    auto* next = dynamic_cast<CB_ScrollCostumeScene*>(
        gv::Director::screenOf(gv::Director::instance().runningScene()));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->idol(), 2);
    EXPECT_EQ(static_cast<int>(next->items().size()), 5);
    EXPECT_TRUE(next->tabNode()->isVisible());
    EXPECT_FALSE(next->tabButton(2)->isEnabled());
    EXPECT_TRUE(next->tabButton(1)->isEnabled());
}

TEST_F(CollectionListTest, AnIdolsOwnCostumesHaveNoTabs) {
    writeTable("costume", 3, ladder(4));
    store().setInt("selectCharacter", 3);
    auto* list = costumes(3);
    EXPECT_EQ(list->idol(), 3);
    EXPECT_FALSE(list->tabNode()->isVisible());
    EXPECT_EQ(list->table()->viewSize(), gv::Size(400, 316));
}

TEST_F(CollectionListTest, BrokenRowsShowWhatThereIsAndAreNotSold) {
    // Row 1 has a thumbnail the build never made, row 2 no price.
    writeTable("stage", 1, {{1, 0, true}, {1, 0, true, "no_such_stage"}},
               "<key>3</key><dict><key>level</key><string>2</string></dict>");
    // Coins and level are ample, 9000 and a shown level of 10 against the 2 asked for, so the
    // missing price alone can stop the sale.
    store().setInt("totalPoint", 9000);
    store().setInt("character_1_level", 9);
    auto* list = stages();
    EXPECT_TRUE(
        logged("plist/stage_1.plist: entry \"2\": picture \"thumbnail/stage/no_such_stage.png\" is "
               "missing"));
    EXPECT_TRUE(logged("plist/stage_1.plist: entry \"3\" has no \"coin\""));
    // Incomplete entries keep their rows, so row positions and table keys still match.
    ASSERT_EQ(list->items().size(), 3u);
    // The missing picture leaves an empty frame the size of the others.
    MyTableViewCell* frameOnly = list->cellAtRow(1);
    EXPECT_EQ(frameOnly->getImageSprite()->texture(), nullptr);
    EXPECT_EQ(frameOnly->getImageSprite()->contentSize(), gv::Size(80, 60));
    ASSERT_NE(frameOnly->imageUnderlay(), nullptr);

    tapRow(*list, 2);
    ASSERT_TRUE(list->isPanelOpen());
    EXPECT_EQ(dynamic_cast<gv::LabelTTF*>(find(list, "popupText"))->string(),
              "This one can't be bought right now.");
    EXPECT_FALSE(find(list, "btnYes")->isVisible());
    EXPECT_EQ(store().getInt("totalPoint"), 9000);
}

}  // namespace
}  // namespace glintvale

// The missions on their layout: a row open, done and received, the reward
// paid once through the reward window, and the mission mark put out.
#include <gtest/gtest.h>

#include <climits>

#include "CB_ScrollMissionScene/CB_ScrollMissionScene.h"
#include "app/StoreKeys.h"
#include "support/Commits.h"
#include "support/GoodsListFixture.h"
#include "ui/MessageBox.h"

namespace glintvale::testing {
namespace {

// Sets how many of an item were sold, opens the missions and reads what the row shows and what a
// tap pays. Sales, rewards and received marks are shared through the store, so sales are written
// before the scene is opened. The goods and missions written at set-up give one coin mission and
// one stone mission, and the tests choose between them by row.
class MissionsTest : public GoodsListFixture {
protected:
    void SetUp() override {
        GoodsListFixture::SetUp();
        // Item 2 is left unopened on purpose: the stone test expects the lock picture on its row.
        writeGoods(1, {{.open = true}, {.coin = 500}});
        // Item 1 ×10 for 500 coins; item 2 ×10 for 3 stones.
        writeMissions(1, {{"1", 10, 500, 0}, {"2", 10, 0, 3}});
    }
    CB_ScrollMissionScene* open() {
        return show<CB_ScrollMissionScene>("CB_ScrollMissionScene",
                                           [](CB_ScrollMissionScene* m) { m->initFunction(0, 1); });
    }
};

TEST_F(MissionsTest, AMissionIsOpenUntilItsItemHasSoldEnough) {
    struct Case {
        int sold;
        Right right;
        std::string remaining;
    };
    // Nine sold of ten leaves "1" and the price; ten leaves "0" and the caption. Nine has to come
    // first, because it pays nothing and so the 500 checked afterwards is the second case's reward
    // alone.
    for (const Case& c : {Case{9, Right::Price, "1"}, Case{10, Right::Caption, "0"}}) {
        SCOPED_TRACE(c.sold);
        freshScene();
        store().setInt(keys::goodsItemSales(1, "1"), c.sold);
        auto* missions = open();
        ASSERT_TRUE(missions);
        MyTableViewCell* row = missions->cellAtRow(0);
        ASSERT_TRUE(row);
        EXPECT_EQ(right(*row), c.right);
        EXPECT_EQ(row->getDetail1String(), c.remaining);
        EXPECT_EQ(row->getTextString(), "Sell Goods 1 ×10");
        EXPECT_EQ(row->getDetail2String(), "500");
        if (c.right == Right::Caption) {
            EXPECT_EQ(row->getDetailString(), app_->LocalizedString("popup_mission_get", ""));
        }
        // A tap on an open mission pays nothing.
        tapRow(*missions, 0);
        EXPECT_EQ(store().getInt(keys::kTotalPoint), c.sold >= 10 ? 500 : 0);
    }
}

TEST_F(MissionsTest, AStoneRewardIsPaidOnceThroughTheRewardWindow) {
    store().setInt(keys::goodsItemSales(1, "2"), 12);
    store().setInt(keys::kTotalStone, 2);
    auto* missions = open();
    ASSERT_TRUE(missions);
    MyTableViewCell* row = missions->cellAtRow(1);
    ASSERT_TRUE(row);
    // A locked item's mission shows the lock, and a stone reward its frame.
    EXPECT_EQ(row->getImageSprite()->texture(), picture("common_thumb_lock_1.png"));
    // Marked received and paid in one commit.
    EXPECT_EQ(gv::testing::commitsDuring([&] { tapRow(*missions, 1); }), 1);
    EXPECT_EQ(store().getInt(keys::kTotalStone), 5);
    EXPECT_EQ(store().getInt(keys::missionReceived(1, "2")), 1);
    EXPECT_EQ(missions->header()->shownStone(), 5);
    EXPECT_TRUE(find(missions, "presentText"));
    EXPECT_EQ(text(missions, "presentText"), "3");
    EXPECT_EQ(row->getDetailString(), app_->LocalizedString("popup_mission_clear", ""));
    EXPECT_EQ(row->getIcon9Sprite()->isVisible(), true);
    gv::message_box::dismissAll();
    frames(30);
    if (gv::Node* window = find(missions, "btnOk")) tap(centreOf(window));
    tapRow(*missions, 1);
    EXPECT_EQ(store().getInt(keys::kTotalStone), 5);
}

// A reward that would pass the largest balance is not received: it says so
// and waits, and is paid whole once there is room.
TEST_F(MissionsTest, ARewardThatWouldNotFitWaitsForRoom) {
    struct Case {
        int row;
        const char* balanceKey;
        const char* message;
    };
    for (const Case& c : {Case{0, keys::kTotalPoint, "popup_buy_error_coin_full"},
                          Case{1, keys::kTotalStone, "popup_buy_error_stone_full"}}) {
        SCOPED_TRACE(c.balanceKey);
        freshScene();
        gv::message_box::dismissAll();
        store().setInt(keys::goodsItemSales(1, "1"), 10);
        store().setInt(keys::goodsItemSales(1, "2"), 10);
        store().setInt(c.balanceKey, INT_MAX - 2);  // both rewards are more than 2
        auto* missions = open();
        ASSERT_TRUE(missions);
        tapRow(*missions, c.row);
        const auto boxes = gv::message_box::shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, app_->LocalizedString(c.message, ""));
        EXPECT_EQ(store().getInt(c.balanceKey), INT_MAX - 2);
        EXPECT_EQ(store().getInt(keys::missionReceived(1, c.row == 0 ? "1" : "2")), 0);
        gv::message_box::dismissAll();

        store().setInt(c.balanceKey, 100);
        tapRow(*missions, c.row);
        EXPECT_EQ(store().getInt(c.balanceKey), 100 + (c.row == 0 ? 500 : 3));
        EXPECT_EQ(store().getInt(keys::missionReceived(1, c.row == 0 ? "1" : "2")), 1);
    }
}

TEST_F(MissionsTest, ACoinMissionShowsItsRewardOnTheCoinFrame) {
    auto* missions = open();
    ASSERT_TRUE(missions);
    EXPECT_EQ(missions->cellAtRow(0)->getLineSprite()->texture(),
              picture("common_scroll_table_line_7.png"));
    EXPECT_EQ(missions->cellAtRow(1)->getLineSprite()->texture(),
              picture("common_scroll_table_line_8.png"));
    EXPECT_EQ(missions->cellAtRow(1)->getDetail2String(), "3");
}

// The layout holds the catalogue's panel with its count row; this screen
// hides it when built and a claimed reward does not bring it up.
TEST_F(MissionsTest, TheCataloguePanelStaysHidden) {
    store().setInt(keys::goodsItemSales(1, "1"), 10);
    auto* missions = open();
    ASSERT_TRUE(missions);
    EXPECT_EQ(text(missions, "makeNumText"), "1");
    tapRow(*missions, 0);
    ASSERT_EQ(store().getInt(keys::kTotalPoint), 500);
    EXPECT_FALSE(missions->isPanelOpen());
    for (const char* name :
         {"popupNode", "btnCover", "sub3Node", "makeNumText", "btnAdd", "btnSubstract", "btnYes"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(find(missions, name));
        EXPECT_FALSE(shown(missions, name));
    }
}

TEST_F(MissionsTest, OpeningTheMissionsPutsOutTheMark) {
    // Lit by hand, so that opening the scene is the only thing that can put it out.
    store().setInt(keys::kGoodsClearMission, 1);
    ASSERT_TRUE(open());
    EXPECT_EQ(store().getInt(keys::kGoodsClearMission), 0);
}

}  // namespace
}  // namespace glintvale::testing

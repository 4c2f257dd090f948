// The missions on their layout: a row open, done and received, the reward
// paid once through the reward window, and the mission mark put out.
#include <gtest/gtest.h>

#include "CB_ScrollMissionScene/CB_ScrollMissionScene.h"
#include "app/StoreKeys.h"
#include "support/Commits.h"
#include "support/GoodsListFixture.h"

namespace glintvale::testing {
namespace {

class MissionsTest : public GoodsListFixture {
protected:
    void SetUp() override {
        GoodsListFixture::SetUp();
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

TEST_F(MissionsTest, ACoinMissionShowsItsRewardOnTheCoinFrame) {
    auto* missions = open();
    ASSERT_TRUE(missions);
    EXPECT_EQ(missions->cellAtRow(0)->getLineSprite()->texture(),
              picture("common_scroll_table_line_7.png"));
    EXPECT_EQ(missions->cellAtRow(1)->getLineSprite()->texture(),
              picture("common_scroll_table_line_8.png"));
    EXPECT_EQ(missions->cellAtRow(1)->getDetail2String(), "3");
}

TEST_F(MissionsTest, OpeningTheMissionsPutsOutTheMark) {
    store().setInt(keys::kGoodsClearMission, 1);
    ASSERT_TRUE(open());
    EXPECT_EQ(store().getInt(keys::kGoodsClearMission), 0);
}

}  // namespace
}  // namespace glintvale::testing

#include <gtest/gtest.h>

#include "CB_BonusWindowNode/CB_BonusWindowNode.h"
#include "scene/Label.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

TEST(BonusCycle, TenDaysOfCoinsWithStonesOnTheFifthAndTenth) {
    int coins = 0, stones = 0, day = 0;
    for (int shown = 0; shown < kBonusDays; ++shown) {
        const BonusGrant grant = bonusGrant(day);
        EXPECT_EQ(grant.stones, day == 4 ? 1 : day == 9 ? 2 : 0) << "day " << day + 1;
        EXPECT_EQ(grant.coins, grant.stones ? 0 : 300) << "day " << day + 1;
        coins += grant.coins;
        stones += grant.stones;
        day = nextBonusId(day);
    }
    EXPECT_EQ(day, 0);  // the eleventh bonus is day 1 again
    EXPECT_EQ(coins, 8 * 300);
    EXPECT_EQ(stones, 3);
}

class BonusWindowTest : public testing::WindowFixture {
protected:
    CB_BonusWindowNode* open() {
        auto* window = read<CB_BonusWindowNode>("CB_BonusWindowNode");
        EXPECT_NE(window, nullptr);
        scene_->addChild(window, kWindowZ);
        window->initFunction(nullptr);
        return window;
    }
    static std::string present(CB_BonusWindowNode* window) {
        return dynamic_cast<gv::LabelBMFont*>(find(window, "presentText"))->string();
    }
    static std::vector<bool> stampsShown(CB_BonusWindowNode* window) {
        std::vector<bool> shown;
        for (int i = 1; i <= kBonusDays; ++i)
            shown.push_back(find(window, "stamp" + std::to_string(i))->isVisible());
        return shown;
    }
};

TEST_F(BonusWindowTest, FifthDayGrantsOneStoneAndStampsItsDay) {
    store().setInt("bonusId", 4);
    store().setInt("totalPoint", 50);
    CB_BonusWindowNode* window = open();

    EXPECT_EQ(store().getInt("totalStone"), 1);
    EXPECT_EQ(store().getInt("totalPoint"), 50);
    EXPECT_EQ(store().getInt("bonusId"), 5);
    EXPECT_EQ(present(window), "1");
    EXPECT_FALSE(find(window, "iconPoint")->isVisible());
    EXPECT_TRUE(find(window, "iconStone")->isVisible());
    EXPECT_EQ(stampsShown(window),
              (std::vector<bool>{true, true, true, true, true, false, false, false, false, false}));

    // Today's stamp comes down from 3.5 times its size after two seconds.
    gv::Node* today = find(window, "stamp5");
    EXPECT_FLOAT_EQ(today->scaleX(), 3.5f);
    EXPECT_EQ(today->opacity(), 0);
    frames(110);
    EXPECT_FLOAT_EQ(today->scaleX(), 3.5f);
    frames(40);
    EXPECT_FLOAT_EQ(today->scaleX(), 1.f);
    EXPECT_EQ(today->opacity(), 255);
    EXPECT_FLOAT_EQ(find(window, "stamp4")->scaleX(), 1.f);
    EXPECT_FLOAT_EQ(window->popupNode()->scaleX(), 1.f);
}

TEST_F(BonusWindowTest, TenthDayGrantsTwoStonesThenTheCycleStartsAgain) {
    store().setInt("bonusId", 9);
    CB_BonusWindowNode* tenth = open();
    EXPECT_EQ(store().getInt("totalStone"), 2);
    EXPECT_EQ(present(tenth), "2");
    EXPECT_EQ(store().getInt("bonusId"), 0);
    EXPECT_EQ(stampsShown(tenth), std::vector<bool>(kBonusDays, true));

    CB_BonusWindowNode* first = open();
    EXPECT_EQ(store().getInt("totalPoint"), 300);
    EXPECT_EQ(store().getInt("totalStone"), 2);
    EXPECT_EQ(present(first), "300");
    EXPECT_FALSE(find(first, "iconStone")->isVisible());
    EXPECT_EQ(stampsShown(first), (std::vector<bool>{true, false, false, false, false, false, false,
                                                     false, false, false}));
    EXPECT_EQ(store().getInt("bonusId"), 1);
}

TEST_F(BonusWindowTest, DamagedDayIsLoggedAndTheCycleStartsAgain) {
    store().setInt("bonusId", 42);
    CB_BonusWindowNode* window = open();
    EXPECT_TRUE(logged("\"bonusId\" is 42"));
    EXPECT_EQ(present(window), "300");
    EXPECT_EQ(store().getInt("bonusId"), 1);
}

}  // namespace
}  // namespace glintvale

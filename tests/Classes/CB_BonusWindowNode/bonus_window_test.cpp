#include <gtest/gtest.h>

#include <string>

#include "CB_BonusWindowNode/CB_BonusWindowNode.h"
#include "scene/Label.h"
#include "support/Commits.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

class BonusWindowTest : public testing::WindowFixture {
protected:
    CB_BonusWindowNode* open() {
        auto* window = read<CB_BonusWindowNode>("CB_BonusWindowNode");
        // The fatal ASSERT_NE needs a void function, and this one returns the window.
        EXPECT_NE(window, nullptr);
        scene_->addChild(window, kWindowZ);
        window->initFunction(nullptr);
        return window;
    }
    static std::string present(CB_BonusWindowNode* window) {
        return dynamic_cast<gv::LabelBMFont*>(find(window, "presentText"))->string();
    }
    // Stamps 1 … days are shown, the rest hidden.
    static void expectStamps(CB_BonusWindowNode* window, int days) {
        for (int i = 1; i <= kBonusDays; ++i)
            EXPECT_EQ(find(window, "stamp" + std::to_string(i))->isVisible(), i <= days)
                << "stamp" << i;
    }
};

// One bonus a day through a ten-day cycle: 300 coins, except one stone on the
// fifth day and two on the tenth; the days so far are stamped, and the day
// after the tenth is the first again.
struct BonusDay {
    // Counts from 0, so 4 is the fifth day: one stone, five stamps, and 5 stored for tomorrow. Day
    // 9 stores 0 again.
    int bonusId;
    int coins, stones;  // granted (the store started at 50 coins, 0 stones)
    const char* present;
    int stamps;
    int nextId;
};

class BonusDayTest : public BonusWindowTest, public ::testing::WithParamInterface<BonusDay> {};

TEST_P(BonusDayTest, GrantsTheDaysBonusAndStampsTheDaysSoFar) {
    const BonusDay& d = GetParam();
    store().setInt("bonusId", d.bonusId);
    store().setInt("totalPoint", 50);
    store().flush();
    CB_BonusWindowNode* window = nullptr;
    // The bonus and the next day of the cycle are one commit.
    EXPECT_EQ(gv::testing::commitsDuring([&] { window = open(); }), 1);
    EXPECT_EQ(store().getInt("totalPoint"), 50 + d.coins);
    EXPECT_EQ(store().getInt("totalStone"), d.stones);
    EXPECT_EQ(present(window), d.present);
    EXPECT_EQ(find(window, "iconPoint")->isVisible(), d.coins > 0);
    EXPECT_EQ(find(window, "iconStone")->isVisible(), d.stones > 0);
    expectStamps(window, d.stamps);
    EXPECT_EQ(store().getInt("bonusId"), d.nextId);
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, BonusDayTest,
    ::testing::Values(BonusDay{0, 300, 0, "300", 1, 1}, BonusDay{1, 300, 0, "300", 2, 2},
                      BonusDay{2, 300, 0, "300", 3, 3}, BonusDay{3, 300, 0, "300", 4, 4},
                      BonusDay{4, 0, 1, "1", 5, 5}, BonusDay{5, 300, 0, "300", 6, 6},
                      BonusDay{6, 300, 0, "300", 7, 7}, BonusDay{7, 300, 0, "300", 8, 8},
                      BonusDay{8, 300, 0, "300", 9, 9}, BonusDay{9, 0, 2, "2", 10, 0}));

// A stored 4 makes stamp5 today's stamp. It waits large and transparent, then lands at normal size
// and full opacity.
TEST_F(BonusWindowTest, TodaysStampComesDownAfterTwoSeconds) {
    store().setInt("bonusId", 4);
    CB_BonusWindowNode* window = open();
    gv::Node* today = find(window, "stamp5");
    EXPECT_FLOAT_EQ(today->scaleX(), 3.5f);
    EXPECT_EQ(today->opacity(), 0);
    // At 60 frames a second this is about 1.8 seconds, just short of the landing; the 40 frames
    // below bring it to 2.5.
    frames(110);
    EXPECT_FLOAT_EQ(today->scaleX(), 3.5f);
    frames(40);
    EXPECT_FLOAT_EQ(today->scaleX(), 1.f);
    EXPECT_EQ(today->opacity(), 255);
    EXPECT_FLOAT_EQ(find(window, "stamp4")->scaleX(), 1.f);
    EXPECT_FLOAT_EQ(window->popupNode()->scaleX(), 1.f);
}

// 42 lies outside the stored days 0 to 9. The window treats it as day 0, so it grants 300 coins
// and stores 1.
TEST_F(BonusWindowTest, DamagedDayIsLoggedAndTheCycleStartsAgain) {
    store().setInt("bonusId", 42);
    CB_BonusWindowNode* window = open();
    EXPECT_TRUE(logged("\"bonusId\" is 42"));
    EXPECT_EQ(present(window), "300");
    EXPECT_EQ(store().getInt("bonusId"), 1);
}

}  // namespace
}  // namespace glintvale

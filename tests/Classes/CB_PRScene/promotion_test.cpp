// The promotion: a tweet runs it for three hours and counts it for the day,
// declining ends the day's offers, and the home stage offers the button by
// both.
#include <gtest/gtest.h>

#include <fstream>

#include "CB_PRScene/CB_PRScene.h"
#include "CB_PRScene/Promotion.h"
#include "app/StoreKeys.h"
#include "app/stage/HomeDay.h"
#include "io/FileUtils.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

class PromotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.open(":memory:");
        // The home stage's first hint was shown, so the button may be offered.
        store.setInt(keys::kHintIndexFlg, 1);
    }
    bool offered(int now) { return stage::promotionButtonShown(store, now); }
    gv::KeyValueStore store;
    const int nine = 1'768'035'600;  // some morning
};

TEST_F(PromotionTest, ATweetRunsThreeHoursAndTwoEndTheDay) {
    ASSERT_TRUE(offered(nine));
    promotion::start(store, nine);
    EXPECT_EQ(store.getInt(keys::kPausePRTimeNum), nine + 10800);
    EXPECT_EQ(store.getInt(keys::kPrNumToday), 1);
    EXPECT_FALSE(offered(nine + 10799));
    EXPECT_TRUE(offered(nine + 10801));
    // The second starts three hours from its own second.
    promotion::start(store, nine + 11000);
    EXPECT_EQ(store.getInt(keys::kPausePRTimeNum), nine + 11000 + 10800);
    EXPECT_EQ(store.getInt(keys::kPrNumToday), 2);
    EXPECT_FALSE(offered(nine + 30000));
}

TEST_F(PromotionTest, ATweetWhileOneRunsStartsItAgain) {
    promotion::start(store, nine);
    promotion::start(store, nine + 600);
    EXPECT_EQ(store.getInt(keys::kPausePRTimeNum), nine + 600 + 10800);
}

TEST_F(PromotionTest, DecliningEndsTheOffersWithoutAPromotion) {
    promotion::decline(store);
    EXPECT_EQ(store.getInt(keys::kPrNumToday), 2);
    EXPECT_EQ(store.getInt(keys::kPausePRTimeNum), 0);
    EXPECT_FALSE(offered(nine));
}

using PromotionScreen = testing::WindowFixture;

// Without the home stage's picture the tweet goes out as text, with no path
// to a file that is not there.
TEST_F(PromotionScreen, ATweetWithoutThePictureSendsNoPath) {
    gv::FileUtils::instance().setWritablePath(dir_.string() + "/");
    store().setInt(keys::kSelectCharacter, 1);
    store().setString(keys::characterStage(1), "1");
    auto screen = open<CB_PRScene>("CB_PRScene");
    screen->btnTweetCallback(nullptr);
    EXPECT_EQ(CB_PRScene::tweetFlgNum, 1);
    ASSERT_FALSE(commands_.empty());
    EXPECT_EQ(commands_.back(),
              "twitter@Live now on the Riverside Stage: Momo is giving it everything! Come and "
              "cheer! #Glintvale@@PR@");
    // With the picture, its full path.
    std::ofstream(dir_ / "screenshot.jpg") << "picture";
    screen->btnTweetCallback(nullptr);
    EXPECT_EQ(commands_.back(),
              "twitter@Live now on the Riverside Stage: Momo is giving it everything! Come and "
              "cheer! #Glintvale@" +
                  (dir_ / "screenshot.jpg").string() + "@PR@");
}

TEST_F(PromotionScreen, BuildingTheScreenClearsTheTweetFlag) {
    CB_PRScene::tweetFlgNum = 1;
    auto screen = open<CB_PRScene>("CB_PRScene");
    EXPECT_EQ(CB_PRScene::tweetFlgNum, 0);
    EXPECT_EQ(CB_PRScene::liveInstance(), screen.get());
}

}  // namespace
}  // namespace glintvale

// The goods floor on its layout: the coins it lays out from the stored floor
// value, a swipe that sweeps them up and the credit at the touch's end, the
// cap on coins, sales caught up on arrival, and the shelf popup.
#include <gtest/gtest.h>

#include "CB_GoodsScene/CB_GoodsScene.h"
#include "app/Idols.h"
#include "app/StoreKeys.h"
#include "support/Commits.h"
#include "support/WindowFixture.h"

namespace glintvale::testing {
namespace {

// Between the shelves and the title bar: no button and no coin there.
constexpr gv::Vec2 kOffTheCoins{160, 368};

class GoodsFloorTest : public WindowFixture {
protected:
    void SetUp() override {
        gv::Clock::useScripted(kStart * 1'000'000LL);
        WindowFixture::SetUp();
        store().setInt(keys::kGoodsShelf, 2);
        store().setInt(keys::kHowtoGoodsFlg, 1);
        store().setInt(keys::kSelectCharacter, 1);
        store().setInt(keys::kTotalPoint, 50);
    }
    void TearDown() override {
        floor_ = nullptr;
        WindowFixture::TearDown();
        gv::Clock::useSystem();
    }
    CB_GoodsScene* open() {
        floor_ = WindowFixture::open<CB_GoodsScene>("CB_GoodsScene");
        if (!floor_) return nullptr;
        floor_->setPosition(centringOffset());
        scene_->addChild(floor_.get());
        frames();
        return floor_.get();
    }
    // One touch dragged along rows of the floor, one point every 16 units.
    static void sweep(const std::vector<float>& rows, bool lift = true) {
        auto& touches = gv::Director::instance().touchDispatcher();
        touches.touchBegan(1, {0, rows.front()});
        for (float y : rows)
            for (float x = 0; x <= 320; x += 16) touches.touchMoved(1, {x, y});
        if (lift) touches.touchEnded(1, {320, rows.back()});
    }
    static constexpr int kStart = 1'800'000'000;
    // A shelf making idol 1's first goods, started at kStart.
    static void putToWork(int shelf, const char* mode = "making") {
        store().setString(keys::goodsMode(shelf), mode);
        store().setString(keys::goodsNo(shelf), "1");
        store().setInt(keys::goodsListNum(shelf), 1);
        store().setInt(keys::goodsNum(shelf), 1);
        store().setInt(keys::goodsStartToMakeTime(shelf), kStart);
        store().setInt(keys::goodsStartToSellTime(shelf), kStart);
    }
    gv::RefPtr<CB_GoodsScene> floor_;
};

TEST_F(GoodsFloorTest, TheFloorCoinsComeBackAndASwipeCreditsThemAtItsEnd) {
    store().setInt(keys::kNowFieldCoinNum, 123);
    auto* floor = open();
    ASSERT_TRUE(floor);
    // 123 is twelve big coins and three small ones.
    EXPECT_EQ(floor->coinCount(), 15);
    EXPECT_EQ(floor->getTotalCoinNum(), 123);

    sweep({120, 160}, false);
    EXPECT_EQ(floor->coinCount(), 0);
    EXPECT_EQ(floor->collectedValue(), 123);
    // Nothing is credited before the finger lifts.
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 50);
    EXPECT_EQ(store().getInt(keys::kNowFieldCoinNum), 123);

    gv::Director::instance().touchDispatcher().touchEnded(1, {320, 160});
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 173);
    EXPECT_EQ(store().getInt(keys::kNowFieldCoinNum), 0);
    EXPECT_EQ(floor->collectedValue(), 0);

    // The coins reach the header's counter one by one.
    EXPECT_EQ(floor->header()->shownPoint(), 50);
    frames(120);
    EXPECT_EQ(floor->header()->shownPoint(), 173);
}

// Coins a sweep holds are never in no place: a unit that sells before the
// finger lifts stores the floor without them and the finger's count with it,
// and a game killed then pays them when the floor is next built.
TEST_F(GoodsFloorTest, CoinsInTheFingerWhenAUnitSellsAreKeptThroughAKill) {
    store().setInt(keys::kNowFieldCoinNum, 123);
    store().setString(keys::goodsMode(1), "sell");
    store().setString(keys::goodsNo(1), "1");
    store().setInt(keys::goodsListNum(1), idols::kGroup);
    store().setInt(keys::goodsNum(1), 2);
    store().setInt(keys::goodsStartToSellTime(1), kStart - 29);
    auto* floor = open();
    ASSERT_TRUE(floor);
    sweep({120, 160}, false);
    ASSERT_EQ(floor->collectedValue(), 123);
    gv::Clock::advance(1);
    floor->goodsSettingFunction(true);
    ASSERT_EQ(store().getInt(keys::goodsSoldNum(1)), 1);
    // What a kill right now keeps: the committed store, read beside the game.
    {
        gv::KeyValueStore committed;
        ASSERT_TRUE(committed.open((dir_ / "store.sqlite").string()));
        EXPECT_EQ(committed.getInt(keys::kNowFieldCoinNum), 11);
        EXPECT_EQ(committed.getInt(keys::kNowFingerCoinNum), 123);
        EXPECT_EQ(committed.getInt(keys::kTotalPoint), 50);
    }
    // The next floor pays what the finger held.
    floor_->removeFromParent();
    floor_ = nullptr;
    floor = open();
    ASSERT_TRUE(floor);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 173);
    EXPECT_EQ(store().getInt(keys::kNowFingerCoinNum), 0);
    EXPECT_EQ(floor->header()->shownPoint(), 173);
    EXPECT_EQ(floor->getTotalCoinNum(), 11);
}

// The lift takes the coins off the floor and pays them in one commit.
TEST_F(GoodsFloorTest, TheLiftIsOneCommit) {
    store().setInt(keys::kNowFieldCoinNum, 123);
    auto* floor = open();
    ASSERT_TRUE(floor);
    sweep({120, 160}, false);
    store().flush();
    EXPECT_EQ(gv::testing::commitsDuring([] {
                  gv::Director::instance().touchDispatcher().touchEnded(1, {320, 160});
              }),
              1);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 173);
    EXPECT_EQ(store().getInt(keys::kNowFieldCoinNum), 0);
}

TEST_F(GoodsFloorTest, ACancelledTouchCreditsItsCoinsAtTheNextEnd) {
    store().setInt(keys::kNowFieldCoinNum, 40);
    auto* floor = open();
    ASSERT_TRUE(floor);
    sweep({120, 160}, false);
    gv::Director::instance().touchDispatcher().touchCancelled(1, {320, 160});
    EXPECT_EQ(floor->collectedValue(), 40);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 50);
    tap(kOffTheCoins);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 90);
    EXPECT_EQ(store().getInt(keys::kNowFieldCoinNum), 0);
}

TEST_F(GoodsFloorTest, ATouchAwayFromTheCoinsLeavesThem) {
    store().setInt(keys::kNowFieldCoinNum, 57);
    auto* floor = open();
    ASSERT_TRUE(floor);
    sweep({300, 330});
    EXPECT_EQ(floor->coinCount(), 5 + 7);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 50);
    EXPECT_EQ(store().getInt(keys::kNowFieldCoinNum), 57);
}

TEST_F(GoodsFloorTest, NoMoreThanThirtyThousandCoinsLieOnTheFloor) {
    store().setInt(keys::kNowFieldCoinNum, 29995);
    auto* floor = open();
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->coinCount(), 2999 + 5);
    for (int i = 0; i < 27000; ++i) floor->putCoinFunction(false, false, {}, 0);
    EXPECT_EQ(floor->coinCount(), 30000);
    EXPECT_EQ(floor->getTotalCoinNum(), 29995 + 30000 - 3004);
    // The stored value stays at its own cap.
    tap(kOffTheCoins);
    EXPECT_EQ(store().getInt(keys::kNowFieldCoinNum), 30000);
}

TEST_F(GoodsFloorTest, SalesWhileAwayDropTheirCoinsAtOnceWhenTheFloorIsBuilt) {
    // The group's item "1" sells for 11 coins a unit, one every 30 s.
    store().setString(keys::goodsMode(0), "sell");
    store().setString(keys::goodsNo(0), "1");
    store().setInt(keys::goodsListNum(0), idols::kGroup);
    store().setInt(keys::goodsNum(0), 3);
    store().setInt(keys::goodsStartToSellTime(0), kStart - 36000);
    store().setInt(keys::kNowFieldCoinNum, 6);
    auto* floor = open();
    ASSERT_TRUE(floor);
    // Three units: a big coin and a small one each, on the six there were.
    EXPECT_EQ(floor->coinCount(), 6 + 3 * 2);
    EXPECT_EQ(store().getInt(keys::kNowFieldCoinNum), 6 + 33);
    EXPECT_EQ(store().getString(keys::goodsMode(0)), "empty");
    EXPECT_EQ(store().getInt(keys::characterSales(idols::kGroup)), 33);
    EXPECT_EQ(store().getInt(keys::goodsItemSales(idols::kGroup, "1")), 3);
    EXPECT_FALSE(floor->isBusy());
}

TEST_F(GoodsFloorTest, AUnitSoldWhileShownBringsABuyerAndItsCoins) {
    store().setString(keys::goodsMode(1), "sell");
    store().setString(keys::goodsNo(1), "1");
    store().setInt(keys::goodsListNum(1), idols::kGroup);
    store().setInt(keys::goodsNum(1), 2);
    store().setInt(keys::goodsStartToSellTime(1), kStart - 29);
    auto* floor = open();
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->isBusy());
    EXPECT_EQ(floor->coinCount(), 0);
    EXPECT_FALSE(find(floor, "buyer"));
    // A second later the first unit is due: its coins are on the floor and
    // counted at once, and a buyer walks in for it.
    gv::Clock::advance(1);
    floor->goodsSettingFunction(true);
    EXPECT_EQ(store().getInt(keys::goodsSoldNum(1)), 1);
    EXPECT_EQ(floor->coinCount(), 2);
    EXPECT_EQ(store().getInt(keys::kNowFieldCoinNum), 11);
    EXPECT_TRUE(find(floor, "buyer"));
}

TEST_F(GoodsFloorTest, TheNextShelfIsOfferedForFiveStones) {
    store().setInt(keys::kTotalStone, 4);
    auto* floor = open();
    ASSERT_TRUE(floor);
    auto* popup = find(floor, "popupNode");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isVisible());
    floor->btnGoodsCallback(find(floor, "shelf3"));
    EXPECT_TRUE(popup->isVisible());
    auto* title = dynamic_cast<gv::LabelTTF*>(find(floor, "popupText"));
    EXPECT_EQ(title->string(), app_->LocalizedString("popup_buy_error_stone", ""));
    EXPECT_EQ(title->color(), (gv::Color3B{255, 0, 0}));
    EXPECT_TRUE(find(floor, "btnOk")->isVisible());
    EXPECT_FALSE(find(floor, "btnYes")->isVisible());
    floor->btnOkCallback(nullptr);
    EXPECT_FALSE(popup->isVisible());

    store().setInt(keys::kTotalStone, 6);
    floor->btnGoodsCallback(find(floor, "shelf3"));
    EXPECT_EQ(title->string(), app_->LocalizedString("popup_buy_title_shelf", ""));
    EXPECT_TRUE(find(floor, "btnYes")->isVisible());
    EXPECT_FALSE(find(floor, "btnOk")->isVisible());
    floor->btnYesCallback(nullptr);
    EXPECT_EQ(store().getInt(keys::kGoodsShelf), 3);
    EXPECT_EQ(store().getString(keys::goodsMode(3)), "empty");
    EXPECT_EQ(store().getInt(keys::kTotalStone), 1);
    EXPECT_EQ(floor->header()->shownStone(), 1);
}

TEST_F(GoodsFloorTest, EveryShelfAtWorkBringsTheAdvertisingWindowOnceForGood) {
    for (int shelf = 0; shelf <= 2; ++shelf) putToWork(shelf);
    store().setInt(keys::kAdVisibleNum, 5);
    auto* floor = open();
    ASSERT_TRUE(floor);
    // Built with shelves at work: the offer button counts one showing.
    EXPECT_EQ(store().getInt(keys::kAdVisibleNum), 6);
    floor->changeCpiBtnModeFunction(1);
    EXPECT_EQ(store().getInt(keys::kAdVisibleNum), 7);
    EXPECT_FALSE(find(floor, "CB_AdWindowNode"));
    floor->changeCpiBtnModeFunction(1);
    EXPECT_EQ(store().getInt(keys::kAdVisibleNum), 0);
    EXPECT_EQ(store().getInt(keys::kLineStamp), 1);
    EXPECT_TRUE(sent("gaView@ad_window"));
    // Once for good.
    commands_.clear();
    store().setInt(keys::kAdVisibleNum, 7);
    floor->changeCpiBtnModeFunction(1);
    EXPECT_FALSE(sent("gaView@ad_window"));
}

TEST_F(GoodsFloorTest, AShelfFreeOrFinishedKeepsTheCountWhereItIs) {
    putToWork(0, "perfection");
    putToWork(1);
    putToWork(2, "sell");
    store().setInt(keys::kAdVisibleNum, 7);
    auto* floor = open();
    ASSERT_TRUE(floor);
    floor->changeCpiBtnModeFunction(1);
    EXPECT_EQ(store().getInt(keys::kAdVisibleNum), 7);
    EXPECT_EQ(store().getInt(keys::kLineStamp), 0);
}

TEST_F(GoodsFloorTest, WithoutAdvertisingTheOfferButtonStaysAwayAndNothingCounts) {
    // The offer button slides in only for Japanese players.
    gv::Application::setCurrentLanguage(gv::Language::Japanese);
    store().setInt(keys::kDeleteAd, 1);
    store().setInt(keys::kAdVisibleNum, 7);
    for (int shelf = 0; shelf <= 2; ++shelf) putToWork(shelf);
    auto* floor = open();
    ASSERT_TRUE(floor);
    gv::Node* offer = find(floor, "btnCpi");
    ASSERT_TRUE(offer);
    const float away = offer->position().x;
    floor->changeCpiBtnModeFunction(1);
    frames(300);
    EXPECT_FLOAT_EQ(offer->position().x, away);
    EXPECT_EQ(store().getInt(keys::kAdVisibleNum), 7);
    EXPECT_EQ(store().getInt(keys::kLineStamp), 0);
    // With advertising the same button comes on screen.
    store().setInt(keys::kDeleteAd, 0);
    floor->changeCpiBtnModeFunction(1);
    frames(150);
    EXPECT_LT(offer->position().x, away - 20);
    gv::Application::setCurrentLanguage(gv::Language::English);
}

}  // namespace
}  // namespace glintvale::testing

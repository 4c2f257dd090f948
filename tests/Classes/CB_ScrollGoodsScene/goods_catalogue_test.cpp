// The goods catalogue on its layout: what a row shows, the make popup and its
// count against the coins, the buy popup and its refusals, buying a recipe,
// the collection report, and the group's tab.
#include <gtest/gtest.h>

#include <climits>

#include "CB_GoodsScene/CB_GoodsScene.h"
#include "CB_ScrollGoodsScene/CB_ScrollGoodsScene.h"
#include "app/StoreKeys.h"
#include "app/goods/Shelves.h"
#include "support/GoodsListFixture.h"

namespace glintvale::testing {
namespace {

// Each test writes its goods and coins to the store before it calls open(), because the rows and
// the figures in the popups are read from there.
class GoodsCatalogueTest : public GoodsListFixture {
protected:
    // The default table 1 is the one the tests fill through writeGoods(1, ...). The shelf only
    // matters where something is made, since the making is stored per shelf.
    CB_ScrollGoodsScene* open(int shelf = 1, int table = 1) {
        return show<CB_ScrollGoodsScene>(
            "CB_ScrollGoodsScene", [=](CB_ScrollGoodsScene* c) { c->initFunction(shelf, table); });
    }
    // True only when all three buttons are shown, so a false result would still allow one or two
    // of them. A test that wants them all hidden has to ask for each by itself.
    static bool makeButtonsShown(gv::Node* c) {
        return shown(c, "btnOne") && shown(c, "btnAll") && shown(c, "btnCancel");
    }
};

TEST_F(GoodsCatalogueTest, OwnedRowsShowTheirFiguresAndRecipesTheirPrice) {
    // Goods 1 is owned and keeps the fixture's default figures: ten minutes, 40 coins to make a
    // unit, 90 for selling it. Goods 2 is not owned, so its row shows the level and the price of
    // the recipe instead.
    writeGoods(1, {{.open = true}, {.level = 3, .coin = 800}});
    auto* catalogue = open();
    ASSERT_TRUE(catalogue);
    MyTableViewCell* made = catalogue->cellAtRow(0);
    MyTableViewCell* recipe = catalogue->cellAtRow(1);
    ASSERT_TRUE(made && recipe);
    EXPECT_EQ(made->getTextString(), "Goods 1");
    EXPECT_EQ(made->getDetail1String(), "10min");
    EXPECT_EQ(made->getDetail2String(), "40");
    EXPECT_EQ(made->getDetail3String(), "90");
    EXPECT_EQ(made->getDetail2SubString(), app_->LocalizedString("popup_buy_make_coin", ""));
    EXPECT_EQ(recipe->getTextString(), "Recipe: Goods 2");
    EXPECT_EQ(recipe->getDetail1String(), "3");
    EXPECT_EQ(recipe->getDetail2String(), "800");
    EXPECT_EQ(recipe->getImageSprite()->texture(), picture("common_thumb_lock_1.png"));
    EXPECT_EQ(made->getImageSprite()->texture(), picture("thumbnail/goods/1/1.png"));
    EXPECT_FALSE(made->getDetailLabel()->isVisible());
    EXPECT_FALSE(made->getIcon9Sprite()->isVisible());
    EXPECT_EQ(store().getInt(keys::kNowGoodsPageNum), 1);
}

TEST_F(GoodsCatalogueTest, TheCountStopsWhereTheCoinsDo) {
    // 100 coins and 40 a unit: one and two can be made, three cannot.
    writeGoods(1, {{.open = true}});
    store().setInt(keys::kTotalPoint, 100);
    auto* catalogue = open();
    ASSERT_TRUE(catalogue);
    tapRow(*catalogue, 0);
    frames(20);  // the popup has grown
    EXPECT_TRUE(makeButtonsShown(catalogue));
    EXPECT_FALSE(shown(catalogue, "btnYes"));
    EXPECT_FALSE(shown(catalogue, "btnOk"));
    auto* one = dynamic_cast<gv::ControlButton*>(find(catalogue, "btnOne"));
    auto* title = dynamic_cast<gv::LabelTTF*>(find(catalogue, "popupText"));
    struct Step {
        const char* button;
        int count;
        bool enabled;
        const char* cost;
    };
    // With 100 coins, two units cost 80 and three cost 120. The count may go one past what the
    // coins cover, so the player sees the price in red with the make button dimmed, but a further
    // add leaves it at 3. At the other end it stops at 1.
    for (const Step& step :
         {Step{"btnAdd", 2, true, "80"}, Step{"btnAdd", 3, false, "120"},
          Step{"btnAdd", 3, false, "120"}, Step{"btnSubstract", 2, true, "80"},
          Step{"btnSubstract", 1, true, "40"}, Step{"btnSubstract", 1, true, "40"}}) {
        SCOPED_TRACE(std::string(step.button) + " to " + std::to_string(step.count));
        tap(centreOf(find(catalogue, step.button)));
        EXPECT_EQ(catalogue->count(), step.count);
        EXPECT_EQ(text(catalogue, "makeNumText"), std::to_string(step.count));
        EXPECT_EQ(text(catalogue, "subNum2Text"), step.cost);
        EXPECT_EQ(one->isEnabled(), step.enabled);
        EXPECT_EQ(one->opacity(), step.enabled ? 255 : 125);
        EXPECT_EQ(title->color(),
                  step.enabled ? (gv::Color3B{95, 95, 95}) : (gv::Color3B{255, 0, 0}));
    }
}

// A table that prices a unit near the largest int: three units cost more
// than any purse holds, shown whole and never made.
TEST_F(GoodsCatalogueTest, APriceTimesTheCountPastTheLargestIntIsShownAndRefused) {
    // Two units cost 2,000,000,000, which INT_MAX (2,147,483,647) still covers; three cost
    // 3,000,000,000, which it does not. In 32 bits that product would wrap to -1,294,967,296 and
    // pass for affordable, so the cost has to be worked out in a wider type.
    writeGoods(1, {{.coinMake = 1'000'000'000, .coinSell = 1'000'000'000, .open = true}});
    store().setInt(keys::kTotalPoint, INT_MAX);
    auto* catalogue = open();
    ASSERT_TRUE(catalogue);
    tapRow(*catalogue, 0);
    // The buttons are tapped at their centres, so the popup must have finished growing first.
    frames(20);
    tap(centreOf(find(catalogue, "btnAdd")));
    tap(centreOf(find(catalogue, "btnAdd")));
    ASSERT_EQ(catalogue->count(), 3);
    EXPECT_EQ(text(catalogue, "subNum2Text"), "3000000000");
    EXPECT_EQ(text(catalogue, "subNum3Text"), "3000000000");
    EXPECT_FALSE(dynamic_cast<gv::ControlButton*>(find(catalogue, "btnOne"))->isEnabled());
    // The same purchase is tried directly on startMaking, past the disabled button: the refusal
    // must hold there too and leave the coins untouched.
    goods::GoodsItem item;
    item.key = "1";
    item.timeMake = item.timeSell = 600;
    item.coinMake = 1'000'000'000;
    item.usable = true;
    EXPECT_FALSE(goods::startMaking(store(), 0, 1, item, 3, 0));
    EXPECT_EQ(store().getInt(keys::kTotalPoint), INT_MAX);
}

TEST_F(GoodsCatalogueTest, TooFewCoinsForOneUnitLeaveOnlyTheOkButton) {
    writeGoods(1, {{.open = true}});
    // One coin below the 40 that a single unit costs.
    store().setInt(keys::kTotalPoint, 39);
    auto* catalogue = open();
    ASSERT_TRUE(catalogue);
    tapRow(*catalogue, 0);
    frames(20);  // the popup has grown
    EXPECT_TRUE(shown(catalogue, "btnOk"));
    EXPECT_FALSE(shown(catalogue, "btnOne"));
    EXPECT_FALSE(shown(catalogue, "btnYes"));
    EXPECT_EQ(text(catalogue, "popupText"), app_->LocalizedString("popup_buy_error_coin", ""));
}

TEST_F(GoodsCatalogueTest, MakingOnThisShelfStartsItAndGoesBackToTheFloor) {
    writeGoods(1, {{.open = true}});
    store().setInt(keys::kTotalPoint, 500);
    // Shelf 2 with table 1 keeps the two numbers apart: the goodsMode, goodsNum and goodsNo
    // entries go under the shelf, while goodsListNum holds the table.
    auto* catalogue = open(2);
    ASSERT_TRUE(catalogue);
    tapRow(*catalogue, 0);
    frames(20);  // the popup has grown
    tap(centreOf(find(catalogue, "btnAdd")));
    tap(centreOf(find(catalogue, "btnOne")));
    EXPECT_EQ(store().getString(keys::goodsMode(2)), "making");
    EXPECT_EQ(store().getInt(keys::goodsNum(2)), 2);
    EXPECT_EQ(store().getString(keys::goodsNo(2)), "1");
    EXPECT_EQ(store().getInt(keys::goodsListNum(2)), 1);
    // Two units at 40 coins are paid at the start: 500 - 80 = 420.
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 420);
    // The store is checked right after the tap, but the running scene only after these frames,
    // which give the change of screen time to finish.
    frames(40);
    EXPECT_TRUE(dynamic_cast<CB_GoodsScene*>(
        gv::Director::screenOf(gv::Director::instance().runningScene())));
}

// One purse and level against the same recipe. The reasons stand in the order the popup lists them
// and are empty exactly when the recipe is offered.
struct BuyCase {
    const char* name;
    int storedLevel, coins;
    bool offered;
    std::vector<const char*> reasons;  // strings keys, one a line
};

TEST_F(GoodsCatalogueTest, ARecipeIsOfferedOnceTheLevelAndTheCoinsAllow) {
    // Recipe 2 needs level 5 (stored 4) and 800 coins.
    writeGoods(1, {{.open = true}, {.level = 5, .coin = 800}});
    // The stored level counts from zero, so 4 meets level 5 and 3 falls one short. The middle
    // cases miss a single condition by one, to pin each limit and its own message; the last misses
    // both and expects the level's line first.
    const BuyCase cases[] = {
        {"level and coins", 4, 800, true, {}},
        {"one level short", 3, 800, false, {"popup_buy_error_level"}},
        {"a coin short", 4, 799, false, {"popup_buy_error_coin"}},
        {"both short", 3, 10, false, {"popup_buy_error_level", "popup_buy_error_coin"}},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        // The store outlives freshScene() and the first case buys the recipe, so it has to be made
        // unowned again for the later cases.
        store().setInt(keys::goodsItemOwned(1, "2"), 0);
        store().setInt(keys::characterLevel(1), c.storedLevel);
        store().setInt(keys::kTotalPoint, c.coins);
        auto* catalogue = open();
        ASSERT_TRUE(catalogue);
        tapRow(*catalogue, 1);
        frames(20);  // the popup has grown
        EXPECT_EQ(shown(catalogue, "btnYes"), c.offered);
        // Exactly one of Yes and OK is shown: a refusal can only be acknowledged.
        EXPECT_EQ(shown(catalogue, "btnOk"), !c.offered);
        // The make buttons never lie over the buy popup's.
        EXPECT_FALSE(shown(catalogue, "btnOne") || shown(catalogue, "btnAll") ||
                     shown(catalogue, "btnCancel"));
        EXPECT_FALSE(shown(catalogue, "btnAdd"));
        EXPECT_EQ(shown(catalogue, "subText"), c.offered);
        const std::string title = text(catalogue, "popupText");
        if (c.offered) {
            EXPECT_EQ(title, app_->LocalizedString("popup_buy_title_goods_buy", ""));
            // Yes buys it with exactly the level and the coins it asks.
            tap(centreOf(find(catalogue, "btnYes")));
            EXPECT_EQ(store().getInt(keys::goodsItemOwned(1, "2")), 1);
            EXPECT_EQ(store().getInt(keys::kTotalPoint), c.coins - 800);
            // The purchase leaves a message box up, which must not remain for the next case.
            gv::message_box::dismissAll();
        } else {
            // Builds the title the popup should show: one localized line per reason, joined by
            // line breaks without one at the end. Where a line has a %s, the idol's name takes its
            // place; a line without one is used as it stands.
            std::string expected;
            for (const char* key : c.reasons) {
                std::string line = app_->LocalizedString(key, "");
                const auto at = line.find("%s");
                if (at != std::string::npos) line.replace(at, 2, "Momoka");
                expected += (expected.empty() ? "" : "\n") + line;
            }
            EXPECT_EQ(title, expected);
        }
    }
}

TEST_F(GoodsCatalogueTest, BuyingTheLastRecipeReportsTheWholeCollectionOnce) {
    // Level 1 is met without the test storing any level, so only the 300 coins matter.
    writeGoods(1, {{.open = true}, {.level = 1, .coin = 300}});
    store().setInt(keys::kTotalPoint, 1000);
    auto* catalogue = open();
    ASSERT_TRUE(catalogue);
    // One of two goods owned is reported as 50 per cent at opening. Buying the second makes it
    // 100, and that report alone carries "show".
    EXPECT_TRUE(sent("setAchievement@completeGoods1@50@no"));
    tapRow(*catalogue, 1);
    frames(20);
    tap(centreOf(find(catalogue, "btnYes")));
    EXPECT_EQ(store().getInt(keys::goodsItemOwned(1, "2")), 1);
    EXPECT_EQ(store().getInt(keys::kTotalPoint), 700);
    // The header and the row must follow the purchase on the open screen, without the catalogue
    // being built again.
    EXPECT_EQ(catalogue->header()->shownPoint(), 700);
    EXPECT_TRUE(sent("setAchievement@completeGoods1@100@show"));
    EXPECT_EQ(catalogue->cellAtRow(1)->getTextString(), "Goods 2");
    ASSERT_FALSE(gv::message_box::shown().empty());
    EXPECT_EQ(gv::message_box::shown().back().text,
              app_->LocalizedString("popup_buy_finish_goods", ""));
    // The "show" report from the purchase is still in the list; without clearing it the last check
    // would find that one and fail.
    commands_.clear();
    freshScene();
    open();
    EXPECT_TRUE(sent("setAchievement@completeGoods1@100@no"));
    EXPECT_FALSE(sent("setAchievement@completeGoods1@100@show"));
}

TEST_F(GoodsCatalogueTest, TheGroupsTabIsRefused) {
    writeGoods(1, {{.open = true}});
    auto* catalogue = open();
    ASSERT_TRUE(catalogue);
    auto* groupTab = dynamic_cast<gv::MenuItem*>(find(catalogue, "btnTabGroup"));
    ASSERT_TRUE(groupTab);
    tap(centreOf(groupTab));
    ASSERT_FALSE(gv::message_box::shown().empty());
    EXPECT_EQ(gv::message_box::shown().back().text,
              app_->LocalizedString("character_100_error_android", ""));
    // The refused tap must leave the tabs as they were: only the tab of the table on show is
    // disabled, and the group's can be tapped again.
    EXPECT_TRUE(groupTab->isEnabled());
    EXPECT_FALSE(catalogue->tabButton(1)->isEnabled());
    EXPECT_TRUE(catalogue->tabButton(2)->isEnabled());
}

}  // namespace
}  // namespace glintvale::testing

// The price and level checks of the shops and the refused panel's reasons,
// with the cases written out from the rules.
#include <gtest/gtest.h>

#include "app/shop/ShopRules.h"

namespace glintvale::shop {
namespace {

using R = Reason;

// Runs in two steps: shortfall() compares wallet and price, and priceRefusal() turns the result
// into an ordered list. Having exactly the price is enough, so {800, 3} buys at {800, 3} and a
// free item needs nothing.
TEST(ShopRulesTest, PowerUpsAndWallpapersNameStonesBeforeCoins) {
    struct Case {
        const char* name;
        Wallet wallet;
        // Both Wallet and Price list coins first and stones second, the reverse of the order in
        // which the reasons come out.
        Price price;
        std::vector<Reason> reasons;
    };
    const Case cases[] = {
        {"exactly the price", {800, 3}, {800, 3}, {}},
        {"more than enough", {5000, 40}, {800, 3}, {}},
        {"one coin short", {799, 3}, {800, 3}, {R::Coins}},
        {"one stone short", {800, 2}, {800, 3}, {R::Stones}},
        {"both short", {0, 0}, {800, 3}, {R::Stones, R::Coins}},
        {"free", {0, 0}, {0, 0}, {}},
        {"stones only, none left", {9999, 0}, {0, 5}, {R::Stones}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(priceRefusal(shortfall(c.wallet, c.price)), c.reasons);
    }
}

// Stones are named only when neither level nor coins are short. An empty wallet against {10, 5} at
// stored level 9 gives just Coins, though stones are lacking too.
TEST(ShopRulesTest, IconsNameTheLevelThenCoinsAndStonesOnlyAlone) {
    struct Case {
        const char* name;
        Wallet wallet;
        Price price;
        // The two count differently: the stored level starts at 0, the required one at 1. Stored 3
        // stands for 4 and misses a required 5; stored 0 already meets a required 1.
        int storedLevel, requiredLevel;
        std::vector<Reason> reasons;
    };
    const Case cases[] = {
        // Stored level 4 is shown as 5: an icon of level 5 is within reach.
        {"level reached", {1000, 0}, {1000, 0}, 4, 5, {}},
        {"one level short", {1000, 0}, {1000, 0}, 3, 5, {R::Level}},
        {"level and coins", {999, 0}, {1000, 0}, 3, 5, {R::Level, R::Coins}},
        {"coins", {999, 0}, {1000, 0}, 4, 5, {R::Coins}},
        {"stones", {0, 4}, {0, 5}, 4, 5, {R::Stones}},
        {"stones and level", {0, 4}, {0, 5}, 0, 5, {R::Level}},
        {"stones and coins", {0, 0}, {10, 5}, 9, 5, {R::Coins}},
        {"all three", {0, 0}, {10, 5}, 0, 5, {R::Level, R::Coins}},
        {"level 1 from the start", {0, 0}, {0, 0}, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(iconRefusal(shortfall(c.wallet, c.price, c.storedLevel, c.requiredLevel)),
                  c.reasons);
    }
}

TEST(ShopRulesTest, TheReasonsStandOneALine) {
    // Filled by position: level, stones, coins. The lines follow the order of the reasons passed
    // in, with a line break only between them, so one reason has none and an empty list gives an
    // empty text.
    const ReasonTexts texts{"Level", "Stones", "Coins"};
    EXPECT_EQ(refusalText({R::Stones, R::Coins}, texts), "Stones\nCoins");
    EXPECT_EQ(refusalText({R::Level, R::Coins}, texts), "Level\nCoins");
    EXPECT_EQ(refusalText({R::Coins}, texts), "Coins");
    EXPECT_EQ(refusalText({}, texts), "");
}

TEST(ShopRulesTest, TheGroupHasALevelNameOfItsOwn) {
    EXPECT_EQ(levelNameKey(1), "popup_buy_error_level_name_1");
    EXPECT_EQ(levelNameKey(5), "popup_buy_error_level_name_5");
    // Only the group's id, 100, gets the extra "_2"; the ids of single characters are appended as
    // they are.
    EXPECT_EQ(levelNameKey(100), "popup_buy_error_level_name_100_2");
}

TEST(ShopRulesTest, ARowShowsTheStonePriceWhenThereIsOne) {
    struct Case {
        Price price;
        const char* text;
        bool inStones;
    };
    // A stone price above 0 wins over coins; at 0 the coins are shown, even when they are 0 as
    // well. If either half is missing the row shows "-", although the other half is a valid
    // number.
    const Case cases[] = {
        {{800, 0}, "800", false},
        {{0, 3}, "3", true},
        {{100, 5}, "5", true},  // both prices: the row names only the stones
        {{0, 0}, "0", false},
        {{std::nullopt, 3}, "-", false},
        {{800, std::nullopt}, "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PriceLine line = priceLine(c.price);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.inStones, c.inStones);
    }
}

}  // namespace
}  // namespace glintvale::shop

/*
 * Checks the free functions of the list rules against results written out as plain numbers and
 * strings, so a changed rule shows as a failed row. There is no fixture and no state shared
 * between tests. Some rules feed one another: the answer of bannerShown goes into geometry, the
 * PurchaseCheck that checkPurchase returns is the type refusalText takes, and the percentage a
 * collection report stores stands for the last stored one of a later report. Where a loop sets a
 * trace, a failure names the inputs of its row.
 */
#include <gtest/gtest.h>

#include "app/list/ListRules.h"

namespace glintvale::list {
namespace {

// The bottom edge plus the height gives the top: 56 + 316 = 372, which is also tabY. Tabs take 44
// points off the height and leave the bottom where it was. A banner takes 42 off the height but
// lifts the bottom by 43, so the top lands at 99 + 274 = 373. The 88 extra points of a 568 screen
// all go to the rows, half below (56 becomes 12) and half above (372 becomes 416).
TEST(ListRulesTest, TableBetweenTheBarsOnShortAndTallScreens) {
    // Rows reach the menu bar unless a banner can lie in the strip above it:
    // on a host that shows banners, until the advertisements are removed.
    struct Case {
        float height;
        bool tabs;
        bool hostShowsBanner;
        int deleteAd;
        gv::Size size;
        gv::Vec2 position;
        float tabY;
    } cases[] = {
        {480, false, false, 0, {400, 316}, {-40, 56}, 372},
        {568, false, false, 0, {400, 404}, {-40, 12}, 416},
        {480, true, false, 0, {400, 272}, {-40, 56}, 372},
        {568, true, false, 0, {400, 360}, {-40, 12}, 416},
        {480, false, false, 1, {400, 316}, {-40, 56}, 372},
        {480, false, true, 0, {400, 274}, {-40, 99}, 372},
        {568, false, true, 0, {400, 362}, {-40, 55}, 416},
        {480, true, true, 0, {400, 230}, {-40, 99}, 372},
        {568, true, true, 0, {400, 318}, {-40, 55}, 416},
        {480, false, true, 1, {400, 316}, {-40, 56}, 372},
        {568, true, true, 1, {400, 360}, {-40, 12}, 416},
        {480, false, true, 2, {400, 274}, {-40, 99}, 372},  // only 1 removes them
    };
    for (const Case& c : cases) {
        const Geometry g = geometry(c.height, c.tabs, bannerShown(c.hostShowsBanner, c.deleteAd));
        SCOPED_TRACE(testing::Message() << c.height << (c.tabs ? " with tabs" : "")
                                        << (c.hostShowsBanner ? ", banner host" : ", no banner")
                                        << ", deleteAd " << c.deleteAd);
        EXPECT_EQ(g.tableSize, c.size);
        EXPECT_EQ(g.tablePosition, c.position);
        EXPECT_EQ(g.tabY, c.tabY);
    }
}

// The report is to be shown when the percentage is 100 and the last stored one was not. Since a
// lower result is stored too, 14 after 100, completing the table later counts as a first time
// again. A table without rows gives 0 and must not divide by its row count.
TEST(ListRulesTest, CollectionPercentageAndItsReport) {
    struct Case {
        int usable, rows, lastStored;
        int shown, stored;
        bool show;
    } cases[] = {
        {3, 7, 0, 42, 42, false},      // 42.857… is cut, not rounded
        {2, 3, 33, 66, 66, false},     //
        {7, 7, 0, 100, 100, true},     // the first time at 100
        {7, 7, 42, 100, 100, true},    //
        {7, 7, 100, 100, 100, false},  // every time after
        {1, 7, 100, 14, 14, false},    // a longer table brings it down again
        {0, 7, 0, 0, 0, false},        //
        {0, 0, 0, 0, 0, false},        // nothing to collect
    };
    for (const Case& c : cases) {
        const CollectionReport r = collectionReport(c.usable, c.rows, c.lastStored);
        SCOPED_TRACE(testing::Message()
                     << c.usable << " of " << c.rows << ", last " << c.lastStored);
        EXPECT_EQ(r.shown, c.shown);
        EXPECT_EQ(r.stored, c.stored);
        EXPECT_EQ(r.show, c.show);
    }
    EXPECT_EQ(percentText(42), "42%");
}

// The stored level counts from zero while the required one is as shown to the player, so a stored
// 4 passes for 5 and fails for 6. Both shortages are worked out independently: neither hides the
// other.
TEST(ListRulesTest, PurchaseNeedsTheCoinsAndTheLevel) {
    struct Case {
        int coins, price, storedLevel, requiredLevel;
        bool coinsShort, levelShort;
    } cases[] = {
        {100, 100, 4, 5, false, false},  // the exact price, the exact level (shown 5)
        {100, 100, 4, 6, false, true},   //
        {99, 100, 4, 5, true, false},    //
        {0, 1500, 0, 3, true, true},     //
        {0, 0, 0, 1, false, false},      // a free item at level 1
        {0, 0, 0, 0, false, false},      //
    };
    for (const Case& c : cases) {
        const PurchaseCheck check = checkPurchase(c.coins, c.price, c.storedLevel, c.requiredLevel);
        SCOPED_TRACE(testing::Message() << c.coins << " coins for " << c.price << ", level "
                                        << c.storedLevel << " for " << c.requiredLevel);
        EXPECT_EQ(check.coinsShort, c.coinsShort);
        EXPECT_EQ(check.levelShort, c.levelShort);
        EXPECT_EQ(check.possible(), !c.coinsShort && !c.levelShort);
    }
}

// With both short, the two texts are joined by a line break and none trails; with nothing short
// the text is empty.
TEST(ListRulesTest, RefusalTextGivesTheLevelFirst) {
    struct Case {
        PurchaseCheck check;
        const char* text;
    } cases[] = {
        {{true, true}, "level\ncoins"},
        {{true, false}, "coins"},
        {{false, true}, "level"},
        {{false, false}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(refusalText(c.check, "level", "coins"), c.text);
}

// The scale stays at 0.36 up to a width of 53 and then shrinks in proportion: 0.36 * 53 / 106 =
// 0.18, so the scaled label is 19.08 wide in both cases.
TEST(ListRulesTest, TabLabelsKeepWithinTheirTab) {
    EXPECT_FLOAT_EQ(tabLabelScale(20), 0.36f);
    EXPECT_FLOAT_EQ(tabLabelScale(53), 0.36f);
    EXPECT_FLOAT_EQ(tabLabelScale(106), 0.18f);
}

// Being usable decides the lock and the price frame together; being chosen adds the caption only
// to a usable row.
TEST(ListRulesTest, RowLookByState) {
    struct Case {
        bool usable, chosen;
        RowLook look;
    } cases[] = {
        {false, false, {true, true, false}},
        {false, true, {true, true, false}},  // a chosen id that is not owned stays locked
        {true, false, {false, false, false}},
        {true, true, {false, false, true}},
    };
    for (const Case& c : cases) {
        const RowLook look = rowLook(c.usable, c.chosen);
        EXPECT_EQ(look.locked, c.look.locked);
        EXPECT_EQ(look.priceFrame, c.look.priceFrame);
        EXPECT_EQ(look.caption, c.look.caption);
    }
}

// Both rules follow the parity of the row index, counted from zero: 6 looks like 0, and 7 gives
// the same picture mode as 1.
TEST(ListRulesTest, RowsAlternateColourAndUnderlay) {
    EXPECT_EQ(rowColour(0), (gv::Color3B{255, 255, 255}));
    EXPECT_EQ(rowColour(1), (gv::Color3B{242, 242, 242}));
    EXPECT_EQ(rowColour(6), (gv::Color3B{255, 255, 255}));
    EXPECT_EQ(pictureMode(0), 0);
    EXPECT_EQ(pictureMode(1), 1);
    EXPECT_EQ(pictureMode(7), 1);
}

}  // namespace
}  // namespace glintvale::list

// The shop lists on tables of the test's own: what a row shows for each kind
// of price, the panel's cases with their charges (and none when refused), a
// broken entry that is not sold, missing pictures left as empty frames, and
// the group's icon refused in the group's name.
#include <gtest/gtest.h>

#include "CB_ScrollCoinScene/CB_ScrollCoinScene.h"
#include "CB_ScrollPaidScene/CB_ScrollPaidScene.h"
#include "CB_ScrollPowerUpScene/CB_ScrollPowerUpScene.h"
#include "CB_ScrollSnsIconScene/CB_ScrollSnsIconScene.h"
#include "CB_ScrollWallpaperScene/CB_ScrollWallpaperScene.h"
#include "support/ListFixture.h"

namespace glintvale {
namespace {

using testing::Right;

// The test's fixed "now" in seconds. It stays below the 32-bit limit of 2,147,483,647, so it can
// be cast to int and have a duration added before it goes into the store.
constexpr std::int64_t kNow = 1'800'000'000;

// Each test writes its own tables as property-list text, sets balances and owned items in the
// store, shows a screen by its name and then taps through it. The store must be filled before the
// tap whose panel is checked, as the panel takes its case from the store when it opens.
class ShopListsTest : public testing::ListFixture {
protected:
    // The base sets up first, then the clock is scripted in microseconds, hence the factor of a
    // million on the seconds. From then on an end time such as kNow + 600 can be compared exactly.
    void SetUp() override {
        ListFixture::SetUp();
        gv::Clock::useScripted(kNow * 1'000'000);
    }
    // The real clock comes back before the base is torn down, so that no later test in the same
    // process runs on the scripted time.
    void TearDown() override {
        gv::Clock::useSystem();
        ListFixture::TearDown();
    }
    // The prices and the duration are text, not numbers, so that a test can also write a broken
    // value such as "lots". What is passed in "more" lands inside the same dict as further fields.
    static std::string powerUp(int id, const std::string& coin, const std::string& stone,
                               const std::string& time, const std::string& more = "") {
        return "<key>" + std::to_string(id) + "</key><dict>" +
               names("Boost " + std::to_string(id), "ブースト", "About it") + field("coin", coin) +
               field("stone", stone) + field("time", time) + more + "</dict>\n";
    }
    // An entry for wallpapers and coin packs, which have no duration. The id becomes the table key
    // and also the end of the key that marks the item as owned, so id 1 is stored under
    // "shop_item_2_1".
    static std::string item(int id, int coin, int stone, const std::string& file,
                            const std::string& more = "") {
        return "<key>" + std::to_string(id) + "</key><dict>" +
               names("Item " + std::to_string(id), "品", "About it") + field("coin", coin) +
               field("stone", stone) + field("file", file) + more + "</dict>\n";
    }
    // An item with the two fields that lock it: the idol it belongs to, where 100 is the group,
    // and the level that idol must show.
    static std::string icon(int id, int coin, int stone, const std::string& file, int level,
                            int idol) {
        return item(id, coin, stone, file, field("level", level) + field("character", idol));
    }
    // The frame behind a row's price. Its picture tells which currencies the row shows and whether
    // a second line stands under the price.
    static gv::Texture2D* lineOf(const MyTableViewCell& cell) {
        return cell.getLineSprite()->texture();
    }
    // The cast gives null when the node is of another type, so T must match the label: the panel's
    // messages are LabelTTF and its numbers LabelBMFont.
    template <class T>
    static T* label(gv::Node* screen, const char* name) {
        return dynamic_cast<T*>(find(screen, name));
    }
    // A panel must be opened through this before its labels and buttons are read. Opening the same
    // row again builds the case anew, so a test can change the store between two calls.
    void openRow(ListScreen& list, int row) {
        tapRow(list, row);
        frames(30);  // the panel grows in
    }
    // The tap goes to the button's place on the screen, so it takes the same path as a finger. A
    // hidden button fails here, but the assertion leaves only this helper and the calling test
    // runs on.
    void press(gv::Node* screen, const char* button) {
        gv::Node* node = find(screen, button);
        ASSERT_TRUE(node && node->isVisible()) << button;
        tap(centreOf(node));
        frames();
    }
};

TEST_F(ShopListsTest, APowerUpRowShowsItsIconAndWhatItDoes) {
    // Only the first entry names a file. The "1" in it becomes the end of the picture's name,
    // shop_powerup_icon_1.png.
    writePlist("plist/shop_powerup.plist",
               powerUp(1, "800", "0", "3600", field("file", "1")) + powerUp(2, "0", "3", "10800"));
    auto* list = show<CB_ScrollPowerUpScene>("CB_ScrollPowerUpScene");
    MyTableViewCell* withIcon = list->cellAtRow(0);
    ASSERT_NE(withIcon, nullptr);
    EXPECT_EQ(withIcon->getImageSprite()->texture(), picture("shop/shop_powerup_icon_1.png"));
    EXPECT_TRUE(withIcon->getImageSprite()->isVisible());
    EXPECT_EQ(withIcon->getDescriptionString(), "About it");
    EXPECT_TRUE(withIcon->getDescriptionLabel()->isVisible());
    // The name above its description, the two centred on the row.
    const float nameBottom = withIcon->getTextLabel()->position().y;
    // A label's position is its lower edge and y grows upwards, so the top of the description is
    // its position plus its height. The name has to start above that.
    const float descriptionTop = withIcon->getDescriptionLabel()->position().y +
                                 withIcon->getDescriptionLabel()->contentSize().height;
    EXPECT_GT(nameBottom, descriptionTop);
    // The middle of the block that runs from the description's lower edge to the name's upper
    // edge. With edges at 15 and 55, for example, it is 15 + 40 / 2 = 35, the middle of the row;
    // half a point is allowed for rounding.
    EXPECT_NEAR(withIcon->getDescriptionLabel()->position().y +
                    (withIcon->getTextLabel()->position().y +
                     withIcon->getTextLabel()->contentSize().height -
                     withIcon->getDescriptionLabel()->position().y) /
                        2,
                35, 0.5);
    // One without a file has no picture and keeps its description.
    MyTableViewCell* bare = list->cellAtRow(1);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->getImageSprite()->isVisible());
    EXPECT_EQ(bare->getDescriptionString(), "About it");
}

TEST_F(ShopListsTest, PowerUpRowsShowTheirPriceAndDurationOrThatTheyRun) {
    // The four entries cover a coin price, a stone price, both together, and one with a duration
    // of 0, which is permanent.
    writePlist("plist/shop_powerup.plist",
               powerUp(1, "800", "0", "3600") + powerUp(2, "0", "3", "10800") +
                   powerUp(7, "100", "5", "600") + powerUp(8, "0", "10", "0"));
    // The second power-up ends 90 seconds from now, so it counts as running and its row shows the
    // caption in place of the price.
    store().setInt("shop_item_1_2", static_cast<int>(kNow) + 90);
    auto* list = show<CB_ScrollPowerUpScene>("CB_ScrollPowerUpScene");
    struct Case {
        int row;
        const char* price;
        const char* duration;
        const char* frame;
        Right right;
    };
    // Rows follow the ids, so row 2 is id 7 and row 3 is id 8. Durations are written in the
    // largest fitting unit: 3600 s is 1h, 10800 s is 3h and 600 s is 10min, while 0 gives no text.
    // Frames 5 and 6 carry a duration under coins or stones, and frame 3 holds a stone price
    // alone.
    const Case cases[] = {
        {0, "800", "1h", "common_scroll_table_line_5.png", Right::Price},
        {1, "3", "3h", "common_scroll_table_line_6.png", Right::Caption},
        {2, "5", "10min", "common_scroll_table_line_6.png", Right::Price},  // the stones
        {3, "10", "", "common_scroll_table_line_3.png", Right::Price},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MyTableViewCell* cell = list->cellAtRow(c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getDetail1String(), c.price);
        EXPECT_EQ(cell->getDetail2String(), c.duration);
        EXPECT_EQ(lineOf(*cell), picture(c.frame));
        EXPECT_EQ(right(*cell), c.right);
        // The caption's text is set on every row, running or not, so the text alone says nothing.
        // Which side is shown decides what the player sees.
        EXPECT_EQ(cell->getDetailString(), "Active");
    }
    // The permanent one's price stands alone in the middle of its frame; the
    // timed ones' on the upper of two lines.
    EXPECT_FLOAT_EQ(list->cellAtRow(3)->getDetail1Label()->position().y, 35 + 2.5f);
    // At 48 the price sits above the row's middle of 35, which leaves the lower line for the
    // duration.
    EXPECT_FLOAT_EQ(list->cellAtRow(0)->getDetail1Label()->position().y, 35 + 13);
}

TEST_F(ShopListsTest, BothPricesAreNeededAndBothCharged) {
    writePlist("plist/shop_powerup.plist", powerUp(7, "100", "5", "600"));
    // The coins are exactly enough and the stones one short of the 5 needed, so only the stones
    // can be the reason for the refusal.
    store().setInt("totalPoint", 100);
    store().setInt("totalStone", 4);
    auto* list = show<CB_ScrollPowerUpScene>("CB_ScrollPowerUpScene");
    openRow(*list, 0);
    EXPECT_EQ(label<gv::LabelTTF>(list, "popupText")->string(), "Not enough stones yet.");
    // The refused panel still shows the price in stones, so the player sees how many are needed.
    EXPECT_EQ(label<gv::LabelBMFont>(list, "subNum1Text")->string(), "5");
    press(list, "btnOk");
    // Neither the stones nor the end time have changed: closing a refusal with OK buys nothing.
    EXPECT_EQ(store().getInt("totalStone"), 4);
    EXPECT_EQ(store().getInt("shop_item_1_7"), 0);

    // One more stone makes both balances exactly enough. The screen is not rebuilt, so this also
    // shows that the panel reads the balance each time it opens.
    store().setInt("totalStone", 5);
    openRow(*list, 0);
    EXPECT_EQ(label<gv::LabelTTF>(list, "popupText")->string(), "Buy this power-up?");
    press(list, "btnYes");
    // Both balances fall to 0: 100 - 100 coins and 5 - 5 stones. Taking only one of the two prices
    // would leave the other balance untouched.
    EXPECT_EQ(store().getInt("totalPoint"), 0);
    EXPECT_EQ(store().getInt("totalStone"), 0);
    // What is stored is the second at which the power-up ends, not its length, so a running one
    // can be told by comparing with the clock.
    EXPECT_EQ(store().getInt("shop_item_1_7"), kNow + 600);
    // The row on the open screen changes from price to caption at once, without the list being
    // shown again.
    EXPECT_EQ(right(*list->cellAtRow(0)), Right::Caption);
}

TEST_F(ShopListsTest, APermanentItemOnceBoughtSaysSoWithoutATimeLine) {
    writePlist("plist/shop_powerup.plist", powerUp(8, "0", "10", "0"));
    store().setInt("totalStone", 10);
    auto* list = show<CB_ScrollPowerUpScene>("CB_ScrollPowerUpScene");
    openRow(*list, 0);
    // With a duration of 0 there is no time to show, so the panel leaves out its time line even
    // before the purchase.
    EXPECT_FALSE(find(list, "timeNode")->isVisible());
    press(list, "btnYes");
    // A permanent item is stored as 1, not as an end time. Read as a second it would lie far in
    // the past and the item would seem to have run out, so the duration of 0 has to be looked at
    // first.
    EXPECT_EQ(store().getInt("shop_item_1_8"), 1);
    EXPECT_EQ(store().getInt("totalStone"), 0);
    openRow(*list, 0);
    EXPECT_EQ(label<gv::LabelTTF>(list, "popupText")->string(), "This power-up is already active.");
    EXPECT_FALSE(find(list, "timeNode")->isVisible());
    EXPECT_FALSE(find(list, "btnYes")->isVisible());
    // An item without an end must not start the countdown that a timed power-up's panel runs.
    EXPECT_FALSE(list->isCountingDown());
}

TEST_F(ShopListsTest, ABrokenEntryIsRefusedAndNothingIsCharged) {
    // The first entry has a price that is no number, the second a negative duration. Both are
    // logged with the same words, although -60 can be read as a number.
    writePlist("plist/shop_powerup.plist",
               powerUp(1, "lots", "0", "3600") + powerUp(2, "800", "0", "-60"));
    store().setInt("totalPoint", 5000);
    auto* list = show<CB_ScrollPowerUpScene>("CB_ScrollPowerUpScene");
    // The lines are already there before any row is tapped, so the entries are checked as the
    // screen reads its table.
    EXPECT_TRUE(logged("plist/shop_powerup.plist: entry \"1\": \"coin\" is not a number"));
    EXPECT_TRUE(logged("plist/shop_powerup.plist: entry \"2\": \"time\" is not a number"));
    EXPECT_EQ(list->cellAtRow(0)->getDetail1String(), "-");
    // The 5000 coins would cover a price of 800, so the refusal comes from the entry and not from
    // the balance. Each panel is closed with OK before the next row is tapped.
    for (int row : {0, 1}) {
        openRow(*list, row);
        EXPECT_EQ(label<gv::LabelTTF>(list, "popupText")->string(),
                  "This one can't be bought right now.");
        EXPECT_FALSE(find(list, "btnYes")->isVisible());
        press(list, "btnOk");
    }
    EXPECT_EQ(store().getInt("totalPoint"), 5000);
    EXPECT_EQ(store().getInt("shop_item_1_1"), 0);
    EXPECT_EQ(store().getInt("shop_item_1_2"), 0);
}

TEST_F(ShopListsTest, TheGroupsIconIsRefusedInTheGroupsName) {
    writePlist("plist/shop_sns.plist", icon(111, 5000, 0, "100", 5, 100));
    // The level shown is one above the stored one, and the icon's level 5 is compared with the
    // shown 4. The coins below are enough, so only the level can refuse the icon.
    store().setInt("character_100_level", 3);  // shown as 4
    store().setInt("totalPoint", 5000);
    auto* list = show<CB_ScrollSnsIconScene>("CB_ScrollSnsIconScene");
    openRow(*list, 0);
    EXPECT_EQ(label<gv::LabelTTF>(list, "popupText")->string(),
              "The group's level is not high enough yet.");
    press(list, "btnOk");
    EXPECT_EQ(store().getInt("totalPoint"), 5000);
    // At the group's level 5 it is for sale.
    store().setInt("character_100_level", 4);
    // The same screen now finds stored level 4, shown as 5. A level equal to the icon's is enough.
    openRow(*list, 0);
    EXPECT_EQ(label<gv::LabelTTF>(list, "popupText")->string(), "Buy this icon?");
}

TEST_F(ShopListsTest, AWallpaperOrAnIconIsBoughtOnceForExactlyItsPrice) {
    writePlist("plist/shop_wallpaper.plist", item(1, 3000, 0, "1_1"));
    writePlist("plist/shop_sns.plist", icon(101, 0, 5, "1_1", 3, 1));
    store().setInt("character_1_level", 2);  // shown as 3, the icon's level
    // Both kinds of shop run through the same steps. The cases differ in the balance that pays,
    // coins or stones, and in the key that marks the item as owned.
    struct Case {
        const char* screen;
        const char* balance;
        int price;
        const char* ownedKey;
    };
    const Case cases[] = {
        {"CB_ScrollWallpaperScene", "totalPoint", 3000, "shop_item_2_1"},
        {"CB_ScrollSnsIconScene", "totalStone", 5, "shop_item_2_101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        freshScene();
        // The balance equals the price, so ending at 0 proves that exactly the price was taken.
        store().setInt(c.balance, c.price);
        auto* list = show<ListScreen>(c.screen);
        ASSERT_NE(list, nullptr);
        openRow(*list, 0);
        ASSERT_TRUE(find(list, "btnYes")->isVisible());
        gv::Node* yes = find(list, "btnYes");
        // The callback is called directly and not through a tap, so that the second call below
        // reaches it even while the panel is closing and the button may no longer take touches.
        list->btnYesCallback(yes);
        EXPECT_EQ(store().getInt(c.ownedKey), 1);
        EXPECT_EQ(store().getInt(c.balance), 0);
        // A second Yes (a double tap while the panel closes) charges nothing
        // more, whatever the balance.
        store().setInt(c.balance, 10 * c.price);
        list->btnYesCallback(yes);
        // The balance could pay ten times over and still stays at 30000 coins or 50 stones. What
        // stops the second charge is therefore not a lack of money.
        EXPECT_EQ(store().getInt(c.balance), 10 * c.price);
    }
}

TEST_F(ShopListsTest, AnIconRowReusedForAStonePricedIconShowsOneNumber) {
    std::string entries;
    // Twelve coin-priced icons stand before the stone-priced one, enough rows that scrolling to
    // the end takes cells which have already shown a coin price.
    for (int i = 1; i <= 12; ++i) entries += icon(100 + i, 1000, 0, "1_1", 3, 1);
    entries += icon(113, 0, 5, "1_2", 3, 1);
    writePlist("plist/shop_sns.plist", entries);
    auto* list = show<CB_ScrollSnsIconScene>("CB_ScrollSnsIconScene");
    MyTableViewCell* first = list->cellAtRow(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getDetail2String(), "1000");
    EXPECT_EQ(lineOf(*first), picture("common_scroll_table_line_1.png"));
    // Jumping to the end makes the table fill its cells again for the last rows. Whatever a filled
    // row doesn't set would still show the earlier icon's values.
    list->table()->setContentOffset(list->table()->maxContentOffset());
    MyTableViewCell* last = list->cellAtRow(12);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getDetail1String(), "5");
    // The coin price stood in the second number, so a reused cell has to clear it. Otherwise the
    // 1000 of an earlier row would stand beside the 5 stones.
    EXPECT_EQ(last->getDetail2String(), "");
    // A price alone sits 2.5 above the row's middle, as on the power-up rows, but these rows have
    // their middle at 42.5 and not at 35.
    EXPECT_FLOAT_EQ(last->getDetail1Label()->position().y, 42.5f + 2.5f);
    EXPECT_EQ(lineOf(*last), picture("common_scroll_table_line_3.png"));
    // The idol has no stored level and shows 1, below the icon's 3, so the row has the lock
    // picture for level 3 in place of the icon's own.
    EXPECT_EQ(last->getImageSprite()->texture(), picture("common_thumb_lock_3.png"));
    // Its panel shows the level and the price in stones.
    openRow(*list, 12);
    // For a locked icon the first number is the level needed and the second the price.
    EXPECT_EQ(label<gv::LabelBMFont>(list, "subNum1Text")->string(), "3");
    EXPECT_EQ(label<gv::LabelBMFont>(list, "subNum2Text")->string(), "5");
    // The first currency icon stands for stones and the second for coins; the one that doesn't
    // belong to the price stays hidden.
    EXPECT_TRUE(find(list, "popupIcon1")->isVisible());
    EXPECT_FALSE(find(list, "popupIcon2")->isVisible());
}

TEST_F(ShopListsTest, APremiumRowShowsOnlyThePricesTheWallpaperHas) {
    writePlist("plist/shop_wallpaper.plist",
               item(1, 3000, 0, "1_1") + item(2, 0, 10, "1_1") + item(3, 100, 5, "1_1"));
    auto* list = show<CB_ScrollPaidScene>("CB_ScrollPaidScene");
    struct Case {
        int row;
        const char* first;
        const char* second;
        const char* frame;
    } cases[] = {{0, "3000", "", "common_scroll_table_line_2.png"},
                 {1, "10", "", "common_scroll_table_line_3.png"},
                 {2, "5", "100", "common_scroll_table_line_9.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MyTableViewCell* cell = list->cellAtRow(c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getDetail1String(), c.first);
        EXPECT_EQ(cell->getDetail2String(), c.second);
        EXPECT_EQ(lineOf(*cell), picture(c.frame));
    }
    // The panel shows the same prices, each with its currency icon.
    struct Panel {
        int row;
        bool stones, coins;
    } panels[] = {{0, false, true}, {1, true, false}, {2, true, true}};
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.row);
        openRow(*list, p.row);
        EXPECT_EQ(find(list, "sub1Text")->isVisible(), p.stones);
        EXPECT_EQ(find(list, "stoneIcon")->isVisible(), p.stones);
        EXPECT_EQ(find(list, "sub2Text")->isVisible(), p.coins);
        EXPECT_EQ(find(list, "coinIcon")->isVisible(), p.coins);
        // A line alone sits midway between the layout's two (14 and -12).
        if (p.stones) {
            // With stones alone the line moves to (14 - 12) / 2 = 1; with both prices it keeps its
            // own place at 14.
            EXPECT_FLOAT_EQ(find(list, "sub1Text")->position().y, p.coins ? 14 : 1);
        }
        if (p.coins) {
            EXPECT_FLOAT_EQ(find(list, "sub2Text")->position().y, p.stones ? -12 : 1);
        }
        // A panel that only informs is closed with OK, one that asks with No. Either way nothing
        // is bought and the next row can be opened.
        press(list, find(list, "btnOk")->isVisible() ? "btnOk" : "btnNo");
    }
}

TEST_F(ShopListsTest, ACoinPackPictureSitsOnItsRowsOwnColour) {
    // The packs' pictures have clear ground: no square of the other row
    // colour behind them, on white rows or grey ones.
    writePlist("plist/coin.plist", item(1, 1000, 1, "1") + item(2, 5500, 5, "2"));
    auto* list = show<CB_ScrollCoinScene>("CB_ScrollCoinScene");
    // Two neighbouring rows are enough, as they have the two row colours.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        MyTableViewCell* cell = list->cellAtRow(row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getImageSprite()->texture(),
                  picture("scroll_coin_thumb_" + std::to_string(row + 1) + ".png"));
        EXPECT_EQ(cell->imageUnderlay(), nullptr);
    }
}

TEST_F(ShopListsTest, AMissingPictureIsLoggedAndLeavesAnEmptyFrame) {
    writePlist("plist/shop_wallpaper.plist",
               item(1, 0, 10, "1_1") + item(2, 3000, 0, "no_such_file"));
    writePlist("plist/shop_sns.plist", icon(101, 1000, 0, "no_such_file", 1, 1));
    // The icon counts as owned, so its row shows the icon itself and not a lock, and a tap on it
    // would save the picture.
    store().setInt("shop_item_2_101", 1);
    auto* wallpapers = show<CB_ScrollWallpaperScene>("CB_ScrollWallpaperScene");
    EXPECT_TRUE(
        logged("plist/shop_wallpaper.plist: entry \"2\": picture "
               "\"thumbnail/wallpaper/no_such_file.png\" is missing"));
    // A stone-priced wallpaper shows its stones, in the row and the panel.
    MyTableViewCell* stones = wallpapers->cellAtRow(0);
    EXPECT_EQ(stones->getDetail1String(), "10");
    EXPECT_EQ(lineOf(*stones), picture("common_scroll_table_line_3.png"));
    EXPECT_EQ(stones->getImageSprite()->texture(), picture("thumbnail/wallpaper/1_1.png"));
    openRow(*wallpapers, 0);
    EXPECT_EQ(label<gv::LabelBMFont>(wallpapers, "subNum1Text")->string(), "10");
    EXPECT_TRUE(find(wallpapers, "popupIcon1")->isVisible());
    EXPECT_FALSE(find(wallpapers, "popupIcon2")->isVisible());
    press(wallpapers, "btnOk");
    MyTableViewCell* missing = wallpapers->cellAtRow(1);
    // The sprite has no texture but keeps the thumbnail's size of 54 by 96, so the row looks like
    // its neighbours with an empty frame.
    EXPECT_EQ(missing->getImageSprite()->texture(), nullptr);
    EXPECT_EQ(missing->getImageSprite()->contentSize(), gv::Size(54, 96));
    openRow(*wallpapers, 1);
    // The panel's picture has no name to find it by; it is the child with tag 1.
    gv::Node* panelPicture = find(wallpapers, "popupNode")->getChildByTag(1);
    ASSERT_NE(panelPicture, nullptr);
    EXPECT_EQ(panelPicture->contentSize(), gv::Size(54, 96));

    freshScene();
    auto* icons = show<CB_ScrollSnsIconScene>("CB_ScrollSnsIconScene");
    EXPECT_TRUE(
        logged("plist/shop_sns.plist: entry \"101\": picture "
               "\"download/sns/sns_no_such_file.png\" is missing"));
    MyTableViewCell* owned = icons->cellAtRow(0);
    EXPECT_EQ(owned->getImageSprite()->texture(), nullptr);
    EXPECT_EQ(owned->getImageSprite()->contentSize(), gv::Size(64, 64));
    // Nothing to save: no message and no command.
    tapRow(*icons, 0);
    EXPECT_TRUE(gv::message_box::shown().empty());
    // The command would name a file that isn't there, so the tap has to end before it is sent.
    EXPECT_FALSE(sent("savePhoto@download/sns/sns_no_such_file.png"));
}

}  // namespace
}  // namespace glintvale

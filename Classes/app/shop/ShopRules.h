// The rules the shops share, as plain functions: whether the player can pay
// a price in coins and stones (and, for icons, has the idol's level), the
// refused panel's reasons in the order each shop gives them, and the price a
// row shows with its frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glintvale::shop {

// A price as its table gives it; nothing where the field is missing or not a
// whole number, and then the item is not for sale.
struct Price {
    std::optional<int> coin, stone;
    bool known() const { return coin.has_value() && stone.has_value(); }
};

struct Wallet {
    int coins = 0;
    int stones = 0;
};

// What a purchase lacks. The player with exactly the price lacks nothing.
struct Shortfall {
    bool level = false;
    bool stones = false;
    bool coins = false;
    bool any() const { return level || stones || coins; }
};
// An unknown part of the price counts as 0 here: callers refuse items that
// are not for sale before they ask.
Shortfall shortfall(Wallet wallet, const Price& price);
// Behind the level of the idol an icon shows: storedLevel is zero-based (the
// store's), requiredLevel as shown (the table's), so stored level 4 buys an
// icon of level 5.
Shortfall shortfall(Wallet wallet, const Price& price, int storedLevel, int requiredLevel);

// One line of the refused panel each, in order.
enum class Reason { Level, Stones, Coins };
// Power-ups and wallpapers: stones first, then coins.
std::vector<Reason> priceRefusal(const Shortfall& lacking);
// Icons: the level, then coins; stones only when nothing else is short.
std::vector<Reason> iconRefusal(const Shortfall& lacking);

// The texts of the three reasons in the device language.
struct ReasonTexts {
    std::string level, stones, coins;
};
// The reasons one a line.
std::string refusalText(const std::vector<Reason>& reasons, const ReasonTexts& texts);

// The strings key of the idol's name in the level reason: the group is
// named as "popup_buy_error_level_name_100_2".
std::string levelNameKey(int idol);

// What a row shows of a price in coins or stones, with the frame behind it:
// the stone price when there is one, else the coin price; "-" when the table
// does not say.
struct PriceLine {
    std::string text;
    bool inStones = false;
};
PriceLine priceLine(const Price& price);

}  // namespace glintvale::shop

// What the shop lists share on top of every list's base: the balances a
// panel is tested against, paying a price in both currencies through the
// header, the wallpapers' and icons' ownership flag, the refused panel's
// texts and the right of a row (its price frame or its caption).
#pragma once

#include <string>

#include "app/list/ListScreen.h"
#include "app/shop/ShopTables.h"

namespace glintvale {

class ShopList : public ListScreen {
protected:
    // Coins and stones as the header holds them.
    shop::Wallet wallet() const;
    // Each currency whose price is not 0, through the header. The price was
    // tested when the panel opened; nothing spends while it is open.
    void pay(const shop::Price& price);

    // Wallpapers and icons: "shop_item_2_<key>" is 1 once bought.
    static bool owned(const shop::ShopItem& item);
    static void own(const shop::ShopItem& item);

    static std::string localized(const std::string& key);
    // A level or price as a row or the panel shows it; "-" when the table
    // does not say.
    static std::string number(const std::optional<int>& value);
    // The refused panel's lines; the level line names `idol` (icons).
    static shop::ReasonTexts reasonTexts(int idol = 0);

    // The right of a row: the price frame (its picture and numbers) while
    // the item can be bought, the caption on its button once it is owned
    // or running.
    static void showPriceFrame(MyTableViewCell& cell, bool priceFrame);
    // The row's picture, or an empty frame of that size when it is missing.
    static void showPicture(MyTableViewCell& cell, const std::string& path, int row,
                            gv::Size frame);
};

}  // namespace glintvale

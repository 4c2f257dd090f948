/*
 * Gives the shop lists one way to read balances, take a price, keep an ownership flag and dress a
 * row. Balances and payments go through the header when there is one and to the store otherwise,
 * so wallet() and pay() agree on where the money is. Nothing here tests whether a price is
 * covered: a list must compare it with wallet() before it calls pay().
 */
#include "app/shop/ShopList.h"

#include "app/GameApp.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/list/ListRules.h"
#include "io/KeyValueStore.h"

namespace glintvale {

shop::Wallet ShopList::wallet() const {
    if (header()) return {header()->getPointFunction(), header()->getStoneFunction()};
    const auto& store = gv::KeyValueStore::shared();
    return {store.getInt(keys::kTotalPoint), store.getInt(keys::kTotalStone)};
}

void ShopList::pay(const shop::Price& price) {
    // A part the table does not give counts as 0 and is not charged, so the caller must first have
    // checked that the item is for sale.
    const int coins = price.coin.value_or(0), stones = price.stone.value_or(0);
    auto& store = gv::KeyValueStore::shared();
    if (coins != 0) {
        if (header())
            header()->usePointFunction(coins);
        else
            progress::payBalance(store, keys::kTotalPoint, coins);
    }
    if (stones != 0) {
        if (header())
            header()->useStoneFunction(stones);
        else
            progress::payBalance(store, keys::kTotalStone, stones);
    }
}

bool ShopList::owned(const shop::ShopItem& item) {
    return gv::KeyValueStore::shared().getInt(keys::collectionOwned(item.key)) == 1;
}

void ShopList::own(const shop::ShopItem& item) {
    auto& store = gv::KeyValueStore::shared();
    store.setInt(keys::collectionOwned(item.key), 1);
    store.flush();
}

std::string ShopList::localized(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

std::string ShopList::number(const std::optional<int>& value) {
    // Tests presence, not value: a price of 0 shows as "0".
    return value ? std::to_string(*value) : std::string("-");
}

shop::ReasonTexts ShopList::reasonTexts(int idol) {
    // Without an idol the level line stays empty; priceRefusal() never gives Reason::Level, so
    // wallpapers do not need it.
    return {idol == 0 ? std::string()
                      : strReplaceFunction(localized("popup_buy_error_level"), "%s",
                                           localized(shop::levelNameKey(idol))),
            localized("popup_buy_error_stone"), localized("popup_buy_error_coin")};
}

void ShopList::showPriceFrame(MyTableViewCell& cell, bool priceFrame) {
    // The two groups are set opposite to each other, so one call switches a row completely.
    cell.visibleLineFunction(priceFrame);
    cell.visibleDetail1Function(priceFrame);
    cell.visibleDetail2Function(priceFrame);
    cell.visibleDetailFunction(!priceFrame);
    cell.visibleIcon9Function(!priceFrame);
}

void ShopList::showPicture(MyTableViewCell& cell, const std::string& path, int row,
                           gv::Size frame) {
    if (path.empty())
        cell.setEmptyImage(frame, list::pictureMode(row));
    else
        cell.setImagePath(path, list::pictureMode(row));
}

}  // namespace glintvale

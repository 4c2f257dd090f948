/*
 * Sells packs of coins for stones from a list. Loading the screen reads the packs and builds the
 * table; a tapped row fills the panel and settles between an offer and a refusal; confirming adds
 * the coins and takes the stones. From tap to confirmation the choice is held as tappedRow_, an
 * index into packs_, so packs_ must not change while the panel is open.
 */
#include "CB_ScrollCoinScene/CB_ScrollCoinScene.h"

#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/list/ListRules.h"
#include "app/stage/StageTables.h"
#include "io/KeyValueStore.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
constexpr const char* kCaptionButton = "common_btn_gray_off.png";
constexpr const char* kStoneFrame = "common_scroll_table_line_3.png";
const gv::Size kFrame{56, 56};
const gv::Vec2 kPanelPicture{-65, 13};
}  // namespace

// Everything comes from the list's shared table.
const LayoutBindings<CB_ScrollCoinScene> CB_ScrollCoinScene::kBindings{};

void CB_ScrollCoinScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kCoin));
    preparePanel();
    // Read before buildTable, because rowCount() is the size of packs_: until then the list has no
    // rows.
    packs_ = shop::readShopItems(stage::readDataTable(shop::kCoinTable),
                                 GameApp::shared()->LocalizedCountry(), shop::kCoinTable,
                                 shop::kCoinPackPicture);
    buildTable(false);
    addBars(localized("global_title_shop_coin"), {255, 255, 255}, {236, 108, 32},
            TitleLeftMode::Home, TitleRightMode::StoneShop);
}

void CB_ScrollCoinScene::fillRow(MyTableViewCell& cell, int row) {
    const shop::ShopItem& pack = packs_.at(static_cast<std::size_t>(row));
    cell.setTextString(pack.name);
    cell.setDetailString(localized("popup_bought"));
    // The coin part is 0 because pack.price.coin is what the buyer receives, not what the pack
    // costs.
    cell.setDetail1String(shop::priceLine({0, pack.price.stone}).text);
    cell.setLineImagePath(kStoneFrame);
    cell.setIconImagePath(kCaptionButton);
    // A pack's picture is drawn on clear ground: it sits on the row's own
    // colour, not on a square of the other row colour.
    if (pack.picture.empty())
        cell.setEmptyImage(kFrame, list::kNoUnderlay);
    else
        cell.setImagePath(pack.picture, list::kNoUnderlay);
    // Packs are never used up: always the price, never a caption.
    cell.visibleLineFunction(true);
    cell.visibleDetail1Function(true);
    cell.visibleDetailFunction(false);
    cell.visibleIcon9Function(false);
}

void CB_ScrollCoinScene::rowTapped(MyTableViewCell&, int row) {
    const shop::ShopItem& pack = packs_.at(static_cast<std::size_t>(row));
    setPanelPicture(pack.picture, kPanelPicture, std::nullopt, kFrame);
    if (subText_) subText_->setString(pack.description);
    if (nameText_) nameText_->setString(pack.name);
    if (subNum1Text_) subNum1Text_->setString(shop::priceLine({0, pack.price.stone}).text);
    // forSale() has to come first, since the next two branches dereference price.stone and
    // price.coin. A player with 2 stones who taps a pack for 3 is refused for the stones, and the
    // room for more coins is not looked at.
    if (!pack.forSale())
        openPanel(PanelCase::Refuse, localized("popup_buy_error_unavailable"));
    else if (wallet().stones < *pack.price.stone)
        openPanel(PanelCase::Refuse, localized("popup_buy_error_stone"));
    else if (!progress::fitsBalance(wallet().coins, *pack.price.coin))
        openPanel(PanelCase::Refuse, localized("popup_buy_error_coin_full"));
    else
        openPanel(PanelCase::Offer, localized("popup_buy_title_coin"));
}

void CB_ScrollCoinScene::confirmPurchase() {
    // operator[] below does not check its index, so a negative row or one past the end stops here.
    if (tappedRow_ < 0 || tappedRow_ >= rowCount()) return;
    const shop::ShopItem& pack = packs_[static_cast<std::size_t>(tappedRow_)];
    if (!pack.forSale()) return;
    const int coins = *pack.price.coin, stones = *pack.price.stone;
    if (!progress::fitsBalance(wallet().coins, coins)) return;  // the panel refused it
    // With a header the balances change through it; without one the same amounts go straight to
    // the store. A pack for 0 stones skips the payment on both paths.
    if (CB_GlobalHeaderNode* bar = header()) {
        bar->savePointFunction(coins);
        bar->resetPointFunction();
        if (stones != 0) bar->useStoneFunction(stones);
    } else {
        auto& store = gv::KeyValueStore::shared();
        progress::addBalance(store, keys::kTotalPoint, coins);
        if (stones != 0) progress::payBalance(store, keys::kTotalStone, stones);
    }
    gv::message_box::show(localized("popup_buy_finish"), "");
}

}  // namespace glintvale

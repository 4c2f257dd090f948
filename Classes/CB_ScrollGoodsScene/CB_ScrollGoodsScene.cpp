/*
 * Lists one goods table and lets the player make an item or buy its recipe. initFunction reads the
 * table and builds the list, so goods_ is empty until it has run. A tapped row opens the make
 * popup if the item is owned and usable, otherwise the buy popup. Making hands shelf_, table_ and
 * count_ to the goods rules and leaves for the goods floor, while buying stays here and redraws
 * the row. The steps after a tap find their item again through tappedRow_, and the coins they
 * compare come from the header.
 */
#include "CB_ScrollGoodsScene/CB_ScrollGoodsScene.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Idols.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/goods/Shelves.h"
#include "app/list/ListRules.h"
#include "app/stage/StageClock.h"
#include "app/stage/StageTables.h"
#include "io/KeyValueStore.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
// The make buttons lie over the list, so they are asked before it.
constexpr int kMakeButtonPriority = -129;
constexpr std::uint8_t kDisabledOpacity = 125;
constexpr gv::Color3B kTitleText{77, 77, 77};
constexpr gv::Color3B kTitleBar{192, 226, 223};
constexpr gv::Color3B kOfferColour{95, 95, 95};
constexpr gv::Color3B kRefuseColour{255, 0, 0};
const gv::Vec2 kPopupPicture{-65, 13};
const gv::Size kPopupPictureSize{80, 60};

std::string localized(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

gv::KeyValueStore& store() {
    return gv::KeyValueStore::shared();
}

// A null node is skipped, here and in setText, so the popup code can address its nodes without
// testing each one.
void show(gv::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setText(gv::Label* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

using Catalogue = CB_ScrollGoodsScene;

// Only the three make buttons are members of this class. btnAdd_ and btnSubstract_ are inherited,
// although their handlers are bound here.
const LayoutBindings<Catalogue> Catalogue::kBindings{
    .members = {{"btnAll", &Catalogue::btnAll_},
                {"btnOne", &Catalogue::btnOne_},
                {"btnCancel", &Catalogue::btnCancel_}},
    .menuHandlers = {{"btnAddCallback", &Catalogue::btnAddCallback},
                     {"btnSubstractCallback", &Catalogue::btnSubstractCallback},
                     // The group's tab has no member; its tag is 100.
                     {"btnTab6Callback", &Catalogue::btnGroupTabCallback}},
    .controlHandlers = {{"btnAllCallback", &Catalogue::btnAllCallback},
                        {"btnOneCallback", &Catalogue::btnOneCallback},
                        {"btnCancelCallback", &Catalogue::btnCancelCallback}},
};

void CB_ScrollGoodsScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kGoodsList));
    preparePanel();
    const std::pair<gv::ControlButton*, const char*> makeButtons[] = {
        {btnAll_.get(), "goods_btn_all"},
        {btnOne_.get(), "goods_btn_one"},
        {btnCancel_.get(), "goods_btn_cancel"}};
    for (const auto& [button, title] : makeButtons) {
        if (!button) continue;
        button->setTouchPriority(kMakeButtonPriority);
        button->setTitleForState(localized(title), gv::ControlButton::State::Normal);
    }
    // count_ and its label are separate, so whoever changes one must set the other.
    count_ = 1;
    setText(makeNumText_.get(), "1");
    showHintOnce(keys::kHintGoodsFlg, "goods_howto_make");
}

// Opens the catalogue on a table for one shelf. A table number that is no entry falls back to the
// first solo idol, and as table_ is settled first, the file name, tabs, title and achievement all
// follow the corrected number.
void CB_ScrollGoodsScene::initFunction(int shelf, int table) {
    shelf_ = shelf;
    table_ = idols::isEntry(table) ? table : idols::kSolos.front();
    const std::string name = goods::goodsTableName(table_);
    goods_ = goods::readGoodsTable(stage::readDataTable(name), table_,
                                   GameApp::shared()->LocalizedCountry(), name);
    fillTabs(table_);
    buildTable(true);
    addBars(localized("global_title_goods_" + std::to_string(table_)), kTitleText, kTitleBar,
            TitleLeftMode::Goods);
    // Comes after addBars because the share is shown on the title bar.
    setHaveNumFunction();
    // Stores table_ rather than the argument, so a rejected number is not remembered.
    store().setInt(keys::kNowGoodsPageNum, table_);
    store().flush();
}

bool CB_ScrollGoodsScene::owned(const goods::GoodsItem& item) const {
    return goods::itemOwned(store(), table_, item);
}

// Counts afresh over the whole table, on opening and again after a purchase. Items that are owned
// but not usable count too, although their rows look locked.
void CB_ScrollGoodsScene::setHaveNumFunction() {
    int ownedItems = 0;
    for (const goods::GoodsItem& item : goods_.items)
        if (owned(item)) ++ownedItems;
    reportCollection(ownedItems, keys::achievementCompleteGoods(table_),
                     achievement::completeGoods(table_));
}

// --- rows ----------------------------------------------------------------------------

void CB_ScrollGoodsScene::fillRow(MyTableViewCell& cell, int row) {
    const goods::GoodsItem& item = goods_.items[static_cast<std::size_t>(row)];
    cell.setIconImagePath("common_btn_gray_off.png");
    // Owning is not enough: an owned item that is not usable still gets the locked draft row, and
    // a tap on it is refused as unavailable. Both branches write the same fields, blanks included,
    // because confirmPurchase calls this again on a cell that still shows the draft.
    if (owned(item) && item.usable) {
        cell.setTextString(item.name);
        cell.setDetail1String(getTimeStrFunction(item.timeMake));
        cell.setDetail2String(std::to_string(item.coinMake));
        cell.setDetail3String(std::to_string(item.coinSell));
        cell.setDetail1SubString(" ");
        cell.setDetail2SubString(localized("popup_buy_make_coin"));
        cell.setDetail3SubString(localized("popup_buy_sell_coin"));
        cell.setImagePath(goods::goodsPicture(table_, item.file), list::pictureMode(row));
        cell.setLineImagePath("common_scroll_table_line_4.png");
    } else {
        cell.setTextString(fillFormat(localized("goods_scroll_draft"), {item.name}));
        cell.setDetail1String(std::to_string(item.level));
        cell.setDetail2String(std::to_string(item.coin));
        cell.setDetail3String(" ");
        cell.setDetail1SubString(" ");
        cell.setDetail2SubString(" ");
        cell.setDetail3SubString(" ");
        cell.setImagePath("common_thumb_lock_1.png", list::pictureMode(row));
        cell.setLineImagePath("common_scroll_table_line_1.png");
    }
    cell.visibleLineFunction(true);
    // The list holds pointers to member functions, so each of the six detail columns is switched
    // on by the same call; unused ones stay visible but contain a space.
    for (auto visible :
         {&MyTableViewCell::visibleDetail1Function, &MyTableViewCell::visibleDetail2Function,
          &MyTableViewCell::visibleDetail3Function, &MyTableViewCell::visibleDetail1SubFunction,
          &MyTableViewCell::visibleDetail2SubFunction, &MyTableViewCell::visibleDetail3SubFunction})
        (cell.*visible)(true);
    cell.visibleDetailFunction(false);
    cell.visibleIcon9Function(false);
}

// Null when tappedRow_ lies outside the list. The pointer leads into goods_.items, so it holds
// only as long as that vector is left alone.
const goods::GoodsItem* CB_ScrollGoodsScene::tappedItem() const {
    if (tappedRow_ < 0 || tappedRow_ >= rowCount()) return nullptr;
    return &goods_.items[static_cast<std::size_t>(tappedRow_)];
}

// Uses tappedRow_ instead of its arguments, so the row must be stored there before this is called.
void CB_ScrollGoodsScene::rowTapped(MyTableViewCell&, int) {
    const goods::GoodsItem* item = tappedItem();
    if (!item) return;
    setText(nameText_.get(), item->name);
    // The same test as in fillRow, so the popup matches what the row shows.
    if (owned(*item) && item->usable)
        openMakePopup(*item);
    else
        openBuyPopup(*item);
}

// Enabled state and opacity are restored even when hiding: setNowPopupTextFunction may have dimmed
// two of the buttons for the previous item, and that must not carry over to the next.
void CB_ScrollGoodsScene::showMakeButtons(bool shown) {
    for (gv::ControlButton* button : {btnAll_.get(), btnOne_.get(), btnCancel_.get()}) {
        if (!button) continue;
        button->setVisible(shown);
        button->setEnabled(true);
        button->setOpacity(255);
    }
}

// The first figure of the popup is a making time in one mode and a level in the other, so the
// clock and level icons are shown in turn.
void CB_ScrollGoodsScene::showMakeRow(bool shown) {
    show(sub3Node_.get(), shown);
    show(makeNumText_.get(), shown);
    show(btnAdd_.get(), shown);
    show(btnSubstract_.get(), shown);
    show(popupIconClock_.get(), shown);
    show(popupIconLevel_.get(), !shown);
}

void CB_ScrollGoodsScene::openMakePopup(const goods::GoodsItem& item) {
    count_ = 1;
    setText(makeNumText_.get(), "1");
    setText(sub1Text_.get(), localized("popup_buy_goods_time"));
    setText(sub2Text_.get(), localized("popup_buy_make_coin"));
    setText(sub3Text_.get(), localized("popup_buy_sell_coin"));
    setText(subNum1Text_.get(), getTimeStrFunction(item.timeMake));
    setText(subNum2Text_.get(), std::to_string(item.coinMake));
    setText(subNum3Text_.get(), std::to_string(item.coinSell));
    showMakeRow(true);
    show(subText_.get(), false);
    setPanelPicture(goods::goodsPicture(table_, item.file), kPopupPicture, kPopupPictureSize,
                    kPopupPictureSize);
    // Tests the price of one unit, as the count was just set back to 1. Without a header nothing
    // counts as affordable.
    const bool affordable = header() && header()->getPointFunction() >= item.coinMake;
    if (!affordable) {
        openPanel(PanelCase::Refuse, localized("popup_buy_error_coin"));
        showMakeButtons(false);
        return;
    }
    openPanel(PanelCase::Notice, localized("popup_buy_title_goods_make"));
    // Hidden after openPanel so that this has the last word: the make buttons take the place of
    // the OK button.
    show(btnOk_.get(), false);
    showMakeButtons(true);
}

// Shows a recipe's level and price, then refuses or offers it. The make row and make buttons are
// hidden first, since the same panel may have served a make popup before.
void CB_ScrollGoodsScene::openBuyPopup(const goods::GoodsItem& item) {
    setText(sub1Text_.get(), "");
    setText(sub2Text_.get(), "");
    setText(sub3Text_.get(), "");
    setText(subNum1Text_.get(), std::to_string(item.level));
    setText(subNum2Text_.get(), std::to_string(item.coin));
    showMakeRow(false);
    show(subText_.get(), false);
    showMakeButtons(false);
    // A missing header counts as no coins, so a recipe with a price is then refused.
    const int coins = header() ? header()->getPointFunction() : 0;
    const int storedLevel = store().getInt(keys::characterLevel(table_));
    const list::PurchaseCheck check =
        list::checkPurchase(coins, item.coin, storedLevel, item.level);
    if (!item.usable || !check.possible()) {
        setPanelPicture("common_thumb_lock_1.png", kPopupPicture, std::nullopt, kPopupPictureSize);
        // The level message has a %s for the idol's name, which is looked up by table number.
        const std::string levelText =
            strReplaceFunction(localized("popup_buy_error_level"), "%s",
                               localized("popup_buy_error_level_name_" + std::to_string(table_)));
        // An unusable item is reported as unavailable whatever the coins and level; only a usable
        // one gets the reason found by checkPurchase.
        openPanel(PanelCase::Refuse,
                  item.usable
                      ? list::refusalText(check, levelText, localized("popup_buy_error_coin"))
                      : localized("popup_buy_error_unavailable"));
        return;
    }
    setPanelPicture(goods::goodsPicture(table_, item.file), kPopupPicture, kPopupPictureSize,
                    kPopupPictureSize);
    setText(subText_.get(),
            fillFormat(localized("popup_buy_goods_sub"),
                       {getTimeStrFunction(item.timeMake), std::to_string(item.coinMake),
                        std::to_string(item.coinSell)}));
    show(subText_.get(), true);
    openPanel(PanelCase::Offer, localized("popup_buy_title_goods_buy"));
}

// --- the count and the making orders ----------------------------------------------------

void CB_ScrollGoodsScene::setNowPopupTextFunction() {
    const goods::GoodsItem* item = tappedItem();
    if (!item) return;
    // A table may price an item near the largest int: the totals are wider.
    const std::int64_t seconds = std::int64_t{item->timeMake} * count_;
    const std::int64_t price = std::int64_t{item->coinMake} * count_;
    // getTimeStrFunction is given an int, so the total is capped: 3 units of 1000000000 seconds
    // make 3000000000, shown as INT_MAX, 2147483647. The price needs no cap, as it is printed from
    // the wide value.
    setText(subNum1Text_.get(),
            getTimeStrFunction(static_cast<int>(std::min<std::int64_t>(seconds, INT_MAX))));
    setText(subNum2Text_.get(), std::to_string(price));
    setText(subNum3Text_.get(), std::to_string(std::int64_t{item->coinSell} * count_));
    const bool affordable = header() && header()->getPointFunction() >= price;
    if (popupText_) {
        popupText_->setColor(affordable ? kOfferColour : kRefuseColour);
        popupText_->setString(
            localized(affordable ? "popup_buy_title_goods_make" : "popup_buy_error_coin"));
    }
    for (gv::ControlButton* button : {btnOne_.get(), btnAll_.get()}) {
        if (!button) continue;
        button->setEnabled(affordable);
        button->setOpacity(affordable ? 255 : kDisabledOpacity);
    }
}

void CB_ScrollGoodsScene::btnSubstractCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        // The count stops at 1, and the figures are refreshed even if it did not move.
        if (count_ > 1) --count_;
        setText(makeNumText_.get(), std::to_string(count_));
        setNowPopupTextFunction();
    });
}

void CB_ScrollGoodsScene::btnAddCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        if (count_ < goods::kMaxUnits) ++count_;
        setText(makeNumText_.get(), std::to_string(count_));
        setNowPopupTextFunction();
    });
}

void CB_ScrollGoodsScene::btnOneCallback(gv::Ref* sender) {
    const goods::GoodsItem* item = tappedItem();
    if (!item) return;
    // The order covers count_ units on the shelf the catalogue was opened for. If it fails, 0
    // shelves are passed on: the floor opens all the same, but the header is not refreshed.
    const bool started = goods::startMaking(store(), shelf_, table_, *item, count_,
                                            stage::StageClock::current().now);
    backToTheFloor(sender, started ? 1 : 0);
}

void CB_ScrollGoodsScene::btnAllCallback(gv::Ref* sender) {
    const goods::GoodsItem* item = tappedItem();
    if (!item) return;
    // shelf_ plays no part here: the rules look for empty shelves themselves, each given count_
    // units, and return how many were started.
    backToTheFloor(sender, goods::startMakingOnEmptyShelves(store(), table_, *item, count_,
                                                            stage::StageClock::current().now));
}

void CB_ScrollGoodsScene::backToTheFloor(gv::Ref* sender, int shelvesStarted) {
    // Disabled before the screen changes, so a second tap during the transition cannot place
    // another order. A sender that is not a ControlButton gives null and is passed over.
    if (auto* button = dynamic_cast<gv::ControlButton*>(sender)) button->setEnabled(false);
    closePanel();
    if (shelvesStarted > 0 && header()) header()->resetPointFunction();
    showScreen("CB_GoodsScene", ScreenMove::Replace, 0.5f, {}, this);
}

void CB_ScrollGoodsScene::btnCancelCallback(gv::Ref* sender) {
    pressButton(sender, [this] { closePanel(); });
}

// --- buying a recipe and the tabs -------------------------------------------------------

void CB_ScrollGoodsScene::confirmPurchase() {
    const goods::GoodsItem* item = tappedItem();
    // buyRecipe makes the purchase as well as testing it; when it returns false, nothing on the
    // screen changes and no message appears.
    if (!item || !goods::buyRecipe(store(), table_, *item)) return;
    if (header()) header()->resetPointFunction();
    // The item is owned now, so filling the same cell again turns a usable draft into a row that
    // can be made. Without a cell for the row there is nothing to redraw.
    if (MyTableViewCell* cell = cellAtRow(tappedRow_)) {
        cell->setLayerColor(list::rowColour(tappedRow_));
        fillRow(*cell, tappedRow_);
    }
    gv::message_box::show(localized("popup_buy_finish_goods"), "");
    setHaveNumFunction();
}

void CB_ScrollGoodsScene::btnGroupTabCallback(gv::Ref* sender) {
    pressButton(sender,
                [] { gv::message_box::show(localized("character_100_error_android"), ""); });
}

void CB_ScrollGoodsScene::openTab(int table) {
    // A tab opens a new catalogue in place of this one, so the count starts at 1 again. The shelf
    // is copied first so that the lambda does not hold a pointer to the screen being replaced.
    const int shelf = shelf_;
    showScreenOf<CB_ScrollGoodsScene>(
        className(), ScreenMove::Replace, 0,
        [shelf, table](CB_ScrollGoodsScene* catalogue) { catalogue->initFunction(shelf, table); },
        this, false);
}

}  // namespace glintvale

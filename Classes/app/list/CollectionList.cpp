/*
 * Shows one idol's items as rows and turns a tap into either a choice or a purchase.
 * loadCollection has to run first, as it sets both the idol and the items that the row methods
 * use. Ownership and choice are not cached here: they are read from the store under keys supplied
 * by kind(), so a write there shows in the next isUsable or isChosen. A tap on a locked row goes
 * through offerOrRefuse, and confirmPurchase completes the sale for the tapped row.
 */
#include "app/list/CollectionList.h"

#include "app/GameApp.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/list/ListRules.h"
#include "app/stage/StageTables.h"
#include "io/KeyValueStore.h"
#include "scene/Texture.h"

namespace glintvale {

namespace {
constexpr const char* kCaptionButton = "common_btn_brown_off.png";
constexpr const char* kPriceFrame = "common_scroll_table_line_1.png";

std::string localized(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

// A value the table lacks becomes blank text, so it cannot be mistaken for a price or level of 0.
std::string number(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}
}  // namespace

// The idol and its items change together, since every store key is built from idol_ and an item's
// key.
void CollectionList::loadCollection(int idol) {
    idol_ = idol;
    const std::string name = kind().tableName(idol);
    items_ = list::readItems(stage::readDataTable(name), kind().table,
                             GameApp::shared()->LocalizedCountry(), name);
}

// Only a stored 1 counts as bought; any other value leaves the item locked unless it is open.
bool CollectionList::isUsable(const list::Item& item) const {
    return item.open || gv::KeyValueStore::shared().getInt(kind().ownedKey(idol_, item.key)) == 1;
}

// One key per idol holds the chosen item, so choosing another replaces it without a separate step
// to clear the old one.
bool CollectionList::isChosen(const list::Item& item) const {
    return gv::KeyValueStore::shared().getString(kind().chosenKey(idol_)) == item.key;
}

bool CollectionList::rowIsUsable(int row) const {
    return isUsable(items_.at(static_cast<std::size_t>(row)));
}

// The lock picture sets the size for empty frames and the panel, which keeps items without a
// picture in line with locked ones. If it cannot be loaded, a default size is returned.
gv::Size CollectionList::frameSize() const {
    gv::Texture2D* lock = gv::TextureCache::instance().addImage(kind().lockPicture);
    return lock ? lock->contentSize() : gv::Size();
}

void CollectionList::showThumbnail(MyTableViewCell& cell, const list::Item& item, int row) const {
    if (item.thumbnail.empty())
        cell.setEmptyImage(frameSize(), list::pictureMode(row));
    else
        cell.setImagePath(item.thumbnail, list::pictureMode(row));
}

void CollectionList::fillRow(MyTableViewCell& cell, int row) {
    const list::Item& item = items_.at(static_cast<std::size_t>(row));
    cell.setTextString(item.name);
    cell.setInfoTextString(item.info);
    cell.setDetailString(localized("popup_selecting"));
    cell.setDetail1String(number(item.level));
    cell.setDetail2String(number(item.coin));
    cell.setIconImagePath(kCaptionButton);
    cell.setLineImagePath(kPriceFrame);
    cell.setInfoImagePath(kind().infoPicture);

    // Each optional part below is explicitly shown or hidden, so refilling a cell leaves nothing
    // visible from its previous row.
    const list::RowLook look = list::rowLook(isUsable(item), isChosen(item));
    if (look.locked)
        cell.setImagePath(kind().lockPicture, list::pictureMode(row));
    else
        showThumbnail(cell, item, row);
    cell.visibleInfoFunction(true);
    cell.visibleInfoTextFunction(true);
    cell.visibleLineFunction(look.priceFrame);
    cell.visibleDetail1Function(look.priceFrame);
    cell.visibleDetail2Function(look.priceFrame);
    cell.visibleDetailFunction(look.caption);
    cell.visibleIcon9Function(look.caption);
}

void CollectionList::rowTapped(MyTableViewCell&, int row) {
    const list::Item& item = items_.at(static_cast<std::size_t>(row));
    if (isUsable(item)) {
        auto& store = gv::KeyValueStore::shared();
        // Stored before selectingCellFunction runs, so isChosen already answers for the new row by
        // then.
        store.setString(kind().chosenKey(idol_), item.key);
        store.flush();
        selectingCellFunction(row);
        return;
    }
    offerOrRefuse(item);
}

void CollectionList::offerOrRefuse(const list::Item& item) {
    // The header's balance takes precedence over the stored one, and confirmPurchase pays from the
    // same source, so check and payment agree.
    const int coins = header() ? header()->getPointFunction()
                               : gv::KeyValueStore::shared().getInt(keys::kTotalPoint);
    const int level = gv::KeyValueStore::shared().getInt(keys::characterLevel(idol_));
    // An item whose price or level the table does not say is not for sale.
    const list::PurchaseCheck check =
        item.forSale() ? list::checkPurchase(coins, *item.coin, level, *item.level)
                       : list::PurchaseCheck{};
    // forSale() is tested before price and level are dereferenced, and again here so that the
    // default check can never lead to an offer.
    const bool possible = item.forSale() && check.possible();

    // The thumbnail appears only with an offer; a refusal shows the lock picture.
    setPanelPicture(possible ? item.thumbnail : kind().lockPicture, kind().panelPicture,
                    kind().panelPictureSize, frameSize());
    if (nameText_) nameText_->setString(item.name);
    if (subText_) subText_->setString(item.description);
    if (subNum1Text_) subNum1Text_->setString(number(item.level));
    if (subNum2Text_) subNum2Text_->setString(number(item.coin));
    if (infoText_) infoText_->setString(item.info);
    if (kind().clearsPanelCaptions) {
        if (sub1Text_) sub1Text_->setString("");
        if (sub2Text_) sub2Text_->setString("");
    }

    if (possible) {
        openPanel(PanelCase::Offer, localized(kind().purchaseTitle));
    } else if (!item.forSale()) {
        openPanel(PanelCase::Refuse, localized("popup_buy_error_unavailable"));
    } else {
        // The level message names the idol through a key ending in its number, such as
        // "popup_buy_error_level_name_2" for idol 2.
        const std::string levelText =
            strReplaceFunction(localized("popup_buy_error_level"), "%s",
                               localized("popup_buy_error_level_name_" + std::to_string(idol_)));
        openPanel(PanelCase::Refuse,
                  list::refusalText(check, levelText, localized("popup_buy_error_coin")));
    }
}

void CollectionList::confirmPurchase() {
    // The row is checked against the current items because it is used as an unchecked index just
    // below.
    if (tappedRow_ < 0 || tappedRow_ >= rowCount()) return;
    const list::Item& item = items_[static_cast<std::size_t>(tappedRow_)];
    // The price was checked when the panel opened; nothing spends meanwhile.
    auto& store = gv::KeyValueStore::shared();
    if (header())
        header()->usePointFunction(item.coin.value_or(0));
    else
        progress::payBalance(store, keys::kTotalPoint, item.coin.value_or(0));
    // Buying also chooses the item. Both are written before the row and the count are refreshed,
    // since those read the store.
    store.setInt(kind().ownedKey(idol_, item.key), 1);
    store.setString(kind().chosenKey(idol_), item.key);
    store.flush();
    // The row was filled with the lock picture, so its thumbnail has to be set now; without a cell
    // for the row there is nothing to update.
    if (MyTableViewCell* cell = cellAtRow(tappedRow_)) showThumbnail(*cell, item, tappedRow_);
    selectingCellFunction(tappedRow_);
    setHaveNumFunction();
}

// Counts open items along with bought ones: 2 open and 3 bought out of 10 report 5. It must run
// after the owned key is written, or the new item is missed.
void CollectionList::setHaveNumFunction() {
    int usable = 0;
    for (const list::Item& item : items_)
        if (isUsable(item)) ++usable;
    reportCollection(usable, kind().achievementKey(idol_), kind().achievementId(idol_));
}

}  // namespace glintvale

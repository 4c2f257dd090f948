/*
 * Fills the rows of a wallpaper list, shows the tapped wallpaper in the panel and sells it.
 * Pictures, frames and the one-price or two-price layout come from kind(), the items from
 * loadWallpapers, which has to run before there are rows. A tap goes to rowTapped, which fills the
 * panel and opens it as an offer or a refusal; confirmPurchase then pays for the row in tappedRow_
 * and marks it owned. Row numbers are indexes into wallpapers_.
 */
#include "app/shop/WallpaperList.h"

#include "app/GameApp.h"
#include "app/stage/StageTables.h"

namespace glintvale {

namespace {
constexpr const char* kCaptionButton = "common_btn_gray_off.png";
constexpr const char* kCoinFrame = "common_scroll_table_line_2.png";
constexpr const char* kStoneFrame = "common_scroll_table_line_3.png";
constexpr const char* kBothPricesFrame = "common_scroll_table_line_9.png";
}  // namespace

void WallpaperList::loadWallpapers() {
    wallpapers_ = shop::readShopItems(stage::readDataTable(shop::kWallpaperTable),
                                      GameApp::shared()->LocalizedCountry(), shop::kWallpaperTable,
                                      kind().picture);
}

void WallpaperList::fillRow(MyTableViewCell& cell, int row) {
    const shop::ShopItem& wallpaper = wallpapers_.at(static_cast<std::size_t>(row));
    cell.setTextString(wallpaper.name);
    cell.setDetailString(localized("popup_save"));
    // The premium list shows both prices where an item has both, otherwise
    // only the one it has (never a "0" for the other).
    if (kind().bothPrices && wallpaper.price.stone.value_or(0) > 0 &&
        wallpaper.price.coin.value_or(0) > 0) {
        cell.setDetail1String(number(wallpaper.price.stone));
        cell.setDetail2String(number(wallpaper.price.coin));
        cell.setLineImagePath(kBothPricesFrame);
    } else {
        const shop::PriceLine price = shop::priceLine(wallpaper.price);
        cell.setDetail1String(price.text);
        // Cleared so that a cell filled before with two prices does not keep its second number.
        cell.setDetail2String("");
        cell.setLineImagePath(price.inStones ? kStoneFrame : kCoinFrame);
    }
    showPicture(cell, wallpaper.picture, row, kind().frame);
    cell.setIconImagePath(kCaptionButton);
    showPriceFrame(cell, !owned(wallpaper));
}

// With an unknown price both lines stay visible, and the known() test must come first because the
// optionals are dereferenced after it. A price of 0 stones and 500 coins hides the stone line and
// puts the coin line in the middle.
void WallpaperList::showPanelPrice(const shop::ShopItem& wallpaper) {
    if (kind().bothPrices) {
        if (sub1Text_) sub1Text_->setString(number(wallpaper.price.stone));
        if (sub2Text_) sub2Text_->setString(number(wallpaper.price.coin));
        // As in the row: both lines where the wallpaper has both prices,
        // else only the line of the one it has, between the two places.
        const bool both =
            !wallpaper.price.known() || (*wallpaper.price.stone > 0 && *wallpaper.price.coin > 0);
        const bool inStones = shop::priceLine(wallpaper.price).inStones;
        // The heights are read once, before showPriceLine first moves the lines. With lines at 40
        // and 20, a single price goes to 30; reading again after that would give 30 for both, and
        // the next wallpaper with two prices would have them on top of each other.
        if (!priceLinesRead_ && sub1Text_ && sub2Text_) {
            priceLineY_ = {sub1Text_->position().y, sub2Text_->position().y};
            priceLinesRead_ = true;
        }
        const float middle = (priceLineY_[0] + priceLineY_[1]) * 0.5f;
        showPriceLine(sub1Text_.get(), "stoneIcon", both || inStones,
                      both ? priceLineY_[0] : middle);
        showPriceLine(sub2Text_.get(), "coinIcon", both || !inStones,
                      both ? priceLineY_[1] : middle);
        return;
    }
    // The price the row shows, with its currency.
    const shop::PriceLine price = shop::priceLine(wallpaper.price);
    if (subNum1Text_) subNum1Text_->setString(price.text);
    if (popupIcon1_) popupIcon1_->setVisible(price.inStones);
    if (popupIcon2_) popupIcon2_->setVisible(!price.inStones);
}

// Moves only the height; each part keeps its own x. A number or icon that the layout lacks is
// skipped.
void WallpaperList::showPriceLine(gv::Node* price, const char* icon, bool shown, float y) {
    gv::Node* picture = popupNode_ ? popupNode_->getChildByName(icon) : nullptr;
    for (gv::Node* part : {price, picture}) {
        if (!part) continue;
        part->setVisible(shown);
        part->setPosition(part->position().x, y);
    }
}

void WallpaperList::rowTapped(MyTableViewCell&, int row) {
    const shop::ShopItem& wallpaper = wallpapers_.at(static_cast<std::size_t>(row));
    // Set before the owned test, so a tap on an owned wallpaper still changes the picture although
    // no panel opens.
    setPanelPicture(wallpaper.picture, kind().panelPicture, std::nullopt, kind().frame);
    // An owned wallpaper has nothing more to offer.
    if (owned(wallpaper)) return;
    if (nameText_) nameText_->setString(wallpaper.name);
    if (subText_) subText_->setString(wallpaper.description);
    showPanelPrice(wallpaper);
    // Must come before shortfall, which counts an unknown price as 0 and would let the wallpaper
    // be offered for nothing.
    if (!wallpaper.forSale()) {
        openPanel(PanelCase::Refuse, localized("popup_buy_error_unavailable"));
        return;
    }
    // With 3 stones and 400 coins, a price of 3 stones and 500 coins gives one reason, the coins.
    const auto reasons = shop::priceRefusal(shop::shortfall(wallet(), wallpaper.price));
    if (reasons.empty())
        openPanel(PanelCase::Offer, localized("popup_buy_title_wallpaper"));
    else
        openPanel(PanelCase::Refuse, shop::refusalText(reasons, reasonTexts()));
}

void WallpaperList::confirmPurchase() {
    // The row is tested here because the index below is unchecked, unlike the at() in rowTapped.
    if (tappedRow_ < 0 || tappedRow_ >= rowCount()) return;
    const shop::ShopItem& wallpaper = wallpapers_[static_cast<std::size_t>(tappedRow_)];
    // Only an offered panel has a confirm button; a wallpaper is bought once.
    if (!wallpaper.forSale() || owned(wallpaper)) return;
    // The balance is not tested again; this relies on rowTapped having offered only what the
    // wallet covers.
    pay(wallpaper.price);
    own(wallpaper);
    // Without a cell for the row there is nothing to redraw, as fillRow asks owned() the next time
    // it fills one.
    if (MyTableViewCell* cell = cellAtRow(tappedRow_)) showPriceFrame(*cell, false);
}

}  // namespace glintvale

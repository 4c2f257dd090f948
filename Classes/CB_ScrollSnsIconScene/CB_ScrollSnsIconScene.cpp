/*
 * Sells profile pictures and passes owned ones to the host for saving. The icons are read once on
 * load, and drawing, tapping and buying all index that vector. A tap on an owned row saves its
 * picture; a tap on another row fills the panel and opens it as an offer or a refusal. A confirmed
 * offer comes back through confirmPurchase, which pays, records the ownership and redraws that one
 * row.
 */
#include "CB_ScrollSnsIconScene/CB_ScrollSnsIconScene.h"

#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/StoreKeys.h"
#include "app/list/ListRules.h"
#include "app/stage/StageTables.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
constexpr const char* kLockPicture = "common_thumb_lock_3.png";
constexpr const char* kCaptionButton = "common_btn_gray_off.png";
constexpr const char* kLevelFrame = "common_scroll_table_line_1.png";
constexpr const char* kStoneFrame = "common_scroll_table_line_3.png";
const gv::Size kFrame{64, 64};
const gv::Vec2 kPanelPicture{-67.5f, 5.5f};
}  // namespace

// Everything comes from the list's shared table.
const LayoutBindings<CB_ScrollSnsIconScene> CB_ScrollSnsIconScene::kBindings{};

void CB_ScrollSnsIconScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kSns));
    preparePanel();
    // Read before buildTable, because rowCount() is the number of icons held here.
    icons_ = shop::readIcons(stage::readDataTable(shop::kIconTable),
                             GameApp::shared()->LocalizedCountry(), shop::kIconTable);
    buildTable(false);
    addBars(localized("shop_title_3"), {255, 255, 255}, {236, 108, 32}, TitleLeftMode::ShopMenu);
}

void CB_ScrollSnsIconScene::fillRow(MyTableViewCell& cell, int row) {
    const shop::ShopItem& icon = icons_.at(static_cast<std::size_t>(row));
    cell.setTextString(icon.name);
    cell.setDetailString(localized("popup_save"));
    // Stones alone, or the level and the coins.
    const shop::PriceLine price = shop::priceLine(icon.price);
    if (price.inStones) {
        cell.setDetail1String(price.text);
        // Blanked explicitly, so that a cell filled earlier with a coin price cannot keep it
        // beside the stones.
        cell.setDetail2String("");
        cell.setLineImagePath(kStoneFrame);
    } else {
        cell.setDetail1String(number(icon.level));
        cell.setDetail2String(price.text);
        cell.setLineImagePath(kLevelFrame);
    }
    cell.setIconImagePath(kCaptionButton);
    // One answer decides both the picture and the price frame: an owned icon shows itself without
    // a price, any other shows the lock with one.
    const bool isOwned = owned(icon);
    if (isOwned)
        showPicture(cell, icon.picture, row, kFrame);
    else
        cell.setImagePath(kLockPicture, list::pictureMode(row));
    showPriceFrame(cell, !isOwned);
}

void CB_ScrollSnsIconScene::rowTapped(MyTableViewCell&, int row) {
    const shop::ShopItem& icon = icons_.at(static_cast<std::size_t>(row));
    if (owned(icon))
        save(icon);
    else
        offerOrRefuse(icon);
}

void CB_ScrollSnsIconScene::save(const shop::ShopItem& icon) {
    // The table's reading logged a missing picture; nothing is there to save.
    if (icon.savedPicture.empty()) {
        // Returning here means neither the message nor the save command goes out for a picture
        // that does not exist.
        gv::logLine(std::string(shop::kIconTable) + ": icon \"" + icon.key +
                    "\" has no picture to save");
        return;
    }
    gv::message_box::show(localized("shop_sns_save_android"), "");
    commands::send(commands::savePhoto(icon.savedPicture));
}

void CB_ScrollSnsIconScene::offerOrRefuse(const shop::ShopItem& icon) {
    if (nameText_) nameText_->setString(icon.name);
    if (subText_) subText_->setString(icon.description);
    if (subNum1Text_) subNum1Text_->setString(number(icon.level));
    // The price with its currency.
    const shop::PriceLine price = shop::priceLine(icon.price);
    if (subNum2Text_) subNum2Text_->setString(price.text);
    // Exactly one of the two currency icons is visible: the first for stones, the second for
    // coins.
    if (popupIcon1_) popupIcon1_->setVisible(price.inStones);
    if (popupIcon2_) popupIcon2_->setVisible(!price.inStones);

    // An icon that is not for sale leaves this list empty, so an empty list alone does not mean it
    // can be bought; possible tests both conditions.
    std::vector<shop::Reason> reasons;
    if (icon.iconForSale()) {
        // The level compared is that of the idol on the icon, not of the selected one.
        // Dereferencing icon.level relies on iconForSale() being true only when a level is
        // present.
        const int level = gv::KeyValueStore::shared().getInt(keys::characterLevel(icon.idol));
        reasons = shop::iconRefusal(shop::shortfall(wallet(), icon.price, level, *icon.level));
    }
    const bool possible = icon.iconForSale() && reasons.empty();
    setPanelPicture(possible ? icon.picture : kLockPicture, kPanelPicture, std::nullopt, kFrame);
    if (possible)
        openPanel(PanelCase::Offer, localized("popup_buy_title_sns"));
    else if (!icon.iconForSale())
        openPanel(PanelCase::Refuse, localized("popup_buy_error_unavailable"));
    else
        openPanel(PanelCase::Refuse, shop::refusalText(reasons, reasonTexts(icon.idol)));
}

void CB_ScrollSnsIconScene::confirmPurchase() {
    // With 10 icons, rows 0 to 9 pass while -1 and 10 return, which is what makes the unchecked
    // index below valid.
    if (tappedRow_ < 0 || tappedRow_ >= rowCount()) return;
    const shop::ShopItem& icon = icons_[static_cast<std::size_t>(tappedRow_)];
    // Only an offered panel has a confirm button; an icon is bought once.
    if (!icon.iconForSale() || owned(icon)) return;
    pay(icon.price);
    own(icon);
    // Without a cell there is nothing to redraw: fillRow asks owned() again whenever it draws the
    // row.
    if (MyTableViewCell* cell = cellAtRow(tappedRow_)) {
        showPicture(*cell, icon.picture, tappedRow_, kFrame);
        showPriceFrame(*cell, false);
    }
}

}  // namespace glintvale

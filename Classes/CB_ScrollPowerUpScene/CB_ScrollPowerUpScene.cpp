/*
 * Sells power-ups from a table and shows the time left on a running one. onNodeLoaded fills
 * powerUps_, the rows are drawn from it, and a tap sets up the panel for the case that
 * shop::powerUpPanel picks from the held value and the wallet. Confirming pays and records the
 * purchase in the key-value store, which is also where the rows and the countdown look up what is
 * held. A countdown started by a tap runs until btnOkCallback unschedules it.
 */
#include "CB_ScrollPowerUpScene/CB_ScrollPowerUpScene.h"

#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/TextFormat.h"
#include "app/list/ListRules.h"
#include "app/stage/StageTables.h"
#include "core/Clock.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {
constexpr const char* kCountdown = "countdown";
constexpr const char* kCaptionButton = "common_btn_brown_off.png";

Second now() {
    return gv::Clock::nowSeconds();
}

// The frame behind the price: coins or stones, with the duration's line for
// a timed power-up.
const char* priceFrame(const shop::PowerUp& powerUp, bool inStones) {
    if (inStones)
        return powerUp.timed() ? "common_scroll_table_line_6.png"
                               : "common_scroll_table_line_3.png";
    return powerUp.timed() ? "common_scroll_table_line_5.png" : "common_scroll_table_line_2.png";
}
}  // namespace

using Scene = CB_ScrollPowerUpScene;

// The list's shared table binds the rest; acknowledging also stops the countdown.
const LayoutBindings<Scene> Scene::kBindings{
    .menuHandlers = {{"btnOkCallback", &Scene::btnOkCallback}},
};

void CB_ScrollPowerUpScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kPowerUp));
    preparePanel();
    // The table is read before buildTable, because rowCount and fillRow work from powerUps_.
    powerUps_ = shop::readPowerUps(stage::readDataTable(shop::kPowerUpTable),
                                   GameApp::shared()->LocalizedCountry(), shop::kPowerUpTable);
    buildTable(false);
    addBars(localized("shop_title_1"), {255, 255, 255}, {236, 108, 32}, TitleLeftMode::ShopMenu,
            TitleRightMode::StoneShop);
}

void CB_ScrollPowerUpScene::fillRow(MyTableViewCell& cell, int row) {
    const shop::PowerUp& powerUp = powerUps_.at(static_cast<std::size_t>(row));
    const shop::PriceLine price = shop::priceLine(powerUp.price);
    cell.setTextString(powerUp.name);
    cell.setDescriptionString(powerUp.description);
    cell.setDetailString(localized("popup_using"));
    cell.setDetail1String(price.text);
    cell.setDetail2String(powerUp.timed() ? getTimeStrFunction(*powerUp.time) : "");
    // The icon is drawn on clear ground: it sits on the row's own colour.
    cell.setImagePath(powerUp.picture, list::kNoUnderlay);
    cell.setLineImagePath(priceFrame(powerUp, price.inStones));
    cell.setIconImagePath(kCaptionButton);
    const bool held = shop::heldValue(gv::KeyValueStore::shared(), powerUp, now()) != 0;
    showPriceFrame(cell, !held);
}

void CB_ScrollPowerUpScene::showPrice(const shop::PowerUp& powerUp) {
    const shop::PriceLine price = shop::priceLine(powerUp.price);
    if (subNum1Text_) subNum1Text_->setString(price.text);
    if (popupIcon1_) popupIcon1_->setVisible(price.inStones);
    if (popupIcon2_) popupIcon2_->setVisible(!price.inStones);
}

// A power-up without a time hides the node and leaves its texts alone. The zeros for a held one
// are a placeholder, which rowTapped overwrites at once when it starts a countdown.
void CB_ScrollPowerUpScene::showTime(const shop::PowerUp& powerUp, bool held) {
    if (timeNode_) timeNode_->setVisible(powerUp.timed());
    if (!powerUp.timed()) return;
    if (sub2Text_)
        sub2Text_->setString(
            localized(held ? "popup_buy_powerup_countdown" : "popup_buy_powerup_time"));
    if (subNum2Text_)
        subNum2Text_->setString(held ? "00:00:00" : getTimeStrFunction(*powerUp.time));
}

void CB_ScrollPowerUpScene::rowTapped(MyTableViewCell&, int row) {
    const shop::PowerUp& powerUp = powerUps_.at(static_cast<std::size_t>(row));
    if (nameText_) nameText_->setString(powerUp.name);
    if (subText_) subText_->setString(powerUp.description);
    showPrice(powerUp);
    // Kept as an id, not as a row or a reference, so the timer can look the power-up up in the
    // store on each tick.
    countdownId_ = powerUp.id;
    const int held = shop::heldValue(gv::KeyValueStore::shared(), powerUp, now());
    const shop::PowerUpPanel panel = shop::powerUpPanel(powerUp, held, wallet());
    showTime(powerUp, held != 0);
    using Case = shop::PowerUpPanel::Case;
    switch (panel.panelCase) {
        case Case::Held:
            // The dash replaces the price that showPrice has just written. The timer has a
            // one-second interval, so the direct call puts the real time over the placeholder
            // zeros without waiting for a tick.
            if (panel.countdown) {
                if (subNum1Text_) subNum1Text_->setString("-");
                schedule(
                    kCountdown, [this](float dt) { timerFunction(dt); }, 1.0f);
                timerCountDownFunction();
            }
            openPanel(PanelCase::Notice, localized("popup_buy_title_powerup_bought"));
            break;
        case Case::Offer:
            openPanel(PanelCase::Offer, localized("popup_buy_title_powerup"));
            break;
        case Case::Refuse:
            openPanel(PanelCase::Refuse, shop::refusalText(panel.reasons, reasonTexts()));
            break;
        case Case::Unavailable:
            openPanel(PanelCase::Refuse, localized("popup_buy_error_unavailable"));
            break;
    }
}

void CB_ScrollPowerUpScene::confirmPurchase() {
    // Guards the unchecked index below against a row that is negative or past the end.
    if (tappedRow_ < 0 || tappedRow_ >= rowCount()) return;
    const shop::PowerUp& powerUp = powerUps_[static_cast<std::size_t>(tappedRow_)];
    auto& store = gv::KeyValueStore::shared();
    // One reading of the clock serves both the check and the purchase, so a second ticking over
    // between them cannot make them disagree.
    const Second second = now();
    // Only an offered panel has a confirm button, but a power-up is never
    // paid for twice.
    if (!powerUp.forSale() || shop::heldValue(store, powerUp, second) != 0) return;
    pay(powerUp.price);
    shop::applyPurchase(store, powerUp, second);
    // A null cell means there is none for that row just now; fillRow will find the purchase in the
    // store when it draws the row.
    if (MyTableViewCell* cell = cellAtRow(tappedRow_)) showPriceFrame(*cell, false);
}

void CB_ScrollPowerUpScene::btnOkCallback(gv::Ref* sender) {
    // The timer is stopped before the text is cleared, so no later tick writes a time back; the
    // base class then does the closing.
    unschedule(kCountdown);
    if (subNum2Text_) subNum2Text_->setString("");
    ListScreen::btnOkCallback(sender);
}

void CB_ScrollPowerUpScene::timerFunction(float) {
    timerCountDownFunction();
}

void CB_ScrollPowerUpScene::timerCountDownFunction() {
    // The time is worked out afresh from the store and the clock, not counted down in a field, so
    // late or skipped ticks do not add up to an error.
    const int left = shop::secondsLeft(gv::KeyValueStore::shared(), countdownId_, now());
    if (subNum2Text_) subNum2Text_->setString(getCountDownStrFunction(left));
}

bool CB_ScrollPowerUpScene::isCountingDown() const {
    return isScheduled(kCountdown);
}

}  // namespace glintvale

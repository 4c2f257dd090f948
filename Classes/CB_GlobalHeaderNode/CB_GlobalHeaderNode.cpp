/*
 * Shows the chosen idol's level and experience and the coin and stone balances at the top of a
 * screen. The store holds the real figures and the shown members hold what is drawn, and the two
 * change separately: the save functions write only the store, the set functions change only the
 * display, and the use functions do both when the payment succeeds. After saving an amount, a
 * caller therefore needs the matching set function, or a reset for a balance, to make it visible.
 * Coins and stones share the same Balance methods.
 */
#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"

#include <cstdint>

#include "actions/Actions.h"
#include "app/BarNavigation.h"
#include "app/GameApp.h"
#include "app/Navigation.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "core/Director.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {

gv::KeyValueStore& store() {
    return gv::KeyValueStore::shared();
}

// Writes a count and keeps the label inside its slot.
void drawCount(gv::LabelTTF* label, std::int64_t value, float widest, float normalScale) {
    if (!label) return;
    label->setString(std::to_string(value));
    // The label is measured with its new text, so the scale has to be set after the string.
    label->setScale(progress::fittedScale(label->contentSize().width, widest, normalScale));
}

// The icon jumps to `from` and settles back, so the eye catches the change.
void pulse(gv::Node* icon, float from) {
    if (!icon) return;
    icon->setScale(from);
    // A pulse still running would keep changing the scale beside the new one, so it is stopped;
    // quick changes restart the jump.
    icon->stopAllActions();
    icon->runAction(gv::ScaleTo::create(0.1f, 1));
}

}  // namespace

using Header = CB_GlobalHeaderNode;

const LayoutBindings<Header> Header::kBindings{
    .members = {{"statusNode", &Header::statusNode_},
                {"expBar", &Header::expBar_},
                {"pointText", &Header::pointText_},
                {"expText", &Header::expText_},
                {"stoneText", &Header::stoneText_},
                {"levelText", &Header::levelText_},
                {"nameText", &Header::nameText_},
                {"btnStone", &Header::btnStone_},
                {"btnPoint", &Header::btnPoint_},
                {"btnCover", &Header::btnCover_},
                {"iconHeart", &Header::iconHeart_},
                {"iconPoint", &Header::iconPoint_},
                {"iconStone", &Header::iconStone_},
                {"iconAddStone", &Header::iconAddStone_}},
    .menuHandlers = {{"btnPointCallback", &Header::btnPointCallback},
                     {"btnStoneCallback", &Header::btnStoneCallback},
                     {"btnCoverCallback", &Header::btnCoverCallback}},
};

// Each balance ties a store key to the count, label and icon that show it. Pointers to members let
// these static tables serve any header object.
const Header::Balance Header::kCoins{
    keys::kTotalPoint, &Header::shownPoint_, &Header::pointText_, &Header::iconPoint_, 145, 1.5f};
const Header::Balance Header::kStones{
    keys::kTotalStone, &Header::shownStone_, &Header::stoneText_, &Header::iconStone_, 65, 1.3f};

// Gives null, and adds nothing, when the layout cannot be read or its root is another class, so
// callers check the result before using it.
CB_GlobalHeaderNode* CB_GlobalHeaderNode::addTo(gv::Node* screen) {
    auto* header =
        dynamic_cast<CB_GlobalHeaderNode*>(readSharedLayout("CB_GlobalHeaderNode.ccbi", screen));
    if (!header) {
        gv::logLine("CB_GlobalHeaderNode.ccbi: no header could be read");
        return nullptr;
    }
    // The layout is 480 high and centred, so adding the offset brings the header to the top edge
    // of a taller screen.
    header->setPosition(0, centringOffset().y + 480);
    screen->addChild(header);
    return header;
}

void CB_GlobalHeaderNode::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    // Half of the width beyond 320 lies on either side: a width of 400 moves the status 40 to the
    // left, to the screen's edge.
    float extraWidth = gv::Director::instance().winSize().width - 320;
    if (statusNode_) statusNode_->setPosition(-extraWidth * 0.5f, statusNode_->position().y);

    // The idol comes first, because the keys of her level and experience are made from her number.
    shownIdol_ = store().getInt(keys::kSelectCharacter);
    shownLevel_ = store().getInt(keys::characterLevel(shownIdol_));
    shownExp_ = store().getInt(keys::characterExp(shownIdol_));
    shownPoint_ = store().getInt(keys::kTotalPoint);
    shownStone_ = store().getInt(keys::kTotalStone);
    if (nameText_)
        nameText_->setString(GameApp::shared()->LocalizedString(
            "header_character_name_" + std::to_string(shownIdol_), ""));
    setNeedExpNum();
    // A zero amount draws the figures without the pulse, so a new header appears at rest.
    setExpFunction(0);
    setPointFunction(0);
    setStoneFunction(0);
    setLevelFunction(0);
}

// --- coins and stones -----------------------------------------------------------

int Header::getPointFunction() {
    return storedBalance(kCoins);
}
void Header::savePointFunction(int amount) {
    saveBalance(kCoins, amount);
}
void Header::usePointFunction(int amount) {
    useBalance(kCoins, amount);
}
void Header::setPointFunction(int amount) {
    setBalance(kCoins, amount);
}
void Header::resetPointFunction() {
    resetBalance(kCoins);
}

int Header::getStoneFunction() {
    return storedBalance(kStones);
}
void Header::saveStoneFunction(int amount) {
    saveBalance(kStones, amount);
}
void Header::useStoneFunction(int amount) {
    useBalance(kStones, amount);
}
void Header::setStoneFunction(int amount) {
    setBalance(kStones, amount);
}
void Header::resetStoneFunction() {
    resetBalance(kStones);
}

int Header::storedBalance(const Balance& balance) {
    return store().getInt(balance.key);
}

void Header::saveBalance(const Balance& balance, int amount) {
    // Only the store changes here. Drawing is left to setBalance, so a caller can choose when the
    // count moves.
    progress::addBalance(store(), balance.key, amount);
}

void Header::useBalance(const Balance& balance, int amount) {
    // The shown count drops only when payBalance reports success: 500 shown and 300 paid leaves
    // 200. After a failed payment the old count is simply drawn again.
    if (progress::payBalance(store(), balance.key, amount)) this->*balance.shown -= amount;
    drawBalance(balance);
}

void Header::setBalance(const Balance& balance, int amount) {
    // The store holds a balance at the largest int; so does the count.
    this->*balance.shown = progress::addSaturated(this->*balance.shown, amount);
    drawBalance(balance);
    if (amount != 0) pulse((this->*balance.icon).get(), balance.pulseScale);
}

void Header::resetBalance(const Balance& balance) {
    // Takes the count from the store again, whatever was shown, and does so without a pulse.
    this->*balance.shown = storedBalance(balance);
    drawBalance(balance);
}

// --- level and experience ---------------------------------------------------------

int CB_GlobalHeaderNode::getLevelFunction() {
    // This is the stored level, which can differ from shownLevel_ between a save and the matching
    // set.
    return store().getInt(keys::characterLevel(shownIdol_));
}

void CB_GlobalHeaderNode::setLevelFunction(int delta) {
    // neededExp_ still belongs to the old level after this; setNeedExpNum works it out for the new
    // one.
    shownLevel_ = progress::addSaturated(shownLevel_, delta);
    drawLevel();
}

int CB_GlobalHeaderNode::setNeedExpNum() {
    neededExp_ = progress::neededExp(progress::expTable(), shownLevel_);
    return neededExp_;
}

int CB_GlobalHeaderNode::getExpFunction() {
    return store().getInt(keys::characterExp(shownIdol_));
}

void CB_GlobalHeaderNode::setExpFunction(int amount) {
    // A gain can carry into a new level, so level and experience go in and come back as a pair.
    auto after = progress::gainExp(progress::expTable(), {shownLevel_, shownExp_}, amount);
    bool levelled = after.level != shownLevel_;
    shownLevel_ = after.level;
    shownExp_ = after.exp;
    // This has to follow the new level, which it reads, and precede drawExp, which divides by the
    // result.
    setNeedExpNum();
    if (levelled) drawLevel();
    drawExp();
    if (amount != 0) pulse(iconHeart_.get(), 1.3f);
}

void CB_GlobalHeaderNode::saveExpFunction(int amount) {
    // Writes the stored side only, using the same table as setExpFunction does for the display.
    progress::saveExp(store(), progress::expTable(), shownIdol_, amount);
}

void CB_GlobalHeaderNode::saveGoodsPointFunction(const std::string& goodsKey, int coins, int idol) {
    // The sale is recorded for the idol passed in, who need not be the one shown, and the display
    // stays as it is.
    progress::recordGoodsSale(store(), idol, goodsKey, coins);
}

// --- drawing ----------------------------------------------------------------------

void Header::drawBalance(const Balance& balance) {
    drawCount((this->*balance.label).get(), this->*balance.shown, balance.widest, 0.32f);
}

void CB_GlobalHeaderNode::drawLevel() {
    // The level is widened before 1 is added, so the largest int does not overflow.
    drawCount(levelText_.get(), std::int64_t{shownLevel_} + 1, 50, 0.4f);  // stored zero-based
}

void CB_GlobalHeaderNode::drawExp() {
    // The bar is scaled to the share reached, so 30 of 120 gives 0.25. Without the cast, integer
    // division would leave it at 0 until the level is full.
    if (expBar_) expBar_->setScaleX(static_cast<float>(shownExp_) / neededExp_);
    if (expText_) expText_->setString(std::to_string(shownExp_) + "/" + std::to_string(neededExp_));
}

// --- buttons ------------------------------------------------------------------------

bool CB_GlobalHeaderNode::changeContentsFunction(const std::string& className) {
    return changeContents(className, this);
}

void CB_GlobalHeaderNode::btnPointCallback(gv::Ref* sender) {
    leaveByButton(sender, "CB_ScrollCoinScene", this);
}

void CB_GlobalHeaderNode::btnStoneCallback(gv::Ref* sender) {
    leaveByButton(sender, "CB_StoneShopScene", this);
}

}  // namespace glintvale

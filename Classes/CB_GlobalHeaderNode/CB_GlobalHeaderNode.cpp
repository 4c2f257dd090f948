#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"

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

constexpr const char* kOwner = "CB_GlobalHeaderNode";

gv::KeyValueStore& store() {
    return gv::KeyValueStore::shared();
}

// Writes a count and keeps the label inside its slot.
void drawCount(gv::LabelTTF* label, int value, float widest, float normalScale) {
    if (!label) return;
    label->setString(std::to_string(value));
    label->setScale(progress::fittedScale(label->contentSize().width, widest, normalScale));
}

// The icon jumps to `from` and settles back, so the eye catches the change.
void pulse(gv::Node* icon, float from) {
    if (!icon) return;
    icon->setScale(from);
    icon->stopAllActions();
    icon->runAction(gv::ScaleTo::create(0.1f, 1));
}

}  // namespace

CB_GlobalHeaderNode* CB_GlobalHeaderNode::addTo(gv::Node* screen) {
    auto* header =
        dynamic_cast<CB_GlobalHeaderNode*>(readSharedLayout("CB_GlobalHeaderNode.ccbi", screen));
    if (!header) {
        gv::logLine("CB_GlobalHeaderNode.ccbi: no header could be read");
        return nullptr;
    }
    header->setPosition(0, centringOffset().y + 480);
    screen->addChild(header);
    return header;
}

bool CB_GlobalHeaderNode::onAssignMember(gv::Ref* target, const std::string& memberName,
                                         gv::Node* node) {
    if (target != this) return false;
    if (memberName == "statusNode") return gv::bindMember(statusNode_, node, memberName, kOwner);
    if (memberName == "expBar") return gv::bindMember(expBar_, node, memberName, kOwner);
    if (memberName == "pointText") return gv::bindMember(pointText_, node, memberName, kOwner);
    if (memberName == "expText") return gv::bindMember(expText_, node, memberName, kOwner);
    if (memberName == "stoneText") return gv::bindMember(stoneText_, node, memberName, kOwner);
    if (memberName == "levelText") return gv::bindMember(levelText_, node, memberName, kOwner);
    if (memberName == "nameText") return gv::bindMember(nameText_, node, memberName, kOwner);
    if (memberName == "btnStone") return gv::bindMember(btnStone_, node, memberName, kOwner);
    if (memberName == "btnPoint") return gv::bindMember(btnPoint_, node, memberName, kOwner);
    if (memberName == "btnCover") return gv::bindMember(btnCover_, node, memberName, kOwner);
    if (memberName == "iconHeart") return gv::bindMember(iconHeart_, node, memberName, kOwner);
    if (memberName == "iconPoint") return gv::bindMember(iconPoint_, node, memberName, kOwner);
    if (memberName == "iconStone") return gv::bindMember(iconStone_, node, memberName, kOwner);
    if (memberName == "iconAddStone")
        return gv::bindMember(iconAddStone_, node, memberName, kOwner);
    return false;
}

gv::MenuItem::Callback CB_GlobalHeaderNode::onResolveMenuItemSelector(gv::Ref*,
                                                                      const std::string& name) {
    if (name == "btnPointCallback") return [this](gv::Ref* sender) { btnPointCallback(sender); };
    if (name == "btnStoneCallback") return [this](gv::Ref* sender) { btnStoneCallback(sender); };
    // The cover only swallows touches meant for the screen below the header.
    if (name == "btnCoverCallback") return [](gv::Ref*) {};
    return {};
}

void CB_GlobalHeaderNode::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    float extraWidth = gv::Director::instance().winSize().width - 320;
    if (statusNode_) statusNode_->setPosition(-extraWidth * 0.5f, statusNode_->position().y);

    shownIdol_ = store().getInt(keys::kSelectCharacter);
    shownLevel_ = store().getInt(keys::characterLevel(shownIdol_));
    shownExp_ = store().getInt(keys::characterExp(shownIdol_));
    shownPoint_ = store().getInt(keys::kTotalPoint);
    shownStone_ = store().getInt(keys::kTotalStone);
    if (nameText_)
        nameText_->setString(GameApp::shared()->LocalizedString(
            "header_character_name_" + std::to_string(shownIdol_), ""));
    setNeedExpNum();
    setExpFunction(0);
    setPointFunction(0);
    setStoneFunction(0);
    setLevelFunction(0);
}

// --- coins ----------------------------------------------------------------------

int CB_GlobalHeaderNode::getPointFunction() {
    return store().getInt(keys::kTotalPoint);
}

void CB_GlobalHeaderNode::savePointFunction(int amount) {
    progress::addBalance(store(), keys::kTotalPoint, amount);
}

void CB_GlobalHeaderNode::usePointFunction(int amount) {
    if (progress::payBalance(store(), keys::kTotalPoint, amount)) shownPoint_ -= amount;
    drawPoint();
}

void CB_GlobalHeaderNode::setPointFunction(int amount) {
    shownPoint_ += amount;
    drawPoint();
    if (amount != 0) pulse(iconPoint_.get(), 1.5f);
}

void CB_GlobalHeaderNode::resetPointFunction() {
    shownPoint_ = getPointFunction();
    drawPoint();
}

// --- stones ---------------------------------------------------------------------

int CB_GlobalHeaderNode::getStoneFunction() {
    return store().getInt(keys::kTotalStone);
}

void CB_GlobalHeaderNode::saveStoneFunction(int amount) {
    progress::addBalance(store(), keys::kTotalStone, amount);
}

void CB_GlobalHeaderNode::useStoneFunction(int amount) {
    if (progress::payBalance(store(), keys::kTotalStone, amount)) shownStone_ -= amount;
    drawStone();
}

void CB_GlobalHeaderNode::setStoneFunction(int amount) {
    shownStone_ += amount;
    drawStone();
    if (amount != 0) pulse(iconStone_.get(), 1.3f);
}

void CB_GlobalHeaderNode::resetStoneFunction() {
    shownStone_ = getStoneFunction();
    drawStone();
}

// --- level and experience ---------------------------------------------------------

int CB_GlobalHeaderNode::getLevelFunction() {
    return store().getInt(keys::characterLevel(shownIdol_));
}

void CB_GlobalHeaderNode::setLevelFunction(int delta) {
    shownLevel_ += delta;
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
    auto after = progress::gainExp(progress::expTable(), {shownLevel_, shownExp_}, amount);
    bool levelled = after.level != shownLevel_;
    shownLevel_ = after.level;
    shownExp_ = after.exp;
    setNeedExpNum();
    if (levelled) drawLevel();
    drawExp();
    if (amount != 0) pulse(iconHeart_.get(), 1.3f);
}

void CB_GlobalHeaderNode::saveExpFunction(int amount) {
    progress::saveExp(store(), progress::expTable(), shownIdol_, amount);
}

void CB_GlobalHeaderNode::saveGoodsPointFunction(const std::string& goodsKey, int coins, int idol) {
    progress::recordGoodsSale(store(), idol, goodsKey, coins);
}

// --- drawing ----------------------------------------------------------------------

void CB_GlobalHeaderNode::drawPoint() {
    drawCount(pointText_.get(), shownPoint_, 145, 0.32f);
}

void CB_GlobalHeaderNode::drawStone() {
    drawCount(stoneText_.get(), shownStone_, 65, 0.32f);
}

void CB_GlobalHeaderNode::drawLevel() {
    drawCount(levelText_.get(), shownLevel_ + 1, 50, 0.4f);
}

void CB_GlobalHeaderNode::drawExp() {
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

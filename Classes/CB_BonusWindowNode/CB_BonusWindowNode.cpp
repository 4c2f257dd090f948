#include "CB_BonusWindowNode/CB_BonusWindowNode.h"

#include "actions/Actions.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {
constexpr int kDailyCoins = 300;
constexpr float kStampDelay = 2.0f;
constexpr float kPopInDelay = 1.0f;
}  // namespace

BonusGrant bonusGrant(int bonusId) {
    if (bonusId == 4) return {0, 1};
    if (bonusId == kBonusDays - 1) return {0, 2};
    return {kDailyCoins, 0};
}

int nextBonusId(int bonusId) {
    return bonusId >= kBonusDays - 1 ? 0 : bonusId + 1;
}

bool CB_BonusWindowNode::onAssignMember(gv::Ref* target, const std::string& memberName,
                                        gv::Node* node) {
    if (target != this) return false;
    if (memberName == "presentText")
        return gv::bindMember(presentText_, node, memberName, windowName());
    if (memberName == "btnOk") return gv::bindMember(btnOk_, node, memberName, windowName());
    if (memberName == "iconStone")
        return gv::bindMember(iconStone_, node, memberName, windowName());
    if (memberName == "iconPoint")
        return gv::bindMember(iconPoint_, node, memberName, windowName());
    for (int i = 0; i < kBonusDays; ++i)
        if (memberName == "stamp" + std::to_string(i + 1))
            return gv::bindMember(stamps_[i], node, memberName, windowName());
    return ModalWindow::onAssignMember(target, memberName, node);
}

gv::MenuItem::Callback CB_BonusWindowNode::onResolveMenuItemSelector(gv::Ref* target,
                                                                     const std::string& name) {
    if (target == this && name == "btnOkCallback")
        return [this](gv::Ref* sender) { btnOkCallback(sender); };
    return ModalWindow::onResolveMenuItemSelector(target, name);
}

void CB_BonusWindowNode::initFunction(CB_GlobalHeaderNode* header) {
    auto& store = gv::KeyValueStore::shared();
    int day = store.getInt(keys::kBonusId);
    if (day < 0 || day >= kBonusDays) {
        gv::logLine("store: \"bonusId\" is " + std::to_string(day) +
                    ", outside 0 … 9; starting the bonus cycle again");
        day = 0;
    }

    const BonusGrant grant = bonusGrant(day);
    const bool stones = grant.stones > 0;
    gv::Sprite* otherIcon = stones ? iconPoint_.get() : iconStone_.get();
    if (otherIcon) otherIcon->setVisible(false);
    if (presentText_) presentText_->setString(std::to_string(stones ? grant.stones : grant.coins));
    if (header) {
        if (stones)
            header->saveStoneFunction(grant.stones);
        else
            header->savePointFunction(grant.coins);
    } else {
        progress::addBalance(store, stones ? keys::kTotalStone : keys::kTotalPoint,
                             stones ? grant.stones : grant.coins);
    }

    for (int i = 0; i < kBonusDays; ++i) {
        gv::Node* stamp = stamps_[i].get();
        if (!stamp) continue;
        if (i > day) stamp->setVisible(false);
        if (i != day) continue;
        stamp->setScale(3.5f);
        stamp->setOpacity(0);
        stamp->runAction(gv::Sequence::create(
            gv::DelayTime::create(kStampDelay),
            gv::Spawn::create(gv::ScaleTo::create(0.3f, 1), gv::FadeTo::create(0.2f, 255))));
    }

    store.setInt(keys::kBonusId, nextBonusId(day));
    store.flush();
    popInFunction(kPopInDelay);
}

}  // namespace glintvale

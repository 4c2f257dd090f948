/*
 * Pays out one day of a ten-day cycle while the window opens and plays that day's stamp.
 * initFunction takes the day from the store, asks bonusGrant for the amount, pays it through the
 * header or straight into the store, and stores the day that nextBonusId gives. The labels, icons
 * and stamps only follow from that day, so a missing one changes nothing in the grant.
 */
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

const LayoutBindings<CB_BonusWindowNode> CB_BonusWindowNode::kBindings{
    .members = {{"presentText", &CB_BonusWindowNode::presentText_},
                {"btnOk", &CB_BonusWindowNode::btnOk_},
                {"iconStone", &CB_BonusWindowNode::iconStone_},
                {"iconPoint", &CB_BonusWindowNode::iconPoint_},
                {"stamp1", &CB_BonusWindowNode::stamps_, 0},
                {"stamp2", &CB_BonusWindowNode::stamps_, 1},
                {"stamp3", &CB_BonusWindowNode::stamps_, 2},
                {"stamp4", &CB_BonusWindowNode::stamps_, 3},
                {"stamp5", &CB_BonusWindowNode::stamps_, 4},
                {"stamp6", &CB_BonusWindowNode::stamps_, 5},
                {"stamp7", &CB_BonusWindowNode::stamps_, 6},
                {"stamp8", &CB_BonusWindowNode::stamps_, 7},
                {"stamp9", &CB_BonusWindowNode::stamps_, 8},
                {"stamp10", &CB_BonusWindowNode::stamps_, 9}},
    .menuHandlers = {{"btnOkCallback", &CB_BonusWindowNode::btnOkCallback}},
};

BonusGrant bonusGrant(int bonusId) {
    // Days count from zero: 3 gives 300 coins, 4 gives 1 stone and 9 gives 2 stones.
    if (bonusId == 4) return {0, 1};
    if (bonusId == kBonusDays - 1) return {0, 2};
    return {kDailyCoins, 0};
}

int nextBonusId(int bonusId) {
    return bonusId >= kBonusDays - 1 ? 0 : bonusId + 1;
}

void CB_BonusWindowNode::initFunction(CB_GlobalHeaderNode* header) {
    auto& store = gv::KeyValueStore::shared();
    // The day's bonus and the next day of the cycle are one commit.
    gv::StoreAction action(store);
    int day = store.getInt(keys::kBonusId);
    if (day < 0 || day >= kBonusDays) {
        gv::logLine("store: \"bonusId\" is " + std::to_string(day) +
                    ", outside 0 … 9; starting the bonus cycle again");
        day = 0;
    }

    const BonusGrant grant = bonusGrant(day);
    const bool stones = grant.stones > 0;
    gv::Sprite* otherIcon = stones ? iconPoint_.get() : iconStone_.get();
    // The window has an icon for either kind, so the one not granted is hidden.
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
        // On day 3 stamps_[0] to stamps_[2] stay as laid out, stamps_[3] is animated and the later
        // ones are hidden.
        if (i > day) stamp->setVisible(false);
        if (i != day) continue;
        // The stamp waits large and fully transparent, then shrinks to its normal size while it
        // fades in.
        stamp->setScale(3.5f);
        stamp->setOpacity(0);
        stamp->runAction(gv::Sequence::create(
            gv::DelayTime::create(kStampDelay),
            gv::Spawn::create(gv::ScaleTo::create(0.3f, 1), gv::FadeTo::create(0.2f, 255))));
    }

    // This uses the corrected day, so a stored value out of range is replaced by 1.
    store.setInt(keys::kBonusId, nextBonusId(day));
    store.flush();
    popInFunction(kPopInDelay);
}

}  // namespace glintvale

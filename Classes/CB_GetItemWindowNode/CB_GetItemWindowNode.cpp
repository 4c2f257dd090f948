/*
 * Fills in a reward window, credits the reward and pops the window in, all within one initFunction
 * call. The credit goes straight to the store and touches no header, so a balance on screen keeps
 * its old number until its shown value is moved or reset.
 */
#include "CB_GetItemWindowNode/CB_GetItemWindowNode.h"

#include "app/GameApp.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "scene/Sprite.h"

namespace glintvale {

namespace {
constexpr int kFromMission = 1;
constexpr const char* kRewardSound = "sound/se/se_index_levelup_1.mp3";
}  // namespace

const LayoutBindings<CB_GetItemWindowNode> CB_GetItemWindowNode::kBindings{
    .members = {{"presentText", &CB_GetItemWindowNode::presentText_},
                {"infoText", &CB_GetItemWindowNode::infoText_},
                {"btnOk", &CB_GetItemWindowNode::btnOk_}},
    .menuHandlers = {{"btnOkCallback", &CB_GetItemWindowNode::btnOkCallback}},
};

void CB_GetItemWindowNode::initFunction(int amount, int isStone, const std::string& picture,
                                        int source) {
    if (presentText_) presentText_->setString(std::to_string(amount));
    // Runs on every call, so a second initFunction on the same window would credit the amount
    // again.
    progress::addBalance(gv::KeyValueStore::shared(),
                         isStone == 1 ? keys::kTotalStone : keys::kTotalPoint, amount);
    if (popupNode()) popupNode()->addChild(gv::Sprite::create(picture));
    if (infoText_)
        infoText_->setString(GameApp::shared()->LocalizedString(
            source == kFromMission ? "index_getitem_get_mission" : "index_getitem_get_story", ""));
    popInFunction(source == kFromMission ? 0.1f : 1.0f, kRewardSound);
}

}  // namespace glintvale

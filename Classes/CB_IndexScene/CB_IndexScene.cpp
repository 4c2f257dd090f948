#include "CB_IndexScene/CB_IndexScene.h"

#include "CB_BonusWindowNode/CB_BonusWindowNode.h"
#include "app/DayChange.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "core/Clock.h"
#include "core/Random48.h"
#include "io/KeyValueStore.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
// The first-visit hint, or the daily bonus on a new calendar day (and once
// after the hint whatever the date). Runs before the header exists, so the
// bonus goes straight to the store and the header shows it when it is built.
// A new day also starts the daily promotion count.
void arrivalFunction(gv::Node* stage) {
    auto& store = gv::KeyValueStore::shared();
    GameApp* app = GameApp::shared();
    const std::int64_t now = gv::Clock::nowSeconds();
    const DayCourse course = dayCourse(store.getInt(keys::kPreviousTime), now);
    switch (homeArrival(store.getInt(keys::kHowtoIndexFlg), course,
                        store.getInt(keys::kFirstBonusFlg))) {
        case HomeArrival::FirstVisitHint:
            store.setInt(keys::kHowtoIndexFlg, 1);
            store.flush();
            gv::message_box::show(app->LocalizedString("index_howto_start", ""),
                                  app->LocalizedString("common_howto_hint", ""));
            break;
        case HomeArrival::DailyBonus:
            store.setInt(keys::kFirstBonusFlg, 1);
            store.flush();
            if (auto* bonus = dynamic_cast<CB_BonusWindowNode*>(
                    readSharedLayout("CB_BonusWindowNode.ccbi", stage))) {
                stage->addChild(bonus, kWindowZ);
                bonus->initFunction(nullptr);
            }
            break;
        case HomeArrival::Nothing:
            break;
    }
    if (course == DayCourse::NewDay) {
        store.setInt(keys::kPrNumToday, 0);
        store.setInt(keys::kPreviousTime, static_cast<int>(now));
        store.flush();
    }
}
}  // namespace

bool CB_IndexScene::init() {
    if (!ScreenLayer::init()) return false;
    gv::srand48(gv::Clock::nowSeconds());
    return true;
}

bool CB_IndexScene::onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) {
    if (target != this) return false;
    if (memberName == "backgroundSprite")
        return gv::bindMember(backgroundSprite_, node, memberName, "CB_IndexScene");
    return false;
}

void CB_IndexScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kIndex));
    arrivalFunction(this);
    menuBar_ = CB_GlobalMenuNode::addTo(this);
    if (menuBar_) menuBar_->enableButtonFunction(1);
    header_ = CB_GlobalHeaderNode::addTo(this);
}

void CB_IndexScene::onEnterTransitionDidFinish() {
    ScreenLayer::onEnterTransitionDidFinish();
    GameApp::shared()->currentScreenName = "index";
}

void CB_IndexScene::onExit() {
    ScreenLayer::onExit();
    GameApp::shared()->currentScreenName.clear();
}

}  // namespace glintvale

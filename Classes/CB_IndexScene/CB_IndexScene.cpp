#include "CB_IndexScene/CB_IndexScene.h"

#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "core/Clock.h"
#include "core/Random48.h"

namespace glintvale {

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

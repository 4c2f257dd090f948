#include "CB_AdWindowNode/CB_AdWindowNode.h"

#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "audio/AudioEngine.h"
#include "scene/Sprite.h"

namespace glintvale {

namespace {
// Above the cover's menu, so the button inside the panel gets its touches first.
constexpr int kYesPriority = -129;
constexpr float kPopInDelay = 0.6f;
}  // namespace

bool CB_AdWindowNode::onAssignMember(gv::Ref* target, const std::string& memberName,
                                     gv::Node* node) {
    if (target != this) return false;
    if (memberName == "btnClose") return gv::bindMember(btnClose_, node, memberName, windowName());
    if (memberName == "btnYes") return gv::bindMember(btnYes_, node, memberName, windowName());
    return ModalWindow::onAssignMember(target, memberName, node);
}

gv::MenuItem::Callback CB_AdWindowNode::onResolveMenuItemSelector(gv::Ref* target,
                                                                  const std::string& name) {
    if (target == this && name == "btnCloseCallback")
        return [this](gv::Ref* sender) { btnCloseCallback(sender); };
    return ModalWindow::onResolveMenuItemSelector(target, name);
}

gv::ControlButton::Handler CB_AdWindowNode::onResolveControlSelector(gv::Ref* target,
                                                                     const std::string& name) {
    if (target == this && name == "btnYesCallback")
        return [this](gv::Ref* sender) { btnYesCallback(sender); };
    return {};
}

void CB_AdWindowNode::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kAdWindow));
    GameApp* app = GameApp::shared();
    if (btnYes_) {
        btnYes_->setTouchPriority(kYesPriority);
        btnYes_->setTitleForState(app->LocalizedString("ad_btn_more", ""),
                                  gv::ControlButton::State::Normal);
    }
    if (popupNode())
        popupNode()->addChild(
            gv::Sprite::create("window/common_popup_pr_bg_" + app->LocalizedCountry() + ".png"),
            -1);
    popInFunction(kPopInDelay);
}

void CB_AdWindowNode::btnYesCallback(gv::Ref*) {
    if (btnYes_) btnYes_->setEnabled(false);
    commands::send(commands::url(kStickerShopPage));
    gv::AudioEngine::instance().playEffect(kClickSound);
    if (btnYes_) btnYes_->setEnabled(true);
}

}  // namespace glintvale

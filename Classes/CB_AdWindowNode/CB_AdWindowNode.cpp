/*
 * Fills a promotion popup and runs its two buttons. Once the layout is loaded, onNodeLoaded
 * reports the view, titles the button, hangs a country-dependent picture in the panel and starts
 * the pop-in. The yes button hands the shop page's address to the host and leaves the window open,
 * while the close button goes through the inherited closeFunction.
 */
#include "CB_AdWindowNode/CB_AdWindowNode.h"

#include "app/Addresses.h"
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

const LayoutBindings<CB_AdWindowNode> CB_AdWindowNode::kBindings{
    .members = {{"btnClose", &CB_AdWindowNode::btnClose_}, {"btnYes", &CB_AdWindowNode::btnYes_}},
    .menuHandlers = {{"btnCloseCallback", &CB_AdWindowNode::btnCloseCallback}},
    .controlHandlers = {{"btnYesCallback", &CB_AdWindowNode::btnYesCallback}},
};

void CB_AdWindowNode::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kAdWindow));
    GameApp* app = GameApp::shared();
    if (btnYes_) {
        btnYes_->setTouchPriority(kYesPriority);
        btnYes_->setTitleForState(app->LocalizedString("ad_btn_more", ""),
                                  gv::ControlButton::State::Normal);
    }
    // The country code is part of the file name, so a newly supported code needs its own image.
    // Child order -1 keeps the picture behind the panel's contents.
    if (popupNode())
        popupNode()->addChild(
            gv::Sprite::create("window/common_popup_pr_bg_" + app->LocalizedCountry() + ".png"),
            -1);
    popInFunction(kPopInDelay);
}

void CB_AdWindowNode::btnYesCallback(gv::Ref*) {
    if (btnYes_) btnYes_->setEnabled(false);
    commands::send(commands::url(Addresses::shared().get(Addresses::kStickerShopPage)));
    gv::AudioEngine::instance().playEffect(kClickSound);
    if (btnYes_) btnYes_->setEnabled(true);
}

}  // namespace glintvale

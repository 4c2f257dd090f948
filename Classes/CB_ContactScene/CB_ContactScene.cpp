/*
 * Sets up the support screen with its menu, header and title bar, and turns its two buttons into
 * host commands. All of the setup happens in onNodeLoaded, so there is no separate init call to
 * make. The mail button passes on the questions page with a prepared subject and body. The other
 * button asks the host to check for contact points and then refreshes the stones in the header.
 */
#include "CB_ContactScene/CB_ContactScene.h"

#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "app/Addresses.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"

namespace glintvale {

namespace {
const gv::Color3B kTitleText{255, 255, 255};
const gv::Color3B kTitleBar{173, 145, 109};
}  // namespace

using Contact = CB_ContactScene;

const LayoutBindings<Contact> Contact::kBindings{
    .members = {{"btnMail", &Contact::btnMail_},
                {"btnGet", &Contact::btnGet_},
                {"infoText", &Contact::infoText_}},
    .controlHandlers = {{"btnMailCallback", &Contact::btnMailCallback},
                        {"btnGetCallback", &Contact::btnGetCallback}},
};

void CB_ContactScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    GameApp* app = GameApp::shared();
    commands::send(commands::gaView(view::kContact));
    CB_GlobalMenuNode::addTo(this);
    // The header is kept, unlike the menu and title bar, because btnGetCallback has to update it
    // later.
    header_ = CB_GlobalHeaderNode::addTo(this);
    if (auto* titleBar = CB_GlobalTitleNode::addTo(this, TitlePlace::BelowHeader))
        titleBar->initTitleFunction(TitleLeftMode::Back, TitleRightMode::None, 0,
                                    app->LocalizedString("global_title_contact", ""), kTitleText,
                                    kTitleBar);
    if (btnMail_)
        btnMail_->setTitleForState(app->LocalizedString("contact_btn_mail", ""),
                                   gv::ControlButton::State::Normal);
    if (btnGet_)
        btnGet_->setTitleForState(app->LocalizedString("contact_btn_get", ""),
                                  gv::ControlButton::State::Normal);
    if (infoText_) infoText_->setString(app->LocalizedString("contact_info", ""));
}

// The work is passed to pressButton as a function. This one captures nothing, since the command
// needs no state of the screen.
void CB_ContactScene::btnMailCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        commands::send(commands::gaView(view::kContactContact));
        commands::send(commands::fandq(Addresses::shared().get(Addresses::kFaqPage),
                                       commands::kSupportSubject, commands::kSupportBody));
    });
}

// The order matters: the header is refreshed after the command, because before it the stones
// credited by this press would not be in the store yet. With no header the credit still stands and
// only the display is skipped.
void CB_ContactScene::btnGetCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        commands::send(commands::gaView(view::kContactCheckPoint));
        commands::send(commands::checkContactPoint());
        // The host credits the stones in the store before the command returns.
        if (header_) header_->resetStoneFunction();
    });
}

}  // namespace glintvale

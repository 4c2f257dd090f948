/*
 * Builds the list of how-to topics and leads from it to their pages. The binding table ties four
 * buttons to slots and to one shared handler, onNodeLoaded adds the common bars and fills in the
 * localized titles, and a press pushes CB_HowtoScene with the topic taken from the button's tag.
 */
#include "CB_HowtoListScene/CB_HowtoListScene.h"

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "CB_HowtoScene/CB_HowtoScene.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"

namespace glintvale {

namespace {
const gv::Color3B kTitleText{255, 255, 255};
const gv::Color3B kTitleBar{173, 145, 109};
}  // namespace

using List = CB_HowtoListScene;

// The third value of a member entry is the slot in buttons_, counted from 0. As the handler is
// shared, the tags set in the layout are what tells the topics apart.
const LayoutBindings<List> List::kBindings{
    .members = {{"btnHowto1", &List::buttons_, 0},
                {"btnHowto2", &List::buttons_, 1},
                {"btnHowto3", &List::buttons_, 2},
                {"btnHowto4", &List::buttons_, 3}},
    .controlHandlers = {{"btnHowto1Callback", &List::btnHowtoCallback},
                        {"btnHowto2Callback", &List::btnHowtoCallback},
                        {"btnHowto3Callback", &List::btnHowtoCallback},
                        {"btnHowto4Callback", &List::btnHowtoCallback}},
};

void CB_HowtoListScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    GameApp* app = GameApp::shared();
    commands::send(commands::gaView(view::kHowtoList));
    CB_GlobalMenuNode::addTo(this);
    CB_GlobalHeaderNode::addTo(this);
    if (auto* titleBar = CB_GlobalTitleNode::addTo(this, TitlePlace::BelowHeader))
        titleBar->initTitleFunction(TitleLeftMode::Back, TitleRightMode::None, 0,
                                    app->LocalizedString("global_title_howto", ""), kTitleText,
                                    kTitleBar);
    // Slots count from 0 and text keys from 1, so slot 0 reads howto_list_btn_1. A slot the layout
    // left empty is skipped.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i])
            buttons_[i]->setTitleForState(
                app->LocalizedString("howto_list_btn_" + std::to_string(i + 1), ""),
                gv::ControlButton::State::Normal);
}

void CB_HowtoListScene::btnHowtoCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::Node*>(sender);
    // The tag is read before the press is handed on, so the lambda holds a plain number and not
    // the sender. A sender that is no node gives topic 0, which howto::pageCount treats as a topic
    // of one page.
    const int topic = button ? button->tag() : 0;
    pressButton(sender, [this, topic] {
        showScreenOf<CB_HowtoScene>(
            "CB_HowtoScene", ScreenMove::Push, 0.5f,
            [topic](CB_HowtoScene* pages) { pages->initFunction(topic, 0); }, this, false);
    });
}

}  // namespace glintvale

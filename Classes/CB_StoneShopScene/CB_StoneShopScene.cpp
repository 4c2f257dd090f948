/*
 * Fills the stone shop's layout with localized texts, puts the shared menu, header and title bars
 * around it, and turns its two buttons into host commands. No stone count is kept in this class.
 * After a check the header is told to reset its stones, so onNodeLoaded has to store the header
 * before btnCheckCallback can use it.
 */
#include "CB_StoneShopScene/CB_StoneShopScene.h"

#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"

namespace glintvale {

namespace {
std::string localized(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

// A label the layout did not bind is null and is skipped, so its text is just left out.
void setText(gv::LabelTTF* label, const char* key) {
    if (label) label->setString(localized(key));
}

void title(gv::ControlButton* button, const char* key) {
    if (button) button->setTitleForState(localized(key), gv::ControlButton::State::Normal);
}

}  // namespace

using Scene = CB_StoneShopScene;

// The strings are the names looked up in the layout; a member and its name have to change
// together.
const LayoutBindings<Scene> Scene::kBindings{
    .members = {{"infoText1", &Scene::infoText1_},
                {"infoText2", &Scene::infoText2_},
                {"infoText3", &Scene::infoText3_},
                {"btnGet", &Scene::btnGet_},
                {"btnCheck", &Scene::btnCheck_}},
    .controlHandlers = {{"btnGetCallback", &Scene::btnGetCallback},
                        {"btnCheckCallback", &Scene::btnCheckCallback}},
};

void CB_StoneShopScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kStoneShop));
    if (auto* menuBar = CB_GlobalMenuNode::addTo(this)) menuBar->enableButtonFunction(0);
    header_ = CB_GlobalHeaderNode::addTo(this);
    if (auto* titleBar = CB_GlobalTitleNode::addTo(this, TitlePlace::BelowHeader))
        titleBar->initTitleFunction(TitleLeftMode::Home, TitleRightMode::Paid, 0,
                                    localized("global_title_shop_stone"), {255, 255, 255},
                                    {236, 108, 32});
    setText(infoText1_.get(), "stone_title_android");
    setText(infoText2_.get(), "stone_info1");
    setText(infoText3_.get(), "stone_info2_android");
    title(btnGet_.get(), "stone_btn_get");
    title(btnCheck_.get(), "stone_btn_check");
}

void CB_StoneShopScene::btnGetCallback(gv::Ref* sender) {
    pressButton(sender, [] { commands::send(commands::reword1Ad()); });
}

void CB_StoneShopScene::btnCheckCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        // Both checks go out before the header is refreshed; the other way round it would show the
        // count from before this press.
        commands::send(commands::checkReword1Point());
        commands::send(commands::checkPoint());
        // The host credits what was earned into the store; show what it holds.
        if (header_) header_->resetStoneFunction();
    });
}

}  // namespace glintvale

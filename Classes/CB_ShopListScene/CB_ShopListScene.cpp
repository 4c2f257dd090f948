/*
 * Offers four buttons, each leading to one shop list that replaces this menu. The callbacks differ
 * only in the class name they give to open(), which locks the button and calls
 * changeContentsFunction to build the screen and play the click. When the screen cannot be built,
 * the menu stays and the button is unlocked. Loading sets the captions and attaches the shared
 * bars.
 */
#include "CB_ShopListScene/CB_ShopListScene.h"

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "audio/AudioEngine.h"

namespace glintvale {

namespace {
constexpr int kShopSection = 4;
const gv::Color3B kTitleText{77, 77, 77};
const gv::Color3B kTitleBar{252, 249, 235};
const CB_GlobalTitleNode::Stripes kStripes{{255, 165, 151}, {255, 125, 125}};

std::string localized(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

// A button missing from the layout is passed over, leaving the others to get their captions.
void title(gv::ControlButton* button, const char* key) {
    if (button) button->setTitleForState(localized(key), gv::ControlButton::State::Normal);
}
}  // namespace

using Scene = CB_ShopListScene;

const LayoutBindings<Scene> Scene::kBindings{
    .members = {{"btnPowerUp", &Scene::btnPowerUp_},
                {"btnSnsIcon", &Scene::btnSnsIcon_},
                {"btnWallpaper", &Scene::btnWallpaper_},
                {"btnKanpa", &Scene::btnKanpa_},
                {"infoText", &Scene::infoText_},
                {"awningSprite", &Scene::awningSprite_}},
    .controlHandlers = {{"btnPowerUpCallback", &Scene::btnPowerUpCallback},
                        {"btnWallpaperCallback", &Scene::btnWallpaperCallback},
                        {"btnSnsIconCallback", &Scene::btnSnsIconCallback},
                        {"btnKanpaCallback", &Scene::btnKanpaCallback}},
};

void CB_ShopListScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kShopList));
    if (infoText_) infoText_->setString(localized("shop_list_info"));
    // The number in a key belongs to the shop: wallpapers are 2 and SNS icons 3, as in the titles
    // "shop_title_2" and "shop_title_3" on their own screens.
    title(btnPowerUp_.get(), "shop_list_btn_1");
    title(btnWallpaper_.get(), "shop_list_btn_2");
    title(btnSnsIcon_.get(), "shop_list_btn_3");
    title(btnKanpa_.get(), "shop_list_btn_4");
    if (auto* menuBar = CB_GlobalMenuNode::addTo(this)) menuBar->enableButtonFunction(kShopSection);
    CB_GlobalHeaderNode::addTo(this);
    // No back button: the menu bar leaves the shop.
    if (auto* titleBar = CB_GlobalTitleNode::addTo(this, TitlePlace::BelowHeader))
        titleBar->initTitleFunction(TitleLeftMode::None, TitleRightMode::None, 0,
                                    localized("global_title_shop"), kTitleText, kTitleBar,
                                    kStripes);
    // The title bar keeps to the top edge on a taller frame; the awning
    // hangs from it there too instead of staying with the centred layout.
    if (awningSprite_)
        awningSprite_->setPosition(awningSprite_->position().x,
                                   awningSprite_->position().y + centringOffset().y);
}

bool CB_ShopListScene::changeContentsFunction(const std::string& className) {
    // A null result is the only sign of failure, and it is turned into the false that open() acts
    // on.
    const bool changed = showScreen(className, ScreenMove::Replace, 0, {}, this, false) != nullptr;
    // Played after the attempt and whatever its outcome, so the player hears the tap even when the
    // menu stays.
    gv::AudioEngine::instance().playEffect(kClickSound);
    return changed;
}

void CB_ShopListScene::open(gv::Ref* sender, const std::string& className) {
    // A sender that is not a control button gives null here; the screen still opens, just without
    // the locking.
    auto* button = dynamic_cast<gv::ControlButton*>(sender);
    // Done before the screen is changed, so that another tap on this button cannot start a second
    // change.
    if (button) button->setEnabled(false);
    // The button stays disabled while the menu leaves.
    if (!changeContentsFunction(className) && button) button->setEnabled(true);
}

void CB_ShopListScene::btnPowerUpCallback(gv::Ref* sender) {
    // The class name is a plain string that the compiler cannot check; a name that cannot be built
    // shows up only at run time, as a button that comes back to life.
    open(sender, "CB_ScrollPowerUpScene");
}

void CB_ShopListScene::btnWallpaperCallback(gv::Ref* sender) {
    open(sender, "CB_ScrollWallpaperScene");
}

void CB_ShopListScene::btnSnsIconCallback(gv::Ref* sender) {
    open(sender, "CB_ScrollSnsIconScene");
}

void CB_ShopListScene::btnKanpaCallback(gv::Ref* sender) {
    // This button's name differs from its target: it leads to the paid list.
    open(sender, "CB_ScrollPaidScene");
}

}  // namespace glintvale

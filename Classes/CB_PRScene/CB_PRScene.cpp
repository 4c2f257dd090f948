/*
 * Offers the promotion tweet, shows the screenshot it will carry and leads back to the home stage.
 * Loading the layout resets the tweet flag, registers this instance for the application's pause
 * and resume steps and fits the picture into the panel. btnTweetCallback starts the promotion and
 * sends the tweet but stays on this screen; the later resume sees the flag and leaves through the
 * relay. The other two buttons go home directly, and the No button first uses up the day's
 * promotions.
 */
#include "CB_PRScene/CB_PRScene.h"

#include <algorithm>
#include <filesystem>

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "CB_PRScene/Promotion.h"
#include "CB_ResumeScene/CB_ResumeScene.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/Screenshot.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/stage/StageTables.h"
#include "core/Clock.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "scene/Texture.h"

namespace glintvale {

namespace {
const gv::Color3B kTitleText{255, 255, 255};
const gv::Color3B kTitleBar{0, 172, 237};
// The window of the photo's mat, in points: the screenshot is fitted into it.
const gv::Size kPhotoWindow{70, 106};

// A plain pointer that owns nothing. It is set when the layout is loaded and cleared on exit or
// destruction, so the lifecycle steps can tell whether a screen is still there.
CB_PRScene* gLiveInstance = nullptr;

std::string localized(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

void setTitle(gv::ControlButton* button, const std::string& key) {
    if (button) button->setTitleForState(localized(key), gv::ControlButton::State::Normal);
}

// The current stage's name in the device's language.
std::string currentStageName() {
    const auto& store = gv::KeyValueStore::shared();
    // The selected idol's number picks both the stage table and the store key that names her
    // current stage.
    const int idol = store.getInt(keys::kSelectCharacter);
    const std::string table = stage::stageTableName(idol);
    return stage::readStageEntry(stage::readDataTable(table),
                                 store.getString(keys::characterStage(idol)),
                                 GameApp::shared()->LocalizedCountry(), table)
        .name;
}

// The picture the home stage took on the way here; empty when there is none,
// so the host never gets a path to nothing.
std::string homeScreenshot() {
    const std::string path = gv::FileUtils::instance().writablePath() + kScreenshotFile;
    // The overload with an error code does not throw; a failed lookup yields false and therefore
    // an empty path.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : "";
}
}  // namespace

int CB_PRScene::tweetFlgNum = 0;

using Promotion = CB_PRScene;

const LayoutBindings<Promotion> Promotion::kBindings{
    .members = {{"popupNode", &Promotion::popupNode_},
                {"photoNode", &Promotion::photoNode_},
                {"popupTitleText", &Promotion::popupTitleText_},
                {"popupText", &Promotion::popupText_},
                {"btnTweet", &Promotion::btnTweet_},
                {"btnYes", &Promotion::btnYes_},
                {"btnNo", &Promotion::btnNo_}},
    .controlHandlers = {{"btnTweetCallback", &Promotion::btnTweetCallback},
                        {"btnYesCallback", &Promotion::btnYesCallback},
                        {"btnNoCallback", &Promotion::btnNoCallback}},
};

CB_PRScene* CB_PRScene::liveInstance() {
    return gLiveInstance;
}

CB_PRScene::~CB_PRScene() {
    // Covers an instance that is destroyed without leaving through onExit. The comparison keeps it
    // from clearing a newer instance's entry.
    if (gLiveInstance == this) gLiveInstance = nullptr;
}

void CB_PRScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kPromotion));
    // The flag is static and outlives the screen, so a 1 from an earlier visit has to be cleared
    // or the first resume would leave at once.
    tweetFlgNum = 0;
    gLiveInstance = this;
    // The steps capture nothing and look up gLiveInstance when they run. A step called after the
    // screen is gone therefore does nothing instead of reaching a dead object.
    GameApp::shared()->setLifecycleSteps(view::kPromotion, {[] {
                                                                if (gLiveInstance)
                                                                    gLiveInstance->onPause();
                                                            },
                                                            [] {
                                                                if (gLiveInstance)
                                                                    gLiveInstance->onResume();
                                                            }});
    CB_GlobalMenuNode::addTo(this);
    CB_GlobalHeaderNode::addTo(this);
    if (auto* titleBar = CB_GlobalTitleNode::addTo(this, TitlePlace::BelowHeader))
        titleBar->initTitleFunction(TitleLeftMode::Home, TitleRightMode::None, 0,
                                    localized("global_title_pr"), kTitleText, kTitleBar);
    if (popupTitleText_) popupTitleText_->setString(localized("pr_title"));
    if (popupText_) popupText_->setString(localized("pr_info"));
    setTitle(btnTweet_.get(), "pr_btn_tweet");
    setTitle(btnYes_.get(), "pr_btn_yes");
    setTitle(btnNo_.get(), "pr_btn_no");
    showPictureFunction();
}

// The panel shows the picture the tweet will carry.
void CB_PRScene::showPictureFunction() {
    picturePath_ = homeScreenshot();
    if (!photoNode_) return;
    // Without a screenshot the photo node is hidden and the rest of the panel stays usable.
    if (picturePath_.empty()) {
        photoNode_->setVisible(false);
        return;
    }
    // The file is new each time: never the picture of an earlier visit.
    gv::TextureCache::instance().removeTextureForKey(picturePath_);
    auto* photo = gv::Sprite::create(picturePath_);
    photo->setName("photo");
    const gv::Size size = photo->contentSize();
    // The smaller ratio keeps the whole picture inside the window without distortion. A 640 by 960
    // screenshot gives 70/640 = 0.109 and 106/960 = 0.110; 0.109 wins, and the picture becomes 70
    // by 105. An empty size is skipped to avoid dividing by zero.
    if (size.width > 0 && size.height > 0)
        photo->setScale(
            std::min(kPhotoWindow.width / size.width, kPhotoWindow.height / size.height));
    photoNode_->addChild(photo);
}

void CB_PRScene::onEnterTransitionDidFinish() {
    ScreenLayer::onEnterTransitionDidFinish();
    GameApp::shared()->currentScreenName = view::kPromotion;
}

void CB_PRScene::onExit() {
    ScreenLayer::onExit();
    GameApp::shared()->currentScreenName.clear();
    // If another instance has registered in the meantime, its pointer and lifecycle steps must
    // survive this exit.
    if (gLiveInstance == this) {
        gLiveInstance = nullptr;
        GameApp::shared()->clearLifecycleSteps(view::kPromotion);
    }
    if (!picturePath_.empty()) gv::TextureCache::instance().removeTextureForKey(picturePath_);
}

void CB_PRScene::onResume() {
    // Back from posting: the game comes back through the resume screen.
    if (tweetFlgNum != 1) return;
    if (auto* relay = showScreenOf<CB_ResumeScene>(
            "CB_ResumeScene", ScreenMove::Replace, 0.5f, [](CB_ResumeScene*) {}, nullptr, false))
        relay->initFunction();
}

void CB_PRScene::btnTweetCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        const std::string stageName = currentStageName();
        // Raised before the tweet command goes out, so that a resume following it already finds
        // the flag set. The promotion also starts here, without waiting for word that the tweet
        // was posted.
        tweetFlgNum = 1;
        promotion::start(gv::KeyValueStore::shared(), static_cast<int>(gv::Clock::nowSeconds()));
        const int idol = gv::KeyValueStore::shared().getInt(keys::kSelectCharacter);
        // The format takes the stage's name (%s), then the idol's nickname (%2$s).
        std::string message =
            strReplaceFunction(localized("pr_sns_android"), "%2$s",
                               localized("common_character_nickname_" + std::to_string(idol)));
        message = strReplaceFunction(std::move(message), "%s", stageName);
        commands::send(commands::gaView(view::kSettingPromotionTweet));
        commands::send(
            commands::twitter(message, homeScreenshot(), commands::TweetKind::Promotion));
    });
}

void CB_PRScene::btnYesCallback(gv::Ref* sender) {
    // Leaves without touching the promotion count or the deadline.
    pressButton(sender, [this] { gotoIndexFunction(); });
}

void CB_PRScene::btnNoCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        // Stored before the screen changes, so the home stage can already see the refusal.
        promotion::decline(gv::KeyValueStore::shared());
        gotoIndexFunction();
    });
}

void CB_PRScene::gotoIndexFunction() {
    showScreen("CB_IndexScene", ScreenMove::Replace, 0.5f, {}, this, false);
}

}  // namespace glintvale

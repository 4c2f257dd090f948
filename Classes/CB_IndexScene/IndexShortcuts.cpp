// Around the live: the idols' speech bubbles, the way to the stage and
// costume lists, the promotion, the share with a screenshot and the offer
// button with its advertising window.
#include "CB_IndexScene/CB_IndexScene.h"
#include "CB_IndexScene/IndexParts.h"
#include "CB_ScrollCostumeScene/CB_ScrollCostumeScene.h"
#include "actions/Actions.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/Screenshot.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/stage/HomeDay.h"
#include "app/stage/LiveSections.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Random48.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "scene/Texture.h"

namespace glintvale {

namespace index_stage {
// Picks the text by a key built from the language, "script_ja" for "ja", and replaces the markers
// one after another. "Hi @name2¥nWelcome" with the given name Mia becomes "Hi Mia", a line break
// and "Welcome".
std::string bubbleLine(const gv::Value& entry, const std::string& language,
                       const std::string& nameLast, const std::string& nameFirst) {
    std::string text = entry["script_" + language].asString();
    text = strReplaceFunction(std::move(text), "¥n", "\n");
    text = strReplaceFunction(std::move(text), "@name1", nameLast);
    return strReplaceFunction(std::move(text), "@name2", nameFirst);
}

// Takes only the third piece of the path as the key and ignores the body in the middle, so all
// bodies share one numbering. With costume "c2", a key numbered 7 gives
// "index_chara_body/common/7.png" and one numbered 30 gives "index_chara_body/c2/c2_30.png".
std::string costumePicture(const std::string& picture, const std::string& costume,
                           const gv::Value& pngNames) {
    const std::vector<std::string> pieces = splitStrFunction(picture, "/");
    if (pieces.size() < 3) return picture;
    const gv::Value& number = pngNames[pieces[2]];
    if (number.isNull()) {
        gv::logLine("plist/png_name.plist: no number for picture " + pieces[2]);
        return picture;
    }
    const std::string n = std::to_string(number.asInt());
    if (number.asInt() <= kSharedBodyPictures) return "index_chara_body/common/" + n + ".png";
    return "index_chara_body/" + costume + "/" + costume + "_" + n + ".png";
}
}  // namespace index_stage

namespace {
// Above the offer button's 102, so the window covers the button that led to it.
constexpr int kAdWindowZ = 105;
// How long the bubble stands still after its 0.3 seconds of growing.
constexpr float kBubbleSeconds = 3.2f;
// The group's bubble, tail down towards the head below it, and its text.
constexpr const char* kHeadBubble = "index/index_fukidashi.png";
const gv::Size kHeadBubbleText{146, 60};
const gv::Vec2 kHeadBubbleTextAt{0, 3};

void click() {
    gv::AudioEngine::instance().playEffect(kClickSound);
}
}  // namespace

// Shows a random line of the idol whose button was pressed, with her gesture. The button's tag is
// her position and selects both the texts and the animation. While the bubble is up, the bubble
// buttons and the live button are hidden, so no second bubble and no live can be started from
// them; fukidashiEndFunction brings them back.
void CB_IndexScene::btnFukidashiCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::MenuItemImage*>(sender);
    if (!button) return;
    button->setEnabled(false);
    const int position = button->tag();
    const gv::Value& lines = bubbleTexts_[std::to_string(position)];
    const gv::ValueVector& entries = lines.asVector();
    // The five buttons exist even when one idol stands alone. Button 3 is then beyond
    // idolsOnStage(), which is 1, so it only clicks and is enabled again.
    if (entries.empty() || !fukidashiNode_ || position < 1 || position > idolsOnStage()) {
        button->setEnabled(true);
        click();
        return;
    }
    if (btnLiveNode_) btnLiveNode_->setVisible(false);
    fukidashiNode_->setVisible(true);
    for (auto& other : btnFukidashi_)
        if (other) other->setVisible(false);
    const gv::Value& entry =
        entries[static_cast<std::size_t>(gv::randomChoice(static_cast<int>(entries.size())))];
    auto& store = gv::KeyValueStore::shared();
    if (fukidashiText_)
        fukidashiText_->setString(index_stage::bubbleLine(
            entry, GameApp::shared()->LocalizedCountry(), store.getString(keys::kNameLast),
            store.getString(keys::kNameFirst)));
    const std::string gesture = entry["animation"].asString();
    // Without a gesture the section now playing simply goes on.
    if (!gesture.empty()) playIdol(position, gesture);
    // A single idol's bubble sits beside her face, as the layout places it;
    // the group's hang over the head of the idol who speaks, their tail
    // pointing back at her.
    if (selectedIdol_ == idols::kGroup && characterNodes_[position]) {
        const gv::Vec2 idol = characterNodes_[position]->position();
        // The outermost idols' bubbles are moved 32 points, to the right for position 1 and to the
        // left for position 5; the ones between stay centred on their idol.
        const float shift = position == 1 ? 32.0f : position == 5 ? -32.0f : 0.0f;
        const float extra = gv::Director::instance().winSize().height - 480;
        // On a screen 568 high, extra is 88, so the bubble sits 159 - 44 = 115 above the idol's
        // own position.
        fukidashiNode_->setPosition(idol.x + shift, idol.y + 159 - extra * 0.5f);
        if (auto* panel =
                dynamic_cast<gv::Sprite*>(fukidashiNode_->getChildByName("fukidashiPanel"))) {
            panel->setTexture(gv::TextureCache::instance().addImage(kHeadBubble));
            // Mirrored for positions 4 and 5.
            panel->setFlipX(position > 3);
        }
        if (fukidashiText_) {
            fukidashiText_->setDimensions(kHeadBubbleText);
            fukidashiText_->setPosition(kHeadBubbleTextAt);
        }
    }
    // Restarts the bubble from nothing; growing and standing take 3.5 seconds together, and only
    // then does the callback clear it away.
    fukidashiNode_->stopAllActions();
    fukidashiNode_->setScale(0);
    fukidashiNode_->runAction(
        gv::Sequence::create({gv::EaseBackOut::create(gv::ScaleTo::create(0.3f, 1)),
                              gv::DelayTime::create(kBubbleSeconds),
                              gv::CallFunc::create([this] { fukidashiEndFunction(); })}));
    click();
    // The button is hidden by now, but has to be enabled again or it would be dead when
    // fukidashiEndFunction shows it.
    button->setEnabled(true);
}

// Undoes what btnFukidashiCallback hid. The live button grows back at once, without the delay it
// has when the waiting mode begins.
void CB_IndexScene::fukidashiEndFunction() {
    if (btnLiveNode_) {
        btnLiveNode_->setVisible(true);
        popIn(btnLiveNode_.get(), 0);
    }
    if (fukidashiNode_) fukidashiNode_->setVisible(false);
    for (auto& button : btnFukidashi_)
        if (button) button->setVisible(true);
}

// Disabled while the screen is being changed so that a second press can't ask for it twice, and
// enabled again whether or not the change worked.
void CB_IndexScene::btnStageCallback(gv::Ref*) {
    if (btnStage_) btnStage_->setEnabled(false);
    showScreen("CB_ScrollStageScene", ScreenMove::Replace, 0.5f, {}, this);
    if (btnStage_) btnStage_->setEnabled(true);
}

void CB_IndexScene::btnCostumeCallback(gv::Ref*) {
    if (btnCostume_) btnCostume_->setEnabled(false);
    // A local copy, so the set-up step below holds the number itself and doesn't depend on this
    // screen.
    const int idol = selectedIdol_;
    showScreenOf<CB_ScrollCostumeScene>(
        "CB_ScrollCostumeScene", ScreenMove::Replace, 0.5f,
        [idol](CB_ScrollCostumeScene* list) { list->initFunction(idol); }, this);
    if (btnCostume_) btnCostume_->setEnabled(true);
}

// Leaves the button hidden, as onNodeLoaded set it, unless the promotion is on. Otherwise it grows
// in after a second and its picture turns once every 5 seconds without end. On a screen 568 high
// it sits at 148 - 88 = 60.
void CB_IndexScene::showPromotionButton() {
    if (!btnPRNode_ || !btnPR_) return;
    if (!stage::promotionButtonShown(gv::KeyValueStore::shared(), gv::Clock::nowSeconds())) return;
    const float extra = gv::Director::instance().winSize().height - 480;
    btnPRNode_->setPosition(btnPRNode_->position().x, 148 - extra);
    btnPRNode_->setVisible(true);
    btnPRNode_->setScale(0);
    btnPRNode_->runAction(gv::Sequence::create(
        gv::DelayTime::create(1), gv::EaseBackOut::create(gv::ScaleTo::create(0.5f, 1))));
    btnPR_->runAction(gv::RepeatForever::create(gv::RotateBy::create(5, 360)));
}

void CB_IndexScene::btnPRCallback(gv::Ref*) {
    if (btnPR_) btnPR_->setEnabled(false);
    // The picture shows the stage without the button on it.
    if (btnPRNode_) btnPRNode_->setVisible(false);
    saveScreenShot();
    // Shown again right after the call, in case the next screen can't be opened and this one
    // stays.
    if (btnPRNode_) btnPRNode_->setVisible(true);
    // On success the button stays disabled, since this screen is on its way out; only a failed
    // change makes it usable again.
    if (!showScreen("CB_PRScene", ScreenMove::Replace, 0.5f, {}, this) && btnPR_)
        btnPR_->setEnabled(true);
}

void CB_IndexScene::btnTwitterCallback(gv::Ref*) {
    if (btnTwitter_) btnTwitter_->setEnabled(false);
    // Controls and banners are taken out of the picture and put back once the share has been sent,
    // so both loops must name the same nodes.
    for (gv::Node* node : {uiLiveNode_.get(), effectNode_.get()})
        if (node) node->setVisible(false);
    saveScreenShot();
    const std::string picture = gv::FileUtils::instance().writablePath() + kScreenshotFile;
    GameApp* app = GameApp::shared();
    // "%2$s" takes the stage's name, "%s" the idol's nickname.
    std::string text = strReplaceFunction(app->LocalizedString("index_sns_android", ""), "%2$s",
                                          lineUp_.stage.name);
    text = strReplaceFunction(
        std::move(text), "%s",
        app->LocalizedString("common_character_nickname_" + std::to_string(selectedIdol_), ""));
    commands::send(commands::twitter(text, picture, commands::TweetKind::Photo));
    for (gv::Node* node : {uiLiveNode_.get(), effectNode_.get()})
        if (node) node->setVisible(true);
    click();
    if (btnTwitter_) btnTwitter_->setEnabled(true);
}

// Slides the offer button in or out and, when its count says so, opens the advertising window. It
// does nothing before placeOfferButton has created the button.
void CB_IndexScene::changeCpiBtnModeFunction(bool show) {
    if (!btnCpi_) return;
    auto& store = gv::KeyValueStore::shared();
    const gv::Size design = gv::Director::instance().winSize();
    // The slide-in repeats forever, so it has to be stopped before the button can be sent anywhere
    // else.
    btnCpi_->stopAllActions();
    if (show == 0) {
        btnCpi_->runAction(
            gv::MoveTo::create(0.8f, {design.width + btnCpi_->contentSize().width * 0.5f, 213}));
        return;
    }
    if (stage::offerButtonSlides(store, GameApp::shared()->LocalizedCountry())) {
        // The left edge of a 320-wide area centred on the screen: 0 at a width of 320, 20 at 360,
        // where the button rests at 321.
        const float x0 = (design.width - 320) * 0.5f;
        // Slides in, then nudges twice by 5 points. Later rounds begin with the button already in
        // place, so their first move is just a pause; one round takes 4.2 seconds.
        btnCpi_->runAction(gv::RepeatForever::create(gv::Sequence::create(
            {gv::DelayTime::create(1.2f), gv::MoveTo::create(0.8f, {x0 + 301, 213}),
             gv::DelayTime::create(0.6f), gv::MoveTo::create(0.4f, {x0 + 296, 213}),
             gv::MoveTo::create(0.4f, {x0 + 301, 213}), gv::MoveTo::create(0.4f, {x0 + 296, 213}),
             gv::MoveTo::create(0.4f, {x0 + 301, 213})})));
    }
    // Asked on each showing, even where the button does not slide, so the window can open without
    // it.
    if (stage::countOfferButtonShowing(store)) {
        if (gv::Node* window = readSharedLayout("CB_AdWindowNode.ccbi", this)) {
            window->setPosition(0, 0);
            addChild(window, kAdWindowZ);
        }
    }
}

void CB_IndexScene::btnCpiCallback(gv::Ref*) {
    if (btnCpi_) btnCpi_->setEnabled(false);
    // A press starts the count of showings afresh, before the host is asked for the offer.
    stage::resetOfferCount(gv::KeyValueStore::shared());
    commands::send(commands::cpi2Ad());
    click();
    if (btnCpi_) btnCpi_->setEnabled(true);
}

}  // namespace glintvale

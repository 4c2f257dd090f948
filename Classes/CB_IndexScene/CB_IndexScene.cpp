/*
 * Builds the home stage once its layout has loaded and switches it between waiting and live.
 * onNodeLoaded sets up in a fixed order: arrival messages, menu and header, the selected idol,
 * lives and fever, stage and idol animations, the audience, and then the mode, where a saved heart
 * count can lead straight back into a live. A timer refreshes lives and fever each second. Ended
 * animation sections arrive in onAnimationSectionEnd, which replays the backdrop and passes bodies
 * to chainLiveSection. gLiveInstance lets the application's pause and resume steps reach the
 * current screen. Leaving stores the heart count and unloads the animation files.
 */
#include "CB_IndexScene/CB_IndexScene.h"

#include "CB_BonusWindowNode/CB_BonusWindowNode.h"
#include "CB_IndexScene/IndexParts.h"
#include "CB_ResumeScene/CB_ResumeScene.h"
#include "actions/Actions.h"
#include "anim/AnimationCache.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "app/stage/HomeDay.h"
#include "app/stage/LiveSections.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Random48.h"
#include "io/KeyValueStore.h"
#include "scene/Texture.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
// Not owning: set in onNodeLoaded, and cleared by onExit or the destructor only while it still
// points to the screen that is going away.
CB_IndexScene* gLiveInstance = nullptr;

// The animation ids must not overlap, since onAnimationSectionEnd tells the nodes apart by id
// alone: faces take 1 to 5, bodies 11 to 15, then come the backdrop and its overlay.
constexpr int kBackgroundId = 21;
constexpr int kOverlayId = 22;
constexpr int kFaceId = 0;   // + position
constexpr int kBodyId = 10;  // + position
constexpr int kOfferZ = 102;
constexpr const char* kWaitLoop = "wait_1_loop";

// Body pictures follow the costume (see costumePicture).
gv::PictureResolver costumeResolver(const std::string& costume) {
    // The costume is captured by value because the resolver is kept by the animation and used
    // after this call has returned.
    return [costume](const std::string& picture) {
        // Read on the first picture asked for and then shared by the resolvers of all costumes, so
        // the file is parsed once per run.
        static const gv::Value table = stage::readDataTable("plist/png_name.plist");
        return index_stage::costumePicture(picture, costume, table);
    };
}
}  // namespace

using Home = CB_IndexScene;

// Ties layout names to members and handlers; a name must match the layout's exactly. The number
// after some members is the idol position, counted from 1, so "character3Node" fills
// characterNodes_[3]. The five bubble buttons share one handler, which tells them apart by their
// tag.
const LayoutBindings<Home> Home::kBindings{
    .members = {{"visitorNode", &Home::visitorNode_},
                {"heartNode", &Home::heartNode_},
                {"fukidashiNode", &Home::fukidashiNode_},
                {"backgroundNode", &Home::backgroundNode_},
                {"backgroundSubNode", &Home::backgroundSubNode_},
                {"characterNode", &Home::characterNode_},
                {"effectNode", &Home::effectNode_},
                {"uiLiveNode", &Home::uiLiveNode_},
                {"uiWaitNode", &Home::uiWaitNode_},
                {"btnLiveNode", &Home::btnLiveNode_},
                {"btnFeverNode", &Home::btnFeverNode_},
                {"btnPRNode", &Home::btnPRNode_},
                {"character1Node", &Home::characterNodes_, 1},
                {"character2Node", &Home::characterNodes_, 2},
                {"character3Node", &Home::characterNodes_, 3},
                {"character4Node", &Home::characterNodes_, 4},
                {"character5Node", &Home::characterNodes_, 5},
                {"btnPR", &Home::btnPR_},
                {"btnFever", &Home::btnFever_},
                {"btnStart", &Home::btnStart_},
                {"btnTwitter", &Home::btnTwitter_},
                {"btnCostume", &Home::btnCostume_},
                {"btnStage", &Home::btnStage_},
                {"btnFukidashi1", &Home::btnFukidashi_, 1},
                {"btnFukidashi2", &Home::btnFukidashi_, 2},
                {"btnFukidashi3", &Home::btnFukidashi_, 3},
                {"btnFukidashi4", &Home::btnFukidashi_, 4},
                {"btnFukidashi5", &Home::btnFukidashi_, 5},
                {"lifeText", &Home::lifeText_},
                {"recoverLifeText", &Home::recoverLifeText_},
                {"recoverFeverText", &Home::recoverFeverText_},
                {"fukidashiText", &Home::fukidashiText_},
                {"btnStartBreak", &Home::btnStartBreak_},
                {"backgroundSprite", &Home::backgroundSprite_}},
    .menuHandlers = {{"btnPRCallback", &Home::btnPRCallback},
                     {"btnFeverCallback", &Home::btnFeverCallback},
                     {"btnStartCallback", &Home::btnStartCallback},
                     {"btnTwitterCallback", &Home::btnTwitterCallback},
                     {"btnCostumeCallback", &Home::btnCostumeCallback},
                     {"btnStageCallback", &Home::btnStageCallback},
                     {"btnFukidashi1Callback", &Home::btnFukidashiCallback},
                     {"btnFukidashi2Callback", &Home::btnFukidashiCallback},
                     {"btnFukidashi3Callback", &Home::btnFukidashiCallback},
                     {"btnFukidashi4Callback", &Home::btnFukidashiCallback},
                     {"btnFukidashi5Callback", &Home::btnFukidashiCallback}},
};

CB_IndexScene::~CB_IndexScene() {
    // Covers a screen destroyed without onExit having run; a newer home stage that has already
    // registered itself is left alone.
    if (gLiveInstance == this) gLiveInstance = nullptr;
}

CB_IndexScene* CB_IndexScene::liveInstance() {
    return gLiveInstance;
}

bool CB_IndexScene::init() {
    if (!ScreenLayer::init()) return false;
    gv::srand48(gv::Clock::nowSeconds());
    return true;
}

// The first-visit hint, or the daily bonus on a new calendar day (and once
// after the hint whatever the date), and the one-off March 2014
// compensation. Runs before the header exists, so the bonus goes straight to
// the store and the header shows it when it is built.
void CB_IndexScene::arrivalFunction() {
    GameApp* app = GameApp::shared();
    const stage::HomeDay day =
        stage::checkHomeDay(gv::KeyValueStore::shared(), gv::Clock::nowSeconds());
    // Kept in a member because the answer is worked out together with the other day checks, and
    // those run only here.
    promotionCharm_ = day.promotionCharmCounts;
    // Independent of the arrival below, so the compensation message can appear together with the
    // hint or the bonus.
    if (day.compensation)
        gv::message_box::show(app->LocalizedString("common_bonus_error", ""),
                              app->LocalizedString("common_bonus_error_title", ""));
    switch (day.arrival) {
        case HomeArrival::FirstVisitHint:
            gv::message_box::show(app->LocalizedString("index_howto_start", ""),
                                  app->LocalizedString("common_howto_hint", ""));
            break;
        case HomeArrival::DailyBonus:
            // A layout that can't be read, or whose root is of another class, gives null here; the
            // screen then carries on without the bonus window.
            if (auto* bonus = dynamic_cast<CB_BonusWindowNode*>(
                    readSharedLayout("CB_BonusWindowNode.ccbi", this))) {
                addChild(bonus, kWindowZ);
                bonus->initFunction(nullptr);
            }
            break;
        case HomeArrival::Nothing:
            break;
    }
}

void CB_IndexScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kIndex));
    // Done before this screen loads its own pictures, so what the previous screen no longer uses
    // is gone before the new ones take up memory.
    gv::TextureCache::instance().removeUnusedTextures();
    gLiveInstance = this;
    // The steps go through gLiveInstance instead of capturing this, so one that runs after the
    // screen has gone finds null and does nothing.
    GameApp::shared()->setLifecycleSteps(view::kIndex, {[] {
                                                            if (gLiveInstance)
                                                                gLiveInstance->onPause();
                                                        },
                                                        [] {
                                                            if (gLiveInstance)
                                                                gLiveInstance->onResume();
                                                        }});
    arrivalFunction();
    menuBar_ = CB_GlobalMenuNode::addTo(this);
    if (menuBar_) menuBar_->enableButtonFunction(1);
    header_ = CB_GlobalHeaderNode::addTo(this);
    placeOfferButton();
    adjustForScreenHeight();
    selectedIdol_ = gv::KeyValueStore::shared().getInt(keys::kSelectCharacter);
    // Only the copy in memory is corrected; the stored number stays as it was. This has to come
    // before readLineUp and createIdols, which build file names from selectedIdol_.
    if (!idols::isEntry(selectedIdol_)) {
        gv::logLine("store: selectCharacter " + std::to_string(selectedIdol_) +
                    " is no idol; showing idol 1");
        selectedIdol_ = 1;
    }
    // Comes before changeModeFunction, which brings out the offer button when nowLife_ is 0, the
    // value the field starts with.
    setNowLifeFunction();
    // The fever button and its countdown are right from the first frame, not
    // only after the first second's timer.
    setFeverFunction();
    readLineUp();
    createBackground();
    createIdols();
    if (btnPRNode_) btnPRNode_->setVisible(false);
    showPromotionButton();
    // The audience comes before resumeLive, which is given visitorCount() along with the saved
    // hearts.
    setVisitorFunction(0);
    // The count that onPause stored, either when the application was paused or when the home stage
    // was last left.
    const int saved = gv::KeyValueStore::shared().getInt(keys::kSaveHeartNum);
    const stage::ResumedLive resumed = stage::resumeLive(saved, visitorCount());
    if (!resumed.live) {
        changeModeFunction(Mode::Waiting);
    } else {
        // The hearts are back in place before the live mode starts, because changeModeFunction
        // ends by calling startLiveFunction.
        setHeartFunction(resumed.hearts);
        changeModeFunction(Mode::Live);
        // Must follow changeModeFunction, which makes the live controls visible and would undo
        // this.
        if (resumed.liveControlsHidden && uiLiveNode_) uiLiveNode_->setVisible(false);
        collectedThisLive_ = resumed.liveControlsHidden;
    }
    schedule(
        "timer", [this](float) { timerFunction(); }, 1.0f);
    // Comes after showPromotionButton, since startTutorialHands hides the promotion button again
    // for as long as the tutorial has not been completed.
    if (gv::KeyValueStore::shared().getInt(keys::kHintIndexFlg) != 1) startTutorialHands();
}

void CB_IndexScene::placeOfferButton() {
    const gv::Size design = gv::Director::instance().winSize();
    const std::string picture = "index_btn_more_" + GameApp::shared()->LocalizedCountry() + ".png";
    // The same picture serves for the normal and the pressed state; its name ends in the language,
    // so each language needs its own file.
    btnCpi_ = gv::MenuItemImage::create(picture, picture, "",
                                        [this](gv::Ref* sender) { btnCpiCallback(sender); });
    auto* menu = gv::Menu::create();
    // Takes the centring offset back out, so the button's coordinates count from the corner of the
    // whole screen.
    menu->setPosition(gv::Vec2() - centringOffset());
    menu->addChild(btnCpi_.get());
    btnCpi_->setName("btnCpi");
    // Starts half its width beyond the right edge, out of sight, at the same spot to which
    // changeCpiBtnModeFunction(false) slides it back.
    btnCpi_->setPosition(design.width + btnCpi_->contentSize().width * 0.5f, 213);
    addChild(menu, kOfferZ);
}

// The layout is drawn for a height of 480, and this spreads the extra height. On a screen 568
// high, extra is 88: the live and waiting controls move up by 44, the live button and the bubble
// go to 336 - 44 = 292, and the audience and hearts to -44. The first group moves relative to
// where it is, so a second call would shift it again.
void CB_IndexScene::adjustForScreenHeight() {
    const float extra = gv::Director::instance().winSize().height - 480;
    for (gv::Node* node : {uiLiveNode_.get(), uiWaitNode_.get()})
        if (node) node->setPosition(node->position().x, node->position().y + extra * 0.5f);
    for (gv::Node* node : {btnLiveNode_.get(), fukidashiNode_.get()})
        if (node) node->setPosition(node->position().x, 336 - extra * 0.5f);
    for (gv::Node* node : {visitorNode_.get(), heartNode_.get()})
        if (node) node->setPosition(node->position().x, -extra * 0.5f);
}

void CB_IndexScene::readLineUp() {
    const std::string language = GameApp::shared()->LocalizedCountry();
    lineUp_ = stage::readLineUp(gv::KeyValueStore::shared(), selectedIdol_, language,
                                stage::readDataTable);
}

// Creates an animation with this screen as its listener and notes the file in animationFiles_, so
// that exitFunction can unload it. An empty costume means the pictures are taken as the file names
// them, without the costume rule.
gv::AnimationNode* CB_IndexScene::createAnimation(const std::string& file, int id,
                                                  const std::string& costume) {
    // A body file's pictures are found when it is loaded, so a file loaded
    // for another costume is dropped first.
    if (!costume.empty()) gv::AnimationCache::instance().unload(file);
    animationFiles_.push_back(file);
    return gv::AnimationNode::create(
        file, id, this, costume.empty() ? gv::PictureResolver{} : costumeResolver(costume));
}

void CB_IndexScene::createBackground() {
    const std::string& file = lineUp_.stage.file;
    // The stage table has already said what is wrong; the plain backdrop stays.
    if (file.empty()) return;
    background_ = createAnimation("index_bg/" + file + "/" + file + ".sam", kBackgroundId, "");
    if (backgroundNode_) backgroundNode_->addChild(background_.get());
    // The section plays once and is started again by onAnimationSectionEnd, so the backdrop keeps
    // moving until another section is asked for.
    background_->playSection("loop");
    if (lineUp_.stage.hasOverlay) {
        overlay_ = createAnimation("index_bg/" + file + "/" + file + "_sub.sam", kOverlayId, "");
        if (backgroundSubNode_) backgroundSubNode_->addChild(overlay_.get());
        overlay_->playSection("loop");
    }
    // The plain backdrop only shows while a stage has no picture of its own.
    if (backgroundSprite_) backgroundSprite_->setVisible(!background_->isLoaded());
}

void CB_IndexScene::createIdols() {
    auto& store = gv::KeyValueStore::shared();
    const bool group = selectedIdol_ == idols::kGroup;
    const int count = idolsOnStage();
    // Positions are places on the stage and idols are people. In the group the two numbers agree;
    // a single idol stands at position 1 whatever her number. With idol 4 alone and her second
    // look, position 1 gets the bubble texts of fukidashi_4, the face 4_2 and the body rig body_1.
    for (int position = 1; position <= count; ++position) {
        const int idol = group ? position : selectedIdol_;
        // Keyed by position, as btnFukidashiCallback looks the texts up by the button's tag.
        bubbleTexts_[std::to_string(position)] =
            stage::readDataTable("plist/fukidashi_" + std::to_string(idol) + ".plist");
        // Two looks: 0 is the first, 1 the second; anything else is damage.
        int look = store.getInt(keys::characterFace(idol));
        if (look != 0 && look != 1) {
            gv::logLine("store: " + keys::characterFace(idol) + " is " + std::to_string(look) +
                        ", not a look; showing the first");
            look = 0;
        }
        // The store counts looks from 0 and the files from 1, so idol 3 with look 1 uses "3_2".
        const std::string face = std::to_string(idol) + "_" + std::to_string(look + 1);
        // Every single idol wears the shared rig of body 1; the group uses
        // the five bodies.
        const std::string body = std::to_string(group ? idol : 1);
        const std::string costume = lineUp_.costumeFile(position);
        gv::Node* holder = characterNodes_[position].get();
        // A layout without this holder leaves the position's body and face null; playIdol checks
        // for that.
        if (!holder) continue;
        bodies_[position] =
            createAnimation("index_chara_body/character_" + body + "/body_" + body + ".sam",
                            kBodyId + position, costume);
        faces_[position] = createAnimation("index_chara_face/" + face + "/" + face + ".sam",
                                           kFaceId + position, "");
        holder->addChild(bodies_[position].get());
        // Drawn in layers: the body at the bottom, the face above it at 1 and the notes on top at
        // 2.
        holder->addChild(faces_[position].get(), 1);
        playIdol(position, kWaitLoop);
        if (gv::Node* notes = readSharedLayout("CB_IndexOnpuSpriteNode.ccbi", this)) {
            notes_[position] = notes;
            notes->setPosition(0, 0);
            holder->addChild(notes, 2);
        }
        holder->setScale(stage::idolScale(lineUp_.stage.file, group));
    }
    // The group keeps the layout's place; a single idol moves the shared parent instead, and the
    // empty holders of positions 2 and up are hidden.
    if (!group) {
        if (characterNode_) characterNode_->setPosition(120, 100);
        for (int position = 2; position <= idols::kCount; ++position)
            if (characterNodes_[position]) characterNodes_[position]->setVisible(false);
    }
}

int CB_IndexScene::idolsOnStage() const {
    return selectedIdol_ == idols::kGroup ? idols::kCount : 1;
}

// Body and face are separate animations and must start a section together, or the face drifts
// against the body.
void CB_IndexScene::playIdol(int position, const std::string& section) {
    if (bodies_[position]) bodies_[position]->playSection(section);
    if (faces_[position]) faces_[position]->playSection(section);
}

// Puts one hand on the waiting controls and one on the live controls at the same time; whichever
// parent is visible decides which hand the player sees. Both carry kTutorialHandTag, by which they
// can be found again.
void CB_IndexScene::startTutorialHands() {
    if (btnPRNode_) btnPRNode_->setVisible(false);
    const float k = gv::Director::instance().winSize().height - 480;
    if (uiWaitNode_) {
        auto* hand = gv::Sprite::create("common_hand.png");
        hand->setTag(index_stage::kTutorialHandTag);
        hand->setPosition(199, 338 - k * 0.5f);
        // Bobs 10 points down and back once a second. On a screen 568 high, k is 88 and the hand
        // moves between 294 and 284.
        hand->runAction(gv::RepeatForever::create(
            gv::Sequence::create({gv::MoveTo::create(0.5f, {199, 328 - k * 0.5f}),
                                  gv::MoveTo::create(0.5f, {199, 338 - k * 0.5f})})));
        uiWaitNode_->addChild(hand, 10);
    }
    if (uiLiveNode_) {
        auto* hand = gv::Sprite::create("common_hand.png");
        hand->setTag(index_stage::kTutorialHandTag);
        hand->setPosition(0, 180 - k);
        // Sweeps across the audience in a Z: right along the upper line, back down to the left,
        // right along the lower line, then up to the start. With the two pauses, one round takes
        // 5.2 seconds.
        hand->runAction(gv::RepeatForever::create(gv::Sequence::create(
            {gv::DelayTime::create(1), gv::MoveTo::create(0.8f, {320, 180 - k}),
             gv::MoveTo::create(0.8f, {0, 116 - k}), gv::MoveTo::create(0.8f, {320, 116 - k}),
             gv::DelayTime::create(1), gv::MoveTo::create(0.8f, {0, 180 - k})})));
        uiLiveNode_->addChild(hand, 10);
    }
}

// Makes a node grow from nothing to full size with a slight overshoot. Earlier actions are stopped
// first, so a second call starts afresh instead of two scalings pulling at the same node. With a
// delay of 0.6 the node is fully there after 0.9 seconds.
void CB_IndexScene::popIn(gv::Node* node, float delay) {
    if (!node) return;
    node->stopAllActions();
    node->setScale(0);
    node->runAction(gv::Sequence::create(gv::DelayTime::create(delay),
                                         gv::EaseBackOut::create(gv::ScaleTo::create(0.3f, 1))));
}

// Sets every part of the screen that differs between the two modes, so it can be called from
// either mode or straight after set-up. Any mode other than Waiting takes the live branch.
void CB_IndexScene::changeModeFunction(Mode mode) {
    mode_ = mode;
    if (mode == Mode::Waiting) {
        for (auto& button : btnFukidashi_)
            if (button) button->setVisible(true);
        changeTopTextFunction(TopBanner::None);
        if (uiLiveNode_) uiLiveNode_->setVisible(false);
        if (fukidashiNode_) fukidashiNode_->setVisible(false);
        if (uiWaitNode_) uiWaitNode_->setVisible(true);
        if (btnLiveNode_) btnLiveNode_->setVisible(true);
        popIn(btnLiveNode_.get(), 0.6f);
        popIn(btnCostume_.get(), 0.3f);
        popIn(btnStage_.get(), 0.3f);
        if (background_) background_->playSection("loop");
        if (overlay_) overlay_->playSection("loop");
        gv::AudioEngine::instance().stopBackgroundMusic();
        for (int position = 1; position <= idolsOnStage(); ++position) {
            playIdol(position, kWaitLoop);
            if (notes_[position]) notes_[position]->setVisible(false);
            // The spots are relative to characterNode_, so a single idol also gets spot 1 on top
            // of the shared parent's own offset.
            if (characterNodes_[position])
                characterNodes_[position]->setPosition(stage::kWaitSpots[position]);
        }
        // The offer comes out only when no life is left to start another live with.
        if (nowLife_ == 0) changeCpiBtnModeFunction(true);
        return;
    }
    setTouchEnabled(true);
    for (auto& button : btnFukidashi_)
        if (button) button->setVisible(false);
    // A fever left over from before must not run on into the new live.
    fever_.cancel();
    changeCpiBtnModeFunction(false);
    changeTopTextFunction(TopBanner::Playing);
    if (uiLiveNode_) uiLiveNode_->setVisible(true);
    if (uiWaitNode_) uiWaitNode_->setVisible(false);
    if (btnFeverNode_) {
        // Until the tutorial is done, the fever button stays hidden and the hint on how to collect
        // hearts appears in its place.
        if (gv::KeyValueStore::shared().getInt(keys::kHintIndexFlg) == 1) {
            btnFeverNode_->setVisible(true);
            popIn(btnFeverNode_.get(), 0);
        } else {
            btnFeverNode_->setVisible(false);
            GameApp* app = GameApp::shared();
            gv::message_box::show(app->LocalizedString("index_howto_live", ""),
                                  app->LocalizedString("common_howto_hint", ""));
        }
    }
    popIn(btnTwitter_.get(), 0);
    if (background_) background_->playSection("live");
    if (overlay_) overlay_->playSection("live");
    for (int position = 1; position <= idolsOnStage(); ++position)
        if (notes_[position]) notes_[position]->setVisible(true);
    // Comes last, when banners, controls, backdrop and notes are already in their live state.
    startLiveFunction();
}

void CB_IndexScene::onAnimationSectionEnd(gv::AnimationNode* node, const std::string& section,
                                          int id) {
    // Backdrop and overlay repeat whatever they were playing: "loop" while waiting, "live" after
    // changeModeFunction has switched them.
    if (id == kBackgroundId || id == kOverlayId) {
        node->playSection(section);
        return;
    }
    // Body 13 gives position 3. Face 3 gives -7, which the range test turns away, so the chain
    // advances once per idol and not twice.
    const int position = id - kBodyId;
    if (position < 1 || position > idols::kCount) return;  // a face follows its body
    chainLiveSection(position, section);
}

void CB_IndexScene::timerFunction() {
    setNowLifeFunction();
    setFeverFunction();
}

// Serves both the application's pause step and onExit. The flush writes the count out at once, as
// a paused application may be ended without further notice.
void CB_IndexScene::onPause() {
    gv::KeyValueStore::shared().setInt(keys::kSaveHeartNum, heartCount());
    gv::KeyValueStore::shared().flush();
}

// Coming back to the application replaces this screen with CB_ResumeScene instead of carrying on
// with the old one; the relay is started only if it could be shown.
void CB_IndexScene::onResume() {
    if (auto* relay = showScreenOf<CB_ResumeScene>(
            "CB_ResumeScene", ScreenMove::Replace, 0.5f, [](CB_ResumeScene*) {}, nullptr, false))
        relay->initFunction();
}

void CB_IndexScene::onEnterTransitionDidFinish() {
    ScreenLayer::onEnterTransitionDidFinish();
    // Set only when the transition has finished, so the home stage is not reported as the current
    // screen while it is still coming in.
    GameApp::shared()->currentScreenName = view::kIndex;
}

void CB_IndexScene::exitFunction() {
    // Drops the cached files by the paths createAnimation noted; clearing the list keeps a second
    // call from unloading them again.
    for (const std::string& file : animationFiles_) gv::AnimationCache::instance().unload(file);
    animationFiles_.clear();
    bubbleTexts_.clear();
}

void CB_IndexScene::onExit() {
    ScreenLayer::onExit();
    // Stopped before the clean-up, so that no further tick works on a screen that is closing.
    unschedule("timer");
    exitFunction();
    // Stores the hearts still held, which exitFunction leaves untouched; onNodeLoaded reads them
    // back on the next visit.
    onPause();
    GameApp::shared()->currentScreenName.clear();
    // When one home stage replaces another, the new one may have registered already; its pointer
    // and lifecycle steps must then survive the old one's exit.
    if (gLiveInstance == this) {
        gLiveInstance = nullptr;
        GameApp::shared()->clearLifecycleSteps(view::kIndex);
    }
    gv::AudioEngine::instance().stopBackgroundMusic();
}

}  // namespace glintvale

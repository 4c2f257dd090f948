// The live on the home stage: what the idols perform and how one section
// leads to the next, the fever and its cooldown, and the banners at the top.
#include "CB_IndexScene/CB_IndexScene.h"
#include "CB_IndexScene/IndexParts.h"
#include "actions/Actions.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/stage/LiveSections.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {
constexpr const char* kLiveMusic = "sound/bgm/bgm_live_1.mp3";
constexpr const char* kFeverMusic = "sound/bgm/bgm_live_2.mp3";
constexpr int kSpinTag = 7;
}  // namespace

// Gives each idol on stage the section planned for its position, counted from 1. Only a band plan
// moves the idols, to kBandSpots; otherwise they stay where they stand.
void CB_IndexScene::startLiveFunction() {
    const stage::LivePlan plan =
        stage::chooseLiveSections(selectedIdol_, lineUp_.stage.hasInstruments);
    for (int position = 1; position <= idolsOnStage(); ++position) {
        if (plan.band && characterNodes_[position])
            characterNodes_[position]->setPosition(stage::kBandSpots[position]);
        playIdol(position, plan.sections[position]);
    }
    gv::AudioEngine::instance().playBackgroundMusic(kLiveMusic, true);
}

void CB_IndexScene::chainLiveSection(int position, const std::string& ended) {
    const bool group = selectedIdol_ == idols::kGroup;
    // An empty result starts nothing new. A change for the whole group is played by each idol on
    // stage, not just the one whose section ended, which brings them back into step.
    const std::optional<stage::SectionChange> change = stage::nextSection(position, ended, group);
    if (!change) return;
    if (!change->wholeGroup) {
        playIdol(position, change->section);
        return;
    }
    for (int other = 1; other <= idolsOnStage(); ++other) playIdol(other, change->section);
}

void CB_IndexScene::btnFeverCallback(gv::Ref*) {
    if (btnFever_) btnFever_->setEnabled(false);
    GameApp* app = GameApp::shared();
    // The result of start() decides only about the notification; banner and music change either
    // way.
    if (fever_.start(gv::KeyValueStore::shared(), gv::Clock::nowSeconds()))
        commands::send(commands::startNotification(
            commands::kNotificationDelay, app->LocalizedString("common_notification", "")));
    changeTopTextFunction(TopBanner::Fever);
    if (uiLiveNode_) uiLiveNode_->setVisible(false);
    gv::AudioEngine::instance().playBackgroundMusic(kFeverMusic, true);
    gv::AudioEngine::instance().playEffect("sound/se/se_index_fever.mp3");
}

// Applies one tick of the fever to the screen. The cooldown text and the return to the live's
// music come before the check for btnFever_, so they don't depend on the button.
void CB_IndexScene::setFeverFunction() {
    const stage::Fever::Tick tick =
        fever_.tick(gv::KeyValueStore::shared(), stage::StageClock::current());
    if (recoverFeverText_) recoverFeverText_->setString(tick.cooldownText);
    if (tick.ended) {
        changeTopTextFunction(TopBanner::Playing);
        gv::AudioEngine::instance().playBackgroundMusic(kLiveMusic, true);
    }
    if (!btnFever_) return;
    btnFever_->setEnabled(tick.ready);
    if (tick.startSpinning) {
        auto* spin = gv::RepeatForever::create(gv::RotateBy::create(5, 360));
        // The tag lets the stop below end this turn, one round in 5 s, and leave the button's
        // other actions alone.
        spin->setTag(kSpinTag);
        btnFever_->runAction(spin);
        commands::send(commands::stopNotification(
            GameApp::shared()->LocalizedString("common_notification", "")));
    }
    if (tick.stopSpinning) {
        btnFever_->stopActionByTag(kSpinTag);
        // Stopping leaves the button at whatever angle it had reached, so it is set upright again.
        btnFever_->setRotation(0);
    }
}

// Gives the visitor whose heart has just landed a new one. The index comes from a heart's tag and
// is checked because addHeart() uses it unchecked.
void CB_IndexScene::setFeverHeartFunction(int visitorIndex) {
    if (visitorIndex >= 0 && visitorIndex < visitorCount()) addHeart(visitorIndex);
}

void CB_IndexScene::changeTopTextFunction(TopBanner banner) {
    if (!effectNode_) return;
    // Both banners go first, so at most one is up and asking for the same one twice doesn't stack
    // it. TopBanner::None therefore just clears.
    effectNode_->removeChildByTag(index_stage::kPlayingBannerTag);
    effectNode_->removeChildByTag(index_stage::kFeverBannerTag);
    if (banner == TopBanner::Playing) {
        auto* banner = gv::Sprite::create("index_text_playing.png");
        banner->setName("playingBanner");
        banner->setPosition(160, 377);
        banner->setTag(index_stage::kPlayingBannerTag);
        // Blinks in a cycle of one second: hidden for half of it, shown for the other half.
        banner->runAction(gv::RepeatForever::create(
            gv::Sequence::create({gv::Hide::create(), gv::DelayTime::create(0.5f),
                                  gv::Show::create(), gv::DelayTime::create(0.5f)})));
        effectNode_->addChild(banner, 1);
    } else if (banner == TopBanner::Fever) {
        // If the layout can't be read, the old banner is still gone and the place stays empty.
        if (gv::Node* banner = readSharedLayout("CB_IndexFeverSpriteNode.ccbi", this)) {
            banner->setName("feverBanner");
            banner->setPosition(160, 277);
            banner->setTag(index_stage::kFeverBannerTag);
            effectNode_->addChild(banner, 2);
        }
    }
}

}  // namespace glintvale

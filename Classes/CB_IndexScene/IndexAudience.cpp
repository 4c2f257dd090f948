// The home stage's audience: visitors and their hops, the hearts of a live and
// their flight to the header, lives and the level-up banner.
#include "CB_IndexScene/CB_IndexScene.h"
#include "CB_IndexScene/IndexParts.h"
#include "actions/Actions.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "app/stage/Lives.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/Random48.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {
constexpr int kSheetColumns = 8;
constexpr float kSheetCell = 64;
constexpr float kHeartSize = 32;
constexpr int kLevelUpTag = 3;

// A flight of 240 points takes 0.6 s. The distance is measured from the fixed corner (0, 480), not
// from the real end point: a heart at (0, 240) with a wait of 0.2 flies for 0.8 s.
float heartFlightSeconds(gv::Vec2 from, float wait) {
    return (from - gv::Vec2(0, 480)).length() / 240 * 0.6f + wait;
}
}  // namespace

// Mode 0 empties the audience and shuffles new places; another mode keeps the visitors there and
// appends from the current size up to audienceSize(). The batches are made on the first call, so
// this has to run before addHeart(), which uses heartBatch_, grid_ and visitorInfo_.
void CB_IndexScene::setVisitorFunction(int mode) {
    const stage::StageEntry& entry = lineUp_.stage;
    if (!visitorBatch_) {
        visitorBatch_ = gv::SpriteBatchNode::create("index_sheet_chara.png");
        heartBatch_ = gv::SpriteBatchNode::create("index_visitor_heart.png");
        if (visitorNode_) visitorNode_->addChild(visitorBatch_.get());
        if (heartNode_) {
            heartNode_->addChild(heartBatch_.get());
            heartNode_->setZOrder(100);
        }
    }
    grid_ = stage::audienceGrid(entry.maxVisitor);
    int from = static_cast<int>(visitors_.size());
    if (mode == 0) {
        // visitors_ and visitorInfo_ run in parallel, so they are cleared together. Hearts carry
        // an index into visitorInfo_ as their tag.
        for (auto& visitor : visitors_) visitor->removeFromParent();
        visitors_.clear();
        visitorInfo_.clear();
        visitorSlots_ = stage::shuffledSlots(entry.maxVisitor);
        from = 0;
    }
    const int count = stage::audienceSize(lineUp_, promotionCharm_);
    for (const stage::Visitor& info : stage::placeVisitors(grid_, visitorSlots_, from, count)) {
        // The sheet holds eight pictures a row: picture 10 is column 2, row 1, so its cell starts
        // at (128, 64).
        const int picture = info.picture;
        auto* visitor = gv::Sprite::createWithTexture(
            visitorBatch_->texture(),
            gv::Rect((picture % kSheetColumns) * kSheetCell,
                     static_cast<float>(picture / kSheetColumns) * kSheetCell, kSheetCell,
                     kSheetCell));
        visitor->setPosition(info.position);
        visitor->setScale(info.scale);
        // Taken before the push below, so the tag equals the visitor's index in both vectors.
        visitor->setTag(static_cast<int>(visitors_.size()));
        visitorBatch_->addChild(visitor, info.row);
        visitors_.emplace_back(visitor);
        visitorInfo_.push_back(info);
        visitor->runAction(gv::Sequence::create(
            gv::DelayTime::create(info.firstHop),
            gv::CallFunc::create([this, visitor] { visitorJumpFunction(visitor); })));
    }
    // Both batches move by the same amount, or the hearts would no longer sit on their visitors.
    // getHeartFunction() takes this shift off again for the end of a flight.
    const float shift = stage::audienceShiftX(grid_);
    visitorBatch_->setPosition(shift, 0);
    heartBatch_->setPosition(shift, 0);
}

// Hops half the visitor's scaled height, 32 points at scale 1, then rests up to 5 s. It calls
// itself instead of using RepeatForever, so that each rest is drawn anew.
void CB_IndexScene::visitorJumpFunction(gv::Sprite* visitor) {
    const float height = kSheetCell * visitor->scale() / 2;
    visitor->runAction(gv::Sequence::create(
        {gv::JumpBy::create(0.3f, {0, 0}, height, 1),
         gv::DelayTime::create(static_cast<float>(gv::randomFraction() * 5)),
         gv::CallFunc::create([this, visitor] { visitorJumpFunction(visitor); })}));
}

// The index isn't checked here: it must be valid for visitorInfo_, so the caller has to see to
// that.
gv::Sprite* CB_IndexScene::addHeart(int visitorIndex) {
    const stage::Visitor& info = visitorInfo_[visitorIndex];
    auto* heart = gv::Sprite::createWithTexture(heartBatch_->texture(),
                                                gv::Rect(0, 0, kHeartSize, kHeartSize));
    heart->setColor(
        {index_stage::kHeartTint[0], index_stage::kHeartTint[1], index_stage::kHeartTint[2]});
    heart->setPosition(stage::heartPosition(info, grid_));
    heart->setName("heart");
    // Must be set before heartJumpFunction(), which finds the visitor's scale through it;
    // getHeartEndFunction() reads it again to refill the place in a fever.
    heart->setTag(visitorIndex);
    heart->setScale(0);
    heartBatch_->addChild(heart, grid_.rows + 1);
    hearts_.emplace_back(heart);
    heart->runAction(gv::EaseElasticOut::create(gv::ScaleTo::create(0.8f, info.scale)));
    heartJumpFunction(heart, true);
    return heart;
}

// Hearts go to visitors 0 to n - 1, one each, so n must not exceed the audience.
void CB_IndexScene::setHeartFunction(int count) {
    const int n = stage::heartsToDrop(count, visitorCount());
    for (int i = 0; i < n; ++i) addHeart(i);
}

// The first hop lasts 1 to 1.5 s, which puts the hearts out of step; its callback then starts the
// endless 1 s hop. The height is a sixth of the scaled heart, about 5.3 points at scale 1.
void CB_IndexScene::heartJumpFunction(gv::Sprite* heart, bool first) {
    const float height = kHeartSize * visitorInfo_[heart->tag()].scale / 6;
    const float seconds = first ? 1 + static_cast<float>(gv::randomFraction()) * 0.5f : 1.0f;
    auto* hop = gv::JumpBy::create(seconds, {0, 0}, height, 1);
    if (first) {
        heart->runAction(gv::Sequence::create(
            hop, gv::CallFunc::create([this, heart] { heartJumpFunction(heart, false); })));
    } else {
        heart->runAction(gv::RepeatForever::create(hop));
    }
}

// --- lives -----------------------------------------------------------------------

void CB_IndexScene::setNowLifeFunction() {
    // One reading of the store feeds the button, the break picture and both texts, so they can't
    // disagree. The break picture shows exactly when no live can start.
    const stage::LifeState life =
        stage::lifeState(gv::KeyValueStore::shared(), stage::StageClock::current());
    nowLife_ = life.nowLife;
    if (btnStart_) btnStart_->setEnabled(life.canStart);
    if (btnStartBreak_) btnStartBreak_->setVisible(!life.canStart);
    if (lifeText_) lifeText_->setString(life.lifeText);
    if (recoverLifeText_) {
        recoverLifeText_->setString(life.recoverText);
        recoverLifeText_->setScale(life.recoverTextScale);
    }
}

void CB_IndexScene::btnStartCallback(gv::Ref*) {
    // Disabled before the life is spent, so that a second tap can't spend another.
    // setNowLifeFunction() sets the button again on both paths, from the lives then left.
    if (btnStart_) btnStart_->setEnabled(false);
    if (!stage::spendLife(gv::KeyValueStore::shared(), stage::StageClock::current())) {
        setNowLifeFunction();
        gv::AudioEngine::instance().playEffect(kClickSound);
        return;
    }
    // Reset for each live, so that its first collected heart hides uiLiveNode_.
    collectedThisLive_ = false;
    changeModeFunction(Mode::Live);
    setNowLifeFunction();
    setHeartFunction(0);
    onPause();
    gv::AudioEngine::instance().playEffect(kClickSound);
}

// --- collecting ------------------------------------------------------------------

void CB_IndexScene::showCovers(bool show) {
    if (menuBar_ && menuBar_->btnCover()) {
        menuBar_->btnCover()->stopAllActions();
        menuBar_->btnCover()->setVisible(show);
    }
    if (header_) {
        if (gv::Node* menu = header_->getChildByName("coverMenu"))
            if (gv::Node* button = menu->getChildByName("btnCover")) button->setVisible(show);
    }
}

bool CB_IndexScene::onTouchBegan(const gv::Touch& touch) {
    if (mode_ != Mode::Live) return false;
    // A new touch within 1.8 s of the last one cancels the pending hide, so the covers stay up
    // while the player keeps collecting.
    unschedule("coverEnd");
    showCovers(true);
    getHeartFunction(touch.location);
    return true;
}

void CB_IndexScene::onTouchMoved(const gv::Touch& touch) {
    getHeartFunction(touch.location);
}

// Progress is saved once a touch ends, not for each heart collected on the way.
void CB_IndexScene::onTouchEnded(const gv::Touch&) {
    saveDataFunction();
    scheduleOnce(
        "coverEnd", [this](float) { coverEndFunction(); }, 1.8f);
}

void CB_IndexScene::coverEndFunction() {
    showCovers(false);
    // Touch stays on in a fever even with no heart left, because hearts that land then bring new
    // ones.
    if (hearts_.empty() && !fever_.active()) setTouchEnabled(false);
}

void CB_IndexScene::saveDataFunction() {
    const int idol = selectedIdol_;
    // heartCount() leaves out hearts in flight, as they leave hearts_ when touched.
    ledger_.save(gv::KeyValueStore::shared(), progress::expTable(), idol, heartCount());
}

void CB_IndexScene::getHeartFunction(gv::Vec2 point) {
    const gv::Size design = gv::Director::instance().winSize();
    // Takes off the margin beside the 320 wide layout: at a design width of 360, a touch at x 200
    // becomes 180.
    const gv::Vec2 touch(point.x - (design.width - 320) * 0.5f, point.y);
    for (std::size_t i = 0; i < hearts_.size();) {
        // Holds the heart past the erase below, which drops the reference in hearts_.
        gv::RefPtr<gv::Sprite> heart = hearts_[i];
        if (!stage::touchCollects(heart->position(), touch)) {
            ++i;
            continue;
        }
        if (!collectedThisLive_) {
            collectedThisLive_ = true;
            if (uiLiveNode_) uiLiveNode_->setVisible(false);
        }
        // Counts this heart too, so the last one left carries 1. The landing compares it with the
        // count at that time.
        const int countBefore = heartCount();
        heart->stopAllActions();
        // Leaving hearts_ at once keeps a heart in flight from being collected twice. The next
        // heart moves into index i, which is why i doesn't advance here.
        hearts_.erase(hearts_.begin() + static_cast<std::ptrdiff_t>(i));
        ledger_.collect();
        const float wait = static_cast<float>(gv::randomFraction()) * 0.3f;
        const gv::Vec2 from = heart->position();
        // The target is given in the batch's coordinates, so margin and batch shift come off: with
        // a 360 by 568 design and no shift it is (1, 552).
        const gv::Vec2 end(21 - (design.width - 320) * 0.5f - heartBatch_->position().x,
                           design.height - 16);
        // An odd index bends the path towards x 320, an even one towards x 0, so hearts taken
        // together spread out.
        const gv::BezierConfig path{from, {i % 2 == 1 ? 320.0f : 0.0f, 240}, end};
        gv::Sprite* flying = heart.get();
        // The wait counts twice, as the delay before the start and, through heartFlightSeconds(),
        // as a longer flight.
        heart->runAction(gv::Sequence::create(
            {gv::DelayTime::create(wait),
             gv::Spawn::create(gv::BezierTo::create(heartFlightSeconds(from, wait), path),
                               gv::ScaleTo::create(heartFlightSeconds(from, wait), 1)),
             gv::ScaleTo::create(0.1f, 0), gv::CallFunc::create([this, flying, countBefore] {
                 getHeartEndFunction(flying, countBefore);
             })}));
        gv::AudioEngine::instance().playEffect("sound/se/se_index_heart_1.mp3");
    }
}

void CB_IndexScene::getHeartEndFunction(gv::Sprite* heart, int countBefore) {
    // Keeps the heart alive through removeFromParent(), since its tag and its own running action
    // are still in use here.
    gv::RefPtr<gv::Sprite> keep(heart);
    // Has to come before heartCount() is read below: the new heart joins hearts_ and so counts
    // when the end of the live is decided.
    if (fever_.active()) setFeverHeartFunction(heart->tag());
    if (header_) {
        header_->setExpFunction(stage::kHeartValue);
        // A shown value of zero right after adding experience is taken as a new level.
        if (header_->shownExp() == 0) levelUpFunction();
    }
    heart->removeFromParent();
    if (stage::liveEndsOnArrival(heartCount(), countBefore, fever_.active())) {
        changeModeFunction(Mode::Waiting);
        endTutorial();
    }
    gv::AudioEngine::instance().playEffect("sound/se/se_index_heart_2.mp3");
}

// Runs after each live but acts once: the stored flag ends later calls early. It is flushed at
// once, then the hands go from both nodes.
void CB_IndexScene::endTutorial() {
    auto& store = gv::KeyValueStore::shared();
    if (store.getInt(keys::kHintIndexFlg) == 1) return;
    store.setInt(keys::kHintIndexFlg, 1);
    store.flush();
    for (gv::Node* node : {uiWaitNode_.get(), uiLiveNode_.get()})
        if (node) node->removeChildByTag(index_stage::kTutorialHandTag);
}

void CB_IndexScene::levelUpFunction() {
    if (!effectNode_) return;
    // Levels can follow within the banner's 3 s, so the old one goes first. The sound plays even
    // if the layout gives no banner.
    effectNode_->removeChildByTag(kLevelUpTag);
    if (gv::Node* banner = readSharedLayout("CB_IndexLevelUpSpriteNode.ccbi", this)) {
        banner->setPosition(160, 277);
        banner->setTag(kLevelUpTag);
        effectNode_->addChild(banner, 3);
        banner->runAction(gv::Sequence::create(
            gv::DelayTime::create(3),
            gv::CallFuncN::create([](gv::Node* node) { node->removeFromParent(); })));
    }
    gv::AudioEngine::instance().playEffect("sound/se/se_index_levelup_1.mp3");
}

}  // namespace glintvale

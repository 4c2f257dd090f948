// The goods floor's people and coins: five strollers, a buyer for every unit
// sold while the floor is shown, the coins a sale drops, and the finger that
// sweeps them up and sends them to the header's coin counter.
#include <algorithm>
#include <unordered_set>

#include "CB_GoodsScene/CB_GoodsScene.h"
#include "actions/Actions.h"
#include "app/Navigation.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "app/goods/Floor.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/Random48.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {
constexpr int kStrollers = 5;
// Kinds run from 0 to 26 and their step cells from 27 to 53.
constexpr int kVisitorKinds = 27;  // the sheet's second row of kinds is their step
constexpr int kSheetColumns = 8;
constexpr float kSheetCell = 64;
constexpr float kStepSeconds = 0.3f;
constexpr float kCoinSize = 24;
constexpr int kWalkerZ = 100;
constexpr float kCoinFlightSpeed = 480;  // points a second
constexpr float kCoinFlightTurn = 810;   // degrees
// The shortest flight allowed. update divides by a flight's duration, so a coin lying right on the
// counter must not get 0.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr const char* kCoinPickedSound = "sound/se/se_goods_coin_1.mp3";
constexpr const char* kCoinCountedSound = "sound/se/se_goods_coin_2.mp3";

// Gives the helpers in goods a plain function to draw from, so the same source serves them and
// this file.
double randomDraw() {
    return gv::randomFraction();
}

// Cells count along the rows, eight to a row: cell 10 is column 2, row 1, at (128, 64), and its
// step cell 37 is column 5, row 4, at (320, 256).
gv::Rect sheetCell(int cell) {
    return {kSheetCell * static_cast<float>(cell % kSheetColumns),
            kSheetCell * static_cast<float>(cell / kSheetColumns), kSheetCell, kSheetCell};
}
}  // namespace

void CB_GoodsScene::createBatches() {
    visitorBatch_ = gv::SpriteBatchNode::create("index_sheet_chara.png");
    coinBatch_ = gv::SpriteBatchNode::create("goods_coin.png");
    if (visitorNode_) visitorNode_->addChild(visitorBatch_.get());
    if (coinNode_) coinNode_->addChild(coinBatch_.get());
}

// A visitor of a random kind, stepping between its two cells.
gv::Sprite* CB_GoodsScene::createWalker() {
    // Cutting off the fraction keeps the kind between 0 and 26 for draws below 1; a draw of 0.5
    // gives 13.
    const int kind = static_cast<int>(randomDraw() * kVisitorKinds);
    auto* walker = gv::Sprite::createWithTexture(visitorBatch_->texture(), sheetCell(kind));
    gv::Sprite* sprite = walker;
    // The callbacks keep a plain pointer because the sprite itself owns this action; a counted
    // reference would keep both alive in a cycle.
    walker->runAction(gv::RepeatForever::create(gv::Sequence::create(
        {gv::DelayTime::create(kStepSeconds), gv::CallFunc::create([sprite, kind] {
             sprite->setTextureRect(sheetCell(kind + kVisitorKinds));
         }),
         gv::DelayTime::create(kStepSeconds),
         gv::CallFunc::create([sprite, kind] { sprite->setTextureRect(sheetCell(kind)); })})));
    visitorBatch_->addChild(walker, kWalkerZ);
    return walker;
}

void CB_GoodsScene::startStrollers() {
    for (int i = 0; i < kStrollers; ++i) {
        gv::Sprite* stroller = createWalker();
        stroller->setName("stroller");
        // Listed before its walk is planned, so strollerXs includes it. Buyers are not listed and
        // have no part in choosing later spots.
        visitors_.emplace_back(stroller);
        visitorWalkFunction(stroller);
    }
}

std::vector<float> CB_GoodsScene::strollerXs() const {
    std::vector<float> xs;
    for (const auto& visitor : visitors_) xs.push_back(visitor->position().x);
    return xs;
}

// Plans one stroll: wait 1 to 21 seconds below the screen, walk up, stay 1 to 11 seconds, walk
// down at the same x. The last step calls this method again with fresh draws, so the strolling
// goes on until the actions are stopped.
void CB_GoodsScene::visitorWalkFunction(gv::Sprite* visitor) {
    const float offY = centringOffset().y;
    const gv::Vec2 target = goods::strollTarget(strollerXs(), offY, randomDraw);
    const float below = goods::belowScreenY(offY);
    visitor->setPosition(target.x, below);
    const float walk = goods::walkSeconds(target.y, offY);
    const float firstWait = static_cast<float>(randomDraw() * 20 + 1);
    const float stay = static_cast<float>(randomDraw() * 10 + 1);
    visitor->runAction(gv::Sequence::create(
        {gv::DelayTime::create(firstWait), gv::MoveTo::create(walk, target),
         gv::DelayTime::create(stay), gv::MoveTo::create(walk, {target.x, below}),
         gv::CallFunc::create([this, visitor] { visitorWalkFunction(visitor); })}));
}

void CB_GoodsScene::stopVisitors() {
    for (auto& visitor : visitors_) visitor->stopAllActions();
    visitors_.clear();
    // The batch also holds the buyers, so they go too, together with whatever is left of their
    // walks.
    if (visitorBatch_) visitorBatch_->removeAllChildren();
}

// --- a sale on the floor ----------------------------------------------------------

void CB_GoodsScene::putCoinWithAnimationFunction(int value, gv::Sprite* picture, gv::Vec2 point) {
    // Stages one sale from several independent actions timed by walk. For a walk of 3 seconds, the
    // buyer arrives and the goods take off at 3, the goods vanish at 4 as coins and bubble appear,
    // and the bubble goes and the buyer leaves at 5. Change one delay and the others must follow.
    const float offY = centringOffset().y;
    const gv::Vec2 target = goods::strollTarget(strollerXs(), offY, randomDraw);
    const float below = goods::belowScreenY(offY);
    const float walk = goods::walkSeconds(target.y, offY);

    gv::Sprite* buyer = createWalker();
    buyer->setName("buyer");
    buyer->setPosition(target.x, below);
    buyer->runAction(gv::Sequence::create(
        {gv::MoveTo::create(walk, target), gv::DelayTime::create(2),
         gv::MoveTo::create(walk, {target.x, below}), gv::RemoveSelf::create()}));

    if (picture && goodsNode_) {
        // A copy flies to the buyer, so the shelf keeps its own picture for the units still on
        // sale.
        auto* flying = gv::Sprite::createWithTexture(picture->texture(), picture->textureRect());
        flying->setPosition(point);
        goodsNode_->addChild(flying, kWalkerZ);
        const float holderY = visitorNode_ ? visitorNode_->position().y : 0;
        // The target is in visitorNode_'s space, but the copy flies in goodsNode_, which set-up
        // placed at y offY. For a target y of 100, a holder at 20 and an offY of 44, the flight
        // ends at y 76.
        const gv::BezierConfig path{point, {160, 480}, {target.x, target.y + holderY - offY}};
        flying->runAction(gv::Sequence::create(
            {gv::DelayTime::create(walk),
             gv::Spawn::create(gv::ScaleTo::create(0.8f, 1), gv::BezierTo::create(0.8f, path)),
             gv::DelayTime::create(0.2f), gv::ScaleTo::create(0, 0),
             gv::CallFuncN::create([](gv::Node* node) {
                 node->removeFromParent();
                 gv::AudioEngine::instance().playEffect(kCoinCountedSound);
             })}));
    }

    // The walk plus one second matches the copy's 0.8 flight and 0.2 pause. The coins enter coins_
    // immediately, though, so a save made meanwhile counts them.
    dropCoins(value, true, target, walk + 1);

    if (visitorNode_) {
        auto* bubble = gv::Sprite::create("goods_chara_fukidashi.png");
        // Over the buyer's head rather than on its face.
        bubble->setAnchorPoint({0.3f, -0.6f});
        bubble->setPosition(target);
        bubble->setOpacity(0);
        visitorNode_->addChild(bubble, kWalkerZ + 1);
        bubble->runAction(gv::Sequence::create(
            {gv::FadeTo::create(0, 0), gv::DelayTime::create(walk + 1), gv::FadeTo::create(0, 255),
             gv::DelayTime::create(1), gv::RemoveSelf::create()}));
    }
}

void CB_GoodsScene::dropCoins(int value, bool animated, gv::Vec2 point, float delay) {
    const goods::CoinDrop drop = goods::coinsFor(value);
    // Big coins are placed first, so when the cap is reached partway it is the small ones that are
    // left out.
    for (int i = 0; i < drop.big; ++i) putCoinFunction(true, animated, point, delay);
    for (int i = 0; i < drop.small; ++i) putCoinFunction(false, animated, point, delay);
}

void CB_GoodsScene::putCoinFunction(bool big, bool animated, gv::Vec2 point, float delay) {
    // A coin past the cap is not made; its value is lost.
    if (!coinBatch_ || coinCount() >= goods::kCoinCap) return;
    // The picture holds both coins side by side: the big one at x 0, the small one at x 24.
    auto* coin = gv::Sprite::createWithTexture(
        coinBatch_->texture(), gv::Rect(big ? 0 : kCoinSize, 0, kCoinSize, kCoinSize));
    const float offY = centringOffset().y;
    // A coin without animation ignores point and delay: it gets a random resting spot and is ready
    // to be collected.
    if (!animated) {
        coin->setPosition(goods::restingCoinSpot(offY, randomDraw));
        coins_.push_back(
            {coin, coin->position(), big ? goods::kBigCoinValue : goods::kSmallCoinValue, true});
    } else {
        const gv::Vec2 landing = goods::landingSpot(point, centringOffset().x, randomDraw);
        coin->setPosition(point);
        coin->setScale(0);
        coin->runAction(
            gv::Sequence::create(gv::DelayTime::create(delay),
                                 gv::Spawn::create(gv::ScaleTo::create(0, 1),
                                                   gv::JumpTo::create(0.6f, landing, 12, 3))));
        // Marked as not resting, so getCoinFunction reads the sprite's real position until its
        // actions have ended; the landing spot stored here is a first value.
        coins_.push_back(
            {coin, landing, big ? goods::kBigCoinValue : goods::kSmallCoinValue, false});
    }
    coinBatch_->addChild(coin);
}

// Counts coins lying or still dropping, but not those in flights_, which have already been added
// to collected_.
int CB_GoodsScene::getTotalCoinNum() const {
    int total = 0;
    for (const FloorCoin& coin : coins_) total += coin.value;
    return total;
}

// --- collecting ---------------------------------------------------------------------

bool CB_GoodsScene::onTouchBegan(const gv::Touch& touch) {
    getCoinFunction(touch.location);
    return true;
}

void CB_GoodsScene::onTouchMoved(const gv::Touch& touch) {
    getCoinFunction(touch.location);
}

void CB_GoodsScene::onTouchEnded(const gv::Touch&) {
    saveDataFunction();
}

gv::Vec2 CB_GoodsScene::coinCounter() const {
    // The header's coin icon, in the coin batch's space.
    if (header_ && coinBatch_)
        if (gv::Node* icon = header_->getChildByName("iconPoint"))
            return coinBatch_->convertToNodeSpace(icon->convertToWorldSpace(
                {icon->contentSize().width * 0.5f, icon->contentSize().height * 0.5f}));
    const gv::Vec2 off = centringOffset();
    return {16 - off.x, off.y + 432 - (coinNode_ ? coinNode_->position().y : 0)};
}

void CB_GoodsScene::getCoinFunction(gv::Vec2 point) {
    const gv::Vec2 off = centringOffset();
    const gv::Vec2 touch(point.x - off.x, point.y - off.y);
    const gv::Vec2 counter = coinCounter();
    // One pass over the floor: the coins under the finger take off, the
    // others close up in their order.
    const std::size_t flying = flights_.size();
    auto kept = coins_.begin();
    for (FloorCoin& coin : coins_) {
        // A coin still dropping is where its sprite is; a resting one keeps its spot.
        const bool dropping = !coin.resting;
        if (dropping) {
            coin.resting = coin.sprite->numberOfRunningActions() == 0;
            coin.spot = coin.sprite->position();
        }
        if (!goods::touchCollectsCoin(coin.spot, touch)) {
            *kept++ = coin;
            continue;
        }
        // Only a dropping coin can still be scaled down or moving.
        if (dropping) {
            coin.sprite->stopAllActions();
            coin.sprite->setScale(1);
        }
        collected_ += coin.value;
        const float seconds = (counter - coin.spot).length() / kCoinFlightSpeed;
        flights_.push_back(
            {coin.sprite, coin.spot, counter, 0, std::max(seconds, kFrameSeconds), coin.value});
    }
    coins_.erase(kept, coins_.end());
    // One pick-up sound for the coins a move takes, however many there are.
    if (flights_.size() > flying) {
        gv::AudioEngine::instance().playEffect(kCoinPickedSound);
        scheduleUpdate();
    }
}

// The coins' flights to the counter: each moves straight there turning two
// and a quarter times. One loop for all of them, so a swipe over a pile of
// thousands costs no more than drawing it.
void CB_GoodsScene::update(float dt) {
    // A floor with no coin in the air asks for no frames.
    if (flights_.empty()) return unscheduleUpdate();
    std::unordered_set<const gv::Node*> arrived;
    int value = 0;
    auto kept = flights_.begin();
    for (CoinFlight& flight : flights_) {
        flight.elapsed += dt;
        const float t = std::min(1.0f, flight.elapsed / flight.seconds);
        flight.sprite->setPosition(flight.from + (flight.to - flight.from) * t);
        flight.sprite->setRotation(kCoinFlightTurn * t);
        if (t < 1) {
            *kept++ = flight;
            continue;
        }
        arrived.insert(flight.sprite);
        value += flight.value;
    }
    flights_.erase(kept, flights_.end());
    if (!arrived.empty()) getCoinEndFunction(arrived, value);
}

void CB_GoodsScene::getCoinEndFunction(const std::unordered_set<const gv::Node*>& coins,
                                       int value) {
    // Removing a sprite from the batch can end its life. Nothing may still point to it:
    // getCoinFunction has dropped it from coins_, and update has erased its flight.
    coinBatch_->removeChildrenIf([&coins](const gv::Node* coin) { return coins.contains(coin); });
    if (header_) header_->setPointFunction(value);
    gv::AudioEngine::instance().playEffect(kCoinCountedSound);
}

void CB_GoodsScene::saveDataFunction() {
    auto& store = gv::KeyValueStore::shared();
    // Off the floor and into the balance in one commit.
    gv::StoreAction action(store);
    store.setInt(keys::kNowFieldCoinNum, goods::storedFloorValue(getTotalCoinNum()));
    store.setInt(keys::kNowFingerCoinNum, 0);
    if (collected_ > 0) {
        if (header_) {
            header_->savePointFunction(collected_);
        } else {
            progress::addBalance(store, keys::kTotalPoint, collected_);
        }
    }
    collected_ = 0;
}

}  // namespace glintvale

// The goods shop: eight shelves over a floor where visitors stroll, buyers
// walk in when a unit sells and drop its coins, and the player sweeps the
// coins up. The shelf rules (app/goods/Shelves.h) run when the screen is
// built and every second, so whatever happened while the player was away
// is caught up on arrival. Its code is split by concern:
//   CB_GoodsScene.cpp   set-up, the shelves, their evaluation and taps, the
//                       shelf popup, the offer button, lifecycle
//   GoodsFloor.cpp      visitors, buyers, coins and collecting them
#pragma once

#include <array>
#include <unordered_set>
#include <vector>

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "app/Screen.h"
#include "app/goods/Shelves.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_GoodsScene : public Screen<CB_GoodsScene> {
public:
    static const LayoutBindings<CB_GoodsScene> kBindings;

    ~CB_GoodsScene() override;
    bool init() override;
    // The goods floor on screen now, if any: the application's resume step
    // acts on it.
    static CB_GoodsScene* liveInstance();

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Evaluates every shelf: animate is false for the evaluation of the
    // build (sales then drop their coins at once), true for the timer's.
    void goodsSettingFunction(bool animate);
    void btnGoodsCallback(gv::Ref* sender);
    void btnYesCallback(gv::Ref* sender);
    void btnNoCallback(gv::Ref* sender);
    void btnOkCallback(gv::Ref* sender);
    void btnCoverCallback(gv::Ref*) {}
    void btnCpiCallback(gv::Ref* sender);
    void changeCpiBtnModeFunction(int mode);
    void onResume();

    // --- the floor (GoodsFloor.cpp) --------------------------------------------
    void putCoinFunction(bool big, bool animated, gv::Vec2 point, float delay);
    void putCoinWithAnimationFunction(int value, gv::Sprite* picture, gv::Vec2 point);
    void getCoinFunction(gv::Vec2 point);
    void saveDataFunction();
    int getTotalCoinNum() const;
    void update(float dt) override;
    bool onTouchBegan(const gv::Touch& touch) override;
    void onTouchMoved(const gv::Touch& touch) override;
    void onTouchEnded(const gv::Touch& touch) override;
    // A cancelled touch credits nothing now: its coins wait for the next end.
    void onTouchCancelled(const gv::Touch&) override {}

    // What the screen holds, for tests and benchmarks.
    int coinCount() const { return static_cast<int>(coins_.size()); }
    int collectedValue() const { return collected_; }
    int visitorCount() const { return static_cast<int>(visitors_.size()); }
    bool isBusy() const { return busy_; }
    CB_GlobalHeaderNode* header() const { return header_.get(); }

private:
    // One shelf's pictures, as Algorithms 2 of the floor builds them.
    struct ShelfNodes {
        gv::RefPtr<gv::MenuItemImage> button;
        gv::RefPtr<gv::Sprite> goods, make, countBack;
        gv::RefPtr<gv::LabelBMFont> count;
        gv::RefPtr<gv::Node> done;
        gv::RefPtr<gv::LayerColor> frame, back, fill;
    };
    // A coin on the floor. Once it rests, its spot is kept here, so a swipe
    // over thousands of coins reads one packed array.
    struct FloorCoin {
        gv::Sprite* sprite;  // owned by the coin batch
        gv::Vec2 spot;
        int value;
        bool resting;
    };

    void buildShelves(const std::array<goods::ShelfMode, goods::kShelfCount>& modes);
    // Pays the coins a sweep held when the game was killed (kNowFingerCoinNum).
    void payFingerCoins();
    void showShelf(int shelf, const goods::ShelfView& view);
    void showProgress(int shelf, bool shown);
    void openCatalogue(int shelf);
    void closePopup();
    int dropSaleCoins(const goods::Sale& sale, bool animate);
    void timerFunction();

    // GoodsFloor.cpp
    void createBatches();
    gv::Sprite* createWalker();
    void startStrollers();
    void visitorWalkFunction(gv::Sprite* visitor);
    std::vector<float> strollerXs() const;
    void dropCoins(int value, bool animated, gv::Vec2 point, float delay);
    // The coins that reached the counter this frame, worth `value` in all.
    void getCoinEndFunction(const std::unordered_set<const gv::Node*>& coins, int value);
    gv::Vec2 coinCounter() const;
    void stopVisitors();

    // Layout members.
    gv::RefPtr<gv::Node> visitorNode_, coinNode_, goodsNode_, bgNode_, popupNode_;
    gv::RefPtr<gv::LabelTTF> popupText_, nameText_, subText_, sub1Text_, sub2Text_;
    gv::RefPtr<gv::LabelBMFont> subNum1Text_;
    gv::RefPtr<gv::MenuItemImage> btnYes_, btnNo_, btnOk_, btnCover_;
    gv::RefPtr<gv::Menu> menuCover_;

    gv::RefPtr<CB_GlobalHeaderNode> header_;
    gv::RefPtr<CB_GlobalTitleNode> titleBar_;
    gv::RefPtr<CB_GlobalMenuNode> menuBar_;
    gv::RefPtr<gv::MenuItemImage> btnCpi_;

    goods::GoodsTables tables_;
    std::array<ShelfNodes, goods::kShelfCount> shelves_;
    bool busy_ = false;

    gv::RefPtr<gv::SpriteBatchNode> visitorBatch_, coinBatch_;
    std::vector<gv::RefPtr<gv::Sprite>> visitors_;  // the strollers
    std::vector<FloorCoin> coins_;                  // in the order they were made
    // A collected coin on its way to the header's counter.
    struct CoinFlight {
        gv::Sprite* sprite;
        gv::Vec2 from, to;
        float elapsed, seconds;
        int value;
    };
    std::vector<CoinFlight> flights_;
    int collected_ = 0;
};

using CB_GoodsSceneLoader = ScreenLoader<CB_GoodsScene>;

}  // namespace glintvale

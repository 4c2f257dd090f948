// The home stage: the current idol (or the whole group) on its stage, the
// audience, lives, lives' hearts and the fever. This is the screen a
// returning player starts on. Its code is split by concern:
//   CB_IndexScene.cpp   set-up, the two modes, the idle cycle, timer, lifecycle
//   IndexAudience.cpp   visitors, hearts and their flights, lives, level-up
//   IndexLive.cpp       live sections, the fever, the top banners
//   IndexShortcuts.cpp  speech bubbles, promotion, share, offer button
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "anim/AnimationNode.h"
#include "app/Idols.h"
#include "app/Screen.h"
#include "app/stage/Audience.h"
#include "app/stage/Fever.h"
#include "app/stage/Hearts.h"
#include "app/stage/StageTables.h"
#include "core/Value.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_IndexScene : public Screen<CB_IndexScene>, public gv::AnimationListener {
public:
    static const LayoutBindings<CB_IndexScene> kBindings;

    ~CB_IndexScene() override;
    bool init() override;
    // The home stage on screen now, if any: the application's pause and
    // resume steps act on it.
    static CB_IndexScene* liveInstance();

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    enum class Mode { Building, Waiting, Live };
    void changeModeFunction(Mode mode);
    void onAnimationSectionEnd(gv::AnimationNode* node, const std::string& section,
                               int id) override;
    void onPause();
    void onResume();

    // --- audience, hearts, lives (IndexAudience.cpp) ---------------------------
    void setVisitorFunction(int mode);
    void setHeartFunction(int count);
    void setNowLifeFunction();
    void saveDataFunction();
    bool onTouchBegan(const gv::Touch& touch) override;
    void onTouchMoved(const gv::Touch& touch) override;
    void onTouchEnded(const gv::Touch& touch) override;
    void getHeartFunction(gv::Vec2 point);
    void btnStartCallback(gv::Ref* sender);

    // --- live and fever (IndexLive.cpp) --------------------------------------
    void btnFeverCallback(gv::Ref* sender);
    enum class TopBanner { None, Playing, Fever };
    void changeTopTextFunction(TopBanner banner);

    // --- shortcuts (IndexShortcuts.cpp) ----------------------------------------
    void btnFukidashiCallback(gv::Ref* sender);
    void btnStageCallback(gv::Ref* sender);
    void btnCostumeCallback(gv::Ref* sender);
    void btnPRCallback(gv::Ref* sender);
    void btnTwitterCallback(gv::Ref* sender);
    void btnCpiCallback(gv::Ref* sender);
    void changeCpiBtnModeFunction(bool show);

    // What the screen holds, for tests and benchmarks.
    int visitorCount() const { return static_cast<int>(visitors_.size()); }
    int heartCount() const { return static_cast<int>(hearts_.size()); }
    bool isLive() const { return mode_ == Mode::Live; }
    bool feverActive() const { return fever_.active(); }

private:
    // Set-up steps, in the order the screen runs them.
    void arrivalFunction();
    void placeOfferButton();
    void adjustForScreenHeight();
    void readLineUp();
    void createBackground();
    void createIdols();
    void startTutorialHands();

    gv::AnimationNode* createAnimation(const std::string& file, int id, const std::string& costume);
    // Body and face of idol position 1 … 5 play the same section.
    void playIdol(int position, const std::string& section);
    int idolsOnStage() const;
    void popIn(gv::Node* node, float delay);
    void exitFunction();
    void timerFunction();

    // IndexAudience.cpp
    void visitorJumpFunction(gv::Sprite* visitor);
    gv::Sprite* addHeart(int visitorIndex);
    void heartJumpFunction(gv::Sprite* heart, bool first);
    void getHeartEndFunction(gv::Sprite* heart, int countBefore);
    void levelUpFunction();
    void coverEndFunction();
    void showCovers(bool show);
    void endTutorial();

    // IndexLive.cpp
    void startLiveFunction();
    void chainLiveSection(int position, const std::string& ended);
    void setFeverFunction();
    void setFeverHeartFunction(int visitorIndex);

    // IndexShortcuts.cpp
    void fukidashiEndFunction();
    void showPromotionButton();

    // Layout members.
    gv::RefPtr<gv::Sprite> backgroundSprite_;
    gv::RefPtr<gv::Node> visitorNode_, heartNode_, fukidashiNode_, backgroundNode_,
        backgroundSubNode_, characterNode_, effectNode_, uiLiveNode_, uiWaitNode_, btnLiveNode_,
        btnFeverNode_, btnPRNode_;
    idols::PerPosition<gv::RefPtr<gv::Node>> characterNodes_;
    idols::PerPosition<gv::RefPtr<gv::MenuItemImage>> btnFukidashi_;
    gv::RefPtr<gv::MenuItemImage> btnPR_, btnFever_, btnStart_, btnTwitter_, btnCostume_, btnStage_,
        btnCpi_;
    gv::RefPtr<gv::LabelBMFont> lifeText_, recoverLifeText_, recoverFeverText_;
    gv::RefPtr<gv::LabelTTF> fukidashiText_;
    gv::RefPtr<gv::Sprite> btnStartBreak_;

    gv::RefPtr<CB_GlobalMenuNode> menuBar_;
    gv::RefPtr<CB_GlobalHeaderNode> header_;

    // The stage and the idols.
    int selectedIdol_ = 1;
    stage::LineUp lineUp_;
    bool promotionCharm_ = false;
    gv::RefPtr<gv::AnimationNode> background_, overlay_;
    idols::PerPosition<gv::RefPtr<gv::AnimationNode>> faces_, bodies_;
    idols::PerPosition<gv::RefPtr<gv::Node>> notes_;
    std::vector<std::string> animationFiles_;
    std::map<std::string, gv::Value> bubbleTexts_;

    // The audience and the live.
    Mode mode_ = Mode::Building;
    stage::AudienceGrid grid_;
    std::vector<int> visitorSlots_;
    std::vector<stage::Visitor> visitorInfo_;
    std::vector<gv::RefPtr<gv::Sprite>> visitors_;
    std::vector<gv::RefPtr<gv::Sprite>> hearts_;
    gv::RefPtr<gv::SpriteBatchNode> visitorBatch_, heartBatch_;
    stage::HeartLedger ledger_;
    bool collectedThisLive_ = false;
    int nowLife_ = 0;
    stage::Fever fever_;
};

using CB_IndexSceneLoader = ScreenLoader<CB_IndexScene>;

}  // namespace glintvale

/*
 * Hangs the title bar on a screen, dresses it for that screen and carries out its two buttons. The
 * layout's nodes are bound first, then onNodeLoaded moves the button holders to the window's edges
 * and hides the optional pieces, and initTitleFunction shows those that the chosen modes call for.
 * The modes stay in leftMode_ and rightMode_, and the button callbacks read them at tap time to
 * decide where to go. Until initTitleFunction has run, both modes are None and a tap leads
 * nowhere.
 */
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"

#include "CB_ScrollMissionScene/CB_ScrollMissionScene.h"
#include "app/GameApp.h"
#include "app/Navigation.h"
#include "app/Progress.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {
constexpr float kAttentionX = -80;
const gv::Size kActionButtonSize{80, 34};
// A long title shrinks to fit between the two buttons.
// How wide a title may be drawn before it is shrunk: it keeps clear of a
// right-hand button, and beside the back button alone it has more room.
constexpr float kTitleWidestBesideButton = 148;
constexpr float kTitleWidest = 200;

// Half of what the window is wider than the 320-point design area: a 480-point window gives 80, a
// 320-point one gives 0. In the bar's coordinates the window then runs from -80 to 400.
float extraHalfWidth() {
    return (gv::Director::instance().winSize().width - 320) * 0.5f;
}

const char* leftPicture(TitleLeftMode mode) {
    return mode == TitleLeftMode::Close ? "common_title_btn_close.png"
                                        : "common_title_btn_prev.png";
}

// The replace destinations of the left button, by mode (Back and Close pop).
struct Destination {
    const char* screen;
    float fade;
};
// A null screen means there is nothing to replace with. None, Back and Close all end there, so
// btnLeftCallback must test the pointer before it calls showScreen.
Destination leftDestination(TitleLeftMode mode) {
    switch (mode) {
        case TitleLeftMode::Home:
            return {"CB_IndexScene", 0.5f};
        case TitleLeftMode::Goods:
            return {"CB_GoodsScene", 0};
        case TitleLeftMode::ShopMenu:
            return {"CB_ShopListScene", 0};
        case TitleLeftMode::StoryTop:
            return {"CB_StoryTopScene", 0};
        default:
            return {nullptr, 0};
    }
}
}  // namespace

using Title = CB_GlobalTitleNode;

const LayoutBindings<Title> Title::kBindings{
    .members = {{"barColor", &Title::barColor_},
                {"stripe1Sprite", &Title::stripe1Sprite_},
                {"stripe2Sprite", &Title::stripe2Sprite_},
                {"titleLabel", &Title::titleLabel_},
                {"titleText", &Title::titleText_},
                {"haveNumText", &Title::haveNumText_},
                {"leftBtnNode", &Title::leftBtnNode_},
                {"rightBtnNode", &Title::rightBtnNode_},
                {"btnLeft", &Title::btnLeft_},
                {"btnRight", &Title::btnRight_},
                {"btnStory", &Title::btnStory_},
                {"attentionSpr", &Title::attentionSpr_}},
    .menuHandlers = {{"btnLeftCallback", &Title::btnLeftCallback}},
    .controlHandlers = {{"btnStoryCallback", &Title::btnStoryCallback}},
};

CB_GlobalTitleNode* CB_GlobalTitleNode::addTo(gv::Node* screen, TitlePlace place) {
    auto* bar =
        dynamic_cast<CB_GlobalTitleNode*>(readSharedLayout("CB_GlobalTitleNode.ccbi", screen));
    // The cast gives null for an absent layout and also for one whose root is another class, so
    // both cases are logged and end here.
    if (!bar) {
        gv::logLine("CB_GlobalTitleNode.ccbi: no title bar could be read");
        return nullptr;
    }
    // The header is 64 points tall; the bar hangs below its origin.
    bar->setPosition(0, centringOffset().y + (place == TitlePlace::BelowHeader ? 480 - 64 : 480));
    screen->addChild(bar);
    return bar;
}

void CB_GlobalTitleNode::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    // The buttons sit at the physical screen edges, however wide the design area.
    if (titleText_) titleScale_ = titleText_->scale();
    // The holders move in x alone and keep the layout's height. With a 480-point window the left
    // one goes to -80 and the right one to 400.
    const float extra = extraHalfWidth();
    if (leftBtnNode_) leftBtnNode_->setPosition(-extra, leftBtnNode_->position().y);
    if (rightBtnNode_) rightBtnNode_->setPosition(extra + 320, rightBtnNode_->position().y);
    for (gv::Node* hidden :
         {static_cast<gv::Node*>(stripe1Sprite_.get()),
          static_cast<gv::Node*>(stripe2Sprite_.get()), static_cast<gv::Node*>(btnLeft_.get()),
          static_cast<gv::Node*>(btnRight_.get()), static_cast<gv::Node*>(btnStory_.get())})
        if (hidden) hidden->setVisible(false);
}

// Meant to be called once for a bar: it adds a new picture under leftBtnNode_ each time, and it
// does not hide again a left button or stripes that an earlier call showed.
void CB_GlobalTitleNode::initTitleFunction(TitleLeftMode leftMode, TitleRightMode rightMode,
                                           int value, const std::string& text,
                                           gv::Color3B textColour, gv::Color3B barColour,
                                           std::optional<Stripes> stripes) {
    leftMode_ = leftMode;
    rightMode_ = rightMode;
    value_ = value;

    if (titleText_) {
        titleText_->setString(text);
        titleText_->setColor(textColour);
        const bool rightButton =
            rightMode == TitleRightMode::StoneShop || rightMode == TitleRightMode::Missions;
        // The string is set before its width is measured. The width is multiplied by the layout's
        // scale kept in titleScale_, not by the current one, so an earlier shrink does not count
        // twice. A title 400 points wide at a layout scale of 0.5 draws at 200: that just fits
        // beside the back button alone, but is too wide for the 148 left by a right-hand button.
        titleText_->setScale(progress::fittedScale(
            titleText_->contentSize().width * titleScale_,
            rightButton ? kTitleWidestBesideButton : kTitleWidest, titleScale_));
    }
    if (haveNumText_) {
        haveNumText_->setColor(textColour);
        // Ten points inside the window's right edge: x is 390 where that edge lies at 400.
        haveNumText_->setPosition(extraHalfWidth() + 310, haveNumText_->position().y);
    }
    if (barColor_) barColor_->setColor(barColour);

    const char* actionTitle = nullptr;
    switch (rightMode) {
        case TitleRightMode::Paid:
            actionTitle = "global_btn_paid";
            break;
        case TitleRightMode::StoneShop:
            actionTitle = "global_btn_stone";
            break;
        case TitleRightMode::Missions:
            actionTitle = "global_btn_mission";
            break;
        default:
            break;
    }
    if (actionTitle && btnStory_) {
        // Paid gets a title and a size but stays invisible, which is why it does not narrow the
        // room for the title above. With None the button keeps the hidden state from onNodeLoaded.
        btnStory_->setVisible(rightMode != TitleRightMode::Paid);
        btnStory_->setTitleForState(GameApp::shared()->LocalizedString(actionTitle, ""),
                                    gv::ControlButton::State::Normal);
        btnStory_->setPreferredSize(kActionButtonSize);
    }
    if (rightMode == TitleRightMode::Missions) resetAttentionIconFunction();

    if (leftMode != TitleLeftMode::None) {
        if (btnLeft_) btnLeft_->setVisible(true);
        if (leftBtnNode_) {
            gv::Sprite* picture = gv::Sprite::create(leftPicture(leftMode));
            // The anchor is the top left corner, so the picture hangs down and to the right from
            // the holder at the window's edge.
            picture->setAnchorPoint({0, 1});
            leftBtnNode_->addChild(picture);
        }
    }

    if (stripes) {
        if (stripe1Sprite_) {
            stripe1Sprite_->setVisible(true);
            stripe1Sprite_->setColor(stripes->first);
        }
        if (stripe2Sprite_) {
            stripe2Sprite_->setVisible(true);
            stripe2Sprite_->setColor(stripes->second);
        }
    }
}

// Reads the flag afresh on each call, so a screen can call it again after the flag may have
// changed, as the goods screen does after a sale. Any value but 1 hides the mark.
void CB_GlobalTitleNode::resetAttentionIconFunction() {
    if (!attentionSpr_) return;
    const bool cleared = gv::KeyValueStore::shared().getInt(keys::kGoodsClearMission) == 1;
    attentionSpr_->setVisible(cleared);
    if (cleared) attentionSpr_->setPosition(kAttentionX, attentionSpr_->position().y);
}

void CB_GlobalTitleNode::btnLeftCallback(gv::Ref*) {
    // Disabled before the move starts, so that a second tap cannot pop or replace twice. A pop
    // always counts as leaving, a replacement does so when showScreen returns a screen, and mode
    // None never does.
    if (btnLeft_) btnLeft_->setEnabled(false);
    const bool pops = leftMode_ == TitleLeftMode::Back || leftMode_ == TitleLeftMode::Close;
    bool leaving = pops;
    if (pops) {
        showScreen("", ScreenMove::Pop, 0, {}, nullptr, false);
    } else if (Destination to = leftDestination(leftMode_); to.screen) {
        leaving =
            showScreen(to.screen, ScreenMove::ReplaceAll, to.fade, {}, nullptr, false) != nullptr;
    }
    gv::AudioEngine::instance().playEffect(kClickSound);
    // The button stays disabled while its screen leaves; a destination that
    // is not there yet leaves the screen as it was.
    if (!leaving && btnLeft_) btnLeft_->setEnabled(true);
}

void CB_GlobalTitleNode::btnStoryCallback(gv::Ref*) {
    if (btnStory_) btnStory_->setEnabled(false);
    switch (rightMode_) {
        case TitleRightMode::StoneShop:
            showScreen("CB_StoneShopScene", ScreenMove::Replace, 0, {}, nullptr, false);
            break;
        case TitleRightMode::Missions: {
            // The missions of the idol the header shows.
            const int idol = gv::KeyValueStore::shared().getInt(keys::kSelectCharacter);
            // The idol is captured by value, so the set-up step needs nothing from this bar.
            // Unlike the left button, this one is enabled again whether or not the new screen
            // could be built.
            showScreenOf<CB_ScrollMissionScene>(
                "CB_ScrollMissionScene", ScreenMove::Replace, 0,
                [idol](CB_ScrollMissionScene* missions) { missions->initFunction(0, idol); },
                nullptr, false);
            break;
        }
        default:
            break;
    }
    gv::AudioEngine::instance().playEffect(kClickSound);
    if (btnStory_) btnStory_->setEnabled(true);
}

}  // namespace glintvale

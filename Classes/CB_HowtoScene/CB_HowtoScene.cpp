/*
 * Shows the pages of one topic and turns them. initFunction settles the topic, its page count and
 * the first page; pageChangeCallback then draws number, text and picture from those fields, and
 * the button handlers move page_ by the howto rules and call it again. init sends icon1Ad(false),
 * and onExit sends icon1Ad(true) unless the store holds 1 under kDeleteAd.
 */
#include "CB_HowtoScene/CB_HowtoScene.h"

#include <algorithm>

#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {
const gv::Color3B kTitleText{255, 255, 255};
const gv::Color3B kTitleBar{85, 195, 220};
}  // namespace

using Pages = CB_HowtoScene;

const LayoutBindings<Pages> Pages::kBindings{
    .members = {{"btnNext", &Pages::btnNext_},
                {"btnPrev", &Pages::btnPrev_},
                {"btnFull", &Pages::btnFull_},
                {"pageNumText", &Pages::pageNumText_},
                {"imgNode", &Pages::imgNode_},
                {"pageDescriptionText", &Pages::pageDescriptionText_}},
    .menuHandlers = {{"btnNextCallback", &Pages::btnNextCallback},
                     {"btnPrevCallback", &Pages::btnPrevCallback},
                     {"btnFullCallback", &Pages::btnFullCallback}},
};

bool CB_HowtoScene::init() {
    if (!ScreenLayer::init()) return false;
    commands::send(commands::gaView(view::kHowto));
    commands::send(commands::icon1Ad(false));
    return true;
}

void CB_HowtoScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    CB_GlobalMenuNode::addTo(this);
}

void CB_HowtoScene::onExit() {
    ScreenLayer::onExit();
    if (gv::KeyValueStore::shared().getInt(keys::kDeleteAd) != 1)
        commands::send(commands::icon1Ad(true));
}

// Has to run before the first page turn: until then topic_ is 0 and pageCount_ is 1.
void CB_HowtoScene::initFunction(int topic, int firstPage) {
    topic_ = topic;
    pageCount_ = howto::pageCount(topic);
    // Pulls a first page outside the topic back in: topic 4 has 2 pages, so 5 becomes 1 and -1
    // becomes 0. pageCount gives at least 1, which keeps the upper bound from dropping below 0.
    page_ = std::clamp(firstPage, 0, pageCount_ - 1);
    if (pageCount_ == 1) {
        if (btnNext_) btnNext_->setVisible(false);
        if (btnPrev_) btnPrev_->setVisible(false);
    }
    // Reads topic_, page_ and pageCount_, so all three must be set by now.
    pageChangeCallback();
    // No header here: the title bar takes the top edge.
    if (auto* titleBar = CB_GlobalTitleNode::addTo(this, TitlePlace::TopEdge))
        titleBar->initTitleFunction(TitleLeftMode::Back, TitleRightMode::None, 0,
                                    GameApp::shared()->LocalizedString(howto::titleKey(topic), ""),
                                    kTitleText, kTitleBar);
}

void CB_HowtoScene::pageChangeCallback() {
    if (pageNumText_) pageNumText_->setString(howto::pageLabel(page_, pageCount_));
    if (pageDescriptionText_)
        pageDescriptionText_->setString(
            GameApp::shared()->LocalizedString(howto::descriptionKey(topic_, page_), ""));
    // Number and text are already set, so a layout without imgNode only goes without the picture.
    if (!imgNode_) return;
    // The old sprite leaves the tree before picture_ is overwritten; otherwise each turn would
    // stack one more picture under imgNode_.
    if (picture_) picture_->removeFromParent();
    picture_ = gv::Sprite::create(howto::pictureName(topic_, page_));
    picture_->setName("howtoPicture");
    imgNode_->addChild(picture_.get());
}

void CB_HowtoScene::btnNextCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        page_ = howto::nextPage(page_, pageCount_);
        pageChangeCallback();
    });
}

// Passes the sender on, so a tap on the picture goes through the same pressButton step as the next
// button.
void CB_HowtoScene::btnFullCallback(gv::Ref* sender) {
    btnNextCallback(sender);
}

void CB_HowtoScene::btnPrevCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        page_ = howto::previousPage(page_, pageCount_);
        pageChangeCallback();
    });
}

}  // namespace glintvale

/*
 * Plays the opening story and then hands over to the name entry. The story stage does the work:
 * loading the layout starts it, a finished touch taps it, and its end callback leads to
 * endOpeningFunction.
 */
#include "CB_OpeningScene/CB_OpeningScene.h"

#include "CB_NameScene/CB_NameScene.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "core/Clock.h"
#include "core/Random48.h"

namespace glintvale {

const LayoutBindings<CB_OpeningScene> CB_OpeningScene::kBindings{
    .parts = {&CB_OpeningScene::stage_},
};

bool CB_OpeningScene::init() {
    if (!ScreenLayer::init()) return false;
    gv::srand48(gv::Clock::nowSeconds());
    setTouchEnabled(true);
    return true;
}

void CB_OpeningScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::admobAd(false));
    commands::send(commands::gaView(view::kOpening));
    stage_.start(this, StoryOptions::opening(), [this] { endOpeningFunction(); });
}

// Claims the touch, without which onTouchEnded would not be called and a tap could not reach the
// stage.
bool CB_OpeningScene::onTouchBegan(const gv::Touch&) {
    return true;
}

void CB_OpeningScene::onTouchEnded(const gv::Touch&) {
    stage_.tap();
}

void CB_OpeningScene::onExit() {
    stage_.finish();
    ScreenLayer::onExit();
}

void CB_OpeningScene::endOpeningFunction() {
    // Replace takes the opening off the stack, so the name entry cannot pop back to it.
    showScreenOf<CB_NameScene>(
        "CB_NameScene", ScreenMove::Replace, 2.0f,
        [](CB_NameScene* nameEntry) { nameEntry->initFunction(EntryPath::FirstRun); }, this, false);
}

}  // namespace glintvale

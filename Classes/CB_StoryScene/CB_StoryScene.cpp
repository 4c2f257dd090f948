/*
 * Hosts a StoryStage between the shared bars and passes taps and the end of the script along.
 * initFunction has to be called after the screen is built, because it supplies the chapter and
 * starts the stage. When the stage reports its end, endStoryFunction records progress for a normal
 * reading and returns to the story top.
 */
#include "CB_StoryScene/CB_StoryScene.h"

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/story/StoryProgress.h"
#include "core/Clock.h"
#include "core/Random48.h"
#include "io/KeyValueStore.h"

namespace glintvale {

namespace {
// The bars stay above everything the story shows.
constexpr int kBarsZ = 10;
}  // namespace

const LayoutBindings<CB_StoryScene> CB_StoryScene::kBindings{
    .parts = {&CB_StoryScene::stage_},
};

bool CB_StoryScene::init() {
    if (!ScreenLayer::init()) return false;
    // The seed is the clock in whole seconds, so two screens built within the same second start
    // from the same sequence.
    gv::srand48(gv::Clock::nowSeconds());
    setTouchEnabled(true);
    return true;
}

void CB_StoryScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kStory));
}

void CB_StoryScene::initFunction(int characterNo, const std::string& storyName,
                                 const std::string& nextStoryKey) {
    characterNo_ = characterNo;
    storyName_ = storyName;
    // Has to be stored before the stage starts: normalReading() compares this key to choose
    // between chapter and replay options.
    nextStoryKey_ = nextStoryKey;
    // The menu bar marks no section: a chapter belongs to none of them.
    if (auto* menuBar = CB_GlobalMenuNode::addTo(this)) menuBar->setZOrder(kBarsZ);
    if (auto* header = CB_GlobalHeaderNode::addTo(this)) header->setZOrder(kBarsZ);
    stage_.start(this,
                 normalReading() ? StoryOptions::chapter(characterNo, storyName)
                                 : StoryOptions::replay(characterNo, storyName),
                 [this] { endStoryFunction(); });
}

bool CB_StoryScene::onTouchBegan(const gv::Touch&) {
    return true;
}

void CB_StoryScene::onTouchEnded(const gv::Touch&) {
    stage_.tap();
}

void CB_StoryScene::onExit() {
    stage_.finish();
    ScreenLayer::onExit();
}

void CB_StoryScene::endStoryFunction() {
    // A replay skips this step, so its placeholder next key is not handed on as progress.
    if (normalReading())
        story::finishChapter(gv::KeyValueStore::shared(), characterNo_, storyName_, nextStoryKey_);
    showScreen("CB_StoryTopScene", ScreenMove::Replace, 0.5f, {}, this, false);
}

}  // namespace glintvale

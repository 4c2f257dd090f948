// The opening: shown once, on a Japanese player's first launch, before the
// name entry. A story screen without header, menu bar, saving or love points.
#pragma once

#include "app/Screen.h"
#include "app/story/StoryStage.h"

namespace glintvale {

class CB_OpeningScene : public Screen<CB_OpeningScene> {
public:
    // Everything is the story stage's.
    static const LayoutBindings<CB_OpeningScene> kBindings;

    bool init() override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    bool onTouchBegan(const gv::Touch& touch) override;
    void onTouchEnded(const gv::Touch& touch) override;
    void onTouchCancelled(const gv::Touch&) override {}
    void onExit() override;

    // The script has run out: on to the name entry in first-run mode.
    void endOpeningFunction();

    StoryStage& stage() { return stage_; }

private:
    StoryStage stage_;
};

using CB_OpeningSceneLoader = ScreenLoader<CB_OpeningScene>;

}  // namespace glintvale

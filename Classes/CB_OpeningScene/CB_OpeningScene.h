// The opening: shown once, on a Japanese player's first launch, before the
// name entry. A story screen without header, menu bar, saving or love points.
#pragma once

#include "app/ScreenLayer.h"
#include "app/story/StoryStage.h"

namespace glintvale {

class CB_OpeningScene : public ScreenLayer {
public:
    static CB_OpeningScene* create() { return gv::createAutoreleased<CB_OpeningScene>(); }
    bool init() override;

    bool onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) override;
    gv::ControlButton::Handler onResolveControlSelector(gv::Ref* target,
                                                        const std::string& name) override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    bool onTouchBegan(const gv::Touch& touch) override;
    void onTouchEnded(const gv::Touch& touch) override;
    void onTouchCancelled(const gv::Touch&) override {}
    void onExit() override;

    // The script has run out: on to the name entry in first-run mode.
    void endOpeningFunction();

    StoryStage& stage() { return stage_; }

private:
    StoryStage stage_{"CB_OpeningScene"};
};

class CB_OpeningSceneLoader : public ScreenLoader<CB_OpeningScene> {};

}  // namespace glintvale

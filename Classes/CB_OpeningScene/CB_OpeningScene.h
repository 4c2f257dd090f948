// The opening: shown once, on a Japanese player's first launch, before the
// name entry.
#pragma once

#include "app/ScreenLayer.h"

namespace glintvale {

class CB_OpeningScene : public ScreenLayer {
public:
    static CB_OpeningScene* create() { return gv::createAutoreleased<CB_OpeningScene>(); }
    bool init() override;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    bool onTouchBegan(const gv::Touch& touch) override;
    void onTouchEnded(const gv::Touch& touch) override;

    // The script has run out: on to the name entry in first-run mode.
    void endOpeningFunction();

private:
    bool ended_ = false;
};

class CB_OpeningSceneLoader : public ScreenLoader<CB_OpeningScene> {};

}  // namespace glintvale

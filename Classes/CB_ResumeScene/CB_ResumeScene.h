// The blank relay back to the home stage after the application returns from
// the background: once its own fade-in is over it builds a fresh home stage,
// so everything timed there is read again from the store.
#pragma once

#include "app/ScreenLayer.h"

namespace glintvale {

class CB_ResumeScene : public ScreenLayer {
public:
    static CB_ResumeScene* create() { return gv::createAutoreleased<CB_ResumeScene>(); }
    // Nothing to prepare; the opener calls it after starting the transition.
    void initFunction() {}
    void onEnterTransitionDidFinish() override;
    void endFadeFunction();
};

class CB_ResumeSceneLoader : public ScreenLoader<CB_ResumeScene> {};

}  // namespace glintvale

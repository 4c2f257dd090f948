// The blank relay back to the home stage after the application returns from
// the background: once its own fade-in is over it builds a fresh home stage,
// so everything timed there is read again from the store.
#pragma once

#include "app/Screen.h"

namespace glintvale {

class CB_ResumeScene : public Screen<CB_ResumeScene> {
public:
    // The relay's layout is a bare layer: nothing to bind.
    static const LayoutBindings<CB_ResumeScene> kBindings;
    // Nothing to prepare; the opener calls it after starting the transition.
    void initFunction() {}
    void onEnterTransitionDidFinish() override;
    void endFadeFunction();
};

using CB_ResumeSceneLoader = ScreenLoader<CB_ResumeScene>;

}  // namespace glintvale

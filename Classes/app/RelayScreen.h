// A blank screen that rebuilds another from scratch: once its own fade-in
// is over it waits a moment and replaces itself with a fresh `Self::kTarget`,
// so everything there is read again from the store.
//
//   class CB_ResumeScene : public RelayScreen<CB_ResumeScene> {
//   public:
//       static constexpr const char* kTarget = "CB_IndexScene";
//       static const LayoutBindings<CB_ResumeScene> kBindings;  // empty
//   };
#pragma once

#include "app/Navigation.h"
#include "app/Screen.h"

namespace glintvale {

template <class Self>
class RelayScreen : public Screen<Self> {
public:
    // Nothing to prepare; openers may call it after starting the transition.
    void initFunction() {}

    void onEnterTransitionDidFinish() override {
        Screen<Self>::onEnterTransitionDidFinish();
        this->scheduleOnce(
            "endFade", [this](float) { endFadeFunction(); }, kPause);
    }
    void endFadeFunction() {
        showScreen(Self::kTarget, ScreenMove::Replace, 0.5f, {}, this, false);
    }

private:
    static constexpr float kPause = 0.2f;
};

}  // namespace glintvale

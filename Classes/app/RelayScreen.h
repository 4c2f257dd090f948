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

#include <vector>

#include "app/Navigation.h"
#include "app/Screen.h"
#include "scene/Texture.h"

namespace glintvale {

template <class Self>
class RelayScreen : public Screen<Self> {
public:
    // Nothing to prepare; openers may call it after starting the transition.
    void initFunction() {}

    // What the screen being left shows stays loaded until its fresh copy is
    // built, so coming back reads no picture twice.
    void onEnter() override {
        Screen<Self>::onEnter();
        kept_ = gv::TextureCache::instance().liveTextures();
    }
    void onEnterTransitionDidFinish() override {
        Screen<Self>::onEnterTransitionDidFinish();
        this->scheduleOnce(
            "endFade", [this](float) { endFadeFunction(); }, kPause);
    }
    void endFadeFunction() {
        showScreen(Self::kTarget, ScreenMove::Replace, 0.5f, {}, this, false);
        kept_.clear();
    }

private:
    static constexpr float kPause = 0.2f;
    std::vector<gv::RefPtr<gv::Texture2D>> kept_;
};

}  // namespace glintvale

// The blank relay back to the home stage after the application returns from
// the background: a fresh home stage reads everything timed there again.
#pragma once

#include "app/RelayScreen.h"

namespace glintvale {

class CB_ResumeScene : public RelayScreen<CB_ResumeScene> {
public:
    static constexpr const char* kTarget = "CB_IndexScene";
    // The relay's layout is a bare layer: nothing to bind.
    static const LayoutBindings<CB_ResumeScene> kBindings;
};

using CB_ResumeSceneLoader = ScreenLoader<CB_ResumeScene>;

}  // namespace glintvale

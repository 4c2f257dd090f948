// The blank relay after a story reset: a fresh story top shows the idol's
// story from its first chapter again.
#pragma once

#include "app/RelayScreen.h"

namespace glintvale {

class CB_ResetStoryScene : public RelayScreen<CB_ResetStoryScene> {
public:
    static constexpr const char* kTarget = "CB_StoryTopScene";
    // The relay's layout is a bare layer: nothing to bind.
    static const LayoutBindings<CB_ResetStoryScene> kBindings;
};

using CB_ResetStorySceneLoader = ScreenLoader<CB_ResetStoryScene>;

}  // namespace glintvale

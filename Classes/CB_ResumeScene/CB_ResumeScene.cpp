#include "CB_ResumeScene/CB_ResumeScene.h"

#include "app/Navigation.h"

namespace glintvale {

const LayoutBindings<CB_ResumeScene> CB_ResumeScene::kBindings{};

void CB_ResumeScene::onEnterTransitionDidFinish() {
    ScreenLayer::onEnterTransitionDidFinish();
    scheduleOnce(
        "endFade", [this](float) { endFadeFunction(); }, 0.2f);
}

void CB_ResumeScene::endFadeFunction() {
    showScreen("CB_IndexScene", ScreenMove::Replace, 0.5f, {}, this, false);
}

}  // namespace glintvale

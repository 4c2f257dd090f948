/*
 * Binds a window's panel and cover from its layout, animates the panel's entrance and hides the
 * window when it is closed. The panel exists only once the layout has been read.
 */
#include "app/ModalWindow.h"

#include "actions/Actions.h"
#include "app/Navigation.h"
#include "audio/AudioEngine.h"

namespace glintvale {

const LayoutBindings<ModalWindow> ModalWindow::kBindings{
    .members = {{"popupNode", &ModalWindow::popupNode_}, {"btnCover", &ModalWindow::btnCover_}},
    .menuHandlers = {{"btnCoverCallback", &ModalWindow::btnCoverCallback}},
};

void ModalWindow::popInFunction(float delaySeconds, const char* soundBefore) {
    if (!popupNode_) return;
    popupNode_->setScale(0);
    std::vector<gv::FiniteTimeAction*> steps{gv::DelayTime::create(delaySeconds)};
    // The callback keeps its own copy of the sound name, as it runs after the delay, when the
    // caller's pointer may be gone.
    if (soundBefore)
        steps.push_back(gv::CallFunc::create(
            [sound = std::string(soundBefore)] { gv::AudioEngine::instance().playEffect(sound); }));
    steps.push_back(gv::EaseBackOut::create(gv::ScaleTo::create(0.3f, 1)));
    popupNode_->runAction(gv::Sequence::create(steps));
}

void ModalWindow::closeFunction(gv::Ref* button) {
    // A sender that is no menu item still closes the window.
    auto* item = dynamic_cast<gv::MenuItem*>(button);
    if (item) item->setEnabled(false);
    setVisible(false);
    gv::AudioEngine::instance().playEffect(kClickSound);
    if (item) item->setEnabled(true);
}

}  // namespace glintvale

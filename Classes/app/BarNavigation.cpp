/*
 * Changes screens for the bars and guards the pressed button against a second press.
 */
#include "app/BarNavigation.h"

#include "app/Navigation.h"
#include "audio/AudioEngine.h"
#include "ui/Menu.h"

namespace glintvale {

bool changeContents(const std::string& className, gv::Ref* owner) {
    // The click plays after the attempt, whether or not the screen changed.
    bool changed = showScreen(className, ScreenMove::ReplaceAll, 0.5f, {}, owner, false) != nullptr;
    gv::AudioEngine::instance().playEffect(kClickSound);
    return changed;
}

void leaveByButton(gv::Ref* sender, const std::string& className, gv::Ref* owner) {
    // A sender that is no menu item gives null; the screen still changes.
    auto* button = dynamic_cast<gv::MenuItem*>(sender);
    if (button) button->setEnabled(false);
    if (!changeContents(className, owner) && button) button->setEnabled(true);
}

}  // namespace glintvale

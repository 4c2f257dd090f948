#include "app/ButtonPress.h"

#include "app/Navigation.h"
#include "audio/AudioEngine.h"
#include "io/KeyValueStore.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"

namespace glintvale {

namespace {
void setButtonEnabled(gv::Ref* sender, bool enabled) {
    if (auto* item = dynamic_cast<gv::MenuItem*>(sender)) item->setEnabled(enabled);
    if (auto* button = dynamic_cast<gv::ControlButton*>(sender)) button->setEnabled(enabled);
}
}  // namespace

void pressButton(gv::Ref* sender, const std::function<void()>& work) {
    // The work may take the button's screen away; the button lives until we are done.
    gv::RefPtr<gv::Ref> keep(sender);
    setButtonEnabled(sender, false);
    {
        // Whatever the handler pays, gives and marks is one commit.
        gv::StoreAction action;
        work();
    }
    gv::AudioEngine::instance().playEffect(kClickSound);
    setButtonEnabled(sender, true);
}

}  // namespace glintvale

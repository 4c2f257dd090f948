// The how-to topics: four buttons, each opening the pages of its topic.
#pragma once

#include <array>

#include "app/Screen.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_HowtoListScene : public Screen<CB_HowtoListScene> {
public:
    static const LayoutBindings<CB_HowtoListScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // The topic is the button's tag, 1 … 4.
    void btnHowtoCallback(gv::Ref* sender);

private:
    std::array<gv::RefPtr<gv::ControlButton>, 4> buttons_;
};

using CB_HowtoListSceneLoader = ScreenLoader<CB_HowtoListScene>;

}  // namespace glintvale

// Contact: the FAQ and support mail, and the stones earned through the offer
// shown here, which the host credits and the header then shows.
#pragma once

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "app/Screen.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_ContactScene : public Screen<CB_ContactScene> {
public:
    static const LayoutBindings<CB_ContactScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    void btnMailCallback(gv::Ref* sender);
    void btnGetCallback(gv::Ref* sender);

private:
    gv::RefPtr<gv::ControlButton> btnMail_, btnGet_;
    gv::RefPtr<gv::LabelTTF> infoText_;
    gv::RefPtr<CB_GlobalHeaderNode> header_;
};

using CB_ContactSceneLoader = ScreenLoader<CB_ContactScene>;

}  // namespace glintvale

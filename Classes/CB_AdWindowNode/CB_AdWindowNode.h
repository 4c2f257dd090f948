// The one-time promotion window: our sticker set, with a button that opens
// its shop page. Shown at most once per installation ("lineStamp").
#pragma once

#include "app/ModalWindow.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_AdWindowNode : public Screen<CB_AdWindowNode, ModalWindow> {
public:
    static const LayoutBindings<CB_AdWindowNode> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    void btnYesCallback(gv::Ref* sender);
    void btnCloseCallback(gv::Ref* sender) { closeFunction(sender); }

private:
    gv::RefPtr<gv::MenuItemImage> btnClose_;
    gv::RefPtr<gv::ControlButton> btnYes_;
};

using CB_AdWindowNodeLoader = ScreenLoader<CB_AdWindowNode>;

}  // namespace glintvale

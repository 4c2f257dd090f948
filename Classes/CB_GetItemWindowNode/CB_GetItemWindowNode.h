// The reward window: coins or stones received for a mission or a finished
// story, granted as the window opens.
#pragma once

#include "app/ModalWindow.h"
#include "scene/Label.h"

namespace glintvale {

class CB_GetItemWindowNode : public Screen<CB_GetItemWindowNode, ModalWindow> {
public:
    static const LayoutBindings<CB_GetItemWindowNode> kBindings;

    // isStone 1: stones, otherwise coins; picture: the reward's picture
    // file; source 1: a mission, anything else: a story. The caller
    // refreshes its header afterwards.
    void initFunction(int amount, int isStone, const std::string& picture, int source);
    void btnOkCallback(gv::Ref* sender) { closeFunction(sender); }

private:
    gv::RefPtr<gv::LabelBMFont> presentText_;
    gv::RefPtr<gv::LabelTTF> infoText_;
    gv::RefPtr<gv::MenuItemImage> btnOk_;
};

using CB_GetItemWindowNodeLoader = ScreenLoader<CB_GetItemWindowNode>;

}  // namespace glintvale

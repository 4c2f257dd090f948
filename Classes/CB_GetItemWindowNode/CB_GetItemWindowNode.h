// The reward window: coins or stones received for a mission or a finished
// story, granted as the window opens.
#pragma once

#include "app/ModalWindow.h"
#include "scene/Label.h"

namespace glintvale {

class CB_GetItemWindowNode : public ModalWindow {
public:
    static CB_GetItemWindowNode* create() { return gv::createAutoreleased<CB_GetItemWindowNode>(); }

    bool onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) override;
    gv::MenuItem::Callback onResolveMenuItemSelector(gv::Ref* target,
                                                     const std::string& name) override;

    // isStone 1: stones, otherwise coins; picture: the reward's picture
    // file; source 1: a mission, anything else: a story. The caller
    // refreshes its header afterwards.
    void initFunction(int amount, int isStone, const std::string& picture, int source);
    void btnOkCallback(gv::Ref* sender) { closeFunction(sender); }

protected:
    const char* windowName() const override { return "CB_GetItemWindowNode"; }

private:
    gv::RefPtr<gv::LabelBMFont> presentText_;
    gv::RefPtr<gv::LabelTTF> infoText_;
    gv::RefPtr<gv::MenuItemImage> btnOk_;
};

class CB_GetItemWindowNodeLoader : public ScreenLoader<CB_GetItemWindowNode> {};

}  // namespace glintvale

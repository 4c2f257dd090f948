// The one-time promotion window: our sticker set, with a button that opens
// its shop page. Shown at most once per installation ("lineStamp").
#pragma once

#include "app/ModalWindow.h"
#include "ui/ControlButton.h"

namespace glintvale {

// Where the promotion window's button leads.
inline constexpr const char* kStickerShopPage = "https://glintvale.example/stickers";

class CB_AdWindowNode : public ModalWindow {
public:
    static CB_AdWindowNode* create() { return gv::createAutoreleased<CB_AdWindowNode>(); }

    bool onAssignMember(gv::Ref* target, const std::string& memberName, gv::Node* node) override;
    gv::MenuItem::Callback onResolveMenuItemSelector(gv::Ref* target,
                                                     const std::string& name) override;
    gv::ControlButton::Handler onResolveControlSelector(gv::Ref* target,
                                                        const std::string& name) override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    void btnYesCallback(gv::Ref* sender);
    void btnCloseCallback(gv::Ref* sender) { closeFunction(sender); }

protected:
    const char* windowName() const override { return "CB_AdWindowNode"; }

private:
    gv::RefPtr<gv::MenuItemImage> btnClose_;
    gv::RefPtr<gv::ControlButton> btnYes_;
};

class CB_AdWindowNodeLoader : public ScreenLoader<CB_AdWindowNode> {};

}  // namespace glintvale

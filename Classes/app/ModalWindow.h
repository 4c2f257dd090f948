// What the three small windows share: a panel ("popupNode") that pops in,
// and a full-screen cover ("btnCover") whose do-nothing handler keeps every
// touch from the screen under the window. Closing only hides the window; it
// stays in its screen until the screen goes.
#pragma once

#include <string>

#include "app/Screen.h"
#include "ui/Menu.h"

namespace glintvale {

// The z-order a calling screen puts a window at.
inline constexpr int kWindowZ = 110;

class ModalWindow : public Screen<ModalWindow> {
public:
    static const LayoutBindings<ModalWindow> kBindings;

    void btnCoverCallback(gv::Ref*) {}
    gv::Node* popupNode() const { return popupNode_.get(); }

protected:
    // Panel at scale 0, then after delaySeconds a back-out scale to 1 over
    // 0.3 s; soundBefore (if any) plays as the scale starts.
    void popInFunction(float delaySeconds, const char* soundBefore = nullptr);
    // The closing button's handler: disabled while it runs, click, window hidden.
    void closeFunction(gv::Ref* button);

private:
    gv::RefPtr<gv::Node> popupNode_;
    gv::RefPtr<gv::MenuItemImage> btnCover_;
};

}  // namespace glintvale

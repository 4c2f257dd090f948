// The bar of five section buttons at the bottom of nearly every screen: home
// stage, goods, story, shop and settings. A screen of one of the sections
// marks its own button by disabling it.
#pragma once

#include <array>

#include "app/Screen.h"
#include "ui/Menu.h"

namespace glintvale {

class CB_GlobalMenuNode : public Screen<CB_GlobalMenuNode> {
public:
    static const LayoutBindings<CB_GlobalMenuNode> kBindings;
    // Reads the bar and adds it along the bottom edge of `screen` (a screen
    // already centred on the design area); null when its layout is missing.
    static CB_GlobalMenuNode* addTo(gv::Node* screen);

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // 1 live, 2 goods, 3 story, 4 shop, 5 settings: that button is disabled,
    // the others enabled; any other number enables all five.
    void enableButtonFunction(int section);
    // Replaces the screen with a 0.5 s fade and clicks; false when it could
    // not be built and we stay.
    bool changeContentsFunction(const std::string& className);

    // The cover over the whole bar, hidden until a screen shows it to keep the
    // bar from being tapped during an animation of its own.
    gv::MenuItemImage* btnCover() const { return btnCover_.get(); }

    void btnLiveCallback(gv::Ref* sender);
    void btnGoodsCallback(gv::Ref* sender);
    void btnStoryCallback(gv::Ref* sender);
    void btnShopCallback(gv::Ref* sender);
    void btnSettingCallback(gv::Ref* sender);
    // The cover blocks the bar while a screen plays something of its own.
    void btnCoverCallback(gv::Ref*) {}

private:
    // One per section, in section order.
    std::array<gv::RefPtr<gv::MenuItemImage>, 5> buttons_;
    gv::RefPtr<gv::MenuItemImage> btnCover_;
};

using CB_GlobalMenuNodeLoader = ScreenLoader<CB_GlobalMenuNode>;

}  // namespace glintvale

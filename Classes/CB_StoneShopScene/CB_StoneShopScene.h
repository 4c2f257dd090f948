// The stone shop: it has no goods of its own. One button asks the host to
// show its offer for earning stones, the other to credit the stones earned
// there; the header then shows the stones the store holds.
#pragma once

#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "app/Screen.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_StoneShopScene : public Screen<CB_StoneShopScene> {
public:
    static const LayoutBindings<CB_StoneShopScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    void btnGetCallback(gv::Ref* sender);
    void btnCheckCallback(gv::Ref* sender);

    CB_GlobalHeaderNode* header() const { return header_.get(); }

private:
    gv::RefPtr<gv::LabelTTF> infoText1_, infoText2_, infoText3_;
    gv::RefPtr<gv::ControlButton> btnGet_, btnCheck_;
    gv::RefPtr<CB_GlobalHeaderNode> header_;
};

using CB_StoneShopSceneLoader = ScreenLoader<CB_StoneShopScene>;

}  // namespace glintvale

// The shop menu, the shop section of the menu bar: the way to the power-ups,
// the wallpapers, the SNS icons and the premium wallpapers.
#pragma once

#include "app/Screen.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_ShopListScene : public Screen<CB_ShopListScene> {
public:
    static const LayoutBindings<CB_ShopListScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // Replaces the menu with a shop at once and clicks; false when that
    // screen could not be built and we stay.
    bool changeContentsFunction(const std::string& className);

    void btnPowerUpCallback(gv::Ref* sender);
    void btnWallpaperCallback(gv::Ref* sender);
    void btnSnsIconCallback(gv::Ref* sender);
    void btnKanpaCallback(gv::Ref* sender);

private:
    void open(gv::Ref* sender, const std::string& className);

    gv::RefPtr<gv::ControlButton> btnPowerUp_, btnSnsIcon_, btnWallpaper_, btnKanpa_;
    gv::RefPtr<gv::LabelTTF> infoText_;
    gv::RefPtr<gv::Sprite> awningSprite_;
};

using CB_ShopListSceneLoader = ScreenLoader<CB_ShopListScene>;

}  // namespace glintvale

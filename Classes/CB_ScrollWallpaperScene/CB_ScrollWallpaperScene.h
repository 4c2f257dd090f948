// The wallpapers: each idol's and the group's, bought once for coins or
// stones.
#pragma once

#include "app/shop/WallpaperList.h"

namespace glintvale {

class CB_ScrollWallpaperScene : public Screen<CB_ScrollWallpaperScene, WallpaperList> {
public:
    static const LayoutBindings<CB_ScrollWallpaperScene> kBindings;
    static const WallpaperListKind kList;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

protected:
    const WallpaperListKind& kind() const override { return kList; }
};

using CB_ScrollWallpaperSceneLoader = ScreenLoader<CB_ScrollWallpaperScene>;

}  // namespace glintvale

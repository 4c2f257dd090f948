// The premium wallpapers: the wallpaper table again, in gilded frames with
// both prices on every row.
#pragma once

#include "app/shop/WallpaperList.h"

namespace glintvale {

class CB_ScrollPaidScene : public Screen<CB_ScrollPaidScene, WallpaperList> {
public:
    static const LayoutBindings<CB_ScrollPaidScene> kBindings;
    static const WallpaperListKind kList;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

protected:
    const WallpaperListKind& kind() const override { return kList; }
};

using CB_ScrollPaidSceneLoader = ScreenLoader<CB_ScrollPaidScene>;

}  // namespace glintvale

/*
 * Shows the shared wallpaper list in the look that kList describes, loading the wallpapers before
 * the table is built.
 */
#include "CB_ScrollPaidScene/CB_ScrollPaidScene.h"

#include "app/HostCommands.h"

namespace glintvale {

// Everything comes from the list's shared table.
const LayoutBindings<CB_ScrollPaidScene> CB_ScrollPaidScene::kBindings{};

// kind() returns a reference to this object, so it has to stay static and outlive every list using
// it.
const WallpaperListKind CB_ScrollPaidScene::kList{
    .picture = shop::kPaidWallpaperPicture,
    .frame = {66, 104},
    .panelPicture = {-67.5f, 15},
    .bothPrices = true,
};

void CB_ScrollPaidScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kPaid));
    preparePanel();
    loadWallpapers();
    buildTable(false);
    addBars(localized("shop_title_4"), {255, 255, 255}, {236, 108, 32}, TitleLeftMode::ShopMenu);
}

}  // namespace glintvale

/*
 * Gives the shared wallpaper list its picture kind, frame size and panel position through kind();
 * on load the wallpapers are read before the table is built, and the title bar gets the way back
 * to the shop menu.
 */
#include "CB_ScrollWallpaperScene/CB_ScrollWallpaperScene.h"

#include "app/HostCommands.h"

namespace glintvale {

// Everything comes from the list's shared table.
const LayoutBindings<CB_ScrollWallpaperScene> CB_ScrollWallpaperScene::kBindings{};

const WallpaperListKind CB_ScrollWallpaperScene::kList{
    .picture = shop::kWallpaperPicture,
    .frame = {54, 96},
    .panelPicture = {-67.5f, 16},
    .bothPrices = false,
};

void CB_ScrollWallpaperScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kWallpaper));
    preparePanel();
    loadWallpapers();
    buildTable(false);
    addBars(localized("shop_title_2"), {255, 255, 255}, {236, 108, 32}, TitleLeftMode::ShopMenu);
}

}  // namespace glintvale

// The two lists over the wallpaper table: the wallpapers, priced in coins or
// in stones, and the premium list with both prices on every row. A
// wallpaper bought in either is owned in both.
#pragma once

#include <array>
#include <vector>

#include "app/shop/ShopList.h"

namespace glintvale {

// What differs between the two lists.
struct WallpaperListKind {
    const char* picture;  // the picture form of the rows and the panel
    gv::Size frame;       // the empty frame of a missing picture
    gv::Vec2 panelPicture;
    // Premium: the stone and the coin price on every row, in the panel's
    // two captions; otherwise the row's one price and the panel's number.
    bool bothPrices;
};

class WallpaperList : public ShopList {
public:
    const std::vector<shop::ShopItem>& wallpapers() const { return wallpapers_; }

protected:
    virtual const WallpaperListKind& kind() const = 0;
    void loadWallpapers();

    float rowHeight() const override { return 110; }
    int rowCount() const override { return static_cast<int>(wallpapers_.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;
    void confirmPurchase() override;

private:
    void showPanelPrice(const shop::ShopItem& wallpaper);
    // One price line of the premium panel, its number and its currency icon,
    // at height y.
    void showPriceLine(gv::Node* price, const char* icon, bool shown, float y);

    std::vector<shop::ShopItem> wallpapers_;
    // Where the layout puts the premium panel's stone and coin lines.
    std::array<float, 2> priceLineY_{};
    bool priceLinesRead_ = false;
};

}  // namespace glintvale

// The SNS icons: pictures of the idols for the player's profile on a social
// network. Each needs the level of the idol it shows; an owned one is saved
// into the player's pictures by the host at every tap.
#pragma once

#include <vector>

#include "app/shop/ShopList.h"

namespace glintvale {

class CB_ScrollSnsIconScene : public Screen<CB_ScrollSnsIconScene, ShopList> {
public:
    static const LayoutBindings<CB_ScrollSnsIconScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    const std::vector<shop::ShopItem>& icons() const { return icons_; }

protected:
    float rowHeight() const override { return 85; }
    int rowCount() const override { return static_cast<int>(icons_.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;
    void confirmPurchase() override;

private:
    void save(const shop::ShopItem& icon);
    void offerOrRefuse(const shop::ShopItem& icon);

    std::vector<shop::ShopItem> icons_;
};

using CB_ScrollSnsIconSceneLoader = ScreenLoader<CB_ScrollSnsIconScene>;

}  // namespace glintvale

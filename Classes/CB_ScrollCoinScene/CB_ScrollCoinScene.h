// The coin shop: packs of coins for stones, bought as often as the stones
// last; the header shows the new balances at once.
#pragma once

#include <vector>

#include "app/shop/ShopList.h"

namespace glintvale {

class CB_ScrollCoinScene : public Screen<CB_ScrollCoinScene, ShopList> {
public:
    static const LayoutBindings<CB_ScrollCoinScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    const std::vector<shop::ShopItem>& packs() const { return packs_; }

protected:
    float rowHeight() const override { return 70; }
    int rowCount() const override { return static_cast<int>(packs_.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;
    void confirmPurchase() override;

private:
    std::vector<shop::ShopItem> packs_;
};

using CB_ScrollCoinSceneLoader = ScreenLoader<CB_ScrollCoinScene>;

}  // namespace glintvale

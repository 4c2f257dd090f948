// The goods catalogue of one idol, opened for one shelf: the items the
// player may make (bought recipes and open ones) and the recipes still for
// sale behind a level gate. An item that can be made opens the make popup,
// one to three units on this shelf or on every empty shelf the coins pay
// for; a recipe opens the buy popup. One tab per idol, and the group's,
// which this version refuses.
#pragma once

#include "app/goods/GoodsTables.h"
#include "app/list/ListScreen.h"
#include "ui/ControlButton.h"

namespace glintvale {

class CB_ScrollGoodsScene : public Screen<CB_ScrollGoodsScene, ListScreen> {
public:
    static const LayoutBindings<CB_ScrollGoodsScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    // The shelf the goods are for (0 … 7) and the goods table shown (1 … 5, 100).
    void initFunction(int shelf, int table);
    // The share of recipes owned, on the title bar and as an achievement.
    void setHaveNumFunction();

    void btnAddCallback(gv::Ref* sender);
    void btnSubstractCallback(gv::Ref* sender);
    void btnOneCallback(gv::Ref* sender);
    void btnAllCallback(gv::Ref* sender);
    void btnCancelCallback(gv::Ref* sender);
    // The group's tab: not on this version.
    void btnGroupTabCallback(gv::Ref* sender);

    int shelf() const { return shelf_; }
    int table() const { return table_; }
    int count() const { return count_; }

protected:
    float rowHeight() const override { return 70; }
    int rowCount() const override { return static_cast<int>(goods_.items.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;
    // The recipe is bought.
    void confirmPurchase() override;
    void openTab(int table) override;

private:
    const goods::GoodsItem* tappedItem() const;
    bool owned(const goods::GoodsItem& item) const;
    void openMakePopup(const goods::GoodsItem& item);
    void openBuyPopup(const goods::GoodsItem& item);
    void showMakeButtons(bool shown);
    void showMakeRow(bool shown);
    // The figures and title of the make popup for the count chosen.
    void setNowPopupTextFunction();
    // Back to the goods floor, where the shelves now make.
    void backToTheFloor(gv::Ref* sender, int shelvesStarted);

    int shelf_ = 0;
    int table_ = 1;
    int count_ = 1;
    goods::GoodsTable goods_;

    gv::RefPtr<gv::ControlButton> btnAll_, btnOne_, btnCancel_;
};

using CB_ScrollGoodsSceneLoader = ScreenLoader<CB_ScrollGoodsScene>;

}  // namespace glintvale

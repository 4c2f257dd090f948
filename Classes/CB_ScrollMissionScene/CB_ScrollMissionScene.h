// The missions of one idol's goods: sell so many units of an item. A mission
// whose item has sold enough is claimed with a tap, once, and pays its coins
// or stones through the reward window. One tab per idol, and the group's,
// which this version refuses. Opening the screen puts out the title bar's
// mission mark.
#pragma once

#include <vector>

#include "app/goods/GoodsTables.h"
#include "app/list/ListScreen.h"

namespace glintvale {

class CB_ScrollMissionScene : public Screen<CB_ScrollMissionScene, ListScreen> {
public:
    static const LayoutBindings<CB_ScrollMissionScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    // shelf is only passed on by the tabs; table is the goods table (1 … 5, 100).
    void initFunction(int shelf, int table);
    // The share of rewards received, on the title bar.
    void setHaveNumFunction();
    void btnGroupTabCallback(gv::Ref* sender);
    // The catalogue's count buttons are in the layout, inside the panel this
    // screen never opens.
    void btnCountCallback(gv::Ref*) {}

    int table() const { return table_; }

protected:
    float rowHeight() const override { return 70; }
    int rowCount() const override { return static_cast<int>(missions_.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;
    void openTab(int table) override;

private:
    int shelf_ = 0;
    int table_ = 1;
    std::vector<goods::Mission> missions_;
    goods::GoodsTable goods_;
};

using CB_ScrollMissionSceneLoader = ScreenLoader<CB_ScrollMissionScene>;

}  // namespace glintvale

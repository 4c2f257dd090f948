// The power-up shop: each row shows a power-up's price and how long it runs,
// or that it is active. Tapping an active one opens its panel with the time
// left, counted down every second; tapping another offers it, or refuses it
// for the coins or stones it lacks.
#pragma once

#include <string>
#include <vector>

#include "app/shop/PowerUps.h"
#include "app/shop/ShopList.h"

namespace glintvale {

class CB_ScrollPowerUpScene : public Screen<CB_ScrollPowerUpScene, ShopList> {
public:
    static const LayoutBindings<CB_ScrollPowerUpScene> kBindings;

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // Closes the panel and stops its countdown.
    void btnOkCallback(gv::Ref* sender);
    // Every second while an active power-up's panel is open.
    void timerFunction(float dt);
    // The time left on the power-up of the open panel.
    void timerCountDownFunction();

    const std::vector<shop::PowerUp>& powerUps() const { return powerUps_; }
    bool isCountingDown() const;

protected:
    float rowHeight() const override { return 70; }
    int rowCount() const override { return static_cast<int>(powerUps_.size()); }
    void fillRow(MyTableViewCell& cell, int row) override;
    void rowTapped(MyTableViewCell& cell, int row) override;
    void confirmPurchase() override;

private:
    void showPrice(const shop::PowerUp& powerUp);
    void showTime(const shop::PowerUp& powerUp, bool held);

    std::vector<shop::PowerUp> powerUps_;
    // The power-up whose panel was opened last.
    std::string countdownId_;
};

using CB_ScrollPowerUpSceneLoader = ScreenLoader<CB_ScrollPowerUpScene>;

}  // namespace glintvale

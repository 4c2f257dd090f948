/*
 * Arithmetic for the coins and visitors on a floor, with no state kept between calls. Positions
 * come from the caller's draw, taken for x before y.
 */
#include "app/goods/Floor.h"

#include <algorithm>
#include <cmath>

namespace glintvale::goods {

namespace {
constexpr float kVisitorClearance = 32;
}  // namespace

CoinDrop coinsFor(int value) {
    // Without this, a negative value could give negative coin counts.
    if (value <= 0) return {};
    return {value / kBigCoinValue, value % kBigCoinValue};
}

int storedFloorValue(int floorValue) {
    return std::clamp(floorValue, 0, kCoinCap);
}

gv::Vec2 strollTarget(const std::vector<float>& visitorXs, float offY, const Draw& draw) {
    gv::Vec2 target;
    // When every try is crowded, the last spot is used anyway, so the search always ends.
    for (int tries = 0; tries < kStrollTries; ++tries) {
        target.x = static_cast<float>(draw() * 300 + 10);
        target.y = static_cast<float>(draw() * (2 * offY + 60) + 10 - offY);
        const bool crowded = std::any_of(visitorXs.begin(), visitorXs.end(), [&](float x) {
            return std::abs(target.x - x) <= kVisitorClearance;
        });
        if (!crowded) break;
    }
    return target;
}

float walkSeconds(float y, float offY) {
    // Two seconds per whole 70 units above belowScreenY: offY 0 and y 146 give 210 / 70 = 3, so 6
    // seconds.
    return 2 * std::floor((y + offY + 64) / 70);
}

float belowScreenY(float offY) {
    return -offY - 64;
}

gv::Vec2 restingCoinSpot(float offY, const Draw& draw) {
    const float x = static_cast<float>(draw() * 300 + 10);
    const float y = static_cast<float>(draw() * (2 * offY + 60) + 10 - offY);
    return {x, y};
}

gv::Vec2 landingSpot(gv::Vec2 from, float offX, const Draw& draw) {
    const float x = std::trunc(from.x + static_cast<float>(draw() * 64) - 32);
    const float left = std::trunc(-offX), right = std::trunc(offX + 320);
    // Keeps a coin dropped near an edge within the width widened by offX.
    return {std::clamp(x, left, right), static_cast<float>(draw() * 60 + 10)};
}

}  // namespace glintvale::goods

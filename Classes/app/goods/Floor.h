// The shop floor's rules that need no pixels: the coins a sale drops and the
// caps on them, where visitors walk and coins land, and which coins a finger
// picks up. Positions are the floor's: x in layout units, y in the visitor
// and coin holders, which hang offY lower on taller screens. Random draws
// come from the game's 48-bit generator, in the order the screen makes them.
#pragma once

#include <functional>
#include <vector>

#include "core/Geometry.h"

namespace glintvale::goods {

inline constexpr int kBigCoinValue = 10;
inline constexpr int kSmallCoinValue = 1;
// At most this many coins lie on the floor, and "nowFieldCoinNum" keeps at
// most this value.
inline constexpr int kCoinCap = 30000;

// A value dropped as coins: ⌊value ÷ 10⌋ big ones, then value mod 10 small.
struct CoinDrop {
    int big = 0;
    int small = 0;
};
CoinDrop coinsFor(int value);
// The value "nowFieldCoinNum" keeps for the coins on the floor.
int storedFloorValue(int floorValue);

// A touch at `touch` (layout units, less the centring offset) picks up the
// coin at `coin` (in the coin holder, which sits 100 units up) when it lies
// within 32 units on either axis: the finger's box is drawn around the coin.
// Inline: a swipe tests every coin on the floor with it.
inline bool touchCollectsCoin(gv::Vec2 coin, gv::Vec2 touch) {
    constexpr float kCoinReach = 32, kCoinHolderY = 100;
    const float y = coin.y + kCoinHolderY;
    return coin.x - kCoinReach < touch.x && touch.x < coin.x + kCoinReach &&
           y - kCoinReach < touch.y && touch.y < y + kCoinReach;
}

// A uniform draw in [0, 1).
using Draw = std::function<double()>;

// A spot on the floor for a walker to head for: x = r × 300 + 10,
// y = r × (2·offY + 60) + 10 − offY, drawn again while x lies within 32 of
// any visitor's x (the walker's own included). The search is bounded: after
// kStrollTries draws the last one is taken, even when every x is covered.
inline constexpr int kStrollTries = 16;
gv::Vec2 strollTarget(const std::vector<float>& visitorXs, float offY, const Draw& draw);
// Seconds a walk from below the screen to height y takes: 2 × ⌊(y + offY + 64) ÷ 70⌋.
float walkSeconds(float y, float offY);
// Where walkers come from and go back to: just below the screen.
float belowScreenY(float offY);

// A coin placed without animation: anywhere on the floor.
gv::Vec2 restingCoinSpot(float offY, const Draw& draw);
// Where a coin dropped at `from` lands: x = from.x + r × 64 − 32 truncated and
// kept within the screen's width, y = r × 60 + 10.
gv::Vec2 landingSpot(gv::Vec2 from, float offX, const Draw& draw);

}  // namespace glintvale::goods

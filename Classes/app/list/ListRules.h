// The rules every scrolling list screen shares, as plain functions: where the
// table goes, the collection percentage and its achievement report, the
// purchase test and its refusal text, the tab labels, and what a row shows
// in each state.
#pragma once

#include <string>

#include "core/Geometry.h"

namespace glintvale::list {

// Whether a banner can lie in the strip above the menu bar: the host shows
// banners and the player has not had the advertisements removed ("deleteAd" 1).
bool bannerShown(bool hostShowsBanner, int deleteAd);

// The table between the title bar and the menu bar: 400 wide (it reaches 40
// points past both edges of the layout so rows fill wider screens), from the
// menu bar (y 56), or from the banner's strip above it (y 99) when it is kept,
// up to under the title bar, or under the idol tabs when they are shown.
struct Geometry {
    gv::Size tableSize;
    gv::Vec2 tablePosition;  // inside "tableNode", which sits at the layout's origin
    float tabY = 0;          // "tabNode"
};
Geometry geometry(float designHeight, bool tabsShown, bool keepBannerStrip);

// The collection percentage of `usable` of `rows` items and what is reported
// to the host, given the value stored from the last report.
struct CollectionReport {
    int shown = 0;      // the title bar shows "<shown>%"
    int stored = 0;     // stored under the achievement key
    bool show = false;  // the host displays the achievement (once, at 100)
};
CollectionReport collectionReport(int usable, int rows, int lastStored);

// "<percent>%" as the title bar shows it.
std::string percentText(int percent);

// A purchase for coins behind a level gate. storedLevel is zero-based (the
// store's), requiredLevel as shown (the table's): stored level 4 buys an
// item of level 5, not 6.
struct PurchaseCheck {
    bool coinsShort = false;
    bool levelShort = false;
    bool possible() const { return !coinsShort && !levelShort; }
};
PurchaseCheck checkPurchase(int coins, int price, int storedLevel, int requiredLevel);

// The refused panel's text: the level reason first, then the coins, one a line.
std::string refusalText(const PurchaseCheck& check, const std::string& levelText,
                        const std::string& coinText);

// A tab's level label keeps within 53 points at its normal scale 0.36.
float tabLabelScale(float labelWidth);

// The parts a purchase row shows: the price frame (line picture, level and
// price) while locked, the "selected" caption on its button once chosen.
struct RowLook {
    bool locked = true;  // the lock picture instead of the thumbnail
    bool priceFrame = true;
    bool caption = false;
};
RowLook rowLook(bool usable, bool chosen);

// Odd rows are grey, even rows white; the picture's underlay is the other.
gv::Color3B rowColour(int row);
int pictureMode(int row);
// The picture mode without an underlay: the picture sits on the row's colour.
inline constexpr int kNoUnderlay = 2;

}  // namespace glintvale::list

#include "app/list/ListRules.h"

#include <algorithm>

namespace glintvale::list {

namespace {
constexpr float kLayoutHeight = 480;
constexpr float kTableWidth = 400;
constexpr float kTableX = -40;
// What the header (64), the title bar (44) and the menu bar (56, its rim
// included) leave of the height; the tabs take 44 more. The rows reach down
// to the menu bar: this platform shows no banner above it, so the strip kept
// for one would only be an empty band under every list.
constexpr float kTableBottom = 56;
constexpr float kUntabbedMargin = 164;
constexpr float kTabbedMargin = 208;
constexpr float kTabY = 372;

constexpr float kTabLabelWidest = 53;
constexpr float kTabLabelScale = 0.36f;
}  // namespace

Geometry geometry(float designHeight, bool tabsShown) {
    const float halfExtra = (designHeight - kLayoutHeight) * 0.5f;
    return {{kTableWidth, designHeight - (tabsShown ? kTabbedMargin : kUntabbedMargin)},
            {kTableX, -halfExtra + kTableBottom},
            halfExtra + kTabY};
}

CollectionReport collectionReport(int usable, int rows, int lastStored) {
    // Single precision, as the percentage has always been counted; an empty
    // table has nothing to collect and shows 0.
    float percent = rows > 0 ? static_cast<float>(usable) / static_cast<float>(rows) * 100.0f : 0;
    const int shown = static_cast<int>(percent);
    if (shown > 99 && lastStored != 100) return {shown, 100, true};
    percent = std::min(percent, 100.0f);
    return {shown, static_cast<int>(percent), false};
}

std::string percentText(int percent) {
    return std::to_string(percent) + "%";
}

PurchaseCheck checkPurchase(int coins, int price, int storedLevel, int requiredLevel) {
    return {coins < price, storedLevel < requiredLevel - 1};
}

std::string refusalText(const PurchaseCheck& check, const std::string& levelText,
                        const std::string& coinText) {
    if (check.levelShort && check.coinsShort) return levelText + "\n" + coinText;
    if (check.levelShort) return levelText;
    if (check.coinsShort) return coinText;
    return "";
}

float tabLabelScale(float labelWidth) {
    return labelWidth > kTabLabelWidest ? kTabLabelWidest / labelWidth * kTabLabelScale
                                        : kTabLabelScale;
}

RowLook rowLook(bool usable, bool chosen) {
    if (!usable) return {true, true, false};
    return {false, false, chosen};
}

gv::Color3B rowColour(int row) {
    return row % 2 == 1 ? gv::Color3B{242, 242, 242} : gv::Color3B{255, 255, 255};
}

int pictureMode(int row) {
    return row % 2 == 1 ? 1 : 0;
}

}  // namespace glintvale::list

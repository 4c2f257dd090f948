#include "app/list/ListRules.h"

#include <algorithm>

namespace glintvale::list {

namespace {
constexpr float kLayoutHeight = 480;
constexpr float kTableWidth = 400;
constexpr float kTableX = -40;
// What the header (64), the title bar (44) and the menu bar (56, its rim
// included) leave of the height; the tabs take 44 more. Where a banner can
// show, the strip it shows in is kept too (the header, the title bar, the
// strip's 50 and the menu bar's 48), or the last rows would lie under the
// banner; elsewhere that strip would only be an empty band under every list.
constexpr float kTableBottom = 56;
constexpr float kUntabbedMargin = 164;
constexpr float kBannerTableBottom = 99;
constexpr float kBannerUntabbedMargin = 206;
constexpr float kTabsHeight = 44;
constexpr float kTabY = 372;

constexpr float kTabLabelWidest = 53;
constexpr float kTabLabelScale = 0.36f;
}  // namespace

bool bannerShown(bool hostShowsBanner, int deleteAd) {
    return hostShowsBanner && deleteAd != 1;
}

Geometry geometry(float designHeight, bool tabsShown, bool keepBannerStrip) {
    const float halfExtra = (designHeight - kLayoutHeight) * 0.5f;
    const float bottom = keepBannerStrip ? kBannerTableBottom : kTableBottom;
    const float margin =
        (keepBannerStrip ? kBannerUntabbedMargin : kUntabbedMargin) + (tabsShown ? kTabsHeight : 0);
    return {
        {kTableWidth, designHeight - margin}, {kTableX, -halfExtra + bottom}, halfExtra + kTabY};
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

// The title bar of the list screens: a coloured bar with the screen's title,
// optional stripes, a back (or close) button at the left screen edge and an
// action button at the right one.
#pragma once

#include <optional>

#include "app/Screen.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"

namespace glintvale {

// Where the left button leads (0: no button).
enum class TitleLeftMode {
    None = 0,
    Home = 1,
    Back = 2,
    Close = 3,
    Goods = 4,
    ShopMenu = 5,
    StoryTop = 6
};
// The action button at the right (0: none; 3 shows nothing either).
enum class TitleRightMode { None = 0, Paid = 3, StoneShop = 4, Missions = 5 };

// Where a screen hangs the bar: just under the header, or at the top edge on
// screens that have no header.
enum class TitlePlace { BelowHeader, TopEdge };

class CB_GlobalTitleNode : public Screen<CB_GlobalTitleNode> {
public:
    static const LayoutBindings<CB_GlobalTitleNode> kBindings;
    // Reads the bar and adds it to `screen` (a screen already centred on the
    // design area) at its place; null when its layout is missing. The screen
    // then calls initTitleFunction.
    static CB_GlobalTitleNode* addTo(gv::Node* screen, TitlePlace place);

    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;

    // The two stripes under the bar, when a screen shows them.
    struct Stripes {
        gv::Color3B first, second;
    };
    // value is kept for the screen.
    void initTitleFunction(TitleLeftMode leftMode, TitleRightMode rightMode, int value,
                           const std::string& text, gv::Color3B textColour, gv::Color3B barColour,
                           std::optional<Stripes> stripes = std::nullopt);
    // The attention mark of the missions button, from "goodsClearMission".
    void resetAttentionIconFunction();

    void btnLeftCallback(gv::Ref* sender);
    void btnStoryCallback(gv::Ref* sender);

    TitleLeftMode leftMode() const { return leftMode_; }
    TitleRightMode rightMode() const { return rightMode_; }
    int value() const { return value_; }
    gv::LabelBMFont* haveNumText() const { return haveNumText_.get(); }

private:
    TitleLeftMode leftMode_ = TitleLeftMode::None;
    TitleRightMode rightMode_ = TitleRightMode::None;
    int value_ = 0;
    float titleScale_ = 1;  // the layout's; long titles get less
    gv::RefPtr<gv::LayerColor> barColor_;
    gv::RefPtr<gv::Sprite> stripe1Sprite_, stripe2Sprite_, attentionSpr_;
    gv::RefPtr<gv::LabelTTF> titleLabel_;
    gv::RefPtr<gv::LabelBMFont> titleText_, haveNumText_;
    gv::RefPtr<gv::Node> leftBtnNode_, rightBtnNode_;
    gv::RefPtr<gv::MenuItemImage> btnLeft_, btnRight_;
    gv::RefPtr<gv::ControlButton> btnStory_;
};

using CB_GlobalTitleNodeLoader = ScreenLoader<CB_GlobalTitleNode>;

}  // namespace glintvale

/*
 * Runs the row of section buttons from one table that pairs each button's picture name with the
 * screen it opens. The position in that table ties the parts together: the layout bindings fill
 * buttons_ in the same order, onNodeLoaded dresses each button from its entry, and the tap
 * handlers take their destination from it. A screen adds the bar with addTo and can then mark its
 * own section with enableButtonFunction.
 */
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"

#include "app/BarNavigation.h"
#include "app/GameApp.h"
#include "app/Navigation.h"
#include "core/Log.h"
#include "scene/Sprite.h"

namespace glintvale {

namespace {

struct Section {
    const char* picture;  // menu/menu_btn_<picture>_<state>_<language>.png
    const char* screen;   // the class the button opens
};
// The order is shared with the indices in kBindings, the handlers and the section numbers that
// screens pass in. Swapping two entries would swap picture and destination together, but
// enableButtonFunction would then disable the wrong one of the two.
constexpr std::array<Section, 5> kSections{{
    {"live", "CB_IndexScene"},
    {"goods", "CB_GoodsScene"},
    {"story", "CB_StoryTopScene"},
    {"shop", "CB_ShopListScene"},
    {"setting", "CB_SettingScene"},
}};

// For the live section, state "normal" and language "en" the path is
// menu/menu_btn_live_normal_en.png, so a new language needs three pictures for each section.
gv::Sprite* sectionPicture(const Section& section, const char* state, const std::string& lang) {
    return gv::Sprite::create(std::string("menu/menu_btn_") + section.picture + "_" + state + "_" +
                              lang + ".png");
}

}  // namespace

using Bar = CB_GlobalMenuNode;

// The section buttons in section order, as kSections lists them.
const LayoutBindings<Bar> Bar::kBindings{
    .members = {{"btnLive", &Bar::buttons_, 0},
                {"btnGoods", &Bar::buttons_, 1},
                {"btnStory", &Bar::buttons_, 2},
                {"btnShop", &Bar::buttons_, 3},
                {"btnSetting", &Bar::buttons_, 4},
                {"btnCover", &Bar::btnCover_}},
    .menuHandlers = {{"btnLiveCallback", &Bar::btnLiveCallback},
                     {"btnGoodsCallback", &Bar::btnGoodsCallback},
                     {"btnStoryCallback", &Bar::btnStoryCallback},
                     {"btnShopCallback", &Bar::btnShopCallback},
                     {"btnSettingCallback", &Bar::btnSettingCallback},
                     {"btnCoverCallback", &Bar::btnCoverCallback}},
};

CB_GlobalMenuNode* CB_GlobalMenuNode::addTo(gv::Node* screen) {
    auto* bar =
        dynamic_cast<CB_GlobalMenuNode*>(readSharedLayout("CB_GlobalMenuNode.ccbi", screen));
    if (!bar) {
        gv::logLine("CB_GlobalMenuNode.ccbi: no menu bar could be read");
        return nullptr;
    }
    // The minus sign takes the bar below the origin of the centred screen, down to the window's
    // edge: an offset of 44 gives y -44.
    bar->setPosition(0, -centringOffset().y);
    screen->addChild(bar);
    return bar;
}

// The section names are written on the buttons, so each language has its own
// pictures; the layout shows the Japanese ones.
void CB_GlobalMenuNode::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    const std::string lang = GameApp::shared()->LocalizedCountry();
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        // A button that the layout does not supply is null and is passed over, here and in
        // enableButtonFunction.
        if (!buttons_[i]) continue;
        buttons_[i]->setNormalImage(sectionPicture(kSections[i], "normal", lang));
        buttons_[i]->setSelectedImage(sectionPicture(kSections[i], "selected", lang));
        buttons_[i]->setDisabledImage(sectionPicture(kSections[i], "disabled", lang));
    }
}

void CB_GlobalMenuNode::enableButtonFunction(int section) {
    // Sections count from 1 and the array from 0, so section 3 disables buttons_[2], while 0
    // matches no button. Each call sets all the buttons afresh, so the previously marked one needs
    // no separate reset.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]) buttons_[i]->setEnabled(static_cast<int>(i) + 1 != section);
}

bool CB_GlobalMenuNode::changeContentsFunction(const std::string& className) {
    return changeContents(className, this);
}

void CB_GlobalMenuNode::btnLiveCallback(gv::Ref* sender) {
    leaveByButton(sender, kSections[0].screen, this);
}

void CB_GlobalMenuNode::btnGoodsCallback(gv::Ref* sender) {
    leaveByButton(sender, kSections[1].screen, this);
}

void CB_GlobalMenuNode::btnStoryCallback(gv::Ref* sender) {
    leaveByButton(sender, kSections[2].screen, this);
}

void CB_GlobalMenuNode::btnShopCallback(gv::Ref* sender) {
    leaveByButton(sender, kSections[3].screen, this);
}

void CB_GlobalMenuNode::btnSettingCallback(gv::Ref* sender) {
    leaveByButton(sender, kSections[4].screen, this);
}

}  // namespace glintvale

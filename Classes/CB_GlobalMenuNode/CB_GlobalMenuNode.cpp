#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"

#include "app/BarNavigation.h"
#include "app/GameApp.h"
#include "app/Navigation.h"
#include "core/Log.h"
#include "scene/Sprite.h"

namespace glintvale {

namespace {

constexpr const char* kOwner = "CB_GlobalMenuNode";

struct Section {
    const char* member;   // the button's member name; its handler adds "Callback"
    const char* picture;  // menu/menu_btn_<picture>_<state>_<language>.png
    const char* screen;   // the class the button opens
};
constexpr std::array<Section, 5> kSections{{
    {"btnLive", "live", "CB_IndexScene"},
    {"btnGoods", "goods", "CB_GoodsScene"},
    {"btnStory", "story", "CB_StoryTopScene"},
    {"btnShop", "shop", "CB_ShopListScene"},
    {"btnSetting", "setting", "CB_SettingScene"},
}};

gv::Sprite* sectionPicture(const Section& section, const char* state, const std::string& lang) {
    return gv::Sprite::create(std::string("menu/menu_btn_") + section.picture + "_" + state + "_" +
                              lang + ".png");
}

}  // namespace

CB_GlobalMenuNode* CB_GlobalMenuNode::addTo(gv::Node* screen) {
    auto* bar =
        dynamic_cast<CB_GlobalMenuNode*>(readSharedLayout("CB_GlobalMenuNode.ccbi", screen));
    if (!bar) {
        gv::logLine("CB_GlobalMenuNode.ccbi: no menu bar could be read");
        return nullptr;
    }
    bar->setPosition(0, -centringOffset().y);
    screen->addChild(bar);
    return bar;
}

bool CB_GlobalMenuNode::onAssignMember(gv::Ref* target, const std::string& memberName,
                                       gv::Node* node) {
    if (target != this) return false;
    for (std::size_t i = 0; i < kSections.size(); ++i)
        if (memberName == kSections[i].member)
            return gv::bindMember(buttons_[i], node, memberName, kOwner);
    if (memberName == "btnCover") return gv::bindMember(btnCover_, node, memberName, kOwner);
    return false;
}

gv::MenuItem::Callback CB_GlobalMenuNode::onResolveMenuItemSelector(gv::Ref*,
                                                                    const std::string& name) {
    if (name == "btnLiveCallback") return [this](gv::Ref* sender) { btnLiveCallback(sender); };
    if (name == "btnGoodsCallback") return [this](gv::Ref* sender) { btnGoodsCallback(sender); };
    if (name == "btnStoryCallback") return [this](gv::Ref* sender) { btnStoryCallback(sender); };
    if (name == "btnShopCallback") return [this](gv::Ref* sender) { btnShopCallback(sender); };
    if (name == "btnSettingCallback")
        return [this](gv::Ref* sender) { btnSettingCallback(sender); };
    // The cover blocks the bar while a screen plays something of its own.
    if (name == "btnCoverCallback") return [](gv::Ref*) {};
    return {};
}

// The section names are written on the buttons, so each language has its own
// pictures; the layout shows the Japanese ones.
void CB_GlobalMenuNode::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    const std::string lang = GameApp::shared()->LocalizedCountry();
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        if (!buttons_[i]) continue;
        buttons_[i]->setNormalImage(sectionPicture(kSections[i], "normal", lang));
        buttons_[i]->setSelectedImage(sectionPicture(kSections[i], "selected", lang));
        buttons_[i]->setDisabledImage(sectionPicture(kSections[i], "disabled", lang));
    }
}

void CB_GlobalMenuNode::enableButtonFunction(int section) {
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

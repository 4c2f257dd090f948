/*
 * Fills six buttons with names and thumbnails, marks the idol stored as chosen and opens the
 * profile of the one tapped. initFunction adds the bars and pictures that suit the entry path and
 * keeps the path, which btnSelectCallback hands on to the profile. It adds children without
 * removing earlier ones, so it is meant to run once for a screen, after the layout is loaded. The
 * list only reads the store; the profile writes the choice.
 */
#include "CB_CharacterListScene/CB_CharacterListScene.h"

#include "CB_CharacterInfoScene/CB_CharacterInfoScene.h"
#include "CB_CharacterInfoScene/CharacterProfile.h"
#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Idols.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "io/KeyValueStore.h"
#include "scene/Sprite.h"
#include "scene/Texture.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
// The idol of each button, in button order.
constexpr const auto& kButtonIdols = idols::kEntries;

// Where the check mark sits in "btnNode" for the chosen idol.
gv::Vec2 checkPosition(int idol) {
    // The marks form three columns 96 apart and two rows, filled from top to bottom: 1 above 2, 3
    // above 4, 5 above the group. No choice (0) also lands on the group's place, so initFunction
    // hides the mark then.
    switch (idol) {
        case 1:
            return {-126, 117};
        case 2:
            return {-126, -19};
        case 3:
            return {-30, 117};
        case 4:
            return {-30, -19};
        case 5:
            return {66, 117};
        default:
            return {66, -19};
    }
}

std::string listPicture(const gv::KeyValueStore& store, int idol) {
    if (idol == idols::kGroup) return "thumbnail/character/6.png";
    // Looks count from zero and file names from one: idol 2 in her second look gives
    // "thumbnail/character/2_2.png".
    return "thumbnail/character/" + std::to_string(idol) + "_" +
           std::to_string(shownLookOf(store, idol) + 1) + ".png";
}
}  // namespace

using List = CB_CharacterListScene;

// All six callback names lead to one handler, which tells the buttons apart by their tag.
const LayoutBindings<List> List::kBindings{
    .members = {{"btnNode", &List::btnNode_},
                {"btn1Node", &List::pictureNodes_, 0},
                {"btnSelect1", &List::buttons_, 0},
                {"name1Text", &List::names_, 0},
                {"btn2Node", &List::pictureNodes_, 1},
                {"btnSelect2", &List::buttons_, 1},
                {"name2Text", &List::names_, 1},
                {"btn3Node", &List::pictureNodes_, 2},
                {"btnSelect3", &List::buttons_, 2},
                {"name3Text", &List::names_, 2},
                {"btn4Node", &List::pictureNodes_, 3},
                {"btnSelect4", &List::buttons_, 3},
                {"name4Text", &List::names_, 3},
                {"btn5Node", &List::pictureNodes_, 4},
                {"btnSelect5", &List::buttons_, 4},
                {"name5Text", &List::names_, 4},
                {"btn6Node", &List::pictureNodes_, 5},
                {"btnSelect6", &List::buttons_, 5},
                {"name6Text", &List::names_, 5}},
    .controlHandlers = {{"btnSelect1Callback", &List::btnSelectCallback},
                        {"btnSelect2Callback", &List::btnSelectCallback},
                        {"btnSelect3Callback", &List::btnSelectCallback},
                        {"btnSelect4Callback", &List::btnSelectCallback},
                        {"btnSelect5Callback", &List::btnSelectCallback},
                        {"btnSelect6Callback", &List::btnSelectCallback}},
};

void CB_CharacterListScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kCharacterList));
}

void CB_CharacterListScene::onEnterTransitionDidFinish() {
    ScreenLayer::onEnterTransitionDidFinish();
    // Both screens may draw during the transition, so unused textures are dropped only after it.
    gv::TextureCache::instance().removeUnusedTextures();
}

void CB_CharacterListScene::initFunction(EntryPath path) {
    // The path is kept because the profile opened later behaves differently on the first run and
    // from the settings.
    path_ = path;
    GameApp* app = GameApp::shared();
    const gv::Vec2 offset = centringOffset();
    if (path == EntryPath::Settings) {
        // The bar may be missing when its layout cannot be read; the list then works without it.
        if (auto* menuBar = CB_GlobalMenuNode::addTo(this)) menuBar->enableButtonFunction(0);
        CB_GlobalHeaderNode::addTo(this);
        gv::message_box::show(app->LocalizedString("character_info_popup_alert", ""),
                              app->LocalizedString("character_info_popup_alert_title", ""));
    }
    // No header on the first run: the bar takes the top edge; otherwise it
    // sits under the header.
    if (auto* titleBar = CB_GlobalTitleNode::addTo(
            this, path == EntryPath::FirstRun ? TitlePlace::TopEdge : TitlePlace::BelowHeader))
        titleBar->initTitleFunction(TitleLeftMode::Back, TitleRightMode::None, 0,
                                    app->LocalizedString("global_title_character_select", ""),
                                    {255, 255, 255}, {60, 181, 181});
    // With neither header nor menu bar the buttons get their own position. The banner background
    // goes to the bottom edge: an offset.y of 40 puts it at -15, below the centred layout.
    if (path == EntryPath::FirstRun) {
        if (btnNode_) btnNode_->setPosition(160, 243);
        gv::message_box::show(app->LocalizedString("character_first_description", ""),
                              app->LocalizedString("character_first_title", ""));
        auto* banner = gv::Sprite::create("common_banner_bg.png");
        banner->setPosition(160, 25 - offset.y);
        addChild(banner);
    }

    auto& store = gv::KeyValueStore::shared();
    // i counts buttons, while idol is the number used in keys and file names. They differ, as the
    // group's 100 belongs to the sixth button, so only i may index the arrays.
    for (std::size_t i = 0; i < kButtons; ++i) {
        const int idol = kButtonIdols[i];
        if (names_[i])
            names_[i]->setString(
                idol == idols::kGroup
                    ? "???"
                    : app->LocalizedString("common_character_name_" + std::to_string(idol), ""));
        // Label and picture are checked separately, so a layout lacking one still gets the other.
        if (pictureNodes_[i]) {
            auto* picture = gv::Sprite::create(listPicture(store, idol));
            picture->setPosition(0, 8);
            pictureNodes_[i]->addChild(picture);
        }
    }
    // Zero means that no idol has been chosen yet: the mark is still added, but hidden.
    const int chosen = store.getInt(keys::kSelectCharacter);
    if (btnNode_) {
        auto* check = gv::Sprite::create("character_icon_check.png");
        check->setName("checkMark");
        check->setPosition(checkPosition(chosen));
        check->setVisible(chosen != 0);
        // Z order 1 keeps the mark above the children of btnNode_ that have order 0.
        btnNode_->addChild(check, 1);
    }
}

void CB_CharacterListScene::btnSelectCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::ControlButton*>(sender);
    if (!button) return;
    // The button is off only while the tap is handled. It is enabled again at the end, because the
    // list stays beneath the pushed profile and is used again after going back.
    button->setEnabled(false);
    const int idol = button->tag();
    // The group only gets a message, so its profile is not opened from this list.
    if (idol == idols::kGroup) {
        gv::message_box::show(GameApp::shared()->LocalizedString("character_100_error_android", ""),
                              "");
    } else {
        // A local copy lets the lambda hold plain values and not depend on this screen.
        const EntryPath path = path_;
        showScreenOf<CB_CharacterInfoScene>(
            "CB_CharacterInfoScene", ScreenMove::Push, 0.5f,
            [idol, path](CB_CharacterInfoScene* info) { info->initFunction(idol, path); }, this,
            false);
    }
    gv::AudioEngine::instance().playEffect(kClickSound);
    button->setEnabled(true);
}

}  // namespace glintvale

/*
 * Lets the player type a two-part name, or have one filled in, and stores it. initFunction
 * prepares everything: it keeps the entry path, places the bars, builds the two edit boxes and
 * fills them from the store. Box order depends on the language, so text passes through
 * boxesFromName on the way in and nameFromBoxes on the way out, while the store keeps last and
 * first under fixed keys. btnAutoCallback changes just the boxes; btnOkCallback checks them,
 * stores the name and moves on according to the path.
 */
#include "CB_NameScene/CB_NameScene.h"

#include "CB_CharacterListScene/CB_CharacterListScene.h"
#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "CB_NameScene/NameOrder.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "io/KeyValueStore.h"
#include "scene/Sprite.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
constexpr int kMostCharacters = 16;
const gv::Size kBoxSize{150, 40};
const gv::Color3B kBoxTextColour{77, 77, 77};
const gv::Color3B kTitleText{255, 255, 255};
const gv::Color3B kTitleBar{173, 145, 109};
}  // namespace

// The names on the left must match those in the layout. The edit boxes are absent because makeBox
// creates them in code. btnOk is a menu item and btnAuto a control button, so their handlers sit
// in different tables and cast the sender to different types.
const LayoutBindings<CB_NameScene> CB_NameScene::kBindings{
    .members = {{"popupNode", &CB_NameScene::popupNode_},
                {"popupText", &CB_NameScene::popupText_},
                {"firstText", &CB_NameScene::firstText_},
                {"lastText", &CB_NameScene::lastText_},
                {"btnOk", &CB_NameScene::btnOk_},
                {"btnAuto", &CB_NameScene::btnAuto_}},
    .menuHandlers = {{"btnOkCallback", &CB_NameScene::btnOkCallback}},
    .controlHandlers = {{"btnAutoCallback", &CB_NameScene::btnAutoCallback}},
};

// Hangs the new box in the popup, so y counts from the popup's origin and the box moves along with
// it. Without a popup node the box is still returned, but it belongs to no parent.
gv::EditBox* CB_NameScene::makeBox(const char* nodeName, float y, int tag) {
    auto* box = gv::EditBox::create(kBoxSize, gv::Scale9Sprite::create("common_line_16_gray.png"));
    box->setName(nodeName);
    box->setTag(tag);
    box->setPosition(30, y);
    box->setFontColor(kBoxTextColour);
    box->setMaxLength(kMostCharacters);
    box->setReturnType(gv::EditBox::ReturnType::Done);
    box->setDelegate(this);
    if (popupNode_) popupNode_->addChild(box);
    return box;
}

void CB_NameScene::initFunction(EntryPath path) {
    path_ = path;
    GameApp* app = GameApp::shared();
    const gv::Vec2 offset = centringOffset();
    const std::string title = app->LocalizedString("global_title_name", "");
    // No header on the first run: the bar takes the top edge.
    auto* titleBar = CB_GlobalTitleNode::addTo(
        this, path == EntryPath::FirstRun ? TitlePlace::TopEdge : TitlePlace::BelowHeader);
    // The first run gets no back button, menu bar or header, which leaves OK as the way on;
    // settings mode gets all three.
    if (path == EntryPath::FirstRun) {
        if (titleBar) {
            titleBar->initTitleFunction(TitleLeftMode::None, TitleRightMode::None, 0, title,
                                        kTitleText, kTitleBar);
        }
        if (popupNode_) popupNode_->setPosition(160, 243);
        auto* banner = gv::Sprite::create("common_banner_bg.png");
        // The centring offset is taken off the banner's height: with an offset of 44 it is placed
        // at y = 25 - 44 = -19 in this layer.
        banner->setPosition(160, 25 - offset.y);
        addChild(banner);
    } else {
        commands::send(commands::gaView(view::kName));
        if (auto* menuBar = CB_GlobalMenuNode::addTo(this)) menuBar->enableButtonFunction(0);
        CB_GlobalHeaderNode::addTo(this);
        if (titleBar) {
            titleBar->initTitleFunction(TitleLeftMode::Back, TitleRightMode::None, 0, title,
                                        kTitleText, kTitleBar);
        }
    }
    if (popupText_)
        popupText_->setString(app->LocalizedString(
            path == EntryPath::FirstRun ? "name_popup" : "name_popup_setting", ""));

    if (btnAuto_)
        btnAuto_->setTitleForState(app->LocalizedString("name_btn_auto", ""),
                                   gv::ControlButton::State::Normal);
    box1_ = makeBox("nameBox1", 25, 0);
    box2_ = makeBox("nameBox2", -25, 1);
    const std::string country = app->LocalizedCountry();
    const NameBoxes captions = boxCaptions(country);
    if (firstText_) firstText_->setString(captions.box1);
    if (lastText_) lastText_->setString(captions.box2);
    auto& store = gv::KeyValueStore::shared();
    // The pair is passed as last, first, whatever the language. With last "A" and first "B"
    // stored, country "ja" gives A in box1 and B in box2, and other countries the reverse.
    const NameBoxes stored = boxesFromName(
        {store.getString(keys::kNameLast), store.getString(keys::kNameFirst)}, country);
    box1_->setText(stored.box1);
    box2_->setText(stored.box2);
    // The hints take the same route, so each stands in the box it describes. Should one of the two
    // texts be empty, neither box gets a hint.
    const NameBoxes hints = boxesFromName({app->LocalizedString("name_placeholder_last", ""),
                                           app->LocalizedString("name_placeholder_first", "")},
                                          country);
    box1_->setPlaceholder(hints.box1);
    box2_->setPlaceholder(hints.box2);
}

void CB_NameScene::btnAutoCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::ControlButton*>(sender);
    if (button) button->setEnabled(false);
    GameApp* app = GameApp::shared();
    // Replaces whatever was typed; nothing reaches the store until OK is pressed.
    const NameBoxes defaults = boxesFromName({app->LocalizedString("name_default_last", ""),
                                              app->LocalizedString("name_default_first", "")},
                                             app->LocalizedCountry());
    if (box1_) box1_->setText(defaults.box1);
    if (box2_) box2_->setText(defaults.box2);
    gv::AudioEngine::instance().playEffect(kClickSound);
    if (button) button->setEnabled(true);
}

void CB_NameScene::btnOkCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::MenuItem*>(sender);
    if (button) button->setEnabled(false);
    GameApp* app = GameApp::shared();
    // A missing box counts as empty text, so it fails the check below and nothing is stored.
    const NameBoxes boxes{box1_ ? box1_->text() : "", box2_ ? box2_->text() : ""};
    if (!namesComplete(boxes)) {
        gv::message_box::show(app->LocalizedString("name_error", ""), "");
    } else {
        const PlayerName name = nameFromBoxes(boxes, app->LocalizedCountry());
        auto& store = gv::KeyValueStore::shared();
        store.setString(keys::kNameLast, name.last);
        store.setString(keys::kNameFirst, name.first);
        // Both parts are written and flushed before the screen changes, so the next screen finds
        // the complete name.
        store.flush();
        // The first run pushes the character list on top of this screen. Settings mode pops back
        // to the screen beneath, which already exists and so is given no setup step.
        if (path_ == EntryPath::FirstRun)
            showScreenOf<CB_CharacterListScene>(
                "CB_CharacterListScene", ScreenMove::Push, 0.5f,
                [](CB_CharacterListScene* list) { list->initFunction(EntryPath::FirstRun); }, this,
                false);
        else
            showScreen("", ScreenMove::Pop, 0, {}, this, false);
    }
    gv::AudioEngine::instance().playEffect(kClickSound);
    if (button) button->setEnabled(true);
}

}  // namespace glintvale

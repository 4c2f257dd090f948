/*
 * Shows one idol's profile, offers to share it and, when she is chosen, stores her number and
 * moves on to the index screen. initFunction fills the nodes bound from the layout, so it has to
 * run after loading, and it sets the idol and path that the buttons read later. From the settings
 * the OK button chooses at once; on any other path it opens a panel whose yes button chooses.
 * shownLook_ is the look on screen and chosenLook_ the one that may be saved; they differ while a
 * locked look is previewed.
 */
#include "CB_CharacterInfoScene/CB_CharacterInfoScene.h"

#include <algorithm>
#include <cstdint>

#include "CB_CharacterInfoScene/CharacterProfile.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "app/Addresses.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Idols.h"
#include "app/LocalisedButton.h"
#include "app/Navigation.h"
#include "app/Screenshot.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "app/stage/StageTables.h"
#include "audio/AudioEngine.h"
#include "io/KeyValueStore.h"
#include "scene/Sprite.h"

namespace glintvale {

namespace {
// showPicture finds the picture it has to replace by this tag.
constexpr int kPictureTag = 1;
constexpr int kPanelZ = 1;
// The figures are drawn at this scale, smaller when wider than kFigureWidth.
constexpr float kFigureScale = 0.4f;
constexpr float kFigureWidth = 165;
// The room the idol's picture stands in, left of the profile card.
const gv::Size kPictureFrame{150, 245};

// Looks count from zero but the file names from one: idol 3 in look 1 gives
// "character_img_3_2.png". The group ignores the look.
std::string picture(int idol, int look) {
    if (idol == idols::kGroup) return "character_img_100.png";
    return "character_img_" + std::to_string(idol) + "_" + std::to_string(look + 1) + ".png";
}

// The text is set before it is measured, so the scale fits the new figure. A width of 330 gives
// 165 / 330 * 0.4 = 0.2, which keeps the drawn width at 66, the same as for a text of exactly 165.
void setFigure(gv::LabelBMFont* label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    const float width = label->contentSize().width;
    label->setScale(width > kFigureWidth ? kFigureWidth / width * kFigureScale : kFigureScale);
}

// Clicks and leaves the button as it was: the sharing buttons stay enabled.
void click() {
    gv::AudioEngine::instance().playEffect(kClickSound);
}
}  // namespace

using Profile = CB_CharacterInfoScene;

const LayoutBindings<Profile> Profile::kBindings{
    .members = {{"characterNode", &Profile::characterNode_},
                {"popupNode", &Profile::popupNode_},
                {"contentsNode", &Profile::contentsNode_},
                {"nameText", &Profile::nameText_},
                {"nameSubText", &Profile::nameSubText_},
                {"profileText", &Profile::profileText_},
                {"profileSubText", &Profile::profileSubText_},
                {"popupText", &Profile::popupText_},
                {"levelText", &Profile::levelText_},
                {"charmText", &Profile::charmText_},
                {"salesText", &Profile::salesText_},
                {"fansText", &Profile::fansText_},
                {"btnBack", &Profile::btnBack_},
                {"btnOk", &Profile::btnOk_},
                {"btnNo", &Profile::btnNo_},
                {"btnYes", &Profile::btnYes_},
                {"btnTwitter", &Profile::btnTwitter_},
                {"btnFacebook", &Profile::btnFacebook_},
                {"btnLine", &Profile::btnLine_},
                {"btnCover", &Profile::btnCover_},
                {"btnChange", &Profile::btnChange_},
                {"levelCaption", &Profile::levelCaption_},
                {"charmCaption", &Profile::charmCaption_},
                {"salesCaption", &Profile::salesCaption_},
                {"fansCaption", &Profile::fansCaption_}},
    .menuHandlers = {{"btnTwitterCallback", &Profile::btnTwitterCallback},
                     {"btnFacebookCallback", &Profile::btnFacebookCallback},
                     {"btnLineCallback", &Profile::btnLineCallback},
                     {"btnNoCallback", &Profile::btnNoCallback},
                     {"btnYesCallback", &Profile::btnYesCallback},
                     {"btnBackCallback", &Profile::btnBackCallback},
                     {"btnOkCallback", &Profile::btnOkCallback},
                     {"btnCoverCallback", &Profile::btnCoverCallback}},
    .controlHandlers = {{"btnChangeCallback", &Profile::btnChangeCallback}},
};

// The icon ad goes off before the entry path is known, so it is off on every path; onExit decides
// whether it comes back.
bool CB_CharacterInfoScene::init() {
    if (!ScreenLayer::init()) return false;
    commands::send(commands::icon1Ad(false));
    return true;
}

void CB_CharacterInfoScene::onExit() {
    ScreenLayer::onExit();
    // On the first run btnYesCallback turns the ad on after the choice, so leaving by the back
    // button does not. A stored kDeleteAd of 1 keeps it off here.
    if (path_ != EntryPath::FirstRun && gv::KeyValueStore::shared().getInt(keys::kDeleteAd) != 1)
        commands::send(commands::icon1Ad(true));
}

void CB_CharacterInfoScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kCharacterInfo));
    const std::string lang = GameApp::shared()->LocalizedCountry();
    localiseButton(btnOk_.get(), "chara_info/chara_info_btn_ok", lang);
    localiseButton(btnYes_.get(), "chara_info/chara_info_btn_yes", lang);
    localiseButton(btnNo_.get(), "chara_info/chara_info_btn_no", lang);
}

// The idol and path are stored first, because showPicture at the end and the button callbacks work
// from them.
void CB_CharacterInfoScene::initFunction(int idol, EntryPath path) {
    idol_ = idol;
    path_ = path;
    GameApp* app = GameApp::shared();
    auto& store = gv::KeyValueStore::shared();
    const gv::Vec2 offset = centringOffset();
    // The panel and its cover start hidden and are shown together by btnOkCallback.
    if (popupNode_) popupNode_->setVisible(false);
    if (btnCover_) btnCover_->setVisible(false);

    if (path == EntryPath::Settings) {
        CB_GlobalMenuNode::addTo(this);
        // The offset moves the button out of the centred layout towards the top left: an offset of
        // {20, 30} puts it at {22, 484}.
        if (btnChange_) btnChange_->setPosition(42 - offset.x, offset.y + 454);
    } else {
        // Without the menu bar the contents have their own position, and a banner background takes
        // the bottom edge, again moved out by the offset.
        if (contentsNode_) contentsNode_->setPosition(0, -25);
        if (popupNode_) popupNode_->setPosition(160, 265);
        if (btnChange_) btnChange_->setPosition(42 - offset.x, offset.y + 479);
        auto* banner = gv::Sprite::create("common_banner_bg.png");
        banner->setPosition(160, 25 - offset.y);
        addChild(banner);
        // The confirmation and its cover stay above the banner.
        if (btnCover_ && btnCover_->parent()) btnCover_->parent()->setZOrder(kPanelZ);
        if (popupNode_) popupNode_->setZOrder(kPanelZ);
    }

    // The number completes the text keys: idol 3 reads "character_info_profile_name_3" and the
    // same key with "_sub". The group reads its texts under 100.
    const std::string n = std::to_string(idol);
    const auto text = [app](const std::string& key) { return app->LocalizedString(key, ""); };
    if (popupText_) popupText_->setString(text("character_info_popup"));
    if (nameText_) nameText_->setString(text("character_info_profile_name_" + n));
    if (nameSubText_) nameSubText_->setString(text("character_info_profile_name_" + n + "_sub"));
    if (profileText_) profileText_->setString(text("character_info_profile_" + n));
    if (profileSubText_) profileSubText_->setString(text("character_info_profile_" + n + "_sub"));
    if (levelCaption_) levelCaption_->setString(text("character_info_caption_level"));
    if (charmCaption_) charmCaption_->setString(text("character_info_caption_charm"));
    if (salesCaption_) salesCaption_->setString(text("character_info_caption_sales"));
    if (fansCaption_) fansCaption_->setString(text("character_info_caption_fans"));

    // Level and charm come from one line-up, so the charm percentage counts the same level that is
    // shown beside it.
    const stage::LineUp lineUp =
        stage::readLineUp(store, idol, app->LocalizedCountry(), stage::readDataTable);
    setFigure(levelText_.get(), std::to_string(lineUp.shownLevel));
    setFigure(charmText_.get(),
              std::to_string(profileCharm(lineUp.charm, lineUp.shownLevel)) + "%");
    setFigure(salesText_.get(), std::to_string(store.getInt(keys::characterSales(idol))));
    // The fans figure is the idol's total experience, not a count stored for itself.
    setFigure(fansText_.get(), std::to_string(store.getInt(keys::characterTotalExp(idol))));

    if (idol == idols::kGroup) {
        // The group has a single look, so there is nothing to switch and both looks stay 0.
        if (btnChange_) btnChange_->setVisible(false);
        shownLook_ = chosenLook_ = 0;
    } else {
        // Both start on the look in use, so pressing OK without switching saves that same look
        // again.
        shownLook_ = chosenLook_ = shownLookOf(store, idol);
    }
    showPicture(shownLook_);
}

void CB_CharacterInfoScene::showPicture(int look) {
    if (btnChange_)
        btnChange_->setTitleForState(look == 1 ? "AFTER" : "BEFORE",
                                     gv::ControlButton::State::Normal);
    if (!characterNode_) return;
    // The old picture goes first, since a new sprite is added on each call and they would pile up.
    // On the first call there is none to remove.
    characterNode_->removeChildByTag(kPictureTag);
    auto* sprite = gv::Sprite::create(picture(idol_, look));
    sprite->setTag(kPictureTag);
    // The pictures differ in size (the group stands five abreast): fit the frame.
    const gv::Size size = sprite->contentSize();
    // The smaller ratio keeps both sides inside the frame: a picture of 300 by 350 gives min(0.5,
    // 0.7) = 0.5 and is drawn 150 by 175. An empty size would divide by zero, so it keeps its
    // scale.
    if (size.width > 0 && size.height > 0)
        sprite->setScale(
            std::min(kPictureFrame.width / size.width, kPictureFrame.height / size.height));
    // A look not yet earned shows only her outline.
    if (look == 1 && !secondLookUnlocked(gv::KeyValueStore::shared(), idol_))
        sprite->setColor({0, 0, 0});
    characterNode_->addChild(sprite);
}

void CB_CharacterInfoScene::btnChangeCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::ControlButton*>(sender);
    if (button) button->setEnabled(false);
    shownLook_ = shownLook_ == 0 ? 1 : 0;
    // A locked look can be previewed but not taken. From 0 and 0, one tap gives shown 1 and chosen
    // 0 while it is locked, and 1 and 1 once it is unlocked.
    if (secondLookUnlocked(gv::KeyValueStore::shared(), idol_)) chosenLook_ = shownLook_;
    showPicture(shownLook_);
    click();
    if (button) button->setEnabled(true);
}

// Stores the choice and leaves for good: ReplaceAll also drops the list beneath this screen. The
// flush comes before the move and covers values the caller has just set, such as the look.
void CB_CharacterInfoScene::chooseFunction() {
    auto& store = gv::KeyValueStore::shared();
    store.setInt(keys::kFirstFlg, 1);
    store.setInt(keys::kSelectCharacter, idol_);
    store.setInt(keys::kSaveHeartNum, 0);
    store.setInt(keys::kNowGoodsPageNum, idol_);
    store.flush();
    showScreen("CB_IndexScene", ScreenMove::ReplaceAll, 0.5f, {}, this, false);
}

void CB_CharacterInfoScene::btnOkCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::MenuItem*>(sender);
    if (button) button->setEnabled(false);
    if (path_ == EntryPath::Settings) {
        // A change from the settings also keeps the look on show.
        if (idol_ != idols::kGroup) {
            auto& store = gv::KeyValueStore::shared();
            // This saves chosenLook_ and not shownLook_, so a previewed outline is not stored. It
            // has to come before chooseFunction, which flushes and leaves.
            store.setInt(keys::characterFace(idol_), chosenLook_);
        }
        chooseFunction();
        click();
        return;  // leaving; the button stays disabled
    }
    // The panel opens only together with its cover; without the cover the buttons underneath would
    // still take touches. It grows from nothing and overshoots a little before it settles.
    if (popupNode_ && btnCover_) {
        popupNode_->setVisible(true);
        btnCover_->setVisible(true);
        popupNode_->setScale(0);
        popupNode_->runAction(gv::EaseBackOut::create(gv::ScaleTo::create(0.3f, 1)));
    }
    click();
    // The screen stays open here, and after a "no" the button must work again.
    if (button) button->setEnabled(true);
}

void CB_CharacterInfoScene::btnYesCallback(gv::Ref* sender) {
    // The button is not enabled again, because the screen is being left and a second tap would
    // repeat the choice.
    if (auto* button = dynamic_cast<gv::MenuItem*>(sender)) button->setEnabled(false);
    chooseFunction();
    click();
    // The first run starts both ads only now that an idol is chosen; onExit leaves this path out.
    if (path_ == EntryPath::FirstRun) {
        commands::send(commands::admobAd(true));
        commands::send(commands::icon1Ad(true));
    }
}

void CB_CharacterInfoScene::btnNoCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::MenuItem*>(sender);
    if (button) button->setEnabled(false);
    // Only the panel closes. The idol and the look on show are kept, so OK can open it again.
    if (popupNode_) popupNode_->setVisible(false);
    if (btnCover_) btnCover_->setVisible(false);
    click();
    if (button) button->setEnabled(true);
}

void CB_CharacterInfoScene::btnBackCallback(gv::Ref* sender) {
    if (auto* button = dynamic_cast<gv::MenuItem*>(sender)) button->setEnabled(false);
    // Going back stores nothing, so a look switched on this screen is forgotten.
    showScreen("", ScreenMove::Pop, 0, {}, this, false);
    click();
}

std::string CB_CharacterInfoScene::shareText(bool firstText) const {
    GameApp* app = GameApp::shared();
    // The texts are formats: %s takes the nickname and %d the level.
    std::string text = strReplaceFunction(
        app->LocalizedString(firstText ? "character_sns_first_android" : "character_sns_android",
                             ""),
        "%s", app->LocalizedString("common_character_nickname_" + std::to_string(idol_), ""));
    // The first text takes no level, so it is complete once the nickname is in.
    if (firstText) return text;
    // The stored level counts from zero, so 4 is written as 5. It is widened before the addition,
    // so that the largest int does not overflow.
    const std::int64_t level =
        std::int64_t{gv::KeyValueStore::shared().getInt(keys::characterLevel(idol_))} + 1;
    return strReplaceFunction(std::move(text), "%d", std::to_string(level));
}

void CB_CharacterInfoScene::btnLineCallback(gv::Ref*) {
    commands::send(commands::gaView(view::kCharacterInfoLine));
    // This share carries text only, so no screenshot is made.
    commands::send(commands::line(shareText(path_ == EntryPath::FirstRun)));
    click();
}

void CB_CharacterInfoScene::btnFacebookCallback(gv::Ref*) {
    commands::send(commands::gaView(view::kCharacterInfoFacebook));
    // The picture has to be saved first, because the command carries its path.
    const std::string path = saveScreenShot();
    commands::send(commands::facebook(shareText(path_ == EntryPath::FirstRun), path,
                                      Addresses::shared().get(Addresses::kGamePage)));
    click();
}

void CB_CharacterInfoScene::btnTwitterCallback(gv::Ref*) {
    commands::send(commands::gaView(view::kCharacterInfoTwitter));
    const std::string path = saveScreenShot();
    // Here the stored level picks the text, not the entry path: an idol still at level 0 gets the
    // first text even from the settings.
    const bool firstText = gv::KeyValueStore::shared().getInt(keys::characterLevel(idol_)) == 0;
    commands::send(commands::twitter(shareText(firstText), path, commands::TweetKind::Photo));
    click();
}

}  // namespace glintvale

/*
 * Runs the settings menu, where each button handler passes its action to pressButton as a lambda.
 * The three switches flip a flag in the store through toggled() and then bring the sound or the
 * notifications, and the off mark, into line with it. The other buttons push a screen, send
 * commands to the host or report to the game service again. Loading sets the captions, attaches
 * the shared bars and restores the off marks from the stored flags.
 */
#include "CB_SettingScene/CB_SettingScene.h"

#include "CB_CharacterListScene/CB_CharacterListScene.h"
#include "CB_GlobalHeaderNode/CB_GlobalHeaderNode.h"
#include "CB_GlobalMenuNode/CB_GlobalMenuNode.h"
#include "CB_GlobalTitleNode/CB_GlobalTitleNode.h"
#include "CB_NameScene/CB_NameScene.h"
#include "app/Addresses.h"
#include "app/ButtonPress.h"
#include "app/GameApp.h"
#include "app/HostCommands.h"
#include "app/Navigation.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "io/KeyValueStore.h"
#include "ui/MessageBox.h"

namespace glintvale {

namespace {
constexpr int kSettingsSection = 5;
const gv::Color3B kTitleText{255, 255, 255};
const gv::Color3B kTitleBar{173, 145, 109};

gv::KeyValueStore& store() {
    return gv::KeyValueStore::shared();
}
std::string localized(const std::string& key) {
    return GameApp::shared()->LocalizedString(key, "");
}

// A switch is stored as 0 (on) or 1 (off); a tap turns any other value on.
int toggled(const char* key) {
    // A stored 0 becomes 1, which the callers read as off; a stored 1 becomes 0, and so would a
    // stray 5.
    const int off = store().getInt(key) == 0 ? 1 : 0;
    store().setInt(key, off);
    // Flushed at each tap, so that the choice does not depend on a later write by some other
    // screen.
    store().flush();
    return off;
}

// A button the layout did not bind is skipped, which lets onNodeLoaded set all captions without
// checking each one.
void setTitle(gv::ControlButton* button, const std::string& key) {
    if (button) button->setTitleForState(localized(key), gv::ControlButton::State::Normal);
}
void setShown(gv::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Screens opened from here are pushed, not swapped in, so the settings stay beneath them and are
// there again on the way back.
void pushScreen(const std::string& className, const std::function<void(gv::Node*)>& initialise,
                gv::Ref* owner) {
    showScreen(className, ScreenMove::Push, 0.5f, initialise, owner, false);
}
}  // namespace

using Settings = CB_SettingScene;

// The strings are the names the layout uses, so they keep their spelling even if a member is
// renamed. The ranking and achievement callbacks stand in both handler tables, which lets them
// serve a menu item as well as a control button; the reload callback is bound for menu items only.
const LayoutBindings<Settings> Settings::kBindings{
    .members = {{"btnBgm", &Settings::btnBgm_},
                {"btnSe", &Settings::btnSe_},
                {"btnNotification", &Settings::btnNotification_},
                {"off1Spr", &Settings::off1Spr_},
                {"off2Spr", &Settings::off2Spr_},
                {"off3Spr", &Settings::off3Spr_},
                {"btnName", &Settings::btnName_},
                {"btnCharacter", &Settings::btnCharacter_},
                {"btnHowto", &Settings::btnHowto_},
                {"btnContact", &Settings::btnContact_},
                {"btnCpi", &Settings::btnCpi_},
                {"btnMore", &Settings::btnMore_},
                {"btnTwitter", &Settings::btnTwitter_},
                {"btnFacebook", &Settings::btnFacebook_},
                {"btnLine", &Settings::btnLine_},
                {"shareText", &Settings::shareText_},
                {"btnRanking", &Settings::btnRanking_},
                {"btnAchivement", &Settings::btnAchivement_},
                {"btnReload", &Settings::btnReload_},
                {"iconNew", &Settings::iconNew_}},
    .menuHandlers = {{"btnRankingCallback", &Settings::btnRankingCallback},
                     {"btnReloadCallback", &Settings::btnReloadCallback},
                     {"btnAchivementCallback", &Settings::btnAchivementCallback}},
    .controlHandlers = {{"btnBgmCallback", &Settings::btnBgmCallback},
                        {"btnSeCallback", &Settings::btnSeCallback},
                        {"btnNotificationCallback", &Settings::btnNotificationCallback},
                        {"btnContactCallback", &Settings::btnContactCallback},
                        {"btnNameCallback", &Settings::btnNameCallback},
                        {"btnHowtoCallback", &Settings::btnHowtoCallback},
                        {"btnCharacterCallback", &Settings::btnCharacterCallback},
                        {"btnCpiCallback", &Settings::btnCpiCallback},
                        {"btnMoreCallback", &Settings::btnMoreCallback},
                        {"btnRankingCallback", &Settings::btnRankingCallback},
                        {"btnAchivementCallback", &Settings::btnAchivementCallback},
                        {"btnTwitterCallback", &Settings::btnTwitterCallback},
                        {"btnFacebookCallback", &Settings::btnFacebookCallback},
                        {"btnLineCallback", &Settings::btnLineCallback}},
};

void CB_SettingScene::onNodeLoaded(gv::Node*, gv::NodeLoader*) {
    commands::send(commands::gaView(view::kSetting));
    // Music and effects name themselves too, so the three switches read alike.
    setTitle(btnBgm_.get(), "setting_btn_bgm");
    setTitle(btnSe_.get(), "setting_btn_se");
    setTitle(btnNotification_.get(), "setting_btn_notification");
    setTitle(btnName_.get(), "setting_btn_name");
    setTitle(btnCharacter_.get(), "setting_btn_character_select");
    setTitle(btnHowto_.get(), "setting_btn_howto");
    setTitle(btnContact_.get(), "setting_btn_contact");
    setTitle(btnCpi_.get(), "setting_btn_official");
    setTitle(btnMore_.get(), "setting_btn_our");
    if (shareText_) shareText_->setString(localized("setting_share_title"));
    // Hidden from the start, and nothing in this class shows it again.
    setShown(iconNew_.get(), false);

    if (auto* menuBar = CB_GlobalMenuNode::addTo(this))
        menuBar->enableButtonFunction(kSettingsSection);
    CB_GlobalHeaderNode::addTo(this);
    if (auto* titleBar = CB_GlobalTitleNode::addTo(this, TitlePlace::BelowHeader))
        titleBar->initTitleFunction(TitleLeftMode::None, TitleRightMode::None, 0,
                                    localized("global_title_setting"), kTitleText, kTitleBar);

    // Anything but 0 counts as off, the same reading toggled() uses, so a mark and the next tap
    // agree. Only the marks are restored here; the volumes are left as they are.
    setShown(off1Spr_.get(), store().getInt(keys::kBgmSetting) != 0);
    setShown(off2Spr_.get(), store().getInt(keys::kSeSetting) != 0);
    setShown(off3Spr_.get(), store().getInt(keys::kNotificationSetting) != 0);

    // Runs at every opening and not just from btnReloadCallback, whose button is hidden a few
    // steps below.
    reloadGameCenterFunction();
    // These three are hidden, not unbound: the members and their handlers stay in kBindings.
    setShown(btnRanking_.get(), false);
    setShown(btnAchivement_.get(), false);
    setShown(btnReload_.get(), false);
}

void CB_SettingScene::btnBgmCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        // Traced from a stored 0: toggled() writes 1, off is true, the volume drops to 0 and the
        // mark appears. The next tap writes 0, restores the volume to 1 and hides the mark.
        const bool off = toggled(keys::kBgmSetting) == 1;
        gv::AudioEngine::instance().setBackgroundMusicVolume(off ? 0 : 1);
        setShown(off1Spr_.get(), off);
    });
}

void CB_SettingScene::btnSeCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        // The same flag convention as for the music, applied to the effects volume alone, so
        // either can be silent without the other.
        const bool off = toggled(keys::kSeSetting) == 1;
        gv::AudioEngine::instance().setEffectsVolume(off ? 0 : 1);
        setShown(off2Spr_.get(), off);
    });
}

void CB_SettingScene::btnNotificationCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        const bool off = toggled(keys::kNotificationSetting) == 1;
        setShown(off3Spr_.get(), off);
        // Only switching off sends a host command. Switching on stores the flag and shows a
        // message, nothing more.
        if (off)
            commands::send(commands::stopNotification(localized("common_notification")));
        else
            gv::message_box::show(localized("setting_howto_notification"), "");
    });
}

void CB_SettingScene::btnNameCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        pushScreen(
            "CB_NameScene",
            [](gv::Node* screen) {
                // The new screen arrives as a plain node, so it is cast before it can be told that
                // it was entered from the settings. If the cast fails, the setup is skipped.
                if (auto* entry = dynamic_cast<CB_NameScene*>(screen))
                    entry->initFunction(EntryPath::Settings);
            },
            this);
    });
}

void CB_SettingScene::btnCharacterCallback(gv::Ref* sender) {
    pressButton(sender, [this] {
        pushScreen(
            "CB_CharacterListScene",
            [](gv::Node* screen) {
                // The idol list is told its entry path in the same way as the name entry.
                if (auto* list = dynamic_cast<CB_CharacterListScene*>(screen))
                    list->initFunction(EntryPath::Settings);
            },
            this);
    });
}

void CB_SettingScene::btnHowtoCallback(gv::Ref* sender) {
    // The empty initialiser means that the how-to list needs nothing from this screen; the contact
    // screen is opened likewise.
    pressButton(sender, [this] { pushScreen("CB_HowtoListScene", {}, this); });
}

void CB_SettingScene::btnContactCallback(gv::Ref* sender) {
    pressButton(sender, [this] { pushScreen("CB_ContactScene", {}, this); });
}

void CB_SettingScene::btnReloadCallback(gv::Ref* sender) {
    // No capture of this is needed, here or in the handlers below, since their actions touch no
    // member of the screen.
    pressButton(sender, [] { reloadGameCenterFunction(); });
}

void CB_SettingScene::btnRankingCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        // The view is reported before the leaderboard is requested; the achievement handler keeps
        // the same order.
        commands::send(commands::gaView(view::kSettingRanking));
        commands::send(commands::getLeaderboard());
    });
}

void CB_SettingScene::btnAchivementCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        commands::send(commands::gaView(view::kSettingAchievement));
        commands::send(commands::getAchievement());
    });
}

void CB_SettingScene::btnCpiCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        // The address is looked up at the tap, not when the screen loads, so the value current at
        // that moment is used.
        commands::send(commands::url(Addresses::shared().get(Addresses::kSocialPage)));
    });
}

void CB_SettingScene::btnMoreCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        // The platform shows the achievement's banner the first time only.
        if (store().getInt(keys::kAchievementViewMoreApp) != 1) {
            // The flag is stored and flushed before the command goes out. The first tap finds no
            // 1, writes it and sends the achievement; a second tap finds the 1 and goes straight
            // to the page.
            store().setInt(keys::kAchievementViewMoreApp, 1);
            store().flush();
            commands::send(commands::setAchievement(achievement::kViewMoreApp, 100, true));
        }
        // Outside the condition, so the page opens at every tap, whether or not the achievement
        // was sent.
        commands::send(commands::gaView(view::kSettingMoreApps));
        commands::send(commands::url(Addresses::shared().get(Addresses::kOtherGamesPage)));
    });
}

void CB_SettingScene::btnTwitterCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        commands::send(commands::gaView(view::kSettingTwitter));
        commands::send(
            commands::twitter(localized("setting_sns"), "", commands::TweetKind::Normal));
    });
}

void CB_SettingScene::btnFacebookCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        commands::send(commands::gaView(view::kSettingFacebook));
        // The three sharing buttons use the same text, "setting_sns", but only this one also
        // passes the game page's address.
        commands::send(commands::facebook(localized("setting_sns"), "",
                                          Addresses::shared().get(Addresses::kGamePage)));
    });
}

void CB_SettingScene::btnLineCallback(gv::Ref* sender) {
    pressButton(sender, [] {
        commands::send(commands::gaView(view::kSettingLine));
        commands::send(commands::line(localized("setting_sns")));
    });
}

}  // namespace glintvale

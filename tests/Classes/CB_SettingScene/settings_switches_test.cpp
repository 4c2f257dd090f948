// The sound switches set full volume or none, whatever the volume was, and
// their off marks show any stored value but 0.
#include <gtest/gtest.h>

#include "CB_SettingScene/CB_SettingScene.h"
#include "app/StoreKeys.h"
#include "audio/AudioEngine.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

using SettingsSwitches = testing::WindowFixture;

TEST_F(SettingsSwitches, OnMeansFullVolumeWhateverItWasBefore) {
    auto& audio = gv::AudioEngine::instance();
    auto settings = open<CB_SettingScene>("CB_SettingScene");
    audio.setBackgroundMusicVolume(0.4f);
    audio.setEffectsVolume(0.3f);
    store().setInt(keys::kBgmSetting, 1);
    store().setInt(keys::kSeSetting, 1);
    settings->btnBgmCallback(nullptr);
    settings->btnSeCallback(nullptr);
    EXPECT_EQ(audio.backgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    EXPECT_EQ(store().getInt(keys::kBgmSetting), 0);
    EXPECT_EQ(store().getInt(keys::kSeSetting), 0);
}

TEST_F(SettingsSwitches, OffMarksShowEveryStoredValueButZero) {
    store().setInt(keys::kBgmSetting, 1);
    store().setInt(keys::kSeSetting, 0);
    store().setInt(keys::kNotificationSetting, 7);
    auto settings = open<CB_SettingScene>("CB_SettingScene");
    EXPECT_TRUE(find(settings.get(), "off1Spr")->isVisible());
    EXPECT_FALSE(find(settings.get(), "off2Spr")->isVisible());
    EXPECT_TRUE(find(settings.get(), "off3Spr")->isVisible());
    // A tap turns an odd stored value on, with its explanation.
    settings->btnNotificationCallback(nullptr);
    EXPECT_EQ(store().getInt(keys::kNotificationSetting), 0);
    EXPECT_FALSE(find(settings.get(), "off3Spr")->isVisible());
    EXPECT_EQ(gv::message_box::shown().size(), 1u);
}

TEST_F(SettingsSwitches, EachTapIsInTheFileAtOnce) {
    // The player may leave the game right after a tap: the switch is saved
    // by the tap itself, not at the next flush of someone else's.
    const struct {
        const char* key;
        void (CB_SettingScene::*tap)(gv::Ref*);
    } switches[] = {{keys::kBgmSetting, &CB_SettingScene::btnBgmCallback},
                    {keys::kSeSetting, &CB_SettingScene::btnSeCallback},
                    {keys::kNotificationSetting, &CB_SettingScene::btnNotificationCallback}};
    auto settings = open<CB_SettingScene>("CB_SettingScene");
    for (const auto& s : switches) {
        SCOPED_TRACE(s.key);
        for (int expected : {1, 0}) {
            (settings.get()->*s.tap)(nullptr);
            gv::KeyValueStore onFile;
            ASSERT_TRUE(onFile.open((dir_ / "store.sqlite").string()));
            EXPECT_EQ(onFile.getInt(s.key, -1), expected);
        }
    }
}

}  // namespace
}  // namespace glintvale

// The profile as the settings open it: a change takes effect on OK with the
// look on show, and a locked look is never stored.
#include <gtest/gtest.h>

#include "CB_CharacterInfoScene/CB_CharacterInfoScene.h"
#include "app/StoreKeys.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

using SettingsMode = testing::WindowFixture;

// Another idol is selected and seven hearts are saved beforehand, so the checks after OK can tell
// a real change from values that were already there. The cleared story is what unlocks the second
// look of idol 2.
TEST_F(SettingsMode, ChangeFromTheSettingsKeepsTheLookOnShow) {
    store().setInt(keys::characterClear(2), 1);
    store().setInt(keys::kSelectCharacter, 1);
    store().setInt(keys::kSaveHeartNum, 7);
    store().flush();
    auto info = open<CB_CharacterInfoScene>("CB_CharacterInfoScene");
    info->initFunction(2, EntryPath::Settings);
    EXPECT_EQ(info->chosenLook(), 0);
    info->btnChangeCallback(nullptr);
    EXPECT_EQ(info->chosenLook(), 1);
    info->btnOkCallback(nullptr);
    EXPECT_EQ(store().getInt(keys::characterFace(2)), 1);
    EXPECT_EQ(store().getInt(keys::kSelectCharacter), 2);
    EXPECT_EQ(store().getInt(keys::kSaveHeartNum), 0);
    EXPECT_EQ(store().getInt(keys::kNowGoodsPageNum), 2);
    EXPECT_EQ(store().getInt(keys::kFirstFlg), 1);
}

// Nothing is stored for idol 3, so her second look is locked. It can be previewed, which moves the
// shown look to 1, but the chosen look stays 0, and OK stores that while still selecting her.
TEST_F(SettingsMode, LockedLookIsNeverStored) {
    auto info = open<CB_CharacterInfoScene>("CB_CharacterInfoScene");
    info->initFunction(3, EntryPath::Settings);
    info->btnChangeCallback(nullptr);
    EXPECT_EQ(info->shownLook(), 1);
    EXPECT_EQ(info->chosenLook(), 0);
    info->btnOkCallback(nullptr);
    EXPECT_EQ(store().getInt(keys::characterFace(3)), 0);
    EXPECT_EQ(store().getInt(keys::kSelectCharacter), 3);
}

}  // namespace
}  // namespace glintvale

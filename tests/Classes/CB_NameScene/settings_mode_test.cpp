// The name entry, the list and the profile as the settings open them: the
// stored name comes back in the language's order, the list warns every time,
// and a change takes effect on OK with the look on show.
#include <gtest/gtest.h>

#include "CB_CharacterInfoScene/CB_CharacterInfoScene.h"
#include "CB_CharacterListScene/CB_CharacterListScene.h"
#include "CB_NameScene/CB_NameScene.h"
#include "app/StoreKeys.h"
#include "core/Application.h"
#include "ui/EditBox.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

template <gv::Language kLanguage>
class ScreensIn : public testing::WindowFixture {
protected:
    void SetUp() override {
        gv::Application::setCurrentLanguage(kLanguage);
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        gv::Application::setCurrentLanguage(gv::Language::English);
    }
    template <class T>
    gv::RefPtr<T> open(const std::string& className) {
        gv::RefPtr<T> screen(dynamic_cast<T*>(readScreen(className, nullptr)));
        EXPECT_TRUE(screen) << className;
        return screen;
    }
    std::string boxText(gv::Node* screen, const std::string& name) {
        auto* box = dynamic_cast<gv::EditBox*>(find(screen, name));
        EXPECT_TRUE(box) << name;
        return box ? box->text() : "";
    }
};
using EnglishScreens = ScreensIn<gv::Language::English>;
using JapaneseScreens = ScreensIn<gv::Language::Japanese>;

TEST_F(EnglishScreens, NameEntryShowsTheStoredNameGivenNameFirst) {
    store().setString(keys::kNameLast, "Hart");
    store().setString(keys::kNameFirst, "Robin");
    auto entry = open<CB_NameScene>("CB_NameScene");
    entry->initFunction(0);
    EXPECT_EQ(boxText(entry.get(), "nameBox1"), "Robin");
    EXPECT_EQ(boxText(entry.get(), "nameBox2"), "Hart");
    EXPECT_EQ(dynamic_cast<gv::EditBox*>(find(entry.get(), "nameBox1"))->maxLength(), 16);
    EXPECT_TRUE(sent("gaView@name"));
}

TEST_F(JapaneseScreens, NameEntryShowsTheStoredNameFamilyNameFirst) {
    store().setString(keys::kNameLast, "星野");
    store().setString(keys::kNameFirst, "あおい");
    auto entry = open<CB_NameScene>("CB_NameScene");
    entry->initFunction(0);
    EXPECT_EQ(boxText(entry.get(), "nameBox1"), "星野");
    EXPECT_EQ(boxText(entry.get(), "nameBox2"), "あおい");
}

TEST_F(EnglishScreens, NameEntryWithOnlyOneStoredNameStartsEmpty) {
    store().setString(keys::kNameFirst, "Robin");
    auto entry = open<CB_NameScene>("CB_NameScene");
    entry->initFunction(0);
    EXPECT_EQ(boxText(entry.get(), "nameBox1"), "");
    EXPECT_EQ(boxText(entry.get(), "nameBox2"), "");
}

TEST_F(EnglishScreens, ListFromTheSettingsWarnsEveryTime) {
    for (int visit = 1; visit <= 2; ++visit) {
        auto list = open<CB_CharacterListScene>("CB_CharacterListScene");
        list->initFunction(2);
        const auto boxes = gv::message_box::shown();
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(visit));
        EXPECT_EQ(boxes.back().text, app_->LocalizedString("character_info_popup_alert", ""));
        EXPECT_FALSE(boxes.back().text.empty());
    }
}

TEST_F(EnglishScreens, ChangeFromTheSettingsKeepsTheLookOnShow) {
    store().setInt(keys::characterClear(2), 1);
    store().setInt(keys::kSelectCharacter, 1);
    store().setInt(keys::kSaveHeartNum, 7);
    store().flush();
    auto info = open<CB_CharacterInfoScene>("CB_CharacterInfoScene");
    info->initFunction(2, 2);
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

TEST_F(EnglishScreens, LockedLookIsNeverStored) {
    auto info = open<CB_CharacterInfoScene>("CB_CharacterInfoScene");
    info->initFunction(3, 2);
    info->btnChangeCallback(nullptr);
    EXPECT_EQ(info->shownLook(), 1);
    EXPECT_EQ(info->chosenLook(), 0);
    info->btnOkCallback(nullptr);
    EXPECT_EQ(store().getInt(keys::characterFace(3)), 0);
    EXPECT_EQ(store().getInt(keys::kSelectCharacter), 3);
}

}  // namespace
}  // namespace glintvale

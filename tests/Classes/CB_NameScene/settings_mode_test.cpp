// The name entry as the settings open it: the stored name comes back in the
// language's order.
#include <gtest/gtest.h>

#include "CB_NameScene/CB_NameScene.h"
#include "app/StoreKeys.h"
#include "core/Application.h"
#include "support/WindowFixture.h"
#include "ui/EditBox.h"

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
    entry->initFunction(EntryPath::Settings);
    EXPECT_EQ(boxText(entry.get(), "nameBox1"), "Robin");
    EXPECT_EQ(boxText(entry.get(), "nameBox2"), "Hart");
    EXPECT_EQ(dynamic_cast<gv::EditBox*>(find(entry.get(), "nameBox1"))->maxLength(), 16);
    EXPECT_TRUE(sent("gaView@name"));
}

TEST_F(JapaneseScreens, NameEntryShowsTheStoredNameFamilyNameFirst) {
    store().setString(keys::kNameLast, "星野");
    store().setString(keys::kNameFirst, "あおい");
    auto entry = open<CB_NameScene>("CB_NameScene");
    entry->initFunction(EntryPath::Settings);
    EXPECT_EQ(boxText(entry.get(), "nameBox1"), "星野");
    EXPECT_EQ(boxText(entry.get(), "nameBox2"), "あおい");
}

TEST_F(EnglishScreens, NameEntryWithOnlyOneStoredNameStartsEmpty) {
    store().setString(keys::kNameFirst, "Robin");
    auto entry = open<CB_NameScene>("CB_NameScene");
    entry->initFunction(EntryPath::Settings);
    EXPECT_EQ(boxText(entry.get(), "nameBox1"), "");
    EXPECT_EQ(boxText(entry.get(), "nameBox2"), "");
}

}  // namespace
}  // namespace glintvale

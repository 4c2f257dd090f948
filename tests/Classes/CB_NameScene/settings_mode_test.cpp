// The name entry as the settings open it: the stored name comes back in the
// boxes in the language's order (which name goes where is name_order_test's).
#include <gtest/gtest.h>

#include "CB_NameScene/CB_NameScene.h"
#include "app/StoreKeys.h"
#include "core/Application.h"
#include "support/WindowFixture.h"
#include "ui/EditBox.h"

namespace glintvale {
namespace {

// last and first are what the store holds; box1 and box2 are what the screen must show for them in
// that language.
struct Prefill {
    gv::Language language;
    const char* last;
    const char* first;
    const char* box1;
    const char* box2;
};

// WindowFixture is already a googletest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SettingsModeTest : public testing::WindowFixture,
                         public ::testing::WithParamInterface<Prefill> {
protected:
    // The language comes first, so that whatever the window fixture builds is made under it.
    void SetUp() override {
        gv::Application::setCurrentLanguage(GetParam().language);
        WindowFixture::SetUp();
    }
    // The reverse order of SetUp: the window goes while its language still holds, then English
    // returns for later tests.
    void TearDown() override {
        WindowFixture::TearDown();
        gv::Application::setCurrentLanguage(gv::Language::English);
    }
    gv::EditBox* box(gv::Node* screen, const std::string& name) {
        auto* found = dynamic_cast<gv::EditBox*>(find(screen, name));
        EXPECT_TRUE(found) << name;
        return found;
    }
};

TEST_P(SettingsModeTest, TheStoredNameIsShownInTheLanguagesOrder) {
    const Prefill& p = GetParam();
    // The name must be in the store before initFunction runs, which fills the boxes from it.
    store().setString(keys::kNameLast, p.last);
    store().setString(keys::kNameFirst, p.first);
    auto entry = open<CB_NameScene>("CB_NameScene");
    entry->initFunction(EntryPath::Settings);
    EXPECT_TRUE(sent("gaView@name"));
    for (const char* name : {"nameBox1", "nameBox2"}) {
        gv::EditBox* shown = box(entry.get(), name);
        ASSERT_TRUE(shown);
        // Character 7 of "nameBox1" is its digit, which picks the expected text for that box.
        EXPECT_EQ(shown->text(), name[7] == '1' ? p.box1 : p.box2) << name;
        EXPECT_EQ(shown->maxLength(), 16);
    }
}

// The same order rule gives "Hart", "Robin" as Robin then Hart in English, while Japanese keeps
// the last name on top. With the last name empty, even the stored first name is left out.
INSTANTIATE_TEST_SUITE_P(
    StoredNames, SettingsModeTest,
    ::testing::Values(Prefill{gv::Language::English, "Hart", "Robin", "Robin", "Hart"},
                      Prefill{gv::Language::Japanese, "星野", "あおい", "星野", "あおい"},
                      // Half a name is typed again in full.
                      Prefill{gv::Language::English, "", "Robin", "", ""}));

}  // namespace
}  // namespace glintvale

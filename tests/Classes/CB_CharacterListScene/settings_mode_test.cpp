// The character list as the settings open it warns every time.
#include <gtest/gtest.h>

#include "CB_CharacterListScene/CB_CharacterListScene.h"
#include "support/WindowFixture.h"

namespace glintvale {
namespace {

using SettingsMode = testing::WindowFixture;

TEST_F(SettingsMode, ListFromTheSettingsWarnsEveryTime) {
    for (int visit = 1; visit <= 2; ++visit) {
        auto list = open<CB_CharacterListScene>("CB_CharacterListScene");
        list->initFunction(EntryPath::Settings);
        const auto boxes = gv::message_box::shown();
        // The boxes of earlier visits stay in the list, so a count of two on the second visit
        // means that this visit added its own warning.
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(visit));
        EXPECT_EQ(boxes.back().text, app_->LocalizedString("character_info_popup_alert", ""));
        // Without this, a text missing on both sides would pass the comparison above.
        EXPECT_FALSE(boxes.back().text.empty());
    }
}

}  // namespace
}  // namespace glintvale

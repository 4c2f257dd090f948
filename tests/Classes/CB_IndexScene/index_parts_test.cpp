/*
 * Checks two text helpers without a window: bubbleLine, which turns a script entry into the words
 * shown for a language and player name, and costumePicture, which maps a layout's picture path to
 * the file for a costume.
 */
#include <gtest/gtest.h>

#include "CB_IndexScene/IndexParts.h"
#include "core/Log.h"

namespace glintvale::index_stage {
namespace {

gv::Value entry(const std::string& ja, const std::string& en) {
    return gv::Value(gv::ValueMap{{"script_ja", ja}, {"script_en", en}, {"animation", ""}});
}

TEST(BubbleLine, FillsTheLanguageLineBreaksAndNames) {
    // @name1 takes the last name and @name2 the first, and "¥n" becomes a real line break. Spaces
    // and punctuation around a marker stay even when the name is empty.
    const gv::Value line = entry("@name1 @name2さん、¥nおはよう！", "Morning, @name2!¥nReady?");
    EXPECT_EQ(bubbleLine(line, "ja", "Yamada", "Hanako"), "Yamada Hanakoさん、\nおはよう！");
    EXPECT_EQ(bubbleLine(line, "en", "Yamada", "Hanako"), "Morning, Hanako!\nReady?");
    // No name typed yet: the markers read as nothing.
    EXPECT_EQ(bubbleLine(line, "en", "", ""), "Morning, !\nReady?");
}

TEST(CostumePicture, SharedUpTo23ThenPerCostume) {
    // The table gives each file name a number, and 23 is the last shared one: "23" leads to
    // common/23.png, "24" to the costume's own folder. A path like loose.png, with no folder and
    // no entry, comes back unchanged.
    const gv::Value names(
        gv::ValueMap{{"hand.png", "1"}, {"shoe_l.png", "23"}, {"skirt.png", "24"}});
    struct Case {
        std::string picture, expected;
    };
    const Case cases[] = {
        {"index_chara_body/character_1/hand.png", "index_chara_body/common/1.png"},
        {"index_chara_body/character_1/shoe_l.png", "index_chara_body/common/23.png"},
        {"index_chara_body/character_1/skirt.png",
         "index_chara_body/costume_3_2/costume_3_2_24.png"},
        {"loose.png", "loose.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(costumePicture(c.picture, "costume_3_2", names), c.expected) << c.picture;
}

TEST(CostumePicture, AnUnknownKeyKeepsItsPathAndIsLogged) {
    gv::setLogEcho(false);
    // Cleared so that the last line read below can only come from this call.
    gv::clearLoggedLines();
    EXPECT_EQ(costumePicture("index_chara_body/character_1/cape.png", "c", gv::Value()),
              "index_chara_body/character_1/cape.png");
    ASSERT_FALSE(gv::loggedLines().empty());
    EXPECT_NE(gv::loggedLines().back().find("png_name.plist"), std::string::npos);
}

}  // namespace
}  // namespace glintvale::index_stage

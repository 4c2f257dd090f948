// What a step shows: idols in their slots and rows, zoom, pictures, text,
// name plates, shake, music and sound effects.
#include <gtest/gtest.h>

#include "StoryRecorder.h"

namespace glintvale::testing {
namespace {

// A step names an idol and a section in one word: "mina_smile" loads this file and plays its
// section "smile".
const std::string kMina = "story/character/mina/mina.sam";
const std::string kRin = "story/character/rin/rin.sam";
const std::string kSora = "story/character/sora/sora.sam";

struct SlotPlace {
    gv::Vec2 position;
    float scale;
};

struct SlotCase {
    const char* name;
    gv::Value script;  // read to its last step
    bool opening;
    // Expected file per slot, with an empty string for a slot that holds no idol at the last step.
    std::array<std::string, 3> files;
    std::array<SlotPlace, 3> places;  // position (-1, -1) = never moved
};

class StorySlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(StorySlots, ArrangeTheIdolsInRows) {
    const SlotCase& c = GetParam();
    StoryReader reader;
    reader.open(c.script, c.opening ? StoryOptions::opening() : StoryOptions::replay(1, "test"));
    // Opening already presents the first step, so a script of n steps needs n - 1 reads. One more
    // would run past the last step and end the script.
    for (std::size_t i = 1; i < c.script.asVector().size(); ++i) reader.readOn();
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s + 1));
        const ShownSlot& shown = reader.view.slots[s];
        EXPECT_EQ(shown.file, c.files[s]);
        EXPECT_EQ(shown.position, c.places[s].position);
        EXPECT_FLOAT_EQ(shown.scale, c.places[s].scale);
    }
}

// Equals the recorder's initial position. A slot that still has scale -1 as well was never placed
// at all, while this position with scale 1 means it was given a scale but no position.
constexpr gv::Vec2 kNever{-1, -1};

// A lone idol in slot 1 stands at x 160, and its y falls as the zoom grows: 240 at 1, 180 at 1.5,
// 120 at 2. Pairs stand 84 points either side of 160, or 92 in the opening, and three idols 106
// apart, all at scale 0.8. Slots are arranged only when filled from the first without a gap, so
// slot 2 alone, or slots 1 and 3, leave every place as it was. When a pair shrinks to one, the
// emptied slot keeps its old position but takes the new scale.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StorySlots,
    ::testing::Values(
        SlotCase{"LoneIdolAtZoomOne",
                 makeScript({{{"character_1", "mina_smile"}}}),
                 false,
                 {kMina, "", ""},
                 {{{{160, 240}, 1}, {kNever, 1}, {kNever, 1}}}},
        SlotCase{"ZoomPersistsOverLaterSteps",
                 makeScript({{{"character_1", "mina_smile"}, {"zoom", "2"}}, {{"script", "x"}}}),
                 false,
                 {kMina, "", ""},
                 {{{{160, 120}, 2}, {kNever, 1}, {kNever, 1}}}},
        SlotCase{"ZoomOneAndAHalf",
                 makeScript({{{"character_1", "mina_smile"}, {"zoom", "1.5"}}}),
                 false,
                 {kMina, "", ""},
                 {{{{160, 180}, 1.5f}, {kNever, 1}, {kNever, 1}}}},
        SlotCase{"OpeningIgnoresZoom",
                 makeScript({{{"character_1", "mina_smile"}, {"zoom", "2"}}}),
                 true,
                 {kMina, "", ""},
                 {{{{160, 240}, 1}, {kNever, 1}, {kNever, 1}}}},
        SlotCase{"Pair",
                 makeScript({{{"character_1", "mina_smile"}, {"character_2", "rin_wave"}}}),
                 false,
                 {kMina, kRin, ""},
                 {{{{76, 264}, 0.8f}, {{244, 264}, 0.8f}, {kNever, -1}}}},
        SlotCase{"OpeningPair",
                 makeScript({{{"character_1", "mina_smile"}, {"character_2", "rin_wave"}}}),
                 true,
                 {kMina, kRin, ""},
                 {{{{68, 264}, 0.8f}, {{252, 264}, 0.8f}, {kNever, -1}}}},
        SlotCase{"Three",
                 makeScript({{{"character_1", "mina_smile"},
                              {"character_2", "rin_wave"},
                              {"character_3", "sora_idle"}}}),
                 false,
                 {kMina, kRin, kSora},
                 {{{{54, 264}, 0.8f}, {{160, 264}, 0.8f}, {{266, 264}, 0.8f}}}},
        SlotCase{"SecondSlotAloneMovesNothing",
                 makeScript({{{"character_2", "rin_wave"}}}),
                 false,
                 {"", kRin, ""},
                 {{{kNever, -1}, {kNever, -1}, {kNever, -1}}}},
        SlotCase{"DeletingTheMiddleOfThreeLeavesTheOthers",
                 makeScript({{{"character_1", "mina_smile"},
                              {"character_2", "rin_wave"},
                              {"character_3", "sora_idle"}},
                             {{"character_2", "delete"}}}),
                 false,
                 {kMina, "", kSora},
                 {{{{54, 264}, 0.8f}, {{160, 264}, 0.8f}, {{266, 264}, 0.8f}}}},
        SlotCase{"PairBecomesALoneIdol",
                 makeScript({{{"character_1", "mina_smile"}, {"character_2", "rin_wave"}},
                             {{"character_2", "delete"}}}),
                 false,
                 {kMina, "", ""},
                 {{{{160, 240}, 1}, {{244, 264}, 1}, {kNever, 1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorySlotContent, SameIdolChangesOnlyTheSectionAndAnotherReplacesIt) {
    StoryReader reader;
    reader.open(makeScript({{{"character_1", "mina_smile"}},
                            {{"character_1", "mina_cry"}},
                            {{"character_1", "rin_wave"}},
                            {{"character_2", "delete"}},
                            {{"character_1", "delete"}},
                            {{"character_1", "delete"}}}));
    // A reference into the recorder's own array, so it follows every later step without being
    // fetched again.
    const ShownSlot& slot = reader.view.slots[0];
    reader.readOn();
    // Still one load: going from smile to cry keeps the idol's file and only plays another
    // section.
    EXPECT_EQ(slot.loads, 1);
    EXPECT_EQ(slot.section, "cry");
    reader.readOn();
    EXPECT_EQ(slot.loads, 2);
    EXPECT_EQ(slot.file, kRin);
    EXPECT_EQ(slot.section, "wave");
    reader.readOn();
    EXPECT_EQ(reader.view.clears, 0);  // deleting an empty slot does nothing
    // The first tap empties slot 1, the second asks to delete it again. The count of 1 below shows
    // that the repeat never reaches the view.
    reader.act("tt");
    EXPECT_EQ(slot.file, "");
    EXPECT_EQ(reader.view.clears, 1);
}

TEST(StorySlotContent, SectionsLoopOnTheirSlotOnly) {
    StoryReader reader;
    reader.open(makeScript({{{"character_2", "rin_wave"}}}));
    // Presenting the step has already played a section, so the checks compare against this
    // starting count.
    int played = reader.view.sectionsPlayed;
    reader.interpreter->sectionEnded(2);
    EXPECT_EQ(reader.view.sectionsPlayed, played + 1);
    EXPECT_EQ(reader.view.slots[1].section, "wave");
    // Slots 1 and 3 are empty and 7 is not a slot at all; the end of a section there must start
    // nothing.
    for (int other : {1, 3, 7}) reader.interpreter->sectionEnded(other);
    EXPECT_EQ(reader.view.sectionsPlayed, played + 1);
}

TEST(StoryPictures, SetKeepAndDelete) {
    StoryReader reader;
    // The second step leaves both picture keys empty, which means "keep what is shown". Taking a
    // picture away needs the word "delete", and a new name replaces the old picture.
    reader.open(makeScript({{{"background", "room.png"}, {"extra", "letter.png"}},
                            {{"script", "nothing changes"}},
                            {{"background", "delete"}, {"extra", "cake.png"}}}));
    using Shown = std::map<StoryPicture, std::string>;
    Shown both{{StoryPicture::Background, "story/background/room.png"},
               {StoryPicture::Extra, "story/extra/letter.png"}};
    EXPECT_EQ(reader.view.pictures, both);
    reader.readOn();
    EXPECT_EQ(reader.view.pictures, both);
    reader.readOn();
    EXPECT_EQ(reader.view.pictures, (Shown{{StoryPicture::Extra, "story/extra/cake.png"}}));
}

struct TextCase {
    const char* name;
    const char* speaker;
    const char* script;
    const char* familyName;
    const char* givenName;
    std::string text;
    std::optional<StoryNamePlate> plate;
};

class StoryText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StoryText, ReplacesNamesAndSizesThePlate) {
    const TextCase& c = GetParam();
    StoryReader reader;
    // The names must be in the store before the script opens, because opening presents the first
    // step at once. The family name stands in for @name1 and the given name for @name2.
    reader.store.setString("nameLast", c.familyName);
    reader.store.setString("nameFirst", c.givenName);
    reader.open(makeScript({{{"name", c.speaker}, {"script", c.script}}}));
    EXPECT_EQ(reader.view.texts.back(), c.text);
    EXPECT_FALSE(reader.view.fullScreen);
    EXPECT_EQ(reader.view.plate, c.plate);
}

// The bytes C2 A5 are the yen sign in UTF-8, and followed by n it marks a line break. Plate widths
// fit 48 + 16 × bytes ÷ 3, rounded down, with a floor of 96. Four kana are 12 bytes and give 112,
// and the 13 letters of "Stage Manager" give 48 + 69 = 117. Two kana would give 80 and are raised
// to 96. A speaker of @name1 gets 96 whatever its length, although six characters would otherwise
// need 144.
INSTANTIATE_TEST_SUITE_P(
    Lines, StoryText,
    ::testing::Values(
        TextCase{"NoSpeakerHidesThePlate", "", "Hello", "", "", "Hello", std::nullopt},
        TextCase{"LineBreakAndNames", "ミナ", "@name1 @name2!\xC2\xA5nさあ", "星野", "ひかり",
                 "星野 ひかり!\nさあ", StoryNamePlate{"ミナ", 96}},
        TextCase{"NameNeverEnteredIsEmpty", "ミナ", "@name1さん", "", "", "さん",
                 StoryNamePlate{"ミナ", 96}},
        TextCase{"FamilyNamePlateIsAlways96", "@name1", "…", "長谷川川川川", "", "…",
                 StoryNamePlate{"長谷川川川川", 96}},
        TextCase{"GivenNamePlate", "@name2", "…", "", "ひかり", "…", StoryNamePlate{"ひかり", 96}},
        TextCase{"FourKanaGrow16PointsEach", "ミナミナ", "…", "", "", "…",
                 StoryNamePlate{"ミナミナ", 112}},
        TextCase{"FiveKana", "あいうえお", "…", "", "", "…", StoryNamePlate{"あいうえお", 128}},
        TextCase{"LatinWidthRoundsDown", "Stage Manager", "…", "", "", "…",
                 StoryNamePlate{"Stage Manager", 117}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoryFullText, LeavesThePlateAlone) {
    StoryReader reader;
    reader.open(makeScript({{{"name", "ミナ"}, {"script", "a"}},
                            {{"script_format", "1"}, {"script", "The next morning"}}}));
    reader.readOn();
    EXPECT_TRUE(reader.view.fullScreen);
    EXPECT_EQ(reader.view.texts.back(), "The next morning");
    // The full-screen step has no speaker, so presenting it through the window as well would have
    // reset the plate to none. The old plate shows that no such call was made.
    EXPECT_EQ(reader.view.plate, (StoryNamePlate{"ミナ", 96}));
}

TEST(StorySound, MusicStartsKeepsAndStopsEffectsPlayOnce) {
    StoryReader reader;
    // An empty "bgm" lets the music run on, and only "stop" ends it. Of the two effect values used
    // here, "1" shakes the screen and "2" does not. The middle step also shows that a sound or
    // shake is not repeated by the steps after it.
    reader.open(makeScript({{{"bgm", "morning"}, {"se", "door"}, {"effect", "1"}},
                            {{"effect", "2"}},
                            {{"bgm", "stop"}}}));
    EXPECT_EQ(reader.view.music, "sound/bgm/bgm_story_morning.mp3");
    EXPECT_EQ(reader.view.sounds, std::vector<std::string>{"sound/bgm/se_story_door.mp3"});
    EXPECT_EQ(reader.view.shakes, 1);
    reader.readOn();
    EXPECT_EQ(reader.view.music, "sound/bgm/bgm_story_morning.mp3");
    EXPECT_EQ(reader.view.sounds.size(), 1u);
    EXPECT_EQ(reader.view.shakes, 1);
    reader.readOn();
    EXPECT_EQ(reader.view.music, "");
}

}  // namespace
}  // namespace glintvale::testing

// What the interpreter keeps in the store: love points, the saved step and
// the saved display, and how a saved display is shown again.
#include <gtest/gtest.h>

#include <climits>

#include "StoryRecorder.h"
#include "core/Log.h"

namespace glintvale::testing {
namespace {

// Drives the story interpreter through a StoryReader with small scripts made in the code, then
// compares the store, the recorded view and the log with what is expected. Where a test needs
// earlier state, it seeds the store before open, because open already presents a step and reads or
// overwrites the saved values. Reading on then moves through the later steps, and the view keeps
// the texts, sounds, pictures and slots they produced. The log is shared by the tests, so those
// that count its lines clear it first.
gv::Value loveChoice() {
    return makeScript({{{"status", "select"},
                        {"select_1_script", "sing"},
                        {"select_2_script", "dance"},
                        {"select_1_love", "3"},
                        {"select_2_love", "1"}},
                       {{"status", "1"}, {"script", "b1"}},
                       {{"status", "2"}, {"script", "b2"}},
                       {{"script", "j"}}});
}

// One way of reading the same choice: the options decide whether points count, and the choice
// decides how many. Choice 1 is worth 3 points and choice 2 is worth 1, so a start of 5 ends at 8
// or 6 when they count and stays at 5 when they do not.
struct LoveCase {
    const char* name;
    StoryOptions options;
    int choice;
    int love;  // the idol's points afterwards, starting from 5
    bool levelUpSound;
};

class StoryLove : public ::testing::TestWithParam<LoveCase> {};

TEST_P(StoryLove, CountsOnlyInNormalReading) {
    const LoveCase& c = GetParam();
    StoryReader reader;
    // Set before open so that the points have a known start; the key carries the idol number 2
    // that the chapter and replay options name.
    reader.store.setInt("character_2_love", 5);
    reader.open(loveChoice(), c.options);
    reader.interpreter->selectFunction(c.choice);
    EXPECT_EQ(reader.store.getInt("character_2_love"), c.love);
    // The empty test must come first, since back() on an empty vector is undefined and a quiet
    // choice may leave no sound at all.
    bool levelUp = !reader.view.sounds.empty() &&
                   reader.view.sounds.back() == "sound/se/se_index_levelup_1.mp3";
    EXPECT_EQ(levelUp, c.levelUpSound);
    // Checked for every row, so a replay or the opening must still follow the chosen branch
    // although its points do not count.
    EXPECT_EQ(reader.view.texts.back(), c.choice == 1 ? "b1" : "b2");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, StoryLove,
    ::testing::Values(LoveCase{"ThreePointsLevelUp", StoryOptions::chapter(2, "c"), 1, 8, true},
                      LoveCase{"OnePointQuietly", StoryOptions::chapter(2, "c"), 2, 6, false},
                      LoveCase{"ReplayCountsNothing", StoryOptions::replay(2, "c"), 1, 5, false},
                      LoveCase{"OpeningCountsNothing", StoryOptions::opening(), 1, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

gv::Value savedChapter() {
    return makeScript({{{"character_1", "mina_smile"},
                        {"background", "room.png"},
                        {"bgm", "morning"},
                        {"zoom", "1.5"}},
                       {{"character_2", "rin_wave"}, {"extra", "letter.png"}},
                       {{"character_2", "delete"},
                        {"name", "ミナ"},
                        {"script", "third"},
                        {"se", "door"},
                        {"effect", "1"}},
                       {{"script", "last"}}});
}

TEST(StorySave, EveryStepSavesItsIndexAndDisplay) {
    StoryReader reader;
    reader.open(savedChapter(), StoryOptions::chapter(3, "c"));
    EXPECT_EQ(reader.store.getInt("character_3_story_save"), 0);
    // The record is a comma-separated list whose pieces each begin with "@": character_1 and
    // character_2 come first, the background is fourth, then the extra picture, the music and the
    // zoom. A piece with nothing to show is a bare "@", which keeps the later pieces in their
    // places.
    EXPECT_EQ(reader.store.getString("character_3_story_save_display"),
              "@mina_smile,@,@,@room.png,@,@morning,@1.5");
    reader.readOn();
    EXPECT_EQ(reader.store.getInt("character_3_story_save"), 1);
    // Step 1 itself names only character_2 and the extra picture. The other pieces are carried
    // over from step 0, so the record describes the whole screen and not just the step's own
    // values.
    EXPECT_EQ(reader.store.getString("character_3_story_save_display"),
              "@mina_smile,@rin_wave,@,@room.png,@letter.png,@morning,@1.5");
}

TEST(StorySave, ReplayAndOpeningSaveNothing) {
    for (const StoryOptions& options : {StoryOptions::replay(3, "c"), StoryOptions::opening()}) {
        StoryReader reader;
        reader.open(savedChapter(), options);
        reader.readOn();
        // Asks whether the key exists instead of reading a number, because 0 is also what a saved
        // first step looks like.
        EXPECT_FALSE(reader.store.lookup("character_3_story_save").has_value());
        EXPECT_FALSE(reader.store.lookup("character_3_story_save_display").has_value());
        // The opening is given no idol number, so a save made under number 0 is ruled out as well.
        EXPECT_FALSE(reader.store.lookup("character_0_story_save").has_value());
    }
}

// A saved record and the screen it must lead to. Rows that expect slot 1 empty give it position
// {-1, -1} and scale -1, so placing or zooming the wrong slot would fail the test.
struct RestoreCase {
    const char* name;
    const char* record;
    std::string slot1File;
    std::string slot2File;
    gv::Vec2 slot1Position;
    float slot1Scale;
    std::map<StoryPicture, std::string> pictures;
    std::string music;
};

class StoryRestore : public ::testing::TestWithParam<RestoreCase> {};

// Reopened at step 2, whose own values would show rin alone in slot 2 at the
// zoom of the step ("1.5" there) with no pictures or music.
TEST_P(StoryRestore, ShowsWhatTheReaderSaw) {
    const RestoreCase& c = GetParam();
    StoryReader reader;
    // Both keys have to be in place before open, which presents the saved step straight away.
    reader.store.setInt("character_3_story_save", 2);
    reader.store.setString("character_3_story_save_display", c.record);
    // The first two steps only make index 2 a valid place; their texts must not appear in the
    // view.
    gv::Value script = makeScript({{{"script", "first"}},
                                   {{"script", "second"}},
                                   {{"character_2", "rin_wave"},
                                    {"name", "ミナ"},
                                    {"script", "third"},
                                    {"se", "door"},
                                    {"effect", "1"},
                                    {"zoom", "1.5"}}});
    reader.open(script, StoryOptions::chapter(3, "c"));
    // The part of a character value before the underscore gives both folder and file: "mina_smile"
    // loads story/character/mina/mina.sam.
    EXPECT_EQ(reader.view.slots[0].file, c.slot1File);
    EXPECT_EQ(reader.view.slots[1].file, c.slot2File);
    EXPECT_EQ(reader.view.slots[0].position, c.slot1Position);
    EXPECT_FLOAT_EQ(reader.view.slots[0].scale, c.slot1Scale);
    // Whole maps are compared, so a picture shown for an empty piece fails just as a missing one
    // does.
    EXPECT_EQ(reader.view.pictures, c.pictures);
    EXPECT_EQ(reader.view.music, c.music);
    // The step's own text, name, effect and sound are used.
    EXPECT_EQ(reader.view.texts, std::vector<std::string>{"third"});
    EXPECT_EQ(reader.view.plate, (StoryNamePlate{"ミナ", 96}));
    EXPECT_EQ(reader.view.shakes, 1);
    EXPECT_EQ(reader.view.sounds, std::vector<std::string>{"sound/bgm/se_story_door.mp3"});
}

const std::string kMina = "story/character/mina/mina.sam";
const std::string kRin = "story/character/rin/rin.sam";
constexpr gv::Vec2 kNever{-1, -1};

// In the first two rows the empty second piece wins over the step's own rin_wave. A seventh piece
// also wins over the step's zoom, 2 against 1.5, while six pieces leave 1.5 in force; slot 1 then
// stands at y 120 or 180. A record of two pieces is not used in part: mina is dropped and rin
// appears as the step says.
INSTANTIATE_TEST_SUITE_P(
    Records, StoryRestore,
    ::testing::Values(
        RestoreCase{"SevenPiecesCarryTheZoom",
                    "@mina_smile,@,@,@room.png,@letter.png,@morning,@2",
                    kMina,
                    "",
                    {160, 120},
                    2,
                    {{StoryPicture::Background, "story/background/room.png"},
                     {StoryPicture::Extra, "story/extra/letter.png"}},
                    "sound/bgm/bgm_story_morning.mp3"},
        RestoreCase{"SixPiecesLeaveTheZoomToTheStep",
                    "@mina_smile,@,@,@room.png,@,@",
                    kMina,
                    "",
                    {160, 180},
                    1.5f,
                    {{StoryPicture::Background, "story/background/room.png"}},
                    ""},
        RestoreCase{"EmptyRecordShowsTheStep", "", "", kRin, kNever, -1, {}, ""},
        RestoreCase{"DamagedRecordShowsTheStep", "@mina_smile,@", "", kRin, kNever, -1, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoryRestoreOnce, OnlyTheFirstPresentationOfANormalReadingRestores) {
    for (bool normal : {true, false}) {
        SCOPED_TRACE(normal ? "chapter" : "replay");
        StoryReader reader;
        reader.store.setInt("character_3_story_save", 1);
        reader.store.setString("character_3_story_save_display", "@mina_smile,@,@,@,@,@,@1");
        reader.open(makeScript({{{"script", "a"}},
                                {{"script", "b"}},
                                {{"script", "c"}, {"character_1", "rin_wave"}}}),
                    normal ? StoryOptions::chapter(3, "c") : StoryOptions::replay(3, "c"));
        // The chapter opens at saved step 1, "b", and the replay at "a", ignoring the same store.
        // Their distances to "c" differ, hence a loop and not a fixed number of steps.
        EXPECT_EQ(reader.view.texts.back(), normal ? "b" : "a");
        EXPECT_EQ(reader.view.slots[0].file, normal ? kMina : "");
        while (reader.view.texts.back() != "c") reader.readOn();
        // Step "c" names rin for slot 1. Were the record applied again at a later step, mina would
        // still stand there.
        EXPECT_EQ(reader.view.slots[0].file, kRin);
    }
}

// A place no step has (below the first, or past the last: a damaged store,
// or a chapter an update made shorter) is read from the start, with the
// first step's own looks, and never ends the chapter unread.
TEST(StorySave, ASavedStepNoStepHasStartsTheReadingOver) {
    // The script has steps 0 and 1, so 2 is the first index past the end. INT_MAX would also
    // expose a range check that adds to the index and overflows.
    for (int saved : {-4, 2, 99999, INT_MAX}) {
        SCOPED_TRACE(saved);
        gv::clearLoggedLines();
        StoryReader reader;
        reader.store.setInt("character_3_story_save", saved);
        reader.store.setString("character_3_story_save_display", "@rin_wave,@,@,@gone.png,@,@,@1");
        reader.open(makeScript({{{"script", "a"}, {"background", "room.png"}}, {{"script", "b"}}}),
                    StoryOptions::chapter(3, "c"));
        EXPECT_EQ(reader.view.texts, (std::vector<std::string>{"a"}));
        EXPECT_EQ(reader.view.ends, 0);
        // The bad values are overwritten with step 0 and its own display, so neither rin nor
        // gone.png from the old record survives.
        EXPECT_EQ(reader.store.getInt("character_3_story_save"), 0);
        EXPECT_EQ(reader.store.getString("character_3_story_save_display"),
                  "@,@,@,@room.png,@,@,@1");
        // An ASSERT, because the next line reads element 0 and must not run on an empty log.
        ASSERT_EQ(gv::loggedLines().size(), 1u);
        EXPECT_NE(gv::loggedLines()[0].find("character_3_story_save is " + std::to_string(saved)),
                  std::string::npos);
    }
}

TEST(StoryScriptFaults, AreLoggedNamingTheFile) {
    gv::clearLoggedLines();
    gv::ValueMap lacking{{"status", "normal"}, {"script", "hi"}};
    StoryReader reader;
    // Three different faults in a row: a character value without an underscore, a dictionary that
    // lacks keys, and a number in place of a step.
    reader.open(gv::ValueVector{makeStep({{"character_1", "mina"}}), lacking, gv::Value(3)},
                StoryOptions::replay(1, "broken"));
    const auto& lines = gv::loggedLines();
    // Counted before any reading on, so the faults of steps 1 and 2 must be logged by open and not
    // when those steps are reached.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines)
        EXPECT_NE(line.find("plist/story/1/broken.plist"), std::string::npos);
    EXPECT_NE(lines[0].find("character_1 \"mina\""), std::string::npos);
    EXPECT_NE(lines[1].find("step 1: no name, script_format"), std::string::npos);
    EXPECT_NE(lines[2].find("step 2: not a dictionary"), std::string::npos);
    EXPECT_EQ(reader.view.slots[0].loads, 0);  // a malformed value leaves the slot
    // Two of the three actions lead to steps 1 and 2 and the last one ends the story. The step
    // that is no dictionary still takes its turn, with an empty text.
    reader.act("ttt");
    EXPECT_EQ(reader.view.texts, (std::vector<std::string>{"", "hi", ""}));
    EXPECT_EQ(reader.view.ends, 1);
}

TEST(StoryScriptFaults, ARootThatIsNoArrayEndsAtOnce) {
    gv::clearLoggedLines();
    StoryReader reader;
    reader.open(gv::ValueMap{}, StoryOptions::opening());
    ASSERT_EQ(gv::loggedLines().size(), 1u);
    EXPECT_NE(gv::loggedLines()[0].find("plist/story_op.plist"), std::string::npos);
    // The end is reached by open alone, without any action from the reader.
    EXPECT_EQ(reader.view.ends, 1);
}

struct FaultCase {
    const char* name;
    gv::Value script;
    const char* line;  // the log line, after the file's name
};

// Each script must give exactly one log line. In the branch without a join, both branches lack a
// "normal" step after them, yet the one line expected names the last, branch 2 at step 2. Steps
// are counted from 0.
TEST(StoryScriptFaults, ScriptsThatWouldMisleadTheReaderAreLoggedByStep) {
    const FaultCase cases[] = {
        {"empty", gv::ValueVector{}, ": no steps; it ends at once"},
        {"zoom of no number", makeScript({{{"character_1", "mina_smile"}, {"zoom", "big"}}}),
         ", step 0: zoom \"big\" is not a positive number"},
        {"zoom of 0", makeScript({{{"script", "a"}}, {{"zoom", "0"}}}),
         ", step 1: zoom \"0\" is not a positive number"},
        {"branch without a join",
         makeScript({{{"status", "select"}, {"select_1_script", "x"}, {"select_2_script", "y"}},
                     {{"status", "1"}},
                     {{"status", "2"}}}),
         ", step 2: branch 2 starts here, but no \"normal\" step follows"},
        {"choice without its branch",
         makeScript({{{"script", "a"}},
                     {{"status", "select"}, {"select_1_script", "x"}, {"select_3_script", "z"}},
                     {{"status", "1"}},
                     {{"script", "j"}}}),
         ", step 1: choice 3 has no step with status \"3\" after it"},
        {"ending on a choice", makeScript({{{"status", "select"}, {"select_1_script", "x"}}}),
         ", step 0: choice 1 has no step with status \"1\" after it"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        gv::clearLoggedLines();
        StoryReader reader;
        reader.open(c.script, StoryOptions::chapter(2, "5"));
        const auto& lines = gv::loggedLines();
        ASSERT_EQ(lines.size(), 1u);
        // The idol number and the chapter name form the path: chapter(2, "5") is
        // plist/story/2/5.plist.
        EXPECT_NE(lines[0].find(std::string("story script plist/story/2/5.plist") + c.line),
                  std::string::npos)
            << lines[0];
    }
}

TEST(StoryScriptFaults, ABadZoomKeepsTheZoomInForce) {
    StoryReader reader;
    reader.open(
        makeScript(
            {{{"character_1", "mina_smile"}, {"zoom", "2"}}, {{"zoom", "-1"}}, {{"zoom", "none"}}}),
        StoryOptions::chapter(1, "0"));
    // Passes the negative zoom of step 1 and the non-numeric one of step 2; both must leave the 2
    // from step 0 alone.
    reader.act("tt");
    EXPECT_FLOAT_EQ(reader.view.slots[0].scale, 2);
    EXPECT_FLOAT_EQ(reader.view.slots[0].position.y, 120);
    // The record also keeps the zoom in force and not the bad text, so a later restore reads a
    // usable number.
    EXPECT_EQ(reader.store.getString("character_1_story_save_display"), "@mina_smile,@,@,@,@,@,@2");
}

}  // namespace
}  // namespace glintvale::testing

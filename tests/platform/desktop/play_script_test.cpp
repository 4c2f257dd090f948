// A bad line in a play script ends the run with "FILE:LINE: what is wrong",
// never with an exception, a hang or a silent pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "GameSession.h"
#include "PlayScript.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"

namespace glintvale::desktop {
namespace {

using gv::testing::TempDir;

// Feeds play script text to a PlayScript that drives a headless GameSession, then compares the
// result and the text of failure() with what is expected. Each test makes its folder or small disk
// first, then the session, then the script; they are torn down in the reverse order, so the folder
// outlives the game using it. A PlayScript can be run again after a failure: the game carries on,
// while line numbers start from 1 for each text. Tests that need a running game launch once and
// then try single lines.
SessionOptions headlessOn(const std::string& dataDir, bool freshData = true) {
    SessionOptions options;
    options.resourceDir = GV_TEST_RESOURCES;
    options.dataDir = dataDir;
    options.headless = true;
    options.freshData = freshData;
    return options;
}

struct BadLine {
    const char* line;
    const char* failure;
};

class PlayScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(PlayScriptBadLine, EndsTheRunNamingTheLine) {
    gv::setLogEcho(false);
    TempDir dir;
    GameSession session(headlessOn(dir.path()));
    PlayScript script(session);
    // The comment line in front makes the bad line the second one, so the expected 2 also shows
    // that comment lines are counted.
    EXPECT_FALSE(script.runText(std::string("# a bad line\n") + GetParam().line + "\n", "t.play"));
    EXPECT_EQ(script.failure(), std::string("t.play:2: ") + GetParam().failure);
}

// Some rows are numbers a loose check would let by: 12abc starts with a valid 12, and nan compares
// false with both 0 and 86400, so asking only whether it is below one or above the other would not
// catch it. Tests are named by position from Line0, so a row put in the middle renames those after
// it.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlayScriptBadLine,
    ::testing::Values(BadLine{"set level int 99999999999",
                              "set level int needs a whole number from -2147483648 to 2147483647"},
                      BadLine{"set level int 12abc",
                              "set level int needs a whole number from -2147483648 to 2147483647"},
                      BadLine{"wait 1e12",
                              "wait takes 0 to 86400 seconds (a day); clock +N moves the clock "
                              "further"},
                      BadLine{"wait nan",
                              "wait takes 0 to 86400 seconds (a day); clock +N moves the clock "
                              "further"},
                      BadLine{"clock +1e300", "clock +N / -N takes seconds, at most 1e10"},
                      BadLine{"frame 1e300 960",
                              "frame takes a width and a height of 1 to 16384 pixels"},
                      BadLine{"expect host ~([", "bad pattern \"([\""},
                      BadLine{"expect volume music 2",
                              "expect volume takes music|effects and a volume from 0 to 1"},
                      BadLine{"expect volume bass 1",
                              "expect volume takes music|effects and a volume from 0 to 1"},
                      BadLine{"expect count heart some", "expect count takes NAME N"}),
    [](const auto& info) { return "Line" + std::to_string(info.index); });

// Lines too big to run are refused as they are read: a pattern nested or
// long enough to exhaust the regular expression library's recursion, a
// line (a `set` value) past a megabyte.
TEST(PlayScript, LinesTooBigToRunFailNamingTheLine) {
    gv::setLogEcho(false);
    TempDir dir;
    GameSession session(headlessOn(dir.path()));
    PlayScript script(session);
    const std::string patternFault =
        "pattern longer than 1000 characters or nested deeper than 32 groups";
    struct Case {
        std::string line, failure;
    };
    // The 33 groups make a pattern of only 67 characters, so nesting alone must refuse it, one
    // past the limit of 32. The 5000 letters have no group, so length alone must refuse them. 2 <<
    // 20 is 2097152 bytes, twice the line limit.
    for (const Case& c : {
             Case{"expect host ~" + std::string(40000, '(') + "a" + std::string(40000, ')'),
                  patternFault},
             Case{"expect host ~" + std::string(33, '(') + "a" + std::string(33, ')'),
                  patternFault},
             Case{"expect host ~" + std::string(5000, 'a'), patternFault},
             Case{"set diary text " + std::string(2 << 20, 'd'),
                  "longer than 1048576 bytes; nothing of it was run"},
         }) {
        SCOPED_TRACE(c.line.substr(0, 20));
        EXPECT_FALSE(script.runText("# too big\n" + c.line + "\n", "t.play"));
        EXPECT_EQ(script.failure(), "t.play:2: " + c.failure);
    }
    EXPECT_FALSE(gv::KeyValueStore::shared().lookup("diary").has_value());
    // A pattern nested as deep as a check may be still runs (and here fails
    // as an expectation, not as a bad line).
    EXPECT_FALSE(script.runText(
        "expect host ~" + std::string(32, '(') + "nothing" + std::string(32, ')') + "\n",
        "t.play"));
    // Both kinds of failure return false, so the wording tells them apart: the message for a
    // refused pattern contains the word "pattern", and the text searched for here does not.
    EXPECT_EQ(script.failure().find("pattern"), std::string::npos) << script.failure();
}

// Lines that need the game running.
TEST(PlayScript, BadLinesInAGameEndTheRunNamingTheLine) {
    gv::setLogEcho(false);
    TempDir dir;
    GameSession session(headlessOn(dir.path()));
    PlayScript script(session);
    ASSERT_TRUE(script.runText("lang en\nlaunch\n", "t.play")) << script.failure();
    struct Case {
        const char* line;
        const char* failure;
    };
    // In the second row 1e300 is taken as a node name and 5 as its match number, so that tap fails
    // by finding nothing and not by a bad number.
    for (const Case& c : {
             Case{"drag 0 0 10 10 1e9", "drag takes X1 Y1 X2 Y2 [SECONDS], at most 600 seconds"},
             Case{"tap 1e300 5", "no visible node named \"1e300\" (match 5)"},
             Case{"tap btnOk 99999999999", "tap NAME N: N counts from 1"},
             Case{"boxes", "boxes takes a file name"},
         }) {
        EXPECT_FALSE(script.runText(c.line, "g.play")) << c.line;
        EXPECT_EQ(script.failure(), std::string("g.play:1: ") + c.failure);
    }
}

// The story top and its title bar both have a "titleText"; CLASS:NAME names
// the node of one screen, bar or window whichever comes first.
TEST(PlayScript, ANodeIsNamedWithinItsScreenBarOrWindow) {
    gv::setLogEcho(false);
    TempDir dir;
    GameSession session(headlessOn(dir.path()));
    PlayScript script(session);
    ASSERT_TRUE(
        script.runText("lang en\nclock 2027-01-10 10:00:00\nset firstFlg int 1\n"
                       "set howtoIndexFlg int 1\nset firstBonusFlg int 1\n"
                       "set previousTime int 1799571600\nset howtoStoryFlg int 1\n"
                       "set selectCharacter int 1\nlaunch\nwait 1\ntap btnStory\n"
                       "wait 1\nexpect screen CB_StoryTopScene\n",
                       "t.play"))
        << script.failure();
    // The two count lines look for one name in two places: btnStory is found once in the menu and
    // not at all in the story top, so a qualified name does not reach outside its class.
    for (const char* line :
         {"expect text CB_StoryTopScene:titleText The Dawn Stage",
          "expect text CB_GlobalTitleNode:titleText Story",
          "expect not text CB_GlobalTitleNode:titleText The Dawn Stage",
          "expect visible CB_StoryTopScene:btnContinue",
          "expect count CB_GlobalMenuNode:btnStory 1", "expect count CB_StoryTopScene:btnStory 0"})
        EXPECT_TRUE(script.runText(line, "g.play")) << script.failure();
    // CB_IndexScene is not the screen showing, so the name must find nothing, even though the
    // title bar has a titleText that reads Story at this moment.
    EXPECT_FALSE(script.runText("expect text CB_IndexScene:titleText Story", "g.play"));
    EXPECT_EQ(script.failure(),
              "g.play:1: expected text CB_IndexScene:titleText Story, found no "
              "label or button named CB_IndexScene:titleText");
    ASSERT_TRUE(script.runText("tap CB_GlobalMenuNode:btnLive\nwait 1\nexpect screen CB_IndexScene",
                               "g.play"))
        << script.failure();
}

// The boxes of a shot, in frame pixels from the top left: on the first run the
// name entry's OK button sits 148 points under its panel, which the first run
// moves to (160, 243): (160, 95) of the layout, (320, 770) on a 640 × 960 frame.
TEST(PlayScript, BoxesSayWhereTheNamedNodesAreOnTheFrame) {
    gv::setLogEcho(false);
    TempDir dir;
    // The game gets a subfolder because a fresh start clears its data folder; name.json is written
    // beside it.
    GameSession session(headlessOn(dir.path() + "data"));
    PlayScript script(session);
    const std::string file = dir.path() + "name.json";
    ASSERT_TRUE(script.runText("lang en\nlaunch\nok\nwait 1\nboxes " + file + "\n", "t.play"))
        << script.failure();
    const auto boxes = nlohmann::json::parse(gv::testing::readBytes(file));
    EXPECT_EQ(boxes["frame"], nlohmann::json::parse("[640, 960]"));
    // The four numbers are the x and y scales, then the x and y offsets. The y scale is negative
    // because layouts count up from the bottom and frames down from the top: (160, 95) becomes 2 ×
    // 160 + 0 = 320 and -2 × 95 + 960 = 770.
    EXPECT_EQ(boxes["layoutToFrame"], nlohmann::json::parse("[2, -2, 0, 960]"));
    const auto& ok = boxes["nodes"]["btnOk"].at(0);
    // A box is left, top, width and height, so adding half the size gives the centre, which can be
    // checked without knowing the button's size.
    EXPECT_FLOAT_EQ(ok[0].get<float>() + ok[2].get<float>() / 2, 320);
    EXPECT_FLOAT_EQ(ok[1].get<float>() + ok[3].get<float>() / 2, 770);
}

TEST(PlayScript, AFolderGivenAsTheScriptFails) {
    TempDir dir;
    GameSession session(headlessOn(dir.path() + "data"));
    PlayScript script(session);
    // The message has no line number, since no line of a script was reached.
    EXPECT_FALSE(script.runFile(dir.path()));
    EXPECT_EQ(script.failure(), dir.path() + ": is a folder, not a play script");
}

TEST(PlayScript, FreshDataOnAFolderItCannotClearFailsTheLine) {
    gv::setLogEcho(false);
    TempDir dir;
    dir.write("data/glintvale.sqlite", "a store");
    // Without write permission on the folder, entries in it can be neither created nor deleted,
    // though its files can still be read.
    std::filesystem::permissions(dir.path() + "data", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    {
        gv::testing::ObeyFilePermissions obey;
        GameSession session(headlessOn(dir.path() + "data"));
        PlayScript script(session);
        // Making the session reports nothing; the trouble comes out at launch, so the failure has
        // a script line to name.
        EXPECT_FALSE(script.runText("launch\n", "t.play"));
        // A folder that cannot be written cannot hold the lock either.
        EXPECT_EQ(script.failure(), "t.play:1: launch failed: --fresh-data cannot clear " +
                                        dir.path() + "data/: its lock file cannot be taken")
            << script.failure();
    }
    std::filesystem::permissions(dir.path() + "data", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(gv::testing::readBytes(dir.path() + "data/glintvale.sqlite"), "a store");
}

TEST(PlayScript, ASetTheStoreDidNotKeepFailsTheLine) {
    gv::setLogEcho(false);
    gv::testing::TinyDisk disk(256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small disk";
    GameSession session(headlessOn(disk.path()));
    PlayScript script(session);
    ASSERT_TRUE(script.runText("set level int 3\n", "t.play")) << script.failure();
    disk.fill();
    // 64 KiB is far below the 1048576 byte limit on a line, so it is the store that fails here and
    // not the length check.
    EXPECT_FALSE(
        script.runText("set diary text " + std::string(64 * 1024, 'd') + "\n", "full.play"));
    EXPECT_EQ(script.failure(), "full.play:1: set diary: the store did not keep it (see the log)");
    // Room is made again before the session is torn down, which happens at the end of the test.
    disk.unfill();
}

}  // namespace
}  // namespace glintvale::desktop

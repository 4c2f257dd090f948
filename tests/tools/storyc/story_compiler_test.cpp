// The story compiler, run as the build runs it: chapter and list sources in,
// the property lists the story screens read out, or FILE:LINE faults and
// nothing written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "io/PropertyList.h"
#include "support/TempDir.h"

namespace gv::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kCompiler = fs::path(GV_TEST_SOURCE_DIR) / "../tools/storyc/storyc.py";

// Each line gives a speaker's id, then the Japanese and the English name around the bar. The @name
// marks are plain text to the compiler and reach the output unchanged.
constexpr const char* kCast = "momoka  桃花 | Momoka\nyou  @name1 | @name2\n";
constexpr const char* kList =
    "chapter 0  level 0  coin 0  open  next 1\n"
    "  title 朝 | Morning\n"
    "  about 朝の話。 | A morning story.\n"
    "chapter 1  level 3  coin 300  next ed\n"
    "  title 昼 | Noon\n"
    "  about 昼の話。 | A noon story.\n"
    "chapter 21  level 5  coin 500  next clear\n"
    "  title 夜 | Night\n"
    "  about 夜の話。 | A night story.\n"
    "chapter 22  level 5  coin 500  next clear\n"
    "  title 星 | Stars\n"
    "  about 星の話。 | A story of stars.\n";
// About the least a chapter can hold: the first step has to set background and music, and every
// step needs a text in both languages.
constexpr const char* kShortChapter =
    "> bg room.png  bgm calm\n"
    "-\n"
    "  ja おしまい。\n"
    "  en The end.\n";

// A chapter with a choice of two, each branch a different shape, and a join.
constexpr const char* kChapter =
    "# a comment\n"
    "> bg room.png  bgm calm  stage momoka_smile\n"  // 2
    "momoka\n"
    "  ja おはよう。\n"
    "     今日も、がんばろうね。\n"
    "  en Morning!\n"
    "     Let's do our best today.\n"
    "\n"
    "momoka happy\n"  // 9
    "  ja どうする？\n"
    "  en What shall we do?\n"
    "  * +3 歌おう | Let's sing\n"
    "  * +0 休もう | Let's rest\n"
    "\n"
    "[1]\n"
    "momoka smile\n"  // 16
    "  ja やった！\n"
    "  en Yay!\n"
    "you\n"  // 19
    "  ja よし。\n"
    "  en Right.\n"
    "[2]\n"
    "> se door  shake\n"
    "full\n"  // 24
    "  ja しばらくして。\n"
    "\n"
    "     雨がやんだ。\n"
    "  en A little later.\n"
    "\n"
    "     The rain stopped.\n"
    "[join]\n"
    "momoka happy\n"  // 32
    "  ja ふふ。\n"
    "  en Hehe.\n"
    "> stage  bg delete  bgm stop  extra delete\n"
    "-\n"  // 36
    "  ja おしまい。\n"
    "  en The end.\n";

// Each test gets its own temporary folder with a small but complete story tree that compiles
// without faults. A test then overwrites single sources, so whatever the compiler reports comes
// from that change.
class StoryCompilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Empty files are enough for pictures and sounds, since the tests depend on their being
        // there and not on their contents. The names follow the compiler's patterns: "bgm calm"
        // asks for bgm_story_calm.mp3 and "se door" for se_story_door.mp3.
        for (const char* file : {"hd/story/background/room.png", "hd/story/background/roof.png",
                                 "hd/story/extra/note.png", "hd/sound/bgm/bgm_story_calm.mp3",
                                 "hd/sound/bgm/se_story_door.mp3"})
            dir_.write("res/" + std::string(file), "");
        // This one needs contents: the section names are the expressions a chapter may use. With
        // smile and happy here, momoka_smile is accepted and momoka_cry is a fault.
        dir_.write("res/hd/story/character/momoka/momoka.sam",
                   R"({"parts": [], "sections": {"smile": {}, "happy": {}}})");
        dir_.write("story/cast.story", kCast);
        dir_.write("story/1/list.story", kList);
        // Every chapter in kList gets a source of its own, so a test that replaces 0.story still
        // has sound neighbours in 1, 21 and 22.
        for (const char* key : {"0", "1", "21", "22"})
            dir_.write("story/1/" + std::string(key) + ".story", kShortChapter);
    }

    // Runs the compiler; its faults are in errors().
    int compile() const {
        // Names are appended straight to dir_.path(), so that path has to end in a separator. The
        // arguments are the source folder and then the resource folder, which is both where
        // pictures are looked up and where the lists are written.
        const std::string cmd = "python3 " + kCompiler.string() + " " + dir_.path() + "story " +
                                dir_.path() + "res 2>" + dir_.path() + "err.txt";
        // This is the raw status of std::system, so compare it with 0 only; other values are not
        // the script's own exit code on every platform.
        return std::system(cmd.c_str());
    }
    // The redirection empties err.txt at the start of each run, so this holds the faults of the
    // latest compile() only.
    std::string errors() const { return readBytes(dir_.path() + "err.txt"); }

    // A list that does not parse becomes a default Value, so the failure shows up in the checks
    // the caller makes on type, size or fields.
    Value output(const std::string& relative) const {
        return parsePropertyList(readBytes(dir_.path() + "res/" + relative), relative)
            .value_or(Value{});
    }

    TempDir dir_;
};

TEST_F(StoryCompilerTest, AChapterBecomesOneScriptPerLanguageWithEveryKeyOnEveryStep) {
    // Replaces the short chapter from SetUp; the list and the other chapters stay as they were.
    dir_.write("story/1/0.story", kChapter);
    ASSERT_EQ(compile(), 0) << errors();

    // One row per step, with a pair of columns where the languages differ. The status tells the
    // player's path: "select" for the choice, the branch's number on its first step, "branch" on
    // the steps after that, and "normal" again from the join on.
    struct Expected {
        const char *status, *nameJa, *nameEn, *scriptJa, *scriptEn, *format, *character1,
            *background, *extra, *bgm, *se, *effect;
    };
    // "" where the step changes nothing: what is on screen stays.
    const std::vector<Expected> steps = {
        {"normal", "桃花", "Momoka", "おはよう。¥n今日も、がんばろうね。",
         "Morning! Let's do our best today.", "0", "momoka_smile", "room.png", "", "calm", "", "0"},
        {"select", "桃花", "Momoka", "どうする？", "What shall we do?", "0", "momoka_happy", "", "",
         "", "", "0"},
        {"1", "桃花", "Momoka", "やった！", "Yay!", "0", "momoka_smile", "", "", "", "", "0"},
        {"branch", "@name1", "@name2", "よし。", "Right.", "0", "", "", "", "", "", "0"},
        // Japanese keeps its lines; English runs on, an empty line starting a new one.
        {"2", "", "", "しばらくして。¥n¥n雨がやんだ。", "A little later.¥nThe rain stopped.", "1",
         "", "", "", "", "door", "1"},
        // The branches left her smiling or happy: the join says which.
        {"normal", "桃花", "Momoka", "ふふ。", "Hehe.", "0", "momoka_happy", "", "", "", "", "0"},
        // No extra was shown, so there is none to remove.
        {"normal", "", "", "おしまい。", "The end.", "0", "delete", "delete", "", "stop", "", "0"},
    };
    // Slots a chapter leaves unused, such as character_2 and the third choice, must still be
    // present as keys. The love values are not listed because only a choice carries them.
    const char* keys[] = {
        "status",      "name",        "script",          "script_format",   "character_1",
        "character_2", "character_3", "background",      "extra",           "effect",
        "bgm",         "se",          "select_1_script", "select_2_script", "select_3_script"};
    for (const char* lang : {"ja", "en"}) {
        const Value script = output(std::string(lang) + ".lproj/plist/story/1/0.plist");
        ASSERT_EQ(script.type(), Value::Type::Vector) << lang;
        // This has to be an assertion that stops the test: the loop below indexes the list by the
        // expected rows.
        ASSERT_EQ(script.asVector().size(), steps.size()) << lang;
        const bool ja = std::string(lang) == "ja";
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(std::string(lang) + " step " + std::to_string(i));
            const Value& step = script.asVector()[i];
            // Presence is checked on its own because an empty text is a regular value for most of
            // these keys, meaning "no change".
            for (const char* key : keys) EXPECT_TRUE(step.has(key)) << key;
            const Expected& e = steps[i];
            EXPECT_EQ(step["status"].asString(), e.status);
            EXPECT_EQ(step["name"].asString(), ja ? e.nameJa : e.nameEn);
            EXPECT_EQ(step["script"].asString(), ja ? e.scriptJa : e.scriptEn);
            EXPECT_EQ(step["script_format"].asString(), e.format);
            EXPECT_EQ(step["character_1"].asString(), e.character1);
            EXPECT_EQ(step["character_2"].asString(), "");
            EXPECT_EQ(step["background"].asString(), e.background);
            EXPECT_EQ(step["extra"].asString(), e.extra);
            EXPECT_EQ(step["bgm"].asString(), e.bgm);
            EXPECT_EQ(step["se"].asString(), e.se);
            EXPECT_EQ(step["effect"].asString(), e.effect);
            // Step 1 is the only choice in the chapter, so it alone may have a love value.
            EXPECT_EQ(step.has("select_1_love"), i == 1);
        }
        const Value& choice = script.asVector()[1];
        EXPECT_EQ(choice["select_1_script"].asString(), ja ? "歌おう" : "Let's sing");
        EXPECT_EQ(choice["select_2_script"].asString(), ja ? "休もう" : "Let's rest");
        // The chapter offers two answers; the third slot is written as an empty text.
        EXPECT_EQ(choice["select_3_script"].asString(), "");
        // The sign in the source is dropped: "+3" becomes "3", as text.
        EXPECT_EQ(choice["select_1_love"].asString(), "3");
        EXPECT_EQ(choice["select_2_love"].asString(), "0");
    }
}

// Taking an idol along to a new place is said with a stage line; she goes
// on playing her expression there (the slot is not written again).
TEST_F(StoryCompilerTest, AFigureNamedAgainWalksIntoTheNewScene) {
    // The second scene line repeats momoka_smile under a new background. Leaving the stage out of
    // that line would be a fault, because a scene may not change while a figure stands on it
    // unmentioned.
    dir_.write("story/1/0.story",
               "> bg room.png  bgm calm  stage momoka_smile\n-\n  ja あ\n  en a\n"
               "> bg roof.png  stage momoka_smile\n-\n  ja い\n  en b\n");
    ASSERT_EQ(compile(), 0) << errors();
    // The step is copied out of the temporary list, and at() throws if the chapter gave fewer than
    // two steps.
    const Value moved = output("ja.lproj/plist/story/1/0.plist").asVector().at(1);
    EXPECT_EQ(moved["background"].asString(), "roof.png");
    // The slot already shows this figure with this expression, so an empty text, "no change", is
    // the right output.
    EXPECT_EQ(moved["character_1"].asString(), "");
}

TEST_F(StoryCompilerTest, TheListCarriesBothLanguagesAndEachEntrysFile) {
    // The sources from SetUp are compiled as they are.
    ASSERT_EQ(compile(), 0) << errors();
    const Value list = output("hd/plist/story_list_1.plist");
    // The list is a map keyed by the chapter number as text, so 21 and 22 need no entries for the
    // numbers between.
    ASSERT_EQ(list.asMap().size(), 4u);
    const Value& first = list["0"];
    EXPECT_EQ(first["name"]["ja"].asString(), "朝");
    EXPECT_EQ(first["name"]["en"].asString(), "Morning");
    EXPECT_EQ(first["description"]["en"].asString(), "A morning story.");
    // The bare word "open" in the source turns into "1", and a chapter without it gets "0" (see
    // chapter 1 below). Like level and coin, it is a text.
    EXPECT_EQ(first["open"].asString(), "1");
    EXPECT_EQ(first["next"].asString(), "1");
    // The list's number and the chapter's joined: chapter 22 of list 1 is "1_22".
    EXPECT_EQ(first["file"].asString(), "1_0");
    const Value& second = list["1"];
    EXPECT_EQ(second["level"].asString(), "3");
    EXPECT_EQ(second["coin"].asString(), "300");
    EXPECT_EQ(second["open"].asString(), "0");
    EXPECT_EQ(second["next"].asString(), "ed");
    EXPECT_EQ(list["22"]["file"].asString(), "1_22");
}

TEST_F(StoryCompilerTest, AFaultNamesItsFileAndLineAndNothingIsWritten) {
    // "file" is the source in story/1 that the case replaces, without its extension.
    struct Case {
        const char* file;
        std::string source;
        const char* expected;  // a line of the report
    };
    const std::string step = "-\n  ja あ\n  en a\n";
    const std::string opening = "> bg room.png  bgm calm\n" + step;
    const std::string choice = "-\n  ja どれ？\n  en Which?\n  * +1 あ | A\n  * +0 い | B\n";
    const std::vector<Case> cases = {
        {"0", "> bg hall.png  bgm calm\n" + step,
         "0.story:1: no picture story/background/hall.png"},
        {"0", "> bg room.png  bgm rain\n" + step,
         "0.story:1: no music sound/bgm/bgm_story_rain.mp3"},
        {"0", opening + "> se bell\n" + step, "0.story:5: no sound sound/bgm/se_story_bell.mp3"},
        {"0", opening + "> extra letter.png\n" + step,
         "0.story:5: no picture story/extra/letter.png"},
        {"0", "> bg room.png  bgm calm  stage momoka_cry\n" + step,
         "0.story:1: momoka has no expression 'cry'"},
        {"0", "> bg room.png  bgm calm  stage rin_smile\n" + step,
         "0.story:1: no figure story/character/rin/rin.sam"},
        {"0", opening + "momoka smile\n  ja あ\n  en a\n",
         "0.story:5: momoka is not on the stage; put her there with > stage ..."},
        {"0", opening + "rin\n  ja あ\n  en a\n",
         "0.story:5: no speaker rin (cast.story, or 'cast' in this chapter)"},
        {"0", opening + "-\n  ja あ\n", "0.story:5: the step has no en text"},
        {"0", opening + "-\n  ja どれ？\n  en Which?\n  * +1 あ\n  * +0 い | B\n",
         "0.story:8: a choice is written  * +LOVE  JAPANESE | ENGLISH"},
        {"0", opening + choice + "[1]\n" + step + "[2]\n" + step,
         "0.story:5: this choice's branches have no [join] with a step after it"},
        {"0", opening + choice + "[1]\n" + step + "[2]\n" + step + "[join]\n",
         "0.story:18: [join] must be followed by a step"},
        {"0", opening + choice + "[1]\n" + step + "[join]\n" + step,
         "0.story:14: expected [2] for the choice at line 5"},
        {"0", opening + choice + step, "0.story:10: the choice at line 5 must be followed by [1]"},
        {"0", step,
         "0.story:1: the first step sets the background and the music (> bg FILE  bgm ID)"},
        {"0", "> bg room.png  bgm calm  stage momoka_smile\n" + step + "> bg roof.png\n" + step,
         "0.story:5: the scene changes with momoka still on the stage: say who stands in it "
         "with > stage ... (stage alone empties it)"},
        {"0", "> bg room.png  bgm calm  stage momoka_smile momoka_happy\n" + step,
         "0.story:1: momoka stands in two slots"},
        {"list",
         std::string(kList) +
             "chapter 5  level 9  coin 900  next 6\n  title a | a\n  about a | a\n",
         "list.story:13: next 6 names no chapter of this list (nor ed, clear, wait)"},
        {"list", std::string(kList).replace(std::string(kList).find("next ed"), 7, "next 21"),
         "list.story:10: chapter 22 cannot be reached from chapter 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Called again by hand because all cases share one folder. Without it, the broken 0.story
        // of an earlier case would still be there when a list case runs, and its fault would be
        // reported too.
        SetUp();
        // Clears the Japanese output, so that the last check of the loop speaks of this case
        // alone.
        std::filesystem::remove_all(dir_.path() + "res/ja.lproj");
        dir_.write("story/1/" + std::string(c.file) + ".story", c.source);
        EXPECT_NE(compile(), 0);
        // Searching for a part of the report lets the compiler name further faults beside the
        // expected one.
        EXPECT_NE(errors().find(c.expected), std::string::npos) << errors();
        // Chapter 1's own source is sound in every case. Its absence shows that a single fault
        // holds back the whole output and not just the chapter it is in.
        EXPECT_FALSE(fs::exists(dir_.path() + "res/ja.lproj/plist/story/1/1.plist"));
    }
}

}  // namespace
}  // namespace gv::testing

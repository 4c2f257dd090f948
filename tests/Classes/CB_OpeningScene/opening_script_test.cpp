// The opening's script as shipped: every step well formed, every file it
// names present, every choice read through to the name entry, and every
// scene change saying who stands in the new scene.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/app/story/StoryRecorder.h"
#include "anim/AnimationData.h"
#include "core/Ref.h"
#include "io/PropertyList.h"

namespace glintvale::testing {
namespace {

const std::filesystem::path kHd = std::filesystem::path(GV_TEST_RESOURCES) / "hd";

// A file that cannot be opened gives an empty string and no error, so a caller has to notice the
// missing content itself.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Parsed once and kept in a static, so the returned reference stays good for the whole run. A
// script that does not parse becomes a default Value.
const gv::ValueVector& openingSteps() {
    static const gv::Value script =
        gv::parsePropertyList(readAll(kHd / "plist/story_op.plist"), "story_op.plist")
            .value_or(gv::Value{});
    return script.asVector();
}

std::string text(const gv::Value& step, const char* key) {
    return step[key].asString();
}

TEST(OpeningScript, EveryStepCarriesEveryKeyAndNoNameMarker) {
    const auto& steps = openingSteps();
    // The tests that loop over the steps would pass on an empty list, so this lower bound is what
    // shows that the script was really loaded.
    ASSERT_GE(steps.size(), 40u);
    EXPECT_LE(steps.size(), 150u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        ASSERT_EQ(steps[i].type(), gv::Value::Type::Map);
        for (const char* key :
             {"status", "name", "script", "script_format", "character_1", "character_2",
              "character_3", "background", "extra", "effect", "bgm", "se", "select_1_script",
              "select_2_script", "select_3_script"}) {
            EXPECT_TRUE(steps[i].has(key)) << key;
            EXPECT_EQ(text(steps[i], key).find("@name"), std::string::npos) << key;
        }
        EXPECT_FALSE(text(steps[i], "script").empty());
    }
    // A choice needs steps after it for its branches.
    EXPECT_NE(text(steps.back(), "status"), "select");
}

TEST(OpeningScript, PicturesAndSoundsItNamesExist) {
    for (const gv::Value& step : openingSteps()) {
        for (const auto& [key, folder] :
             {std::pair{"background", "story/background/"}, std::pair{"extra", "story/extra/"}}) {
            const std::string file = text(step, key);
            // "delete" here, and "stop" for the music below, are commands to the reader and not
            // file names. Pictures carry their extension in the script, while sounds are named by
            // the middle part alone: a bgm of "x" means bgm_story_x.mp3.
            if (!file.empty() && file != "delete") {
                EXPECT_TRUE(std::filesystem::exists(kHd / (folder + file))) << folder << file;
            }
        }
        const std::string bgm = text(step, "bgm");
        if (!bgm.empty() && bgm != "stop") {
            EXPECT_TRUE(std::filesystem::exists(kHd / ("sound/bgm/bgm_story_" + bgm + ".mp3")))
                << bgm;
        }
        const std::string se = text(step, "se");
        if (!se.empty()) {
            EXPECT_TRUE(std::filesystem::exists(kHd / ("sound/bgm/se_story_" + se + ".mp3"))) << se;
        }
    }
}

// A value is a figure and a section joined by one underscore: "momoka_determined" is the name
// "momoka" and the section "determined". A second underscore is refused, since the cut is made at
// the first one and the rest would all become the section.
TEST(OpeningScript, CharactersAreTheFiveWithSectionsTheirFilesHave) {
    const std::set<std::string> cast{"momoka", "mio", "rin", "yuzuha", "sumire"};
    std::set<std::string> seen;
    std::map<std::string, gv::RefPtr<gv::AnimationData>> files;
    for (const gv::Value& step : openingSteps())
        for (const char* key : {"character_1", "character_2", "character_3"}) {
            const std::string value = text(step, key);
            if (value.empty() || value == "delete") continue;
            const auto cut = value.find('_');
            ASSERT_NE(cut, std::string::npos) << value;
            const std::string name = value.substr(0, cut), section = value.substr(cut + 1);
            EXPECT_TRUE(cast.count(name)) << value;
            EXPECT_EQ(section.find('_'), std::string::npos) << value;
            seen.insert(name);
            const auto file = kHd / "story/character" / name / (name + ".sam");
            if (!std::filesystem::exists(file)) continue;  // the slot then stays empty
            // The lookup creates a null entry for a name not met before, so a figure's file is
            // parsed the first time and reused for her later steps.
            auto& data = files[name];
            if (!data) {
                std::string error;
                data = gv::AnimationData::parse(file.string(), readAll(file), error);
                ASSERT_TRUE(data) << file << ": " << error;
            }
            EXPECT_TRUE(data->section(section)) << value;
        }
    EXPECT_EQ(seen, cast);  // the player meets all five
    // The map's references go first and the pool's after them, so the parsed files are freed
    // before the test ends.
    files.clear();
    gv::ReleasePool::instance().drain();  // parsed files are autoreleased
}

// Reads the opening from its first step to its end, taking `choice` at the
// select step; returns the texts shown.
std::vector<std::string> readThrough(int choice, int& ends) {
    StoryReader reader;
    reader.open(gv::Value(openingSteps()), StoryOptions::opening());
    // The limit stops a script that loops without ending. It is well above the 150 steps allowed,
    // and when it is reached ends is still 0, which the caller reports.
    for (int guard = 0; guard < 400 && reader.view.ends == 0; ++guard) {
        if (reader.view.choices) {
            reader.interpreter->selectFunction(choice);
        } else {
            reader.act("t");
        }
    }
    ends = reader.view.ends;
    EXPECT_EQ(reader.view.fade, 1.0);
    return reader.view.texts;
}

// Compares the reads in pairs: 1 with 2, 1 with 3 and 2 with 3. Whole reads must differ while
// their first and last texts agree, which is how a branch that joins the others looks from
// outside.
TEST(OpeningScript, EachChoiceHasItsOwnBranchAndJoinsTheOthers) {
    std::vector<std::vector<std::string>> reads;
    for (int choice = 1; choice <= 3; ++choice) {
        int ends = 0;
        reads.push_back(readThrough(choice, ends));
        EXPECT_EQ(ends, 1) << "choice " << choice;
    }
    for (std::size_t a = 0; a < reads.size(); ++a)
        for (std::size_t b = a + 1; b < reads.size(); ++b) {
            EXPECT_NE(reads[a], reads[b]);
            EXPECT_EQ(reads[a].back(), reads[b].back());
            EXPECT_EQ(reads[a].front(), reads[b].front());
        }
}

// What the reader sees as each step's text appears: the step, the figure
// file in each slot and the background.
struct Shown {
    // Index into the script, so staging() can look the step up again.
    std::size_t step;
    std::array<std::string, 3> figures;
    std::string background;
};

// Takes a picture of the stage whenever a text is shown, in either text mode. The base class keeps
// the slots and pictures up to date, and a step sets these before its text, so the picture
// includes the step's own changes.
class SceneRecorder : public StoryRecorder {
public:
    void showWindowText(const std::string& text, const std::optional<StoryNamePlate>& plate,
                        double fadeSeconds) override {
        note();
        StoryRecorder::showWindowText(text, plate, fadeSeconds);
    }
    void showFullText(const std::string& text, double fadeSeconds) override {
        note();
        StoryRecorder::showFullText(text, fadeSeconds);
    }
    // Must be set before the first text is shown, because note() reads the step from it.
    const StoryInterpreter* reading = nullptr;
    std::vector<Shown> shown;

private:
    // Runs while the text is being presented, when the index still names the step itself and has
    // not yet moved past it. Slots 0 to 2 are the script's character_1 to character_3.
    void note() {
        Shown now{reading->scriptIndex(), {}, pictures[StoryPicture::Background]};
        for (int k = 0; k < 3; ++k) now.figures[k] = slots[k].file;
        shown.push_back(now);
    }
};

std::vector<Shown> sceneByScene(const gv::Value& script, int choice) {
    // A fresh store in memory for each read, so nothing kept by one choice reaches the next.
    gv::KeyValueStore store;
    store.open(":memory:");
    SceneRecorder view;
    StoryInterpreter reader(script, StoryOptions::opening(), store, view);
    // The interpreter takes the view when it is built, so the link back can only be made
    // afterwards and before reading starts.
    view.reading = &reader;
    readToTheEnd(reader, view, choice);
    return view.shown;
}

// A step that moves to another place names every slot that held a figure
// (her again, or "delete"), so nobody is carried into a scene by mistake; and
// one figure never stands in two slots at once.
std::vector<std::string> staging(const gv::Value& script, int choice) {
    std::vector<std::string> slips;
    const std::vector<Shown> shown = sceneByScene(script, choice);
    // Compares neighbours in the order they were shown, not in the order of the script, because a
    // choice jumps to its branch. The first text has nothing before it and cannot carry anybody
    // over.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& now = shown[i];
        const std::string at = "step " + std::to_string(now.step) + ": ";
        if (i > 0 && now.background != shown[i - 1].background)
            for (int k = 0; k < 3; ++k) {
                // Looks at what the step itself says about the slot. A figure or "delete" both
                // count as naming it; only an empty value over a slot that was filled is a slip.
                const std::string named =
                    script.asVector()[now.step]["character_" + std::to_string(k + 1)].asString();
                if (!shown[i - 1].figures[k].empty() && named.empty())
                    slips.push_back(at + "slot " + std::to_string(k + 1) + " keeps " +
                                    shown[i - 1].figures[k] + " into " + now.background);
            }
        // Compares files, not sections, so "momoka_normal" in one slot and "momoka_determined" in
        // another are the same figure twice.
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                if (!now.figures[a].empty() && now.figures[a] == now.figures[b])
                    slips.push_back(at + now.figures[a] + " stands in two slots");
    }
    return slips;
}

// Comparing with an empty list makes a failure print the slips themselves, with their steps.
TEST(OpeningScript, EverySceneChangeSaysWhoStandsThereAndNoFigureStandsTwice) {
    for (int choice = 1; choice <= 3; ++choice)
        EXPECT_EQ(staging(gv::Value(openingSteps()), choice), std::vector<std::string>{})
            << "choice " << choice;
}

// The check itself, on a small script: a move to the rooftop that empties
// only slot 1 while the idol in slot 2 stays, then a second Momoka.
TEST(OpeningScript, TheStagingCheckFindsAFigureCarriedIntoTheNextScene) {
    // Step 1 changes the background and says nothing of slot 2, which gives the first slip. Step 2
    // stays on the rooftop, so its silence about slot 2 is allowed, but it puts Momoka in slot 1
    // as well, the second slip. Step 3 moves again and empties both slots, which adds none. There
    // is no select step, so the choice passed in does not matter.
    const gv::Value script = makeScript({
        {{"script", "a"},
         {"background", "office.png"},
         {"character_1", "mio_normal"},
         {"character_2", "momoka_normal"}},
        {{"script", "b"}, {"background", "rooftop_night.png"}, {"character_1", "delete"}},
        {{"script", "c"}, {"character_1", "momoka_determined"}},
        {{"script", "d"},
         {"background", "office.png"},
         {"character_1", "delete"},
         {"character_2", "delete"}},
    });
    EXPECT_EQ(staging(script, 1),
              (std::vector<std::string>{
                  "step 1: slot 2 keeps story/character/momoka/momoka.sam into "
                  "story/background/rooftop_night.png",
                  "step 2: story/character/momoka/momoka.sam stands in two slots"}));
}

}  // namespace
}  // namespace glintvale::testing

// Every idol's story as the build made it from story/: the lists lead from
// chapter "0" through every chapter to both endings, each chapter is the same
// script in both languages, everything it names exists, every text fits its
// window, and each chapter is read through the game's own interpreter with
// every choice, so the best choices are seen to reach full love and the
// careless ones to fall short of the warmer ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/app/story/StoryRecorder.h"
#include "anim/AnimationData.h"
#include "app/Idols.h"
#include "app/StoreKeys.h"
#include "core/Ref.h"
#include "io/PropertyList.h"
#include "scene/Label.h"
#include "support/EngineFixture.h"

namespace glintvale::testing {
namespace {

namespace fs = std::filesystem;

// Reads the built lists and chapter scripts as property list values and checks them in layers: the
// shape of the lists, agreement between the languages, files and text sizes, and last whole
// readings. Later layers lean on earlier ones; the file check, for one, reads only the Japanese
// scripts because the language check compares the keys that name files. A list or script that
// cannot be parsed becomes an empty value, so the list and language tests assert the type before
// indexing. The readings run StoryInterpreter against a recording view and a store in memory.
const fs::path kResources = GV_TEST_RESOURCES;
constexpr const char* kLanguages[] = {"ja", "en"};

// The love that counts as 100 %, and the chapters each story holds at least
// before its ending: "0" to "4" for an idol, "0" to "2" for the group.
struct Story {
    int idol;
    int fullLove;
    int chapters;
};
constexpr Story kStories[] = {{1, 51, 5}, {2, 42, 5}, {3, 48, 5},
                              {4, 36, 5}, {5, 45, 5}, {idols::kGroup, 3, 3}};
// A change in the number of entries in idols::kEntries stops the build here until the table above
// has as many rows.
static_assert(std::size(kStories) == idols::kEntries.size());

// A file that cannot be opened gives an empty string and no error, so the parser or a later type
// check has to catch it.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

gv::Value readPlist(const fs::path& path) {
    return gv::parsePropertyList(readAll(path), path.string()).value_or(gv::Value{});
}

// The list is one file in hd for both languages, holding names and descriptions under "ja" and
// "en"; chapters are separate files in each language's folder, such as
// en.lproj/plist/story/2/21.plist.
gv::Value storyList(int idol) {
    return readPlist(kResources / "hd/plist" / ("story_list_" + std::to_string(idol) + ".plist"));
}

gv::Value chapterScript(const char* lang, int idol, const std::string& key) {
    return readPlist(kResources / (std::string(lang) + ".lproj/plist/story") /
                     std::to_string(idol) / (key + ".plist"));
}

// Text that is not a number counts as 0, by the rule of atoi, so an empty gate cannot pass the
// test that gates rise.
int number(const gv::Value& v) {
    return std::atoi(v.asString().c_str());
}

// The chapters from "0" along "next" up to the ending, in reading order.
std::vector<std::string> chain(const gv::Value& list) {
    std::vector<std::string> keys;
    std::string key = "0";
    // The size test ends a walk whose "next" goes in a circle: with 7 entries it stops at 8 keys.
    // The last "next" is then a chapter instead of "ed", which the list test reports. Without it
    // such a walk would not end.
    while (list.has(key) && keys.size() <= list.asMap().size()) {
        keys.push_back(key);
        key = list[key]["next"].asString();
    }
    return keys;
}

// The chain of a sound list ends at "ed" and does not hold these keys, so tests that need the
// endings add them by hand.
const std::vector<std::string> kEndings = {"21", "22"};

// Every chapter of every story: (idol, key).
std::vector<std::pair<int, std::string>> allChapters() {
    std::vector<std::pair<int, std::string>> out;
    for (const Story& s : kStories) {
        const gv::Value list = storyList(s.idol);
        for (const auto& [key, entry] : list.asMap()) out.emplace_back(s.idol, key);
    }
    return out;
}

std::string where(int idol, const std::string& key) {
    return "story " + std::to_string(idol) + " chapter " + key;
}

TEST(StoryContent, EveryListLeadsFromTheFirstChapterToBothEndingsWithGatesThatRise) {
    for (const Story& s : kStories) {
        SCOPED_TRACE("story_list_" + std::to_string(s.idol));
        const gv::Value list = storyList(s.idol);
        ASSERT_EQ(list.type(), gv::Value::Type::Map);
        const std::vector<std::string> read = chain(list);
        // Asserted, not expected, because read[k] and read.back() below need the chapters to be
        // there.
        ASSERT_GE(read.size(), static_cast<std::size_t>(s.chapters));
        for (int k = 0; k < s.chapters; ++k) EXPECT_EQ(read[k], std::to_string(k));
        EXPECT_EQ(list[read.back()]["next"].asString(), "ed");
        std::set<std::string> reached(read.begin(), read.end());
        for (const std::string& ending : kEndings) {
            ASSERT_TRUE(list.has(ending)) << ending;
            EXPECT_EQ(list[ending]["next"].asString(), "clear") << ending;
            reached.insert(ending);
        }
        // Each key in the set is known to be in the list, so equal sizes mean the two hold the
        // same keys: 5 chapters and 2 endings need a list of exactly 7.
        EXPECT_EQ(reached.size(), list.asMap().size()) << "a chapter no reading reaches";

        const gv::Value& first = list["0"];
        EXPECT_TRUE(first["open"].asBool());
        EXPECT_EQ(number(first["level"]), 0);
        EXPECT_EQ(number(first["coin"]), 0);
        // Only "21" joins the chain: "22" must have the same level and coin as "21", checked
        // below, and would fail a strict rise after it.
        std::vector<std::string> gated(read.begin(), read.end());
        gated.push_back("21");
        for (std::size_t k = 1; k < gated.size(); ++k) {
            SCOPED_TRACE(gated[k]);
            const gv::Value& before = list[gated[k - 1]];
            const gv::Value& entry = list[gated[k]];
            EXPECT_FALSE(entry["open"].asBool());
            EXPECT_GT(number(entry["level"]), number(before["level"]));
            EXPECT_GT(number(entry["coin"]), number(before["coin"]));
        }
        for (const char* key : {"level", "coin"})
            EXPECT_EQ(list["21"][key].asString(), list["22"][key].asString()) << key;

        for (const auto& [key, entry] : list.asMap()) {
            SCOPED_TRACE(key);
            // For idol 1 and ending "21" this is "1_21".
            EXPECT_EQ(entry["file"].asString(), std::to_string(s.idol) + "_" + key);
            for (const char* lang : kLanguages) {
                EXPECT_FALSE(entry["name"][lang].asString().empty()) << lang;
                EXPECT_FALSE(entry["description"][lang].asString().empty()) << lang;
            }
        }
    }
}

// The keys every step carries, and those that must agree between languages.
constexpr const char* kStepKeys[] = {
    "status",      "name",        "script",          "script_format",   "character_1",
    "character_2", "character_3", "background",      "extra",           "effect",
    "bgm",         "se",          "select_1_script", "select_2_script", "select_3_script"};
// The zoom and love keys are not among kStepKeys, so a step may lack them, but then it must lack
// them in both languages. Names and texts are left out, since they are translated.
constexpr const char* kSharedKeys[] = {
    "status",     "script_format", "character_1",   "character_2",  "character_3",
    "background", "extra",         "effect",        "bgm",          "se",
    "zoom",       "select_1_love", "select_2_love", "select_3_love"};

TEST(StoryContent, EachChapterIsOneScriptInBothLanguagesWithEveryKeyOnEveryStep) {
    for (const auto& [idol, key] : allChapters()) {
        SCOPED_TRACE(where(idol, key));
        const gv::Value ja = chapterScript("ja", idol, key), en = chapterScript("en", idol, key);
        ASSERT_EQ(ja.type(), gv::Value::Type::Vector);
        ASSERT_EQ(en.type(), gv::Value::Type::Vector);
        ASSERT_EQ(ja.asVector().size(), en.asVector().size());
        int choices = 0;
        for (std::size_t i = 0; i < ja.asVector().size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const gv::Value &a = ja.asVector()[i], &b = en.asVector()[i];
            for (const char* k : kStepKeys) {
                EXPECT_TRUE(a.has(k)) << "ja " << k;
                EXPECT_TRUE(b.has(k)) << "en " << k;
            }
            for (const char* k : kSharedKeys) {
                EXPECT_EQ(a.has(k), b.has(k)) << k;
                EXPECT_EQ(a[k].asString(), b[k].asString()) << k;
            }
            EXPECT_FALSE(a["script"].asString().empty());
            EXPECT_FALSE(b["script"].asString().empty());
            EXPECT_EQ(a["name"].asString().empty(), b["name"].asString().empty());
            // The same buttons must be filled in both languages, or one position would stand for a
            // different choice and a different love.
            for (const char* k : {"select_1_script", "select_2_script", "select_3_script"})
                EXPECT_EQ(a[k].asString().empty(), b[k].asString().empty()) << k;
            choices += a["status"].asString() == "select";
        }
        EXPECT_GE(choices, 1) << "every chapter offers a choice";
    }
}

class StoryFiles : public gv::testing::EngineFixture {};

TEST_F(StoryFiles, EveryPictureFigureExpressionAndSoundAChapterNamesExists) {
    const fs::path hd = kResources / "hd";
    // Each figure is parsed at its first use and kept for the whole test, so later steps that show
    // it only look up a section.
    std::map<std::string, gv::RefPtr<gv::AnimationData>> figures;
    for (const auto& [idol, key] : allChapters()) {
        SCOPED_TRACE(where(idol, key));
        const gv::Value script = chapterScript("ja", idol, key);
        for (const gv::Value& step : script.asVector()) {
            for (const auto& [k, folder] : {std::pair{"background", "story/background/"},
                                            std::pair{"extra", "story/extra/"}}) {
                const std::string file = step[k].asString();
                if (!file.empty() && file != "delete") {
                    EXPECT_TRUE(fs::is_regular_file(hd / (folder + file))) << folder << file;
                }
            }
            const std::string bgm = step["bgm"].asString(), se = step["se"].asString();
            if (!bgm.empty() && bgm != "stop") {
                EXPECT_TRUE(fs::is_regular_file(hd / ("sound/bgm/bgm_story_" + bgm + ".mp3")))
                    << bgm;
            }
            if (!se.empty()) {
                EXPECT_TRUE(fs::is_regular_file(hd / ("sound/bgm/se_story_" + se + ".mp3"))) << se;
            }
            for (const char* k : {"character_1", "character_2", "character_3"}) {
                const std::string value = step[k].asString();
                if (value.empty() || value == "delete") continue;
                // The first underscore splits the value, so a figure's name cannot hold one while
                // a section can: abc_smile_2 is section smile_2 of story/character/abc/abc.sam.
                const auto cut = value.find('_');
                ASSERT_NE(cut, std::string::npos) << value;
                const std::string name = value.substr(0, cut), section = value.substr(cut + 1);
                auto& data = figures[name];
                if (!data) {
                    const fs::path file = hd / "story/character" / name / (name + ".sam");
                    std::string error;
                    data = gv::AnimationData::parse(file.string(), readAll(file), error);
                    ASSERT_TRUE(data) << file << ": " << error;
                }
                EXPECT_TRUE(data->section(section)) << value;
            }
        }
    }
}

// Texts with the longest names a player is likely to type in place of the
// markers, measured as the story screen lays them out.
std::string shown(std::string text, bool japanese) {
    // The bytes C2 A5 are the yen sign in UTF-8; a yen sign followed by n marks a line break in
    // the scripts.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\xC2\xA5n", "\n"},
                                   {"@name1", japanese ? "長谷川原" : "Fairweather"},
                                   {"@name2", japanese ? "さくらこ" : "Maximilian"}}) {
        // The search goes on after the inserted text, so the loop ends even if a name were to
        // contain its own marker.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to), at += to.size();
    }
    return text;
}

TEST_F(StoryFiles, EveryTextFitsItsWindowAndEveryChoiceItsButton) {
    // The story layout's labels: the text window, the full-screen panel and
    // the choice buttons (a title on one line, clear of the button's ends).
    struct Box {
        float fontSize, width, height;
    };
    const Box window{14, 286, 96}, full{15, 256, 270};
    constexpr float kChoiceFont = 15, kChoiceWidth = 220;
    for (const auto& [idol, key] : allChapters())
        for (const char* lang : kLanguages) {
            SCOPED_TRACE(where(idol, key) + " " + lang);
            const bool japanese = std::string(lang) == "ja";
            const gv::Value script = chapterScript(lang, idol, key);
            const auto& steps = script.asVector();
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const gv::Value& step = steps[i];
                const Box& box = step["script_format"].asString() == "1" ? full : window;
                const std::string text = shown(step["script"].asString(), japanese);
                // The width is fixed and the height left at 0, so the text wraps as it needs and
                // its measured height shows whether it fits, at most 96 in the window.
                auto* label =
                    gv::LabelTTF::create(text, "Helvetica", box.fontSize, gv::Size(box.width, 0));
                EXPECT_LE(label->contentSize().height, box.height) << "step " << i << ": " << text;
                // Japanese lines break where the writer broke them: none wraps.
                // (English runs on and is wrapped by the window.)
                std::istringstream lines(text);
                // Each line is measured without a width, so it cannot wrap and its full length is
                // compared with the box. For English the condition is false at once and no line is
                // read.
                for (std::string line; japanese && std::getline(lines, line);)
                    EXPECT_LE(
                        gv::LabelTTF::create(line, "Helvetica", box.fontSize)->contentSize().width,
                        box.width)
                        << "step " << i << " wraps: " << line;
                for (const char* k : {"select_1_script", "select_2_script", "select_3_script"}) {
                    const std::string title = step[k].asString();
                    if (title.empty()) continue;
                    EXPECT_LE(
                        gv::LabelTTF::create(title, "Helvetica", kChoiceFont)->contentSize().width,
                        kChoiceWidth)
                        << "step " << i << ": " << title;
                }
            }
            // Labels made by create wait in the pool until it is drained. This must come after the
            // last use of label; doing it for each script keeps them from piling up.
            gv::ReleasePool::instance().drain();
        }
}

// A view that also notes which step each presentation showed.
class ReadingRecorder : public StoryRecorder {
public:
    void showWindowText(const std::string& text, const std::optional<StoryNamePlate>& plate,
                        double fadeSeconds) override {
        presented.insert(reading->scriptIndex());
        StoryRecorder::showWindowText(text, plate, fadeSeconds);
    }
    void showFullText(const std::string& text, double fadeSeconds) override {
        presented.insert(reading->scriptIndex());
        StoryRecorder::showFullText(text, fadeSeconds);
    }
    // Must point at the interpreter before the first step is run. It is set afterwards and not at
    // construction, because the interpreter takes the view and so is made second.
    const StoryInterpreter* reading = nullptr;
    std::set<std::size_t> presented;
};

// One reading of a chapter from the story top, tapping on at once and, at
// each choice, taking the one `pick` says among those shown. Returns the
// steps presented; `love` is the love the reading gave, `ends` how often
// the script ended.
template <class Pick>
std::set<std::size_t> readThrough(const gv::Value& script, int idol, const std::string& key,
                                  Pick pick, int& love, int& ends) {
    // Each reading gets an empty store, so the love found at the end is what this one chapter
    // gave, and the caller can add chapters up.
    gv::KeyValueStore store;
    store.open(":memory:");
    ReadingRecorder view;
    StoryInterpreter reader(script, StoryOptions::chapter(idol, key), store, view);
    view.reading = &reader;
    reader.nextScriptFunction(true);
    // The guard stops a script that goes round or gets stuck; ends then stays 0 and the caller's
    // check for 1 fails.
    for (int guard = 0; guard < 1000 && view.ends == 0; ++guard) {
        if (view.choices) {
            const gv::Value& step = script.asVector()[reader.scriptIndex()];
            // Only filled buttons are listed, in order, so pick answers with a position from 1
            // among those shown. Buttons with loves 0 and 2 give {0, 2}, for which best answers 2.
            std::vector<int> loves;
            for (int k = 1; k <= 3; ++k)
                if (!(*view.choices)[k - 1].empty())
                    loves.push_back(number(step["select_" + std::to_string(k) + "_love"]));
            reader.selectFunction(pick(loves));
        } else {
            reader.nextScriptEndFunction();
            reader.tap();
        }
    }
    love = store.getInt(keys::characterLove(idol));
    ends = view.ends;
    return view.presented;
}

// Turns the position into a choice number counted from 1; the first wins a tie, so {1, 3, 3} gives
// 2.
int best(const std::vector<int>& loves) {
    return static_cast<int>(std::max_element(loves.begin(), loves.end()) - loves.begin()) + 1;
}
int worst(const std::vector<int>& loves) {
    return static_cast<int>(std::min_element(loves.begin(), loves.end()) - loves.begin()) + 1;
}

TEST(StoryContent, EveryChoiceReadsThroughAndOnlyTheBestChoicesEarnTheWarmerEnding) {
    for (const Story& s : kStories) {
        SCOPED_TRACE("story " + std::to_string(s.idol));
        const gv::Value list = storyList(s.idol);
        int bestLove = 0, worstLove = 0;
        std::vector<std::string> keys = chain(list);
        // Counted before the endings are added, because the love that decides between the endings
        // is what the chapters ahead of them gave.
        const std::size_t beforeEnding = keys.size();
        keys.insert(keys.end(), kEndings.begin(), kEndings.end());
        for (std::size_t c = 0; c < keys.size(); ++c) {
            const std::string& key = keys[c];
            SCOPED_TRACE("chapter " + key);
            for (const char* lang : kLanguages) {
                const gv::Value script = chapterScript(lang, s.idol, key);
                ASSERT_EQ(script.type(), gv::Value::Type::Vector) << lang;
                std::set<std::size_t> seen;
                int love = 0, ends = 0;
                for (int option = 1; option <= 3; ++option) {
                    auto taken = readThrough(
                        script, s.idol, key,
                        [option](const std::vector<int>& loves) {
                            // With two buttons showing, option 3 takes the second again, so a
                            // choice that is not there is not asked for.
                            return std::min<int>(option, static_cast<int>(loves.size()));
                        },
                        love, ends);
                    EXPECT_EQ(ends, 1) << lang << " taking choice " << option;
                    seen.insert(taken.begin(), taken.end());
                }
                // The three readings together must present each index of the script; a count one
                // short means a step that none of them showed.
                EXPECT_EQ(seen.size(), script.asVector().size())
                    << lang << ": a step no choice reaches";
                int high = 0, low = 0;
                readThrough(script, s.idol, key, best, high, ends);
                readThrough(script, s.idol, key, worst, low, ends);
                // The language test holds the loves equal in both scripts, so only one language is
                // added; adding both would double the totals.
                if (c < beforeEnding && std::string(lang) == "ja")
                    bestLove += high, worstLove += low;
            }
        }
        // The story top's rule: the percentage's whole part, 75 or more for "22".
        EXPECT_GE(bestLove, s.fullLove);
        // Integer division drops the fraction. With 51 as full love, 38 gives 3800 / 51 = 74 and
        // passes, while 39 gives 76 and fails.
        EXPECT_LT(worstLove * 100 / s.fullLove, 75);
    }
}

}  // namespace
}  // namespace glintvale::testing

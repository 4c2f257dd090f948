// A StoryView that keeps what would be on screen, and a reader that drives
// an interpreter over a small script built in the test.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/story/StoryInterpreter.h"
#include "io/KeyValueStore.h"

namespace glintvale::testing {

struct ShownSlot {
    std::string file;  // empty when the slot is empty
    std::string section;
    gv::Vec2 position{-1, -1};  // never placed
    float scale = -1;
    int loads = 0;
};

class StoryRecorder : public StoryView {
public:
    void loadSlot(int slot, const std::string& animFile) override {
        slots[slot - 1].file = animFile;
        ++slots[slot - 1].loads;
    }
    void clearSlot(int slot) override {
        slots[slot - 1].file.clear();
        slots[slot - 1].section.clear();
        ++clears;
    }
    void playSection(int slot, const std::string& section) override {
        slots[slot - 1].section = section;
        ++sectionsPlayed;
    }
    void placeSlot(int slot, std::optional<gv::Vec2> position, float scale) override {
        if (position) slots[slot - 1].position = *position;
        slots[slot - 1].scale = scale;
        ++placements;
    }
    void showPicture(StoryPicture which, const std::string& path) override {
        pictures[which] = path;
    }
    void removePicture(StoryPicture which) override { pictures.erase(which); }
    void showWindowText(const std::string& text, const std::optional<StoryNamePlate>& shownPlate,
                        double fadeSeconds) override {
        texts.push_back(text);
        fullScreen = false;
        plate = shownPlate;
        fade = fadeSeconds;
    }
    void showFullText(const std::string& text, double fadeSeconds) override {
        texts.push_back(text);
        fullScreen = true;
        fade = fadeSeconds;
    }
    void shake() override { ++shakes; }
    void showChoices(const std::array<std::string, 3>& shown) override { choices = shown; }
    void hideChoices() override { choices.reset(); }
    void playMusic(const std::string& path) override { music = path; }
    void stopMusic() override { music.clear(); }
    void playSound(const std::string& path) override { sounds.push_back(path); }
    void endOfScript() override { ++ends; }

    std::array<ShownSlot, 3> slots;
    int clears = 0, sectionsPlayed = 0, placements = 0;
    std::map<StoryPicture, std::string> pictures;
    std::vector<std::string> texts;  // every text presented, in order
    bool fullScreen = false;
    std::optional<StoryNamePlate> plate;
    double fade = 0;
    int shakes = 0;
    std::optional<std::array<std::string, 3>> choices;  // absent while hidden
    std::string music;
    std::vector<std::string> sounds;
    int ends = 0;
};

// Presents the first step and reads on to the end of the script, the text
// faded in before each tap, taking `choice` at every choice; `view` is the
// one the interpreter draws on.
inline void readToTheEnd(StoryInterpreter& reader, const StoryRecorder& view, int choice) {
    reader.nextScriptFunction(true);
    for (int guard = 0; guard < 1000 && view.ends == 0; ++guard) {
        if (view.choices) {
            reader.selectFunction(choice);
        } else {
            reader.nextScriptEndFunction();
            reader.tap();
        }
    }
}

using StepValues = std::initializer_list<std::pair<const char*, const char*>>;

// One step with every key a writer puts on each step, empty unless given.
inline gv::Value makeStep(StepValues values) {
    gv::ValueMap step;
    for (const char* key : {"status", "name", "script", "script_format", "character_1",
                            "character_2", "character_3", "background", "extra", "effect", "bgm",
                            "se", "select_1_script", "select_2_script", "select_3_script"})
        step[key] = "";
    step["status"] = "normal";
    for (const auto& [key, value] : values) step[key] = value;
    return step;
}

inline gv::Value makeScript(std::initializer_list<StepValues> steps) {
    gv::ValueVector script;
    for (const auto& step : steps) script.push_back(makeStep(step));
    return script;
}

// A store in memory and an interpreter opened on a script.
class StoryReader {
public:
    StoryReader() { store.open(":memory:"); }

    void open(gv::Value script, StoryOptions options = StoryOptions::replay(1, "test")) {
        interpreter.emplace(std::move(script), std::move(options), store, view);
        interpreter->nextScriptFunction(true);
    }
    // The text finishes fading in, then the reader taps.
    void readOn() {
        interpreter->nextScriptEndFunction();
        interpreter->tap();
    }
    // A string of 't' (read on) and '1' … '3' (take that choice at once).
    void act(const std::string& actions) {
        for (char a : actions) {
            if (a == 't')
                readOn();
            else
                interpreter->selectFunction(a - '0');
        }
    }

    gv::KeyValueStore store;
    StoryRecorder view;
    std::optional<StoryInterpreter> interpreter;
};

}  // namespace glintvale::testing

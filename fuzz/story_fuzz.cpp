// Story scripts through the interpreter: the bytes are the script's property
// list (its last byte, when there is one, also picks the choices), read as a
// chapter in normal reading, every step presented, tapped and chosen through
// to its end, twice, so the second reading resumes from the saved place and
// display.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/story/StoryInterpreter.h"
#include "core/Log.h"
#include "io/KeyValueStore.h"
#include "io/PropertyList.h"

namespace {

using glintvale::StoryNamePlate;
using glintvale::StoryPicture;

// Shows nothing; remembers only what the reading needs.
class NoView : public glintvale::StoryView {
public:
    void loadSlot(int, const std::string&) override {}
    void clearSlot(int) override {}
    void playSection(int, const std::string&) override {}
    void placeSlot(int, std::optional<gv::Vec2>, float) override {}
    void showPicture(StoryPicture, const std::string&) override {}
    void removePicture(StoryPicture) override {}
    void showWindowText(const std::string&, const std::optional<StoryNamePlate>&, double) override {
        faded = false;
    }
    void showFullText(const std::string&, double) override { faded = false; }
    void shake() override {}
    void showChoices(const std::array<std::string, 3>&) override { choosing = true; }
    void hideChoices() override { choosing = false; }
    void playMusic(const std::string&) override {}
    void stopMusic() override {}
    void playSound(const std::string&) override {}
    void endOfScript() override { ended = true; }
    bool faded = true, choosing = false, ended = false;
};

void read(const gv::Value& script, gv::KeyValueStore& store, std::uint8_t picks) {
    NoView view;
    glintvale::StoryInterpreter reading(script, glintvale::StoryOptions::chapter(1, "0"), store,
                                        view);
    reading.nextScriptFunction(true);
    // A script has at most as many steps as it has entries; the bound only
    // stops a reader that would never end.
    for (int turn = 0; turn < 4096 && !view.ended; ++turn) {
        if (!view.faded) {
            reading.nextScriptEndFunction();
            view.faded = true;
        }
        if (view.choosing) {
            reading.selectFunction(1 + (picks >> (turn % 4 * 2)) % 3);
        } else {
            reading.tap();
        }
        reading.sectionEnded(1 + turn % 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto script = gv::parsePropertyList(bytes, "fuzz_story.plist");
    if (!script) return 0;
    gv::KeyValueStore store;
    store.open(":memory:");
    const std::uint8_t picks = size ? data[size - 1] : 0;
    read(*script, store, picks);
    read(*script, store, picks);
    return 0;
}

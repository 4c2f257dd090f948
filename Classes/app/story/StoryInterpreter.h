// The story script player without any screen: it presents one step of a
// script per tap or choice and tells a StoryView what to change. The story
// scene and the opening carry it with different StoryOptions; their views
// draw with nodes, the tests record.
//
// The script format is described for writers in docs/story-format.md.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/Geometry.h"
#include "core/Value.h"
#include "io/KeyValueStore.h"

namespace glintvale {

// The two pictures a step can set.
enum class StoryPicture { Background, Extra };

// The name plate of window text: its title and preferred width in points.
struct StoryNamePlate {
    std::string title;
    float width = 0;
    bool operator==(const StoryNamePlate&) const = default;
};

// What a script changes on screen. Slots are 1, 2 and 3.
class StoryView {
public:
    virtual ~StoryView() = default;

    // Replaces whatever the slot showed by the animation in `animFile`.
    virtual void loadSlot(int slot, const std::string& animFile) = 0;
    // Removes the slot's animation and unloads its file.
    virtual void clearSlot(int slot) = 0;
    // Plays a section of the slot's animation.
    virtual void playSection(int slot, const std::string& section) = 0;
    // Moves and scales the slot's node (layout coordinates); without a
    // position only the scale changes.
    virtual void placeSlot(int slot, std::optional<gv::Vec2> position, float scale) = 0;

    virtual void showPicture(StoryPicture which, const std::string& path) = 0;
    virtual void removePicture(StoryPicture which) = 0;

    // Both stop any running text fade, show their panel, hide the other and
    // fade the text in from transparent; the fade's end must call
    // StoryInterpreter::nextScriptEndFunction.
    // Window text: no plate means the name plate is hidden.
    virtual void showWindowText(const std::string& text, const std::optional<StoryNamePlate>& plate,
                                double fadeSeconds) = 0;
    // Full-screen text; the name plate is left as it is.
    virtual void showFullText(const std::string& text, double fadeSeconds) = 0;

    // The screen shakes: the moves of kStoryShakeMoves.
    virtual void shake() = 0;

    // Shows the choice panel; an empty text hides that button.
    virtual void showChoices(const std::array<std::string, 3>& texts) = 0;
    virtual void hideChoices() = 0;

    virtual void playMusic(const std::string& path) = 0;  // looped
    virtual void stopMusic() = 0;
    virtual void playSound(const std::string& path) = 0;

    // The script has run out; called once.
    virtual void endOfScript() = 0;
};

// The shake: offsets from the screen's resting position, each reached in
// kStoryShakeMoveSeconds.
inline constexpr std::array<gv::Vec2, 5> kStoryShakeMoves{
    {{12, 12}, {-6, -6}, {8, 8}, {-10, -10}, {0, 0}}};
inline constexpr float kStoryShakeMoveSeconds = 0.05f;

// How the screen carrying the interpreter differs.
struct StoryOptions {
    std::string scriptFile;      // the plist to read; also names the script in log lines
    int idol = 0;                // whose love points and saved place are used
    bool normalReading = false;  // saves the place, restores the display, counts love points
    bool readsZoom = true;       // otherwise a lone idol always stands at scale 1
    float pairLeftX = 76;
    float pairRightX = 244;
    double textFadeSeconds = 0.25;

    // A chapter opened from the story top.
    static StoryOptions chapter(int idol, const std::string& chapterName);
    // A chapter read again from the archive: nothing is saved or counted.
    static StoryOptions replay(int idol, const std::string& chapterName);
    // The opening of a first launch.
    static StoryOptions opening();
};

class StoryInterpreter {
public:
    // `script` is the root of the script file: an array of step dictionaries.
    // In normal reading the reading starts at the saved step, else at 0.
    // Faults of the script are logged here, once.
    StoryInterpreter(gv::Value script, StoryOptions options, gv::KeyValueStore& store,
                     StoryView& view);

    // Presents the step at scriptIndex, or ends the script past its last step.
    // `first` is true for the presentation that opens the screen: only then
    // is a saved display restored.
    void nextScriptFunction(bool first);
    // The text has faded in: taps count again.
    void nextScriptEndFunction();
    // A touch ended anywhere on the screen; ignored while the text fades in.
    void tap();
    // Choice 1, 2 or 3 was taken (not gated by the fade).
    void selectFunction(int choice);
    // A slot's animation section ended: it plays again, so sections loop.
    void sectionEnded(int slot);

    std::size_t scriptIndex() const { return scriptIndex_; }
    bool touchLocked() const { return touchLock_; }

private:
    struct Slot {
        std::string animFile;    // empty when the slot is empty
        std::string charaValue;  // the last "name_section" applied
    };
    // The values of a step that a saved display record may replace.
    struct Display {
        std::array<std::string, 3> characters;
        std::string background, extra, bgm, zoom;
    };

    const gv::Value& step(std::size_t index) const;
    std::string stepText(std::size_t index, const std::string& key) const;
    std::size_t stepCount() const { return script_.asVector().size(); }
    void checkScript() const;
    // The first step at or after `from` with that status.
    std::optional<std::size_t> nextStepWithStatus(std::size_t from,
                                                  const std::string& status) const;
    void restoreDisplay(Display& display) const;
    void updateSlot(int slot, const std::string& value);
    void arrangeSlots();
    void updatePicture(StoryPicture which, const std::string& value);
    void showText(std::size_t index);
    void updateMusic(const std::string& value);
    void savePlace();
    void advance();
    std::string displayRecord() const;

    gv::Value script_;
    StoryOptions options_;
    gv::KeyValueStore& store_;
    StoryView& view_;

    std::size_t scriptIndex_ = 0;
    // The saved place was no step of the script: reading starts over.
    bool savedPlaceLost_ = false;
    bool touchLock_ = false;
    bool ended_ = false;
    std::array<Slot, 3> slots_;
    std::string currentBackground_, currentExtra_, currentBgm_, currentZoom_;
};

}  // namespace glintvale

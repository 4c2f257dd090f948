// The stage every story screen draws on: the nodes of the story layout
// (slots, pictures, text window and name plate, full-screen text, choices),
// the StoryView that changes them, and the interpreter that drives it. A
// screen keeps one as a member, forwards its layout binding, taps and
// removal to it, and says what happens when the script runs out.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "anim/AnimationNode.h"
#include "app/Screen.h"
#include "app/story/StoryInterpreter.h"
#include "core/Ref.h"
#include "scene/Label.h"
#include "ui/ControlButton.h"

namespace glintvale {

class StoryStage : public StoryView, public gv::AnimationListener {
public:
    // The story layout's members and the choice buttons' handlers, bound
    // through the screen that holds the stage.
    static const LayoutBindings<StoryStage> kBindings;

    StoryStage() = default;
    ~StoryStage() override;
    StoryStage(const StoryStage&) = delete;
    StoryStage& operator=(const StoryStage&) = delete;

    // Reads the script, places the panels for the design area, hides the
    // choices and the full-screen text and presents the first step.
    // `screen` is the layer that shakes and runs the deferred end; `onEnd`
    // runs once, on the frame after the script has run out.
    void start(gv::Node* screen, StoryOptions options, std::function<void()> onEnd);
    // A touch ended on the screen.
    void tap();
    void btnSelectCallback(gv::Ref* sender);
    // The screen is going away: slot animations unloaded, music stopped.
    void finish();

    StoryInterpreter* interpreter() const { return interpreter_.get(); }

    // StoryView
    void loadSlot(int slot, const std::string& animFile) override;
    void clearSlot(int slot) override;
    void playSection(int slot, const std::string& section) override;
    void placeSlot(int slot, std::optional<gv::Vec2> position, float scale) override;
    void showPicture(StoryPicture which, const std::string& path) override;
    void removePicture(StoryPicture which) override;
    void showWindowText(const std::string& text, const std::optional<StoryNamePlate>& plate,
                        double fadeSeconds) override;
    void showFullText(const std::string& text, double fadeSeconds) override;
    void shake() override;
    void showChoices(const std::array<std::string, 3>& texts) override;
    void hideChoices() override;
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void playSound(const std::string& path) override;
    void endOfScript() override;

    // gv::AnimationListener
    void onAnimationSectionEnd(gv::AnimationNode* node, const std::string& section,
                               int id) override;

    // The child tag of a slot's animation and of a shown picture.
    static constexpr int kContentTag = 1;

private:
    struct Slot {
        gv::RefPtr<gv::Node> node;  // "chara1Node" …
        std::string animFile;       // loaded into the slot; empty when none
    };
    void fadeIn(gv::LabelTTF* label, const std::string& text, double seconds);
    void removeSlotAnimation(Slot& slot);
    gv::Node* pictureParent(StoryPicture which) const;

    gv::Node* screen_ = nullptr;  // owns this stage
    std::function<void()> onEnd_;
    std::unique_ptr<StoryInterpreter> interpreter_;

    std::array<Slot, 3> slots_;
    gv::RefPtr<gv::LabelTTF> scriptText_, scriptFullText_;
    gv::RefPtr<gv::ControlButton> nameText_;
    gv::RefPtr<gv::Node> scriptNode_, scriptFullNode_, bgNode_, exNode_, effectNode_, selectNode_;
    std::array<gv::RefPtr<gv::ControlButton>, 3> btnSelect_;
};

}  // namespace glintvale

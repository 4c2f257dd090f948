// The screen every idol chapter is read on, from the story top or again from
// the archive: the story stage with the header and the menu bar around it.
// Read from the top, every step saves the reader's place and the chapter's
// end moves the idol's story on; a replay changes nothing.
#pragma once

#include <string>

#include "app/Screen.h"
#include "app/story/StoryStage.h"

namespace glintvale {

// The next key that marks a replay from the archive.
inline constexpr const char* kReplayNextKey = "archive";

class CB_StoryScene : public Screen<CB_StoryScene> {
public:
    // Everything is the story stage's.
    static const LayoutBindings<CB_StoryScene> kBindings;

    bool init() override;
    void onNodeLoaded(gv::Node* node, gv::NodeLoader* loader) override;
    // characterNo: the idol; storyName: the chapter's story-list key;
    // nextStoryKey: the key that follows it, or kReplayNextKey.
    void initFunction(int characterNo, const std::string& storyName,
                      const std::string& nextStoryKey);
    bool onTouchBegan(const gv::Touch& touch) override;
    void onTouchEnded(const gv::Touch& touch) override;
    void onTouchCancelled(const gv::Touch&) override {}
    void onExit() override;

    // The script has run out: the chapter's bookkeeping, then the story top.
    void endStoryFunction();

    bool normalReading() const { return nextStoryKey_ != kReplayNextKey; }
    StoryStage& stage() { return stage_; }

private:
    int characterNo_ = 0;
    std::string storyName_, nextStoryKey_;
    StoryStage stage_;
};

using CB_StorySceneLoader = ScreenLoader<CB_StoryScene>;

}  // namespace glintvale

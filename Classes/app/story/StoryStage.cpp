/*
 * Draws a running story with nodes, animations and sound. start reads the script, builds the
 * interpreter with the stage as its view and presents the first step; from then on taps and choice
 * buttons go to the interpreter, which calls back into the stage to change the screen. Two signals
 * return to it: the end of a text fade, which lets taps count again, and the end of an animation
 * section, which makes it loop. Layout nodes may be absent, and the methods then skip their part.
 * Slots are numbered from 1 in calls and from 0 in slots_.
 */
#include "app/story/StoryStage.h"

#include <utility>

#include "actions/Actions.h"
#include "anim/AnimationCache.h"
#include "app/Navigation.h"
#include "audio/AudioEngine.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "io/PropertyList.h"
#include "layout/LayoutInterfaces.h"
#include "scene/Sprite.h"

namespace glintvale {

namespace {
constexpr int kShakeTag = 0x5348;  // the shake's action on the screen
}

StoryStage::~StoryStage() {
    // The slot animations must not report to a stage that is gone.
    for (Slot& slot : slots_)
        if (slot.node)
            if (auto* anim =
                    dynamic_cast<gv::AnimationNode*>(slot.node->getChildByTag(kContentTag)))
                anim->setListener(nullptr);
}

// Slot 1 is chara1Node and sits at index 0, and the buttons are bound likewise. The three button
// events share one handler, which tells them apart by tag.
const LayoutBindings<StoryStage> StoryStage::kBindings{
    .members = {{"chara1Node", [](StoryStage& s) -> auto& {return s.slots_[0].node;
}  // namespace glintvale
}
, {"chara2Node", [](StoryStage& s) -> auto& {return s.slots_[1].node;
}
}
, {"chara3Node", [](StoryStage& s) -> auto& {return s.slots_[2].node;
}
}
, {"btnSelect1", &StoryStage::btnSelect_, 0}, {"btnSelect2", &StoryStage::btnSelect_, 1},
    {"btnSelect3", &StoryStage::btnSelect_, 2}, {"scriptText", &StoryStage::scriptText_},
    {"scriptFullText", &StoryStage::scriptFullText_}, {"nameText", &StoryStage::nameText_},
    {"scriptNode", &StoryStage::scriptNode_}, {"scriptFullNode", &StoryStage::scriptFullNode_},
    {"bgNode", &StoryStage::bgNode_}, {"exNode", &StoryStage::exNode_},
    {"effectNode", &StoryStage::effectNode_}, {
    "selectNode", &StoryStage::selectNode_
}
}
,
    .controlHandlers = {{"btnSelect1Callback", &StoryStage::btnSelectCallback},
                        {"btnSelect2Callback", &StoryStage::btnSelectCallback},
                        {"btnSelect3Callback", &StoryStage::btnSelectCallback}},
}
;

void StoryStage::start(gv::Node* screen, StoryOptions options, std::function<void()> onEnd) {
    screen_ = screen;
    onEnd_ = std::move(onEnd);
    // With an offset of 20 points the plate goes to x = -18, which the screen's own shift brings
    // to 2.
    const gv::Vec2 offset = centringOffset();
    // The plate sits 2 points from the screen's left edge, the window on its
    // bottom edge, whatever the design area.
    if (nameText_) nameText_->setPosition(2 - offset.x, nameText_->position().y);
    if (selectNode_) selectNode_->setVisible(false);
    if (scriptFullNode_) scriptFullNode_->setVisible(false);
    if (scriptNode_) scriptNode_->setPosition(scriptNode_->position().x, -offset.y);
    // The script must be read before options is moved into the interpreter. An unreadable file
    // becomes an empty Value.
    gv::Value script = gv::readPropertyList(options.scriptFile).value_or(gv::Value{});
    interpreter_ = std::make_unique<StoryInterpreter>(std::move(script), std::move(options),
                                                      gv::KeyValueStore::shared(), *this);
    // Comes after interpreter_ is set, because presenting a step can already call back: without a
    // label fadeIn reports the end of the fade at once, and that report is dropped while
    // interpreter_ is null.
    interpreter_->nextScriptFunction(true);
}

void StoryStage::tap() {
    if (interpreter_) interpreter_->tap();
}

void StoryStage::btnSelectCallback(gv::Ref* sender) {
    auto* button = dynamic_cast<gv::ControlButton*>(sender);
    if (!button || !interpreter_) return;
    // The button is off while the choice is applied. Tags 0, 1 and 2 become choices 1, 2 and 3.
    button->setEnabled(false);
    interpreter_->selectFunction(button->tag() + 1);
    gv::AudioEngine::instance().playEffect(kClickSound);
    button->setEnabled(true);
}

// Destroys the interpreter, so it must not be called from inside one of the interpreter's own
// calls. Afterwards taps, buttons and late fade or section ends find interpreter_ null and do
// nothing.
void StoryStage::finish() {
    for (Slot& slot : slots_) removeSlotAnimation(slot);
    gv::AudioEngine::instance().stopBackgroundMusic();
    interpreter_.reset();
}

void StoryStage::removeSlotAnimation(Slot& slot) {
    if (slot.node) slot.node->removeChildByTag(kContentTag);
    // animFile is set only once an animation has been loaded and is cleared below, so an empty
    // slot unloads nothing and a file is not unloaded twice.
    if (!slot.animFile.empty()) gv::AnimationCache::instance().unload(slot.animFile);
    slot.animFile.clear();
}

void StoryStage::loadSlot(int slot, const std::string& animFile) {
    Slot& s = slots_[slot - 1];
    removeSlotAnimation(s);
    if (!s.node) return;
    // A missing file would stop the story behind an error box; the slot
    // stays empty instead and the reading goes on.
    if (!gv::FileUtils::instance().isFileExist(animFile)) {
        gv::logLine("story: " + animFile + " does not exist; slot " + std::to_string(slot) +
                    " shows nothing");
        return;
    }
    // The slot number serves as the animation's id and comes back through onAnimationSectionEnd.
    auto* anim = gv::AnimationNode::create(animFile, slot, this);
    anim->setTag(kContentTag);
    s.node->addChild(anim);
    s.animFile = animFile;
}

void StoryStage::clearSlot(int slot) {
    removeSlotAnimation(slots_[slot - 1]);
}

void StoryStage::playSection(int slot, const std::string& section) {
    const Slot& s = slots_[slot - 1];
    if (!s.node) return;
    // A slot whose file was missing has no animation under the tag, so the cast gives null and the
    // call does nothing.
    if (auto* anim = dynamic_cast<gv::AnimationNode*>(s.node->getChildByTag(kContentTag)))
        anim->playSection(section);
}

void StoryStage::placeSlot(int slot, std::optional<gv::Vec2> position, float scale) {
    gv::Node* node = slots_[slot - 1].node.get();
    if (!node) return;
    if (position) node->setPosition(*position);
    node->setScale(scale);
}

gv::Node* StoryStage::pictureParent(StoryPicture which) const {
    return which == StoryPicture::Background ? bgNode_.get() : exNode_.get();
}

void StoryStage::showPicture(StoryPicture which, const std::string& path) {
    gv::Node* parent = pictureParent(which);
    if (!parent) return;
    parent->removeChildByTag(kContentTag);
    auto* picture = gv::Sprite::create(path);
    picture->setTag(kContentTag);
    parent->addChild(picture);
}

void StoryStage::removePicture(StoryPicture which) {
    if (gv::Node* parent = pictureParent(which)) parent->removeChildByTag(kContentTag);
}

void StoryStage::fadeIn(gv::LabelTTF* label, const std::string& text, double seconds) {
    // Both labels are stopped because the previous fade may be running on the other one: its final
    // call would unlock taps while the new text is still fading in.
    for (gv::LabelTTF* each : {scriptText_.get(), scriptFullText_.get()})
        if (each) each->stopAllActions();
    if (!label) {
        // Nothing to fade: taps must still count again.
        if (interpreter_) interpreter_->nextScriptEndFunction();
        return;
    }
    label->setString(text);
    label->setOpacity(0);
    label->runAction(gv::Sequence::create(gv::FadeTo::create(static_cast<float>(seconds), 255),
                                          gv::CallFunc::create([this] {
                                              if (interpreter_)
                                                  interpreter_->nextScriptEndFunction();
                                          })));
}

void StoryStage::showWindowText(const std::string& text, const std::optional<StoryNamePlate>& plate,
                                double fadeSeconds) {
    if (scriptNode_) scriptNode_->setVisible(true);
    if (scriptFullNode_) scriptFullNode_->setVisible(false);
    if (nameText_) {
        nameText_->setVisible(plate.has_value());
        if (plate) {
            nameText_->setTitleForState(plate->title, gv::ControlButton::State::Normal);
            nameText_->setPreferredSize({plate->width, nameText_->preferredSize().height});
        }
    }
    fadeIn(scriptText_.get(), text, fadeSeconds);
}

void StoryStage::showFullText(const std::string& text, double fadeSeconds) {
    if (scriptNode_) scriptNode_->setVisible(false);
    if (scriptFullNode_) scriptFullNode_->setVisible(true);
    fadeIn(scriptFullText_.get(), text, fadeSeconds);
}

void StoryStage::shake() {
    if (!screen_) return;
    // The targets are absolute, rest plus offset, so repeated shakes do not drift: with rest at
    // (20, 0) the screen goes to (32, 12), (14, -6), (28, 8), (10, -10) and back to (20, 0), in
    // 0.25 seconds.
    const gv::Vec2 rest = centringOffset();
    std::vector<gv::FiniteTimeAction*> moves;
    for (const gv::Vec2& move : kStoryShakeMoves)
        moves.push_back(gv::MoveTo::create(kStoryShakeMoveSeconds, rest + move));
    // A shake still running is replaced, starting again from rest. The tag limits the stop to the
    // shake, so the call that endOfScript schedules on the same node survives.
    screen_->stopActionByTag(kShakeTag);
    screen_->setPosition(rest);
    gv::Action* action = gv::Sequence::create(moves);
    action->setTag(kShakeTag);
    screen_->runAction(action);
}

void StoryStage::showChoices(const std::array<std::string, 3>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        gv::ControlButton* button = btnSelect_[i].get();
        if (!button) continue;
        // Visibility is set both ways, so a button hidden by an earlier choice with fewer texts
        // comes back.
        button->setVisible(!texts[i].empty());
        if (!texts[i].empty()) button->setTitleForState(texts[i], gv::ControlButton::State::Normal);
    }
    if (selectNode_) selectNode_->setVisible(true);
}

void StoryStage::hideChoices() {
    if (selectNode_) selectNode_->setVisible(false);
}

void StoryStage::playMusic(const std::string& path) {
    gv::AudioEngine::instance().playBackgroundMusic(path, true);
}

void StoryStage::stopMusic() {
    gv::AudioEngine::instance().stopBackgroundMusic();
}

void StoryStage::playSound(const std::string& path) {
    gv::AudioEngine::instance().playEffect(path);
}

void StoryStage::endOfScript() {
    // Deferred to the next frame: the script may run out while the screen is
    // still being built, before it has a scene to be replaced from.
    if (!screen_) return;
    screen_->runAction(gv::CallFunc::create([this] {
        // Calling an empty std::function throws, so a start without onEnd needs this test.
        if (onEnd_) onEnd_();
    }));
}

// id is the slot number given in loadSlot, which sectionEnded needs to play the section again.
void StoryStage::onAnimationSectionEnd(gv::AnimationNode*, const std::string&, int id) {
    if (interpreter_) interpreter_->sectionEnded(id);
}

}  // namespace glintvale

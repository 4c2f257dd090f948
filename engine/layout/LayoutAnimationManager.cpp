/*
 * Stored keyframe tracks are turned into chains of engine actions, and one named sequence plays at
 * a time. Starting one stops the previous, puts each animated property at its first keyframe and
 * runs one chain per track on the track's node. A separate timer on the root reports the end of
 * each round, so the root must be set before playing for an end to be reported. All these actions
 * share one tag, by which stopping finds them. A sequence must be added before its tracks.
 */
#include "layout/LayoutAnimationManager.h"

#include <algorithm>

#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "core/Log.h"

namespace gv {

namespace {

std::uint8_t channel(float v) {
    // Clamping comes first because converting an out-of-range float to an 8-bit integer is
    // undefined. 300 gives 255, and 127.9 is cut to 127.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

void applyValue(Node* node, TimelineProperty property, const std::array<float, 3>& v) {
    switch (property) {
        case TimelineProperty::Position:
            node->setPosition(v[0], v[1]);
            break;
        case TimelineProperty::Scale:
            node->setScale(v[0], v[1]);
            break;
        case TimelineProperty::Rotation:
            node->setRotation(v[0]);
            break;
        case TimelineProperty::Opacity:
            node->setOpacity(channel(v[0]));
            break;
        case TimelineProperty::Visible:
            node->setVisible(v[0] != 0);
            break;
        case TimelineProperty::Color:
            node->setColor(Color3B{channel(v[0]), channel(v[1]), channel(v[2])});
            break;
    }
}

FiniteTimeAction* setAction(TimelineProperty property, const std::array<float, 3>& v) {
    // The value is captured by copy, so the action does not depend on the keyframe's storage.
    return CallFuncN::create([property, v](Node* node) { applyValue(node, property, v); });
}

// The move from keyframe `from` to keyframe `to`. Rotation turns by the
// difference, so a track from 0 to 360 spins a whole turn.
ActionInterval* tweenAction(TimelineProperty property, const TimelineKeyframe& from,
                            const TimelineKeyframe& to) {
    float d = to.time - from.time;
    const auto& v = to.value;
    switch (property) {
        case TimelineProperty::Position:
            return MoveTo::create(d, Vec2(v[0], v[1]));
        case TimelineProperty::Scale:
            return ScaleTo::create(d, v[0], v[1]);
        case TimelineProperty::Rotation:
            // The sign and size of the difference are kept: from 350 to 10 turns back by 340
            // degrees, not forward by 20.
            return RotateBy::create(d, v[0] - from.value[0]);
        case TimelineProperty::Opacity:
            return FadeTo::create(d, channel(v[0]));
        case TimelineProperty::Color:
            return TintTo::create(d, Color3B{channel(v[0]), channel(v[1]), channel(v[2])});
        case TimelineProperty::Visible:
            break;  // always instant
    }
    return DelayTime::create(d);
}

FiniteTimeAction* eased(ActionInterval* tween, TimelineEasing easing) {
    switch (easing) {
        case TimelineEasing::In:
            return EaseIn::create(tween, 2);
        case TimelineEasing::Out:
            return EaseOut::create(tween, 2);
        case TimelineEasing::InOut:
            return EaseInOut::create(tween, 2);
        case TimelineEasing::BackOut:
            return EaseBackOut::create(tween);
        case TimelineEasing::ElasticOut:
            return EaseElasticOut::create(tween);
        case TimelineEasing::Linear:
        case TimelineEasing::Instant:
            break;
    }
    return tween;
}

}  // namespace

void LayoutAnimationManager::addSequence(const std::string& name, float length, bool loop) {
    sequences_.push_back(Timeline{name, length, loop, {}});
}

bool LayoutAnimationManager::hasSequence(const std::string& name) const {
    return find(name) != nullptr;
}

float LayoutAnimationManager::sequenceLength(const std::string& name) const {
    const Timeline* s = find(name);
    return s ? s->length : 0;
}

void LayoutAnimationManager::addTrack(const std::string& sequence, Node* node,
                                      TimelineProperty property,
                                      std::vector<TimelineKeyframe> keyframes) {
    // Picks the first sequence of that name, as find does, but needs write access to it.
    auto s = std::find_if(sequences_.begin(), sequences_.end(),
                          [&](const Timeline& q) { return q.name == sequence; });
    // Empty tracks are dropped here because runSequence takes the first and last keyframe of each
    // track unchecked.
    if (s == sequences_.end() || keyframes.empty()) return;
    s->tracks.push_back(Track{node, property, std::move(keyframes)});
    // A node with several tracks gets one entry. The reference held as the value keeps the raw
    // pointer used as the key valid.
    animated_.try_emplace(node, node);
}

const LayoutAnimationManager::Timeline* LayoutAnimationManager::find(
    const std::string& name) const {
    for (const auto& s : sequences_)
        if (s.name == name) return &s;
    return nullptr;
}

bool LayoutAnimationManager::runSequence(const std::string& name) {
    const Timeline* s = find(name);
    if (!s) {
        logLine("layout timelines: no sequence named '" + name + "'");
        return false;
    }
    // Must come before running_ is set, since stop clears it.
    stop();
    running_ = name;
    bool loop = s->loop && s->length > 0;  // a loop of no length would never end a frame
    for (const auto& track : s->tracks) {
        const auto& keys = track.keyframes;
        // At once, so the first frame already shows it; again at each round.
        applyValue(track.node, track.property, keys.front().value);
        // The reset matters most for rotation, which is relative: a looping track from 0 to 90
        // would otherwise go on from 90 to 180 in its second round.
        std::vector<FiniteTimeAction*> steps{setAction(track.property, keys.front().value)};
        if (keys.front().time > 0) steps.push_back(DelayTime::create(keys.front().time));
        // The steps add up to the last keyframe's time. Keyframes at 0.5, 1 and 1.5, the last one
        // Instant, give a wait of 0.5, a tween of 0.5, then a wait of 0.5 and a jump.
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (keys[i].easing == TimelineEasing::Instant) {
                steps.push_back(DelayTime::create(keys[i].time - keys[i - 1].time));
                steps.push_back(setAction(track.property, keys[i].value));
            } else {
                steps.push_back(
                    eased(tweenAction(track.property, keys[i - 1], keys[i]), keys[i].easing));
            }
        }
        // Pads the round to the sequence's length, so that all tracks and the root's timer repeat
        // together. A track ending at 1.5 in a loop of length 2 waits another 0.5.
        if (loop && keys.back().time < s->length)
            steps.push_back(DelayTime::create(s->length - keys.back().time));
        Action* action = Sequence::create(steps);
        if (loop) action = RepeatForever::create(static_cast<ActionInterval*>(action));
        // The tag goes on the outermost action, after any loop wrapping, because that is the one
        // handed to the node.
        action->setTag(kActionTag);
        track.node->runAction(action);
    }
    if (root_) {
        // Holds this manager while the sequence runs, so a self-playing
        // layout needs no other owner of it.
        RefPtr<LayoutAnimationManager> self(this);
        // The manager holds the root and this action holds the manager, so while a loop runs they
        // keep each other alive until the action is removed.
        ActionInterval* round =
            Sequence::create(DelayTime::create(s->length),
                             CallFunc::create([self, name] { self->sequenceEnded(name); }));
        Action* end = loop ? static_cast<Action*>(RepeatForever::create(round)) : round;
        end->setTag(kActionTag);
        root_->runAction(end);
    }
    return true;
}

void LayoutAnimationManager::sequenceEnded(const std::string& name) {
    const Timeline* s = find(name);
    // Uses the same loop test as runSequence, so a looping sequence of zero length ends after one
    // round. The name is cleared before the callback, which may start another sequence whose name
    // must then stay.
    if (!(s && s->loop && s->length > 0)) running_.clear();
    if (endCallback_) endCallback_(name);
}

// Properties keep the values they have reached, and the end callback is not called.
void LayoutAnimationManager::stop() {
    running_.clear();
    // Repeats until no tagged action is left, since a node with a position and an opacity track
    // carries two actions with the same tag.
    auto stopOn = [](Node* node) {
        while (node->getActionByTag(kActionTag)) node->stopActionByTag(kActionTag);
    };
    for (auto& [node, kept] : animated_) stopOn(node);
    // The root may have no track of its own, yet it carries the end timer, which would otherwise
    // still report the stopped sequence.
    if (root_) stopOn(root_);
}

}  // namespace gv

// Key-framed timelines of one layout document: named sequences, each a set
// of tracks (one property of one node), played with the engine's actions.
// The manager holds its nodes; a running sequence holds the manager (through
// the root's end-of-sequence action), so a self-playing layout needs no
// owner of its manager.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"
#include "scene/Node.h"

namespace gv {

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color };
// How a track reaches a keyframe from the one before it; Instant holds the
// previous value and jumps at the keyframe's time.
enum class TimelineEasing { Linear, In, Out, InOut, BackOut, ElasticOut, Instant };

struct TimelineKeyframe {
    float time = 0;
    // Position / scale: x, y; rotation, opacity, visible (0 or 1): [0];
    // colour: r, g, b.
    std::array<float, 3> value{};
    TimelineEasing easing = TimelineEasing::Linear;
};

class LayoutAnimationManager : public Ref {
public:
    static LayoutAnimationManager* create() { return createAutoreleased<LayoutAnimationManager>(); }
    bool init() { return true; }
    // The document root; it carries the action that ends each sequence.
    void setRoot(Node* root) { root_ = root; }

    void addSequence(const std::string& name, float length, bool loop);
    bool hasSequence(const std::string& name) const;
    float sequenceLength(const std::string& name) const;  // 0 for an unknown one
    // Keyframes sorted by time; the sequence must exist.
    void addTrack(const std::string& sequence, Node* node, TimelineProperty property,
                  std::vector<TimelineKeyframe> keyframes);

    // Stops whatever sequence runs and starts `name` from its beginning: every
    // animated property first takes its first keyframe's value. False (and a
    // log line) for an unknown name.
    bool runSequence(const std::string& name);
    // Stops the running sequence where it is.
    void stop();
    // Empty when none runs.
    const std::string& runningSequence() const { return running_; }
    // Told the sequence's name each time one reaches its length (every round
    // of a looping sequence).
    void setSequenceEndCallback(std::function<void(const std::string&)> callback) {
        endCallback_ = std::move(callback);
    }

    // The tag of every action a timeline runs.
    static constexpr int kActionTag = 0x71e1;

private:
    struct Track {
        RefPtr<Node> node;
        TimelineProperty property;
        std::vector<TimelineKeyframe> keyframes;
    };
    struct Timeline {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<Track> tracks;
    };

    const Timeline* find(const std::string& name) const;
    void sequenceEnded(const std::string& name);

    RefPtr<Node> root_;
    std::vector<Timeline> sequences_;
    // Every node with a track, for stopping.
    std::unordered_map<Node*, RefPtr<Node>> animated_;
    std::string running_;
    std::function<void(const std::string&)> endCallback_;
};

}  // namespace gv

// A node that plays one ".sam" file: each part of the file is a joint node
// holding a sprite, and the sections advance with the node's scheduler, so
// pausing the node pauses the animation.
#pragma once

#include <string>
#include <vector>

#include "anim/AnimationData.h"
#include "scene/Node.h"

namespace gv {

class AnimationNode;
class Sprite;

class AnimationListener {
public:
    virtual ~AnimationListener() = default;
    // A section played to its end: once per play, or once per round of a
    // looping section. The listener may play another section from here.
    virtual void onAnimationSectionEnd(AnimationNode* node, const std::string& section, int id) = 0;
};

class AnimationNode : public Node {
public:
    // Loads `path` through the animation cache (with `resolver` for its
    // pictures when this is the file's first load). A file that cannot be
    // loaded still gives a node: it shows nothing and ignores every section.
    static AnimationNode* create(const std::string& path, int id = 0,
                                 AnimationListener* listener = nullptr,
                                 PictureResolver resolver = {}) {
        return createAutoreleased<AnimationNode>(path, id, listener, std::move(resolver));
    }
    using Node::init;
    bool init(const std::string& path, int id, AnimationListener* listener,
              PictureResolver resolver);

    // Until a section plays, every part shows its rest pose.
    // Starts the section from its first frame, replacing whatever played. An
    // unknown name logs one line and the node holds its present pose.
    void playSection(const std::string& name);
    // The section playing or held at its end; empty when none.
    const std::string& currentSection() const;
    // Seconds into the current section.
    float sectionTime() const { return time_; }

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    AnimationListener* listener() const { return listener_; }
    void setListener(AnimationListener* listener) { listener_ = listener; }
    const std::string& path() const { return path_; }
    bool isLoaded() const { return data_ != nullptr; }

    // The joint node of a part (its position, rotation, scale and opacity)
    // and the sprite showing its picture; null for an unknown part.
    Node* partNode(const std::string& part) const;
    Sprite* partSprite(const std::string& part) const;

    void update(float dt) override;

private:
    struct PartView {
        Node* joint;  // held by its parent as a child
        Sprite* sprite;
        int picture;
    };
    void showPose();
    int partIndex(const std::string& part) const;

    std::string path_;
    int id_ = 0;
    AnimationListener* listener_ = nullptr;
    RefPtr<AnimationData> data_;
    std::vector<PartView> parts_;
    const AnimationSection* section_ = nullptr;
    float time_ = 0;
    bool ended_ = false;
};

}  // namespace gv

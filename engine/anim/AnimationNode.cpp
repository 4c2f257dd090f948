/*
 * Builds a tree of joints and sprites from loaded animation data and poses it frame by frame. init
 * makes one joint with one sprite per part, playSection picks a section and rewinds the clock, and
 * update moves the clock on and has showPose write the sampled values into the nodes. parts_ is
 * filled in the order of data_->parts(), so one index serves both lists.
 */
#include "anim/AnimationNode.h"

#include <algorithm>
#include <cmath>

#include "anim/AnimationCache.h"
#include "core/Log.h"
#include "scene/Sprite.h"

namespace gv {

namespace {
// Float sums of frame times land a hair short of a section's length.
constexpr float kEndSlack = 1e-4f;
}  // namespace

bool AnimationNode::init(const std::string& path, int id, AnimationListener* listener,
                         PictureResolver resolver) {
    path_ = path;
    id_ = id;
    listener_ = listener;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    data_ = AnimationCache::instance().load(path, resolver);
    if (data_) {
        parts_.reserve(data_->parts().size());
        for (const AnimationPart& part : data_->parts()) {
            Node* joint = Node::create();
            joint->setName(part.name);
            joint->setCascadeOpacityEnabled(true);
            joint->setCascadeColorEnabled(true);
            Sprite* sprite = Sprite::create();
            sprite->setAnchorPoint(part.anchor);
            sprite->setVisible(false);
            joint->addChild(sprite, 0);
            // A parent index names an earlier part, so its joint is already in parts_ when the
            // child needs it.
            Node* parent = part.parent < 0 ? this : parts_[part.parent].joint;
            parent->addChild(joint, part.z);
            parts_.push_back({joint, sprite, -1});
        }
        showPose();
    }
    scheduleUpdate();
    return true;
}

void AnimationNode::playSection(const std::string& name) {
    if (!data_) return;  // the failed load was reported
    const AnimationSection* section = data_->section(name);
    if (!section) {
        logLine("animation " + path_ + ": no section '" + name + "'");
        // Dropping the section without calling showPose leaves the nodes as they stand, and the
        // next update unschedules itself.
        section_ = nullptr;
        return;
    }
    section_ = section;
    time_ = 0;
    ended_ = false;
    showPose();
    // update unschedules itself once a section has ended, so each play has to ask for frames
    // again.
    scheduleUpdate();
}

const std::string& AnimationNode::currentSection() const {
    static const std::string none;
    return section_ ? section_->name : none;
}

void AnimationNode::update(float dt) {
    // An ended or empty section asks for no more frames.
    if (!section_ || ended_) return unscheduleUpdate();
    time_ += dt;
    const float length = section_->length;
    if (time_ < length - kEndSlack) return showPose();
    if (section_->loop && length > 0) {
        // The overshoot carries into the next round: with length 0.5, a time of 0.6 goes on at
        // 0.1. The max covers a time inside kEndSlack, where the difference is slightly negative.
        time_ = std::fmod(std::max(time_ - length, 0.f), length);
    } else {
        // A looping section of zero length also ends here, as fmod by zero would give NaN.
        time_ = length;
        ended_ = true;
    }
    showPose();
    if (!listener_) return;
    RefPtr<AnimationNode> keepAlive(this);  // the listener may remove this node
    std::string name = section_->name;
    // Called last, with time and pose settled, so a section the listener starts is not
    // overwritten.
    listener_->onAnimationSectionEnd(this, name, id_);
}

void AnimationNode::showPose() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        PartPose pose = section_ ? data_->pose(*section_, i, time_) : data_->parts()[i].rest;
        PartView& view = parts_[i];
        view.joint->setPosition(pose.position);
        view.joint->setRotation(pose.rotation);
        view.joint->setScale(pose.scale.x, pose.scale.y);
        view.joint->setOpacity(static_cast<std::uint8_t>(std::lround(pose.opacity)));
        // The sprite is touched only when the index changes, so a texture set from outside through
        // partSprite stays until then.
        if (pose.picture == view.picture) continue;
        view.picture = pose.picture;
        const AnimationPicture* picture =
            pose.picture >= 0 ? &data_->pictures()[pose.picture] : nullptr;
        if (picture && picture->texture) {
            view.sprite->setTexture(picture->texture.get(), true);
            view.sprite->setTextureRect(picture->shownRect);
            view.sprite->setVisible(true);
        } else {
            view.sprite->setVisible(false);
        }
    }
}

int AnimationNode::partIndex(const std::string& part) const {
    if (!data_) return -1;
    const auto& parts = data_->parts();
    auto it = std::find_if(parts.begin(), parts.end(),
                           [&](const AnimationPart& p) { return p.name == part; });
    return it == parts.end() ? -1 : static_cast<int>(it - parts.begin());
}

Node* AnimationNode::partNode(const std::string& part) const {
    int i = partIndex(part);
    return i < 0 ? nullptr : parts_[i].joint;
}

Sprite* AnimationNode::partSprite(const std::string& part) const {
    int i = partIndex(part);
    return i < 0 ? nullptr : parts_[i].sprite;
}

}  // namespace gv

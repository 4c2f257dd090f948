// The base of every action. An action changes its target node over time (or
// at once) and is driven by the ActionManager with the frame's delta time.
#pragma once

#include "core/Ref.h"

namespace gv {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to `target` and resets its progress.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once the action is done or removed; the target is forgotten.
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    // Advances by dt seconds of game time.
    virtual void step(float dt) = 0;
    // A fresh copy, not started (sequences and repeats run copies).
    virtual Action* clone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;  // not retained: the manager keeps the node alive
    int tag_ = kInvalidTag;
};

}  // namespace gv

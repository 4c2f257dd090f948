// Runs the actions of every node. Owned by the director; nodes reach it
// through runAction / stopAction.
#pragma once

#include <vector>

#include "actions/Action.h"
#include "core/Ref.h"

namespace gv {

class ActionManager {
public:
    ~ActionManager();
    // Starts `action` on `target`; a paused target's actions wait until it
    // is resumed. The manager retains both until the action ends.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    // Whether any action would step in the next update (not paused, not
    // removed, including those added during this one).
    bool hasRunningActions() const;
    // Steps every running action; finished ones are stopped and dropped.
    // Actions added during the update start stepping in the next one.
    void update(float dt);
    void clear();

private:
    // Stops and drops removed entries, unless an update is under way.
    void sweep();

    struct Entry {
        RefPtr<Action> action;
        RefPtr<Node> target;
        bool paused = false;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    bool updating_ = false;
};

}  // namespace gv

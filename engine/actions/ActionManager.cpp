#include "actions/ActionManager.h"

#include <algorithm>

#include "scene/Node.h"

namespace gv {

// Removal only marks entries; sweep() stops and drops them once no update is
// walking the lists, so an action may remove itself (or its target's whole
// set) from inside its own step.

ActionManager::~ActionManager() {
    clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->startWithTarget(target);
    (updating_ ? added_ : entries_).push_back(Entry{action, target, paused});
}

void ActionManager::removeAction(Action* action) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.action == action) e.removed = true;
    sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.removed && e.target == target && e.action->tag() == tag) {
                e.removed = true;
                sweep();
                return;
            }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.target == target) e.removed = true;
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto* list : {&entries_, &added_})
        for (const auto& e : *list)
            if (!e.removed && e.target == target && e.action->tag() == tag) return e.action;
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    std::size_t n = 0;
    for (const auto* list : {&entries_, &added_})
        for (const auto& e : *list)
            if (!e.removed && e.target == target) ++n;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.target == target) e.paused = false;
}

bool ActionManager::hasRunningActions() const {
    for (const auto* list : {&entries_, &added_})
        for (const auto& e : *list)
            if (!e.removed && !e.paused) return true;
    return false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Index loop over a list that does not grow meanwhile (additions go to
    // added_), so the entry stays put while its action runs game code.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.removed || e.paused) continue;
        e.action->step(dt);
        if (e.action->isDone()) e.removed = true;
    }
    updating_ = false;
    sweep();
    for (auto& e : added_) entries_.push_back(std::move(e));
    added_.clear();
}

void ActionManager::clear() {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list) e.removed = true;
    sweep();
}

void ActionManager::sweep() {
    if (updating_) return;
    std::vector<Entry> gone;
    for (auto* list : {&entries_, &added_}) {
        auto keep = std::stable_partition(list->begin(), list->end(),
                                          [](const Entry& e) { return !e.removed; });
        std::move(keep, list->end(), std::back_inserter(gone));
        list->erase(keep, list->end());
    }
    // Stopped after the lists are settled: stop() may reach back in here.
    for (auto& e : gone) e.action->stop();
}

}  // namespace gv

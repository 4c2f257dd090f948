#include "ui/TouchDispatcher.h"

#include <algorithm>

#include "scene/Node.h"

namespace gv {

void TouchDispatcher::addHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) return;
    removeHandler(handler);  // registering again counts as the latest registration
    entries_.push_back({handler, priority, swallows, nextOrder_++});
    sortEntries();
}

// Claims of a removed handler stay in claims_ but name a registration that no
// longer exists, so the handler hears nothing more of its touches.
void TouchDispatcher::removeHandler(TouchHandler* handler) {
    std::erase_if(entries_, [handler](const Entry& e) { return e.handler == handler; });
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
    for (auto& e : entries_)
        if (e.handler == handler) e.priority = priority;
    sortEntries();
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [handler](const Entry& e) { return e.handler == handler; });
}

TouchHandler* TouchDispatcher::liveHandler(unsigned order) const {
    for (const auto& e : entries_)
        if (e.order == order) return e.handler;
    return nullptr;
}

void TouchDispatcher::sortEntries() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order > b.order;
    });
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    if (touches_.count(id)) touchCancelled(id, location);  // the platform lost an end
    if (!dispatchEvents_) return;
    Touch touch{id, location, location, location};
    touches_[id] = touch;
    std::vector<unsigned> claims;
    // Handlers may come and go while they are asked: walk a copy and skip
    // any registration that has ended in the meantime.
    const std::vector<Entry> asked = entries_;
    for (const Entry& e : asked) {
        TouchHandler* handler = liveHandler(e.order);
        if (!handler) continue;
        Node* node = handler->touchNode();
        if (node && !node->isVisibleInTree()) continue;
        if (!handler->onTouchBegan(touch)) continue;
        claims.push_back(e.order);
        if (e.swallows) break;
    }
    if (!touches_.count(id)) return;  // the dispatcher was cleared meanwhile
    if (claims.empty())
        touches_.erase(id);
    else
        claims_[id] = std::move(claims);
}

void TouchDispatcher::deliver(int id, Vec2 location, void (TouchHandler::*event)(const Touch&),
                              bool finishes) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.previousLocation = it->second.location;
    it->second.location = location;
    const Touch touch = it->second;
    const std::vector<unsigned> claimers = claims_[id];
    if (finishes) {
        touches_.erase(id);
        claims_.erase(id);
    }
    for (unsigned order : claimers)
        if (TouchHandler* handler = liveHandler(order)) (handler->*event)(touch);
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    deliver(id, location, &TouchHandler::onTouchMoved, false);
}

void TouchDispatcher::touchEnded(int id, Vec2 location) {
    deliver(id, location, &TouchHandler::onTouchEnded, true);
}

void TouchDispatcher::touchCancelled(int id, Vec2 location) {
    deliver(id, location, &TouchHandler::onTouchCancelled, true);
}

void TouchDispatcher::clear() {
    dispatchEvents_ = true;
    entries_.clear();
    touches_.clear();
    claims_.clear();
}

}  // namespace gv

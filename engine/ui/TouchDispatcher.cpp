/*
 * Turns platform touch events into calls on registered handlers. The start of a touch walks the
 * sorted registrations and records which of them claimed it; later events go only to those
 * claimers, through one shared delivery path. Claims hold registration numbers rather than
 * pointers and are looked up again just before each call, so handlers may register, unregister or
 * clear the dispatcher from inside a callback. Loops that call handlers therefore walk copies, and
 * the shared maps are updated before claimers are called.
 */
#include "ui/TouchDispatcher.h"

#include <algorithm>

#include "core/Director.h"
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

// Keeps the registration number, so touches already claimed stay claimed; registering again would
// end those claims.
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
    // Numbers are unique, so no two entries tie: priority -128 number 3, priority 0 number 5 and
    // priority 0 number 7 are asked as 3, 7, 5.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order > b.order;
    });
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    Director::instance().setNeedsFrame();  // what a touch does shows in the next frame
    // Runs before the dispatch check, so the old claimers hear their cancel even while new touches
    // are turned off.
    if (touches_.count(id)) touchCancelled(id, location);  // the platform lost an end
    if (!dispatchEvents_) return;
    Touch touch{id, location, location, location};
    // Stored before anyone is asked, so that its absence after the loop reveals a clear() made by
    // a handler.
    touches_[id] = touch;
    std::vector<unsigned> claims;
    // Handlers may come and go while they are asked: walk a copy and skip
    // any registration that has ended in the meantime.
    const std::vector<Entry> asked = entries_;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        TouchHandler* handler = liveHandler(asked[i].order);
        if (!handler) continue;
        Node* node = handler->touchNode();
        if (node && !node->isTouchableAt(location)) continue;
        if (!handler->onTouchBegan(touch)) continue;
        claims.push_back(asked[i].order);
        if (asked[i].swallows) {
            // Without a node there is no ancestor chain to search, so a swallowing handler with a
            // null node gets no watchers.
            if (node) askWatchers(asked, i + 1, node, touch, claims);
            break;
        }
    }
    if (!touches_.count(id)) return;  // the dispatcher was cleared meanwhile
    if (claims.empty())
        touches_.erase(id);
    else
        claims_[id] = std::move(claims);
}

void TouchDispatcher::askWatchers(const std::vector<Entry>& asked, std::size_t from,
                                  const Node* claimed, const Touch& touch,
                                  std::vector<unsigned>& claims) {
    for (std::size_t i = from; i < asked.size(); ++i) {
        TouchHandler* handler = liveHandler(asked[i].order);
        Node* node = handler ? handler->touchNode() : nullptr;
        if (!node || !node->isTouchableAt(touch.location)) continue;
        bool around = false;
        // Starts at the parent, so a later handler sharing the claimer's own node does not count
        // as around it.
        for (const Node* p = claimed->parent(); p && !around; p = p->parent()) around = p == node;
        if (around && handler->onDescendantTouchBegan(touch)) claims.push_back(asked[i].order);
    }
}

bool TouchDispatcher::isClaimedBy(int id, unsigned order) const {
    auto it = claims_.find(id);
    return it != claims_.end() &&
           std::find(it->second.begin(), it->second.end(), order) != it->second.end();
}

void TouchDispatcher::takeOver(int id, TouchHandler* handler) {
    auto it = claims_.find(id);
    auto touch = touches_.find(id);
    if (it == claims_.end() || touch == touches_.end()) return;
    auto kept = std::find_if(it->second.begin(), it->second.end(),
                             [&](unsigned order) { return liveHandler(order) == handler; });
    if (kept == it->second.end()) return;
    std::vector<unsigned> others = it->second;
    std::erase(others, *kept);
    // Narrowed before the cancels go out, so a move being delivered right now skips the handlers
    // that lost the touch.
    it->second = {*kept};
    // A copy, since a cancelled handler may clear the dispatcher and erase the stored touch.
    const Touch now = touch->second;
    for (unsigned order : others)
        if (TouchHandler* other = liveHandler(order)) other->onTouchCancelled(now);
}

void TouchDispatcher::deliver(int id, Vec2 location, void (TouchHandler::*event)(const Touch&),
                              bool finishes) {
    Director::instance().setNeedsFrame();
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // After an event at (10, 20), a move to (14, 20) carries previous (10, 20) and location (14,
    // 20); the start stays as it was.
    it->second.previousLocation = it->second.location;
    it->second.location = location;
    const Touch touch = it->second;
    const std::vector<unsigned> claimers = claims_[id];
    // Forgotten before the handlers run, so takeOver does nothing during an end or cancel, and the
    // claim check below applies to moves only.
    if (finishes) {
        touches_.erase(id);
        claims_.erase(id);
    }
    for (unsigned order : claimers) {
        // One that was taken over during this event hears no more of it.
        if (!finishes && !isClaimedBy(id, order)) continue;
        if (TouchHandler* handler = liveHandler(order)) (handler->*event)(touch);
    }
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

// Claimers get no cancel. The registration counter runs on, so numbers still held by a loop in
// progress cannot match a handler added afterwards.
void TouchDispatcher::clear() {
    dispatchEvents_ = true;
    entries_.clear();
    touches_.clear();
    claims_.clear();
}

}  // namespace gv

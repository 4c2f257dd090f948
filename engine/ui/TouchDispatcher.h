// Targeted touch dispatch. Handlers are asked in order of priority (a lower
// number first; at equal priority the one registered last goes first). A
// handler whose node, or any ancestor of it, is invisible is skipped, and so is
// one whose node a clipping ancestor hides at that point. A handler that claims
// a touch at its start gets its moves and its end; if it swallows, no later
// handler is asked about that touch, except the watchers around the claimer's
// node (see onDescendantTouchBegan): a scroll view sees the touches its
// buttons take, and takes one over when it turns into a drag.
#pragma once

#include <map>
#include <vector>

#include "core/Geometry.h"

namespace gv {

class Node;

namespace touch_priority {
constexpr int kMessageBox = -100000;  // the message box above everything
constexpr int kMenu = -128;           // menus and image buttons
constexpr int kLayer = 0;             // layers that take touches
}  // namespace touch_priority

struct Touch {
    int id = 0;
    Vec2 location;          // world (design) coordinates
    Vec2 previousLocation;  // where the previous event of this touch was
    Vec2 startLocation;     // where it began
};

class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    // Return true to claim the touch.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    // A handler further down the order swallowed this touch for a node inside
    // this handler's node. Return true to watch it: its moves and end come
    // here too, and the watcher may take it over (TouchDispatcher::takeOver).
    virtual bool onDescendantTouchBegan(const Touch& /*touch*/) { return false; }
    // The node whose visibility decides whether the handler is asked.
    virtual Node* touchNode() = 0;
};

class TouchDispatcher {
public:
    void addHandler(TouchHandler* handler, int priority, bool swallows);
    void removeHandler(TouchHandler* handler);
    void setPriority(TouchHandler* handler, int priority);
    bool hasHandler(const TouchHandler* handler) const;

    // Entry points from the platform (world coordinates).
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    void clear();

    // `handler`, one of the touch's claimers, keeps it alone: every other
    // claimer gets onTouchCancelled and hears no more of it.
    void takeOver(int id, TouchHandler* handler);

    // While off, new touches reach nobody (a screen change is fading);
    // touches already claimed still get their moves and ends.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchingEvents() const { return dispatchEvents_; }

private:
    bool dispatchEvents_ = true;
    struct Entry {
        TouchHandler* handler;
        int priority;
        bool swallows;
        unsigned order;  // registration counter; identifies this registration
    };
    // The handler of a live registration, or null once it was removed.
    TouchHandler* liveHandler(unsigned order) const;
    // Asks the handlers after `from` in `asked` whose node holds `claimed` to
    // watch the touch; adds those that do to `claims`.
    void askWatchers(const std::vector<Entry>& asked, std::size_t from, const Node* claimed,
                     const Touch& touch, std::vector<unsigned>& claims);
    bool isClaimedBy(int id, unsigned order) const;
    // Sends one event of a claimed touch to its claimers (still registered).
    void deliver(int id, Vec2 location, void (TouchHandler::*event)(const Touch&), bool finishes);

    std::vector<Entry> entries_;  // in asking order
    unsigned nextOrder_ = 0;
    std::map<int, Touch> touches_;
    std::map<int, std::vector<unsigned>> claims_;  // touch id → claiming registrations
    void sortEntries();
};

}  // namespace gv

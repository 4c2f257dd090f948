/*
 * Drives a TouchDispatcher with recording handlers and checks who hears which event, and in what
 * order. A test registers probes with a priority and a swallow flag, feeds touches in through
 * tap() or the dispatcher's own calls, and compares the joined log with one expected string. The
 * fixture's log is shared by reference with its probes, so the string shows the order across
 * handlers as well as within one. Callbacks on a probe run in the middle of dispatch, which is how
 * tests remove, add, destroy or take over while a touch is being delivered.
 */
#include "ui/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Ref.h"
#include "scene/Node.h"

namespace {

using gv::Node;
using gv::RefPtr;
using gv::Touch;
using gv::TouchDispatcher;
using gv::TouchHandler;
using gv::Vec2;

// Records every event as "name:event" into a shared log. Its node sits in a
// parent, so hiding the parent hides it from dispatch.
class Probe : public TouchHandler {
public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {
        parent_->addChild(node_);
    }
    bool onTouchBegan(const Touch& touch) override {
        log_.push_back(name_ + ":began");
        // Runs before `claims` is read, so a callback can decide the answer for the very touch it
        // is given.
        if (onBegan) onBegan(touch);
        return claims;
    }
    void onTouchMoved(const Touch& touch) override {
        log_.push_back(name_ + ":moved");
        if (onMoved) onMoved(touch);
    }
    void onTouchEnded(const Touch& touch) override {
        log_.push_back(name_ + ":ended");
        // The callback may delete this probe, so no member may be used after it.
        if (onEnded) onEnded(touch);
    }
    void onTouchCancelled(const Touch&) override { log_.push_back(name_ + ":cancelled"); }
    bool onDescendantTouchBegan(const Touch&) override {
        log_.push_back(name_ + ":watch");
        return watches;
    }
    Node* touchNode() override { return node_.get(); }

    bool claims = true;
    bool watches = false;
    std::function<void(const Touch&)> onBegan, onMoved, onEnded;
    // Public so that tests can hide it or hang it under another probe's node. The constructor body
    // uses both nodes, which their initialisers have made by then.
    RefPtr<Node> parent_ = Node::create();

private:
    std::string name_;
    std::vector<std::string>& log_;
    RefPtr<Node> node_ = Node::create();
};

std::string joined(const std::vector<std::string>& log) {
    std::string out;
    // The space goes in only once something is there: no leading blank, and an empty log gives "".
    for (const auto& entry : log) out += (out.empty() ? "" : " ") + entry;
    return out;
}

class TouchDispatcherTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the probes still hold their nodes while
    // the pool drains.
    void TearDown() override { gv::ReleasePool::instance().drain(); }
    Probe& probe(const std::string& name) {
        // Held by pointer so that a probe keeps its address when the vector grows; the dispatcher
        // and the tests' references rely on that.
        probes_.push_back(std::make_unique<Probe>(name, log));
        return *probes_.back();
    }
    // One tap: began, moved, ended at the same place.
    std::string tap(int id = 1) {
        // Clearing first makes the result cover this tap alone, so a test can tap repeatedly.
        log.clear();
        dispatcher.touchBegan(id, {10, 10});
        dispatcher.touchMoved(id, {11, 11});
        dispatcher.touchEnded(id, {11, 11});
        return joined(log);
    }

    TouchDispatcher dispatcher;
    std::vector<std::string> log;
    // Declared after `log` and so destroyed before it, since each probe refers to the log.
    std::vector<std::unique_ptr<Probe>> probes_;
};

struct Registration {
    const char* name;
    int priority;
    bool swallows;
    bool claims;
    // Applied to the probe's parent, never to the node the dispatcher is given.
    bool visible;
};

struct DispatchCase {
    const char* what;
    std::vector<Registration> registrations;  // in order of registration
    const char* events;                       // of one tap
};

TEST_F(TouchDispatcherTest, AsksInPriorityOrderAndDeliversToClaimers) {
    const DispatchCase cases[] = {
        {"a lower number is asked first",
         {{"a", 0, true, true, true}, {"b", -10, true, true, true}},
         "b:began b:moved b:ended"},
        {"at equal priority the later registration is asked first",
         {{"a", -128, true, true, true}, {"b", -128, true, true, true}},
         "b:began b:moved b:ended"},
        {"a handler that declines passes the touch on",
         {{"a", -5, true, false, true}, {"b", 0, true, true, true}},
         "a:began b:began b:moved b:ended"},
        {"a claimer that does not swallow lets later handlers claim too",
         {{"a", 0, false, true, true}, {"b", 5, true, true, true}},
         "a:began b:began a:moved b:moved a:ended b:ended"},
        {"a node with an invisible ancestor is not asked",
         {{"a", -5, true, true, false}, {"b", 0, true, true, true}},
         "b:began b:moved b:ended"},
        {"an unclaimed touch gets no moves or end",
         {{"a", 0, true, false, true}, {"b", 1, false, false, true}},
         "a:began b:began"},
    };
    for (const auto& c : cases) {
        // Goes before probes_.clear(), so that the dispatcher lets go of the last row's probes
        // before they are destroyed.
        dispatcher.clear();
        probes_.clear();
        for (const auto& r : c.registrations) {
            Probe& p = probe(r.name);
            p.claims = r.claims;
            p.parent_->setVisible(r.visible);
            dispatcher.addHandler(&p, r.priority, r.swallows);
        }
        EXPECT_EQ(tap(), c.events) << c.what;
    }
}

TEST_F(TouchDispatcherTest, ChangingPriorityReordersAndRegisteringAgainCountsAsLatest) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    dispatcher.addHandler(&a, 0, true);
    dispatcher.addHandler(&b, 0, true);
    // At equal priority b, registered later, would be asked first; -1 puts a ahead, and a
    // swallows.
    dispatcher.setPriority(&a, -1);
    EXPECT_EQ(tap(), "a:began a:moved a:ended");
    // Now both stand at -1 and b counts as the later one, so b is asked first and a hears nothing,
    // though it stays registered.
    dispatcher.addHandler(&b, -1, true);
    EXPECT_EQ(tap(), "b:began b:moved b:ended");
    EXPECT_TRUE(dispatcher.hasHandler(&a));
    dispatcher.removeHandler(&a);
    EXPECT_FALSE(dispatcher.hasHandler(&a));
}

TEST_F(TouchDispatcherTest, HandlersRemovedDuringDispatchHearNoMore) {
    Probe& first = probe("first");
    Probe& second = probe("second");
    Probe& later = probe("later");
    // Registered in the reverse of the asking order, so only the priorities -10, 0, 10 can produce
    // first, second, later.
    dispatcher.addHandler(&later, 10, true);
    dispatcher.addHandler(&second, 0, false);
    dispatcher.addHandler(&first, -10, false);
    // "first" takes "second" away while "second" waits to be asked.
    first.onBegan = [&](const Touch&) { dispatcher.removeHandler(&second); };
    EXPECT_EQ(tap(), "first:began later:began first:moved later:moved first:ended later:ended");

    // A claimer removed mid-touch (a button whose handler changes screens)
    // gets neither the rest of its own events nor do others lose theirs.
    dispatcher.addHandler(&second, 0, false);
    // Otherwise the first callback would take "second" away again before it could claim.
    first.onBegan = nullptr;
    // Both have claimed by now. "second" is removed before its turn in this same round of moves,
    // so it hears neither move nor end, while "later" hears both.
    first.onMoved = [&](const Touch&) {
        dispatcher.removeHandler(&first);
        dispatcher.removeHandler(&second);
    };
    EXPECT_EQ(tap(), "first:began second:began later:began first:moved later:moved later:ended");
}

TEST_F(TouchDispatcherTest, AHandlerMayDestroyItselfInItsEnd) {
    // Not owned by probes_, because it deletes itself and would otherwise be freed twice.
    auto* doomed = new Probe("doomed", log);
    Probe& other = probe("other");
    dispatcher.addHandler(&other, 0, false);
    // -1 puts it before "other", so it is destroyed while the end still has to reach another
    // claimer.
    dispatcher.addHandler(doomed, -1, false);
    doomed->onEnded = [&](const Touch&) {
        dispatcher.removeHandler(doomed);
        delete doomed;  // the sanitizer build catches any later use
    };
    EXPECT_EQ(tap(), "doomed:began other:began doomed:moved other:moved doomed:ended other:ended");
    EXPECT_EQ(tap(), "other:began other:moved other:ended");
}

TEST_F(TouchDispatcherTest, AHandlerAddedDuringDispatchWaitsForTheNextTouch) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    dispatcher.addHandler(&a, 0, false);
    // b would come after a, which does not swallow, so b's silence in the first tap can only come
    // from its being added too late.
    a.onBegan = [&](const Touch&) { dispatcher.addHandler(&b, 5, true); };
    EXPECT_EQ(tap(), "a:began a:moved a:ended");
    a.onBegan = nullptr;
    EXPECT_EQ(tap(), "a:began b:began a:moved b:moved a:ended b:ended");
}

TEST_F(TouchDispatcherTest, AHandlerAroundTheSwallowerMayWatchTheTouchAndTakeItOver) {
    Probe& button = probe("button");
    Probe& list = probe("list");
    Probe& beside = probe("beside");
    // Makes the list's node an ancestor of the button's; "beside" stays outside that branch and is
    // therefore never asked to watch.
    list.touchNode()->addChild(button.parent_);
    list.watches = beside.watches = true;
    dispatcher.addHandler(&list, 0, true);
    dispatcher.addHandler(&beside, 0, true);  // asked before the list, holds no button
    dispatcher.addHandler(&button, -128, true);
    EXPECT_EQ(tap(), "button:began list:watch button:moved list:moved button:ended list:ended");

    // Called during the move: the button is cancelled at once and the end goes to the list alone.
    list.onMoved = [&](const Touch& t) { dispatcher.takeOver(t.id, &list); };
    EXPECT_EQ(tap(), "button:began list:watch button:moved list:moved button:cancelled list:ended");

    // The list is still asked, but its refusal leaves it without moves, so the takeover callback
    // above never runs.
    list.watches = false;
    EXPECT_EQ(tap(), "button:began list:watch button:moved button:ended");
    button.claims = false;
    EXPECT_EQ(tap(), "button:began beside:began beside:moved beside:ended")
        << "nothing swallowed: the others are asked as usual";
}

TEST_F(TouchDispatcherTest, TouchesAreTrackedByIdWithTheirLocations) {
    Probe& left = probe("left");
    Probe& right = probe("right");
    left.claims = false;
    right.claims = false;
    // Touch 1 at x = 10 is claimed by left; for touch 2 at x = 200 left declines and right claims.
    left.onBegan = [&](const Touch& t) { left.claims = t.location.x < 100; };
    right.onBegan = [&](const Touch& t) { right.claims = t.location.x >= 100; };
    dispatcher.addHandler(&left, 0, true);
    dispatcher.addHandler(&right, 1, true);
    std::vector<Touch> seen;
    right.onMoved = [&](const Touch& t) { seen.push_back(t); };
    // A copy of the same recorder, so seen[0] is the move and seen[1] the end.
    right.onEnded = right.onMoved;

    dispatcher.touchBegan(1, {10, 10});
    dispatcher.touchBegan(2, {200, 10});
    log.clear();
    dispatcher.touchMoved(2, {210, 20});
    dispatcher.touchEnded(2, {220, 30});
    // Touch 1 is still tracked after touch 2 has ended, and its cancel reaches left only.
    dispatcher.touchCancelled(1, {10, 10});
    EXPECT_EQ(joined(log), "right:moved right:ended left:cancelled");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].id, 2);
    EXPECT_EQ(seen[1].location, Vec2(220, 30));
    // The end's previous location is that of the move before it, while its start stays where the
    // touch began.
    EXPECT_EQ(seen[1].previousLocation, Vec2(210, 20));
    EXPECT_EQ(seen[1].startLocation, Vec2(200, 10));
    log.clear();
    dispatcher.touchMoved(2, {1, 1});  // touch 2 is over
    EXPECT_EQ(joined(log), "");
}

}  // namespace

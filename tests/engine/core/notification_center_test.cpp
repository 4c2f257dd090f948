/*
 * Checks who hears a post, in which order, and what happens when callbacks change the observers or
 * post again themselves. The callbacks write into `calls`, and comparing the whole list shows an
 * observer that was wrongly called as well as one that was left out. An observer is known by its
 * owner's address together with the name it listens to.
 */
#include "core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gv::NotificationCenter;
using gv::Ref;

class NotificationCenterTest : public ::testing::Test {
protected:
    // A recorder callback: appends `tag` to the log.
    std::function<void(Ref*)> note(std::string tag) {
        return [this, tag](Ref*) { calls.push_back(tag); };
    }
    NotificationCenter center;
    std::vector<std::string> calls;
    // Only their addresses are used, never their values.
    int a = 0, b = 0, c = 0;  // owners
};

TEST_F(NotificationCenterTest, PostReachesObserversOfThatNameInOrderWithTheObject) {
    Ref object;
    Ref* received = nullptr;
    center.addObserver(&a, "buy", note("a"));
    center.addObserver(&b, "sell", note("b"));
    // Captures locals by reference, which holds because the only post comes before they go out of
    // scope.
    center.addObserver(&c, "buy", [&](Ref* o) {
        received = o;
        calls.push_back("c");
    });
    center.post("buy", &object);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(received, &object);
}

TEST_F(NotificationCenterTest, RemovalAndReplacement) {
    center.addObserver(&a, "buy", note("a1"));
    // Each pair of owner and name has one callback. The new one is still called before b's, which
    // was added later.
    center.addObserver(&a, "buy", note("a2"));  // replaces a1
    center.addObserver(&a, "sell", note("a-sell"));
    center.addObserver(&b, "buy", note("b"));
    center.addObserver(&b, "sell", note("b-sell"));
    center.post("buy");
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));

    calls.clear();
    // Takes away one pair only: b goes on hearing "sell".
    center.removeObserver(&b, "buy");
    center.post("buy");
    center.post("sell");
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "a-sell", "b-sell"}));

    calls.clear();
    // Clears the owner under all names, here "buy" and "sell".
    center.removeAllObservers(&a);
    center.post("buy");
    center.post("sell");
    EXPECT_EQ(calls, (std::vector<std::string>{"b-sell"}));
}

TEST_F(NotificationCenterTest, CallbacksMayChangeObserversDuringPost) {
    center.addObserver(&a, "tick", [&](Ref*) {
        calls.push_back("a");
        center.removeObserver(&a, "tick");  // removes itself while running
        // b's turn in this post hasn't come yet, and it must be skipped although it was registered
        // when the post began.
        center.removeObserver(&b, "tick");  // and one not yet called
        // An observer added during a post waits for the next one, so c is not heard in the first
        // round.
        center.addObserver(&c, "tick", note("c"));
    });
    center.addObserver(&b, "tick", note("b"));
    center.post("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    center.post("tick");
    // The second post adds only "c", since a removed itself in the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(NotificationCenterTest, NestedPostFromACallback) {
    center.addObserver(&a, "outer", [&](Ref*) {
        calls.push_back("outer");
        // The inner post runs to its end inside the outer callback, before this call returns.
        center.post("inner");
    });
    center.addObserver(&b, "inner", note("inner"));
    center.post("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace

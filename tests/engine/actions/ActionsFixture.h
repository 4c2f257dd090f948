// A running plain node (no surface needed) and the director's action manager
// stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "actions/Actions.h"
#include "core/Director.h"
#include "core/Ref.h"
#include "scene/Node.h"

namespace gv::testing {

class ActionsFixture : public ::testing::Test {
protected:
    void SetUp() override { node = runningNode(); }
    void TearDown() override {
        Director::instance().reset();
        ReleasePool::instance().drain();
    }
    static ActionManager& manager() { return Director::instance().actionManager(); }
    static RefPtr<Node> runningNode() {
        RefPtr<Node> n = Node::create();
        n->onEnter();
        return n;
    }
    // n frames of dt seconds.
    static void frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) manager().update(dt);
    }

    RefPtr<Node> node;
};

}  // namespace gv::testing

/*
 * Exercises the scene tree: draw order, coordinate conversion, cascading colour and opacity,
 * visibility, object lifetime and timers. The tests build small trees from factory objects, which
 * go at the end of a frame unless something holds them, so the roots sit in RefPtr while children
 * are mostly raw pointers kept alive by their parent. Tests about timers also run a scene in the
 * director and advance it with frames().
 */
#include <gtest/gtest.h>

#include "scene/Node.h"
#include "scene/Scene.h"
#include "support/EngineFixture.h"

namespace gv {
namespace {

using NodeTest = testing::EngineFixture;

// a and c share z 1, so arrival decides between them, while b at −1 comes first although it was
// added second.
TEST_F(NodeTest, ChildrenDrawByZThenByArrival) {
    RefPtr<Node> parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->sortChildren();
    ASSERT_EQ(parent->children().size(), 3u);
    EXPECT_EQ(parent->children()[0].get(), b);
    EXPECT_EQ(parent->children()[1].get(), a);
    EXPECT_EQ(parent->children()[2].get(), c);
    // Reordering to the same z puts the child after its equals.
    a->setZOrder(1);
    parent->sortChildren();
    EXPECT_EQ(parent->children()[2].get(), a);
}

struct TransformCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scale, rotation;
    Vec2 local, expectedWorld;
};

class NodeTransformTest : public testing::EngineFixture,
                          public ::testing::WithParamInterface<TransformCase> {};

// Converts a local point to world space and back again, so the inverse is checked with the same
// numbers as the forward transform.
TEST_P(NodeTransformTest, LocalPointsLandWhereExpected) {
    const TransformCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scale);
    node->setRotation(c.rotation);
    Vec2 world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3) << c.name;
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3) << c.name;
    Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.name;
}

// The anchor is a fraction of the size and lands on the position. In "scaled" it is (20, 15); the
// local corner (40, 30) lies (20, 15) from it, doubled to (40, 30), which added to (100, 100)
// gives (140, 130).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTest,
    ::testing::Values(
        TransformCase{"origin", {10, 20}, {0, 0}, {40, 30}, 1, 0, {0, 0}, {10, 20}},
        TransformCase{
            "centreAnchor", {100, 100}, {0.5f, 0.5f}, {40, 30}, 1, 0, {20, 15}, {100, 100}},
        TransformCase{"scaled", {100, 100}, {0.5f, 0.5f}, {40, 30}, 2, 0, {40, 30}, {140, 130}},
        // Rotation is clockwise: the local x axis turns towards world −y.
        TransformCase{"rotated", {0, 0}, {0, 0}, {10, 10}, 1, 90, {10, 0}, {0, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

// A node's cascade flag decides whether its own value, with whatever it inherits, reaches its
// children. With the flags off the child shows its own 200 although both ancestors are at 128.
TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    RefPtr<Node> grand = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    grand->setOpacity(128);
    parent->setOpacity(128);
    child->setOpacity(200);
    EXPECT_EQ(child->displayedOpacity(), 200);
    parent->setCascadeOpacityEnabled(true);
    // Integer division truncates at each level: 200 * 128 / 255 is 100, and the grandparent's 128
    // then makes it 50. Multiplying in another order could give a different last digit.
    EXPECT_EQ(child->displayedOpacity(), 200 * 128 / 255);
    grand->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->displayedOpacity(), 200 * 128 / 255 * 128 / 255);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 255, 255}));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 0, 128}));
}

TEST_F(NodeTest, VisibleInTreeNeedsEveryAncestor) {
    RefPtr<Node> root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    EXPECT_TRUE(leaf->isVisibleInTree());
    // Hiding the middle node is enough; the leaf's own visible flag is left as it was.
    mid->setVisible(false);
    EXPECT_FALSE(leaf->isVisibleInTree());
}

TEST_F(NodeTest, FactoryObjectsLiveUntilTheFrameEndsUnlessHeld) {
    struct Probe : Node {
        // Must be set before the probe dies, because the destructor writes through it without a
        // test.
        bool* gone = nullptr;
        ~Probe() override { *gone = true; }
    };
    bool keptGone = false, droppedGone = false;
    auto* kept = createAutoreleased<Probe>();
    kept->gone = &keptGone;
    auto* dropped = createAutoreleased<Probe>();
    dropped->gone = &droppedGone;
    RefPtr<Node> holder = kept;
    frames(1);
    EXPECT_FALSE(keptGone);
    EXPECT_TRUE(droppedGone);
    // The last reference goes here, so the probe is destroyed at once, with no further frame
    // needed.
    holder = nullptr;
    EXPECT_TRUE(keptGone);
}

TEST_F(NodeTest, TimersRunWhileTheNodeIsInTheRunningScene) {
    RefPtr<Scene> scene = Scene::create();
    Director::instance().runWithScene(scene);
    frames(1);
    RefPtr<Node> node = Node::create();
    int ticks = 0;
    node->schedule(
        "tick", [&](float) { ++ticks; }, 1.0f);
    frames(120);
    EXPECT_EQ(ticks, 0);  // not in the scene yet
    scene->addChild(node);
    // Two ticks of the one-second timer and no more: the 120 frames spent outside the scene are
    // not made up for.
    frames(121);
    EXPECT_EQ(ticks, 2);
    node->removeFromParent();
    frames(120);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeTest, ChildrenLeaveTogetherAndTheRestKeepTheirOrder) {
    RefPtr<Scene> scene = Scene::create();
    Director::instance().runWithScene(scene);
    frames(1);
    RefPtr<Node> parent = Node::create();
    scene->addChild(parent);
    // Holds all six children, so the removed ones can still be inspected after the parent lets go
    // of them.
    std::vector<RefPtr<Node>> kids;
    int ticks = 0;
    for (int i = 0; i < 6; ++i) {
        kids.emplace_back(Node::create());
        kids.back()->setTag(i);
        parent->addChild(kids.back().get());
        // An interval of 0 fires on every frame, which makes the count after one frame equal to
        // the number of children still running.
        kids.back()->schedule(
            "tick", [&](float) { ++ticks; }, 0);
    }
    // Tags 1, 3 and 5 go; 0, 2 and 4 stay in order, so the child at index i has tag 2 * i.
    parent->removeChildrenIf([](const Node* child) { return child->tag() % 2 == 1; });
    ASSERT_EQ(parent->children().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(parent->children()[i]->tag(), 2 * static_cast<int>(i));
    for (int i : {1, 3, 5}) {
        EXPECT_EQ(kids[static_cast<std::size_t>(i)]->parent(), nullptr);
        EXPECT_FALSE(kids[static_cast<std::size_t>(i)]->isRunning());
        EXPECT_FALSE(kids[static_cast<std::size_t>(i)]->isScheduled("tick"));  // cleaned up
    }
    frames(1);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace gv

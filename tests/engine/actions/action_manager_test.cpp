/*
 * Runs actions on live nodes and checks what the action manager does with them: how long it keeps
 * targets and actions alive, what callbacks may change during an update, and how pausing and tags
 * work. Each test attaches actions with runAction and then steps the manager through frames(), by
 * default 1/60 s a frame, so 6 frames make 0.1 s. Draining the release pool first drops the
 * creation references, which leaves the manager and the tests' own RefPtrs as the owners being
 * checked.
 */
#include "ActionsFixture.h"

namespace gv::testing {
namespace {

// A node that reports its own destruction.
class Probe : public Node {
public:
    static Probe* create(bool* destroyed) { return createAutoreleased<Probe>(destroyed); }
    using Node::init;
    // This overload would hide Node::init, hence the using line above. The flag is borrowed and
    // must outlive the node, because the destructor writes to it.
    bool init(bool* destroyed) {
        destroyed_ = destroyed;
        return true;
    }
    ~Probe() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

TEST_F(ActionsFixture, ManagerKeepsTargetAliveUntilTheActionEnds) {
    bool destroyed = false;
    Node* probe = Probe::create(&destroyed);
    probe->onEnter();
    probe->runAction(MoveBy::create(0.1f, {1, 0}));
    // With the pool's reference gone, only the running action keeps the probe alive. It must die
    // in the sixth frame, without another drain.
    ReleasePool::instance().drain();
    EXPECT_FALSE(destroyed);
    frames(6);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionsFixture, FinishedActionsAreStopped) {
    RefPtr<Action> move = node->runAction(MoveBy::create(0.1f, {1, 0}));
    ReleasePool::instance().drain();
    EXPECT_EQ(move->target(), node.get());
    frames(6);
    EXPECT_EQ(move->target(), nullptr);
    EXPECT_EQ(move->refCount(), 1u);  // ours alone
}

// RemoveSelf cleans its node up, which removes the very sequence running it.
TEST_F(ActionsFixture, RemoveSelfTakesTheNodeOutMidSequence) {
    bool destroyed = false;
    node->addChild(Probe::create(&destroyed));
    // Taken as a plain pointer: the child is destroyed in frame 6 and must not be used after that.
    Node* child = node->children().front();
    child->runAction(Sequence::create(
        {DelayTime::create(0.1f), RemoveSelf::create(), MoveBy::create(1, {10, 0})}));
    ReleasePool::instance().drain();
    frames(6);
    EXPECT_TRUE(node->children().empty());
    EXPECT_TRUE(destroyed);
    // More updates after the target is gone must pass without touching it.
    frames(3);
}

TEST_F(ActionsFixture, ActionRemovedFromItsOwnCallFuncStops) {
    Action* seq = nullptr;
    // The callback captures seq by reference. It first runs inside frames(), when the assignment
    // has already been made.
    seq = node->runAction(Sequence::create({DelayTime::create(0.05f),
                                            CallFunc::create([&] { node->stopAction(seq); }),
                                            MoveBy::create(1, {60, 0})}));
    ReleasePool::instance().drain();  // the manager holds the only reference
    frames(3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    const float x = node->position().x;
    frames(30);
    EXPECT_EQ(node->position().x, x);
}

// A callback that stops every action of its node: the ones after it in the
// same frame do not run any more.
TEST_F(ActionsFixture, TargetsWholeSetRemovedFromACallFunc) {
    // Added first, so it runs before the move and the turn, and neither may take even one step.
    node->runAction(CallFunc::create([&] { node->stopAllActions(); }));
    node->runAction(MoveBy::create(1, {60, 0}));
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    frames(2);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->position().x, 0);
    EXPECT_EQ(node->rotation(), 0);
}

TEST_F(ActionsFixture, ActionsAddedDuringUpdateStartNextUpdate) {
    node->runAction(CallFunc::create([&] { node->runAction(MoveBy::create(1, {60, 0})); }));
    frames(1);
    EXPECT_EQ(node->position().x, 0);
    // The CallFunc has finished, so the one action counted is the new move, still at its start.
    // The next frame takes it 60 / 60 = 1 point.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_NEAR(node->position().x, 1, 1e-4f);
}

TEST_F(ActionsFixture, PausedTargetDoesNotAdvance) {
    node->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    node->pauseSchedulerAndActions();
    frames(20);
    // Only the 10 frames before the pause count. Resuming goes on from there without catching up
    // on the 20 paused ones.
    EXPECT_NEAR(node->position().x, 10, 1e-3f);
    node->resumeSchedulerAndActions();
    frames(10);
    EXPECT_NEAR(node->position().x, 20, 1e-3f);

    // A node outside the running scene holds its actions until it enters.
    RefPtr<Node> idle = Node::create();
    idle->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    EXPECT_EQ(idle->position().x, 0);
    idle->onEnter();
    frames(10);
    EXPECT_NEAR(idle->position().x, 10, 1e-3f);
}

TEST_F(ActionsFixture, TaggedLookupAndRemoval) {
    Action* move = MoveBy::create(1, {60, 0});
    move->setTag(7);
    Action* turn = RotateBy::create(1, 90);
    turn->setTag(8);
    node->runAction(move);
    node->runAction(turn);
    RefPtr<Node> other = runningNode();
    EXPECT_EQ(node->getActionByTag(7), move);
    // Tags are looked up per node, so the same tag on another node finds nothing.
    EXPECT_EQ(other->getActionByTag(7), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getActionByTag(8), turn);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(30);
    // The move was stopped before its first frame, while the turn makes half of its 90 degrees in
    // 30 frames.
    EXPECT_EQ(node->position().x, 0);
    EXPECT_NEAR(node->rotation(), 45, 1e-3f);
}

TEST_F(ActionsFixture, InstantsActOnceInTheirFirstStep) {
    Node* seen = nullptr;
    node->setVisible(false);
    node->runAction(
        Sequence::create({Show::create(), ToggleVisibility::create(), ToggleVisibility::create(),
                          Place::create({4, 5}), CallFuncN::create([&](Node* n) { seen = n; })}));
    // One frame runs all five: shown, hidden, shown again, placed, then the callback.
    frames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(4, 5));
    EXPECT_EQ(seen, node.get());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->runAction(Hide::create());
    frames(1);
    EXPECT_FALSE(node->isVisible());
}

}  // namespace
}  // namespace gv::testing

/*
 * Checks the actions built from other actions: sequences, spawns, repeats and their clones. Most
 * of the tests count callback runs and read the node's position after a chosen number of frames,
 * which shows both the order of the children and how time left over by one child passes to the
 * next. Callbacks capture the tests' locals by reference, so the frames that run them must be
 * stepped inside the test body.
 */
#include <string>

#include "ActionsFixture.h"

namespace gv::testing {
namespace {

TEST_F(ActionsFixture, CompositeDurations) {
    struct Case {
        const char* name;
        FiniteTimeAction* action;
        float duration;
    };
    // Makes a new move for every use, so that no two composites share a child.
    auto move = [] { return MoveBy::create(0.5f, {1, 0}); };
    // Instants count as 0 s. The nested case is 2 rounds of 0.5 + max(0.5, 0.5), which makes 2 s.
    // These durations are exact in binary, so they can be compared without a tolerance.
    const Case cases[] = {
        {"sequence adds", Sequence::create({move(), DelayTime::create(0.25f), Show::create()}),
         0.75f},
        {"spawn takes the longest", Spawn::create({move(), DelayTime::create(2), Hide::create()}),
         2},
        {"repeat multiplies", Repeat::create(move(), 3), 1.5f},
        {"nested", Repeat::create(Sequence::create(move(), Spawn::create(move(), move())), 2), 2},
        {"instants only", Sequence::create(Show::create(), Hide::create()), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.action->duration(), c.duration) << c.name;
}

// A single null child makes the whole composite null, even next to a valid one.
TEST_F(ActionsFixture, CompositesRefuseNullAndEmpty) {
    EXPECT_EQ(Sequence::create({}), nullptr);
    EXPECT_EQ(Sequence::create(Show::create(), nullptr), nullptr);
    EXPECT_EQ(Spawn::create({nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

// An instant at the end of a move runs in the step that completes the move,
// and only once.
TEST_F(ActionsFixture, SequenceRunsATrailingInstantWithTheLastMove) {
    int calls = 0;
    Vec2 seen;
    node->runAction(Sequence::create(
        {MoveBy::create(0.25f, {10, 0}), MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] {
             ++calls;
             seen = node->position();
         })}));
    // 29 frames are just short of the two moves' 0.5 s, and the 30th completes them.
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, Vec2(20, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    frames(30);
    EXPECT_EQ(calls, 1);
}

// One long frame finishes several children, each in turn, each starting
// from where the one before left the node.
TEST_F(ActionsFixture, LongStepFinishesSeveralChildrenInOrder) {
    std::string order;
    // A start value the move cannot produce, so a callback that never ran would show.
    float xAtB = -1;
    node->runAction(Sequence::create({
        CallFunc::create([&] { order += 'a'; }),
        MoveBy::create(0.1f, {10, 0}),
        CallFunc::create([&] {
            order += 'b';
            xAtB = node->position().x;
        }),
        DelayTime::create(0.1f),
        MoveBy::create(0.1f, {5, 0}),
        CallFunc::create([&] { order += 'c'; }),
        MoveBy::create(1, {100, 0}),
    }));
    // The timed children before the last move use 0.1 + 0.1 + 0.1 s. The remaining 0.2 s goes into
    // the 1 s move, so x ends at 10 + 5 + 20 = 35.
    frames(1, 0.5f);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(xAtB, 10);
    EXPECT_NEAR(node->position().x, 15 + 100 * 0.2f, 1e-3f);
}

TEST_F(ActionsFixture, SequenceStartsEachChildFromTheNodeItFinds) {
    node->runAction(Sequence::create(
        {MoveBy::create(0.5f, {10, 0}), Place::create({100, 100}), MoveBy::create(0.5f, {10, 5})}));
    // The first move's 10 points are overwritten by Place, and the second move adds (10, 5) to
    // (100, 100). Had it read its start when the sequence began, it would end elsewhere.
    frames(60);
    EXPECT_EQ(node->position(), Vec2(110, 105));
}

// Each round restarts the inner actions from the node's state at that time.
TEST_F(ActionsFixture, RepeatRestartsFromTheCurrentState) {
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFuncN::create([](Node* n) {
                             n->setPosition(n->position() + Vec2(100, 0));
                         })),
        2));
    // Two rounds in 0.5 s: x goes 0, 10, 110, then 120, 220.
    frames(30);
    EXPECT_EQ(node->position().x, 220);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsFixture, NestedRepeatAndSequenceCounts) {
    int ticks = 0;
    auto* inner = Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; })), 3);
    node->runAction(
        Repeat::create(Sequence::create(inner, CallFunc::create([&] { ticks += 100; })), 2));
    // Probes half-way between the 0.1 s marks (6 frames each).
    struct Probe {
        int frame, ticks;
    };
    // Frame 18 brings the third tick and the outer callback together, hence 103. The second round
    // adds three ticks and another 100 by frame 36. Probing between marks keeps rounding of the
    // frame times from deciding the result.
    const Probe probes[] = {{3, 0}, {9, 1}, {15, 2}, {21, 103}, {27, 104}, {39, 206}};
    int at = 0;
    for (const auto& p : probes) {
        // The table holds absolute frame numbers, so only the difference from the last probe is
        // stepped.
        frames(p.frame - at);
        at = p.frame;
        EXPECT_EQ(ticks, p.ticks) << "at frame " << p.frame;
    }
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsFixture, RepeatOfAnInstantRunsItEachTime) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    // A round takes no time, so the count alone must end the repeat. The test leaves open which of
    // the three frames runs each call.
    frames(3);
    EXPECT_EQ(calls, 4);
}

// Time past the end of a round goes into the next one, so the rounds keep
// pace with the clock however the frames fall.
TEST_F(ActionsFixture, RepeatForeverCarriesOvershoot) {
    node->runAction(RepeatForever::create(MoveBy::create(1, {8, 0})));
    // 1.5 s is one full round of 8 points plus half of the next, 4 more.
    frames(2, 0.75f);
    EXPECT_EQ(node->position().x, 12);

    RefPtr<Node> other = runningNode();
    int rounds = 0;
    other->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }))));
    // 0.75 s in two frames of 0.375 s makes three rounds of 0.25 s, although no frame ends on the
    // first mark.
    frames(2, 0.375f);
    EXPECT_EQ(rounds, 3);
    frames(1, 1.f);  // four rounds in one frame
    EXPECT_EQ(rounds, 7);
    EXPECT_EQ(other->numberOfRunningActions(), 1u);
}

TEST_F(ActionsFixture, SpawnRunsInParallelForTheLongestDuration) {
    int calls = 0;
    node->runAction(
        Sequence::create(Spawn::create({MoveBy::create(1, {10, 0}), ScaleTo::create(0.5f, 2),
                                        CallFunc::create([&] { ++calls; })}),
                         CallFunc::create([&] { calls += 100; })));
    frames(1);
    EXPECT_EQ(calls, 1);
    // Frame 36 is at 0.6 s: the scale ended at 0.5 s, and the move has made 6 of its 10 points.
    frames(35);
    EXPECT_EQ(node->scale(), 2);  // the shorter one holds its end
    EXPECT_NEAR(node->position().x, 6, 1e-3f);
    EXPECT_EQ(calls, 1);
    frames(24);
    EXPECT_EQ(node->position().x, 10);
    // The callback after the spawn waits for the longest child, at 1 s, and the one inside has not
    // run again.
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsFixture, ClonesRunIndependently) {
    int calls = 0;
    RefPtr<Repeat> original = Repeat::create(
        Sequence::create(MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { ++calls; })), 2);
    RefPtr<Node> other = runningNode();
    node->runAction(original);
    other->runAction(original->clone());
    frames(30);
    EXPECT_EQ(node->position().x, 10);
    EXPECT_EQ(other->position().x, 10);
    // Both copies call the same lambda on the same counter, so each round adds two, while each
    // node's position follows its own action.
    EXPECT_EQ(calls, 2);
    frames(30);
    EXPECT_EQ(other->position().x, 20);
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace gv::testing

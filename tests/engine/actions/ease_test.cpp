#include <algorithm>
#include <functional>

#include "ActionsFixture.h"

namespace gv::testing {
namespace {

using Wrap = std::function<ActionInterval*(ActionInterval*)>;

struct CurveCase {
    const char* name;
    Wrap wrap;
    float half;  // the eased progress at t = 0.5, worked out by hand
};

const CurveCase kCurves[] = {
    {"in, rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f},
    {"out, rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.70711f},
    {"in-out, rate 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.5f},
    {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.087698f},
    {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.087698f},
    {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.5f},
    {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f},
    {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625f},
    {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289f},
    {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70711f},
    {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
    {"exponential in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03125f},
    {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96875f},
    {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f},
};

// A 1 s move from x = 0 to x = 100 shows the curve as x / 100.
TEST_F(ActionsFixture, EasingCurvesAtStartMiddleAndEnd) {
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> n = runningNode();
        n->runAction(c.wrap(MoveTo::create(1, {100, 0})));
        frames(1, 0);
        EXPECT_EQ(n->position().x, 0);
        frames(1, 0.5f);
        EXPECT_NEAR(n->position().x, 100 * c.half, 1e-3f);
        frames(1, 0.5f);
        EXPECT_EQ(n->position().x, 100);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

// The panel pop-in: back-out and elastic-out go past the end on the way and
// still stop exactly on it.
TEST_F(ActionsFixture, OvershootingCurvesPassTheEndAndSettleOnIt) {
    const Wrap overshooting[] = {[](ActionInterval* a) { return EaseBackOut::create(a); },
                                 [](ActionInterval* a) { return EaseElasticOut::create(a, 0.3f); }};
    for (const auto& wrap : overshooting) {
        RefPtr<Node> n = runningNode();
        n->setScale(0);
        n->runAction(wrap(ScaleTo::create(0.3f, 1)));
        float highest = 0;
        for (int i = 0; i < 18; ++i) {
            frames(1);
            highest = std::max(highest, n->scale());
        }
        EXPECT_GT(highest, 1.02f);
        EXPECT_EQ(n->scale(), 1);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

// Easing a sequence reshapes its clock; the children still run in turn and
// the instant at its end runs once.
TEST_F(ActionsFixture, EasedSequenceStillRunsItsChildrenOnce) {
    int calls = 0;
    node->runAction(EaseIn::create(
        Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10}),
                          CallFunc::create([&] { ++calls; })}),
        2));
    frames(1, 0.5f);  // eased to 0.25: a half of the first move
    EXPECT_NEAR(node->position().x, 5, 1e-3f);
    frames(1, 0.5f);
    EXPECT_EQ(node->position(), Vec2(10, 10));
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsFixture, EaseCloneKeepsItsParameter) {
    RefPtr<EaseIn> eased = EaseIn::create(MoveTo::create(1, {100, 0}), 3);
    node->runAction(eased->clone());
    frames(1, 0.5f);
    EXPECT_NEAR(node->position().x, 12.5f, 1e-3f);
}

}  // namespace
}  // namespace gv::testing

/*
 * Checks what each interval action does to a node's position, scale, rotation, opacity, colour and
 * visibility at given times. One table covers most of them: a case prepares a fresh running node,
 * makes its action, steps some frames of 1/60 s and reads one value back. The separate tests after
 * it cover exact end points under uneven frame times, zero duration, when the start is read, and
 * blinking.
 */
#include <cmath>
#include <functional>

#include "ActionsFixture.h"

namespace gv::testing {
namespace {

using Read = std::function<float(const Node&)>;
// The readers all return float, so one table can compare every kind of property. Opacity and
// colour channels are cast for that.
const Read kX = [](const Node& n) { return n.position().x; };
const Read kY = [](const Node& n) { return n.position().y; };
const Read kScaleX = [](const Node& n) { return n.scaleX(); };
const Read kScaleY = [](const Node& n) { return n.scaleY(); };
const Read kRotation = [](const Node& n) { return n.rotation(); };
// The angle folded into (-180, 180], for shortest-way checks.
const Read kHeading = [](const Node& n) { return std::remainder(n.rotation(), 360.f); };
const Read kOpacity = [](const Node& n) { return float(n.opacity()); };
const Read kRed = [](const Node& n) { return float(n.color().r); };
const Read kBlue = [](const Node& n) { return float(n.color().b); };

// The action comes from a function, not a pointer, so it is made only when its case runs, after
// setup has prepared the node.
struct StateCase {
    const char* name;
    std::function<void(Node&)> setup;
    std::function<Action*()> make;
    int frames;  // of 1/60 s
    Read read;
    float expected;
    // Midway values carry rounding from the summed frame times and mostly get a tolerance. End
    // points must be hit exactly.
    float tolerance;  // 0: exact
};

void at(Node& n, float x, float y) {
    n.setPosition(x, y);
}

TEST_F(ActionsFixture, IntervalStateAtGivenTimes) {
    // Two control points, then the end. Halfway from the origin, y = 0.375 * 100 + 0.375 * 100 =
    // 75 and x = 0.375 * 100 + 0.125 * 100 = 50. BezierBy adds the node's start, which gives 85
    // for y from 10.
    const BezierConfig arch{{0, 100}, {100, 100}, {100, 0}};
    // Some expected values need working out. RotateTo from 350 to 10 passes 360 midway, which
    // folds to a heading of 0, and must still finish on 10, not 370. From 0 to 270 the short way
    // is -90, so midway is -45. FadeIn reaches 255 * 0.25 = 63.75 after 15 frames, which is stored
    // as 64.
    const StateCase cases[] = {
        {"MoveTo midway", [](Node& n) { at(n, 10, 20); },
         [] {
             // 30 frames are a quarter of 2 s, so x = 10 + 100 * 0.25 = 35.
             return MoveTo::create(2, {110, 20});
         },
         30, kX, 35, 1e-3f},
        {"MoveTo end", [](Node& n) { at(n, 10, 20); },
         [] {
             return MoveTo::create(2, {110, 20});
         },
         120, kX, 110, 0},
        {"MoveBy quarter", [](Node& n) { at(n, 10, 20); },
         [] {
             return MoveBy::create(1, {40, 0});
         },
         15, kX, 20, 1e-3f},
        {"MoveBy end", [](Node& n) { at(n, 10, 20); },
         [] {
             return MoveBy::create(1, {40, 0});
         },
         60, kX, 50, 0},
        {"JumpBy top of the first hop", [](Node&) {},
         [] {
             // Two hops in 1 s take 0.5 s each, so frame 15 is the middle of the first one, at its
             // full height of 20.
             return JumpBy::create(1, {100, 0}, 20, 2);
         },
         15, kY, 20, 1e-3f},
        {"JumpBy between hops", [](Node&) {},
         [] {
             // Frame 30 is where the first hop ends and the second begins, so the height is back
             // to 0.
             return JumpBy::create(1, {100, 0}, 20, 2);
         },
         30, kY, 0, 1e-3f},
        {"JumpBy travels meanwhile", [](Node&) {},
         [] {
             return JumpBy::create(1, {100, 0}, 20, 2);
         },
         15, kX, 25, 1e-3f},
        {"JumpTo lands", [](Node& n) { at(n, 5, 5); },
         [] {
             // The target is absolute: y must finish on 0 although the node started at 5.
             return JumpTo::create(1, {50, 0}, 10, 3);
         },
         60, kY, 0, 0},
        {"BezierTo midpoint x", [](Node&) {}, [=] { return BezierTo::create(1, arch); }, 30, kX, 50,
         1e-2f},
        {"BezierTo midpoint y", [](Node&) {}, [=] { return BezierTo::create(1, arch); }, 30, kY, 75,
         1e-2f},
        {"BezierTo end", [](Node& n) { at(n, 7, 3); }, [=] { return BezierTo::create(1, arch); },
         60, kX, 100, 0},
        {"BezierBy midpoint is relative", [](Node& n) { at(n, 10, 10); },
         [=] { return BezierBy::create(1, arch); }, 30, kY, 85, 1e-2f},
        {"BezierBy end is relative", [](Node& n) { at(n, 10, 10); },
         [=] { return BezierBy::create(1, arch); }, 60, kX, 110, 0},
        {"ScaleTo uniform", [](Node&) {}, [] { return ScaleTo::create(1, 3); }, 30, kScaleX, 2,
         1e-3f},
        {"ScaleTo x/y", [](Node&) {}, [] { return ScaleTo::create(1, 2, 4); }, 30, kScaleY, 2.5f,
         1e-3f},
        {"ScaleBy multiplies the start", [](Node& n) { n.setScale(2); },
         [] { return ScaleBy::create(1, 3); }, 60, kScaleX, 6, 0},
        {"RotateTo shortest way midway", [](Node& n) { n.setRotation(350); },
         [] { return RotateTo::create(1, 10); }, 30, kHeading, 0, 1e-3f},
        {"RotateTo shortest way backwards", [](Node&) {}, [] { return RotateTo::create(1, 270); },
         30, kHeading, -45, 1e-3f},
        {"RotateTo ends on the angle", [](Node& n) { n.setRotation(350); },
         [] { return RotateTo::create(1, 10); }, 60, kRotation, 10, 0},
        {"RotateBy whole turns", [](Node& n) { n.setRotation(30); },
         [] { return RotateBy::create(1, 720); }, 30, kRotation, 390, 1e-2f},
        {"FadeTo midway", [](Node&) {}, [] { return FadeTo::create(1, 55); }, 30, kOpacity, 155, 0},
        {"FadeIn from transparent", [](Node& n) { n.setOpacity(0); },
         [] { return FadeIn::create(1); }, 15, kOpacity, 64, 0},
        {"FadeOut end", [](Node&) {}, [] { return FadeOut::create(0.5f); }, 30, kOpacity, 0, 0},
        {"TintTo midway", [](Node&) {},
         [] {
             // The untouched node starts with red at 255, so halfway to 55 it is 155.
             return TintTo::create(1, {55, 100, 200});
         },
         30, kRed, 155, 0},
        {"TintBy subtracts",
         [](Node& n) {
             n.setColor({200, 200, 200});
         },
         [] { return TintBy::create(1, -100, 0, 50); }, 60, kRed, 100, 0},
        {"TintBy holds at 255",
         [](Node& n) {
             // Blue would reach 200 + 100 = 300, so it is held at 255 instead of wrapping round.
             n.setColor({200, 200, 200});
         },
         [] { return TintBy::create(1, -100, 0, 100); }, 60, kBlue, 255, 0},
        {"DelayTime changes nothing", [](Node& n) { at(n, 3, 4); },
         [] { return DelayTime::create(1); }, 60, kX, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> n = runningNode();
        c.setup(*n);
        n->runAction(c.make());
        frames(c.frames);
        if (c.tolerance == 0)
            EXPECT_EQ(c.read(*n), c.expected);
        else
            EXPECT_NEAR(c.read(*n), c.expected, c.tolerance);
        // Midway cases leave their action unfinished, and the manager would go on stepping it
        // during the cases that follow.
        n->stopAllActions();
    }
}

// Frame times that do not add up to the duration exactly in floating point
// (50 × 1/50 falls short of 1) still land on the end point and finish.
TEST_F(ActionsFixture, MoveToEndsExactlyWhateverTheFrameRate) {
    struct Case {
        float duration, dt;
        int frames;
    };
    const Case cases[] = {
        {1, 1.f / 60, 60}, {1, 1.f / 50, 50}, {0.7f, 0.1f, 7}, {0.3f, 1.f / 30, 9}};
    // These values have no exact binary form, so start plus distance could miss them by a rounding
    // error. The comparison is exact on purpose.
    const Vec2 end{0.3f, 123.456f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        // Every case needs a real distance to cover, as the one before left the node on the end
        // point.
        node->setPosition(0.1f, 0.7f);
        node->runAction(MoveTo::create(c.duration, end));
        frames(c.frames, c.dt);
        EXPECT_EQ(node->position(), end);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsFixture, ZeroDurationIntervalEndsInItsFirstStep) {
    // There is no duration to divide by here, so the first step must go straight to the end.
    node->runAction(MoveTo::create(0, {5, 6}));
    frames(1);
    EXPECT_EQ(node->position(), Vec2(5, 6));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The start is read when the action starts, not when it is made.
TEST_F(ActionsFixture, MoveByStartsFromWhereTheNodeIsWhenRun) {
    // Made while the node is at 0 but run at 100, so it ends at 140, not 40.
    RefPtr<Action> move = MoveBy::create(1, {40, 0});
    node->setPosition(100, 0);
    node->runAction(move);
    frames(60);
    EXPECT_EQ(node->position(), Vec2(140, 0));
}

TEST_F(ActionsFixture, BlinkTogglesAndRestoresVisibility) {
    struct Probe {
        int frames;
        bool visible;
    };
    // Two blinks in 1 s: hidden for the first half of each, shown for the second.
    const Probe probes[] = {{8, false}, {15, true}, {15, false}, {15, true}};
    node->runAction(Blink::create(1, 2));
    int at = 0;
    for (const auto& p : probes) {
        frames(p.frames);
        at += p.frames;
        EXPECT_EQ(node->isVisible(), p.visible) << "after " << at << " frames";
    }
    frames(7);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    node->setVisible(false);
    node->runAction(Blink::create(1, 3));
    // Three blinks take 20 frames each, so frame 12 is in the shown half of the first, even though
    // the node began hidden.
    frames(12);
    EXPECT_TRUE(node->isVisible());
    node->stopAllActions();  // stopped half-way: visibility is still restored
    // The state to restore is the one from before the blink, here hidden, and not simply visible.
    EXPECT_FALSE(node->isVisible());
}

}  // namespace
}  // namespace gv::testing

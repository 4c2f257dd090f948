/*
 * Drives the Director by hand through scene changes, touches, coordinate mapping and frame timing.
 * For scene changes, each scene holds a Probe layer that writes its lifecycle hooks to one shared
 * list, and a test compares the whole list, so both the order and the absence of an event count.
 * Tests clear the list after their setup steps to leave only the change under test. Frames are
 * stepped at 60 per second, so a half-second fade takes 30 of them, and tests run a few more to
 * let the switch complete.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "actions/ActionInterval.h"
#include "core/Scheduler.h"
#include "scene/Scene.h"
#include "scene/Transition.h"
#include "support/EngineFixture.h"

namespace gv {
namespace {

// Global rather than held by a probe, so the record outlives the scenes; entries read "name.hook".
std::vector<std::string> g_events;

// A screen that records its lifecycle hooks.
class Probe : public Layer {
public:
    static Probe* create(std::string name) {
        Probe* p = createAutoreleased<Probe>();
        p->name_ = std::move(name);
        return p;
    }
    // In each hook the base class goes first, so an event is recorded only after Layer has done
    // its own part.
    void onEnter() override {
        Layer::onEnter();
        g_events.push_back(name_ + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        g_events.push_back(name_ + ".shown");
    }
    void onExit() override {
        Layer::onExit();
        g_events.push_back(name_ + ".exit");
    }
    // Tells a screen that is dropped from one that is merely covered: a covered screen exits but
    // is not cleaned up.
    void cleanup() override {
        Layer::cleanup();
        g_events.push_back(name_ + ".cleanup");
    }

private:
    std::string name_;
};

// The scene itself records nothing; the events come from the probe, which gets the hooks as the
// scene's child.
Scene* sceneWith(const std::string& name) {
    Scene* scene = Scene::create();
    scene->addChild(Probe::create(name));
    return scene;
}

class DirectorTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Drops whatever the previous test left in the list, such as events from its teardown.
        g_events.clear();
    }
};

TEST_F(DirectorTest, FadeReplaceRemovesTheOldScreenBeforeTheNewOneIsShown) {
    auto& director = Director::instance();
    director.runWithScene(sceneWith("a"));
    frames(1);
    g_events.clear();
    director.replaceScene(TransitionFade::create(0.5f, sceneWith("b")));
    frames(1);
    // After one frame the new screen has entered and the old one has not yet left: both are live
    // during the fade.
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.enter"}));
    frames(29);  // 0.5 s in all
    frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.enter", "a.exit", "a.cleanup", "b.shown"}));
    EXPECT_EQ(director.sceneStackSize(), 1u);
}

TEST_F(DirectorTest, PushKeepsTheOpenerAndPopReturnsToIt) {
    auto& director = Director::instance();
    director.runWithScene(sceneWith("a"));
    frames(1);
    g_events.clear();
    director.pushScene(TransitionFade::create(0.5f, sceneWith("b")));
    frames(40);
    // There is no "a.cleanup" here, since the opener stays on the stack to be returned to. The
    // finished fade leaves just two scenes there, not a third for itself.
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.enter", "a.exit", "b.shown"}));
    EXPECT_EQ(director.sceneStackSize(), 2u);
    g_events.clear();
    director.popScene();
    frames(1);
    // The pop has no fade, so the leaving screen is gone entirely before the opener enters again.
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.exit", "b.cleanup", "a.enter", "a.shown"}));
    EXPECT_EQ(director.sceneStackSize(), 1u);
}

TEST_F(DirectorTest, ReplaceAllLeavesOnlyTheNewSceneAndCleansUpTheCovered) {
    auto& director = Director::instance();
    director.runWithScene(sceneWith("a"));
    frames(1);
    director.pushScene(sceneWith("b"));
    frames(1);
    director.pushScene(TransitionFade::create(0.5f, sceneWith("c")));
    frames(40);
    ASSERT_EQ(director.sceneStackSize(), 3u);
    g_events.clear();
    director.replaceAllScenes(TransitionFade::create(0.5f, sceneWith("d")));
    frames(40);
    // The covered a and b are cleaned up without an exit, because they exited when they were
    // covered. Only c was on screen, so it alone leaves through the fade.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.cleanup", "b.cleanup", "d.enter", "c.exit",
                                                  "c.cleanup", "d.shown"}));
    EXPECT_EQ(director.sceneStackSize(), 1u);
    g_events.clear();
    director.popScene();  // nothing left to go back to
    frames(1);
    EXPECT_TRUE(g_events.empty());
}

// A fade of no length must still give the same events in the same order as a timed one.
TEST_F(DirectorTest, ZeroSecondFadeSwitchesAtTheNextFrame) {
    auto& director = Director::instance();
    director.runWithScene(sceneWith("a"));
    frames(1);
    g_events.clear();
    director.replaceScene(TransitionFade::create(0.0f, sceneWith("b")));
    frames(3);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.enter", "a.exit", "a.cleanup", "b.shown"}));
}

TEST_F(DirectorTest, FadeGoesThroughBlack) {
    auto& director = Director::instance();
    // Both scenes are plain white, so any darkness in the picture can come only from the fade.
    Scene* white = Scene::create();
    white->addChild(LayerColor::create({255, 255, 255, 255}));
    director.runWithScene(white);
    frames(1);
    Scene* next = Scene::create();
    next->addChild(LayerColor::create({255, 255, 255, 255}));
    director.replaceScene(TransitionFade::create(1.0f, next));
    frames(31);  // the middle of the fade
    director.drawFrame();
    auto* surface = static_cast<OffscreenSurface*>(director.surface());
    SDL_Surface* pixels = surface->sdlSurface();
    // Row 480, column 320, at 4 bytes a pixel; pitch is the length of a row in bytes. The pointer
    // is read again after the second drawFrame, which relies on the director drawing into the same
    // surface.
    const auto* p =
        static_cast<const unsigned char*>(pixels->pixels) + pixels->pitch * 480 + 4 * 320;
    // The three channels are summed, so the limit of 120 stands for an average of 40 each, and 720
    // below for 240 each.
    EXPECT_LT(p[0] + p[1] + p[2], 3 * 40);  // nearly black
    frames(40);
    director.drawFrame();
    EXPECT_GT(p[0] + p[1] + p[2], 3 * 240);  // white again
}

TEST_F(DirectorTest, NoNewTouchIsTakenWhileAFadeRuns) {
    struct Catcher : Layer {
        int began = 0;
        // The comma counts the touch and then returns true, which claims it.
        bool onTouchBegan(const Touch&) override { return ++began, true; }
    };
    auto& director = Director::instance();
    director.runWithScene(sceneWith("a"));
    frames(1);
    Scene* next = Scene::create();
    auto* catcher = createAutoreleased<Catcher>();
    catcher->setTouchEnabled(true);
    next->addChild(catcher);
    director.replaceScene(TransitionFade::create(0.5f, next));
    // A third of the fade's 30 frames; the 30 more below carry it past its end, when the same
    // touch must arrive.
    frames(10);
    director.touchDispatcher().touchBegan(1, {160, 240});
    director.touchDispatcher().touchEnded(1, {160, 240});
    EXPECT_EQ(catcher->began, 0);
    frames(30);
    director.touchDispatcher().touchBegan(1, {160, 240});
    director.touchDispatcher().touchEnded(1, {160, 240});
    EXPECT_EQ(catcher->began, 1);
}

TEST_F(DirectorTest, DesignAreaIsLetterBoxedInTheFrame) {
    auto& director = Director::instance();
    director.setSurface(OffscreenSurface::create(640, 1136));
    director.setDesignResolution(320, 480);
    // 640 × 1136 shows 320 × 480 at scale 2 with 88 px bars above and below.
    Vec2 bottomLeft = director.worldToFrame().apply({0, 0});
    EXPECT_FLOAT_EQ(bottomLeft.x, 0);
    // World y grows upwards and frame y downwards, so the world's origin lies 88 px above the
    // frame's lower edge, at 1048.
    EXPECT_FLOAT_EQ(bottomLeft.y, 1136 - 88);
    // The middle of the frame maps back to the middle of the design area: 320 / 2 = 160 and (1048
    // - 568) / 2 = 240.
    Vec2 back = director.frameToWorld({320, 568});
    EXPECT_FLOAT_EQ(back.x, 160);
    EXPECT_FLOAT_EQ(back.y, 240);
}

TEST_F(DirectorTest, TheNextFrameIsDueWhenSomethingRunsOrATimerFalls) {
    auto& director = Director::instance();
    Scene* scene = sceneWith("screen");
    director.runWithScene(scene);
    frames();
    Node* screen = scene->children().front().get();
    const double never = INFINITY;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        double due;  // seconds after the last tick
    };
    // The cases share one screen and run in order; their lambdas capture by reference and act only
    // when the loop calls arrange.
    const Case cases[] = {
        {"nothing runs", [] {}, never},
        {"a one-second timer a quarter through",
         [&] {
             screen->schedule(
                 "second", [](float) {}, 1);
             // A quarter of the timer's second is used up here, which leaves 0.75 s.
             director.tick(0.25f);
         },
         0.75},
        {"a per-frame update", [&] { screen->scheduleUpdate(); }, 0},
        {"an action",
         [&] {
             screen->runAction(MoveBy::create(1, {10, 0}));
         },
         0},
        {"a delayed one-shot timer",
         [&] {
             screen->scheduleOnce(
                 "later", [](float) {}, 2);
         },
         2},
        {"a timer of a paused screen",
         [&] {
             screen->schedule(
                 "second", [](float) {}, 1);
             screen->runAction(MoveBy::create(1, {10, 0}));
             // Both a timer and an action are present, so the pause has to silence each of them.
             screen->pauseSchedulerAndActions();
         },
         never},
        {"a frame asked for", [&] { director.setNeedsFrame(); }, 0},
        {"a stopped loop with a timer",
         [&] {
             // The per-frame update would make a frame due at once; the stopped loop has to
             // outweigh it.
             screen->scheduleUpdate();
             director.stopAnimation();
         },
         never},
        // Last: the screen leaves.
        {"a scene change", [&] { director.replaceScene(sceneWith("next")); }, 0},
    };
    for (const Case& c : cases) {
        // These four calls undo whatever the previous case arranged, the pause and the stopped
        // loop included. The draw comes after them so that a frame they may ask for is not counted
        // against the case.
        screen->resumeSchedulerAndActions();
        screen->unscheduleAllCallbacks();
        screen->stopAllActions();
        director.startAnimation();
        director.drawFrame();  // what was asked for is drawn
        c.arrange();
        const double due = director.secondsUntilNextFrame();
        // Infinity needs its own check: the difference of two infinities is NaN, which is within
        // no tolerance.
        if (std::isinf(c.due))
            EXPECT_TRUE(std::isinf(due)) << c.what << ": " << due;
        else
            EXPECT_NEAR(due, c.due, 1e-5) << c.what;
    }
}

}  // namespace
}  // namespace gv

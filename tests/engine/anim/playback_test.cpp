// Sections advance with the frames, end exactly once, hold their last frame,
// loop by name or flag, and swap pictures in steps.
#include <cmath>

#include "Figure.h"
#include "scene/Sprite.h"
#include "scene/Texture.h"

namespace gv::testing {
namespace {

constexpr float kNear = 0.05f;

// The scene owns the figure, so node is a plain pointer that holds good only while the figure
// stays in the scene. The listener is a member, so it outlives TearDown, which lets go of the
// scene.
class PlaybackTest : public FigureFixture {
protected:
    void SetUp() override {
        FigureFixture::SetUp();
        node = show("figure.sam", 11, &listener);
        ASSERT_TRUE(node->isLoaded());
    }
    Node* part(const char* name) { return node->partNode(name); }
    // Gives the file name after the last slash, or "" when the part is hidden or has no texture.
    // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path
    // comes back.
    std::string pictureOf(const char* name) {
        Sprite* sprite = node->partSprite(name);
        if (!sprite->isVisible() || !sprite->texture()) return "";
        std::string path = sprite->texture()->path();
        return path.substr(path.rfind('/') + 1);
    }

    EndLog listener;
    AnimationNode* node = nullptr;
};

TEST_F(PlaybackTest, RestPoseHierarchyAndSheetRegion) {
    // The streamed front() is evaluated only when the expectation fails, that is when there is a
    // line to show.
    EXPECT_TRUE(loggedLines().empty()) << loggedLines().front();
    EXPECT_EQ(part("torso")->parent(), node);
    EXPECT_EQ(part("head")->parent(), part("torso"));
    EXPECT_EQ(part("hand")->zOrder(), -1);
    EXPECT_EQ(part("torso")->position(), Vec2(0, 10));
    EXPECT_EQ(part("hand")->opacity(), 128);
    EXPECT_EQ(node->partSprite("torso")->anchorPoint(), Vec2(0.5f, 0));
    Sprite* hand = node->partSprite("hand");
    EXPECT_EQ(hand->textureRect().origin, Vec2(1, 0));
    EXPECT_EQ(hand->contentSize().width, 2);
    EXPECT_EQ(hand->contentSize().height, 1);
    EXPECT_EQ(pictureOf("head"), "head.png");
    EXPECT_EQ(node->partNode("nobody"), nullptr);
}

TEST_F(PlaybackTest, KeyedValuesAtGivenTimes) {
    node->playSection("walk");
    // The first frame shows at once.
    EXPECT_EQ(part("torso")->position(), Vec2(0, 0));
    EXPECT_EQ(part("hand")->opacity(), 0);
    frames(15);  // 0.25 s: half way to the head's key, eased in
    // The torso goes evenly from (0, 0) to (60, 30) in one second, so a quarter of a second gives
    // (15, 7.5).
    EXPECT_NEAR(part("torso")->position().x, 15, kNear);
    EXPECT_NEAR(part("torso")->position().y, 7.5f, kNear);
    // Squared easing turns half way into 0.5 × 0.5 = 0.25, and a quarter of 90 degrees is 22.5;
    // linear motion would give 45.
    EXPECT_NEAR(part("head")->rotation(), 22.5f, 0.5f);
    EXPECT_NEAR(part("head")->scaleX(), 1.25f, 0.01f);
    EXPECT_NEAR(part("head")->scaleY(), 1, 0.01f);
    frames(15);  // 0.5 s: the head reached its last key and stays
    EXPECT_NEAR(part("head")->rotation(), 90, 0.01f);
    EXPECT_NEAR(part("hand")->opacity(), 128, 1);  // frame 15 of 30
    frames(10);
    EXPECT_NEAR(part("head")->rotation(), 90, 0.01f);
    EXPECT_NEAR(part("torso")->position().x, 40, kNear);
    // Unkeyed properties keep the rest pose.
    EXPECT_EQ(part("head")->position(), Vec2(0, 20));
}

TEST_F(PlaybackTest, EndIsReportedOnceAndTheLastFrameHeld) {
    node->playSection("walk");
    // The section lasts 1 s, or 60 frames, so the end must come on the 60th frame and not on the
    // one before.
    frames(59);
    EXPECT_TRUE(listener.ends.empty());
    frames(1);
    ASSERT_EQ(listener.ends.size(), 1u);
    EXPECT_EQ(listener.ends[0], std::make_pair(std::string("walk"), 11));
    frames(120);
    EXPECT_EQ(listener.ends.size(), 1u);
    // Drawing first settles any frame still asked for; otherwise the wait below could be 0 for
    // that reason alone.
    Director::instance().drawFrame();
    EXPECT_TRUE(std::isinf(Director::instance().secondsUntilNextFrame()))
        << "a held last frame asks for no more frames";
    EXPECT_EQ(part("torso")->position(), Vec2(60, 30));
    EXPECT_EQ(node->sectionTime(), 1);
    EXPECT_EQ(node->currentSection(), "walk");
    // Playing it again starts from its first frame and reports again.
    node->playSection("walk");
    EXPECT_EQ(Director::instance().secondsUntilNextFrame(), 0);
    EXPECT_EQ(part("torso")->position(), Vec2(0, 0));
    frames(60);
    EXPECT_EQ(listener.ends.size(), 2u);
}

// The sections differ in what makes them repeat: sway_loop ends once in spite of its name, while
// spin repeats without such a name. A repeating section reports the end of each round, so 1.5 s of
// a 0.5 s section gives 3 ends.
TEST_F(PlaybackTest, LoopingFollowsNameAndFlag) {
    struct Case {
        const char* section;
        std::size_t endsAfterOneAndAHalfSeconds;
    };
    // Each section is 0.5 s long.
    for (Case c : {Case{"wait_1_loop", 3}, Case{"sway_loop", 1}, Case{"spin", 3}}) {
        listener.ends.clear();
        node->playSection(c.section);
        frames(90);
        EXPECT_EQ(listener.ends.size(), c.endsAfterOneAndAHalfSeconds) << c.section;
    }
    // A loop starts each round from its beginning.
    node->playSection("wait_1_loop");
    // 30 frames finish the first round and 15 more reach the middle of the second.
    frames(30 + 15);
    EXPECT_NEAR(part("torso")->position().x, 5, kNear);
}

// The callback runs inside the node's own advance. Once it has chosen a new section, the node must
// not start another round of the ended loop over it, and the new section begins at time 0.
TEST_F(PlaybackTest, ListenerMayPlayTheNextSection) {
    listener.then = [](AnimationNode* n, const std::string& ended) {
        if (ended == "wait_1_loop") n->playSection("walk");
    };
    node->playSection("wait_1_loop");
    frames(30);
    ASSERT_EQ(listener.ends.size(), 1u);
    EXPECT_EQ(node->currentSection(), "walk");
    EXPECT_EQ(node->sectionTime(), 0);
    frames(15);
    EXPECT_NEAR(part("torso")->position().x, 15, kNear);
}

TEST_F(PlaybackTest, ListenerMayRemoveTheNode) {
    listener.then = [](AnimationNode* n, const std::string&) { n->removeFromParent(); };
    node->playSection("spin");
    // The callback takes the node out of the scene, which may destroy it, so the fixture's pointer
    // is dropped before that can happen.
    node = nullptr;
    frames(31);
    // The section takes 30 frames a round, so a node still advancing would report two more ends
    // here.
    frames(60);
    EXPECT_EQ(listener.ends.size(), 1u);
    EXPECT_TRUE(scene_->children().empty());
}

TEST_F(PlaybackTest, PicturesSwapInSteps) {
    node->playSection("blink");  // 12 frames at 30 per second; keys at 0, 6 and 9
    // Two engine frames pass for each section frame, so frame 6 falls on the 12th engine frame and
    // frame 9 on the 18th.
    frames(11);                  // just before frame 6
    EXPECT_EQ(pictureOf("head"), "head.png");
    frames(2);
    EXPECT_EQ(pictureOf("head"), "head_blink.png");
    frames(5);  // 0.3 s: frame 9 hides the head
    EXPECT_EQ(pictureOf("head"), "");
    // The section is over after 24 engine frames; the head stays hidden because the last frame is
    // held.
    frames(30);
    EXPECT_EQ(pictureOf("head"), "");
    EXPECT_EQ(listener.ends.size(), 1u);
    node->playSection("blink");
    EXPECT_EQ(pictureOf("head"), "head.png");
}

TEST_F(PlaybackTest, PausedNodeDoesNotAdvance) {
    node->playSection("walk");
    frames(15);
    node->pauseSchedulerAndActions();
    frames(120);
    EXPECT_NEAR(node->sectionTime(), 0.25f, 0.001f);
    EXPECT_TRUE(listener.ends.empty());
    node->resumeSchedulerAndActions();
    // 15 frames before the pause and 45 after it make up the full second; the 120 in between count
    // for nothing.
    frames(45);
    EXPECT_EQ(listener.ends.size(), 1u);
}

TEST_F(PlaybackTest, UnknownSectionLogsOnceAndHolds) {
    node->playSection("walk");
    frames(15);
    Vec2 held = part("torso")->position();
    clearLoggedLines();
    node->playSection("dance");
    // Long enough for the 45 frames left of "walk" to run out, so the empty list of ends shows
    // that the failed call stopped it without a report.
    frames(120);
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_NE(loggedLines()[0].find("figure.sam"), std::string::npos);
    EXPECT_NE(loggedLines()[0].find("dance"), std::string::npos);
    EXPECT_EQ(part("torso")->position(), held);
    EXPECT_TRUE(listener.ends.empty());
    EXPECT_EQ(node->currentSection(), "");
}

}  // namespace
}  // namespace gv::testing

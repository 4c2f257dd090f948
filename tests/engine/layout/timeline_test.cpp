// Timelines play with the engine's actions and end exactly on their last
// keyframes.
#include <vector>

#include "LayoutFixture.h"

namespace gv::testing {
namespace {

// A banner that pops in, spins a whole turn, tints and fades away.
constexpr const char* kBanner = R"({
  "sequences": [{"name": "pop", "length": 1.5}, {"name": "pulse", "length": 0.5, "loop": true}],
  "autoplay": "pop",
  "root": {"class": "Node", "children": [
    {"class": "Sprite", "name": "banner", "picture": "dot.png", "position": [160, 277],
     "timelines": {
       "pop": {
         "scale": [{"time": 0, "value": 0}, {"time": 0.3, "value": [1.2, 1], "easing": "backout"}],
         "position": [{"time": 0, "value": [160, 200]},
                      {"time": 0.5, "value": [160, 277], "easing": "elasticout"}],
         "rotation": [{"time": 0.2, "value": 0}, {"time": 0.8, "value": 360, "easing": "inout"}],
         "color": [{"time": 0, "value": "#ffffff"}, {"time": 1, "value": "#ff8000", "easing": "in"}],
         "opacity": [{"time": 0, "value": 255}, {"time": 1, "value": 255},
                     {"time": 1.5, "value": 0, "easing": "out"}],
         "visible": [{"time": 0, "value": true}, {"time": 1.5, "value": false}]},
       "pulse": {
         "scale": [{"time": 0, "value": 1}, {"time": 0.25, "value": 2},
                   {"time": 0.5, "value": 1, "easing": "instant"}]}}}]}
})";

class TimelineTest : public LayoutFixture {
protected:
    Node* banner(Node* root) { return root->getChildByName("banner"); }
};

TEST_F(TimelineTest, AutoplaySequenceReachesItsEndState) {
    Node* root = read(kBanner);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(loggedLines().empty()) << loggedLines().front();
    Node* b = banner(root);
    // The first keyframes hold from the start.
    EXPECT_EQ(b->scaleX(), 0);
    EXPECT_EQ(b->position(), Vec2(160, 200));

    std::vector<std::string> ended;
    reader_.animationManager()->setSequenceEndCallback(
        [&](const std::string& name) { ended.push_back(name); });
    EXPECT_EQ(reader_.animationManager()->runningSequence(), "pop");

    show(root);
    frames(30);  // 0.5 s
    EXPECT_FLOAT_EQ(b->scaleX(), 1.2f);
    EXPECT_FLOAT_EQ(b->scaleY(), 1);
    EXPECT_EQ(b->position(), Vec2(160, 277));
    EXPECT_NEAR(b->rotation(), 180, 15);  // half way round, not the short way to 360
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(ended.empty());

    frames(70);  // well past 1.5 s
    EXPECT_NEAR(b->rotation(), 360, 1e-3);
    EXPECT_EQ(b->color(), (Color3B{255, 128, 0}));
    EXPECT_EQ(b->opacity(), 0);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(ended, (std::vector<std::string>{"pop"}));
    EXPECT_EQ(reader_.animationManager()->runningSequence(), "");
}

// Also: the effect plays to its end with no reader or manager kept.
TEST_F(TimelineTest, NothingMovesBeforeTheTreeIsRunning) {
    RefPtr<Node> root;
    {
        LayoutReader reader(NodeLoaderLibrary::shared());
        root = reader.readNodeGraphFromString(kBanner, "Banner.ccbi");
    }
    ASSERT_NE(root, nullptr);
    frames(60);
    EXPECT_EQ(banner(root)->scaleX(), 0);
    show(root);
    frames(30);
    EXPECT_FLOAT_EQ(banner(root)->scaleX(), 1.2f);
    frames(90);
    EXPECT_FALSE(banner(root)->isVisible());
}

TEST_F(TimelineTest, LoopingSequenceRestartsEachRoundAndReportsEachEnd) {
    Node* root = read(kBanner);
    ASSERT_NE(root, nullptr);
    RefPtr<LayoutAnimationManager> manager = reader_.animationManager();
    int rounds = 0;
    manager->setSequenceEndCallback([&](const std::string& name) {
        EXPECT_EQ(name, "pulse");
        ++rounds;
    });
    show(root);
    ASSERT_TRUE(manager->runSequence("pulse"));
    Node* b = banner(root);
    EXPECT_EQ(b->opacity(), 255);  // the pop sequence was stopped
    frames(15);                    // 0.25 s into the first round
    EXPECT_FLOAT_EQ(b->scaleX(), 2);
    frames(14);  // just before the round's end, the instant key has not come
    EXPECT_FLOAT_EQ(b->scaleX(), 2);
    frames(31 + 15);  // 1.25 s: the middle of the third round
    EXPECT_FLOAT_EQ(b->scaleX(), 2);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(manager->runningSequence(), "pulse");

    manager->stop();
    frames(60);
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(manager->runSequence("nope"));
    EXPECT_TRUE(logged("no sequence named 'nope'"));
}

}  // namespace
}  // namespace gv::testing

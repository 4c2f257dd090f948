// Bad layouts give one log line naming the file and the fault, and the game
// goes on with what could be read.
#include <functional>

#include "LayoutFixture.h"

namespace gv::testing {
namespace {

// One faulty layout and its outcome. The check receives whatever root was read, which may be null.
struct BadCase {
    const char* label;
    const char* json;
    const char* logFragment;  // of the single line expected
    std::function<void(Node*)> check;
};

// GoogleTest finds this overload by the argument's type and prints the label where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.label;
}

class BadInputTest : public LayoutFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInputTest, LogsOneLineAndGoesOn) {
    Node* root = read(GetParam().json);
    // An ASSERT that fails inside the check leaves just the check, so the log is still examined
    // below.
    GetParam().check(root);
    // The message is built only on failure. A count that is neither 1 nor 0 is at least 2, so
    // index 1 exists and shows the first surplus line.
    ASSERT_EQ(loggedLines().size(), 1u) << (loggedLines().empty() ? "" : loggedLines()[1]);
    EXPECT_NE(loggedLines()[0].find("Test.ccbi"), std::string::npos) << loggedLines()[0];
    EXPECT_NE(loggedLines()[0].find(GetParam().logFragment), std::string::npos) << loggedLines()[0];
}

void isNull(Node* root) {
    EXPECT_EQ(root, nullptr);
}

// Each layout holds a single fault, because the test accepts exactly one log line; a second fault
// in a case would break it.
const BadCase kCases[] = {
    {"malformed JSON", R"({"root": {"class": "Node",})", "malformed JSON", isNull},
    {"no root", R"({"nodes": []})", "no \"root\" node record", isNull},
    {"unknown class", R"({"root": {"class": "Node", "children": [
         {"class": "Frobnicator", "position": [3, 4], "children": [{"class": "Sprite"}]}]}})",
     "unknown class 'Frobnicator'",
     [](Node* root) {
         ASSERT_NE(root, nullptr);
         Node* n = root->children()[0].get();
         // typeid compares the exact type, where a dynamic_cast would also accept a subclass: the
         // unknown class is replaced by a plain Node that keeps its position and children.
         EXPECT_EQ(typeid(*n), typeid(Node));
         EXPECT_EQ(n->position(), Vec2(3, 4));
         ASSERT_EQ(n->children().size(), 1u);
         EXPECT_NE(dynamic_cast<Sprite*>(n->children()[0].get()), nullptr);
     }},
    {"property of the wrong type", R"({"root": {"class": "Node", "position": "left", "tag": 5}})",
     "'position' should be",
     [](Node* root) {
         ASSERT_NE(root, nullptr);
         // The bad value is skipped and the position stays at its default; the tag that follows is
         // still read.
         EXPECT_EQ(root->position(), Vec2());
         EXPECT_EQ(root->tag(), 5);
     }},
    {"bad colour", R"({"root": {"class": "Node", "children": [
         {"class": "Node", "name": "tinted", "color": "#12"}]}})",
     "root/tinted: 'color' should be",
     [](Node* root) {
         ASSERT_NE(root, nullptr);
         // The log line gives the path "root/tinted", so the faulty node can be found, and its
         // colour stays at the default.
         EXPECT_EQ(root->children()[0]->color(), Color3B{});
     }},
    {"opacity out of range", R"({"root": {"class": "Node", "opacity": 300}})",
     "'opacity' should be a whole number from 0 to 255",
     [](Node* root) {
         ASSERT_NE(root, nullptr);
         // Cut to eight bits, 300 would become 44; the node has to stay fully opaque instead.
         EXPECT_EQ(root->opacity(), 255);
     }},
    {"children not a list", R"({"root": {"class": "Node", "children": {"class": "Node"}}})",
     "'children' should be a list",
     [](Node* root) {
         ASSERT_NE(root, nullptr);
         EXPECT_TRUE(root->children().empty());
     }},
    {"timeline of an unknown sequence",
     R"({"sequences": [{"name": "a", "length": 1}], "root": {"class": "Node",
         "timelines": {"b": {"scale": [{"time": 0, "value": 2}]}}}})",
     "unknown sequence 'b'", [](Node* root) { EXPECT_NE(root, nullptr); }},
    {"keyframe past the sequence's end",
     R"({"sequences": [{"name": "a", "length": 1}], "autoplay": "a", "root": {"class": "Node",
         "timelines": {"a": {"scale": [{"time": 0, "value": 2}, {"time": 3, "value": 1}]}}}})",
     "timelines.a.scale[1] needs a 'time' within the sequence's length",
     [](Node* root) {
         // Time 3 lies past the length of 1, so that keyframe is dropped alone. The one at time 0
         // survives, and autoplay applies its scale of 2 without a frame having run.
         ASSERT_NE(root, nullptr);
         EXPECT_EQ(root->scaleX(), 2);
     }},
    {"unknown easing",
     R"({"sequences": [{"name": "a", "length": 1}], "root": {"class": "Node",
         "timelines": {"a": {"opacity": [{"time": 0, "value": 0, "easing": "wobbly"}]}}}})",
     "unknown 'easing'", [](Node* root) { EXPECT_NE(root, nullptr); }},
};

INSTANTIATE_TEST_SUITE_P(Layouts, BadInputTest, ::testing::ValuesIn(kCases));

TEST_F(LayoutFixture, MissingFileGivesNullAndOneLine) {
    EXPECT_EQ(reader_.readNodeGraphFromFile("CB_Nowhere.ccbi"), nullptr);
    // This has to be an ASSERT, since the next line reads the first entry.
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_EQ(loggedLines()[0], "layout CB_Nowhere.ccbi: file not found");
    // A failed read leaves no animation manager behind, so callers must expect null here too.
    EXPECT_EQ(reader_.animationManager(), nullptr);
}

// The texture cache reports the missing picture by its name.
TEST_F(LayoutFixture, MissingPictureGivesAnEmptySprite) {
    auto* sprite =
        dynamic_cast<Sprite*>(read(R"({"root": {"class": "Sprite", "picture": "missing.png"}})"));
    ASSERT_NE(sprite, nullptr);
    // A missing picture costs the sprite its texture, not its place in the tree.
    EXPECT_EQ(sprite->texture(), nullptr);
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_NE(loggedLines()[0].find("missing.png"), std::string::npos);
}

TEST_F(LayoutFixture, FileIsFoundThroughTheResourceRoot) {
    // The fixture made this directory the resource root and left the search paths empty, so the
    // bare name can be found in the root alone.
    writeFile("CB_Small.ccbi", R"({"root": {"class": "Layer", "name": "small"}})");
    Node* root = reader_.readNodeGraphFromFile("CB_Small.ccbi");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "small");
}

TEST_F(LayoutFixture, FileThatEmbedsItselfStops) {
    // The child refers to the file being read, so reading would never end without a depth limit.
    // The outer layout is still returned when the limit stops it.
    writeFile("Loop.ccbi", R"({"root": {"class": "Node", "children": [{"file": "Loop.ccbi"}]}})");
    EXPECT_NE(reader_.readNodeGraphFromFile("Loop.ccbi"), nullptr);
    EXPECT_TRUE(logged("too deeply"));
}

TEST_F(LayoutFixture, NodesNestedTooDeeplyAreLeftOutWithOneLine) {
    std::string json = R"({"root": )";
    // Two levels would give a Node whose children hold a Node whose children hold the final "{}";
    // the second loop closes one list and one object per level.
    for (int i = 0; i < 30000; ++i) json += R"({"class": "Node", "children": [)";
    json += "{}";
    for (int i = 0; i < 30000; ++i) json += "]}";
    json += "}";
    Node* node = read(json);
    ASSERT_NE(node, nullptr);
    // The root counts as 1, so 64 nodes are kept. Unlike a property list, which is refused whole
    // at 65 levels, a layout loses just the part below the limit.
    int depth = 1;
    for (; !node->children().empty(); ++depth) node = node->children()[0].get();
    EXPECT_EQ(depth, 64);
    // Thousands of levels are dropped, yet the cut is reported once.
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_TRUE(logged("Test.ccbi")) << loggedLines()[0];
    EXPECT_TRUE(logged("nested deeper than 64 levels")) << loggedLines()[0];
}

}  // namespace
}  // namespace gv::testing

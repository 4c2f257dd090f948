// Each fault in a ".sam" file gives one log line naming the file; a file that
// cannot be used at all also shows a message box and gives a node that
// shows nothing but keeps working.
#include "AnimFixture.h"

namespace gv::testing {
namespace {

struct BadCase {
    const char* name;
    const char* json;
    const char* logged;  // a fragment of the one log line
    bool loadable;
};

// A sound file around each fault: one picture, one part, one section.
constexpr BadCase kCases[] = {
    {"MalformedJson", R"({"parts": [)", "malformed JSON", false},
    {"NotAnObject", R"([1, 2])", "not a JSON object", false},
    {"NoSections", R"({"parts": []})", "no \"sections\"", false},
    {"MissingPicture",
     R"({"pictures": {"p": "dot.png", "gone": "nowhere.png"},
         "parts": [{"name": "a", "picture": "gone"}], "sections": {"s": {"length": 1}}})",
     "picture 'nowhere.png' not found", true},
    {"UnknownPart",
     R"({"pictures": {"p": "dot.png"}, "parts": [{"name": "a", "picture": "p"}],
         "sections": {"s": {"length": 1, "keys": {"ghost": [{"time": 0, "rotation": 5}]}}}})",
     "unknown part 'ghost'", true},
    {"KeyFramePastTheEnd",
     R"({"pictures": {"p": "dot.png"}, "parts": [{"name": "a", "picture": "p"}],
         "sections": {"s": {"length": 1, "keys": {"a": [{"time": 0, "rotation": 0},
                                                        {"time": 2, "rotation": 90}]}}}})",
     "lies outside the section", true},
    {"KeyFramePastTheEndInFrames",
     R"({"frameRate": 10, "pictures": {"p": "dot.png"}, "parts": [{"name": "a", "picture": "p"}],
         "sections": {"s": {"frames": 10, "keys": {"a": [{"frame": 11, "rotation": 90}]}}}})",
     "lies outside the section", true},
    {"UnknownParent",
     R"({"pictures": {"p": "dot.png"}, "parts": [{"name": "a", "parent": "b", "picture": "p"}],
         "sections": {"s": {"length": 1}}})",
     "unknown parent part", true},
    {"UnknownPictureInKey",
     R"({"pictures": {"p": "dot.png"}, "parts": [{"name": "a", "picture": "p"}],
         "sections": {"s": {"length": 1, "keys": {"a": [{"time": 0, "picture": "q"}]}}}})",
     "unknown picture 'q'", true},
    {"BadValue",
     R"({"pictures": {"p": "dot.png"}, "parts": [{"name": "a", "picture": "p"}],
         "sections": {"s": {"length": 1, "keys": {"a": [{"time": 0, "position": "left"}]}}}})",
     "\"position\" must be [x, y]", true},
    {"UnknownEasing",
     R"({"pictures": {"p": "dot.png"}, "parts": [{"name": "a", "picture": "p"}],
         "sections": {"s": {"length": 1, "keys": {"a": [{"time": 1, "scale": 2,
                                                         "easing": "bounce"}]}}}})",
     "unknown easing", true},
    {"SectionWithoutLength",
     R"({"pictures": {"p": "dot.png"}, "parts": [{"name": "a", "picture": "p"}],
         "sections": {"s": {"length": 1}, "t": {"keys": {}}}})",
     "section 't': needs a \"length\"", true},
};

class BadInputTest : public AnimFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInputTest, OneLineNamingTheFile) {
    const BadCase& c = GetParam();
    writePicture("dot.png");
    writeFile("bad.sam", c.json);
    EndLog listener;
    AnimationNode* node = show("bad.sam", 3, &listener);
    ASSERT_EQ(loggedLines().size(), 1u);
    const std::string& line = loggedLines()[0];
    EXPECT_NE(line.find("bad.sam"), std::string::npos) << line;
    EXPECT_NE(line.find(c.logged), std::string::npos) << line;
    EXPECT_EQ(node->isLoaded(), c.loadable);
    auto boxes = message_box::shown();
    if (c.loadable) {
        EXPECT_TRUE(boxes.empty());
        // The rest of the file plays.
        node->playSection("s");
        frames(61);
        EXPECT_EQ(listener.ends.size(), 1u);
        EXPECT_EQ(loggedLines().size(), 1u);
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("bad.sam"), std::string::npos);
        EXPECT_TRUE(node->children().empty());
        node->playSection("s");
        frames(61);
        EXPECT_TRUE(listener.ends.empty());
        EXPECT_FALSE(AnimationCache::instance().isLoaded("bad.sam"));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BadInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimFixture, MissingFileShowsAMessageBoxAndAnEmptyNode) {
    AnimationNode* node = show("index_bg/none/none.sam", 21);
    EXPECT_FALSE(node->isLoaded());
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_NE(loggedLines()[0].find("index_bg/none/none.sam"), std::string::npos);
    auto boxes = message_box::shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("index_bg/none/none.sam"), std::string::npos);
    node->playSection("loop");
    frames(10);
    EXPECT_EQ(loggedLines().size(), 1u);
    EXPECT_EQ(node->currentSection(), "");
}

TEST_F(AnimFixture, PartsNestedTooDeeplyAreLeftOut) {
    // A chain of 70 parts, each the child of the one before.
    std::string parts = R"({"name": "p1"})";
    for (int i = 2; i <= 70; ++i)
        parts += R"(, {"name": "p)" + std::to_string(i) + R"(", "parent": "p)" +
                 std::to_string(i - 1) + R"("})";
    writeFile("chain.sam", R"({"parts": [)" + parts + R"(], "sections": {"s": {"length": 1}}})");
    AnimationNode* node = show("chain.sam");
    ASSERT_TRUE(node->isLoaded());
    EXPECT_NE(node->partNode("p64"), nullptr);
    EXPECT_EQ(node->partNode("p65"), nullptr);
    EXPECT_TRUE(logged("chain.sam: part 'p65' is nested deeper than 64 parts"));
    // The next one has lost its parent and starts again at the origin.
    ASSERT_NE(node->partNode("p66"), nullptr);
    EXPECT_EQ(node->partNode("p66")->parent(), node);
}

// A value that is not a name is described, not written out: written out, a
// deeply nested one would be a recursion of its own.
TEST_F(AnimFixture, AParentThatIsNotANameIsDescribedByItsKind) {
    std::string deep(30000, '[');
    deep += std::string(30000, ']');
    writeFile("odd.sam", R"({"parts": [{"name": "a", "parent": )" + deep +
                             R"(}], "sections": {"s": {"length": 1}}})");
    AnimationNode* node = show("odd.sam");
    ASSERT_TRUE(node->isLoaded());
    EXPECT_TRUE(logged("part 'a': unknown parent part (a list)"));
}

}  // namespace
}  // namespace gv::testing

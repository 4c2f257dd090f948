// The order in which steps are presented: taps, choices, branches and their
// join points, the fade gate and the end of the script.
#include <gtest/gtest.h>

#include "StoryRecorder.h"

namespace glintvale::testing {
namespace {

// a, a choice q of three branches (each two steps but the third), the join j, then z.
gv::Value threeBranches() {
    // A numbered status opens a branch, "branch" continues it, and steps without a status get
    // "normal" from makeStep. The first normal step after the branches is where they all meet
    // again.
    return makeScript({{{"script", "a"}},
                       {{"status", "select"},
                        {"script", "q"},
                        {"select_1_script", "one"},
                        {"select_2_script", "two"},
                        {"select_3_script", "three"}},
                       {{"status", "1"}, {"script", "b1"}},
                       {{"status", "branch"}, {"script", "b1 more"}},
                       {{"status", "2"}, {"script", "b2"}},
                       {{"status", "branch"}, {"script", "b2 more"}},
                       {{"status", "3"}, {"script", "b3"}},
                       {{"script", "j"}},
                       {{"script", "z"}}});
}

// A choice of two whose second branch has no step of its own.
gv::Value missingBranch() {
    // Choosing the second answer finds no step with status "2", so the choice has to be presented
    // again instead of falling through into branch 1 or the join.
    return makeScript({{{"status", "select"},
                        {"script", "q"},
                        {"select_1_script", "one"},
                        {"select_2_script", "two"}},
                       {{"status", "1"}, {"script", "b1"}},
                       {{"script", "j"}}});
}

// Branch 1 followed by a step opening branch "4".
gv::Value fourthBranch() {
    // After b1, both "4" and the unknown status "odd" must be passed over, since neither is a
    // normal step.
    return makeScript({{{"status", "select"}, {"script", "q"}, {"select_1_script", "one"}},
                       {{"status", "1"}, {"script", "b1"}},
                       {{"status", "4"}, {"script", "b4"}},
                       {{"status", "odd"}, {"script", "not a join"}},
                       {{"script", "j"}}});
}

// Two choices in a row that both use the branch labels "1" and "2".
gv::Value twoChoices() {
    // A search for branch "2" that began at the top of the script would find a2 even at the second
    // choice, where c2 is wanted.
    return makeScript({{{"status", "select"},
                        {"script", "q1"},
                        {"select_1_script", "one"},
                        {"select_2_script", "two"}},
                       {{"status", "1"}, {"script", "a1"}},
                       {{"status", "2"}, {"script", "a2"}},
                       {{"script", "j1"}},
                       {{"status", "select"},
                        {"script", "q2"},
                        {"select_1_script", "one"},
                        {"select_2_script", "two"}},
                       {{"status", "1"}, {"script", "c1"}},
                       {{"status", "2"}, {"script", "c2"}},
                       {{"script", "j2"}}});
}

struct FlowCase {
    const char* name;
    // A function and not a finished value, so every case builds its own script when it runs.
    gv::Value (*script)();
    const char* actions;
    std::vector<std::string> shown;
    bool ended;
};

class StoryFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(StoryFlow, PresentsTheStepsInOrder) {
    const FlowCase& c = GetParam();
    StoryReader reader;
    reader.open(c.script());
    reader.act(c.actions);
    EXPECT_EQ(reader.view.texts, c.shown);
    // Compares the count and not just a flag, so an end reported twice fails too.
    EXPECT_EQ(reader.view.ends, c.ended ? 1 : 0);
}

// The first step is shown on opening, before any action. In "t1tttt" the first t shows q, 1 shows
// b1, and the next three show "b1 more", j and z; the last t runs past z and ends the script. A
// case that stops on its final step has therefore not ended yet.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StoryFlow,
    ::testing::Values(
        FlowCase{"FirstBranchRunsToTheJoin",
                 threeBranches,
                 "t1tttt",
                 {"a", "q", "b1", "b1 more", "j", "z"},
                 true},
        FlowCase{"SecondBranchSkipsTheThird",
                 threeBranches,
                 "t2ttt",
                 {"a", "q", "b2", "b2 more", "j", "z"},
                 false},
        FlowCase{
            "ThirdBranchGoesOnToTheJoin", threeBranches, "t3tt", {"a", "q", "b3", "j", "z"}, false},
        FlowCase{"TapOnAChoicePresentsItAgain", threeBranches, "tt", {"a", "q", "q"}, false},
        FlowCase{"BranchWithoutStepsOffersTheChoiceAgain",
                 missingBranch,
                 "21t",
                 {"q", "q", "b1", "j"},
                 false},
        FlowCase{
            "BranchFourIsSkippedToTheNextNormalStep", fourthBranch, "1t", {"q", "b1", "j"}, false},
        // The second choice's branch 2 is searched from that choice on.
        FlowCase{"ASecondChoiceTakesItsOwnBranch",
                 twoChoices,
                 "1tt2tt",
                 {"q1", "a1", "j1", "q2", "c2", "j2"},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoryFadeGate, TapsDuringTheFadeAreIgnoredButChoicesAreTaken) {
    StoryReader reader;
    reader.open(threeBranches());
    // A bare tap without the fade having finished, unlike readOn, which reports the end of the
    // fade first. The step must stay where it is.
    reader.interpreter->tap();
    EXPECT_EQ(reader.view.texts, std::vector<std::string>{"a"});
    EXPECT_TRUE(reader.interpreter->touchLocked());

    reader.readOn();  // q, still fading in
    ASSERT_TRUE(reader.view.choices.has_value());
    // Taken although q is still fading in, because the lock holds back taps and not answers.
    reader.interpreter->selectFunction(2);
    EXPECT_FALSE(reader.view.choices.has_value());
    EXPECT_EQ(reader.view.texts.back(), "b2");
    // The chosen branch's first step starts a fade of its own, so the lock is on again.
    EXPECT_TRUE(reader.interpreter->touchLocked());
}

TEST(StoryFadeGate, FadeTimeDependsOnTheScreen) {
    StoryReader story, opening;
    story.open(threeBranches());
    opening.open(threeBranches(), StoryOptions::opening());
    EXPECT_DOUBLE_EQ(story.view.fade, 0.25);
    EXPECT_DOUBLE_EQ(opening.view.fade, 1.0);
}

TEST(StoryEnd, EndsOnceAndStaysLocked) {
    StoryReader reader;
    reader.open(makeScript({{{"script", "only"}}}));
    reader.act("t");
    EXPECT_EQ(reader.view.ends, 1);
    // After the end, a finished fade, a tap and a choice must all be ignored. Reporting the fade
    // would normally release the lock, so this also checks that it now stays on.
    reader.act("t1");
    EXPECT_EQ(reader.view.ends, 1);
    EXPECT_TRUE(reader.interpreter->touchLocked());
    EXPECT_EQ(reader.view.texts, std::vector<std::string>{"only"});
}

TEST(StoryEnd, EmptyScriptEndsAtOnce) {
    StoryReader reader;
    // With no step to present, the end is reported by opening alone, with no tap and no text.
    reader.open(gv::ValueVector{});
    EXPECT_EQ(reader.view.ends, 1);
    EXPECT_TRUE(reader.view.texts.empty());
}

TEST(StoryChoices, EmptyTextsHideTheirButtonsUntilTheNextChoice) {
    StoryReader reader;
    // The first choice gives no third text, so the view receives an empty string in that place.
    // Branch 1 leads straight into another choice, which must fill all three texts afresh and not
    // keep the gap.
    reader.open(
        makeScript({{{"status", "select"}, {"select_1_script", "stay"}, {"select_2_script", "go"}},
                    {{"status", "1"}},
                    {{"status", "select"},
                     {"select_1_script", "a"},
                     {"select_2_script", "b"},
                     {"select_3_script", "c"}},
                    {{"status", "1"}}}));
    using Texts = std::array<std::string, 3>;
    EXPECT_EQ(reader.view.choices, (Texts{"stay", "go", ""}));
    reader.act("1t");
    EXPECT_EQ(reader.view.choices, (Texts{"a", "b", "c"}));
}

}  // namespace
}  // namespace glintvale::testing

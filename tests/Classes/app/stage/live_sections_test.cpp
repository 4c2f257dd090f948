#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

#include "app/stage/LiveSections.h"
#include "core/Random48.h"

namespace glintvale::stage {
namespace {

// The opening sections for a seed, written out from the rule with the
// generator's first draws u0, u1, u2 … (each a 31-bit value ÷ 2^31): the group
// picks ⌊u0 × 2⌋ (song, dance) or, on a stage with instruments, throws u0 away
// and picks ⌊u1 × 3⌋ (song, dance, band); a single idol 2 … 5 picks ⌊u0 × 3⌋,
// idol 1 throws u0 away and picks ⌊u1 × 2⌋; a song then draws its number
// ⌊u × 5⌋ + 1 from the next draw.
struct PlanCase {
    int idol;
    bool instruments;
    std::int64_t seed;
    idols::PerPosition<std::string> sections;
    bool band;
};

idols::PerPosition<std::string> all(const std::string& section) {
    return {{section, section, section, section, section}};
}
idols::PerPosition<std::string> alone(const std::string& section) {
    return {{section, "", "", "", ""}};
}

class LivePlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(LivePlanTest, DrawsTheKindThenTheSong) {
    const PlanCase& c = GetParam();
    gv::srand48(c.seed);
    const LivePlan plan = chooseLiveSections(c.idol, c.instruments);
    EXPECT_EQ(plan.sections, c.sections);
    EXPECT_EQ(plan.band, c.band);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, LivePlanTest,
    // First draws: seed 1 u = 0.0416, 0.4545, 0.8348; seed 2 0.9124, 0.1591, 0.5733;
    // seed 3 0.7832, 0.8637, 0.3117; seed 4 0.6540, 0.5683, 0.0502.
    ::testing::Values(
        PlanCase{idols::kGroup, false, 1, all("live_mic_3"), false},  // song, ⌊0.4545 × 5⌋ + 1
        PlanCase{idols::kGroup, false, 2, all("live_dance_1"), false},  // ⌊0.9124 × 2⌋ = 1
        PlanCase{idols::kGroup, true, 1, all("live_dance_1"), false},   // ⌊0.4545 × 3⌋ = 1
        PlanCase{idols::kGroup, true, 2, all("live_mic_3"), false},  // ⌊0.1591 × 3⌋ = 0, song 3
        PlanCase{idols::kGroup,
                 true,
                 3,  // ⌊0.8637 × 3⌋ = 2, song 2
                 {{"live_gakki_5_1", "live_gakki_2_1", "live_gakki_4_1", "live_mic_2",
                   "live_gakki_1_1"}},
                 true},
        PlanCase{1, false, 2, alone("live_mic_3"), false},      // ⌊0.1591 × 2⌋ = 0, song 3
        PlanCase{1, true, 3, alone("live_dance_1"), false},     // ⌊0.8637 × 2⌋ = 1
        PlanCase{4, false, 1, alone("live_mic_3"), false},      // ⌊0.0416 × 3⌋ = 0, song 3
        PlanCase{4, true, 2, alone("live_gakki_3_1"), false},   // ⌊0.9124 × 3⌋ = 2
        PlanCase{4, false, 4, alone("live_dance_1"), false}));  // ⌊0.6540 × 3⌋ = 1

TEST(LiveSectionsTest, NoBandWithoutInstrumentsAndMomokaNeverPlaysAlone) {
    std::set<std::string> kinds[6];
    for (std::int64_t seed = 1; seed <= 300; ++seed) {
        gv::srand48(seed);
        EXPECT_FALSE(chooseLiveSections(idols::kGroup, false).band) << "seed " << seed;
        for (int idol = 1; idol <= 5; ++idol) {
            gv::srand48(seed);
            const LivePlan plan = chooseLiveSections(idol, seed % 2 == 0);
            EXPECT_FALSE(plan.band);
            kinds[idol].insert(plan.sections[1].substr(0, 8));
        }
    }
    // Momoka is still learning the guitar; the others all play it sometimes.
    EXPECT_EQ(kinds[1], (std::set<std::string>{"live_mic", "live_dan"}));
    for (int idol = 2; idol <= 5; ++idol)
        EXPECT_EQ(kinds[idol], (std::set<std::string>{"live_mic", "live_dan", "live_gak"}));
}

TEST(LiveSectionsTest, SongsAndInstrumentsRepeatUntilTheModeChanges) {
    for (const char* section : {"live_mic_3", "live_gakki_4_1"}) {
        for (int position : {1, 2, 5}) {
            const auto next = nextSection(position, section, true);
            ASSERT_TRUE(next);
            EXPECT_EQ(next->section, section);
            EXPECT_FALSE(next->wholeGroup);
        }
    }
}

TEST(LiveSectionsTest, IdolOneLeadsEveryNewDance) {
    const std::pair<std::int64_t, const char*> draws[] = {
        {1, "live_dance_1"}, {2, "live_dance_18"}, {3, "live_dance_15"}, {8, "live_dance_3"}};
    for (const auto& [seed, dance] : draws) {
        gv::srand48(seed);
        const auto next = nextSection(1, "live_dance_7", true);
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->wholeGroup);  // all five on the same number
        EXPECT_EQ(next->section, dance) << "seed " << seed;
    }
    EXPECT_FALSE(nextSection(1, "live_dance_1", false)->wholeGroup);
    // The others' dance ends leave them to idol 1's lead.
    for (int position = 2; position <= 5; ++position)
        EXPECT_FALSE(nextSection(position, "live_dance_7", true));
}

TEST(LiveSectionsTest, WaitingIdolsCycleThroughTheirIdleSections) {
    // The end of "wait_1_loop" draws "wait_%d_loop" with ⌊u0 × 9⌋ + 1 (seed 1 u0 =
    // 0.0416, 2 0.9124, 4 0.6540, 8 0.1372).
    const std::pair<std::int64_t, const char*> draws[] = {
        {1, "wait_1_loop"}, {2, "wait_9_loop"}, {4, "wait_6_loop"}, {8, "wait_2_loop"}};
    for (const auto& [seed, wait] : draws) {
        for (int position : {1, 4}) {
            gv::srand48(seed);
            const auto next = nextSection(position, "wait_1_loop", true);
            ASSERT_TRUE(next);
            EXPECT_EQ(next->section, wait) << "seed " << seed;
        }
    }
    for (const char* ended : {"wait_4_loop", "wait_9_loop", "talk_happy"}) {
        for (int position : {1, 3})
            EXPECT_EQ(nextSection(position, ended, true)->section, "wait_1_loop");
    }
}

}  // namespace
}  // namespace glintvale::stage

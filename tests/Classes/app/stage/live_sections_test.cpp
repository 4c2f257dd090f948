#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "app/stage/LiveSections.h"
#include "core/Random48.h"

namespace glintvale::stage {
namespace {

// The n-th draw of a fresh generator seeded with seed, as a choice among k.
int drawAt(std::int64_t seed, int n, int k) {
    gv::srand48(seed);
    for (int i = 0; i < n; ++i) gv::lrand48();
    return gv::randomChoice(k);
}

TEST(LiveSectionsTest, GroupOnAStageWithoutInstrumentsSingsOrDances) {
    for (std::int64_t seed = 1; seed <= 200; ++seed) {
        gv::srand48(seed);
        const LivePlan plan = chooseLiveSections(idols::kGroup, false);
        EXPECT_FALSE(plan.band);
        const int kind = drawAt(seed, 0, 2);
        const std::string expected =
            kind == 0 ? "live_mic_" + std::to_string(drawAt(seed, 1, 5) + 1) : "live_dance_1";
        for (const std::string& s : plan.sections) EXPECT_EQ(s, expected) << "seed " << seed;
    }
}

TEST(LiveSectionsTest, GroupWithInstrumentsDiscardsADrawAndFormsTheBand) {
    int bands = 0;
    for (std::int64_t seed = 1; seed <= 200; ++seed) {
        gv::srand48(seed);
        const LivePlan plan = chooseLiveSections(idols::kGroup, true);
        const int kind = drawAt(seed, 1, 3);
        EXPECT_EQ(plan.band, kind == 2) << "seed " << seed;
        if (!plan.band) continue;
        ++bands;
        const std::string song = "live_mic_" + std::to_string(drawAt(seed, 2, 5) + 1);
        const idols::PerPosition<std::string> band{
            {"live_gakki_5_1", "live_gakki_2_1", "live_gakki_4_1", song, "live_gakki_1_1"}};
        EXPECT_EQ(plan.sections, band);
    }
    EXPECT_GT(bands, 0);
}

TEST(LiveSectionsTest, SingleIdolsAndTheirInstruments) {
    const std::regex any("live_(mic_[1-5]|dance_1|gakki_3_1)");
    for (int idol = 1; idol <= 5; ++idol) {
        std::set<std::string> kinds;
        for (std::int64_t seed = 1; seed <= 300; ++seed) {
            gv::srand48(seed);
            // The stage's instruments do not matter to a single idol.
            const LivePlan plan = chooseLiveSections(idol, seed % 2 == 0);
            EXPECT_FALSE(plan.band);
            EXPECT_TRUE(std::regex_match(plan.sections[1], any)) << plan.sections[1];
            EXPECT_TRUE(plan.sections[2].empty());
            kinds.insert(plan.sections[1].substr(5, 3));
            const int kind = idol == 1 ? drawAt(seed, 1, 2) : drawAt(seed, 0, 3);
            EXPECT_EQ(plan.sections[1].substr(5, 3), kind == 0 ? "mic" : kind == 1 ? "dan" : "gak");
        }
        // Momoka never plays the guitar on her own; the others all do sometimes.
        EXPECT_EQ(kinds.count("gak"), idol == 1 ? 0u : 1u) << "idol " << idol;
        EXPECT_EQ(kinds.size(), idol == 1 ? 2u : 3u);
    }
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
    std::set<std::string> dances;
    for (std::int64_t seed = 1; seed <= 300; ++seed) {
        gv::srand48(seed);
        const auto next = nextSection(1, "live_dance_7", true);
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->wholeGroup);  // all five on the same number
        EXPECT_EQ(next->section, "live_dance_" + std::to_string(drawAt(seed, 0, 19) + 1));
        dances.insert(next->section);
    }
    EXPECT_EQ(dances.size(), 19u);
    EXPECT_FALSE(nextSection(1, "live_dance_1", false)->wholeGroup);
    // The others' dance ends leave them to idol 1's lead.
    for (int position = 2; position <= 5; ++position)
        EXPECT_FALSE(nextSection(position, "live_dance_7", true));
}

TEST(LiveSectionsTest, WaitingIdolsCycleThroughTheirIdleSections) {
    std::set<std::string> waits;
    for (std::int64_t seed = 1; seed <= 200; ++seed) {
        gv::srand48(seed);
        const auto next = nextSection(seed % 5 + 1, "wait_1_loop", true);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->section, "wait_" + std::to_string(drawAt(seed, 0, 9) + 1) + "_loop");
        waits.insert(next->section);
    }
    EXPECT_EQ(waits.size(), 9u);
    for (const char* ended : {"wait_4_loop", "wait_9_loop", "talk_happy"}) {
        for (int position : {1, 3})
            EXPECT_EQ(nextSection(position, ended, true)->section, "wait_1_loop");
    }
}

}  // namespace
}  // namespace glintvale::stage

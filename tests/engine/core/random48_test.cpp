/*
 * Runs the engine's generator and the C library's from equal seeds and demands equal output,
 * number by number. Both keep hidden state, so the comparing tests seed them together and draw
 * from both in the same order and number.
 */
#include "core/Random48.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

// The C library's generator has the same definition and is the oracle.
const std::int64_t kSeeds[] = {0, 1, 42, -1, 0x7FFFFFFF, 0x80000000LL, 1234567890123LL};

TEST(Random48Test, MatchesTheCLibraryGenerator) {
    for (std::int64_t seed : kSeeds) {
        gv::srand48(seed);
        ::srand48(static_cast<long>(seed));
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(gv::lrand48(), ::lrand48()) << seed << " #" << i;
    }
}

TEST(Random48Test, FractionAndChoiceComeFromTheSameSequence) {
    for (std::int64_t seed : kSeeds) {
        gv::srand48(seed);
        ::srand48(static_cast<long>(seed));
        for (int i = 0; i < 200; ++i) {
            // lrand48 gives 0 to 2^31 - 1, so the quotient stays below 1: a draw of 1073741824
            // gives 0.5.
            double fraction = static_cast<double>(::lrand48()) / 2147483648.0;
            ASSERT_EQ(gv::randomFraction(), fraction);
            // Truncation picks the choice: 0.5 * 7 = 3.5 gives 3.
            int expected = static_cast<int>(static_cast<double>(::lrand48()) / 2147483648.0 * 7);
            int choice = gv::randomChoice(7);
            ASSERT_EQ(choice, expected);
            ASSERT_TRUE(choice >= 0 && choice < 7);
        }
    }
}

TEST(Random48Test, ReseedingRestartsTheSequence) {
    gv::srand48(2024);
    long first = gv::lrand48(), second = gv::lrand48();
    gv::srand48(2024);
    EXPECT_EQ(gv::lrand48(), first);
    EXPECT_EQ(gv::lrand48(), second);
}

}  // namespace

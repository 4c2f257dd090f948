/*
 * Checks the process-wide Clock, in its scripted and its system mode, and its parser for local
 * times. The mode and the TZ variable both outlive a single test, so each fixture puts back in
 * TearDown what its tests change. Parsing depends on TZ, so those tests choose a zone first.
 */
#include "core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using gv::Clock;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::useSystem(); }
};

TEST_F(ClockTest, ScriptedClockMovesOnlyWhenTold) {
    Clock::useScripted(1'000'000);
    EXPECT_TRUE(Clock::isScripted());
    EXPECT_EQ(Clock::nowMicros(), 1'000'000);
    Clock::advance(1.5);
    EXPECT_EQ(Clock::nowMicros(), 2'500'000);
    Clock::advance(-0.25);
    EXPECT_EQ(Clock::nowMicros(), 2'250'000);
    EXPECT_EQ(Clock::nowSeconds(), 2);
    // Seconds are rounded down, not towards zero: plain integer division of -1 by 1,000,000 would
    // give 0.
    Clock::setMicros(-1);
    EXPECT_EQ(Clock::nowSeconds(), -1) << "a moment before the epoch belongs to second -1";
}

TEST_F(ClockTest, SystemClockFollowsTheWallClock) {
    Clock::useScripted(5);
    Clock::useSystem();
    EXPECT_FALSE(Clock::isScripted());
    Clock::advance(3600);  // ignored on the system clock
    // Read between two readings of the wall clock, however long the machine
    // takes between them.
    auto wallSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // The order of the four readings matters: each is taken after the one before, so seconds lies
    // between the wall readings and micros between seconds and after.
    const auto before = wallSeconds();
    const auto seconds = Clock::nowSeconds();
    const auto micros = Clock::nowMicros();
    const auto after = wallSeconds();
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    EXPECT_GE(micros / 1'000'000, seconds);
    EXPECT_LE(micros / 1'000'000, after);
}

// Runs the body with TZ set, restoring the previous zone afterwards.
class LocalTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        // Copied because a later setenv may overwrite the text getenv points to. The separate flag
        // tells an empty TZ from one that was not set.
        if (tz) oldTz_ = tz;
    }
    void TearDown() override {
        if (hadTz_) {
            setenv("TZ", oldTz_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read TZ again, so that the restored zone takes effect.
        tzset();
    }
    static void useZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(LocalTimeTest, ParsesInTheZoneOfTheEnvironment) {
    useZone("UTC0");
    EXPECT_EQ(Clock::parseLocalTime("2024-03-01 12:00:00"), 1709294400);
    EXPECT_EQ(Clock::parseLocalTime("2024-02-29 23:59:59"), 1709251199);
    EXPECT_EQ(Clock::parseLocalTime("1970-01-01 00:00:00"), 0);
    // In a POSIX zone string the number is what is added to local time to reach UTC, so "JST-9" is
    // nine hours ahead and 21:00 there is the same moment as 12:00 UTC.
    useZone("JST-9");
    EXPECT_EQ(Clock::parseLocalTime("2024-03-01 21:00:00"), 1709294400);
}

// The texts fail in one of two ways: the shape is wrong, including signs and blanks that a lenient
// number reader would take, or a field is out of range for the calendar, as 29 February in 2023.
// The answer is nullopt because 0 is a valid time, the epoch itself.
TEST_F(LocalTimeTest, RejectsMalformedTimes) {
    useZone("UTC0");
    for (const char* text : {"", "2024-03-01", "2024-3-01 12:00:00", "2024-03-01T12:00:00",
                             "2024-03-01 12:00:00 ", " 2024-03-01 12:00:00", "+024-03-01 12:00:00",
                             "2024-03-01 12:00:0x", "2024-03-01 1 :00:00", "2024-13-01 00:00:00",
                             "2024-00-10 00:00:00", "2023-02-29 00:00:00", "2024-04-31 00:00:00",
                             "2024-03-01 24:00:00", "2024-03-01 12:60:00", "2024-03-01 12:00:60"})
        EXPECT_EQ(Clock::parseLocalTime(text), std::nullopt) << '"' << text << '"';
}

}  // namespace

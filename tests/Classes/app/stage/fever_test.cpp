/*
 * Plays the fever through its whole life: ready, ten seconds active, six hours of cooldown, and
 * ready again. Time is handed to tick and start as a plain second, so hours pass without waiting.
 * The cooldown's end is kept in the store and outlives the Fever object, whereas being active and
 * spinning belongs to the object.
 */
#include <gtest/gtest.h>

#include "StageTestSupport.h"
#include "app/StoreKeys.h"
#include "app/stage/Fever.h"

namespace glintvale::stage {
namespace {

class FeverTest : public testing::StoreTest {
protected:
    int noon = testing::localSecond("2026-07-01 12:00:00");
    Fever fever;
};

TEST_F(FeverTest, ReadyWhenNeverUsedAndSpinsOnce) {
    const Fever::Tick first = fever.tick(store, {noon, 0});
    EXPECT_TRUE(first.ready);
    EXPECT_TRUE(first.startSpinning);
    EXPECT_EQ(first.cooldownText, "FULL");
    // Ready holds for as long as the fever can be used, but startSpinning is reported only on the
    // tick where that begins.
    const Fever::Tick second = fever.tick(store, {noon + 1, 0});
    EXPECT_TRUE(second.ready);
    EXPECT_FALSE(second.startSpinning);  // already turning: no second cancel either
    EXPECT_TRUE(fever.spinning());
}

TEST_F(FeverTest, TenTicksOfFeverThenSixHoursOfCooldown) {
    // Without this tick nothing would be spinning, and the first step below could not expect
    // stopSpinning.
    fever.tick(store, {noon - 1, 0});  // ready and spinning before the start
    EXPECT_TRUE(fever.start(store, noon));
    EXPECT_EQ(store.getInt(keys::kFeverPowerNum), noon + 21600);
    EXPECT_EQ(store.getInt(keys::kFeverRunTimeNum), noon + 10);
    EXPECT_TRUE(fever.active());

    struct Step {
        int second;
        bool active, ended, ready, stopSpinning;
        const char* text;
    };
    const Step steps[] = {
        {1, true, false, false, true, "05:59:59"},    {2, true, false, false, false, "05:59:58"},
        {9, true, false, false, false, "05:59:51"},   {10, false, true, false, false, "05:59:50"},
        {11, false, false, false, false, "05:59:49"}, {21599, false, false, false, false, "00:01"},
        {21600, false, false, true, false, "FULL"},
    };
    int second = 0;
    // The second carries over from step to step and only the last tick of each stretch is checked.
    // Jumping straight to a step would skip ticks such as the tenth, the one that reports the end.
    for (const Step& step : steps) {
        // The timer ticks once a second in between, so every tick is played.
        Fever::Tick tick;
        while (second < step.second) tick = fever.tick(store, {noon + ++second, 0});
        SCOPED_TRACE(step.second);
        EXPECT_EQ(fever.active(), step.active);
        EXPECT_EQ(tick.ended, step.ended);
        EXPECT_EQ(tick.ready, step.ready);
        EXPECT_EQ(tick.stopSpinning, step.stopSpinning);
        // Comparing with ready works because the only ready step, 21600, is also the first ready
        // tick.
        EXPECT_EQ(tick.startSpinning, step.ready);
        EXPECT_EQ(tick.cooldownText, step.text);
    }
}

TEST_F(FeverTest, CooldownSurvivesANewScreenAndThePenaltyLengthensIt) {
    fever.start(store, noon);
    Fever rebuilt;  // the screen was left and opened again an hour later
    const Fever::Tick tick = rebuilt.tick(store, {noon + 3600, 0});
    EXPECT_FALSE(tick.ready);
    EXPECT_FALSE(rebuilt.active());
    EXPECT_EQ(tick.cooldownText, "05:00:00");
    // The second value of the tick is a penalty in seconds: 21600 − 3600 + 1800 = 19800, which is
    // 05:30:00.
    EXPECT_EQ(rebuilt.tick(store, {noon + 3600, 1800}).cooldownText, "05:30:00");
    EXPECT_FALSE(rebuilt.tick(store, {noon + 21600, 60}).ready);
}

TEST_F(FeverTest, NotificationOnlyWhenNotificationsAreOn) {
    store.setInt(keys::kNotificationSetting, 1);
    EXPECT_FALSE(fever.start(store, noon));
    // Zero means notifications are on. The cooldown from the call above is still running, yet
    // start answers true, so it does not refuse on that account.
    store.setInt(keys::kNotificationSetting, 0);
    EXPECT_TRUE(fever.start(store, noon));
}

TEST_F(FeverTest, ANewLiveCancelsARunningFever) {
    fever.start(store, noon);
    fever.tick(store, {noon + 1, 0});
    fever.cancel();
    EXPECT_FALSE(fever.active());
    // The cancelled fever never ends later: the whole ten seconds pass by
    // without bringing the playing banner and the live music back.
    for (int second = 2; second <= 12; ++second) {
        // The range passes noon + 10, where a fever still running would report its end.
        EXPECT_FALSE(fever.tick(store, {noon + second, 0}).ended) << "second " << second;
        EXPECT_FALSE(fever.active());
    }
}

}  // namespace
}  // namespace glintvale::stage

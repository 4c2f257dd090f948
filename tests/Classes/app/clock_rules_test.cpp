/*
 * Checks how the app notices a clock that was set back and how it works out deadlines. Each launch
 * check compares the stored start second with the clock: a later stored second starts a penalty
 * that lasts until the clock reaches it again. The tests write int keys to a store of their own,
 * move a scripted clock and read both the keys and the remaining times.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "core/Clock.h"
#include "io/KeyValueStore.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/MessageBox.h"

namespace glintvale {
namespace {

// In seconds, while the scripted clock takes microseconds. It lies below 2147483647, so the sums
// in the tests still fit an int key.
constexpr std::int64_t kNow = 1'800'000'000;

class ClockRulesTest : public gv::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = gv::testing::freshTempDir();
        store().open((dir_ / "store.sqlite").string());
        gv::Clock::useScripted(kNow * 1'000'000);
        app_ = GameApp::create();
    }
    // The app is released while the store is still open, and the store is closed before its
    // directory is deleted.
    void TearDown() override {
        gv::message_box::dismissAll();
        app_ = nullptr;
        store().close();
        gv::Clock::useSystem();
        std::filesystem::remove_all(dir_);
        EngineFixture::TearDown();
    }
    gv::KeyValueStore& store() { return gv::KeyValueStore::shared(); }

    std::filesystem::path dir_;
    gv::RefPtr<GameApp> app_;
};

TEST_F(ClockRulesTest, CheckRecordsTheStartSecond) {
    store().setInt("startTime", kNow - 100);
    app_->saveStartTimeFunction();
    EXPECT_EQ(store().getInt("startTime"), kNow);
    EXPECT_EQ(store().getInt("penaltyTime"), 0);
    EXPECT_TRUE(gv::message_box::shown().empty());
}

// Past 2038 the launch second no longer fits its int key: it is kept as the
// last one that does, and a later launch is not taken for a clock set back.
TEST_F(ClockRulesTest, AClockPast2038IsNotTakenForOneSetBack) {
    store().setInt("startTime", kNow);
    // In the second round the stored start is already the capped 2147483647.
    for (std::int64_t now : {std::int64_t{2'147'483'647} + 86400, std::int64_t{4'000'000'000}}) {
        gv::Clock::setMicros(now * 1'000'000);
        app_->saveStartTimeFunction();
        EXPECT_EQ(store().getInt("startTime"), 2147483647);
        EXPECT_EQ(store().getInt("penaltyTime"), 0);
        EXPECT_EQ(app_->getPenaltyTimeFunction(), 0);
    }
    EXPECT_TRUE(gv::message_box::shown().empty());
}

TEST_F(ClockRulesTest, ClockSetBackStartsThePenaltyAndWarns) {
    store().setInt("startTime", kNow + 3600);
    app_->saveStartTimeFunction();
    EXPECT_EQ(store().getInt("startTime"), kNow + 3600);
    // The key holds the moment the penalty ends, not its length; the 3600 seconds are what is left
    // from now.
    EXPECT_EQ(store().getInt("penaltyTime"), kNow + 3600);
    EXPECT_EQ(app_->getPenaltyTimeFunction(), 3600);
    ASSERT_EQ(gv::message_box::shown().size(), 1u);
    EXPECT_EQ(gv::message_box::shown()[0].title, "WARNING");

    // New deadlines carry the penalty only when asked to.
    app_->saveFinishTimeFunction("withPenalty", 600, 1);
    app_->saveFinishTimeFunction("withoutPenalty", 600, 0);
    // 600 seconds of waiting plus the 3600 of penalty.
    EXPECT_EQ(store().getInt("withPenalty"), kNow + 4200);
    EXPECT_EQ(store().getInt("withoutPenalty"), kNow + 600);

    // The penalty shrinks as the clock catches up and is gone at the next check.
    gv::Clock::advance(3600);
    EXPECT_EQ(app_->getPenaltyTimeFunction(), 0);
    app_->saveStartTimeFunction();
    EXPECT_EQ(store().getInt("penaltyTime"), 0);
    EXPECT_EQ(store().getInt("startTime"), kNow + 3600);
}

TEST_F(ClockRulesTest, RestTimeNormalisesPassedDeadlines) {
    store().setInt("passed", kNow - 5);
    store().setInt("exact", kNow);
    store().setInt("later", kNow + 90);
    EXPECT_EQ(app_->getRestTimeFunction("passed"), 0);
    // Asking for the rest of a passed deadline also writes 0 back, so reading has a side effect. A
    // deadline falling on this very second has no rest either but keeps its value.
    EXPECT_EQ(store().getInt("passed"), 0);
    EXPECT_EQ(app_->getRestTimeFunction("exact"), 0);
    EXPECT_EQ(store().getInt("exact"), kNow);  // not written
    EXPECT_EQ(app_->getRestTimeFunction("later"), 90);
    EXPECT_EQ(app_->getRestTimeFunction("neverWritten"), 0);
}

}  // namespace
}  // namespace glintvale

#include <gtest/gtest.h>

#include "StageTestSupport.h"
#include "app/StoreKeys.h"
#include "app/stage/Hearts.h"

namespace glintvale::stage {
namespace {

TEST(HeartsTest, HowManyHeartsALiveDropsAndResumes) {
    struct Case {
        int requested, visitors, hearts;
    };
    for (const Case& c :
         {Case{0, 12, 12}, Case{7, 12, 7}, Case{12, 12, 12}, Case{20, 12, 12}, Case{-3, 12, 12}}) {
        EXPECT_EQ(heartsToDrop(c.requested, c.visitors), c.hearts)
            << c.requested << " of " << c.visitors;
    }
    struct Resume {
        int saved, visitors;
        bool live;
        int hearts;
        bool controlsHidden;
    };
    const Resume resumes[] = {
        {0, 12, false, 0, false},
        {7, 12, true, 7, true},     // some were collected: the live controls stay hidden
        {12, 12, true, 12, false},  // untouched live
        {20, 15, true, 15,
         true},  // the audience shrank: a heart over every visitor, controls hidden
    };
    for (const Resume& r : resumes) {
        SCOPED_TRACE(::testing::Message() << r.saved << " saved, " << r.visitors << " visitors");
        const ResumedLive live = resumeLive(r.saved, r.visitors);
        EXPECT_EQ(live.live, r.live);
        EXPECT_EQ(live.hearts, r.hearts);
        EXPECT_EQ(live.liveControlsHidden, r.controlsHidden);
    }
}

TEST(HeartsTest, OnlyTheLastHeartOutsideFeverEndsTheLive) {
    EXPECT_TRUE(liveEndsOnArrival(0, 1, false));
    EXPECT_FALSE(liveEndsOnArrival(0, 1, true));   // fever puts a new heart there
    EXPECT_FALSE(liveEndsOnArrival(0, 3, false));  // an earlier heart of the same swipe
    EXPECT_FALSE(liveEndsOnArrival(2, 1, false));  // fever refilled the stage meanwhile
}

class HeartLedgerTest : public testing::StoreTest {};

TEST_F(HeartLedgerTest, ExperienceIsStoredAtTheEndOfATouch) {
    const progress::ExpTable table{3, 5, 8};
    HeartLedger ledger;
    for (int i = 0; i < 4; ++i) ledger.collect();
    EXPECT_EQ(ledger.pendingExp(), 4 * kHeartValue);
    ledger.save(store, table, 2, 8);
    EXPECT_EQ(ledger.pendingExp(), 0);
    EXPECT_EQ(store.getInt(keys::kSaveHeartNum), 8);
    EXPECT_EQ(store.getInt(keys::characterLevel(2)),
              1);  // 3 for the first level, 1 towards the next
    EXPECT_EQ(store.getInt(keys::characterExp(2)), 1);
    // A touch that collected nothing still records the hearts left.
    ledger.save(store, table, 2, 0);
    EXPECT_EQ(store.getInt(keys::kSaveHeartNum), 0);
    EXPECT_EQ(store.getInt(keys::characterExp(2)), 1);
}

}  // namespace
}  // namespace glintvale::stage

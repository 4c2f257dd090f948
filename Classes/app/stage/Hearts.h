// The hearts of a live: how many it drops, what is kept of them when the
// screen is left ("saveHeartNum"), when the live ends, and the experience the
// collected ones are worth until it is stored.
#pragma once

#include "app/Progress.h"
#include "io/KeyValueStore.h"

namespace glintvale::stage {

// Experience a heart gives.
inline constexpr int kHeartValue = 1;

// Hearts a live puts on stage: n of them, or one per visitor when n is 0 or
// more than there are visitors.
int heartsToDrop(int requested, int visitors);

// Opening the screen with "saveHeartNum" hearts saved: a live resumes when
// any were left, with the live controls hidden unless exactly one heart per
// visitor was saved (none collected yet). More saved hearts than visitors
// (the stage got smaller) put a heart over every visitor.
struct ResumedLive {
    bool live = false;
    int hearts = 0;
    bool liveControlsHidden = false;
};
ResumedLive resumeLive(int savedHearts, int visitors);

// A heart reaching the header ends the live when it was the last one on stage
// and no fever will put a new one there.
bool liveEndsOnArrival(int heartsLeft, int countBefore, bool feverActive);

// Experience collected during a live is held here until the touch ends.
class HeartLedger {
public:
    void collect() { pendingExp_ += kHeartValue; }
    int pendingExp() const { return pendingExp_; }
    // Stores the experience collected since the last save for the idol (as
    // the header's saveExpFunction does) and the hearts still on stage under
    // "saveHeartNum"; flushes.
    void save(gv::KeyValueStore& store, const progress::ExpTable& table, int idol,
              int heartsOnStage);

private:
    int pendingExp_ = 0;
};

}  // namespace glintvale::stage

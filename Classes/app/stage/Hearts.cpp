/*
 * Works out how many hearts a live starts or resumes with and when it ends, and stores the
 * collected experience.
 */
#include "app/stage/Hearts.h"

#include "app/StoreKeys.h"

namespace glintvale::stage {

int heartsToDrop(int requested, int visitors) {
    return requested < 1 || requested > visitors ? visitors : requested;
}

ResumedLive resumeLive(int savedHearts, int visitors) {
    if (savedHearts < 1 || visitors < 1) return {};
    const int hearts = heartsToDrop(savedHearts, visitors);
    // Compares the saved number, not the limited one: 12 saved for 10 visitors gives 10 hearts
    // with the controls hidden.
    return {true, hearts, savedHearts != visitors};
}

bool liveEndsOnArrival(int heartsLeft, int countBefore, bool feverActive) {
    return heartsLeft == 0 && countBefore == 1 && !feverActive;
}

void HeartLedger::save(gv::KeyValueStore& store, const progress::ExpTable& table, int idol,
                       int heartsOnStage) {
    gv::StoreAction action(store);
    if (pendingExp_ > 0) progress::saveExp(store, table, idol, pendingExp_);
    // Emptied so that the next save does not store the same experience again.
    pendingExp_ = 0;
    store.setInt(keys::kSaveHeartNum, heartsOnStage);
    store.flush();
}

}  // namespace glintvale::stage

// Counting the shared store's commits: one player action must be one.
#pragma once

#include "io/KeyValueStore.h"

namespace gv::testing {

// The commits the shared store makes while `action` runs.
template <class Action>
int commitsDuring(Action action) {
    int commits = 0;
    KeyValueStore::shared().setCommitListener([&commits] { ++commits; });
    action();
    KeyValueStore::shared().setCommitListener({});
    return commits;
}

}  // namespace gv::testing

// One game per data folder: an exclusive lock on "glintvale.lock" in it,
// held for as long as the object lives. The system lets go of it when the
// process ends in any way, so a killed game never leaves a stale lock.
#pragma once

#include <string>

#include "io/KeyValueStore.h"

namespace glintvale::desktop {

class DataFolderLock {
public:
    enum class State {
        Held,       // this process holds the folder
        Elsewhere,  // another process holds it
        Unknown,    // the lock could not be taken (see fault): another game may hold it
    };
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why the folder is not ours, for the player's notice: InUse when
    // another game holds it, otherwise what kept the lock from being taken.
    gv::StoreFault fault() const { return fault_; }

private:
    int fd_ = -1;
    State state_ = State::Unknown;
    gv::StoreFault fault_ = gv::StoreFault::Failed;
};

}  // namespace glintvale::desktop

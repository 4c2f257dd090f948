// One game per data folder: an exclusive lock on "glintvale.lock" in it,
// held for as long as the object lives. The system lets go of it when the
// process ends in any way, so a killed game never leaves a stale lock.
#pragma once

#include <string>

namespace glintvale::desktop {

class DataFolderLock {
public:
    enum class State {
        Held,       // this process holds the folder
        Elsewhere,  // another process holds it
        Unlocked,   // no lock file could be made (a read-only folder): none holds it
    };
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unlocked;
};

}  // namespace glintvale::desktop

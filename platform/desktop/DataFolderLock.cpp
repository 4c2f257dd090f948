#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Log.h"

namespace glintvale::desktop {

namespace {
gv::StoreFault faultFor(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return gv::StoreFault::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return gv::StoreFault::DiskFull;
        default:
            return gv::StoreFault::Failed;
    }
}
}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::string path = folder + "glintvale.lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The lock needs no writing: a lock file made read-only still serves.
    if (fd_ < 0 && errno == EACCES) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        fault_ = faultFor(errno);
        gv::logLine("cannot open the lock file " + path + ": " + std::strerror(errno));
        return;
    }
    // flock, not fcntl: its lock belongs to this open file, so a second
    // session in the same process is kept out too.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::Elsewhere;
        fault_ = gv::StoreFault::InUse;
        gv::logLine("the data folder " + folder + " is in use by another game");
    } else {
        fault_ = faultFor(error);
        gv::logLine("cannot lock " + path + ": " + std::strerror(error));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace glintvale::desktop

#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Log.h"

namespace glintvale::desktop {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::string path = folder + "glintvale.lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        gv::logLine("cannot make the lock file " + path + ": " + std::strerror(errno));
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
        gv::logLine("the data folder " + folder + " is in use by another game");
    } else {
        gv::logLine("cannot lock " + path + ": " + std::strerror(error));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace glintvale::desktop

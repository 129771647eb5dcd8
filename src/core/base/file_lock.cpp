#include "core/base/file_lock.h"

#include "core/base/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace core {
namespace {

constexpr std::chrono::milliseconds PollInterval{15};

std::string LockPathFor(const std::string& target) {
    return FolderOf(target) + "/.tarnwick-lock-" + NameHash(NameOf(target));
}

// The lock file is removed by whoever releases it; a lock taken on a file already
// removed protects nothing, and the lock is taken again on a new one.
bool StillInPlace(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return fstat(fd, &held) == 0 && held.st_nlink > 0 && stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

PairLock::~PairLock() {
    release();
}

FileResult PairLock::acquire(const std::string& target, std::chrono::milliseconds patience) {
    release();
    path_ = LockPathFor(target);
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (true) {
        int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) // another user's lock file locks as well read-only
            fd = open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return FileResult::success(); // a folder that takes no new file: no lock
        while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                close(fd);
                return FileResult::success(); // a file system without locks
            }
            if (std::chrono::steady_clock::now() >= giveUp) {
                close(fd);
                return FileResult::failure(target +
                                           " is being changed by another copy of Tarnwick; "
                                           "nothing was saved. Try again in a moment.");
            }
            std::this_thread::sleep_for(PollInterval);
        }
        if (StillInPlace(fd, path_)) {
            fd_ = fd;
            return FileResult::success();
        }
        close(fd);
    }
}

void PairLock::release() {
    if (fd_ < 0)
        return;
    // Removed while still held, so that no one can lock this file and find it gone.
    if (StillInPlace(fd_, path_))
        unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

} // namespace core

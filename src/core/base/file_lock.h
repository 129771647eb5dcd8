#pragma once

#include "core/base/file_result.h"

#include <chrono>
#include <string>

// Keeps two copies of the program (two windows, two imports) from changing the same
// data file and its journal at once. The lock is taken on a small file beside the data
// file, not on the data file itself: a save replaces the data file by a rename, and a
// lock held on the old file would not stop anyone from then on.
namespace core {

// How long a change waits for another copy of the program to finish its own.
inline constexpr std::chrono::milliseconds PairLockPatience{20000};

class PairLock {
public:
    PairLock() = default;
    PairLock(const PairLock&) = delete;
    PairLock& operator=(const PairLock&) = delete;
    ~PairLock();

    // Takes the lock of the data file `target` (symbolic links already followed),
    // waiting at most `patience` while another copy holds it. A folder where no lock
    // file can be made is one where nothing can be saved either: the change goes on
    // without a lock, and its writes then fail with their own message.
    FileResult acquire(const std::string& target,
                       std::chrono::milliseconds patience = PairLockPatience);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
    std::string path_;
};

} // namespace core

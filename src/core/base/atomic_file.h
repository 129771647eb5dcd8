#pragma once

#include "core/base/file_result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// No data file of the program comes near this size; anything larger is refused before
// it is read, so a wrong file chosen by mistake costs nothing.
inline constexpr size_t MaxDataFileSize = 1 << 20;

// What a file held when the program last read or wrote it, so that a change made by
// another program in the meantime can be noticed before the file is rewritten.
struct FileStamp {
    bool known = false; // false: nothing was read or written yet, there is nothing to lose
    uint64_t size = 0;
    uint64_t contentHash = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(std::string_view content);

// Reads a whole regular file of at most `maxSize` bytes; a larger file or anything
// else (a folder, a pipe, a device) is refused at once. `stamp`, when given, receives
// what was read.
FileResult ReadWholeFile(const std::string& path, std::string& content,
                         size_t maxSize = MaxDataFileSize, FileStamp* stamp = nullptr);

// Replaces a file without ever leaving it missing or half written: the content goes
// to a temporary file beside it, is flushed to disk, and is then renamed over it.
// A symbolic link keeps pointing at the file, which is the one rewritten. Temporary
// files that an earlier save of the same file left behind (the program was killed)
// are removed. `stamp`, when given, receives what was written.
FileResult WriteFileAtomically(const std::string& path, std::string_view content,
                               FileStamp* stamp = nullptr);

// The same in two steps, so that several files can be made ready before any of them is
// replaced: prepare() writes the content whole to a flushed temporary file beside the
// file (everything that can fail for lack of space or rights fails here), replace()
// renames it over the file. A replacement dropped before replace() removes its
// temporary file.
class PreparedReplacement {
public:
    PreparedReplacement() = default;
    PreparedReplacement(const PreparedReplacement&) = delete;
    PreparedReplacement& operator=(const PreparedReplacement&) = delete;
    ~PreparedReplacement();

    FileResult prepare(const std::string& path, std::string_view content);
    FileResult replace();

private:
    void abandon();

    std::string path_;   // as named, for messages
    std::string target_; // the file a symbolic link names
    std::string folder_;
    std::string temporary_;
    int fd_ = -1;
};

// The file `path` names once symbolic links are followed; `path` itself when it is no
// link or the link leads nowhere. False when the links go round in circles.
bool ResolveLinks(const std::string& path, std::string& target);

// The folder part of a path ("." for a bare name) and the name part.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// A short fixed-length hash of a text, for file names that must stay short.
std::string NameHash(std::string_view text);

// Removes the temporary files that saves of `target` (a resolved path) left behind
// when they were killed; live saves keep theirs.
void RemoveAbandonedTemporaries(const std::string& target);

} // namespace core

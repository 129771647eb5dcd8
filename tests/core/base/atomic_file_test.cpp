/*
 * Checks the atomic file writer and the bounded whole-file reader against the real file system.
 * The cases cover links, long names, folders that refuse new entries, processes killed mid-save, a
 * file size limit, and paths that are not regular files. Each test works in its own TempFolder and
 * inspects the folder's entries afterwards, so any temporary a save leaves behind shows up as an
 * extra entry.
 */
#include "core/base/atomic_file.h"

#include "file_fixtures.h"
#include "support/read_only_folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

// lstat examines the link itself, so this tells whether a path stayed a link after a save.
bool IsSymlink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Sorted so the comparison does not depend on listing order.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, ASymbolicLinkStaysAndItsTargetIsRewritten) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("data"));
    WriteBytes(folder.file("data/home.crs"), "old");
    // A relative link, reached through a second link: both stay links.
    ASSERT_EQ(symlink("data/home.crs", folder.file("link.crs").c_str()), 0);
    ASSERT_EQ(symlink("link.crs", folder.file("outer.crs").c_str()), 0);

    core::FileResult result = core::WriteFileAtomically(folder.file("outer.crs"), "new");

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(IsSymlink(folder.file("outer.crs")));
    EXPECT_TRUE(IsSymlink(folder.file("link.crs")));
    // The write followed both links to data/home.crs. The listings show no temporary beside either
    // link or the target.
    EXPECT_EQ(ReadBytes(folder.file("data/home.crs")), "new");
    EXPECT_EQ(Sorted(folder.entries()),
              (std::vector<std::string>{"data", "link.crs", "outer.crs"}));
    std::vector<std::string> data;
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("data")))
        data.push_back(entry.path().filename().string());
    EXPECT_EQ(data, std::vector<std::string>{"home.crs"});
}

TEST(AtomicFile, ADanglingLinkCreatesItsTargetAndALoopIsRefused) {
    TempFolder folder;
    ASSERT_EQ(symlink(folder.file("made.hcp").c_str(), folder.file("link.hcp").c_str()), 0);
    ASSERT_TRUE(core::WriteFileAtomically(folder.file("link.hcp"), "made").ok);
    EXPECT_TRUE(IsSymlink(folder.file("link.hcp")));
    EXPECT_EQ(ReadBytes(folder.file("made.hcp")), "made");

    ASSERT_EQ(symlink("b", folder.file("a").c_str()), 0);
    ASSERT_EQ(symlink("a", folder.file("b").c_str()), 0);
    // The two links point at each other, so resolving never ends. The error carries the system's
    // message, and neither link is touched.
    core::FileResult loop = core::WriteFileAtomically(folder.file("a"), "x");
    EXPECT_FALSE(loop.ok);
    EXPECT_EQ(loop.error, folder.file("a") + " could not be written: Too many levels of symbolic "
                                             "links.");
    EXPECT_TRUE(IsSymlink(folder.file("a")));
    EXPECT_TRUE(IsSymlink(folder.file("b")));
}

TEST(AtomicFile, NamesUpToTheSystemLimitSave) {
    TempFolder folder;
    // Names of 249 to 255 characters, ".crs" included, must all save. Once the file is removed the
    // folder must be empty, so no temporary survives.
    for (size_t length : {249, 250, 254, 255}) {
        std::string name(length - 4, 'n');
        name += ".crs";
        SCOPED_TRACE(length);
        core::FileResult result = core::WriteFileAtomically(folder.file(name), "content");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(ReadBytes(folder.file(name)), "content");
        std::filesystem::remove(folder.file(name));
        EXPECT_TRUE(folder.entries().empty());
    }
}

TEST(AtomicFile, AFolderWithoutNewFilesIsNamed) {
    TempFolder folder;
    WriteBytes(folder.file("home.crs"), "old");
    chmod(folder.file("home.crs").c_str(), 0666); // the file itself may be written
    core::FileResult result;
    {
        // Inside this scope the folder refuses new entries while the file stays writable, and the
        // error must name the folder.
        testing_support::ReadOnlyFolder readOnly(folder.path());
        result = core::WriteFileAtomically(folder.file("home.crs"), "new");
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, folder.file("home.crs") + " could not be written: the folder " +
                                folder.path() + " does not allow new files, and saving needs one.");
    EXPECT_EQ(ReadBytes(folder.file("home.crs")), "old");
}

// Children rewrite the file over and over and are killed at random moments: the file
// is always one whole version, and the next save removes what the killed ones left,
// but not the temporary of a save still running.
TEST(AtomicFile, KilledWritersLeaveAWholeFileAndTheNextSaveCleansUp) {
    TempFolder folder;
    const std::string path = folder.file("home.crs");
    const std::string first(200000, 'a');
    const std::string second(150000, 'b');
    WriteBytes(path, first);
    std::vector<std::string> leftovers;
    // At least 40 kills are made, then more up to 300 until one leaves a leftover, so the cleanup
    // checks below have something to see.
    for (int kill = 0; kill < 300 && (kill < 40 || leftovers.empty()); ++kill) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never returns: it saves alternating contents until it is killed.
            for (int i = 0;; ++i)
                core::WriteFileAtomically(path, i % 2 ? first : second);
        }
        // 397 * kill % 4000 is taken first, so the delay runs from 500 to 4499 µs. For example,
        // kill 11 gives 4367 % 4000 = 367, so 867 µs.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 397 * kill % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::string now = ReadBytes(path);
        // Wherever the kill landed, the file holds one complete version, never a mix or a cut.
        ASSERT_TRUE(now == first || now == second) << "size " << now.size();
        leftovers.clear();
        for (const std::string& name : folder.entries())
            if (name != "home.crs")
                leftovers.push_back(name);
    }
    ASSERT_FALSE(leftovers.empty()) << "no kill landed inside a save";
    // Each save removes what earlier killed saves left, so at most the last kill's leftover
    // remains.
    EXPECT_LE(leftovers.size(), 1u) << "a save should remove what earlier saves left";

    // Locked as a live save locks its own: it stays.
    const std::string live = folder.file(leftovers.front());
    int fd = open(live.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // An exclusive flock on the leftover stands for a save in progress. The save that follows must
    // leave it in place.
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(core::WriteFileAtomically(path, "during").ok);
    EXPECT_TRUE(std::filesystem::exists(live));
    // Closing releases the lock, so the next save removes the leftover.
    close(fd);

    ASSERT_TRUE(core::WriteFileAtomically(path, "final").ok);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"home.crs"});
    EXPECT_EQ(ReadBytes(path), "final");
}

TEST(AtomicFile, AFileSizeLimitIsAFailedWriteNotTheEndOfTheProgram) {
    TempFolder folder;
    const std::string path = folder.file("home.crs");
    WriteBytes(path, "old");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit {
            1000, 1000
        };
        // The 1000-byte limit is below the 5000 bytes written. Exceeding it raises SIGXFSZ, which
        // ends a process by default, so a normal exit shows the write returned an error instead.
        setrlimit(RLIMIT_FSIZE, &limit);
        core::FileResult result = core::WriteFileAtomically(path, std::string(5000, 'x'));
        bool reported =
            !result.ok && result.error == path + " could not be written: File too large.";
        // _exit leaves the child without the test framework's teardown, and the exit status
        // carries the result to the parent.
        _exit(reported ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"home.crs"});
}

TEST(AtomicFile, WhatCannotBeADataFileIsRefusedBeforeItIsRead) {
    TempFolder folder;
    // A large sparse file: refused from its size alone, at once.
    {
        int fd = open(folder.file("huge.crs").c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        // 300 << 20 bytes are holes that take almost no disk, so the refusal must come from the
        // size alone.
        ASSERT_EQ(ftruncate(fd, 300 << 20), 0);
        close(fd);
    }
    WriteBytes(folder.file("big.crs"), std::string(core::MaxDataFileSize + 1, 'j'));
    // Exactly MaxDataFileSize bytes is still accepted, while one byte more is refused.
    WriteBytes(folder.file("limit.crs"), std::string(core::MaxDataFileSize, 'j'));
    ASSERT_EQ(mkfifo(folder.file("pipe.crs").c_str(), 0644), 0);
    std::filesystem::create_directory(folder.file("folder.crs"));

    const std::string tooLarge = " is too large to be read: it holds more than 1048576 bytes.";
    struct Case {
        std::string name;
        std::string error;
    } cases[] = {
        {"huge.crs", folder.file("huge.crs") + tooLarge},
        {"big.crs", folder.file("big.crs") + tooLarge},
        {"limit.crs", ""},
        {"pipe.crs", folder.file("pipe.crs") + " could not be opened: it is not a file."},
        {"folder.crs", folder.file("folder.crs") + " could not be opened: it is not a file."},
        {"missing.crs",
         folder.file("missing.crs") + " could not be opened: No such file or directory."},
    };
    for (const Case& k : cases) {
        std::string content = "kept";
        core::FileResult result = core::ReadWholeFile(folder.file(k.name), content);
        EXPECT_EQ(result.error, k.error) << k.name;
        // On failure the caller's buffer keeps its earlier content.
        if (!k.error.empty()) {
            EXPECT_EQ(content, "kept") << k.name;
        }
    }
}

} // namespace

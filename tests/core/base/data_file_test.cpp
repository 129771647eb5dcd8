/*
 * Runs the same typed tests over the course file and the handicap file. Each trait struct supplies
 * the state type, fixture name and extension, load and save wrappers, access to the stored file
 * name, and a one-field change. It also lists broken files, each with the exact error it must
 * produce. DataFile::Fixture loads the good fixture every test starts from, and TYPED_TEST_SUITE
 * instantiates each test once per trait.
 */
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"

#include "file_fixtures.h"
#include "support/read_only_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// What the course file and the handicap file share: a file that cannot be read leaves the
// open one as it was, and a save that cannot be made leaves the file on disk whole.
namespace {

using file_fixtures::FixturePath;
using file_fixtures::JoinLines;
using file_fixtures::ReadBytes;
using file_fixtures::SplitLines;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

// A file that must fail to load, with the full expected error: path, line and field.
struct BadFile {
    std::string path;
    std::string error;
};

struct CourseFile {
    using State = core::CourseState;
    static constexpr const char* Fixture = "course_with_statistics.crs";
    static constexpr const char* Extension = ".crs";

    static core::FileResult Load(const std::string& path, State& s) {
        return core::LoadCourseFile(path, s);
    }
    static core::FileResult Save(const State& s) { return core::WriteCourseFile(s); }
    static std::string& FileName(State& s) { return s.CourseFileName; }
    // Any change will do, as long as the state to be saved differs from the file already on disk.
    static void Change(State& s) { s.GamesRecorded = 4; }

    static std::vector<BadFile> BadFiles(const TempFolder& folder) {
        std::vector<std::string> lines = SplitLines(ReadBytes(FixturePath(Fixture)));
        // Cut inside the block of recent rounds: a block is read whole or not at all.
        WriteBytes(folder.file("half_recent.crs"),
                   JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + 60)));
        lines[43] = "11,26,15,2,3,many,38,22";
        WriteBytes(folder.file("word.crs"), JoinLines(lines));
        return {
            {FixturePath("course_truncated.crs"),
             FixturePath("course_truncated.crs") +
                 ", line 30, field HoleResults(16,0): the file ends here"},
            {FixturePath("course_garbage.crs"),
             FixturePath("course_garbage.crs") +
                 ", line 1, field FirstDate: \"This is not a course file.\" is not a date"},
            {folder.file("half_recent.crs"),
             folder.file("half_recent.crs") +
                 ", line 61, field RecentFrontPutts(11): the file ends here"},
            {folder.file("word.crs"),
             folder.file("word.crs") +
                 ", line 44, field GreensInRegulationTotal: \"many\" is not a number"},
            {folder.file("missing.crs"),
             folder.file("missing.crs") + " could not be opened: No such file or directory."},
        };
    }
};

struct HandicapFile {
    using State = core::HandicapState;
    static constexpr const char* Fixture = "handicap_with_rounds.hcp";
    static constexpr const char* Extension = ".hcp";

    static core::FileResult Load(const std::string& path, State& s) {
        return core::LoadHandicapFile(path, s);
    }
    static core::FileResult Save(const State& s) { return core::SaveHandicapFile(s); }
    static std::string& FileName(State& s) { return s.HandicapFileName; }
    static void Change(State& s) { s.HandicapIndex = 7.9f; }

    static std::vector<BadFile> BadFiles(const TempFolder& folder) {
        std::vector<std::string> lines = SplitLines(ReadBytes(FixturePath(Fixture)));
        WriteBytes(folder.file("short.hcp"),
                   JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + 10)));
        WriteBytes(folder.file("no_last_line.hcp"),
                   JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + 23)));
        WriteBytes(folder.file("garbage.hcp"), ReadBytes(FixturePath("course_garbage.crs")));
        lines[1] = "\"118\"";
        WriteBytes(folder.file("quoted_slope.hcp"), JoinLines(lines));
        return {
            {folder.file("short.hcp"), folder.file("short.hcp") +
                                           ", line 11, field LastAdjustedScore(8): the file "
                                           "ends here"},
            {folder.file("no_last_line.hcp"),
             folder.file("no_last_line.hcp") +
                 ", line 24, field PreSlopeHandicap: the file ends here"},
            {folder.file("garbage.hcp"),
             folder.file("garbage.hcp") +
                 ", line 2, field HomeSlope: \"Just some notes about golf\" is not a number"},
            {folder.file("quoted_slope.hcp"),
             folder.file("quoted_slope.hcp") +
                 ", line 2, field HomeSlope: \"118\" is not a number"},
            {folder.file("missing.hcp"),
             folder.file("missing.hcp") + " could not be opened: No such file or directory."},
        };
    }
};

template <typename Kind> class DataFile : public ::testing::Test {
protected:
    using State = typename Kind::State;

    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    static State Fixture() {
        State state;
        core::FileResult result = Kind::Load(FixturePath(Kind::Fixture), state);
        EXPECT_TRUE(result.ok) << result.error;
        return state;
    }
};

using Kinds = ::testing::Types<CourseFile, HandicapFile>;
TYPED_TEST_SUITE(DataFile, Kinds);

TYPED_TEST(DataFile, BadFilesLeaveTheOpenOneUntouched) {
    const auto open = TestFixture::Fixture();
    TempFolder folder;
    for (const BadFile& bad : TypeParam::BadFiles(folder)) {
        // Each bad file is loaded into a fresh copy of the good state, which must come back equal,
        // so a failed load changes nothing.
        auto state = open;
        core::FileResult result = TypeParam::Load(bad.path, state);
        EXPECT_FALSE(result.ok) << bad.path;
        EXPECT_EQ(result.error, bad.error);
        EXPECT_EQ(state, open) << bad.path;
    }
}

TYPED_TEST(DataFile, AFolderThatRefusesWritesKeepsTheOldFile) {
    TempFolder folder;
    const std::string before = ReadBytes(FixturePath(TypeParam::Fixture));
    const std::string name = std::string("home") + TypeParam::Extension;
    auto state = TestFixture::Fixture();
    TypeParam::FileName(state) = folder.file(name);
    WriteBytes(folder.file(name), before);
    // Only the folder refuses, so the error must blame the folder, and afterwards the folder must
    // hold nothing but the old file.
    chmod(folder.file(name).c_str(), 0666); // the file itself may be written
    TypeParam::Change(state);
    core::FileResult result;
    {
        testing_support::ReadOnlyFolder readOnly(folder.path());
        result = TypeParam::Save(state);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, folder.file(name) + " could not be written: the folder " +
                                folder.path() + " does not allow new files, and saving needs one.");
    EXPECT_EQ(ReadBytes(folder.file(name)), before);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{name});
}

TYPED_TEST(DataFile, AReadOnlyFileIsNotReplaced) {
    TempFolder folder;
    auto state = TestFixture::Fixture();
    const std::string path = folder.file(std::string("locked") + TypeParam::Extension);
    TypeParam::FileName(state) = path;
    WriteBytes(path, "kept");
    chmod(path.c_str(), 0444);
    // Run as an ordinary user that owns the folder: only the file's own mode refuses.
    bool switched = false;
    // Root bypasses file permission checks, so the folder and the file are handed to user 65534
    // and that id is taken before saving.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        switched = seteuid(65534) == 0;
    }
    core::FileResult result = TypeParam::Save(state);
    if (switched) {
        // The effective id goes back to root before the expectations below run.
        ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, path + " could not be written: Permission denied.");
    // The file keeps its content: its read-only mode refuses the save even though the folder would
    // allow a new entry.
    EXPECT_EQ(ReadBytes(path), "kept");
}

} // namespace

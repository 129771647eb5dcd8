/*
 * Tests the list of course files kept in the settings and the reading of each listed file's
 * rounds. WithMyCourse and WithoutMyCourse take the listed paths and one path, and return a new
 * list. They match entries by the file a path reaches, so dot segments and symbolic links name the
 * same entry. ReadCourseRounds reads a course file together with its round journal. It reports how
 * many rounds the file counts, how many it keeps with dates, and whether the file or its history
 * could not be used. CourseWithRounds builds a journaled course in a temporary folder, which the
 * later tests read back.
 */
#include "core/rounds/course_changes.h"
#include "core/selections/course_reading.h"
#include "core/selections/my_courses.h"
#include "file_fixtures.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;
using selection_fixtures::Day;
using selection_fixtures::LoadCourse;
using selection_fixtures::RoundOf;

// A copy of the new course with `rounds` saved into it one by one since it was made.
std::string CourseWithRounds(const TempFolder& folder, const std::string& name, int rounds) {
    // The fixture is copied into the temporary folder so that AddRounds writes to the copy and the
    // shared fixture stays as it is.
    const std::string path = folder.file(name);
    WriteBytes(path, ReadBytes(selection_fixtures::NewCoursePath()));
    core::CourseState course = LoadCourse(path);
    // Round i is dated April 1 + i and scores 72 + i, so three rounds fall on April 1, 2 and 3
    // with scores 72, 73 and 74.
    std::vector<core::ScorecardRound> typed;
    for (int i = 0; i < rounds; ++i)
        typed.push_back(RoundOf(course, Day(2026, 4, 1 + i), i));
    // With zero rounds AddRounds is not called, and the copy stays byte for byte the new course.
    if (!typed.empty()) {
        // EXPECT rather than ASSERT, so the helper still returns the path after a failure. The
        // tests below expect a round journal beside the file once this has run.
        EXPECT_TRUE(core::AddRounds(course, typed).ok);
    }
    return path;
}

// Each case gives the list as stored, the path being added, and the list that must come back.
// Order is kept, and a path reaching an entry already listed adds nothing.
TEST(MyCourses, ListsEachFileOnceUnderAnySpelling) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("sub"));
    const std::string links = folder.file("links.crs");
    const std::string hill = folder.file("hill.crs");
    WriteBytes(links, "x");
    WriteBytes(hill, "x");
    // alias.crs reaches links.crs, so adding it must find the existing entry.
    std::filesystem::create_symlink(links, folder.file("alias.crs"));
    // gone.crs is never written; a path to a file not there yet is still added.
    const std::string missing = folder.file("gone.crs");

    struct Case {
        const char* what;
        std::vector<std::string> listed;
        std::string added;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"first file", {}, links, {links}},
        {"a second file goes last", {links}, hill, {links, hill}},
        {"dot segments", {links}, folder.path() + "/sub/.././links.crs", {links}},
        {"through a symbolic link", {links}, folder.file("alias.crs"), {links}},
        {"a file that does not exist yet", {links}, missing, {links, missing}},
        {"already listed stays in its place", {links, hill}, links, {links, hill}},
        {"duplicates already in the settings go", {links, links, hill}, hill, {links, hill}},
        {"empty path adds nothing", {links, ""}, "", {links}},
    };
    // The case's label is printed with any mismatch, so the failing case can be found.
    for (const Case& c : cases)
        EXPECT_EQ(core::WithMyCourse(c.listed, c.added), c.expected) << c.what;
}

// Removing goes by the file a path reaches, and it only edits the list. The course file and its
// journal are left alone.
TEST(MyCourses, RemovingAnEntryLeavesTheFile) {
    TempFolder folder;
    const std::string links = CourseWithRounds(folder, "links.crs", 2);
    const std::string hill = folder.file("hill.crs");
    const std::string before = ReadBytes(links);
    std::filesystem::create_symlink(links, folder.file("alias.crs"));

    // The alias reaches links.crs, so the links entry is the one removed.
    EXPECT_EQ(core::WithoutMyCourse({links, hill}, folder.file("alias.crs")),
              std::vector<std::string>{hill});
    // A path that matches no entry returns the list unchanged.
    EXPECT_EQ(core::WithoutMyCourse({links, hill}, folder.file("other.crs")),
              (std::vector<std::string>{links, hill}));
    // Both checks confirm that removing an entry wrote nothing to the course file or its journal.
    EXPECT_EQ(ReadBytes(links), before);
    EXPECT_TRUE(std::filesystem::exists(core::RoundJournalPathFor(links)));
}

TEST(MyCourses, ReadsTheRoundsEachFileKeeps) {
    TempFolder folder;
    const std::string journaled = CourseWithRounds(folder, "links.crs", 3);
    core::CourseReading reading = core::ReadCourseRounds(journaled);
    EXPECT_FALSE(reading.missing);
    EXPECT_EQ(reading.rounds.course.CourseName, "Tarn Hill Golf Club");
    // All three saved rounds are both counted and kept with their dates. None came before the
    // history, because the history began with the new file.
    EXPECT_EQ(reading.roundsRecorded(), 3);
    EXPECT_EQ(reading.roundsKept(), 3);
    EXPECT_EQ(reading.rounds.earlierRounds, 0);
    // Rounds keep the order saved, so the third round is the one dated April 1 + 2.
    EXPECT_EQ(reading.rounds.rounds[2].EntryDate, Day(2026, 4, 3));

    // Rounds counted before any history began are only in the totals.
    reading = core::ReadCourseRounds(selection_fixtures::FourRoundsPath());
    EXPECT_FALSE(reading.missing);
    // The file counts four rounds but holds no history for them, so they show up only as
    // earlierRounds.
    EXPECT_EQ(reading.roundsRecorded(), 4);
    EXPECT_EQ(reading.roundsKept(), 0);
    EXPECT_EQ(reading.rounds.earlierRounds, 4);
}

// The journal no longer matches its course file, so reading reports a history problem and keeps
// none of the journal's rounds.
TEST(MyCourses, AFileChangedBehindTheProgramsBackKeepsNoRounds) {
    TempFolder folder;
    const std::string path = CourseWithRounds(folder, "links.crs", 3);
    // The journal's bytes are taken now to show, at the end, that reading did not change them.
    const std::string journal = ReadBytes(core::RoundJournalPathFor(path));
    // Another program wrote a different course over the file; its journal no longer
    // describes it, so none of its rounds may be used.
    WriteBytes(path, ReadBytes(selection_fixtures::FourRoundsPath()));

    core::CourseReading reading = core::ReadCourseRounds(path);
    // The course file itself still reads, so it is not missing; only its history is refused.
    EXPECT_FALSE(reading.missing);
    EXPECT_FALSE(reading.historyProblem.empty());
    EXPECT_EQ(reading.roundsKept(), 0);
    // The four earlier rounds come from the totals in the file that was written over it.
    EXPECT_EQ(reading.rounds.earlierRounds, 4);
    // Reading never writes.
    EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(path)), journal);
}

// Three paths that cannot be opened as a course: one that does not exist, one holding text that is
// not a course, and a symbolic link whose target does not exist.
TEST(MyCourses, FilesThatNoLongerOpenAreMissing) {
    TempFolder folder;
    WriteBytes(folder.file("notes.crs"), "\"not a course\"\r\n");
    // moved.crs is never created, so dangling.crs points at nothing.
    std::filesystem::create_symlink(folder.file("moved.crs"), folder.file("dangling.crs"));
    for (const std::string& path :
         {folder.file("gone.crs"), folder.file("notes.crs"), folder.file("dangling.crs")}) {
        core::CourseReading reading = core::ReadCourseRounds(path);
        EXPECT_TRUE(reading.missing) << path;
        EXPECT_FALSE(reading.problem.empty()) << path;
        EXPECT_EQ(reading.roundsKept(), 0) << path;
    }
}

} // namespace

// Course files and their journals read from disk for a selection.
#include "core/base/file_steps.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/nine_ratings.h"
#include "core/rounds/round_journal.h"
#include "core/selections/course_reading.h"
#include "core/selections/selection_statistics.h"
#include "file_fixtures.h"
#include "selection_fixtures.h"
#include "support/read_only_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;
using namespace selection_fixtures;

// A copy of a fixture course in the folder, with `rounds` saved into it through its journal.
core::CourseState CourseWithRounds(const TempFolder& folder, const std::string& name,
                                   const std::string& fixture, int rounds) {
    // Copies the fixture's bytes, then saves `rounds` rounds dated April 1 onward, with i as the
    // over-par figure of round i. With zero rounds no save is made, so the copy stays without a
    // journal.
    const std::string path = folder.file(name);
    WriteBytes(path, ReadBytes(fixture));
    core::CourseState course = LoadCourse(path);
    std::vector<core::ScorecardRound> typed;
    for (int i = 0; i < rounds; ++i)
        typed.push_back(RoundOf(course, Day(2026, 4, 1 + i), i));
    if (rounds > 0) {
        core::ChangeResult added = core::AddRounds(course, typed);
        EXPECT_TRUE(added.ok) << added.error;
    }
    return course;
}

TEST(CourseReading, TakesTheJournalsRoundsOnlyWhenTheJournalDescribesTheFile) {
    struct Case {
        const char* name;
        std::string fixture;
        int rounds; // saved through the journal
        std::function<void(const std::string& coursePath)> afterwards;
        int kept;
        int recorded;
        int earlier;
        bool historyUsed;
    };
    const auto nothing = [](const std::string&) {};
    // kept is the number of rounds read one by one from the journal. recorded is the number the
    // course file counts. earlier is the number saved before the journal began. For example, the
    // four-round fixture plus two saved rounds gives 2 kept, 6 recorded and 4 earlier. When the
    // journal no longer describes the file, only the file's own count is used, all of it as
    // earlier.
    const std::vector<Case> cases = {
        {"history begun with the course", NewCoursePath(), 3, nothing, 3, 3, 0, true},
        {"no journal", FourRoundsPath(), 0, nothing, 0, 4, 4, true},
        {"history begun after four rounds", FourRoundsPath(), 2, nothing, 2, 6, 4, true},
        {"course file replaced by another behind the program's back", NewCoursePath(), 2,
         [](const std::string& path) { WriteBytes(path, ReadBytes(FourRoundsPath())); }, 0, 4, 4,
         false},
        {"journal cut short", NewCoursePath(), 2,
         [](const std::string& path) {
             const std::string journal = core::RoundJournalPathFor(path);
             const std::string bytes = ReadBytes(journal);
             // Halving the journal's bytes leaves a journal that cannot be taken, so the file's
             // own 2 rounds count as earlier.
             WriteBytes(journal, bytes.substr(0, bytes.size() / 2));
         },
         0, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const core::CourseState course = CourseWithRounds(folder, "links.crs", c.fixture, c.rounds);
        // The change is made on disk after the save and before reading.
        c.afterwards(course.CourseFileName);
        const core::CourseReading reading = core::ReadCourseRounds(course.CourseFileName);
        // No case is reported missing: a course whose journal is unusable still reads from its
        // file alone.
        EXPECT_FALSE(reading.missing) << reading.problem;
        EXPECT_EQ(reading.roundsKept(), c.kept);
        EXPECT_EQ(reading.roundsRecorded(), c.recorded);
        EXPECT_EQ(reading.rounds.earlierRounds, c.earlier);
        EXPECT_EQ(reading.historyProblem.empty(), c.historyUsed) << reading.historyProblem;
        EXPECT_EQ(reading.rounds.course.CourseFileName, course.CourseFileName);
    }
}

TEST(CourseReading, AJournalCopiedBesideAnotherCourseGivesNoneOfItsRounds) {
    TempFolder folder;
    const core::CourseState played = CourseWithRounds(folder, "played.crs", NewCoursePath(), 3);
    const core::CourseState other = CourseWithRounds(folder, "other.crs", FourRoundsPath(), 0);
    // The copied journal describes played.crs, not the four-round file it now sits beside.
    WriteBytes(core::RoundJournalPathFor(other.CourseFileName),
               ReadBytes(core::RoundJournalPathFor(played.CourseFileName)));

    const core::SelectionReading selection =
        core::ReadSelection({played.CourseFileName, other.CourseFileName});
    ASSERT_EQ(selection.courses.size(), 2u);
    EXPECT_EQ(selection.courses[1].rounds.size(), 0u);
    // The other course's four rounds still count, as earlier rounds from its file.
    EXPECT_EQ(selection.courses[1].earlierRounds, 4);
    ASSERT_EQ(selection.historiesNotUsed.size(), 1u);
    EXPECT_EQ(selection.historiesNotUsed[0].path, other.CourseFileName);
    EXPECT_FALSE(selection.historiesNotUsed[0].problem.empty());
    // The left-out rounds are totalled across every course whose history was not used.
    EXPECT_EQ(selection.roundsOfHistoriesNotUsed, 4);

    // Every round of both: the three kept one by one; the other course's four are left out.
    const core::SelectionStatistics statistics =
        core::ComputeSelection(selection.courses, core::AllRounds());
    // Only rounds read one by one can be filtered. The 3 kept rounds are computed and the 4
    // earlier ones are reported as left out, so the strokes total is played's alone.
    EXPECT_EQ(statistics.rounds, 3);
    EXPECT_EQ(statistics.leftOut, 4);
    EXPECT_EQ(statistics.figures.state.RoundStrokesTotal, played.RoundStrokesTotal);
}

TEST(CourseReading, FilesThatDoNotReadAreNamedAndTheOthersKeepTheirOrder) {
    TempFolder folder;
    const core::CourseState first = CourseWithRounds(folder, "first.crs", NewCoursePath(), 1);
    const core::CourseState second = CourseWithRounds(folder, "second.crs", FourRoundsPath(), 2);
    const std::string gone = folder.file("gone.crs");
    const std::string garbage = folder.file("garbage.crs");
    // A fixture whose bytes do not read as a course.
    WriteBytes(garbage, ReadBytes(file_fixtures::FixturePath("course_garbage.crs")));

    const core::SelectionReading selection =
        core::ReadSelection({second.CourseFileName, gone, first.CourseFileName, garbage});
    // The unreadable files are dropped, and the readable ones keep the order in which they were
    // given, second before first.
    ASSERT_EQ(selection.courses.size(), 2u);
    EXPECT_EQ(selection.courses[0].course.CourseFileName, second.CourseFileName);
    EXPECT_EQ(selection.courses[1].course.CourseFileName, first.CourseFileName);
    ASSERT_EQ(selection.missing.size(), 2u);
    // Each missing entry contains its path, in the order the files were given.
    EXPECT_NE(selection.missing[0].find(gone), std::string::npos) << selection.missing[0];
    EXPECT_NE(selection.missing[1].find(garbage), std::string::npos) << selection.missing[1];
    // Both readable files have journals written by their own saves, so no history is reported
    // unused.
    EXPECT_TRUE(selection.historiesNotUsed.empty());
}

// A save killed after the journal was replaced and before the course file was.
void KillSaveBetweenTheTwoWrites(const core::CourseState& course,
                                 const core::ScorecardRound& round) {
    // Forking lets the save be killed in a child while the test process goes on to read what it
    // left.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string coursePath = course.CourseFileName;
        // The hook is set only in the child. Returning 0 lets every other file step go ahead.
        core::SetFileStepHook([coursePath](core::FileStep step, const std::string& path) {
            // The save is stopped at the rename onto the course path, so the course file is never
            // replaced.
            if (step == core::FileStep::Rename && path == coursePath)
                raise(SIGKILL);
            return 0;
        });
        core::CourseState saved;
        core::SaveCourseWithRound(course, round, {}, saved);
        // Reached only if the hook never fired. _exit ends the child without running the test
        // framework's exit handlers.
        _exit(0);
    }
    int status = 0;
    // Waiting makes sure the child has finished touching the files before the parent reads them.
    // The exit status is not checked.
    waitpid(child, &status, 0);
}

TEST(CourseReading, AnInterruptedSaveIsReadAsTheJournalHasItWithoutWritingAnything) {
    TempFolder folder;
    const core::CourseState course = CourseWithRounds(folder, "links.crs", NewCoursePath(), 2);
    const core::ScorecardRound third = RoundOf(course, Day(2026, 5, 1), 9);
    KillSaveBetweenTheTwoWrites(course, third);
    // The bytes are captured so the test can prove that reading leaves both files unchanged.
    const std::string courseBytes = ReadBytes(course.CourseFileName);
    const std::string journalBytes = ReadBytes(core::RoundJournalPathFor(course.CourseFileName));
    ASSERT_EQ(core::ReadPair(course.CourseFileName, core::RoundJournalFormat()).status,
              core::JournalStatus::Interrupted);

    core::CourseReading reading;
    {
        // The read runs while the folder is read-only, and the folder is restored when this scope
        // ends.
        testing_support::ReadOnlyFolder readOnly(folder.path());
        reading = core::ReadCourseRounds(course.CourseFileName);
    }
    EXPECT_TRUE(reading.historyProblem.empty()) << reading.historyProblem;
    // The journal holds the third round, so 3 are kept and 3 recorded although the course file was
    // written with 2.
    EXPECT_EQ(reading.roundsKept(), 3);
    EXPECT_EQ(reading.roundsRecorded(), 3);
    // The last round read is the one the killed save was writing.
    EXPECT_EQ(reading.rounds.rounds.back(), third);
    EXPECT_EQ(ReadBytes(course.CourseFileName), courseBytes);
    EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course.CourseFileName)), journalBytes);
}

// Reading a pair for a selection reads each round once; it must give exactly what reading
// the pair and then its rounds gives, whatever state the journal is in.
TEST(CourseReading, ReadingEachRowOnceGivesWhatReadingThePairThenItsRoundsGives) {
    using Edit = std::function<void(core::JournalContent&)>;
    struct Case {
        const char* name;
        std::string course;  // a fixture course, or empty for a new course with rounds
        std::string journal; // its journal fixture
        Edit edit;           // applied to the journal of the new course, then written back
        core::JournalStatus status;
        bool nineRatings = false;
    };
    const Edit none = [](core::JournalContent&) {};
    // Journal fixtures written in the first and second versions, each paired with its course file.
    const std::string journals = std::string(TARNWICK_FIXTURES) + "/journals/";
    const std::vector<Case> cases = {
        {"first version", journals + "v1_course.crs", journals + "v1_course.crs.rounds", none,
         core::JournalStatus::Matches},
        {"second version", journals + "v2_course.crs", journals + "v2_course.crs.rounds", none,
         core::JournalStatus::Matches},
        {"this version", "", "", none, core::JournalStatus::Matches},
        {"ratings of the nines", "", "",
         [](core::JournalContent& content) {
             core::NineHoleRatings ratings;
             ratings.front = {35.4f, 121};
             ratings.back = {36.1f, 125};
             // A nine-ratings row at the front must not be read as a round. It should still match
             // and report the ratings.
             content.rows.insert(content.rows.begin(), core::NineRatingsRow(ratings));
         },
         core::JournalStatus::Matches, true},
        {"a row that is no round, under a good digest", "", "",
         [](core::JournalContent& content) { content.rows[1] = "2026-04-02,garbage"; },
         core::JournalStatus::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::string path = folder.file("links.crs");
        // An empty fixture means a fresh course with 3 saved rounds. Its journal is decoded,
        // edited and encoded back, so the edit is written in the journal's own format rather than
        // by hand.
        if (c.course.empty()) {
            path = CourseWithRounds(folder, "links.crs", NewCoursePath(), 3).CourseFileName;
            const std::string journalPath = core::RoundJournalPathFor(path);
            core::JournalContent content;
            ASSERT_TRUE(core::DecodeJournal(core::RoundJournalFormat(), ReadBytes(journalPath),
                                            journalPath, ReadBytes(path), content)
                            .ok);
            c.edit(content);
            WriteBytes(journalPath, core::EncodeJournal(core::RoundJournalFormat(), content));
        } else {
            WriteBytes(path, ReadBytes(c.course));
            WriteBytes(core::RoundJournalPathFor(path), ReadBytes(c.journal));
        }
        // expected comes from the two-step path of ReadPair then RoundHistoryOf. The one-pass
        // ReadRoundHistory must agree with it in status, problem and journal.
        const core::RoundHistory expected =
            core::RoundHistoryOf(core::ReadPair(path, core::RoundJournalFormat()));
        const core::RoundHistory read = core::ReadRoundHistory(path);
        EXPECT_EQ(read.status, c.status) << read.problem;
        EXPECT_EQ(read.status, expected.status);
        EXPECT_EQ(read.problem, expected.problem);
        EXPECT_EQ(read.journal, expected.journal);
        // Rounds are given only when the journal matches its course file.
        EXPECT_EQ(read.journal.rounds.empty(), c.status != core::JournalStatus::Matches);
        EXPECT_EQ(read.journal.nineRatings.has_value(), c.nineRatings);
    }
}

} // namespace

/*
 * Tests the round journal kept beside a course file. After rounds are saved, removed or corrected,
 * or hole data is refolded, the course file must equal the result of folding the journaled rounds
 * onto the course as it was before the journal. A course changed elsewhere, or a damaged journal,
 * must block every change while leaving both files untouched. A process killed between writing the
 * journal and writing the course file must show up as interrupted, and that change must be
 * finishable. Helpers copy a fixture into a temporary folder, build par rounds, save them the way
 * the score-entry window does, and fork children that are killed partway through.
 */
#include "core/base/atomic_file.h"
#include "core/base/day_number.h"
#include "core/files/course_edit.h"
#include "core/files/course_file.h"
#include "core/rounds/round_history.h"
#include "core/rounds/round_journal.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

// Returns true for every hole number SaveRound asks about, so saves in these tests never depend on
// that answer.
const core::NoPuttsQuestion ChipIn = [](int) { return true; };

// A course with four rounds from before the journal; its first date is a date value.
std::string StatsFixture(const std::string& name) {
    return std::string(TARNWICK_FIXTURES) + "/stats/" + name;
}

// The copy is always named links.crs, and the loaded course's CourseFileName points at it, so
// later calls reach the journal beside it. A failed load is reported without stopping the test.
core::CourseState OpenCopy(const TempFolder& folder, const std::string& fixture) {
    const std::string path = folder.file("links.crs");
    WriteBytes(path, ReadBytes(StatsFixture(fixture)));
    core::CourseState course;
    EXPECT_TRUE(core::LoadCourseFile(path, course).ok);
    return course;
}

// Par on every hole with two putts, `extra` strokes added to hole `hole`.
core::TypedRound Round(const core::CourseState& course, int year, int month, int day, int hole = 0,
                       int extra = 0) {
    // Holes are indexed from 1 to HoleCount, so the default hole of 0 adds no extra strokes to any
    // hole.
    core::TypedRound r;
    for (int h = 1; h <= core::HoleCount; ++h) {
        r.HoleScore[h] = course.HolePar[h] + (h == hole ? extra : 0);
        r.HolePutts[h] = 2;
    }
    r.RoundFairways = 7;
    r.RoundPenalties = 1;
    r.RoundSandShots = 2;
    r.RoundSandSaves = 1;
    r.RoundSandAttempts = 2;
    r.EntryDate = core::DayNumberFromDate(year, month, day);
    return r;
}

// Saves as the score-entry window does: fold, then write the course file and journal.
void SaveAsTyped(core::CourseState& course, const core::TypedRound& round) {
    // SaveCourseWithRound is given both the state before the fold and the state after it, so the
    // earlier state has to be copied before SaveRound changes `course`.
    const core::CourseState before = course;
    ASSERT_EQ(core::SaveRound(course, round, ChipIn).status, core::SaveStatus::Saved);
    core::FileResult written = core::SaveCourseWithRound(before, course, round);
    ASSERT_TRUE(written.ok) << written.error;
}

// Takes the course by value and folds each round onto the copy, giving the expected state without
// touching the caller's course.
core::CourseState Fold(core::CourseState course, const std::vector<core::TypedRound>& rounds) {
    for (const core::TypedRound& round : rounds)
        EXPECT_EQ(core::SaveRound(course, round, ChipIn).status, core::SaveStatus::Saved);
    return course;
}

// One scenario: `rounds` builds the list to save, and `change` applies one edit to both the list
// and the course.
struct Season {
    const char* name;
    std::function<std::vector<core::TypedRound>(const core::CourseState&)> rounds;
    // Changes the list and the course the same way; the list is then the expectation.
    std::function<core::FileResult(core::CourseState&, std::vector<core::TypedRound>&)> change;
};

// Round i falls on 1996-05-(1+i), with i%4 extra strokes on hole 1+i%18. For example, i=5 gives 6
// May with one extra stroke on hole 6, and 22 rounds stay within May.
std::vector<core::TypedRound> Rounds(const core::CourseState& c, int count) {
    std::vector<core::TypedRound> rounds;
    for (int i = 0; i < count; ++i)
        rounds.push_back(Round(c, 1996, 5, 1 + i, 1 + i % 18, i % 4));
    return rounds;
}

// The index must be valid for both the list and the journal, so the list erase and RemoveRound
// stay in step.
core::FileResult Remove(core::CourseState& course, std::vector<core::TypedRound>& rounds,
                        size_t index) {
    rounds.erase(rounds.begin() + static_cast<std::ptrdiff_t>(index));
    return core::RemoveRound(course, index);
}

core::FileResult Correct(core::CourseState& course, std::vector<core::TypedRound>& rounds,
                         size_t index, const core::TypedRound& round) {
    rounds[index] = round;
    return core::CorrectRound(course, index, round);
}

const Season Seasons[] = {
    {"hole in one removed",
     [](const core::CourseState& c) {
         auto rounds = Rounds(c, 3);
         // A hole in one: a score of 1 with 0 putts on hole 3 of the second round.
         rounds[1].HoleScore[3] = 1;
         rounds[1].HolePutts[3] = 0;
         return rounds;
     },
     [](core::CourseState& c, auto& rounds) { return Remove(c, rounds, 1); }},
    {"best score removed",
     [](const core::CourseState& c) {
         auto rounds = Rounds(c, 4);
         rounds[2].HoleScore[9] -= 2; // an eagle makes the best round
         return rounds;
     },
     [](core::CourseState& c, auto& rounds) { return Remove(c, rounds, 2); }},
    {"correction makes a new best score and keeps its place",
     [](const core::CourseState& c) { return Rounds(c, 5); },
     [](core::CourseState& c, auto& rounds) {
         core::TypedRound better = rounds[1];
         // Six strokes fewer on holes 1 to 6; the corrected round stays at index 1 instead of
         // moving.
         for (int h = 1; h <= 6; ++h)
             better.HoleScore[h] -= 1;
         return Correct(c, rounds, 1, better);
     }},
    {"the 21st round: removing an early one brings back the oldest recent round",
     [](const core::CourseState& c) { return Rounds(c, 22); },
     [](core::CourseState& c, auto& rounds) { return Remove(c, rounds, 3); }},
    {"a round dated before the first date, corrected to a later date",
     [](const core::CourseState& c) {
         auto rounds = Rounds(c, 3);
         // A date earlier than any round in the fixtures, so the first date is affected and must
         // be recomputed once the date moves later.
         rounds[0].EntryDate = core::DayNumberFromDate(1990, 1, 2);
         return rounds;
     },
     [](core::CourseState& c, auto& rounds) {
         core::TypedRound later = rounds[0];
         later.EntryDate = core::DayNumberFromDate(1996, 6, 1);
         return Correct(c, rounds, 0, later);
     }},
    {"every journaled round removed", [](const core::CourseState& c) { return Rounds(c, 2); },
     [](core::CourseState& c, auto& rounds) {
         core::FileResult first = Remove(c, rounds, 0);
         // Removes index 0 twice, because the second round moves down to index 0; the second
         // removal runs only if the first succeeded.
         return first.ok ? Remove(c, rounds, 0) : first;
     }},
};

TEST(RoundHistory, ChangesGiveTheFoldOfTheCorrectedRoundsByteForByte) {
    // Each scenario runs on a course that has earlier rounds and on one that has none.
    for (const char* fixture : {"four_rounds.crs", "no_rounds.crs"}) {
        for (const Season& season : Seasons) {
            SCOPED_TRACE(std::string(fixture) + ": " + season.name);
            TempFolder folder;
            core::CourseState course = OpenCopy(folder, fixture);
            const core::CourseState base = course;
            std::vector<core::TypedRound> rounds = season.rounds(course);
            for (const core::TypedRound& round : rounds)
                SaveAsTyped(course, round);
            // Before any change, saving one round at a time must already equal folding them all
            // onto the base.
            ASSERT_EQ(course, Fold(base, rounds));

            core::FileResult changed = season.change(course, rounds);
            ASSERT_TRUE(changed.ok) << changed.error;

            // The expectation is recomputed from the base and the edited list, not from the
            // course's current state.
            const core::CourseState expected = Fold(base, rounds);
            EXPECT_EQ(course, expected);
            EXPECT_EQ(ReadBytes(course.CourseFileName),
                      core::CourseFileText(expected, core::CourseFileKind::Rewrite));
            core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
            EXPECT_EQ(history.status, core::HistoryStatus::Matches) << history.problem;
            EXPECT_EQ(history.journal.rounds, rounds);
            // earlierRounds counts the rounds recorded before the journal began, which here is the
            // fixture's own count.
            EXPECT_EQ(history.earlierRounds(), static_cast<int>(base.GamesRecorded));
        }
    }
}

// Removing the single journaled round must restore the course exactly, down to FirstDate still
// being a date value as in the fixture.
TEST(RoundHistory, RemovingTheOnlyRoundGivesBackTheFileFromBeforeTheJournal) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    const core::CourseState base = course;
    SaveAsTyped(course, Round(course, 1996, 5, 1, 4, 3));
    ASSERT_EQ(course.GamesRecorded, 5);
    ASSERT_TRUE(core::RemoveRound(course, 0).ok);
    EXPECT_EQ(course, base);
    EXPECT_EQ(course.GamesRecorded, 4);
    EXPECT_TRUE(course.FirstDate.isDateValue);
}

TEST(RoundHistory, CorrectedHoleDataIsFoldedIntoEveryJournaledRound) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "no_rounds.crs");
    const core::CourseState base = course;
    std::vector<core::TypedRound> rounds = Rounds(course, 3);
    for (const core::TypedRound& round : rounds)
        SaveAsTyped(course, round);

    // Hole 2 was entered as a par 4; it is a par 5 of 530 yards.
    course.HolePar[2] = 5;
    course.HoleYards[2] = 530;
    // Length classes depend on yards, so both the course and the expectation recompute them after
    // hole 2 changes.
    core::ComputeLengthClasses(course);
    // Refolding needs a journal whose rounds can be edited, and that is checked before the
    // rebuild.
    ASSERT_TRUE(core::HasEditableRounds(course.CourseFileName));
    ASSERT_TRUE(core::RebuildWithHoleData(course).ok);

    core::CourseState corrected = base;
    corrected.HolePar[2] = 5;
    corrected.HoleYards[2] = 530;
    core::ComputeLengthClasses(corrected);
    const core::CourseState expected = Fold(corrected, rounds);
    EXPECT_EQ(course, expected);
    EXPECT_EQ(ReadBytes(course.CourseFileName),
              core::CourseFileText(expected, core::CourseFileKind::Rewrite));
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::Matches);
}

TEST(RoundHistory, ACourseEditKeepsTheJournalDescribingTheFile) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "no_rounds.crs");
    SaveAsTyped(course, Round(course, 1996, 5, 1));
    course.TeeName = "Blue";
    // Writing an edited course through WriteCourseKeepingJournal updates the journal too, so the
    // two still match afterwards.
    ASSERT_TRUE(core::WriteCourseKeepingJournal(course, core::CourseFileKind::Rewrite).ok);
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::Matches);
}

TEST(RoundHistory, AFileWithoutJournalCountsItsEarlierRounds) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
    // Without a journal no rounds are listed, but the rounds already in the file are still
    // counted.
    EXPECT_EQ(history.status, core::HistoryStatus::NoJournal);
    EXPECT_TRUE(history.journal.rounds.empty());
    EXPECT_EQ(history.earlierRounds(), 4);
}

// A course file changed behind the history's back: the rounds are shown but not changed.
TEST(RoundHistory, ADisagreeingFileIsNeitherChangedNorRewritten) {
    struct Case {
        const char* name;
        std::function<void(const std::string& coursePath)> meddle;
        core::HistoryStatus status;
    };
    const Case cases[] = {
        {"course edited elsewhere",
         [](const std::string& path) {
             std::string text = ReadBytes(path);
             // Replaces the 7-character quoted tee name, so the file no longer matches the
             // journal's record of it.
             text.replace(text.find("\"White\""), 7, "\"Red\"");
             WriteBytes(path, text);
         },
         core::HistoryStatus::Disagrees},
        {"course restored from a copy made before the journal",
         [](const std::string& path) {
             WriteBytes(path, ReadBytes(StatsFixture("four_rounds.crs")));
         },
         core::HistoryStatus::Disagrees},
        {"journal damaged",
         [](const std::string& path) {
             std::string journal = ReadBytes(core::RoundJournalPathFor(path));
             // Cutting 30 bytes off the journal's end makes it unreadable rather than disagreeing.
             WriteBytes(core::RoundJournalPathFor(path), journal.substr(0, journal.size() - 30));
         },
         core::HistoryStatus::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        core::CourseState course = OpenCopy(folder, "four_rounds.crs");
        SaveAsTyped(course, Round(course, 1996, 5, 1));
        SaveAsTyped(course, Round(course, 1996, 5, 2));
        c.meddle(course.CourseFileName);
        const std::string courseBytes = ReadBytes(course.CourseFileName);
        const std::string journalBytes =
            ReadBytes(core::RoundJournalPathFor(course.CourseFileName));

        core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
        EXPECT_EQ(history.status, c.status);
        // Each case must explain its problem and refuse all four kinds of change. The refusals run
        // on a copy, and both files must keep their bytes.
        EXPECT_FALSE(history.problem.empty());
        EXPECT_FALSE(history.editable());
        core::CourseState copy = course;
        EXPECT_FALSE(core::RemoveRound(copy, 0).ok);
        EXPECT_FALSE(core::CorrectRound(copy, 0, Round(course, 1996, 5, 3)).ok);
        EXPECT_FALSE(core::RebuildWithHoleData(copy).ok);
        EXPECT_FALSE(core::AddRounds(copy, {Round(course, 1996, 5, 3)}).ok);
        EXPECT_EQ(ReadBytes(course.CourseFileName), courseBytes);
        EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course.CourseFileName)), journalBytes);

        // A round saved meanwhile still reaches the course file; the journal stays as it was.
        core::CourseState reopened;
        ASSERT_TRUE(core::LoadCourseFile(course.CourseFileName, reopened).ok);
        // A plain save from a freshly loaded course still updates the course file, but it leaves
        // the journal alone once the two disagree.
        SaveAsTyped(reopened, Round(course, 1996, 5, 4));
        EXPECT_NE(ReadBytes(course.CourseFileName), courseBytes);
        EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course.CourseFileName)), journalBytes);
    }
}

TEST(RoundHistory, ACourseFileThatCannotBeWrittenLeavesTheJournalAsItWas) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "no_rounds.crs");
    const std::string journalPath = core::RoundJournalPathFor(course.CourseFileName);
    core::CourseState unwritable = course;
    // The CR LF in the tee name makes the course file impossible to write, so the save fails.
    unwritable.TeeName = "The\r\nTips"; // a line break cannot be stored
    core::CourseState before = unwritable;
    core::TypedRound round = Round(course, 1996, 5, 1);
    ASSERT_EQ(core::SaveRound(unwritable, round, ChipIn).status, core::SaveStatus::Saved);
    EXPECT_FALSE(core::SaveCourseWithRound(before, unwritable, round).ok);
    // The first save fails before any journal exists, and none is created.
    EXPECT_FALSE(std::filesystem::exists(journalPath));

    SaveAsTyped(course, round);
    const std::string journal = ReadBytes(journalPath);
    // The same failure again, this time with a journal present: its bytes stay the same and it
    // still matches the course file.
    before = unwritable = course;
    unwritable.TeeName = "The\r\nTips";
    ASSERT_EQ(core::SaveRound(unwritable, round, ChipIn).status, core::SaveStatus::Saved);
    EXPECT_FALSE(core::SaveCourseWithRound(before, unwritable, round).ok);
    EXPECT_EQ(ReadBytes(journalPath), journal);
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::Matches);
}

// Runs `work` in a child process and kills it after `delay` microseconds (or lets it
// kill itself).
void RunAndKill(const std::function<void()>& work, useconds_t delay) {
    // The child runs `work` and leaves through _exit, which skips the exit handlers and stdio
    // flushing it inherited from the test process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        _exit(0);
    }
    // With a delay of 0 the parent does not kill the child: it waits for the child to end itself.
    if (delay > 0) {
        usleep(delay);
        kill(child, SIGKILL);
    }
    int status = 0;
    // Reaping the child first ensures every write it made is finished before the parent reads the
    // files.
    waitpid(child, &status, 0);
}

// Writes the journal with `round` added, as a save does first, and dies before the
// course file is written.
void DieBetweenTheTwoWrites(const core::CourseState& course, const core::TypedRound& round) {
    RunAndKill(
        [&] {
            // Does what the first half of a save does. The journal gets the round appended,
            // previousDigest is taken from the current course text, and courseDigest from the text
            // the course would have afterwards. The journal is then written atomically and the
            // process kills itself before the course file is written.
            core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
            core::RoundJournal journal = history.journal;
            journal.rounds.push_back(round);
            core::CourseState after = course;
            core::SaveRound(after, round, ChipIn);
            journal.previousDigest = core::CourseDigest(history.courseText);
            journal.courseDigest =
                core::CourseDigest(core::CourseFileText(after, core::CourseFileKind::Rewrite));
            core::WriteFileAtomically(core::RoundJournalPathFor(course.CourseFileName),
                                      core::RoundJournalText(journal));
            raise(SIGKILL);
        },
        0);
}

TEST(RoundHistory, AWriterKilledBetweenTheTwoWritesIsDetectedAndCanBeFinished) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    SaveAsTyped(course, Round(course, 1996, 5, 1));
    const std::string courseBytes = ReadBytes(course.CourseFileName);
    DieBetweenTheTwoWrites(course, Round(course, 1996, 5, 2, 5, 2));

    core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
    EXPECT_EQ(history.status, core::HistoryStatus::Interrupted);
    EXPECT_FALSE(history.editable());
    EXPECT_EQ(ReadBytes(course.CourseFileName), courseBytes);

    core::CourseState finished;
    ASSERT_TRUE(core::FinishInterruptedChange(course.CourseFileName, finished).ok);
    // Finishing applies the journaled round that was missing from the course file, giving the
    // first round's state with the second folded on.
    EXPECT_EQ(finished, Fold(course, {Round(course, 1996, 5, 2, 5, 2)}));
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::Matches);
}

// After a restart, the course loaded from disk lacks round 2. The next save must first apply that
// round, then add round 3, keeping the three in order.
TEST(RoundHistory, TheNextSaveFinishesAnInterruptedOneFirst) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    const core::CourseState base = course;
    const std::vector<core::TypedRound> rounds = {Round(course, 1996, 5, 1),
                                                  Round(course, 1996, 5, 2, 5, 2),
                                                  Round(course, 1996, 5, 3, 7, 1)};
    SaveAsTyped(course, rounds[0]);
    DieBetweenTheTwoWrites(course, rounds[1]);
    // The program starts again from the course file, which lacks the second round.
    core::CourseState reopened;
    ASSERT_TRUE(core::LoadCourseFile(course.CourseFileName, reopened).ok);
    SaveAsTyped(reopened, rounds[2]);
    EXPECT_EQ(reopened, Fold(base, rounds));
    EXPECT_EQ(ReadBytes(course.CourseFileName),
              core::CourseFileText(Fold(base, rounds), core::CourseFileKind::Rewrite));
    core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
    EXPECT_EQ(history.status, core::HistoryStatus::Matches);
    EXPECT_EQ(history.journal.rounds, rounds);
}

TEST(RoundHistory, ANewCourseOverAnOldFileSetsItsJournalAside) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    SaveAsTyped(course, Round(course, 1996, 5, 1));
    const std::string journal = ReadBytes(core::RoundJournalPathFor(course.CourseFileName));
    // A course with no recorded rounds is written over the old file, so the old journal no longer
    // describes it.
    core::CourseState fresh = core::CourseWithoutStatistics(course);
    ASSERT_TRUE(core::WriteCourseFile(fresh, core::CourseFileKind::NewCourse).ok);
    // The old journal is moved to the journal path with ".replaced" appended, not deleted, and
    // afterwards the course has no journal.
    ASSERT_TRUE(core::SetAsideRoundJournal(course.CourseFileName).ok);
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::NoJournal);
    EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course.CourseFileName) + ".replaced"), journal);
}

TEST(RoundHistory, WritersKilledAtRandomNeverLeaveFileAndJournalSilentlyApart) {
    // Delays in microseconds before the child is killed, so the kill lands at different points in
    // a run of up to 2000 saves.
    for (useconds_t delay : {300u, 1100u, 2900u, 7000u, 15000u}) {
        SCOPED_TRACE(delay);
        TempFolder folder;
        core::CourseState course = OpenCopy(folder, "four_rounds.crs");
        RunAndKill(
            [&] {
                core::CourseState c = course;
                for (int i = 0; i < 2000; ++i)
                    SaveAsTyped(c, Round(c, 1996, 1 + i % 12, 1 + i % 28, 1 + i % 18, i % 3));
            },
            delay);
        core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
        if (history.status == core::HistoryStatus::NoJournal)
            continue; // killed before the first write
        // A kill may leave the files matching or interrupted, but never disagreeing or unreadable.
        ASSERT_TRUE(history.status == core::HistoryStatus::Matches ||
                    history.status == core::HistoryStatus::Interrupted)
            << history.problem;
        core::CourseState now;
        if (history.status == core::HistoryStatus::Interrupted)
            ASSERT_TRUE(core::FinishInterruptedChange(course.CourseFileName, now).ok);
        else
            ASSERT_TRUE(core::LoadCourseFile(course.CourseFileName, now).ok);
        // The parent's `course` never saw the child's saves, so it is still the fixture state, and
        // folding the journal's rounds onto it must give the state on disk.
        EXPECT_EQ(now, Fold(course, core::LoadRoundHistory(course.CourseFileName).journal.rounds));
    }
}

} // namespace

// Every change hands back the stamp of the course file it wrote: the program's own write
// must never be taken for another program's, and the stamp is never read again after it.
TEST(RoundHistory, EveryChangeHandsBackTheStampOfTheFileItWrote) {
    using Change = std::function<core::FileResult(core::CourseState&, core::FileStamp*)>;
    // Each change writes the course file and must fill in the stamp of exactly the bytes it wrote.
    const struct {
        const char* name;
        Change change;
    } changes[] = {
        {"round saved",
         [](core::CourseState& c, core::FileStamp* stamp) {
             const core::CourseState before = c;
             const core::TypedRound round = Round(c, 1996, 6, 1, 4, 1);
             core::SaveRound(c, round, ChipIn);
             return core::SaveCourseWithRound(before, c, round, stamp);
         }},
        {"round corrected",
         [](core::CourseState& c, core::FileStamp* stamp) {
             return core::CorrectRound(c, 0, Round(c, 1996, 5, 1, 2, 3), stamp);
         }},
        {"round removed", [](core::CourseState& c,
                             core::FileStamp* stamp) { return core::RemoveRound(c, 1, stamp); }},
        {"hole data folded again",
         [](core::CourseState& c, core::FileStamp* stamp) {
             c.HoleYards[3] += 20;
             return core::RebuildWithHoleData(c, stamp);
         }},
        {"course edited",
         [](core::CourseState& c, core::FileStamp* stamp) {
             c.TeeName = "Blue";
             return core::SaveEditedCourse(c, stamp);
         }},
        {"interrupted change finished",
         [](core::CourseState& c, core::FileStamp* stamp) {
             // Leaves a change interrupted first, so the stamp comes from the write that finishes
             // it.
             DieBetweenTheTwoWrites(c, Round(c, 1996, 5, 3, 5, 2));
             return core::FinishInterruptedChange(c.CourseFileName, c, stamp);
         }},
        {"round saved after an interrupted one",
         [](core::CourseState& c, core::FileStamp* stamp) {
             DieBetweenTheTwoWrites(c, Round(c, 1996, 5, 3, 5, 2));
             const core::CourseState before = c;
             const core::TypedRound round = Round(c, 1996, 5, 4, 6, 1);
             core::SaveRound(c, round, ChipIn);
             return core::SaveCourseWithRound(before, c, round, stamp);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        TempFolder folder;
        core::CourseState course = OpenCopy(folder, "four_rounds.crs");
        // Two rounds are saved first, so index 0 exists for the correction and index 1 for the
        // removal.
        SaveAsTyped(course, Round(course, 1996, 5, 1));
        SaveAsTyped(course, Round(course, 1996, 5, 2, 8, 1));
        core::FileStamp stamp;
        core::FileResult result = change(course, &stamp);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(stamp.known);
        // The returned stamp must be known and equal the stamp of the file's current bytes.
        EXPECT_EQ(stamp, core::StampOf(ReadBytes(course.CourseFileName)));
    }
}

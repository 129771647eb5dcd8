/*
 * Tests that every change to recorded rounds leaves the course file and its round journal in
 * agreement; the changes covered are a save, a removal, a correction, refolding after hole data
 * changes, a course edit and an import. Rounds are saved through SaveCourseWithRound, as the
 * score-entry window does. The expected state is then rebuilt by folding the edited round list
 * onto the untouched starting course with SaveRound, and the file bytes are compared with
 * CourseFileText of that expectation. Other tests alter the file or journal, or kill a forked
 * writer partway through a save using the file-step hook. They check that a disagreeing pair is
 * not written, and that an interrupted save is finished by the next open or save.
 */
#include "core/base/atomic_file.h"
#include "core/base/day_number.h"
#include "core/base/file_steps.h"
#include "core/files/course_edit.h"
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/round_journal.h"
#include "course_fixtures.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using course_fixtures::OpenCopy;
using course_fixtures::StatsFixture;
using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

// Answers yes to every no-putt question SaveRound asks, so folding never stops at a hole without
// putts; the hole-in-one season depends on this, because its hole 3 has zero putts.
const core::NoPuttsQuestion ChipIn = [](int) { return true; };

// Par on every hole with two putts, `extra` strokes added to hole `hole`.
core::ScorecardRound Round(const core::CourseState& course, int year, int month, int day,
                           int hole = 0, int extra = 0) {
    core::ScorecardRound r;
    for (int h = 1; h <= core::HoleCount; ++h) {
        // Holes are numbered from 1, so the default hole of 0 matches none and the round is par
        // everywhere; Round(c, 1996, 5, 1, 4, 3) puts par plus 3 on hole 4 only.
        r.HoleScore[h] = course.HolePar[h] + (h == hole ? extra : 0);
        r.HolePutts[h] = 2;
    }
    // These totals are the same for every round built here, so two rounds differ only in date and
    // in their one raised hole.
    r.RoundFairways = 7;
    r.RoundPenalties = 1;
    r.RoundSandShots = 2;
    r.RoundSandSaves = 1;
    r.RoundSandAttempts = 2;
    r.EntryDate = core::DayNumberFromDate(year, month, day);
    return r;
}

// Saves as the score-entry window does: the round goes into the course file and journal.
void SaveAsTyped(core::CourseState& course, const core::ScorecardRound& round) {
    core::CourseState saved;
    // The empty braces leave the third argument default-built; later tests pass a loaded stamp
    // there instead. In gtest, ASSERT_TRUE returns from this helper only, so after a failed save
    // `course` is left unchanged and the caller carries on.
    core::ChangeResult written = core::SaveCourseWithRound(course, round, {}, saved);
    ASSERT_TRUE(written.ok) << written.error;
    // The caller's course is replaced only by the state that the save handed back, so it keeps
    // describing what the file now holds.
    course = saved;
}

// Takes the course by value, so the caller's base is never altered; it applies SaveRound to the
// copy in list order and returns the result.
core::CourseState Fold(core::CourseState course, const std::vector<core::ScorecardRound>& rounds) {
    for (const core::ScorecardRound& round : rounds)
        EXPECT_EQ(core::SaveRound(course, round, ChipIn).status, core::SaveStatus::Saved);
    return course;
}

// One named scenario: `rounds` builds the list to save from the opened course, and `change` then
// makes one history change to both that list and the course.
struct Season {
    const char* name;
    std::function<std::vector<core::ScorecardRound>(const core::CourseState&)> rounds;
    // Changes the list and the course the same way; the list is then the expectation.
    std::function<core::FileResult(core::CourseState&, std::vector<core::ScorecardRound>&)> change;
};

std::vector<core::ScorecardRound> Rounds(const core::CourseState& c, int count) {
    std::vector<core::ScorecardRound> rounds;
    for (int i = 0; i < count; ++i)
        rounds.push_back(Round(c, 1996, 5, 1 + i, 1 + i % 18, i % 4));
    return rounds;
}

core::FileResult Remove(core::CourseState& course, std::vector<core::ScorecardRound>& rounds,
                        size_t index) {
    // The round is copied before erase, which destroys that element; RemoveRound is given both its
    // old index and its contents.
    const core::ScorecardRound removed = rounds[index];
    rounds.erase(rounds.begin() + static_cast<std::ptrdiff_t>(index));
    return core::RemoveRound(course, index, removed);
}

core::FileResult Correct(core::CourseState& course, std::vector<core::ScorecardRound>& rounds,
                         size_t index, const core::ScorecardRound& round) {
    // The old round is copied before being overwritten, so CorrectRound receives the round as it
    // stood and its replacement.
    const core::ScorecardRound old = rounds[index];
    rounds[index] = round;
    return core::CorrectRound(course, index, old, round);
}

// The first test runs each season on both fixtures; after `change`, the list is the journal and
// fold that the course must match.
const Season Seasons[] = {
    {"hole in one removed",
     [](const core::CourseState& c) {
         auto rounds = Rounds(c, 3);
         // A score of 1 with no putts on hole 3 makes round 1 a hole in one; ChipIn lets SaveRound
         // accept the zero putts.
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
         core::ScorecardRound better = rounds[1];
         // Round 1 already has +1 on hole 2 from Rounds, so lowering holes 1 to 6 by one each
         // leaves it five under par, below round 0 at par and rounds 2 and 3 at +2 and +3. Its
         // index stays 1.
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
         // Dates round 0 in 1990, years before the May 1996 rounds; the correction moves it to
         // June 1996, after them, while its index stays 0.
         rounds[0].EntryDate = core::DayNumberFromDate(1990, 1, 2);
         return rounds;
     },
     [](core::CourseState& c, auto& rounds) {
         core::ScorecardRound later = rounds[0];
         later.EntryDate = core::DayNumberFromDate(1996, 6, 1);
         return Correct(c, rounds, 0, later);
     }},
    {"every journaled round removed", [](const core::CourseState& c) { return Rounds(c, 2); },
     [](core::CourseState& c, auto& rounds) {
         // The second removal uses index 0 again because the first erase shifted the remaining
         // round down; if the first removal fails, its result is returned and the second is not
         // tried.
         core::FileResult first = Remove(c, rounds, 0);
         return first.ok ? Remove(c, rounds, 0) : first;
     }},
};

TEST(RoundHistory, ChangesGiveTheFoldOfTheCorrectedRoundsByteForByte) {
    for (const char* fixture : {"four_rounds.crs", "no_rounds.crs"}) {
        for (const Season& season : Seasons) {
            SCOPED_TRACE(std::string(fixture) + ": " + season.name);
            TempFolder folder;
            core::CourseState course = OpenCopy(folder, fixture);
            // The course before any journaled round; every expectation in this test is folded from
            // it.
            const core::CourseState base = course;
            std::vector<core::ScorecardRound> rounds = season.rounds(course);
            for (const core::ScorecardRound& round : rounds)
                SaveAsTyped(course, round);
            // Checks that saving round by round equals folding the list at once, before any change
            // is made.
            ASSERT_EQ(course, Fold(base, rounds));

            core::FileResult changed = season.change(course, rounds);
            ASSERT_TRUE(changed.ok) << changed.error;

            const core::CourseState expected = Fold(base, rounds);
            EXPECT_EQ(course, expected);
            EXPECT_EQ(ReadBytes(course.CourseFileName),
                      core::CourseFileText(expected, core::CourseFileKind::Rewrite));
            core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
            EXPECT_EQ(history.status, core::HistoryStatus::Matches) << history.problem;
            EXPECT_EQ(history.journal.rounds, rounds);
            // earlierRounds stays at the fixture's GamesRecorded whatever the change, even when
            // every journaled round is removed.
            EXPECT_EQ(history.earlierRounds(), static_cast<int>(base.GamesRecorded));
        }
    }
}

TEST(RoundHistory, RemovingTheOnlyRoundGivesBackTheFileFromBeforeTheJournal) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    const core::CourseState base = course;
    SaveAsTyped(course, Round(course, 1996, 5, 1, 4, 3));
    ASSERT_EQ(course.GamesRecorded, 5);
    // Round is deterministic, so the freshly built round equals the one saved at index 0.
    ASSERT_TRUE(core::RemoveRound(course, 0, Round(base, 1996, 5, 1, 4, 3)).ok);
    // Equality with base covers every field, so removing the only journaled round restores the
    // pre-journal state, including its first date.
    EXPECT_EQ(course, base);
    EXPECT_EQ(course.GamesRecorded, 4);
    EXPECT_TRUE(course.FirstDate.isDateValue);
}

TEST(RoundHistory, CorrectedHoleDataIsFoldedIntoEveryJournaledRound) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "no_rounds.crs");
    const core::CourseState base = course;
    std::vector<core::ScorecardRound> rounds = Rounds(course, 3);
    for (const core::ScorecardRound& round : rounds)
        SaveAsTyped(course, round);

    // Hole 2 was entered as a par 4; it is a par 5 of 530 yards.
    course.HolePar[2] = 5;
    course.HoleYards[2] = 530;
    // Called after the yardage changes, in both the live course and the expected one, so derived
    // length classes follow the new 530 yards before the rounds are folded again.
    core::ComputeLengthClasses(course);
    // All three journaled rounds must be folded again; the fixture itself recorded none.
    ASSERT_EQ(core::RoundsToFoldAgain(course), 3);
    ASSERT_TRUE(core::RebuildWithHoleData(course).ok);

    // The expectation applies the same hole-data correction to the pre-journal course and then
    // folds the same three rounds.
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
    // The edit is written with the journal still matching, and the new tee name appears quoted in
    // the file.
    ASSERT_TRUE(core::SaveEditedCourse(course).ok);
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::Matches);
    EXPECT_NE(ReadBytes(course.CourseFileName).find("\"Blue\""), std::string::npos);
}

TEST(RoundHistory, AFileWithoutJournalCountsItsEarlierRounds) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
    EXPECT_EQ(history.status, core::HistoryStatus::NoJournal);
    EXPECT_TRUE(history.journal.rounds.empty());
    // Without a journal, the history still reports the four rounds the fixture file already
    // records.
    EXPECT_EQ(history.earlierRounds(), 4);
}

// A journal that does not describe its file is used for nothing, and can be set aside.
TEST(RoundHistory, ANewHistoryBeginsAfterAJournalIsSetAside) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    SaveAsTyped(course, Round(course, 1996, 5, 1));
    const std::string journalPath = core::RoundJournalPathFor(course.CourseFileName);
    const std::string journal = ReadBytes(journalPath);
    std::string aside;
    // Setting a journal aside is refused while it still matches its file; `aside` is not relied on
    // here.
    EXPECT_FALSE(core::StartNewRoundHistory(course.CourseFileName, aside).ok); // it matches

    // Copying the other fixture over the course file makes the existing journal disagree.
    WriteBytes(course.CourseFileName, ReadBytes(StatsFixture("no_rounds.crs")));
    core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
    ASSERT_EQ(history.status, core::HistoryStatus::Disagrees);
    EXPECT_TRUE(history.journal.rounds.empty()); // perhaps another course's rounds
    EXPECT_TRUE(history.canStartNewHistory());

    ASSERT_TRUE(core::StartNewRoundHistory(course.CourseFileName, aside).ok);
    // rfind at position 0 checks that the aside name begins with the journal path plus
    // ".disagreed-"; the next check shows its bytes are the old journal unchanged.
    EXPECT_EQ(aside.rfind(journalPath + ".disagreed-", 0), 0u) << aside;
    EXPECT_EQ(ReadBytes(aside), journal);
    // With the journal set aside, the next save starts a fresh one holding only the May 2 round.
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::NoJournal);
    core::CourseState reopened;
    ASSERT_TRUE(core::OpenCourseFile(course.CourseFileName, reopened).ok);
    SaveAsTyped(reopened, Round(course, 1996, 5, 2));
    history = core::LoadRoundHistory(course.CourseFileName);
    EXPECT_EQ(history.status, core::HistoryStatus::Matches);
    EXPECT_EQ(history.journal.rounds, std::vector<core::ScorecardRound>{Round(course, 1996, 5, 2)});
    // A second one the same day gets a name of its own.
    WriteBytes(course.CourseFileName, ReadBytes(StatsFixture("four_rounds.crs")));
    std::string second;
    // A second disagreement must produce a different aside name, so the first set-aside journal
    // keeps its bytes.
    ASSERT_TRUE(core::StartNewRoundHistory(course.CourseFileName, second).ok);
    EXPECT_NE(second, aside);
    EXPECT_EQ(ReadBytes(aside), journal);
}

// A course file changed behind the history's back: the rounds are shown but not changed.
TEST(RoundHistory, ADisagreeingFileIsNeitherChangedNorRewritten) {
    // `meddle` damages the course file or journal after two rounds are saved; `status` is what
    // LoadRoundHistory must then report.
    struct Case {
        const char* name;
        std::function<void(const std::string& coursePath)> meddle;
        core::HistoryStatus status;
    };
    const Case cases[] = {
        {"course edited elsewhere",
         [](const std::string& path) {
             std::string text = ReadBytes(path);
             // Replaces the seven characters of the quoted tee name, quotes included, with another
             // quoted name.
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
             // Dropping the last 30 bytes makes the journal Unreadable rather than merely
             // Disagrees.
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
        EXPECT_FALSE(history.problem.empty());
        EXPECT_FALSE(history.editable());
        // Each change runs on a copy and must fail; both files' bytes are then compared to show
        // that nothing was written.
        core::CourseState copy = course;
        EXPECT_FALSE(core::RemoveRound(copy, 0, Round(course, 1996, 5, 1)).ok);
        EXPECT_FALSE(
            core::CorrectRound(copy, 0, Round(course, 1996, 5, 1), Round(course, 1996, 5, 3)).ok);
        EXPECT_FALSE(core::RebuildWithHoleData(copy).ok);
        EXPECT_FALSE(core::AddRounds(copy, {Round(course, 1996, 5, 3)}).ok);
        EXPECT_EQ(ReadBytes(course.CourseFileName), courseBytes);
        EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course.CourseFileName)), journalBytes);

        // A round saved meanwhile still reaches the course file; the journal stays as it was.
        core::CourseState reopened;
        ASSERT_TRUE(core::LoadCourseFile(course.CourseFileName, reopened).ok);
        // A plain save still rewrites the course file, but it leaves the journal bytes as they
        // were.
        SaveAsTyped(reopened, Round(course, 1996, 5, 4));
        EXPECT_NE(ReadBytes(course.CourseFileName), courseBytes);
        EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course.CourseFileName)), journalBytes);
    }
}

// Runs `work` in a child process and kills it after `delay` microseconds (or lets it
// kill itself).
void RunAndKill(const std::function<void()>& work, useconds_t delay) {
    // ASSERT_GE returns from the helper if fork fails. The child runs `work` and leaves through
    // _exit, which skips atexit handlers and the child's own test teardown; with a delay of 0 the
    // parent sends no signal and simply waits for the child to end.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        _exit(0);
    }
    if (delay > 0) {
        usleep(delay);
        // SIGKILL cannot be caught or handled, so the child stops in mid-step; waitpid then reaps
        // it.
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

// Saves `round` and dies between the two replacements: the journal holds the round, the
// course file does not.
void DieBetweenTheTwoWrites(const core::CourseState& course, const core::ScorecardRound& round) {
    RunAndKill(
        [&] {
            const std::string coursePath = course.CourseFileName;
            // The hook is set inside the forked child, so the parent's later saves run without it;
            // it kills the child at the rename of the course file and returns 0 for every other
            // step.
            core::SetFileStepHook([coursePath](core::FileStep step, const std::string& path) {
                if (step == core::FileStep::Rename && path == coursePath)
                    raise(SIGKILL);
                return 0;
            });
            core::CourseState saved;
            core::SaveCourseWithRound(course, round, {}, saved);
        },
        0);
}

TEST(RoundHistory, AWriterKilledBetweenTheTwoWritesIsFinishedOnOpening) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    SaveAsTyped(course, Round(course, 1996, 5, 1));
    const std::string courseBytes = ReadBytes(course.CourseFileName);
    // Dated May 2, with hole 5 two over par.
    DieBetweenTheTwoWrites(course, Round(course, 1996, 5, 2, 5, 2));

    // The journal is ahead of the file, so the pair reads as Interrupted while the course file
    // still holds its bytes from before.
    core::PairReading pair = core::ReadPair(course.CourseFileName, core::RoundJournalFormat());
    EXPECT_EQ(pair.status, core::HistoryStatus::Interrupted);
    EXPECT_EQ(ReadBytes(course.CourseFileName), courseBytes);

    core::CourseState opened;
    // Opening finishes the save: the opened state and rewritten file equal the course with the
    // killed round folded in.
    ASSERT_TRUE(core::OpenCourseFile(course.CourseFileName, opened).ok);
    const core::CourseState expected = Fold(course, {Round(course, 1996, 5, 2, 5, 2)});
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(ReadBytes(course.CourseFileName),
              core::CourseFileText(expected, core::CourseFileKind::Rewrite));
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::Matches);
}

TEST(RoundHistory, TheNextSaveFinishesAnInterruptedOneFirst) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    const core::CourseState base = course;
    const std::vector<core::ScorecardRound> rounds = {Round(course, 1996, 5, 1),
                                                      Round(course, 1996, 5, 2, 5, 2),
                                                      Round(course, 1996, 5, 3, 7, 1)};
    SaveAsTyped(course, rounds[0]);
    DieBetweenTheTwoWrites(course, rounds[1]);
    // A window still holds the course as it was before the interrupted save.
    SaveAsTyped(course, rounds[2]);
    // The window's state lacked rounds[1], yet the result equals all three rounds folded in order,
    // so the interrupted round is folded in before rounds[2].
    EXPECT_EQ(course, Fold(base, rounds));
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
    const std::string journalPath = core::RoundJournalPathFor(course.CourseFileName);
    const std::string journal = ReadBytes(journalPath);
    // The same course with its statistics cleared, written as a new course file over the old path.
    core::CourseState fresh = core::CourseWithoutStatistics(course);
    ASSERT_TRUE(core::WriteNewCourseFile(fresh).ok);
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::NoJournal);
    EXPECT_EQ(ReadBytes(course.CourseFileName),
              core::CourseFileText(fresh, core::CourseFileKind::NewCourse));
    std::vector<std::string> names = folder.entries();
    std::sort(names.begin(), names.end());
    // Only two entries may remain: the new course file and the set-aside journal; no live journal
    // is left beside them.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].rfind("links.crs.rounds.replaced-", 0), 0u) << names[1];
    EXPECT_EQ(ReadBytes(folder.file(names[1])), journal);
}

TEST(RoundHistory, WritersKilledAtRandomNeverLeaveFileAndJournalApart) {
    // Delays from 0.3 ms to 15 ms make the kill land at different points of a loop of up to 2000
    // saves.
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
        ASSERT_EQ(history.status, core::HistoryStatus::Matches) << history.problem;
        core::CourseState now;
        ASSERT_TRUE(core::LoadCourseFile(course.CourseFileName, now).ok);
        // However many saves finished, the file equals the starting course folded with exactly the
        // journaled rounds.
        EXPECT_EQ(now, Fold(course, history.journal.rounds));
        // Nothing is left behind but the two files.
        EXPECT_EQ(folder.entries().size(), 2u);
    }
}

} // namespace

// Every change hands back the stamp of the course file it wrote: the program's own write
// must never be taken for another program's, and the stamp is never read again after it.
TEST(RoundHistory, EveryChangeHandsBackTheStampOfTheFileItWrote) {
    using Change = std::function<core::ChangeResult(core::CourseState&)>;
    // Each change runs after rounds of May 1 and May 2 are saved, so the correction at index 0 and
    // the removal at index 1 refer to those two rounds.
    const struct {
        const char* name;
        Change change;
    } changes[] = {
        {"round saved",
         [](core::CourseState& c) {
             core::CourseState saved;
             core::ChangeResult result =
                 core::SaveCourseWithRound(c, Round(c, 1996, 6, 1, 4, 1), {}, saved);
             c = saved;
             return result;
         }},
        {"round corrected",
         [](core::CourseState& c) {
             return core::CorrectRound(c, 0, Round(c, 1996, 5, 1), Round(c, 1996, 5, 1, 2, 3));
         }},
        {"round removed",
         [](core::CourseState& c) { return core::RemoveRound(c, 1, Round(c, 1996, 5, 2, 8, 1)); }},
        {"hole data folded again",
         [](core::CourseState& c) {
             c.HoleYards[3] += 20;
             return core::RebuildWithHoleData(c);
         }},
        {"course edited",
         [](core::CourseState& c) {
             c.TeeName = "Blue";
             return core::SaveEditedCourse(c);
         }},
        {"rounds imported",
         [](core::CourseState& c) { return core::AddRounds(c, {Round(c, 1996, 7, 1)}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        TempFolder folder;
        core::CourseState course = OpenCopy(folder, "four_rounds.crs");
        SaveAsTyped(course, Round(course, 1996, 5, 1));
        SaveAsTyped(course, Round(course, 1996, 5, 2, 8, 1));
        core::ChangeResult result = change(course);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.stamp.known);
        // The returned stamp must be known and must equal the stamp of the bytes on disk after the
        // change.
        EXPECT_EQ(result.stamp, core::StampOf(ReadBytes(course.CourseFileName)));
    }
}

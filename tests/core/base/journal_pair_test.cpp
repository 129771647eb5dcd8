// A data file and its journal change together or not at all, for both kinds of data file
// and every kind of change: a kill at any step, a full disk or a refused write at any step,
// a read-only folder or file, a second copy of the program changing the pair at once.
#include "core/base/day_number.h"
#include "core/base/file_steps.h"
#include "core/base/journal_pair.h"
#include "core/files/course_edit.h"
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "core/rounds/course_changes.h"
#include "file_fixtures.h"
#include "support/read_only_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

std::string Fixture(const std::string& name) {
    return std::string(TARNWICK_FIXTURES) + "/" + name;
}

// Builds the same kind of round as the journal format tests, but with six fairways and one sand
// shot. It scores par everywhere except `hole`, which gets `extra` more, and is dated `day` days
// after 1 June 1996.
core::ScorecardRound Round(const core::CourseState& course, int day, int hole = 0, int extra = 0) {
    core::ScorecardRound r;
    for (int h = 1; h <= core::HoleCount; ++h) {
        r.HoleScore[h] = course.HolePar[h] + (h == hole ? extra : 0);
        r.HolePutts[h] = 2;
    }
    r.RoundFairways = 6;
    r.RoundSandShots = 1;
    r.EntryDate = core::DayNumberFromDate(1996, 6, 1) + day;
    return r;
}

// Dated `day` days after 1 April 2024, with the score used as both adjusted scores.
core::SavedHandicapRound Played(int day, int score) {
    core::SavedHandicapRound r;
    r.date = core::DayNumberFromDate(2024, 4, 1) + day;
    r.adjustedScore = score;
    r.courseRating = 70.5f;
    r.slopeRating = 128;
    r.whsAdjustedScore = score;
    return r;
}

// A failed open is recorded as a test failure, but the state is still returned, so callers go on
// and fail on what follows.
core::CourseState OpenedCourse(const std::string& path) {
    core::CourseState course;
    core::FileResult opened = core::OpenCourseFile(path, course);
    EXPECT_TRUE(opened.ok) << opened.error;
    return course;
}

core::HandicapState OpenedHandicap(const std::string& path) {
    core::HandicapState handicap;
    core::FileResult opened = core::OpenHandicapFile(path, handicap);
    EXPECT_TRUE(opened.ok) << opened.error;
    return handicap;
}

// Each save reopens the file, so it starts from what is on disk and not from a state held by the
// test. The empty options carry no stamp.
void SaveRound(const std::string& path, const core::ScorecardRound& round) {
    core::CourseState saved;
    ASSERT_TRUE(core::SaveCourseWithRound(OpenedCourse(path), round, {}, saved).ok);
}

// The fixture holds four games. The two saves make six, with a journal of two rounds, as the later
// counts of three rounds after one more save show.
void CourseWithRounds(const std::string& path) {
    WriteBytes(path, ReadBytes(Fixture("stats/four_rounds.crs")));
    const core::CourseState course = OpenedCourse(path);
    SaveRound(path, Round(course, 1, 2, 1));
    SaveRound(path, Round(course, 8, 7, 2));
}

// Creates a new handicap file with a journal of three rounds.
void HandicapWithRounds(const std::string& path) {
    WriteBytes(path, core::NewHandicapFileText("Ann Tarn", 121));
    core::HandicapState handicap = OpenedHandicap(path);
    ASSERT_TRUE(core::AddJournaledRounds(handicap, {Played(0, 88), Played(3, 84), Played(9, 91)}));
}

// One change of a pair: how the pair is set up, and the change itself.
struct PairChange {
    const char* name;
    // Picks the file name, and whether the handicap checks or the course checks are used.
    bool handicap;
    std::function<void(const std::string& path)> setUp;
    std::function<core::FileResult(const std::string& path)> change;
};

const std::vector<PairChange>& Changes() {
    // Built once and kept, so every test walks the same list in the same order.
    static const std::vector<PairChange> changes = {
        {"first round of a course", false,
         [](const std::string& path) {
             WriteBytes(path, ReadBytes(Fixture("stats/four_rounds.crs")));
         },
         [](const std::string& path) {
             const core::CourseState course = OpenedCourse(path);
             core::CourseState saved;
             return core::SaveCourseWithRound(course, Round(course, 20, 4, 1), {}, saved);
         }},
        {"round saved", false, CourseWithRounds,
         [](const std::string& path) {
             const core::CourseState course = OpenedCourse(path);
             core::CourseState saved;
             return core::SaveCourseWithRound(course, Round(course, 20, 4, 1), {}, saved);
         }},
        {"rounds imported", false, CourseWithRounds,
         [](const std::string& path) {
             core::CourseState course = OpenedCourse(path);
             return core::AddRounds(course, {Round(course, 21), Round(course, 22, 5, 3)});
         }},
        {"round corrected", false, CourseWithRounds,
         [](const std::string& path) {
             core::CourseState course = OpenedCourse(path);
             return core::CorrectRound(course, 0, Round(course, 1, 2, 1), Round(course, 1, 2, 2));
         }},
        {"round removed", false, CourseWithRounds,
         [](const std::string& path) {
             core::CourseState course = OpenedCourse(path);
             return core::RemoveRound(course, 0, Round(course, 1, 2, 1));
         }},
        {"course edited", false, CourseWithRounds,
         [](const std::string& path) {
             core::CourseState course = OpenedCourse(path);
             course.TeeName = "Blue";
             return core::SaveEditedCourse(course);
         }},
        {"course without rounds edited", false,
         [](const std::string& path) {
             // The setup saves a round and removes it again, so the course is edited while its
             // journal holds no rounds.
             WriteBytes(path, ReadBytes(Fixture("stats/no_rounds.crs")));
             const core::CourseState course = OpenedCourse(path);
             SaveRound(path, Round(course, 1));
             core::CourseState again = OpenedCourse(path);
             ASSERT_TRUE(core::RemoveRound(again, 0, Round(course, 1)).ok);
         },
         [](const std::string& path) {
             core::CourseState course = OpenedCourse(path);
             course.CourseName = "Tarnwick Links";
             return core::SaveEditedCourse(course);
         }},
        {"statistics rebuilt after a par correction", false, CourseWithRounds,
         [](const std::string& path) {
             // Hole 2 becomes a par 5 of 530 yards, and the length classes are recomputed before
             // the rebuild.
             core::CourseState course = OpenedCourse(path);
             course.HolePar[2] = 5;
             course.HoleYards[2] = 530;
             core::ComputeLengthClasses(course);
             return core::RebuildWithHoleData(course);
         }},
        {"first round of a handicap file", true,
         [](const std::string& path) {
             WriteBytes(path, core::NewHandicapFileText("Ann Tarn", 121));
         },
         [](const std::string& path) {
             core::HandicapState handicap = OpenedHandicap(path);
             return core::AddJournaledRounds(handicap, {Played(20, 86)});
         }},
        {"handicap round saved", true, HandicapWithRounds,
         [](const std::string& path) {
             core::HandicapState handicap = OpenedHandicap(path);
             return core::AddJournaledRounds(handicap, {Played(20, 86)});
         }},
        {"handicap rounds imported", true, HandicapWithRounds,
         [](const std::string& path) {
             core::HandicapState handicap = OpenedHandicap(path);
             return core::AddJournaledRounds(handicap,
                                             {Played(21, 80), Played(22, 95), Played(23, 87)});
         }},
        {"handicap round corrected", true, HandicapWithRounds,
         [](const std::string& path) {
             core::HandicapState handicap = OpenedHandicap(path);
             // The first list gives the three rounds as saved. The second gives the same rounds
             // with the second score lowered from 84 to 79.
             return core::RewriteJournaledRounds(handicap,
                                                 {Played(0, 88), Played(3, 84), Played(9, 91)},
                                                 {Played(0, 88), Played(3, 79), Played(9, 91)});
         }},
        {"handicap round removed", true, HandicapWithRounds,
         [](const std::string& path) {
             core::HandicapState handicap = OpenedHandicap(path);
             return core::RewriteJournaledRounds(handicap,
                                                 {Played(0, 88), Played(3, 84), Played(9, 91)},
                                                 {Played(0, 88), Played(9, 91)});
         }},
    };
    return changes;
}

// The files of a folder, by name.
using Snapshot = std::map<std::string, std::string>;

// Every file in the folder counts, so a temporary or lock file left behind makes two snapshots
// differ.
Snapshot Take(const TempFolder& folder) {
    Snapshot files;
    for (const std::string& name : folder.entries())
        files[name] = ReadBytes(folder.file(name));
    return files;
}

// Every file is removed first, so files created by a change, such as temporary ones, do not
// survive the restore.
void Restore(const TempFolder& folder, const Snapshot& files) {
    for (const std::string& name : folder.entries())
        std::filesystem::remove(folder.file(name));
    for (const auto& [name, bytes] : files)
        WriteBytes(folder.file(name), bytes);
}

// The pair a change starts from, and the one it makes when nothing stops it.
struct Expectation {
    std::string path;
    Snapshot before;
    Snapshot after;
};

// Runs the change once without interruption to learn the pair it should make, then puts the folder
// back. Checking that the result differs from the start stops the all-or-nothing tests from
// passing on a change that writes nothing.
Expectation Expect(const PairChange& c, const TempFolder& folder) {
    Expectation e;
    e.path = folder.file(c.handicap ? "ann.hcp" : "links.crs");
    c.setUp(e.path);
    e.before = Take(folder);
    core::FileResult done = c.change(e.path);
    EXPECT_TRUE(done.ok) << done.error;
    e.after = Take(folder);
    EXPECT_NE(e.before, e.after);
    Restore(folder, e.before);
    return e;
}

// Opening the pair finds it whole: the data file is what its journal holds, and what
// the journal's rounds fold to.
void ExpectWholePair(const PairChange& c, const std::string& path) {
    if (c.handicap) {
        core::HandicapState handicap = OpenedHandicap(path);
        core::JournalReading reading = core::ReadJournalFor(handicap);
        if (reading.status == core::JournalStatus::NoJournal)
            return; // the first round never began
        ASSERT_EQ(reading.status, core::JournalStatus::Matches) << reading.reason;
        // Replaying the journal must give back the handicap file byte for byte.
        std::optional<core::HandicapState> replayed = core::ReplayJournal(reading.journal, path);
        ASSERT_TRUE(replayed);
        EXPECT_EQ(core::HandicapFileText(*replayed), ReadBytes(path));
        return;
    }
    core::CourseState course = OpenedCourse(path);
    core::RoundHistory history = core::LoadRoundHistory(path);
    if (history.status == core::JournalStatus::NoJournal)
        return; // the first round never began
    ASSERT_EQ(history.status, core::JournalStatus::Matches) << history.problem;
    core::CourseState folded;
    // Folding the journal's rounds onto the course must give the course as opened.
    ASSERT_TRUE(core::RebuildCourse(course, history.journal, folded).ok);
    EXPECT_EQ(folded, course);
}

// Counts the steps of the file layer and does `what` at step `at`.
void OnStep(int at, std::function<int(core::FileStep)> what) {
    // The count is shared through a pointer, so all copies of the hook advance one counter, and
    // steps count from 1. At step `at` the hook returns what `what` returns, and elsewhere it
    // returns 0, which lets the step go on. A nonzero value is reported by the file layer as the
    // error of that step.
    auto count = std::make_shared<int>(0);
    core::SetFileStepHook([count, at, what](core::FileStep step, const std::string&) {
        return ++*count == at ? what(step) : 0;
    });
}

// Clears the hook on leaving the scope, even when an assertion returns early, so no later test
// runs with it.
struct StepHookReset {
    ~StepHookReset() { core::SetFileStepHook({}); }
};

TEST(JournalCommit, AKillAtAnyStepLeavesTheOldPairOrTheNewOne) {
    for (const PairChange& c : Changes()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const Expectation e = Expect(c, folder);
        bool finished = false;
        // Each pass kills a child at one step later than the pass before. When the change ends
        // before the step is reached, the child exits normally and the loop ends. A change of 39
        // steps or more would leave `finished` false.
        for (int step = 1; !finished && step < 40; ++step) {
            SCOPED_TRACE("killed at step " + std::to_string(step));
            Restore(folder, e.before);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The hook is set only in the child, so the parent's file layer is untouched and
                // needs no reset.
                OnStep(step, [](core::FileStep) { return raise(SIGKILL); });
                _exit(c.change(e.path).ok ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            finished = WIFEXITED(status);
            if (finished) {
                // A change that ran to its end must also have succeeded.
                ASSERT_EQ(WEXITSTATUS(status), 0);
            }
            ExpectWholePair(c, e.path);
            const Snapshot now = Take(folder);
            // Whatever step the kill came at, the folder must hold exactly the old pair or the new
            // one. This is checked after the opening above, which may finish a change.
            EXPECT_TRUE(now == e.before || now == e.after);
        }
        EXPECT_TRUE(finished);
    }
}

TEST(JournalCommit, AFullDiskOrARefusedWriteAtAnyStepSavesAllOrNothing) {
    StepHookReset reset;
    for (const PairChange& c : Changes()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const Expectation e = Expect(c, folder);
        // Each step is failed in turn, first as a full disk and then as a refused write.
        for (int error : {ENOSPC, EACCES}) {
            bool reached = true;
            // `reached` starts each pass false and is set when the hook fires. A pass in which the
            // failing step was never reached ran the change to its end, and that stops the loop.
            for (int step = 1; reached; ++step) {
                SCOPED_TRACE(std::string(strerror(error)) + " at step " + std::to_string(step));
                Restore(folder, e.before);
                reached = false;
                OnStep(step, [&](core::FileStep) {
                    reached = true;
                    return error;
                });
                core::FileResult result = c.change(e.path);
                core::SetFileStepHook({});
                const Snapshot now = Take(folder);
                // A change may still succeed past a failed step, and then the folder must be the
                // full new pair. Otherwise it must be the old pair, with a message that names the
                // error or says new files are not allowed.
                if (result.ok) {
                    EXPECT_EQ(now, e.after);
                } else {
                    EXPECT_EQ(now, e.before);
                    EXPECT_TRUE(result.error.find(strerror(error)) != std::string::npos ||
                                result.error.find("does not allow new files") != std::string::npos)
                        << result.error;
                }
            }
        }
    }
}

// The journal replaced, the data file refused: the change is taken back; and if even that
// fails, the change was made after all, is said so, and the next opening finishes it.
TEST(JournalCommit, ADataFileRefusedAfterItsJournalIsTakenBackOrFinishedLater) {
    StepHookReset reset;
    TempFolder folder;
    const std::string path = folder.file("links.crs");
    CourseWithRounds(path);
    const Snapshot before = Take(folder);
    const core::CourseState course = OpenedCourse(path);

    // Only the rename onto the data file fails. The journal was already replaced, so the failure
    // must take it back and leave the folder as it was.
    core::SetFileStepHook([path](core::FileStep step, const std::string& file) {
        return step == core::FileStep::Rename && file == path ? EIO : 0;
    });
    core::CourseState saved;
    core::ChangeResult once = core::SaveCourseWithRound(course, Round(course, 30), {}, saved);
    EXPECT_FALSE(once.ok);
    EXPECT_EQ(Take(folder), before);

    bool journalReplaced = false;
    // From the rename onto the data file on, every step fails, so taking the journal back fails
    // too.
    core::SetFileStepHook([&](core::FileStep step, const std::string& file) {
        if (step == core::FileStep::Rename && file == path)
            journalReplaced = true;
        return journalReplaced ? EIO : 0;
    });
    core::ChangeResult twice = core::SaveCourseWithRound(course, Round(course, 30), {}, saved);
    // The hook is cleared before the checks, so the opening below can finish the change.
    core::SetFileStepHook({});
    ASSERT_TRUE(twice.ok) << twice.error;
    EXPECT_NE(twice.notice.find("next time it is opened"), std::string::npos) << twice.notice;
    // The data file still holds its old bytes. Opening it yields the saved course and writes that
    // course, and the journal then has the two earlier rounds and this one.
    EXPECT_EQ(ReadBytes(path), before.at("links.crs"));
    EXPECT_EQ(OpenedCourse(path), saved);
    EXPECT_EQ(ReadBytes(path), core::CourseFileText(saved, core::CourseFileKind::Rewrite));
    EXPECT_EQ(core::LoadRoundHistory(path).journal.rounds.size(), 3u);
}

// Runs `work` as the ordinary user when the tests run as the administrator, whom file
// permissions do not stop.
void AsOrdinaryUser(const std::function<void()>& work) {
    // Switches user only when running with effective user id 0. If switching back fails, the
    // process stops at once with status 99.
    const bool switched = geteuid() == 0 && seteuid(65534) == 0;
    work();
    if (switched && seteuid(0) != 0)
        _exit(99);
}

TEST(JournalCommit, AReadOnlyFolderJournalOrDataFileRefusesTheChangeBeforeWriting) {
    // Each of the folder, the journal and the data file is made read-only in turn, each time in a
    // fresh folder.
    for (const char* readOnly : {"folder", "links.crs.rounds", "links.crs"}) {
        SCOPED_TRACE(readOnly);
        TempFolder folder;
        const std::string path = folder.file("links.crs");
        CourseWithRounds(path);
        const core::CourseState course = OpenedCourse(path);
        const Snapshot before = Take(folder);
        core::ChangeResult result;
        core::CourseState saved;
        // Only what is named read-only refuses: the others could be written.
        for (const std::string& name : folder.entries())
            chmod(folder.file(name).c_str(), 0666);
        if (std::string(readOnly) == "folder") {
            testing_support::ReadOnlyFolder locked(folder.path());
            result = core::SaveCourseWithRound(course, Round(course, 30), {}, saved);
            EXPECT_NE(result.error.find("does not allow new files"), std::string::npos)
                << result.error;
        } else {
            // The folder is made writable and the named file read-only. The change runs as an
            // ordinary user so that the permission bits apply, and the message must name the file.
            chmod(folder.path().c_str(), 0777);
            chmod(folder.file(readOnly).c_str(), 0444);
            AsOrdinaryUser(
                [&] { result = core::SaveCourseWithRound(course, Round(course, 30), {}, saved); });
            EXPECT_NE(result.error.find(std::string(readOnly) + " could not be written"),
                      std::string::npos)
                << result.error;
        }
        EXPECT_FALSE(result.ok);
        // Whichever one is read-only, nothing in the folder changes.
        EXPECT_EQ(Take(folder), before);
    }
}

// In a folder that cannot be written, an unfinished change cannot be finished; what the
// journal holds is still what is shown, and nothing is saved on top of it.
TEST(JournalCommit, AnUnfinishedChangeInAReadOnlyFolderIsReadFromItsJournal) {
    TempFolder folder;
    const std::string path = folder.file("links.crs");
    CourseWithRounds(path);
    const core::CourseState course = OpenedCourse(path);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child dies at the rename onto the data file, leaving the journal replaced and the
        // data file as it was.
        core::SetFileStepHook([path](core::FileStep step, const std::string& file) {
            return step == core::FileStep::Rename && file == path ? raise(SIGKILL) : 0;
        });
        core::CourseState saved;
        core::SaveCourseWithRound(course, Round(course, 30), {}, saved);
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    const std::string unfinished = ReadBytes(path);
    // Builds in memory, from the same round, the course that the unfinished change should give.
    core::CourseState expected = course;
    core::SaveRound(expected, Round(course, 30), [](int) { return true; });
    {
        testing_support::ReadOnlyFolder locked(folder.path());
        core::CourseState opened;
        // With the folder read-only, opening still shows the change from the journal and reports
        // it interrupted with three rounds. It refuses the next save and leaves the file as the
        // kill left it.
        ASSERT_TRUE(core::OpenCourseFile(path, opened).ok);
        EXPECT_EQ(opened, expected);
        core::RoundHistory history = core::LoadRoundHistory(path);
        EXPECT_EQ(history.status, core::JournalStatus::Interrupted);
        EXPECT_EQ(history.journal.rounds.size(), 3u);
        EXPECT_NE(history.problem.find("cannot be finished now"), std::string::npos);
        core::CourseState saved;
        EXPECT_FALSE(core::SaveCourseWithRound(opened, Round(course, 31), {}, saved).ok);
        EXPECT_EQ(ReadBytes(path), unfinished);
    }
    // Once the folder can be written again, opening finishes the change and the pair matches.
    EXPECT_EQ(OpenedCourse(path), expected);
    EXPECT_EQ(core::LoadRoundHistory(path).status, core::JournalStatus::Matches);
}

// Two copies of the program change the same pair at the same moment: the second waits
// for the first, reads the pair again and makes its change on top; both are kept.
TEST(JournalCommit, TwoCopiesChangingAPairAtOnceKeepBothChanges) {
    for (bool handicap : {false, true}) {
        SCOPED_TRACE(handicap ? "handicap" : "course");
        // The race is run eight times for each kind, each time in a fresh folder.
        for (int attempt = 0; attempt < 8; ++attempt) {
            TempFolder folder;
            const std::string path = folder.file(handicap ? "ann.hcp" : "links.crs");
            handicap ? HandicapWithRounds(path) : CourseWithRounds(path);
            // The pipe is a starting gate. Each child blocks reading one byte, and the parent
            // writes two bytes, one per child, so both open the pair at about the same moment. A
            // child whose read fails exits with failure instead of changing the pair.
            int go[2];
            ASSERT_EQ(pipe(go), 0);
            std::vector<pid_t> children;
            for (int copy = 0; copy < 2; ++copy) {
                pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    char start;
                    // Each child closes its write end, so if the parent closes its own without
                    // writing, the read returns end of file rather than waiting.
                    close(go[1]);
                    bool ok = read(go[0], &start, 1) == 1;
                    if (handicap) {
                        core::HandicapState h = OpenedHandicap(path);
                        ok = ok && core::AddJournaledRounds(
                                       h, {Played(30 + copy, 80 + copy), Played(40, 90 + copy)});
                    } else {
                        core::CourseState c = OpenedCourse(path);
                        ok = ok && core::AddRounds(c, {Round(c, 30 + copy, 1 + copy, 1),
                                                       Round(c, 40, 9, copy)});
                    }
                    _exit(ok ? 0 : 1);
                }
                children.push_back(child);
            }
            close(go[0]);
            ASSERT_EQ(write(go[1], "gg", 2), 2);
            close(go[1]);
            for (pid_t child : children) {
                int status = 0;
                waitpid(child, &status, 0);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            // Neither change is lost. The handicap journal holds 3 + 2 + 2 = 7 rounds, and the
            // course journal holds 2 + 2 + 2 = 6 rounds over 4 + 6 = 10 games. The folder holds
            // only the data file and its journal.
            if (handicap) {
                core::JournalReading reading = core::ReadHandicapJournal(path);
                ASSERT_EQ(reading.status, core::JournalStatus::Matches);
                EXPECT_EQ(reading.journal.rounds.size(), 7u);
                EXPECT_EQ(OpenedHandicap(path).RoundCount, 7);
            } else {
                core::RoundHistory history = core::LoadRoundHistory(path);
                ASSERT_EQ(history.status, core::JournalStatus::Matches);
                EXPECT_EQ(history.journal.rounds.size(), 6u);
                EXPECT_EQ(OpenedCourse(path).GamesRecorded, 10);
            }
            EXPECT_EQ(folder.entries().size(), 2u);
        }
    }
}

TEST(JournalCommit, AChangeWaitsWhileAnotherCopyHoldsThePair) {
    TempFolder folder;
    const std::string path = folder.file("links.crs");
    CourseWithRounds(path);
    const std::string before = ReadBytes(path);
    // The child is made before the lock is taken: it must not share the lock.
    int go[2];
    // The child waits on the pipe until the lock is held.
    ASSERT_EQ(pipe(go), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char start;
        close(go[1]);
        if (read(go[0], &start, 1) != 1)
            _exit(2);
        core::CourseState c = OpenedCourse(path);
        _exit(core::AddRounds(c, {Round(c, 30)}).ok ? 0 : 1);
    }
    close(go[0]);
    auto lock = std::make_unique<core::PairLock>();
    ASSERT_TRUE(lock->acquire(path).ok);
    ASSERT_EQ(write(go[1], "g", 1), 1);
    close(go[1]);
    // After 300 ms with the lock held, the file must be unchanged, which means the child is still
    // waiting.
    usleep(300 * 1000);
    EXPECT_EQ(ReadBytes(path), before); // still waiting
    // Destroying the lock releases it. The child then adds its round, which becomes the journal's
    // third.
    lock.reset();
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(core::LoadRoundHistory(path).journal.rounds.size(), 3u);
}

// The journal of a file reached through a symbolic link lives beside the file itself, so
// that the link and the real name share one history.
TEST(JournalCommit, AJournalLivesBesideTheFileALinkNames) {
    TempFolder real, links;
    const std::string path = real.file("links.crs");
    const std::string link = links.file("mine.crs");
    WriteBytes(path, ReadBytes(Fixture("stats/four_rounds.crs")));
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    const core::CourseState course = OpenedCourse(link);
    // Saves alternate between the link and the real path, and all of them land in one journal of
    // three rounds beside the real file. The link's folder holds only the link.
    SaveRound(link, Round(course, 1));
    SaveRound(path, Round(course, 2));
    SaveRound(link, Round(course, 3));
    EXPECT_EQ(core::RoundJournalPathFor(link), path + ".rounds");
    EXPECT_EQ(links.entries(), std::vector<std::string>{"mine.crs"});
    core::RoundHistory history = core::LoadRoundHistory(link);
    EXPECT_EQ(history.status, core::JournalStatus::Matches);
    EXPECT_EQ(history.journal.rounds.size(), 3u);

    // A journal an earlier version kept beside the link is read there, and moves beside
    // the file with the next change.
    const std::string journal = ReadBytes(path + ".rounds");
    // The journal is moved beside the link, where loading through the link still finds it. The
    // next save through the link puts it beside the real file, now with four rounds.
    std::filesystem::rename(path + ".rounds", link + ".rounds");
    EXPECT_EQ(core::LoadRoundHistory(link).journal.rounds.size(), 3u);
    SaveRound(link, Round(course, 4));
    EXPECT_EQ(links.entries(), std::vector<std::string>{"mine.crs"});
    EXPECT_EQ(core::LoadRoundHistory(path).journal.rounds.size(), 4u);
}

// A journal placed beside a file it does not describe (another course's, another
// player's) is used for nothing, and says so.
TEST(JournalCommit, AnotherFilesJournalIsUsedForNothing) {
    TempFolder folder;
    const std::string mine = folder.file("mine.crs");
    const std::string theirs = folder.file("theirs.crs");
    CourseWithRounds(theirs);
    WriteBytes(mine, ReadBytes(Fixture("stats/no_rounds.crs")));
    // A copy of another course's journal leaves the history empty with a reason, and a change is
    // refused rather than written.
    std::filesystem::copy_file(theirs + ".rounds", mine + ".rounds");
    core::RoundHistory history = core::LoadRoundHistory(mine);
    EXPECT_EQ(history.status, core::JournalStatus::Disagrees);
    EXPECT_TRUE(history.journal.rounds.empty());
    EXPECT_NE(history.problem.find("belongs to another file"), std::string::npos);
    core::CourseState course = OpenedCourse(mine);
    EXPECT_FALSE(core::AddRounds(course, {Round(course, 1)}).ok);

    // Not even beside a copy of the very file its last change was replacing: that change
    // is finished in its own file only.
    const std::string copy = folder.file("copy.crs");
    const std::string previous = ReadBytes(theirs);
    // The copy holds the bytes the other file had before its last save, the very bytes that
    // journal's last change replaced. Still, the pair disagrees and the copy is not rewritten.
    SaveRound(theirs, Round(OpenedCourse(theirs), 30));
    WriteBytes(copy, previous);
    std::filesystem::copy_file(theirs + ".rounds", copy + ".rounds");
    EXPECT_EQ(core::ReadPair(copy, core::RoundJournalFormat()).status,
              core::JournalStatus::Disagrees);
    EXPECT_EQ(core::LoadRoundHistory(copy).status, core::JournalStatus::Disagrees);
    EXPECT_EQ(ReadBytes(copy), previous);

    const std::string ann = folder.file("ann.hcp");
    const std::string bob = folder.file("bob.hcp");
    HandicapWithRounds(ann);
    WriteBytes(bob, core::NewHandicapFileText("Bob", 113));
    // The same holds for a handicap file given another player's journal.
    std::filesystem::copy_file(ann + ".journal", bob + ".journal");
    core::JournalReading reading = core::ReadHandicapJournal(bob);
    EXPECT_EQ(reading.status, core::JournalStatus::Disagrees);
    EXPECT_TRUE(reading.journal.rounds.empty());
    core::HandicapState handicap = OpenedHandicap(bob);
    EXPECT_FALSE(core::RewriteJournaledRounds(handicap, {}, {}));
}

// A file whose journal does not describe it is written alone when it holds what the
// program last saw of it; any other change made behind the program's back is asked about.
TEST(JournalCommit, ChangesMadeBehindTheProgramsBackAreNoticed) {
    struct Case {
        const char* what;
        void (*change)(const std::string& path);
        core::ChangeStart start;
    } cases[] = {
        {"nothing", [](const std::string&) {}, core::ChangeStart::FileOnly},
        {"same bytes written again by another program",
         [](const std::string& p) { WriteBytes(p, ReadBytes(p)); }, core::ChangeStart::FileOnly},
        {"replaced by a copy with the same bytes",
         [](const std::string& p) {
             WriteBytes(p + ".new", ReadBytes(p));
             std::filesystem::rename(p + ".new", p);
         },
         core::ChangeStart::FileOnly},
        {"same size, other bytes",
         [](const std::string& p) {
             std::string text = ReadBytes(p);
             text[text.find("White")] = 'w';
             WriteBytes(p, text);
         },
         core::ChangeStart::AskToReplace},
        {"shortened", [](const std::string& p) { WriteBytes(p, ReadBytes(p).substr(0, 900)); },
         core::ChangeStart::AskToReplace},
        {"deleted", [](const std::string& p) { std::filesystem::remove(p); },
         core::ChangeStart::AskToReplace},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TempFolder folder;
        const std::string path = folder.file("links.crs");
        CourseWithRounds(path);
        // After CourseWithRounds the fixture is written back, so the file no longer holds what its
        // journal describes.
        WriteBytes(path, ReadBytes(Fixture("stats/four_rounds.crs"))); // restored from a copy
        core::FileStamp stamp;
        core::CourseState course;
        ASSERT_TRUE(core::OpenCourseFile(path, course, &stamp).ok);
        k.change(path);
        const core::PairReading pair = core::ReadPair(path, core::RoundJournalFormat());
        // With the stamp taken at opening, the file alone is written when its bytes are still the
        // ones read, however they were rewritten. Any other change needs the user's answer, and
        // with the second field set to true the change starts from the state in memory.
        EXPECT_EQ(core::StartOf(pair, {stamp}), k.start);
        if (k.start == core::ChangeStart::AskToReplace) {
            EXPECT_EQ(core::StartOf(pair, {stamp, true}), core::ChangeStart::FromMemory);
        }
        // A program that never read the file has nothing to lose.
        if (pair.dataRead) {
            EXPECT_EQ(core::StartOf(pair, {}), core::ChangeStart::FileOnly);
        }
    }
}

// "File Changed" only asks when the pair on disk no longer agrees with itself.
TEST(JournalCommit, TheFileChangedQuestionIsOnlyForAPairThatDisagrees) {
    TempFolder folder;
    const std::string path = folder.file("links.crs");
    CourseWithRounds(path);
    core::FileStamp stamp;
    core::CourseState window;
    ASSERT_TRUE(core::OpenCourseFile(path, window, &stamp).ok);

    // Another copy saves a round meanwhile: this one's round goes on top, no question.
    SaveRound(path, Round(window, 20));
    // Another copy's save comes between opening and saving. The pair still agrees, so this save
    // goes on top, giving four journal rounds and 4 + 2 + 1 + 1 = 8 games.
    core::CourseState saved;
    core::ChangeResult result =
        core::SaveCourseWithRound(window, Round(window, 21), {stamp}, saved);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(core::LoadRoundHistory(path).journal.rounds.size(), 4u);
    EXPECT_EQ(saved.GamesRecorded, 8);
    // The window takes the saved state, and its new stamp, for the next save.
    window = saved;
    stamp = result.stamp;

    // The file is restored from an older copy: the pair disagrees, and nothing is written
    // until the user chooses.
    WriteBytes(path, ReadBytes(Fixture("stats/no_rounds.crs")));
    // Writing the roundless fixture over the file makes the pair disagree. Without the replace
    // flag the save asks, and the folder is left untouched.
    const Snapshot restored = Take(folder);
    result = core::SaveCourseWithRound(window, Round(window, 22), {stamp}, saved);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.askToReplace);
    EXPECT_EQ(Take(folder), restored);

    // Replacing it: the journal is kept aside, and a new one describes what is written.
    result = core::SaveCourseWithRound(window, Round(window, 22), {stamp, true}, saved);
    ASSERT_TRUE(result.ok) << result.error;
    // The notice names the file the old journal was kept in. The folder now holds the data file,
    // the new journal of one round, and that kept journal.
    EXPECT_NE(result.notice.find(".disagreed-"), std::string::npos) << result.notice;
    core::CourseState expected = window;
    core::SaveRound(expected, Round(window, 22), [](int) { return true; });
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(ReadBytes(path), core::CourseFileText(expected, core::CourseFileKind::Rewrite));
    core::RoundHistory history = core::LoadRoundHistory(path);
    EXPECT_EQ(history.status, core::JournalStatus::Matches);
    EXPECT_EQ(history.journal.rounds, std::vector<core::ScorecardRound>{Round(window, 22)});
    EXPECT_EQ(folder.entries().size(), 3u);

    // A disagreeing pair the program read as it is: the file alone takes the round.
    WriteBytes(path, ReadBytes(Fixture("stats/four_rounds.crs")));
    // The four-round fixture is written over the file and opened afresh, so the program has read
    // the disagreeing pair as it is. The save gives 4 + 1 = 5 games and leaves the journal's bytes
    // untouched.
    const std::string journal = ReadBytes(path + ".rounds");
    ASSERT_TRUE(core::OpenCourseFile(path, window, &stamp).ok);
    result = core::SaveCourseWithRound(window, Round(window, 23), {stamp}, saved);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(saved.GamesRecorded, 5);
    EXPECT_EQ(ReadBytes(path + ".rounds"), journal);
}

} // namespace

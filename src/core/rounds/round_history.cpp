/*
 * Changes a course's rounds while keeping the journal and the course file in step. Each operation
 * first loads a RoundHistory for the course path. Only a journal whose status is Matches (or, for
 * additions, NoJournal) is changed, and an Interrupted one is finished first or refused. Edits
 * copy the journal, change its rounds, fold them all again from the journal's base with
 * RebuildCourse, and then write both files through CommitCourseAndJournal. The caller's
 * CourseState is replaced only after that write succeeds, so a failure leaves it as it was.
 */
#include "core/rounds/round_history.h"

#include <filesystem>

namespace core {
namespace {

// NoJournal gets its own message; every other status reports the problem the history was loaded
// with.
FileResult NotEditable(const RoundHistory& history) {
    if (history.status == HistoryStatus::NoJournal)
        return FileResult::failure(history.coursePath + " has no journaled rounds.");
    return FileResult::failure(history.problem);
}

// Folds `rounds` again from the base and writes both files.
FileResult ReplaceRounds(CourseState& course, const RoundHistory& history,
                         std::vector<TypedRound> rounds, FileStamp* stamp) {
    // Works on a copy because `history` itself is still passed unchanged to CommitCourseAndJournal
    // below.
    RoundJournal journal = history.journal;
    journal.rounds = std::move(rounds);
    CourseState rebuilt;
    // RebuildCourse keeps `course`'s names, rating and hole data but takes its statistics from the
    // journal's base, so a corrected par reaches every round.
    if (FileResult folded = RebuildCourse(course, journal, rebuilt); !folded)
        return folded;
    if (FileResult written =
            CommitCourseAndJournal(rebuilt, journal, history, CourseFileKind::Rewrite, stamp);
        !written)
        return written;
    // Moved in only after both files were written.
    course = std::move(rebuilt);
    return FileResult::success();
}

} // namespace

FileResult SaveCourseWithRound(const CourseState& before, CourseState& after,
                               const TypedRound& round, FileStamp* stamp) {
    RoundHistory history = LoadRoundHistory(after.CourseFileName);
    // A change a crash interrupted is finished before this round is added. The round is folded
    // again into the finished course, which then replaces the caller's `after`, and the history is
    // reloaded to see the finished state.
    if (history.status == HistoryStatus::Interrupted) {
        CourseState finished;
        if (FinishInterruptedChange(after.CourseFileName, finished)) {
            SaveRound(finished, round, [](int) { return true; });
            after = std::move(finished);
            history = LoadRoundHistory(after.CourseFileName);
        }
    }
    // Any other status means the journal does not describe the file, so only the course file is
    // written and the journal is left alone.
    if (history.status != HistoryStatus::Matches && history.status != HistoryStatus::NoJournal)
        return WriteCourseFile(after, CourseFileKind::Rewrite, stamp);
    RoundJournal journal = history.journal;
    // Without a journal, the base is `before`, the course without this round, so folding the
    // journal gives back `after`.
    if (history.status == HistoryStatus::NoJournal)
        journal = RoundJournal{before, {}, {}, {}};
    journal.rounds.push_back(round);
    return CommitCourseAndJournal(after, std::move(journal), history, CourseFileKind::Rewrite,
                                  stamp);
}

FileResult AddRounds(CourseState& course, const std::vector<TypedRound>& rounds) {
    RoundHistory history = LoadRoundHistory(course.CourseFileName);
    if (history.status == HistoryStatus::Interrupted) {
        // Unlike in SaveCourseWithRound, a failure to finish the interrupted change ends the call.
        if (FileResult finished = FinishInterruptedChange(course.CourseFileName, course); !finished)
            return finished;
        history = LoadRoundHistory(course.CourseFileName);
    }
    if (!history.editable())
        return NotEditable(history);
    RoundJournal journal = history.journal;
    if (history.status == HistoryStatus::NoJournal)
        journal = RoundJournal{course, {}, {}, {}};
    // Rounds are folded into a copy. Nothing is written and `course` is untouched until every
    // round has passed, which makes the call all or nothing.
    CourseState folded = course;
    for (size_t i = 0; i < rounds.size(); ++i) {
        const std::string which = "Round " + std::to_string(i + 1);
        // The check uses the 18-hole FairwaysPerRound whatever nine the round was on. For example,
        // with 14 fairways, a second round with 15 fails as "Round 2 has more fairways than the 14
        // this course has."
        if (rounds[i].RoundFairways > static_cast<float>(course.FairwaysPerRound))
            return FileResult::failure(which + " has more fairways than the " +
                                       std::to_string(course.FairwaysPerRound) +
                                       " this course has.");
        // SaveRound is given a callback that accepts everything; any status other than Saved is
        // reported as a hole without a score.
        if (SaveRound(folded, rounds[i], [](int) { return true; }).status != SaveStatus::Saved)
            return FileResult::failure(which + " has a hole without a score.");
        journal.rounds.push_back(rounds[i]);
    }
    // Called without a kind or a stamp, so the declaration's defaults apply.
    if (FileResult written = CommitCourseAndJournal(folded, std::move(journal), history); !written)
        return written;
    course = std::move(folded);
    return FileResult::success();
}

FileResult CorrectRound(CourseState& course, size_t index, const TypedRound& round,
                        FileStamp* stamp) {
    RoundHistory history = LoadRoundHistory(course.CourseFileName);
    // Editing needs an existing journal that matches, so NoJournal is refused here as well.
    if (history.status != HistoryStatus::Matches)
        return NotEditable(history);
    // The index is checked against the journal just loaded, since the files may have changed after
    // the caller chose it.
    if (index >= history.journal.rounds.size())
        return FileResult::failure("That round is no longer in the journal.");
    std::vector<TypedRound> rounds = history.journal.rounds;
    rounds[index] = round;
    return ReplaceRounds(course, history, std::move(rounds), stamp);
}

FileResult RemoveRound(CourseState& course, size_t index, FileStamp* stamp) {
    RoundHistory history = LoadRoundHistory(course.CourseFileName);
    if (history.status != HistoryStatus::Matches)
        return NotEditable(history);
    if (index >= history.journal.rounds.size())
        return FileResult::failure("That round is no longer in the journal.");
    std::vector<TypedRound> rounds = history.journal.rounds;
    rounds.erase(rounds.begin() + static_cast<std::ptrdiff_t>(index));
    return ReplaceRounds(course, history, std::move(rounds), stamp);
}

bool HasEditableRounds(const std::string& coursePath) {
    RoundHistory history = LoadRoundHistory(coursePath);
    // Also false when the journal matches but holds no rounds.
    return history.status == HistoryStatus::Matches && !history.journal.rounds.empty();
}

int RoundsToFoldAgain(const CourseState& course) {
    RoundHistory history = LoadRoundHistory(course.CourseFileName);
    if (history.status != HistoryStatus::Matches || history.journal.rounds.empty())
        return 0;
    CourseState written;
    // history.courseText is the course file as it is on disk; if it cannot be parsed, there is
    // nothing to offer.
    if (!ParseCourseFile(history.courseText, course.CourseFileName, written))
        return 0;
    // Only pars and yardages are compared; other differences never lead to an offer to refold.
    if (written.HolePar == course.HolePar && written.HoleYards == course.HoleYards)
        return 0;
    return static_cast<int>(history.journal.rounds.size());
}

FileResult RebuildWithHoleData(CourseState& course, FileStamp* stamp) {
    RoundHistory history = LoadRoundHistory(course.CourseFileName);
    if (history.status != HistoryStatus::Matches)
        return NotEditable(history);
    // The same rounds, folded again with `course`'s current pars and yardages.
    return ReplaceRounds(course, history, history.journal.rounds, stamp);
}

FileResult WriteCourseKeepingJournal(const CourseState& course, CourseFileKind kind,
                                     FileStamp* stamp) {
    RoundHistory history = LoadRoundHistory(course.CourseFileName);
    // With a matching journal, the file is written together with the unchanged journal, so the
    // journal goes on describing the new file.
    if (history.status != HistoryStatus::Matches)
        return WriteCourseFile(course, kind, stamp);
    return CommitCourseAndJournal(course, history.journal, history, kind, stamp);
}

FileResult SetAsideRoundJournal(const std::string& coursePath) {
    const std::string journal = RoundJournalPathFor(coursePath);
    std::error_code error;
    // No journal, or an error while checking for one, counts as nothing to set aside.
    if (!std::filesystem::exists(journal, error))
        return FileResult::success();
    // The journal is renamed rather than deleted, and the rename's error goes into the message.
    std::filesystem::rename(journal, journal + ".replaced", error);
    if (error)
        return FileResult::failure(journal + " could not be set aside: " + error.message() + ".");
    return FileResult::success();
}

FileResult FinishInterruptedChange(const std::string& coursePath, CourseState& course,
                                   FileStamp* stamp) {
    RoundHistory history = LoadRoundHistory(coursePath);
    if (history.status != HistoryStatus::Interrupted)
        return NotEditable(history);
    CourseState onDisk;
    // The base for refolding is the course file still on disk, the one the interrupted change was
    // replacing.
    if (FileResult parsed = ParseCourseFile(history.courseText, coursePath, onDisk); !parsed)
        return parsed;
    CourseState rebuilt;
    if (FileResult folded = RebuildCourse(onDisk, history.journal, rebuilt); !folded)
        return folded;
    // The rebuilt file must give the digest the journal recorded, so the write below can only
    // produce the file the journal already describes.
    if (CourseDigest(CourseFileText(rebuilt, CourseFileKind::Rewrite)) !=
        history.journal.courseDigest)
        return FileResult::failure("The interrupted change cannot be finished: the rounds do "
                                   "not give the course file it was writing.");
    if (FileResult written = WriteCourseFile(rebuilt, CourseFileKind::Rewrite, stamp); !written)
        return written;
    course = std::move(rebuilt);
    return FileResult::success();
}

} // namespace core

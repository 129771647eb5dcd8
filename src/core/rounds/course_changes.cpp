/*
 * Carries out each change to a course's rounds on a locked pair of files: the course file and its
 * round journal. Every public function builds a LockedPair for the course path and opens it. It
 * decides from the reading where to start (Begin, OpenJournaled), folds rounds into a copy of the
 * course, and writes through Commit (both files), WriteOnly (course file only) or
 * CommitJournalOnly (journal, with the course bytes as read). When a write fails after a journal
 * was set aside, restoreJournal puts it back. The caller's course is replaced only after a
 * successful write.
 */
#include "core/rounds/course_changes.h"

#include "core/entry/round_entry.h"
#include "core/rounds/round_csv.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {

// Name given to a journal set aside because it no longer described its course file.
const std::string AsideAfterDisagreement = "disagreed";

ChangeResult Refused(const FileResult& result) {
    return ChangeResult::refused(result.error);
}

FileResult CourseOnDisk(const PairReading& pair, CourseState& course) {
    // Reading the data file can fail apart from parsing; that failure carries the pair's own
    // problem text.
    if (!pair.dataRead)
        return FileResult::failure(pair.problem);
    return ParseCourseFile(pair.dataText, pair.dataPath, course);
}

// Where a change from a window starts: the course on disk, or the one in memory when the
// user chose to replace a file changed behind the program's back; the journal that did
// not describe that file is then set aside, and a new one begins.
struct Beginning {
    // Defaults to OnDisk. Begin always overwrites it, and a FromMemory start is turned back into
    // OnDisk once the memory copy is in place.
    ChangeStart start = ChangeStart::OnDisk;
    // Empty when the start is AskToReplace, because no course is read in that case.
    CourseState course;
    // Empty unless Begin set the journal aside; the callers use it both to restore the journal on
    // failure and to build the notice.
    std::string asidePath;
};

FileResult Begin(LockedPair& pair, const CourseState& inMemory, const KnownFile& known,
                 Beginning& beginning) {
    beginning.start = StartOf(pair.reading(), known);
    // The journal is set aside before the memory copy is taken, so a failure to rename it leaves
    // both files untouched.
    if (beginning.start == ChangeStart::FromMemory) {
        if (FileResult aside = pair.setJournalAside(AsideAfterDisagreement, &beginning.asidePath);
            !aside)
            return aside;
        beginning.course = inMemory;
        // The memory copy is given the path actually being written, so the saved course names this
        // file.
        beginning.course.CourseFileName = pair.reading().dataPath;
        beginning.start = ChangeStart::OnDisk;
        return FileResult::success();
    }
    // No course is read here; each caller checks for AskToReplace and returns fileChanged without
    // writing.
    if (beginning.start == ChangeStart::AskToReplace)
        return FileResult::success();
    // OnDisk and FileOnly both start from the course as read under the lock.
    return CourseOnDisk(pair.reading(), beginning.course);
}

std::string AsideNotice(const std::string& asidePath) {
    if (asidePath.empty())
        return {};
    return "The round journal that no longer matched the course file was kept as " + asidePath +
           "; a new one begins with this change.";
}

// The journal a change adds to: the one on disk when it describes the file, otherwise a
// new one that starts from `baseText`.
JournalContent JournalToExtend(const PairReading& pair, const std::string& baseText) {
    // A journal that matches is extended with its rows kept. Any other status gets an empty
    // journal whose base is `baseText`, so rows from a journal that does not describe the file are
    // never carried on.
    if (pair.status == JournalStatus::Matches)
        return pair.journal;
    JournalContent content;
    content.base = baseText;
    return content;
}

ChangeResult Commit(LockedPair& pair, const CourseState& course, CourseFileKind kind,
                    const JournalContent& content) {
    std::string text;
    // The text is built and checked before anything is written, so a refused check writes neither
    // file.
    if (FileResult checked = CheckedCourseFileText(course, kind, text); !checked)
        return Refused(checked);
    return pair.commit(text, content);
}

ChangeResult WriteOnly(LockedPair& pair, const CourseState& course, CourseFileKind kind) {
    std::string text;
    if (FileResult checked = CheckedCourseFileText(course, kind, text); !checked)
        return Refused(checked);
    // The journal is not touched, so whatever it holds stays as it was.
    return pair.writeDataOnly(text);
}

// Records a change that leaves the course's statistics alone (nine-hole rounds, the
// ratings of the nines): the course file is written again as it is, byte for byte.
ChangeResult CommitJournalOnly(LockedPair& pair, const JournalContent& content) {
    // The data text is passed back exactly as it was read, so only the journal changes on disk.
    return pair.commit(pair.reading().dataText, content);
}

bool OnlyNines(const std::vector<ScorecardRound>& rounds) {
    // An empty list counts as only nines, because all_of is true on an empty range.
    return std::all_of(rounds.begin(), rounds.end(),
                       [](const ScorecardRound& round) { return round.nineHoles(); });
}

// Keeps the ratings of the nines in the journal's rows, in place of any kept before.
void SetNineRatings(JournalContent& content, const NineHoleRatings& ratings) {
    // The rows are parsed, the ratings replaced and the rows written again, so an earlier nines
    // row is replaced rather than duplicated.
    RoundJournal journal = RoundJournalOf(content);
    journal.nineRatings = ratings;
    content.rows = RoundJournalRows(journal);
}

// The pair opened for changing journaled rounds, which it must hold.
FileResult OpenJournaled(LockedPair& pair) {
    if (FileResult opened = pair.open(); !opened)
        return opened;
    const PairReading& reading = pair.reading();
    // A missing journal and a journal that does not match are refused with different messages;
    // only Matches passes.
    if (reading.status == JournalStatus::NoJournal)
        return FileResult::failure(reading.dataPath + " has no journaled rounds.");
    if (reading.status != JournalStatus::Matches)
        return FileResult::failure(reading.problem);
    return FileResult::success();
}

// Folds `rounds` again from the base, with the course itself as `course` has it, and
// writes both files.
ChangeResult ReplaceRounds(LockedPair& pair, const CourseState& course,
                           const std::vector<ScorecardRound>& rounds, CourseState& saved) {
    // The journal's other parts come from the reading; only its rounds are replaced.
    RoundJournal journal = RoundJournalOf(pair.reading().journal);
    journal.rounds = rounds;
    CourseState rebuilt;
    // The fold starts from `course`, so its hole data and names are what the rebuilt statistics
    // use.
    if (FileResult folded = RebuildCourse(course, journal, rebuilt); !folded)
        return Refused(folded);
    JournalContent content = pair.reading().journal;
    content.rows = RoundJournalRows(journal);
    ChangeResult result = Commit(pair, rebuilt, CourseFileKind::Rewrite, content);
    // `saved` may be the same object as `course` (RebuildWithHoleData passes one course for both).
    // The rebuild goes into a separate object and is moved in only after the commit succeeds.
    if (result)
        saved = std::move(rebuilt);
    return result;
}

// The round at `index` must still be the one the user chose.
FileResult StillThere(const PairReading& pair, const std::vector<ScorecardRound>& rounds,
                      size_t index, const ScorecardRound& expected) {
    // The bounds test comes first, so an index past the end is refused instead of being read.
    if (index < rounds.size() && rounds[index] == expected)
        return FileResult::success();
    return FileResult::failure("The rounds of " + pair.dataPath +
                               " were changed by another copy of Tarnwick meanwhile; nothing "
                               "was saved. The history shows them as they are now.");
}

ChangeResult ChangeOneRound(CourseState& course, size_t index, const ScorecardRound& expected,
                            const std::optional<ScorecardRound>& replacement) {
    LockedPair pair(course.CourseFileName, RoundJournalFormat());
    if (FileResult opened = OpenJournaled(pair); !opened)
        return Refused(opened);
    std::vector<ScorecardRound> rounds = RoundJournalOf(pair.reading().journal).rounds;
    if (FileResult there = StillThere(pair.reading(), rounds, index, expected); !there)
        return Refused(there);
    // By now the index is known to be in range, so the replacement and the erase both act on the
    // chosen round.
    if (replacement)
        rounds[index] = *replacement;
    else
        rounds.erase(rounds.begin() + static_cast<std::ptrdiff_t>(index));
    CourseState onDisk;
    if (FileResult read = CourseOnDisk(pair.reading(), onDisk); !read)
        return Refused(read);
    // When the round stays a nine, or a nine is removed, the course statistics do not change, so
    // only the journal is written. A replacement must still fold without a refusal before it is
    // accepted.
    if (expected.nineHoles() && (!replacement || replacement->nineHoles())) {
        if (replacement &&
            SaveRound(onDisk, *replacement, [](int) { return true; }).status != SaveStatus::Saved)
            return ChangeResult::refused("The round has a hole without a score, or one of the "
                                         "other nine.");
        RoundJournal journal = RoundJournalOf(pair.reading().journal);
        journal.rounds = rounds;
        JournalContent content = pair.reading().journal;
        content.rows = RoundJournalRows(journal);
        ChangeResult result = CommitJournalOnly(pair, content);
        if (result)
            course = std::move(onDisk);
        return result;
    }
    // Any change that involves an 18-hole round folds every remaining round again from the base,
    // using the course as it is on disk.
    return ReplaceRounds(pair, onDisk, rounds, course);
}

} // namespace

FileResult OpenCourseFile(const std::string& path, CourseState& course, FileStamp* stamp) {
    // Reads without taking the lock. The course is parsed from currentData(), while the stamp
    // comes from dataText and is set only when parsing succeeded.
    PairReading pair = OpenPair(path, RoundJournalFormat());
    if (!pair.dataRead)
        return FileResult::failure(pair.problem);
    FileResult parsed = ParseCourseFile(pair.currentData(), path, course);
    if (parsed && stamp)
        *stamp = StampOf(pair.dataText);
    return parsed;
}

ChangeResult SaveCourseWithRound(const CourseState& inMemory, const ScorecardRound& round,
                                 const KnownFile& known, CourseState& saved,
                                 const std::optional<NineHoleRatings>& nineRatings) {
    LockedPair pair(inMemory.CourseFileName, RoundJournalFormat());
    if (FileResult opened = pair.open(); !opened)
        return Refused(opened);
    Beginning beginning;
    if (FileResult begun = Begin(pair, inMemory, known, beginning); !begun)
        return Refused(begun);
    if (beginning.start == ChangeStart::AskToReplace)
        return ChangeResult::fileChanged(inMemory.CourseFileName);
    // The round is folded into a copy, so `saved` stays as it was unless the write succeeds. The
    // lambda passed to SaveRound returns true for every value.
    CourseState after = beginning.course;
    if (SaveRound(after, round, [](int) { return true; }).status != SaveStatus::Saved)
        return ChangeResult::refused("The round has a hole without a score.");
    ChangeResult result;
    // When the journal does not describe the file, the course file is the only record, and it
    // cannot hold a nine-hole round on its own.
    if (beginning.start == ChangeStart::FileOnly) {
        // The journal is the only place a nine-hole round is kept.
        if (round.nineHoles())
            return ChangeResult::refused(
                "The nine-hole round was not saved: the round journal of " +
                inMemory.CourseFileName + " does not describe it. " +
                std::string(NewHistoryAdvice));
        result = WriteOnly(pair, after, CourseFileKind::Rewrite);
    } else {
        // With no journal and nothing set aside, the new journal's base is the exact bytes on
        // disk. Otherwise its base is the course rewritten from where the change began, for
        // example the memory copy that replaced a changed file.
        const bool fromFileOnDisk =
            pair.reading().status == JournalStatus::NoJournal && beginning.asidePath.empty();
        const std::string base = fromFileOnDisk
                                     ? pair.reading().dataText
                                     : CourseFileText(beginning.course, CourseFileKind::Rewrite);
        JournalContent content = JournalToExtend(pair.reading(), base);
        if (nineRatings)
            SetNineRatings(content, *nineRatings);
        content.rows.push_back(RoundJournalRow(round));
        // After a set-aside, even a nine writes the course file, because the memory copy has to
        // replace what is on disk.
        if (round.nineHoles() && beginning.asidePath.empty())
            result = CommitJournalOnly(pair, content);
        else
            result = Commit(pair, after, CourseFileKind::Rewrite, content);
    }
    if (!result) {
        // Called on every failure; when nothing was set aside the path is empty.
        pair.restoreJournal(beginning.asidePath);
        return result;
    }
    // A notice from the write itself takes the place of the set-aside notice.
    if (result.notice.empty())
        result.notice = AsideNotice(beginning.asidePath);
    saved = std::move(after);
    return result;
}

ChangeResult AddRounds(CourseState& course, const std::vector<ScorecardRound>& rounds) {
    LockedPair pair(course.CourseFileName, RoundJournalFormat());
    if (FileResult opened = pair.open(); !opened)
        return Refused(opened);
    const PairReading& reading = pair.reading();
    // Only a matching journal or no journal at all can take added rounds; a journal that disagrees
    // or cannot be read is refused with its problem.
    if (reading.status != JournalStatus::Matches && reading.status != JournalStatus::NoJournal)
        return ChangeResult::refused(reading.problem);
    CourseState onDisk;
    if (FileResult read = CourseOnDisk(reading, onDisk); !read)
        return Refused(read);
    CourseState folded = onDisk;
    // The first bad round stops the loop before anything is written; rounds[0] is reported as
    // "Round 1".
    for (size_t i = 0; i < rounds.size(); ++i) {
        const std::string which = "Round " + std::to_string(i + 1);
        // Fairways are counted against the course on disk, not against the partly folded copy.
        const int fairways = FairwaysOnNine(onDisk, rounds[i].Holes);
        if (TooManyFairways(rounds[i].RoundFairways, fairways))
            return ChangeResult::refused(
                which + " has more fairways than the " + std::to_string(fairways) +
                (rounds[i].nineHoles() ? " its nine has." : " this course has."));
        if (SaveRound(folded, rounds[i], [](int) { return true; }).status != SaveStatus::Saved)
            return ChangeResult::refused(which + " has a hole without a score.");
    }
    // With no journal, the new one's base is the course text exactly as read.
    JournalContent content = JournalToExtend(reading, reading.dataText);
    for (std::string& row : RoundRows(rounds))
        content.rows.push_back(std::move(row));
    // A batch made only of nines leaves the course file's bytes as they were; one 18-hole round
    // means the folded course is written.
    ChangeResult result = OnlyNines(rounds)
                              ? CommitJournalOnly(pair, content)
                              : Commit(pair, folded, CourseFileKind::Rewrite, content);
    if (result)
        course = std::move(folded);
    return result;
}

ChangeResult CorrectRound(CourseState& course, size_t index, const ScorecardRound& expected,
                          const ScorecardRound& round) {
    return ChangeOneRound(course, index, expected, round);
}

ChangeResult RemoveRound(CourseState& course, size_t index, const ScorecardRound& expected) {
    return ChangeOneRound(course, index, expected, std::nullopt);
}

int RoundsToFoldAgain(const CourseState& course) {
    // Returns 0 when the journal does not match, has no rounds, or its course text cannot be
    // parsed. A count is offered only when the pars or yardages differ from that text, and it is
    // every journaled round.
    RoundHistory history = LoadRoundHistory(course.CourseFileName);
    if (history.status != HistoryStatus::Matches || history.journal.rounds.empty())
        return 0;
    CourseState written;
    if (!ParseCourseFile(history.courseText, course.CourseFileName, written))
        return 0;
    if (written.HolePar == course.HolePar && written.HoleYards == course.HoleYards)
        return 0;
    return static_cast<int>(history.journal.rounds.size());
}

ChangeResult RebuildWithHoleData(CourseState& course) {
    LockedPair pair(course.CourseFileName, RoundJournalFormat());
    if (FileResult opened = OpenJournaled(pair); !opened)
        return Refused(opened);
    // The course is both the source of hole data and the destination; ReplaceRounds replaces it
    // only when the write succeeds.
    return ReplaceRounds(pair, course, RoundJournalOf(pair.reading().journal).rounds, course);
}

ChangeResult SaveCourseEdit(CourseState& course, const KnownFile& known,
                            const std::optional<NineHoleRatings>& nineRatings) {
    LockedPair pair(course.CourseFileName, RoundJournalFormat());
    if (FileResult opened = pair.open(); !opened)
        return Refused(opened);
    Beginning beginning;
    if (FileResult begun = Begin(pair, course, known, beginning); !begun)
        return Refused(begun);
    if (beginning.start == ChangeStart::AskToReplace)
        return ChangeResult::fileChanged(course.CourseFileName);
    // The statistics come from where the change began, and the course itself from the edit.
    CourseState edited = CourseWithStatisticsOf(beginning.course, course);
    const CourseFileKind kind =
        edited.GamesRecorded == 0 ? CourseFileKind::EditedWithoutRounds : CourseFileKind::Rewrite;
    // An edit starts no journal unless the ratings of the nines need one; a journal that
    // describes the file goes on describing it.
    const bool journalKept = pair.reading().status == JournalStatus::Matches;
    // A journal starts only to hold ratings of the nines, only from a course read from disk, and
    // only when there was no journal at all. A journal that disagrees is never replaced by an
    // edit.
    const bool journalBegins = nineRatings && beginning.start == ChangeStart::OnDisk &&
                               pair.reading().status == JournalStatus::NoJournal;
    ChangeResult result;
    if (journalKept || journalBegins) {
        JournalContent content =
            JournalToExtend(pair.reading(), CourseFileText(edited, CourseFileKind::Rewrite));
        if (nineRatings)
            SetNineRatings(content, *nineRatings);
        result = Commit(pair, edited, kind, content);
    } else {
        result = WriteOnly(pair, edited, kind);
        // The course file is still written. The notice says the ratings given were dropped, and it
        // is set only after a successful write.
        if (result && nineRatings)
            result.notice = "The ratings of the nines were not kept: the round journal does not "
                            "describe the course file. " +
                            std::string(NewHistoryAdvice);
    }
    if (!result) {
        pair.restoreJournal(beginning.asidePath);
        return result;
    }
    if (result.notice.empty())
        result.notice = AsideNotice(beginning.asidePath);
    course = std::move(edited);
    return result;
}

NineRatingsForCourse NineRatingsFor(const CourseState& course) {
    const RoundHistory history = LoadRoundHistory(course.CourseFileName);
    // Kept ratings are returned with `kept` true. Otherwise the prefilled values are returned with
    // `kept` false, whatever the journal's status.
    if (history.journal.nineRatings)
        return {*history.journal.nineRatings, true};
    return {PrefilledNineRatings(course), false};
}

ChangeResult WriteNewCourseFile(const CourseState& course) {
    LockedPair pair(course.CourseFileName, RoundJournalFormat());
    // A failed open is tolerated while the data path is known; it is refused only when there is no
    // path to write to.
    if (FileResult opened = pair.open(); !opened && pair.reading().dataPath.empty())
        return Refused(opened);
    std::string asidePath;
    // The rounds of the file replaced are not this course's rounds.
    if (FileResult aside = pair.setJournalAside("replaced", &asidePath); !aside)
        return Refused(aside);
    ChangeResult result = WriteOnly(pair, course, CourseFileKind::NewCourse);
    // The old journal is restored only when the new course could not be written; on success it
    // stays aside.
    if (!result)
        pair.restoreJournal(asidePath);
    return result;
}

FileResult FinishInterruptedChange(const std::string& coursePath, CourseState& course,
                                   FileStamp* stamp) {
    LockedPair pair(coursePath, RoundJournalFormat());
    if (FileResult opened = pair.open(); !opened)
        return opened;
    CourseState finished;
    // The course is read only after the pair has been opened under the lock, and the stamp is
    // taken from that same text.
    if (FileResult read = CourseOnDisk(pair.reading(), finished); !read)
        return read;
    if (stamp)
        *stamp = StampOf(pair.reading().dataText);
    course = std::move(finished);
    return FileResult::success();
}

FileResult StartNewRoundHistory(const std::string& coursePath, std::string& asidePath) {
    LockedPair pair(coursePath, RoundJournalFormat());
    if (FileResult opened = pair.open(); !opened)
        return opened;
    RoundHistory history = RoundHistoryOf(pair.reading());
    // Checked in order: a course that cannot be read, then no journal, then a journal that can
    // still be used. Only a journal that disagrees or cannot be read is set aside, and its name
    // records which of the two it was.
    if (!history.courseRead)
        return FileResult::failure(history.problem);
    if (history.status == HistoryStatus::NoJournal)
        return FileResult::failure(coursePath + " has no round journal; a new one begins with "
                                                "the next round saved.");
    if (!history.canStartNewHistory())
        return FileResult::failure("The round journal of " + coursePath +
                                   " matches it and is kept: its rounds can still be corrected.");
    return pair.setJournalAside(
        history.status == HistoryStatus::Disagrees ? "disagreed" : "unreadable", &asidePath);
}

} // namespace core

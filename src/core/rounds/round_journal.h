#pragma once

#include "core/base/journal_pair.h"
#include "core/entry/round_folding.h"
#include "core/files/course_file.h"
#include "core/rounds/nine_ratings.h"

#include <optional>

#include <string>
#include <string_view>
#include <vector>

// The round journal kept beside a course file ("links.crs.rounds" for "links.crs"): every
// round saved since the journal began, in the order saved, and the course file as it
// stood before the first of them. The course file keeps its own format; the journal is
// what lets a round be corrected or removed and the statistics folded again exactly.
namespace core {

const JournalFormat& RoundJournalFormat();
std::string RoundJournalPathFor(const std::string& coursePath);

// What a journal's rounds are.
struct RoundJournal {
    // The course before its first journaled round; its statistics are kept when the
    // rounds are folded again, so rounds from before the journal stay in the totals.
    CourseState base;
    std::vector<ScorecardRound> rounds; // oldest first
    // The ratings of the nines, once a nine-hole round asked for them.
    std::optional<NineHoleRatings> nineRatings;

    friend bool operator==(const RoundJournal&, const RoundJournal&) = default;
};

// The rounds of a journal that was read (its rows were checked then).
RoundJournal RoundJournalOf(const JournalContent& content);
std::vector<std::string> RoundRows(const std::vector<ScorecardRound>& rounds);
// The rows of a journal: the ratings of the nines first, when known, then the rounds.
std::vector<std::string> RoundJournalRows(const RoundJournal& journal);

// The statistics (and dates) of `statistics` with the course itself (names, ratings,
// holes, length classes and file name) of `course`.
CourseState CourseWithStatisticsOf(const CourseState& statistics, const CourseState& course);

// The base statistics with the hole data and names of `course`, and every 18-hole round
// folded in again in order. Fails when a journaled round cannot be saved (a hole without
// score).
FileResult RebuildCourse(const CourseState& course, const RoundJournal& journal,
                         CourseState& rebuilt);

using HistoryStatus = JournalStatus;

// A course file and its journal as they are on disk.
struct RoundHistory {
    HistoryStatus status = HistoryStatus::NoJournal;
    RoundJournal journal; // nothing unless the journal describes the course file
    std::string coursePath;
    std::string courseText; // the course file as the pair has it; empty when unreadable
    std::string journalPath;
    std::string problem; // why the rounds cannot be changed
    bool courseRead = false;
    bool journalFound = false;

    bool editable() const {
        return status == HistoryStatus::Matches || status == HistoryStatus::NoJournal;
    }
    // A journal that does not describe its file can be set aside for a new one.
    bool canStartNewHistory() const {
        return courseRead && journalFound &&
               (status == HistoryStatus::Disagrees || status == HistoryStatus::Unreadable);
    }
    // Rounds in the totals that the journal does not hold.
    int earlierRounds() const;
};

RoundHistory RoundHistoryOf(const PairReading& pair);

// The history as it is on disk, without the lock and without writing: what a selection
// of rounds reads, even in a folder it cannot write. Every row is read once.
RoundHistory ReadRoundHistory(const std::string& coursePath);

// The history as it is on disk, a change a crash left half done finished first.
RoundHistory LoadRoundHistory(const std::string& coursePath);

} // namespace core

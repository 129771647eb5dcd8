#pragma once

#include "core/rounds/round_journal.h"

#include <optional>
#include <string>
#include <vector>

// What the program does to a course's rounds. Each change takes the course file's lock,
// reads the file and its journal as they are on disk (with what another copy of the
// program saved meanwhile), finishes a change a crash left half done, makes its own
// change on top and writes both files together. `course` is left as written only when
// the change was saved; the result's stamp is what the course file holds then.
namespace core {

// Opens a course file as its journal has it: a change a crash left half done is finished
// first (or, in a folder that cannot be written, read from the journal).
FileResult OpenCourseFile(const std::string& path, CourseState& course, FileStamp* stamp = nullptr);

// Saves a round typed into the score-entry window: folded into the course as it is on
// disk and recorded in the journal. When the journal does not describe the course file,
// only the course file is written and the journal is left as it is; when that file was
// also changed since the program read it (`known`), nothing is written until the user
// chooses to replace it with `inMemory`. `saved` gets the course as written.
// A nine-hole round is only recorded in the journal: the course file stays byte for byte
// as it was, and without a journal that describes it the round is refused. The ratings
// of the nines, when given (asked with the first nine-hole round), are kept with it.
ChangeResult SaveCourseWithRound(const CourseState& inMemory, const ScorecardRound& round,
                                 const KnownFile& known, CourseState& saved,
                                 const std::optional<NineHoleRatings>& nineRatings = std::nullopt);

// Folds the rounds into the course in order, as saving each would, and records them:
// all or nothing. A round with a hole without a score, or more fairways than the course
// has, is refused with its number (1 = the first).
ChangeResult AddRounds(CourseState& course, const std::vector<ScorecardRound>& rounds);

// Replaces round `index` (0 = the oldest), which must still be `expected`, and folds every
// round again from the base.
ChangeResult CorrectRound(CourseState& course, size_t index, const ScorecardRound& expected,
                          const ScorecardRound& round);
// Removes round `index`, which must still be `expected`, and folds the others again.
ChangeResult RemoveRound(CourseState& course, size_t index, const ScorecardRound& expected);

// The number of journaled rounds to fold again when the course's pars or yardages differ
// from those its file was written with; 0 when there is nothing to offer.
int RoundsToFoldAgain(const CourseState& course);

// Folds every journaled round again with the course's current hole data and names, and
// writes both files: after a par or a yardage was corrected.
ChangeResult RebuildWithHoleData(CourseState& course);

// Writes the course itself (names, ratings, holes) as edited in `course` over the
// statistics on disk; a course without rounds keeps zeros for its statistics, and a
// journal that describes the file goes on describing it. The ratings of the nines, when
// given, are kept in the journal (one begins for them when there is none); a journal
// that does not describe the file cannot keep them, which the result's notice says.
ChangeResult SaveCourseEdit(CourseState& course, const KnownFile& known,
                            const std::optional<NineHoleRatings>& nineRatings = std::nullopt);

// The ratings of the nines as the course's journal keeps them, or, when it keeps none
// yet (`kept` false: ask before the first nine-hole round), as the boxes start.
struct NineRatingsForCourse {
    NineHoleRatings ratings;
    bool kept = false;
};
NineRatingsForCourse NineRatingsFor(const CourseState& course);

// A new course written over an old file starts without rounds: the old file's journal is
// first kept aside ("<journal>.replaced-DATE") rather than lost.
ChangeResult WriteNewCourseFile(const CourseState& course);

// Finishes a change that reached the journal but not the course file; `course` is then
// the course as written.
FileResult FinishInterruptedChange(const std::string& coursePath, CourseState& course,
                                   FileStamp* stamp = nullptr);

// Sets aside a journal that does not describe its course file, or cannot be read, so
// that a new history begins with the next round saved; `asidePath` gets its new name.
FileResult StartNewRoundHistory(const std::string& coursePath, std::string& asidePath);

} // namespace core

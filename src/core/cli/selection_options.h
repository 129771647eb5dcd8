#pragma once

#include "core/cli/command_line.h"
#include "core/selections/course_reading.h"
#include "core/selections/round_selection.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rounds a verb takes from its course files: [--from YYYY-MM-DD] [--to YYYY-MM-DD |
// --last N], shared by --report, --trend and --export-rounds.
namespace core {

struct SelectionOptions {
    std::optional<double> from; // day numbers
    std::optional<double> to;
    std::optional<int> last;
    bool given() const { return from || to || last; }
};

// When arguments[i] is --from, --to or --last: reads its value into `options`, leaves i on
// the value and returns true. A missing or wrong value is left in `problem`.
bool TakeSelectionOption(const CommandArguments& arguments, size_t& i, SelectionOptions& options,
                         std::string& problem);

// A whole number from 1 up, as --last and --window take.
std::optional<int> ReadRoundCount(std::string_view text);

// --to with --last, or a period ending before it starts; empty when the options agree.
std::string SelectionOptionsProblem(const SelectionOptions& options);

// The filter the options ask for. A period without one of its ends runs from the first
// or to the last round of the courses, so that the line naming it names real days.
RoundFilter FilterOf(const SelectionOptions& options, const std::vector<CourseRounds>& courses);

// Reads the course files; a file that does not read, or one named twice (its rounds
// would count twice), is the error (status 2, one line on err) and ends the verb.
std::optional<SelectionReading> ReadSelectedFiles(const std::vector<std::string>& files,
                                                  std::ostream& err);

// Says on err which courses' rounds are left out as their journals cannot be used; once
// the verb has something to write, so that a refusal stays one line.
void NoteHistoriesNotUsed(std::ostream& err, const SelectionReading& reading);

// The one line of "no rounds selected", with what was left out; status 2.
int NoRoundsSelected(std::ostream& err, const SelectionReading& reading, int leftOut);

// Says on err how many rounds the selection leaves out because they were saved before a
// course's history began; nothing when none.
void NoteRoundsLeftOut(std::ostream& err, const SelectionReading& reading, int leftOut);

} // namespace core

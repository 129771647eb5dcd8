/*
 * Holds the round selection shared by --report, --trend and --export-rounds. Each verb's argument
 * loop hands every argument to TakeSelectionOption, checks the result with SelectionOptionsProblem
 * once the loop ends, reads its files with ReadSelectedFiles and turns the options into a filter
 * with FilterOf over the courses read. Afterwards NoRoundsSelected, NoteHistoriesNotUsed and
 * NoteRoundsLeftOut write the one-line messages on err. Dates are day numbers held as doubles and
 * compared as numbers.
 */
#include "core/cli/selection_options.h"

#include "core/base/delimited_text.h"
#include "core/selections/selection_statistics.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <ostream>

namespace core {

namespace {

// The upper bound for --last and --window: one million rounds.
constexpr int MostRounds = 1'000'000;

// The earliest and the latest day of the courses' rounds kept one by one.
std::optional<Period> RoundDays(const std::vector<CourseRounds>& courses) {
    std::optional<Period> days;
    for (const CourseRounds& course : courses)
        for (const ScorecardRound& round : course.rounds) {
            if (!days)
                days = Period{round.EntryDate, round.EntryDate};
            days->from = std::min(days->from, round.EntryDate);
            days->to = std::max(days->to, round.EntryDate);
        }
    return days;
}

} // namespace

// from_chars reads an optional minus sign and decimal digits only, so "+5" fails; the end check
// refuses trailing text such as "5x", and the range check refuses "0" and "-3".
std::optional<int> ReadRoundCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 1 || count > MostRounds)
        return std::nullopt;
    return count;
}

bool TakeSelectionOption(const CommandArguments& arguments, size_t& i, SelectionOptions& options,
                         std::string& problem) {
    const std::string& option = arguments[i];
    // False lets the caller try its own options on this argument.
    if (option != "--from" && option != "--to" && option != "--last")
        return false;
    // A flag without a value still counts as taken, with a problem, so the caller stops instead of
    // reading the flag as a file.
    if (i + 1 >= arguments.size()) {
        problem = option +
                  (option == "--last" ? " needs a number of rounds" : " needs a date yyyy-mm-dd");
        return true;
    }
    // The value is consumed here; the caller's loop step then moves past it.
    const std::string& value = arguments[++i];
    if (option == "--last") {
        // Given twice, the later --last wins; an unreadable one leaves it empty and sets the
        // problem.
        options.last = ReadRoundCount(value);
        if (!options.last)
            problem = "--last takes a number of rounds from 1 up, not \"" + value + "\"";
        return true;
    }
    std::optional<double> day = ReadIsoDate(value);
    if (!day)
        problem = option + ": " + NotAnIsoDate(value);
    (option == "--from" ? options.from : options.to) = day;
    return true;
}

std::string SelectionOptionsProblem(const SelectionOptions& options) {
    // --from with --last is allowed: FilterOf then takes the last rounds from that day on.
    if (options.to && options.last)
        return "--to and --last cannot be given together: choose a period or the last rounds";
    // Equal dates pass: a period of one day.
    if (options.from && options.to && *options.from > *options.to)
        return "the period ends before it starts: --from is after --to";
    return {};
}

RoundFilter FilterOf(const SelectionOptions& options, const std::vector<CourseRounds>& courses) {
    // Without --from, day 0 is passed as the start.
    if (options.last)
        return LastRoundsSince(*options.last, options.from.value_or(0));
    if (!options.from && !options.to)
        return AllRounds();
    // Worked example: rounds on days 100 to 300. --from 150 alone gives 150 to max(300, 150), that
    // is 300; --to 50 alone gives min(100, 50), that is 50, to 50. With no rounds at all, the one
    // given end serves as both.
    const std::optional<Period> days = RoundDays(courses);
    Period period;
    period.from = options.from.value_or(days ? std::min(days->from, *options.to) : *options.to);
    period.to = options.to.value_or(days ? std::max(days->to, *options.from) : *options.from);
    return RoundsIn(period);
}

std::optional<SelectionReading> ReadSelectedFiles(const std::vector<std::string>& files,
                                                  std::ostream& err) {
    // Files are compared by their canonical paths, so "a.crs" and "./a.crs" count as the same
    // file.
    std::vector<std::string> seen;
    for (const std::string& file : files) {
        std::error_code ignored;
        // On failure the error code is set and an empty path comes back; the name as given is
        // compared then.
        std::string same = std::filesystem::weakly_canonical(file, ignored).string();
        if (same.empty())
            same = file;
        if (std::find(seen.begin(), seen.end(), same) != seen.end()) {
            CommandLineError(err, file + " is named twice: its rounds would count twice");
            return std::nullopt;
        }
        seen.push_back(std::move(same));
    }
    // All files are read first; only the first that did not read is reported.
    SelectionReading reading = ReadSelection(files);
    if (!reading.missing.empty()) {
        CommandLineError(err, reading.missing.front());
        return std::nullopt;
    }
    return reading;
}

void NoteHistoriesNotUsed(std::ostream& err, const SelectionReading& reading) {
    // One line for each unusable journal, named with its problem.
    for (const HistoryNotUsed& history : reading.historiesNotUsed)
        CommandLineError(err, history.path + ": " + history.problem +
                                  " Its rounds are not in this selection.");
}

// An unusable journal is named ahead of the count of rounds left out, and the count is added only
// when it is above 0.
int NoRoundsSelected(std::ostream& err, const SelectionReading& reading, int leftOut) {
    std::string message = "no rounds selected";
    if (!reading.historiesNotUsed.empty())
        message.append(": the round journal of ")
            .append(reading.historiesNotUsed.front().path)
            .append(" does not match its file");
    else if (leftOut > 0)
        message.append(": ").append(LeftOutText(leftOut));
    return CommandLineError(err, message);
}

void NoteRoundsLeftOut(std::ostream& err, const SelectionReading& reading, int leftOut) {
    // The rounds of a journal that cannot be used were named when the files were read.
    const int beforeHistories = leftOut - reading.roundsOfHistoriesNotUsed;
    if (beforeHistories > 0)
        CommandLineError(err, LeftOutText(beforeHistories));
}

} // namespace core

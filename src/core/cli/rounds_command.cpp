/*
 * Runs the two round verbs of the command line: writing a course's rounds as CSV on out, and
 * adding the rounds of a CSV file to a course. Export sorts its arguments into files and selection
 * options. Several files, or any selection, go through the shared selection reading and
 * ChooseRounds; a single file alone is read through its round history, and its journal's rounds
 * are written as they stand. Import reads the CSV, opens the course, checks the rounds against the
 * course's fairways and adds them all or none. Errors go to err through CommandLineError; a failed
 * write to out gives status 2.
 */
#include "core/cli/rounds_command.h"

#include "core/base/atomic_file.h"
#include "core/cli/selection_options.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/round_csv.h"
#include "core/selections/selection_csv.h"

#include <ostream>
#include <variant>

namespace core {

// Both verbs give this hint when a course's round journal cannot be used; the path goes in as the
// user gave it.
std::string NewHistoryHint(const std::string& dataPath) {
    return "To begin a new history from the file as it is, run: tarnwick --new-history " + dataPath;
}

namespace {

// Given for an option the verb does not know and for a command without a file.
constexpr std::string_view ExportUsage =
    "usage: tarnwick --export-rounds FILE.crs [FILE.crs ...] [--from YYYY-MM-DD] "
    "[--to YYYY-MM-DD | --last N]";

// The rounds of several files, or of a part of a file's history.
int ExportChosenRounds(const std::vector<std::string>& files, const SelectionOptions& options,
                       std::ostream& out, std::ostream& err) {
    // ReadSelectedFiles has already written its one line on err, so only the status is left to
    // return.
    const std::optional<SelectionReading> reading = ReadSelectedFiles(files, err);
    if (!reading)
        return 2;
    // Rounds of a journal that does not describe its file may be another course's.
    if (!reading->historiesNotUsed.empty()) {
        // Only the first unusable journal is named, so the refusal stays one line; unlike --trend,
        // export refuses outright rather than leaving that course's rounds out.
        const HistoryNotUsed& history = reading->historiesNotUsed.front();
        return CommandLineError(err, history.path + ": " + history.problem +
                                         " No rounds were exported. " +
                                         NewHistoryHint(history.path));
    }
    // FilterOf takes the courses so that a period with one open end is bounded by the days of real
    // rounds.
    const ChosenRounds chosen = ChooseRounds(reading->courses, FilterOf(options, reading->courses));
    // The count of rounds saved before a history began goes along so the message can say what was
    // left out.
    if (chosen.count() == 0)
        return NoRoundsSelected(err, *reading, chosen.earlierRounds);
    out << ChosenRoundsCsv(reading->courses, chosen) << std::flush;
    // The stream's state after the flush decides the status: a write that failed gives 2 even
    // though the CSV was sent.
    return out ? 0 : 2;
}

} // namespace

int RunExportRoundsCommand(const CommandArguments& arguments, std::ostream& out,
                           std::ostream& err) {
    std::vector<std::string> files;
    SelectionOptions options;
    // The --export-rounds flag may stand anywhere and is skipped; selection options take their
    // value with them; any other word starting with -- is a usage error; every other argument is a
    // file.
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string problem;
        if (arguments[i] == "--export-rounds")
            continue;
        // True with an empty problem means the option and its value were taken; a problem ends the
        // verb with that message.
        if (TakeSelectionOption(arguments, i, options, problem)) {
            if (!problem.empty())
                return CommandLineError(err, problem);
        } else if (arguments[i].rfind("--", 0) == 0) {
            return CommandLineError(err, ExportUsage);
        } else {
            files.push_back(arguments[i]);
        }
    }
    if (files.empty())
        return CommandLineError(err, ExportUsage);
    // Checked after the loop, because the clash of --to with --last, or of --from with --to, spans
    // two arguments.
    if (std::string problem = SelectionOptionsProblem(options); !problem.empty())
        return CommandLineError(err, problem);
    // For example, "--export-rounds a.crs" takes the direct path below, while "a.crs b.crs" or
    // "a.crs --last 5" go through the selection.
    if (files.size() > 1 || options.given())
        return ExportChosenRounds(files, options, out, err);
    const std::string& coursePath = files[0];
    RoundHistory history = LoadRoundHistory(coursePath);
    // courseRead is false when the course file's text could not be read; the history carries the
    // message.
    if (!history.courseRead)
        return CommandLineError(err, history.problem);
    CourseState course;
    // The course is parsed before the history's status is looked at, so a damaged course file is
    // reported ahead of a journal problem.
    if (FileResult parsed = ParseCourseFile(history.courseText, coursePath, course); !parsed)
        return CommandLineError(err, parsed.error);
    // Rounds of a journal that does not describe the file may be another course's.
    if (history.status == HistoryStatus::Disagrees || history.status == HistoryStatus::Unreadable)
        return CommandLineError(err, history.problem + " No rounds were exported. " +
                                         NewHistoryHint(coursePath));
    out << RoundsCsv(history.journal.rounds) << std::flush;
    return out ? 0 : 2;
}

int RunImportRoundsCommand(const CommandArguments& arguments, std::ostream& out,
                           std::ostream& err) {
    // The CSV comes first and the course file second; without the two paths the usage line is the
    // error.
    auto files = FilesAfter(arguments, "--import-rounds", 2);
    if (!files)
        return CommandLineError(err, "usage: tarnwick --import-rounds ROUNDS.csv FILE.crs");
    const std::string& csvPath = (*files)[0];
    const std::string& coursePath = (*files)[1];
    std::string csvText;
    // The CSV is read with the same size limit as a round journal.
    if (FileResult read = ReadWholeFile(csvPath, csvText, MaxJournalSize); !read)
        return CommandLineError(err, read.error);
    CourseState course;
    if (FileResult loaded = OpenCourseFile(coursePath, course); !loaded)
        return CommandLineError(err, loaded.error);
    // The CSV's rounds are checked against this course's fairways, so the course must be open
    // before they are parsed.
    auto parsed = ParseRoundsCsv(csvText, csvPath, FairwayLimitsOf(course));
    // Any problem in the CSV imports nothing: the rounds go in all together or not at all.
    if (auto* problem = std::get_if<std::string>(&parsed))
        return CommandLineError(err, *problem + "; nothing was imported");
    const auto& rounds = std::get<std::vector<ScorecardRound>>(parsed);
    ChangeResult added = AddRounds(course, rounds);
    // On a refusal the history is loaded again only to learn whether a new history could be
    // started; the hint is added just then.
    if (!added) {
        RoundHistory history = LoadRoundHistory(coursePath);
        const bool stuck = history.canStartNewHistory();
        std::string message = added.error;
        message.append(" Nothing was imported.");
        if (stuck)
            message.append(" ").append(NewHistoryHint(coursePath));
        return CommandLineError(err, message);
    }
    // One round reads "1 round", any other count "rounds".
    out << "Imported " << rounds.size() << (rounds.size() == 1 ? " round" : " rounds") << " into "
        << coursePath << ".";
    if (!added.notice.empty())
        out << ' ' << added.notice;
    out << '\n' << std::flush;
    return 0;
}

} // namespace core

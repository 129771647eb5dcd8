/*
 * Turns --report arguments into a printable document. ParseReportCommand fills a ReportCommand or
 * returns a message. BuildReportCommandDocument opens the files and returns the document or an
 * exit status, and RunTextReportCommand writes the document's plain text. A handicap report reads
 * one handicap file and, optionally, a course for the WHS figures. Several course files or a round
 * selection go through the selection report; otherwise one course file gives the statistics
 * report.
 */
#include "core/cli/report_command.h"

#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "core/handicap/whs_report.h"
#include "core/rounds/course_changes.h"
#include "core/selections/selection_report.h"

#include <algorithm>
#include <ostream>

namespace core {

namespace {

// Named in both the missing-name and the unknown-name messages.
constexpr std::string_view ReportNames = "general, greens, averages, holes or handicap";

std::variant<PrintDocument, int> SelectionReportDocument(const ReportCommand& command,
                                                         std::ostream& err) {
    // The first file leads, followed by the others in the order given.
    std::vector<std::string> files = {command.courseFile};
    files.insert(files.end(), command.moreCourseFiles.begin(), command.moreCourseFiles.end());
    const std::optional<SelectionReading> reading = ReadSelectedFiles(files, err);
    if (!reading)
        return 2;
    const RoundFilter filter = FilterOf(command.selection, reading->courses);
    const SelectionStatistics selection = ComputeSelection(reading->courses, filter);
    // When no round is selected, the command ends here with its own message, before any report is
    // built.
    if (selection.rounds == 0)
        return NoRoundsSelected(err, *reading, selection.leftOut);
    auto built = BuildSelectionReport(reading->courses, filter, selection, command.report);
    // With rounds, only the hole-by-hole report of several courses or tees is refused.
    if (std::holds_alternative<Refusal>(built))
        return CommandLineError(err, OneCourseNeededText);
    // These notes go to err only once a report is sure to be produced.
    NoteHistoriesNotUsed(err, *reading);
    NoteRoundsLeftOut(err, *reading, selection.leftOut);
    return std::move(std::get<PrintDocument>(built));
}

} // namespace

// nullopt only when no "--report" appears; a string is the message for bad arguments.
std::optional<std::variant<ReportCommand, std::string>>
ParseReportCommand(const CommandArguments& arguments) {
    // Other verbs and options are not this command's to judge.
    if (std::find(arguments.begin(), arguments.end(), "--report") == arguments.end())
        return std::nullopt;
    ReportCommand command;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--report") {
            if (i + 1 >= arguments.size())
                return std::string("--report needs a report name: ").append(ReportNames);
            const std::string& name = arguments[++i];
            // Example: "--report handicap x.hcp" sets handicap and leaves report unset; a later
            // "--report greens" clears handicap again, so the last --report decides.
            command.handicap = name == "handicap";
            if (command.handicap)
                continue;
            std::optional<StatisticsReport> report = StatisticsReportFromName(name);
            if (!report)
                return "unknown report \"" + name + "\": use " + std::string(ReportNames);
            command.report = *report;
        } else if (argument == "--course") {
            if (i + 1 >= arguments.size())
                return std::string("--course needs a course file (.crs)");
            command.handicapCourseFile = arguments[++i];
        } else if (argument == "--pdf") {
            if (i + 1 >= arguments.size())
                return std::string("--pdf needs the name of the PDF file to write");
            command.pdfFile = arguments[++i];
        } else if (argument == "--paper") {
            // The assignment inside the test keeps the parsed paper, and a bad name fails; i steps
            // past the value only on success.
            if (i + 1 >= arguments.size() || !(command.paper = PaperSizeFromName(arguments[i + 1])))
                return std::string("--paper takes A4 or Letter");
            ++i;
        } else if (std::string problem;
                   TakeSelectionOption(arguments, i, command.selection, problem)) {
            // TakeSelectionOption claimed the argument; a non-empty problem is its complaint about
            // the option's value.
            if (!problem.empty())
                return problem;
        } else if (argument.rfind("--", 0) == 0) {
            // Checked after every known option, so any other "--" argument is refused; single-dash
            // arguments fall through as file names.
            return "unexpected argument \"" + argument +
                   "\"; usage: tarnwick --report NAME FILE.crs|FILE.hcp [--pdf OUT.pdf]";
        } else if (command.courseFile.empty()) {
            // The first file goes to courseFile, even for a handicap report.
            command.courseFile = argument;
        } else {
            command.moreCourseFiles.push_back(argument);
        }
    }
    // These checks run only after every argument is seen, and their order decides which message is
    // shown when several apply.
    if (command.handicap && !command.moreCourseFiles.empty())
        return "unexpected argument \"" + command.moreCourseFiles.front() +
               "\": --report handicap takes one handicap file";
    if (command.handicap && command.selection.given())
        return std::string("--from, --to and --last go with the course reports");
    if (std::string problem = SelectionOptionsProblem(command.selection); !problem.empty())
        return problem;
    if (command.paper && !command.pdfFile)
        return std::string("--paper goes with --pdf OUT.pdf");
    if (command.courseFile.empty())
        return std::string(command.handicap ? "--report handicap needs a handicap file (.hcp)"
                                            : "--report needs a course file (.crs)");
    if (command.handicapCourseFile && !command.handicap)
        return std::string("--course goes with --report handicap FILE.hcp");
    return command;
}

// Returns a document, or an exit status after writing to err: 2 for a bad file, 1 for a course
// with no scores, or the selection path's own status.
std::variant<PrintDocument, int> BuildReportCommandDocument(const ReportCommand& command,
                                                            std::ostream& err) {
    if (command.handicap) {
        HandicapState handicap;
        if (FileResult loaded = OpenHandicapFile(command.courseFile, handicap); !loaded)
            return CommandLineError(err, loaded.error);
        // As the handicap window does for the open course: "N/A" when the course's
        // rating, slope or par is not known.
        std::optional<WhsCourse> course;
        // A course that is named but cannot be loaded stops the report; it does not fall back to
        // N/A.
        if (command.handicapCourseFile) {
            CourseState state;
            if (FileResult loaded = LoadCourseFile(*command.handicapCourseFile, state); !loaded)
                return CommandLineError(err, loaded.error);
            course = WhsCourseOf(state);
        }
        return HandicapReportWithWhs(handicap, WhsFiguresFor(handicap), course);
    }
    // More course files or a selection sends even a single file through the selection report.
    if (!command.moreCourseFiles.empty() || command.selection.given())
        return SelectionReportDocument(command, err);
    CourseState course;
    if (FileResult loaded = OpenCourseFile(command.courseFile, course); !loaded)
        return CommandLineError(err, loaded.error);
    // Status 1, not 2, sets a course with nothing to report apart from a bad argument or file.
    if (!HasScoresToReport(course)) {
        err << NothingToReportText << '\n';
        return 1;
    }
    return BuildStatisticsReport(course, command.report);
}

int RunTextReportCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err) {
    auto parsed = ParseReportCommand(arguments);
    // RunTextCommand calls this only when "--report" is given; a call without it still gets status
    // 2.
    if (!parsed)
        return CommandLineError(err, "--report is missing");
    if (const std::string* message = std::get_if<std::string>(&*parsed))
        return CommandLineError(err, *message);
    auto document = BuildReportCommandDocument(std::get<ReportCommand>(*parsed), err);
    if (const int* status = std::get_if<int>(&document))
        return *status;
    // A failed write on out gives status 2.
    out << std::get<PrintDocument>(document).plainText() << std::flush;
    return out ? 0 : 2;
}

} // namespace core

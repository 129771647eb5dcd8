#pragma once

#include "core/base/paper_size.h"
#include "core/base/print_document.h"
#include "core/cli/command_line.h"
#include "core/cli/selection_options.h"
#include "core/stats/statistics_reports.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// tarnwick --report general|greens|averages|holes FILE.crs [FILE.crs ...]
//         [--from YYYY-MM-DD] [--to YYYY-MM-DD | --last N] [--pdf OUT.pdf [--paper A4|Letter]]
// tarnwick --report handicap FILE.hcp [--course FILE.crs] [--pdf OUT.pdf [--paper A4|Letter]]
namespace core {

struct ReportCommand {
    StatisticsReport report = StatisticsReport::General;
    bool handicap = false;  // the handicap report of a .hcp file instead
    std::string courseFile; // the .crs file, or the .hcp file of the handicap report
    // Further course files whose rounds the report takes with the first one's.
    std::vector<std::string> moreCourseFiles;
    SelectionOptions selection; // which of the courses' rounds; none: all the file holds
    // With the handicap report: the course whose WHS course handicap it shows.
    std::optional<std::string> handicapCourseFile;
    std::optional<std::string> pdfFile;
    std::optional<PaperSize> paper; // the PDF's paper when asked for; else the locale's
};

// The report command the arguments ask for, or nullopt when they do not name --report.
// A malformed command is a string: the message for standard error.
std::optional<std::variant<ReportCommand, std::string>>
ParseReportCommand(const CommandArguments& arguments);

// The document of a parsed report: the report, or the exit status when it cannot be
// made (2 with the message on err for an unreadable file, 1 with the refusal for a
// course without rounds, 2 for a selection without rounds or the hole-by-hole report of
// several courses).
std::variant<PrintDocument, int> BuildReportCommandDocument(const ReportCommand& command,
                                                            std::ostream& err);

// The text verb: the report as plain text on out. Needs no window library.
int RunTextReportCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace core

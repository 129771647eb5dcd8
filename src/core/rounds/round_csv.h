#pragma once

#include "core/base/file_result.h"
#include "core/entry/round_folding.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Rounds as comma-separated text, one round per line under a header: the format of
// "Export Rounds...", of --export-rounds and --import-rounds, and of the rows of the
// round journal. Numbers are plain decimal with "." whatever the locale; dates yyyy-mm-dd.
namespace core {

// date,s1..s18,p1..p18,fairways,penalties,sand_shots,sand_saves,sand_attempts,holes
// The holes are 18, F (front nine) or B (back nine); a file without the column, as
// written before nine-hole rounds were kept, holds 18-hole rounds. A nine-hole round
// leaves the holes of the other nine at 0.
std::string RoundsCsvHeader();

// One round as a line of the file, without its line end.
std::string RoundCsvRow(const ScorecardRound& round);
// One round as the round journal keeps it: an 18-hole round without the holes column,
// so that journals stay as they were written.
std::string RoundJournalRow(const ScorecardRound& round);

// The header and one line per round, each ended by a line feed.
std::string RoundsCsv(const std::vector<ScorecardRound>& rounds);

// Reads one line of rounds, with or without the holes column. On failure the string
// names the column and what is wrong.
std::variant<ScorecardRound, std::string> ParseRoundCsvRow(std::string_view line);

// The fairways a round can hit: on the course, on its front and on its back nine.
struct RoundFairwayLimits {
    int eighteen = HoleCount;
    int front = 9;
    int back = 9;
    int of(RoundHoles holes) const;
};
RoundFairwayLimits FairwayLimitsOf(const CourseState& course);

// Reads a whole file of rounds to import, as every table of delimited text is read. Each
// round must be one the course can take: a score on every hole played, no more fairways
// than it has. A failure names the file, the line and the column.
std::variant<std::vector<ScorecardRound>, std::string>
ParseRoundsCsv(std::string_view text, std::string_view fileName, int fairwaysOnCourse = HoleCount);
std::variant<std::vector<ScorecardRound>, std::string>
ParseRoundsCsv(std::string_view text, std::string_view fileName,
               const RoundFairwayLimits& fairways);

// The name "Export Rounds..." proposes for a course file's rounds: "links-rounds.csv"
// for ".../links.crs".
std::string RoundsCsvFileName(const std::string& courseFileName);

// Writes the rounds, header first, to a file (atomically).
FileResult WriteRoundsCsv(const std::string& path, const std::vector<ScorecardRound>& rounds);

} // namespace core

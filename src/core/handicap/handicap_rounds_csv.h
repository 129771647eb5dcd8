#pragma once

#include "core/base/delimited_text.h"
#include "core/handicap/handicap_journal.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Handicap rounds as comma-separated values: what --import-handicap-rounds reads,
// --export-handicap-rounds writes, and the journal holds one row of per round.
namespace core {

// holes is 18 or 9 (empty: 18) and pcc the playing conditions calculation, -1.0 to 3.0
// (empty: 0). On a nine-hole row the scores, rating, slope and par are the nine's, and
// the slope system's tournament and gross score are not read.
inline constexpr std::string_view HandicapRoundsHeader =
    "date,adjusted_score,course_rating,slope_rating,tournament,gross_score,whs_adjusted_score,par,"
    "holes,pcc";
// Files written before nine-hole rounds and the PCC end at par; they read as 18-hole
// rounds without a PCC.
inline constexpr std::string_view EarlierHandicapRoundsHeader =
    "date,adjusted_score,course_rating,slope_rating,tournament,gross_score,whs_adjusted_score,par";

// The largest whole number a row holds.
inline constexpr double MaxGrossScore = 999999999;

// A row of the file, every column written.
std::string HandicapRoundRow(const SavedHandicapRound& round);
// A row as the journal keeps it: an 18-hole round without a PCC ends at par, as journals
// were written before, so that they stay as they are.
std::string HandicapJournalRow(const SavedHandicapRound& round);
std::string HandicapRoundsCsv(const std::vector<SavedHandicapRound>& rounds);
// The PCC as the file writes it: "0", "-1", "2.5".
std::string PccText(int pccTenths);

// A row refused: the 1-based column and why.
using RoundRowError = FieldError;
// One row, of either header, checked as "Save Differential" checks a round: an empty
// rating is 72, an empty slope 113, the scores lose their fraction, and the same ranges
// apply.
std::variant<SavedHandicapRound, RoundRowError> ParseHandicapRoundRow(std::string_view row);

// A whole file, read as every table of delimited text is read: the header, then the
// rows. A refusal names the file, line and column.
std::variant<std::vector<SavedHandicapRound>, std::string>
ParseHandicapRoundsCsv(std::string_view text, const std::string& fileName);

} // namespace core

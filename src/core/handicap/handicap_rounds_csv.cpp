/*
 * Writes handicap rounds as comma-separated rows and reads them back, checking each row as round
 * entry does. HandicapJournalRow writes the journal's row and leaves off the holes and PCC columns
 * for an 18-hole round without a PCC. HandicapRoundRow appends them, so every file row has ten
 * columns. Reading picks the full header or the earlier eight-column one, and a row's field count
 * selects the table that checks it. HandicapRoundFromFields converts the fields in column order
 * and stops at the first refusal, returning its 1-based column and message.
 */
#include "core/handicap/handicap_rounds_csv.h"

#include "core/base/day_number.h"
#include "core/base/delimited_text.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_entry.h"
#include "core/handicap/whs_index.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace core {
namespace {

// Built once, on the first call, and shared by every later call.
const DelimitedTable& HandicapRoundsTable() {
    static const DelimitedTable table(HandicapRoundsHeader);
    return table;
}

const DelimitedTable& EarlierHandicapRoundsTable() {
    static const DelimitedTable table(EarlierHandicapRoundsHeader);
    return table;
}

constexpr size_t EarlierFieldCount = 8;
constexpr int HolesColumn = 9;
constexpr int PccColumn = 10;

// Which table a row is of: with the holes and PCC columns, or as written before them.
const DelimitedTable& TableFor(size_t fieldCount) {
    // Any count but 8 is checked against the ten-column table, so a row of 9 fields fails that
    // table's count check.
    return fieldCount == EarlierFieldCount ? EarlierHandicapRoundsTable() : HandicapRoundsTable();
}

// A number typed in full: anything after it is a mistake, not the end of the number.
std::optional<double> StrictNumber(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // std::from_chars does not accept a leading '+', so it is dropped here; a '-' is left for
    // from_chars.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    // The fixed format refuses exponent forms such as "1e3".
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Trailing text such as "12x" leaves end short of the text and is refused; an infinity or NaN
    // from_chars may read is refused too.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string OptionalNumber(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}

// One row checked as "Save Differential" checks a round.
// The holes and PCC columns; a row without them is an 18-hole round without a PCC.
std::optional<RoundRowError> ReadHolesAndPcc(const std::vector<std::string_view>& f,
                                             SavedHandicapRound& r) {
    // An eight-field row leaves nineHoles and pccTenths at their defaults.
    if (f.size() == EarlierFieldCount)
        return std::nullopt;
    const std::string_view holes = f[HolesColumn - 1];
    if (!holes.empty() && holes != "18" && holes != "9")
        return RoundRowError{HolesColumn, "the holes must be 18 or 9"};
    // An empty holes column counts as 18.
    r.nineHoles = holes == "9";
    const std::string_view pcc = f[PccColumn - 1];
    if (pcc.empty())
        return std::nullopt;
    // The value times ten must lie within 1e-6 of a whole number: "0.5" gives 5 tenths, "0.55" is
    // refused; the tenths must then pass IsValidPcc.
    std::optional<double> value = StrictNumber(pcc);
    // The PCC is published in whole tenths.
    if (!value || std::fabs(*value * 10 - std::round(*value * 10)) > 1e-6 ||
        !IsValidPcc(static_cast<int>(std::lround(*value * 10))))
        return RoundRowError{PccColumn, "the PCC must be a number from -1.0 to 3.0, in tenths"};
    // Example: "-1.0" is stored as -10 and "+2.5" as 25.
    r.pccTenths = static_cast<int>(std::lround(*value * 10));
    return std::nullopt;
}

std::variant<SavedHandicapRound, RoundRowError>
HandicapRoundFromFields(const std::vector<std::string_view>& f) {
    // The count is checked before any field is indexed, so the f[7] and holes and PCC reads below
    // stay in range.
    if (std::optional<FieldError> wrongCount = TableFor(f.size()).checkFieldCount(f))
        return *wrongCount;
    auto refuse = [](int column, std::string why) { return RoundRowError{column, std::move(why)}; };
    auto wholeNumber = [](std::string_view text) -> std::optional<int> {
        std::optional<double> value = StrictNumber(text);
        // Magnitudes above MaxGrossScore are refused before WholePart, which keeps the result
        // within an int.
        if (!value || std::fabs(*value) > MaxGrossScore)
            return std::nullopt;
        return WholePart(*value);
    };

    SavedHandicapRound r;
    std::optional<double> date = ReadIsoDate(f[0]);
    if (!date)
        return refuse(1, NotAnIsoDate(f[0]));
    r.date = *date;
    // Holes and PCC are read first because the score limits below depend on nineHoles.
    if (std::optional<RoundRowError> refused = ReadHolesAndPcc(f, r))
        return *refused;
    // The WHS adjusted score must be from 1 to 99 on a nine and from 1 to 199 on 18 holes.
    const int highestScore = r.nineHoles ? 100 : 200;

    std::optional<double> score = StrictNumber(f[1]);
    if (!score)
        return refuse(2, "the adjusted score is not a number");
    // A non-empty rating or slope must be a number; an empty one takes its default below.
    for (int column : {3, 4})
        if (!f[column - 1].empty() && !StrictNumber(f[column - 1]))
            return refuse(column, "the " + std::string(HandicapRoundsTable().columnName(column)) +
                                      " is not a number");
    // A score beyond 100000 either way becomes 0 before the float conversion, and WholeScore drops
    // any fraction before CheckRoundEntry sees it.
    float adjusted = WholeScore(static_cast<float>(std::fabs(*score) > 100000 ? 0 : *score));
    float rating = f[2].empty() ? DefaultCourseRating : EntryRatingValue(f[2]);
    float slope = f[3].empty() ? DefaultSlopeRating : EntryRatingValue(f[3]);
    // The refused entry box maps to its column: score 2, rating 3, anything else 4.
    if (std::optional<EntryRefusal> refusal = CheckRoundEntry(adjusted, rating, slope, r.nineHoles))
        return refuse(refusal->box == EntryBox::Score    ? 2
                      : refusal->box == EntryBox::Rating ? 3
                                                         : 4,
                      refusal->message);
    r.adjustedScore = static_cast<int>(adjusted);
    r.courseRating = rating;
    r.slopeRating = slope;

    // The slope system never sees a nine: its tournament columns are not read.
    if (!r.nineHoles && f[4] != "0" && f[4] != "1")
        return refuse(5, "the tournament flag must be 0 or 1");
    // A nine is never a tournament round, whatever column 5 holds.
    r.tournament = !r.nineHoles && f[4] == "1";

    // On a nine the gross score column is ignored, even when it holds text.
    if (!r.nineHoles && !f[5].empty()) {
        r.grossScore = wholeNumber(f[5]);
        if (!r.grossScore)
            return refuse(6, "the gross score is not a number");
    }
    // An empty WHS adjusted score column falls back to the adjusted score.
    r.whsAdjustedScore = r.adjustedScore;
    if (!f[6].empty()) {
        std::optional<int> whs = wholeNumber(f[6]);
        if (!whs || *whs <= 0 || *whs >= highestScore)
            return refuse(7, "the WHS adjusted score must be a number from 1 to " +
                                 std::to_string(highestScore - 1));
        r.whsAdjustedScore = *whs;
    }
    // Par is optional and is limited to 1 to 199 whether the round has 9 or 18 holes.
    if (!f[7].empty()) {
        std::optional<int> par = wholeNumber(f[7]);
        if (!par || *par <= 0 || *par >= 200)
            return refuse(8, "the par must be a number from 1 to 199");
        r.par = par;
    }
    return r;
}

} // namespace

// Whole PCCs lose their ".0", so -10 tenths is written "-1" and 25 tenths "2.5".
std::string PccText(int pccTenths) {
    const std::string tenths = TenthsText(pccTenths);
    return tenths.ends_with(".0") ? tenths.substr(0, tenths.size() - 2) : tenths;
}

std::string HandicapJournalRow(const SavedHandicapRound& r) {
    std::string row = FormatDate(r.date, "yyyy-mm-dd") + "," + std::to_string(r.adjustedScore) +
                      "," + PlainText(r.courseRating) + "," + PlainText(r.slopeRating) + "," +
                      (r.tournament ? "1" : "0") + "," + OptionalNumber(r.grossScore) + "," +
                      std::to_string(r.whsAdjustedScore) + "," + OptionalNumber(r.par);
    // The holes and PCC columns are written only for a nine or a nonzero PCC, which keeps older
    // journal rows unchanged.
    if (r.nineHoles || r.pccTenths != 0)
        row += std::string(r.nineHoles ? ",9," : ",18,") + PccText(r.pccTenths);
    return row;
}

std::string HandicapRoundRow(const SavedHandicapRound& r) {
    std::string row = HandicapJournalRow(r);
    // The file needs all ten columns, so the short journal row gets ",18,0".
    if (!r.nineHoles && r.pccTenths == 0)
        row += ",18,0";
    return row;
}

std::string HandicapRoundsCsv(const std::vector<SavedHandicapRound>& rounds) {
    // The header comes first and each row ends in a newline; no rounds gives the header line
    // alone.
    std::string text(HandicapRoundsHeader);
    text += '\n';
    for (const SavedHandicapRound& round : rounds)
        text += HandicapRoundRow(round) + '\n';
    return text;
}

std::variant<SavedHandicapRound, RoundRowError> ParseHandicapRoundRow(std::string_view row) {
    return HandicapRoundFromFields(SplitFields(row));
}

std::variant<std::vector<SavedHandicapRound>, std::string>
ParseHandicapRoundsCsv(std::string_view text, const std::string& fileName) {
    const DelimitedTable* table = &HandicapRoundsTable();
    auto read = table->read(text);
    // Reading only fails at the header: a file written before the two columns has none.
    if (std::holds_alternative<TableError>(read)) {
        // The earlier table is used only if it reads the text; otherwise the full table's error is
        // reported.
        auto earlier = EarlierHandicapRoundsTable().read(text);
        if (std::holds_alternative<std::vector<TableRow>>(earlier)) {
            table = &EarlierHandicapRoundsTable();
            read = std::move(earlier);
        }
    }
    if (const TableError* error = std::get_if<TableError>(&read))
        return table->errorText(fileName, *error);
    std::vector<SavedHandicapRound> rounds;
    // A ten-field row in a file with the earlier header is refused here, though
    // HandicapRoundFromFields on its own would take it.
    for (const TableRow& row : std::get<std::vector<TableRow>>(read)) {
        // Every row has the columns of the file's header.
        auto parsed = table->checkFieldCount(row.fields)
                          ? std::variant<SavedHandicapRound, RoundRowError>(
                                *table->checkFieldCount(row.fields))
                          : HandicapRoundFromFields(row.fields);
        // The row's line number is joined to the column and message so the refusal can name file,
        // line and column.
        if (const RoundRowError* error = std::get_if<RoundRowError>(&parsed))
            return table->errorText(fileName, {row.line, *error});
        rounds.push_back(std::get<SavedHandicapRound>(parsed));
    }
    return rounds;
}

} // namespace core

/*
 * Converts rounds to and from comma-separated rows and checks the rows read back. Writing goes
 * RoundCsvRow, then RoundsCsv, then WriteRoundsCsv, always with the holes column, while
 * RoundJournalRow drops that column for 18-hole rounds. Reading picks one of two DelimitedTable
 * layouts: the current one of FieldCount columns, or the earlier one without the final holes
 * column. RoundFromFields then checks each field in column order and stops at the first bad one.
 * ParseRoundsCsv adds RefusedByTheCourse, so an imported file is returned only when every row
 * passes both checks.
 */
#include "core/rounds/round_csv.h"

#include "core/base/atomic_file.h"
#include "core/base/day_number.h"
#include "core/base/delimited_text.h"
#include "core/entry/round_entry.h"

#include <charconv>

namespace core {
namespace {

// Files and journal rows written before nine-hole rounds have no holes column.
constexpr int EarlierFieldCount = 1 + 2 * HoleCount + 5;
// With 18 holes, the earlier layout has 42 columns and the current one 43, with holes last.
constexpr int FieldCount = EarlierFieldCount + 1;

// Names column `index`, counted from 0. Index 0 is date, 1 to 18 are s1..s18, 19 to 36 are
// p1..p18, and the rest index `optional`. For example, 37 gives "fairways" and 42 gives "holes".
// Only indexes below FieldCount are asked for.
std::string ColumnName(int index) {
    static const char* const optional[] = {"fairways",   "penalties",     "sand_shots",
                                           "sand_saves", "sand_attempts", "holes"};
    if (index == 0)
        return "date";
    if (index <= HoleCount)
        return std::string("s").append(std::to_string(index));
    if (index <= 2 * HoleCount)
        return std::string("p").append(std::to_string(index - HoleCount));
    return optional[index - 2 * HoleCount - 1];
}

// Gives the shortest text that reads back as the same float, so 2.5f gives "2.5" and 3.0f gives
// "3". Gives "0" if the 32-byte buffer is too small.
std::string NumberText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Plain decimal: digits, optionally a point and more digits; no sign, no exponent.
bool IsPlainDecimal(std::string_view text) {
    size_t point = text.find('.');
    if (point == std::string_view::npos)
        return IsDigits(text);
    return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

std::string OutOfRange(std::string_view text, int lowest, int highest) {
    return std::string("\"")
        .append(text)
        .append("\" is not a number from ")
        .append(std::to_string(lowest))
        .append(" to ")
        .append(std::to_string(highest));
}

// A whole number from lowest to highest, as the entry boxes take it.
bool ReadWhole(std::string_view text, int lowest, int highest, int& value, std::string& problem) {
    // At most three digits are taken, so the sum below cannot overflow an int. Leading zeros count
    // toward the three, so "007" reads as 7 but "0007" is refused.
    if (!IsDigits(text) || text.size() > 3) {
        problem = OutOfRange(text, lowest, highest);
        return false;
    }
    value = 0;
    for (char digit : text)
        value = value * 10 + (digit - '0');
    if (value < lowest || value > highest) {
        problem = OutOfRange(text, lowest, highest);
        return false;
    }
    return true;
}

bool ReadDecimal(std::string_view text, int highest, float& value, std::string& problem) {
    // The plain-decimal test and the 12-character cap keep signs, exponents, "inf" and "nan" out
    // before from_chars reads the value. A value that passes can never be negative, so only the
    // upper bound is tested.
    if (!IsPlainDecimal(text) || text.size() > 12) {
        problem = OutOfRange(text, 0, highest);
        return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > static_cast<float>(highest)) {
        problem = OutOfRange(text, 0, highest);
        return false;
    }
    return true;
}

// Built once, on first use, from the full header.
const DelimitedTable& RoundsTable() {
    static const DelimitedTable table(RoundsCsvHeader());
    return table;
}

const DelimitedTable& EarlierRoundsTable() {
    // The earlier header is the full one cut at its last comma, that is, without ",holes".
    static const DelimitedTable table(RoundsCsvHeader().substr(0, RoundsCsvHeader().rfind(',')));
    return table;
}

// The text of the holes column; Eighteen leaves the switch and gets "18".
std::string_view HolesText(RoundHoles holes) {
    switch (holes) {
    case RoundHoles::Front:
        return "F";
    case RoundHoles::Back:
        return "B";
    case RoundHoles::Eighteen:
        break;
    }
    return "18";
}

// Matches exactly and case-sensitively against HolesText of each value, so "f" or " F" is refused.
std::optional<RoundHoles> ReadHoles(std::string_view text) {
    for (RoundHoles holes : {RoundHoles::Eighteen, RoundHoles::Front, RoundHoles::Back})
        if (text == HolesText(holes))
            return holes;
    return std::nullopt;
}

// Column numbers of the table, counted from 1.
constexpr int DateColumn = 1;
constexpr int FirstScoreColumn = 2;
constexpr int FirstPuttsColumn = FirstScoreColumn + HoleCount;
constexpr int FairwaysColumn = FirstPuttsColumn + HoleCount;
// Column 43, the last; with 18 holes the first putts column is 20 and the fairways column is 38.
constexpr int HolesColumn = FieldCount;

// A row of `table`'s columns; a row without the holes column is an 18-hole round.
std::variant<ScorecardRound, FieldError>
RoundFromFields(const std::vector<std::string_view>& fields, const DelimitedTable& table) {
    // The count check comes first so that every field(column) below is in range; it is also what
    // rejects a row of the wrong width.
    if (std::optional<FieldError> wrongCount = table.checkFieldCount(fields))
        return *wrongCount;
    ScorecardRound round;
    std::string problem;
    // Columns count from 1 but fields from 0; HoleScore and HolePutts are indexed by hole number,
    // 1 to HoleCount.
    auto field = [&](int column) { return fields[column - 1]; };
    auto failure = [&](int column) { return FieldError{column, problem}; };
    std::optional<double> date = ReadIsoDate(field(DateColumn));
    if (!date)
        return FieldError{DateColumn, NotAnIsoDate(field(DateColumn))};
    round.EntryDate = *date;
    // Score and putts are checked hole by hole, so hole 1's putts (column 20) are checked before
    // hole 2's score (column 3); the first error met is the one reported.
    for (int h = 1; h <= HoleCount; ++h) {
        if (!ReadWhole(field(FirstScoreColumn + h - 1), 0, 99, round.HoleScore[h], problem))
            return failure(FirstScoreColumn + h - 1);
        if (!ReadWhole(field(FirstPuttsColumn + h - 1), 0, 99, round.HolePutts[h], problem))
            return failure(FirstPuttsColumn + h - 1);
    }
    int whole = 0;
    // Fairways and sand saves are whole numbers up to 18, as their boxes allow.
    if (!ReadWhole(field(FairwaysColumn), 0, HoleCount, whole, problem))
        return failure(FairwaysColumn);
    round.RoundFairways = static_cast<float>(whole);
    // Penalties, sand shots and sand attempts may be fractional, from 0 to 99.
    if (!ReadDecimal(field(FairwaysColumn + 1), 99, round.RoundPenalties, problem))
        return failure(FairwaysColumn + 1);
    if (!ReadDecimal(field(FairwaysColumn + 2), 99, round.RoundSandShots, problem))
        return failure(FairwaysColumn + 2);
    if (!ReadWhole(field(FairwaysColumn + 3), 0, HoleCount, whole, problem))
        return failure(FairwaysColumn + 3);
    round.RoundSandSaves = static_cast<float>(whole);
    if (!ReadDecimal(field(FairwaysColumn + 4), 99, round.RoundSandAttempts, problem))
        return failure(FairwaysColumn + 4);
    // An earlier-layout row has no holes field, so the round returns with the Holes value a
    // ScorecardRound starts with.
    if (fields.size() < static_cast<size_t>(HolesColumn))
        return round;
    std::optional<RoundHoles> holes = ReadHoles(field(HolesColumn));
    if (!holes)
        return FieldError{HolesColumn, "\"" + std::string(field(HolesColumn)) +
                                           "\" is not 18, F (front nine) or B (back nine)"};
    round.Holes = *holes;
    // Nothing can be typed on the other nine of a nine-hole round.
    for (int h = 1; h <= HoleCount; ++h) {
        if (IsPlayedHole(round.Holes, h))
            continue;
        // For example, for Holes F, holes 10 to 18 must have score and putts of 0; a score on hole
        // 12 is reported at column 13.
        if (round.HoleScore[h] != 0)
            return FieldError{FirstScoreColumn + h - 1,
                              "hole " + std::to_string(h) + " is not on the nine played"};
        if (round.HolePutts[h] != 0)
            return FieldError{FirstPuttsColumn + h - 1,
                              "hole " + std::to_string(h) + " is not on the nine played"};
    }
    return round;
}

// Which table a row or file is: with the holes column, or as written before it.
const DelimitedTable& TableFor(size_t fieldCount) {
    // Exactly 42 fields picks the earlier table. Any other count, right or wrong, goes to the
    // current table, whose count check then reports it.
    return fieldCount == static_cast<size_t>(EarlierFieldCount) ? EarlierRoundsTable()
                                                                : RoundsTable();
}

// What saving the round in the score-entry window would refuse.
std::optional<FieldError> RefusedByTheCourse(const ScorecardRound& round,
                                             const RoundFairwayLimits& fairways) {
    // Only holes on the nine played (or all 18) need a score; RoundFromFields already required
    // zeros on the other nine.
    for (int h = FirstHoleOf(round.Holes); h <= LastHoleOf(round.Holes); ++h)
        if (round.HoleScore[h] == 0)
            return FieldError{FirstScoreColumn + h - 1,
                              "a round with a hole score of 0 cannot be saved"};
    // The limit follows the round's nine through RoundFairwayLimits::of, and the message names the
    // nine or the course to match.
    const int available = fairways.of(round.Holes);
    if (TooManyFairways(round.RoundFairways, available))
        return FieldError{FairwaysColumn,
                          (round.nineHoles() ? "this nine has only " : "this course has only ") +
                              std::to_string(available) + " fairways"};
    return std::nullopt;
}

} // namespace

// Joins ColumnName(0) to ColumnName(FieldCount - 1) with commas, with no trailing comma or line
// end.
std::string RoundsCsvHeader() {
    std::string header;
    for (int i = 0; i < FieldCount; ++i)
        header.append(i ? "," : "").append(ColumnName(i));
    return header;
}

std::string RoundJournalRow(const ScorecardRound& round) {
    // Starts from the full row. Erasing from the last comma removes exactly the ",18" holes field,
    // leaving the 42-column earlier layout.
    std::string row = RoundCsvRow(round);
    // An 18-hole round keeps the row it had before nine-hole rounds were kept.
    if (!round.nineHoles())
        row.erase(row.rfind(','));
    return row;
}

std::string RoundCsvRow(const ScorecardRound& r) {
    // Fields follow the header's order. The five round totals go through NumberText, whose
    // to_chars output always uses "." whatever the locale.
    std::string row = FormatDate(r.EntryDate, "yyyy-mm-dd");
    for (int h = 1; h <= HoleCount; ++h)
        row.append(",").append(std::to_string(r.HoleScore[h]));
    for (int h = 1; h <= HoleCount; ++h)
        row.append(",").append(std::to_string(r.HolePutts[h]));
    for (float value : {r.RoundFairways, r.RoundPenalties, r.RoundSandShots, r.RoundSandSaves,
                        r.RoundSandAttempts})
        row.append(",").append(NumberText(value));
    return row.append(",").append(HolesText(r.Holes));
}

std::string RoundsCsv(const std::vector<ScorecardRound>& rounds) {
    // Header first, then one row per round, every line ended by a single line feed.
    std::string text = RoundsCsvHeader() + "\n";
    for (const ScorecardRound& round : rounds)
        text.append(RoundCsvRow(round)).append("\n");
    return text;
}

std::variant<ScorecardRound, std::string> ParseRoundCsvRow(std::string_view line) {
    // A lone line has no header, so its width alone decides the layout.
    const std::vector<std::string_view> fields = SplitFields(line);
    const DelimitedTable& table = TableFor(fields.size());
    auto round = RoundFromFields(fields, table);
    // The error text comes from the table that was used, and it names the column.
    if (const FieldError* error = std::get_if<FieldError>(&round))
        return table.fieldErrorText(*error);
    return std::get<ScorecardRound>(round);
}

int RoundFairwayLimits::of(RoundHoles holes) const {
    switch (holes) {
    case RoundHoles::Front:
        return front;
    case RoundHoles::Back:
        return back;
    case RoundHoles::Eighteen:
        break;
    }
    return eighteen;
}

RoundFairwayLimits FairwayLimitsOf(const CourseState& course) {
    // The front and back limits come from FairwaysOnNine; the 18-hole limit comes from the
    // course's FairwaysPerRound.
    return {course.FairwaysPerRound, FairwaysOnNine(course, RoundHoles::Front),
            FairwaysOnNine(course, RoundHoles::Back)};
}

std::variant<std::vector<ScorecardRound>, std::string>
ParseRoundsCsv(std::string_view text, std::string_view fileName, int fairwaysOnCourse) {
    // Only the 18-hole limit is given; front and back keep their default of 9.
    return ParseRoundsCsv(text, fileName, RoundFairwayLimits{fairwaysOnCourse});
}

std::variant<std::vector<ScorecardRound>, std::string>
ParseRoundsCsv(std::string_view text, std::string_view fileName,
               const RoundFairwayLimits& fairways) {
    // The current layout is tried first.
    const DelimitedTable* table = &RoundsTable();
    auto read = table->read(text);
    // Reading only fails at the header: a file written before nine-hole rounds has none.
    if (std::holds_alternative<TableError>(read)) {
        auto earlier = EarlierRoundsTable().read(text);
        // The earlier layout is taken only when it reads. If both fail, `read` and `table` still
        // hold the current layout's error, and that is the one reported.
        if (std::holds_alternative<std::vector<TableRow>>(earlier)) {
            table = &EarlierRoundsTable();
            read = std::move(earlier);
        }
    }
    if (const TableError* error = std::get_if<TableError>(&read))
        return table->errorText(fileName, *error);
    std::vector<ScorecardRound> rounds;
    // Rows are checked in file order, and the first failing row ends the import with no rounds
    // returned, so a file is imported whole or not at all.
    for (const TableRow& row : std::get<std::vector<TableRow>>(read)) {
        auto round = RoundFromFields(row.fields, *table);
        std::optional<FieldError> refusal;
        if (const FieldError* error = std::get_if<FieldError>(&round))
            refusal = *error;
        else
            refusal = RefusedByTheCourse(std::get<ScorecardRound>(round), fairways);
        if (refusal)
            return table->errorText(fileName, {row.line, *refusal});
        rounds.push_back(std::get<ScorecardRound>(round));
    }
    return rounds;
}

FileResult WriteRoundsCsv(const std::string& path, const std::vector<ScorecardRound>& rounds) {
    // WriteFileAtomically is given the whole text at once.
    return WriteFileAtomically(path, RoundsCsv(rounds));
}

std::string RoundsCsvFileName(const std::string& courseFileName) {
    // With no '/', find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string name = courseFileName.substr(courseFileName.find_last_of('/') + 1);
    // The test dot > 0 keeps a name that only begins with a dot, such as ".crs". Only the last
    // extension goes, so "a/b.c.crs" gives "b.c-rounds.csv".
    if (std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    // A path ending in '/' leaves an empty name, which gives "course-rounds.csv".
    if (name.empty())
        name = "course";
    return name + "-rounds.csv";
}

} // namespace core

#include "core/handicap/handicap_rounds_csv.h"

#include "core/base/day_number.h"
#include "core/base/delimited_text.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_entry.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace core {
namespace {

const DelimitedTable& HandicapRoundsTable() {
    static const DelimitedTable table(HandicapRoundsHeader);
    return table;
}

// A number typed in full: anything after it is a mistake, not the end of the number.
std::optional<double> StrictNumber(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string OptionalNumber(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}

// One row checked as "Save Differential" checks a round.
std::variant<JournalRound, RoundRowError>
HandicapRoundFromFields(const std::vector<std::string_view>& f) {
    if (std::optional<FieldError> wrongCount = HandicapRoundsTable().checkFieldCount(f))
        return *wrongCount;
    auto refuse = [](int column, std::string why) { return RoundRowError{column, std::move(why)}; };
    auto wholeNumber = [](std::string_view text) -> std::optional<int> {
        std::optional<double> value = StrictNumber(text);
        if (!value || std::fabs(*value) > MaxGrossScore)
            return std::nullopt;
        return WholePart(*value);
    };

    JournalRound r;
    std::optional<double> date = ReadIsoDate(f[0]);
    if (!date)
        return refuse(1, NotAnIsoDate(f[0]));
    r.date = *date;

    std::optional<double> score = StrictNumber(f[1]);
    if (!score)
        return refuse(2, "the adjusted score is not a number");
    for (int column : {3, 4})
        if (!f[column - 1].empty() && !StrictNumber(f[column - 1]))
            return refuse(column, "the " + std::string(HandicapRoundsTable().columnName(column)) +
                                      " is not a number");
    float adjusted = WholeScore(static_cast<float>(std::fabs(*score) > 100000 ? 0 : *score));
    float rating = f[2].empty() ? DefaultCourseRating : EntryRatingValue(f[2]);
    float slope = f[3].empty() ? DefaultSlopeRating : EntryRatingValue(f[3]);
    if (std::optional<EntryRefusal> refusal = CheckRoundEntry(adjusted, rating, slope))
        return refuse(refusal->box == EntryBox::Score    ? 2
                      : refusal->box == EntryBox::Rating ? 3
                                                         : 4,
                      refusal->message);
    r.adjustedScore = static_cast<int>(adjusted);
    r.courseRating = rating;
    r.slopeRating = slope;

    if (f[4] != "0" && f[4] != "1")
        return refuse(5, "the tournament flag must be 0 or 1");
    r.tournament = f[4] == "1";

    if (!f[5].empty()) {
        r.grossScore = wholeNumber(f[5]);
        if (!r.grossScore)
            return refuse(6, "the gross score is not a number");
    }
    r.whsAdjustedScore = r.adjustedScore;
    if (!f[6].empty()) {
        std::optional<int> whs = wholeNumber(f[6]);
        if (!whs || *whs <= 0 || *whs >= 200)
            return refuse(7, "the WHS adjusted score must be a number from 1 to 199");
        r.whsAdjustedScore = *whs;
    }
    if (!f[7].empty()) {
        std::optional<int> par = wholeNumber(f[7]);
        if (!par || *par <= 0 || *par >= 200)
            return refuse(8, "the par must be a number from 1 to 199");
        r.par = par;
    }
    return r;
}

} // namespace

std::string HandicapRoundRow(const JournalRound& r) {
    return FormatDate(r.date, "yyyy-mm-dd") + "," + std::to_string(r.adjustedScore) + "," +
           PlainText(r.courseRating) + "," + PlainText(r.slopeRating) + "," +
           (r.tournament ? "1" : "0") + "," + OptionalNumber(r.grossScore) + "," +
           std::to_string(r.whsAdjustedScore) + "," + OptionalNumber(r.par);
}

std::string HandicapRoundsCsv(const std::vector<JournalRound>& rounds) {
    std::string text(HandicapRoundsHeader);
    text += '\n';
    for (const JournalRound& round : rounds)
        text += HandicapRoundRow(round) + '\n';
    return text;
}

std::variant<JournalRound, RoundRowError> ParseHandicapRoundRow(std::string_view row) {
    return HandicapRoundFromFields(SplitFields(row));
}

std::variant<std::vector<JournalRound>, std::string>
ParseHandicapRoundsCsv(std::string_view text, const std::string& fileName) {
    const DelimitedTable& table = HandicapRoundsTable();
    auto read = table.read(text);
    if (const TableError* error = std::get_if<TableError>(&read))
        return table.errorText(fileName, *error);
    std::vector<JournalRound> rounds;
    for (const TableRow& row : std::get<std::vector<TableRow>>(read)) {
        auto parsed = HandicapRoundFromFields(row.fields);
        if (const RoundRowError* error = std::get_if<RoundRowError>(&parsed))
            return table.errorText(fileName, {row.line, *error});
        rounds.push_back(std::get<JournalRound>(parsed));
    }
    return rounds;
}

} // namespace core

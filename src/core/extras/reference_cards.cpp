/*
 * Parses the two built-in reference tables, the majors and the yearly awards, into maps keyed by
 * year. ForEachRow is shared by both parsers: it reads the delimited text, checks each row's field
 * count, and collects every refusal as text in the table's problems instead of stopping. The
 * majors take four rows per year, merged through a per-year partial entry, while the awards take
 * one row per year. The built-in tables are parsed once, on first use, and the Find functions look
 * years up in them.
 */
#include "core/extras/reference_cards.h"

#include "core/base/delimited_text.h"
#include "core/extras/embedded_data.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace core {
namespace {

constexpr std::string_view MajorsHeader = "year,tournament,winner,score_or_course,runner_up";
constexpr std::string_view AwardsHeader =
    "year,pga_player_of_year,lpga_player_of_year,pga_money_leader,pga_money_amount,"
    "lpga_money_leader,lpga_money_amount,senior_money_leader,senior_money_amount,vardon_trophy,"
    "vare_trophy";
constexpr std::array<std::string_view, MajorCount> TournamentNames = {
    "The Masters", "British Open", "US Open", "PGA Championship"};

const DelimitedTable& MajorsTableFormat() {
    static const DelimitedTable table(MajorsHeader);
    return table;
}

const DelimitedTable& AwardsTableFormat() {
    static const DelimitedTable table(AwardsHeader);
    return table;
}

// Calls row(fields) for every row with all its fields; a row that cannot be read (row
// returns why) is described in problems.
template <typename Row>
void ForEachRow(std::string_view text, const DelimitedTable& table,
                std::vector<std::string>& problems, Row row) {
    // When the text as a whole cannot be read, one problem is recorded and no row is visited.
    auto read = table.read(text);
    if (const TableError* error = std::get_if<TableError>(&read)) {
        problems.push_back(table.errorText("", *error));
        return;
    }
    for (const TableRow& r : std::get<std::vector<TableRow>>(read)) {
        // The field count is checked before the callback runs, so a callback can index every
        // column without a bounds check.
        std::optional<FieldError> refused = table.checkFieldCount(r.fields);
        if (!refused)
            refused = row(r.fields);
        if (refused)
            problems.push_back(table.errorText("", {r.line, *refused}));
    }
}

std::optional<int> ReadYear(std::string_view text) {
    int year = 0;
    // The whole field must be the number and exactly four characters long: "1995" is read, while
    // "995" and "1995x" are refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (error != std::errc{} || end != text.data() + text.size() || text.size() != 4)
        return std::nullopt;
    return year;
}

bool AllDigits(std::string_view text) {
    // An empty text passes, which lets an empty money amount mean "not known".
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string WithThousandsSeparators(std::string_view digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that leaves a multiple of three digits from there to the
        // end. For "1654959" (7 digits) that happens at i = 1 and i = 4, giving "1,654,959"; "123"
        // gets none.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string MoneyLeaderText(std::string_view name, std::string_view amount) {
    // Only a name with a known amount gets a dollar figure; "No Award" is shown as it is.
    if (amount.empty() || name == NoAward)
        return std::string(name);
    // Two blanks keep the longest leader with the largest purse well inside the field.
    return std::string(name) + "  $" + WithThousandsSeparators(amount);
}

std::vector<std::string> RunnerUpNames(std::string_view text) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < text.size()) {
        // Only a run of two or more blanks separates names, so "A  B C   D" gives {"A", "B C",
        // "D"}. When no further run is found, npos makes substr take the rest of the text.
        std::size_t gap = text.find("  ", at);
        std::string_view name = text.substr(at, gap - at);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (!name.empty())
            names.emplace_back(name);
        if (gap == std::string_view::npos)
            break;
        // Skips the whole blank run so that the next name starts at its first letter.
        at = text.find_first_not_of(' ', gap);
        if (at == std::string_view::npos)
            break;
    }
    return names;
}

MajorsTable ParseMajorsTable(std::string_view csv) {
    MajorsTable table;
    // Collects one year's four rows; seen records which tournaments have arrived, in the order of
    // TournamentNames, which is also the Major enum's order.
    struct Partial {
        MajorsYear row;
        std::array<bool, MajorCount> seen{};
    };
    std::map<int, Partial> partial;
    ForEachRow(csv, MajorsTableFormat(), table.problems,
               [&](const std::vector<std::string_view>& fields) -> std::optional<FieldError> {
                   std::optional<int> year = ReadYear(fields[0]);
                   if (!year)
                       return FieldError{1, "bad year"};
                   auto named =
                       std::find(TournamentNames.begin(), TournamentNames.end(), fields[1]);
                   if (named == TournamentNames.end())
                       return FieldError{2, "unknown tournament"};
                   int index = static_cast<int>(named - TournamentNames.begin());
                   Partial& entry = partial[*year];
                   // A second row for the same tournament and year is refused, and the first one
                   // stays.
                   if (entry.seen[index])
                       return FieldError{2, "tournament given twice"};
                   entry.seen[index] = true;
                   entry.row.year = *year;
                   // Columns 3 to 5 are the winner, the score or course, and the runner-up.
                   entry.row.results[index] = {std::string(fields[2]), std::string(fields[3]),
                                               std::string(fields[4])};
                   return std::nullopt;
               });
    // Runs after all rows have been read. A year lacking any of the four tournaments is reported
    // and dropped; the map visits years in ascending order, so these problems come after the row
    // problems, sorted by year.
    for (auto& [year, entry] : partial) {
        if (std::find(entry.seen.begin(), entry.seen.end(), false) != entry.seen.end()) {
            table.problems.push_back("year " + std::to_string(year) + ": tournaments missing");
            continue;
        }
        table.years.emplace(year, std::move(entry.row));
    }
    return table;
}

AwardsTable ParseAwardsTable(std::string_view csv) {
    AwardsTable table;
    ForEachRow(csv, AwardsTableFormat(), table.problems,
               [&](const std::vector<std::string_view>& f) -> std::optional<FieldError> {
                   std::optional<int> year = ReadYear(f[0]);
                   if (!year)
                       return FieldError{1, "bad year"};
                   // The first row of a year is kept and any later row for that year is refused.
                   if (table.years.count(*year))
                       return FieldError{1, "year given twice"};
                   // An amount belongs to a named leader and is plain whole dollars.
                   for (int amount : {4, 6, 8}) {
                       // Columns 3, 5 and 7 (counting from zero) are the leaders' names, and the
                       // amount columns follow each one; the error names the one-based column, so
                       // amount 4 reports column 5.
                       std::string_view name = f[amount - 1];
                       if (!AllDigits(f[amount]) || f[amount].size() > 10 ||
                           (!f[amount].empty() && (name.empty() || name == NoAward)))
                           return FieldError{amount + 1, "bad amount"};
                   }
                   AwardsYear row;
                   row.year = *year;
                   row.pgaPlayerOfYear = f[1];
                   row.lpgaPlayerOfYear = f[2];
                   row.pgaMoneyLeader = MoneyLeaderText(f[3], f[4]);
                   row.lpgaMoneyLeader = MoneyLeaderText(f[5], f[6]);
                   row.seniorMoneyLeader = MoneyLeaderText(f[7], f[8]);
                   row.vardonTrophy = f[9];
                   row.vareTrophy = f[10];
                   table.years.emplace(*year, std::move(row));
                   return std::nullopt;
               });
    return table;
}

const MajorsTable& BuiltInMajors() {
    // A function-local static is initialized once, on first call, even when several threads call
    // at the same time, and lives until the program ends; the pointers handed out by the Find
    // functions stay valid for as long.
    static const MajorsTable table = ParseMajorsTable(data::MajorsCsv());
    return table;
}

const AwardsTable& BuiltInAwards() {
    static const AwardsTable table = ParseAwardsTable(data::AwardsCsv());
    return table;
}

const MajorsYear* FindMajorsYear(int year) {
    const auto& years = BuiltInMajors().years;
    auto found = years.find(year);
    return found == years.end() ? nullptr : &found->second;
}

const AwardsYear* FindAwardsYear(int year) {
    const auto& years = BuiltInAwards().years;
    auto found = years.find(year);
    return found == years.end() ? nullptr : &found->second;
}

} // namespace core

/*
 * Checks the table reader shared by the course-round and handicap-round parsers. Each fixture is
 * rewritten in every layout below and must parse to the same rounds as the plain text. Rows keep
 * the line they stand on, and header and field-count errors share one message form that names the
 * line and the column. Fields are split and trimmed, and ISO dates are read only within a fixed
 * range.
 */
#include "core/base/day_number.h"
#include "core/base/delimited_text.h"
#include "core/handicap/handicap_rounds_csv.h"
#include "core/rounds/round_csv.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

using file_fixtures::ReadBytes;

// Splits the text at each LF and drops the LF, keeping everything else on the line, so a line from
// a CRLF text keeps its CR.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends. For example, ", " contains ",".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The ways a spreadsheet or an editor may lay out the same table; each must read as the
// plain file does.
struct Layout {
    const char* name;
    std::function<std::string(const std::vector<std::string>& lines)> write;
};

const Layout Layouts[] = {
    {"CR LF", [](const auto& lines) { return Joined(lines, "\r\n"); }},
    {"CR alone", [](const auto& lines) { return Joined(lines, "\r"); }},
    {"no end after the last line",
     [](const auto& lines) {
         std::string text = Joined(lines, "\n");
         return text.substr(0, text.size() - 1);
     }},
    {"byte order mark", [](const auto& lines) { return "\xEF\xBB\xBF" + Joined(lines, "\r\n"); }},
    {"blank lines before the header",
     [](const auto& lines) { return "\n  \r\n\t\n" + Joined(lines, "\n"); }},
    {"blank lines between rows and at the end",
     [](const auto& lines) { return Joined(lines, "\n\n") + " \n\r\n"; }},
    {"a row of empty fields between rows",
     [](const auto& lines) {
         // Keeps the header first and puts a line of nothing but commas before each later row, so
         // only rows of empty fields lie between the data rows.
         std::vector<std::string> spaced{lines[0]};
         for (size_t i = 1; i < lines.size(); ++i)
             spaced.insert(spaced.end(), {",,,,,,,,", lines[i]});
         return Joined(spaced, "\n");
     }},
    {"a blank after every comma",
     [](const auto& lines) { return Replaced(Joined(lines, "\n"), ",", ", "); }},
    {"blanks and tabs around every field",
     [](const auto& lines) {
         std::vector<std::string> padded;
         for (const std::string& line : lines)
             padded.push_back(" \t" + Replaced(line, ",", " \t, ") + "\t ");
         return Joined(padded, "\r\n");
     }},
    {"a trailing blank on every line", [](const auto& lines) { return Joined(lines, " \n"); }},
};

// Returns the parsed rounds. On a parser error it records the message as a test failure and
// returns an empty list, so the comparison that follows also fails.
template <typename Round>
std::vector<Round> Accepted(const std::variant<std::vector<Round>, std::string>& parsed) {
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<std::vector<Round>>(parsed);
}

TEST(DelimitedText, BothFilesOfRoundsTakeEveryLayoutAlike) {
    const std::string rounds =
        ReadBytes(std::string(TARNWICK_FIXTURES) + "/rounds/three_rounds.csv");
    const std::string handicap = ReadBytes(std::string(TARNWICK_FIXTURES) + "/whs/five_rounds.csv");
    const auto plainRounds = Accepted(core::ParseRoundsCsv(rounds, "r.csv"));
    const auto plainHandicap = Accepted(core::ParseHandicapRoundsCsv(handicap, "h.csv"));
    ASSERT_EQ(plainRounds.size(), 3u);
    ASSERT_EQ(plainHandicap.size(), 5u);
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(Accepted(core::ParseRoundsCsv(layout.write(LinesOf(rounds)), "r.csv")),
                  plainRounds);
        EXPECT_EQ(Accepted(core::ParseHandicapRoundsCsv(layout.write(LinesOf(handicap)), "h.csv")),
                  plainHandicap);
    }
}

TEST(DelimitedText, RowsKeepTheLineTheyStandOn) {
    const core::DelimitedTable table("year,name");
    auto read =
        table.read("\xEF\xBB\xBF\r\nyear , name\r\r1950,Ben Hogan\r\n\n , \n1951,\tSam Snead ");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::TableRow>>(read));
    const auto& rows = std::get<std::vector<core::TableRow>>(read);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].line, 4);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string_view>{"1950", "Ben Hogan"}));
    EXPECT_EQ(rows[1].line, 7);
    EXPECT_EQ(rows[1].fields, (std::vector<std::string_view>{"1951", "Sam Snead"}));
}

// Where a text could be read two ways it is refused, with one form of message.
TEST(DelimitedText, WhatCouldBeMisreadIsRefusedNamingLineAndColumn) {
    const core::DelimitedTable table("year,name,amount");
    struct Case {
        std::string text;
        std::string error;
    };
    // Blank lines before the header are counted, so the error names the line where the header was
    // looked for. The header must match exactly, case and delimiter included.
    const Case cases[] = {
        {"", "f.csv line 1: the file is empty; it must begin with the header year,name,amount"},
        {" \n\r\n", "f.csv line 1: the file is empty; it must begin with the header "
                    "year,name,amount"},
        {"\n1950,Ben Hogan,18358\n",
         "f.csv line 2: the first line must be the header year,name,amount"},
        {"Year,name,amount\n", "f.csv line 1: the first line must be the header year,name,amount"},
        {"year,name\n", "f.csv line 1: the first line must be the header year,name,amount"},
        {"year;name;amount\n", "f.csv line 1: the first line must be the header year,name,amount"},
        // A byte order mark counts only at the start of the text.
        {"\n\xEF\xBB\xBFyear,name,amount\n",
         "f.csv line 2: the first line must be the header year,name,amount"},
    };
    for (const Case& c : cases) {
        auto read = table.read(c.text);
        ASSERT_TRUE(std::holds_alternative<core::TableError>(read)) << c.text;
        EXPECT_EQ(table.errorText("f.csv", std::get<core::TableError>(read)), c.error);
    }

    // A row with a field too many or too few is named at the first column that is wrong.
    const std::vector<std::string_view> shortRow = core::SplitFields("1950,Ben Hogan");
    const std::vector<std::string_view> longRow = core::SplitFields("1950,Ben,Hogan,18358");
    // A short row is named at its first missing column, given with its header name. A long row is
    // named at its first extra column, which has no header name.
    EXPECT_EQ(table.errorText("f.csv", {4, *table.checkFieldCount(shortRow)}),
              "f.csv line 4, column 3 (amount): expected 3 fields, found 2");
    EXPECT_EQ(table.errorText("f.csv", {4, *table.checkFieldCount(longRow)}),
              "f.csv line 4, column 4: expected 3 fields, found 4");
    // Empty fields still count, so "1950,," has the three fields expected and checkFieldCount
    // returns nothing.
    EXPECT_FALSE(table.checkFieldCount(core::SplitFields("1950,,")));
    // An empty file name and a column of 0 leave both out of the message.
    EXPECT_EQ(table.errorText("", {9, {0, "unreadable"}}), "line 9: unreadable");

    // Blanks inside a field, and quotes, stay part of it.
    EXPECT_EQ(core::SplitFields(" 18 358 ,\"Ben\",a\tb"),
              (std::vector<std::string_view>{"18 358", "\"Ben\"", "a\tb"}));
    // The second argument is the delimiter. Split at the tab, each part loses its outer blanks but
    // keeps the blank between b and c.
    EXPECT_EQ(core::SplitFields(" a \t b c ", '\t'), (std::vector<std::string_view>{"a", "b c"}));
    // A row that came with a line split at LF alone keeps no carriage return.
    EXPECT_EQ(core::SplitFields("85,72\r"), (std::vector<std::string_view>{"85", "72"}));
}

TEST(DelimitedText, IsoDatesAreRealDaysInTheYearsADateMayBeTyped) {
    struct Case {
        const char* text;
        std::optional<double> day;
    };
    // Only yyyy-mm-dd is read, with a two-digit month and day and no signs or trailing blanks, for
    // real days from 1753-01-01 through 2078-12-31. Anything else gives no value.
    const Case cases[] = {
        {"1996-02-29", core::DayNumberFromDate(1996, 2, 29)},
        {"1753-01-01", core::DayNumberFromDate(1753, 1, 1)},
        {"2078-12-31", core::DayNumberFromDate(2078, 12, 31)},
        {"1752-12-31", std::nullopt},
        {"2079-01-01", std::nullopt},
        {"1997-02-29", std::nullopt},
        {"1996-13-01", std::nullopt},
        {"1996-00-10", std::nullopt},
        {"1996-04-31", std::nullopt},
        {"1996-4-30", std::nullopt},
        {"1996/04/30", std::nullopt},
        {"+996-04-30", std::nullopt},
        {"1996-+4-30", std::nullopt},
        {"1996-04-3 ", std::nullopt},
        {"04/30/1996", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ReadIsoDate(c.text), c.day) << c.text;
    EXPECT_EQ(core::NotAnIsoDate("1996-4-30"), "\"1996-4-30\" is not a date yyyy-mm-dd");
}

} // namespace

/*
 * Tests the rounds CSV reader and writer, and the import and export commands built on them.
 * ParseRoundsCsv returns a variant holding either the parsed rounds or an error string that begins
 * with the file name, the line and the column. RoundsCsv must reproduce fixture text byte for
 * byte, and it adds the holes column to files written without it. The command tests copy a course
 * fixture into a temporary folder and run import and export through string streams. They check for
 * status 0 or 2, a single error line on failure, and that a refused import leaves the course file
 * and its journal untouched.
 */
#include "core/cli/rounds_command.h"
#include "core/files/course_file.h"
#include "core/rounds/round_csv.h"
#include "core/rounds/round_journal.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

namespace {

using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

// Written before nine-hole rounds: no holes column.
const std::string RoundsFixture = std::string(TARNWICK_FIXTURES) + "/rounds/three_rounds.csv";
// The same rounds as they are written now.
const std::string HolesFixture = std::string(TARNWICK_FIXTURES) + "/rounds/three_rounds_holes.csv";
// Three rounds: the second row is a front-nine round and the third a back-nine round, as the
// nine-hole test reads them.
const std::string NinesFixture = std::string(TARNWICK_FIXTURES) + "/rounds/nines.csv";
// A course file that already records four rounds, so importing the three CSV rounds brings
// GamesRecorded to 7.
const std::string CourseFixture = std::string(TARNWICK_FIXTURES) + "/stats/four_rounds.crs";

// The exit status and both output streams of one command run, so a test can check each of them
// separately.
struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

// The argument vector starts with the option name, the way the command line passes it, followed by
// the CSV path and the course path.
CommandRun Import(const std::string& csv, const std::string& course) {
    std::ostringstream out, err;
    int status = core::RunImportRoundsCommand({"--import-rounds", csv, course}, out, err);
    return {status, out.str(), err.str()};
}

CommandRun Export(const std::string& course) {
    std::ostringstream out, err;
    int status = core::RunExportRoundsCommand({"--export-rounds", course}, out, err);
    return {status, out.str(), err.str()};
}

// The header has one date column, 18 score columns, 18 putt columns, five round totals and holes:
// 43 columns in all. The holes column comes last, so a file written before nine-hole rounds has 42
// fields, and that count is what the reader expects for such a file.
TEST(RoundsCsv, HeaderNamesEveryColumn) {
    EXPECT_EQ(core::RoundsCsvHeader(),
              "date,s1,s2,s3,s4,s5,s6,s7,s8,s9,s10,s11,s12,s13,s14,s15,s16,s17,s18,"
              "p1,p2,p3,p4,p5,p6,p7,p8,p9,p10,p11,p12,p13,p14,p15,p16,p17,p18,"
              "fairways,penalties,sand_shots,sand_saves,sand_attempts,holes");
}

// Reads a file that has no holes column, then writes it, which adds the column; reading that
// written text must give back equal rounds.
TEST(RoundsCsv, ReadsAndWritesTheSameText) {
    const std::string text = ReadBytes(RoundsFixture);
    auto parsed = core::ParseRoundsCsv(text, "three_rounds.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::ScorecardRound>>(parsed))
        << std::get<std::string>(parsed);
    const auto& rounds = std::get<std::vector<core::ScorecardRound>>(parsed);
    ASSERT_EQ(rounds.size(), 3u);
    // Round totals may be fractional, and 2.5 and 1.5 are exact in binary, so an exact float
    // comparison is sound here.
    EXPECT_EQ(rounds[2].RoundPenalties, 2.5f);
    EXPECT_EQ(rounds[2].RoundSandAttempts, 1.5f);
    // A hole in one is stored as a score of 1 with 0 putts and is accepted.
    EXPECT_EQ(rounds[1].HoleScore[3], 1);
    EXPECT_EQ(rounds[1].HolePutts[3], 0);
    // A row without a holes field is read as an 18-hole round.
    for (const core::ScorecardRound& round : rounds)
        EXPECT_EQ(round.Holes, core::RoundHoles::Eighteen);
    // Written with the holes column, and read back the same.
    const std::string written = ReadBytes(HolesFixture);
    // The writer always emits the holes column, so its output matches the newer fixture rather
    // than the text that was read.
    EXPECT_EQ(core::RoundsCsv(rounds), written);
    auto again = core::ParseRoundsCsv(written, "three_rounds_holes.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::ScorecardRound>>(again));
    EXPECT_EQ(std::get<std::vector<core::ScorecardRound>>(again), rounds);
}

TEST(RoundsCsv, NineHoleRowsKeepTheirNineAndRefuseTheOther) {
    const std::string text = ReadBytes(NinesFixture);
    auto parsed = core::ParseRoundsCsv(text, "nines.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::ScorecardRound>>(parsed))
        << std::get<std::string>(parsed);
    const auto& rounds = std::get<std::vector<core::ScorecardRound>>(parsed);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[1].Holes, core::RoundHoles::Front);
    EXPECT_EQ(rounds[1].TotalScore(), 40);
    EXPECT_EQ(rounds[2].Holes, core::RoundHoles::Back);
    EXPECT_EQ(rounds[2].TotalScore(), 39);
    // Nine-hole rows already carry the holes field, so writing them reproduces the input exactly.
    EXPECT_EQ(core::RoundsCsv(rounds), text);
    // The journal keeps an 18-hole round's row as it always did.
    EXPECT_EQ(core::RoundJournalRow(rounds[0]) + ",18", core::RoundCsvRow(rounds[0]));
    EXPECT_EQ(core::RoundJournalRow(rounds[1]), core::RoundCsvRow(rounds[1]));

    struct Case {
        std::string from, to, expected;
    };
    const std::string front = text.substr(text.find("1996-05-11"));
    // Each case replaces the first occurrence of `from` in the third line (the front-nine round)
    // with `to`. For example, setting s10 to 4 puts a score on a hole the front nine does not
    // include, and the reader reports that at column 11.
    const Case cases[] = {
        // A score or putts on the other nine; a hole of the nine left empty.
        {"1996-05-11,5,4,3,6,4,5,3,5,5,0", "1996-05-11,5,4,3,6,4,5,3,5,5,4",
         "line 3, column 11 (s10): hole 10 is not on the nine played"},
        {"1,2,2,0,0,0,0,0,0,0,0,0,4,", "1,2,2,3,0,0,0,0,0,0,0,0,4,",
         "line 3, column 29 (p10): hole 10 is not on the nine played"},
        {",1,F\n", ",1,X\n", "line 3, column 43 (holes): \"X\" is not 18, F (front nine)"},
        {"1996-05-11,5,4,3", "1996-05-11,0,4,3",
         "line 3, column 2 (s1): a round with a hole score of 0 cannot be saved"},
        {"1,2,2,2,1,2,2,0,0,0,0,0,0,0,0,0,4,", "1,2,2,2,1,2,2,0,0,0,0,0,0,0,0,0,8,",
         "line 3, column 38 (fairways): this nine has only 7 fairways"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::string broken = text;
        // The fixture must still contain the `from` text, or the replacement would be silently
        // skipped and the case would test nothing.
        ASSERT_NE(broken.find(c.from), std::string::npos);
        broken.replace(broken.find(c.from), c.from.size(), c.to);
        // With limits of 14, 7 and 7, the fairways case puts 8 on a nine and is refused with the
        // limit of 7 named.
        core::RoundFairwayLimits limits{14, 7, 7};
        auto result = core::ParseRoundsCsv(broken, "r.csv", limits);
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        // rfind at position 0 is a prefix test: the message must start with the file name, a space
        // and the location, and any detail after that is free.
        EXPECT_EQ(std::get<std::string>(result).rfind("r.csv " + c.expected, 0), 0u)
            << std::get<std::string>(result);
    }
}

// Column indexes are zero-based, while the messages count columns from 1. The value "1,5" adds a
// field, so the row has 43 fields and the count error is reported at column 43. An empty field is
// refused too.
TEST(RoundsCsv, RefusesABadLineNamingTheLineAndColumn) {
    // Each case changes field `column` of the second round (line 3) to `value`.
    struct Case {
        int column;
        std::string value;
        std::string expected;
    };
    const Case cases[] = {
        {0, "1996-02-30", "line 3, column 1 (date):"},
        {0, "04/27/1996", "line 3, column 1 (date):"},
        {0, "1700-01-01", "line 3, column 1 (date):"},
        {5, "x", "line 3, column 6 (s5):"},
        {5, "100", "line 3, column 6 (s5):"},
        {5, "-4", "line 3, column 6 (s5):"},
        {5, "4 4", "line 3, column 6 (s5):"},
        {23, "2.0", "line 3, column 24 (p5):"},
        {37, "19", "line 3, column 38 (fairways):"},
        {38, "1,5", "line 3, column 43: expected 42 fields, found 43"},
        {38, "1e2", "line 3, column 39 (penalties):"},
        {39, "", "line 3, column 40 (sand_shots):"},
        {41, "-1", "line 3, column 42 (sand_attempts):"},
    };
    const std::string text = ReadBytes(RoundsFixture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + " " + c.value);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::vector<std::string> fields;
        std::istringstream row(lines[2]);
        for (std::string field; std::getline(row, field, ',');)
            fields.push_back(field);
        fields[c.column] = c.value;
        std::string changed;
        // Joins the fields back with commas; the `i ?` test keeps a comma from leading the row.
        for (size_t i = 0; i < fields.size(); ++i)
            changed += (i ? "," : "") + fields[i];
        lines[2] = changed;
        std::string broken;
        for (const std::string& line : lines)
            broken += line + "\n";
        auto parsed = core::ParseRoundsCsv(broken, "r.csv");
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed).rfind("r.csv " + c.expected, 0), 0u)
            << std::get<std::string>(parsed);
    }
}

TEST(RoundsCsv, RefusesAMissingHeaderAndNamesTheLinesAfterAGap) {
    const std::string text = ReadBytes(RoundsFixture);
    const std::string body = text.substr(text.find('\n') + 1);
    // A gap before the last round (line 5 after it) is skipped; the line numbers count it.
    const size_t lastRound = text.rfind('\n', text.size() - 2) + 1;
    const std::string gap = text.substr(0, lastRound) + "\n" + text.substr(lastRound);
    std::string badAfterGap = gap;
    // Overwrites the last round's 10-character date with a month of 13; this relies on the text
    // ending in a newline.
    badAfterGap.replace(badAfterGap.rfind('\n', badAfterGap.size() - 2) + 1, 10, "1996-13-01");
    for (const auto& [broken, expected] :
         {std::pair<std::string, std::string>{body, "r.csv line 1:"},
          {"", "r.csv line 1:"},
          {badAfterGap, "r.csv line 5, column 1 (date):"}}) {
        auto parsed = core::ParseRoundsCsv(broken, "r.csv");
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed).rfind(expected, 0), 0u)
            << std::get<std::string>(parsed);
    }
    // Windows line ends, a gap between rounds and a blank line at the end are taken.
    std::string crlf;
    // Turns every newline into CR LF and appends one more, so the input also ends with a blank
    // line.
    for (char ch : gap + "\n")
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    auto parsed = core::ParseRoundsCsv(crlf, "r.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::ScorecardRound>>(parsed));
    EXPECT_EQ(std::get<std::vector<core::ScorecardRound>>(parsed).size(), 3u);
}

// Copies the course fixture so the import changes only a temporary file.
TEST(RoundsCommand, ImportThenExportGivesBackTheSameText) {
    TempFolder folder;
    const std::string course = folder.file("links.crs");
    WriteBytes(course, ReadBytes(CourseFixture));
    CommandRun imported = Import(RoundsFixture, course);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported 3 rounds into " + course + ".\n");
    EXPECT_EQ(imported.err, "");

    CommandRun exported = Export(course);
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The export comes from the course's journal and carries the holes column, so it equals the
    // newer fixture rather than the imported file.
    EXPECT_EQ(exported.out, ReadBytes(HolesFixture));

    // The course holds the four earlier rounds and the three imported.
    core::CourseState state;
    ASSERT_TRUE(core::LoadCourseFile(course, state).ok);
    EXPECT_EQ(state.GamesRecorded, 7);
    // After an import, the journal describes the course file exactly as written.
    EXPECT_EQ(core::LoadRoundHistory(course).status, core::HistoryStatus::Matches);

    // A second import adds after the first, in file order.
    ASSERT_EQ(Import(RoundsFixture, course).status, 0);
    const std::string once = ReadBytes(HolesFixture);
    // The second export has one header followed by both copies of the rows, with the first
    // import's rows first.
    EXPECT_EQ(Export(course).out, once + once.substr(once.find('\n') + 1));
}

TEST(RoundsCommand, ABadRowImportsNothing) {
    const std::string good = ReadBytes(RoundsFixture);
    struct Case {
        std::string rounds;
        std::string expected;
    };
    std::string zeroScore = good;
    // The third round (line 4) with no score on hole 7.
    size_t line4 = zeroScore.rfind('\n', zeroScore.size() - 2) + 1;
    std::string row = zeroScore.substr(line4);
    size_t field = 0;
    // After seven commas, `field` is the start of the eighth field, s7 (column 8), and that score
    // is replaced by 0.
    for (int i = 0; i < 7; ++i)
        field = row.find(',', field) + 1;
    row = row.substr(0, field).append("0").append(row.substr(row.find(',', field)));
    zeroScore = zeroScore.substr(0, line4) + row;
    std::string tooManyFairways = good;
    // Changes the last row's fairways from 10 to 15, one more than the course's limit of 14
    // fairways.
    tooManyFairways.replace(tooManyFairways.rfind(",10,2.5,"), 8, ",15,2.5,");

    const Case cases[] = {
        {zeroScore, "line 4, column 8 (s7): a round with a hole score of 0 cannot be saved; "
                    "nothing was imported"},
        {tooManyFairways, "line 4, column 38 (fairways): this course has only 14 fairways; "
                          "nothing was imported"},
        {good.substr(0, good.size() - 7),
         "line 4, column 41 (sand_saves): expected 42 fields, found 40; nothing was imported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TempFolder folder;
        const std::string course = folder.file("links.crs");
        const std::string csv = folder.file("rounds.csv");
        WriteBytes(course, ReadBytes(CourseFixture));
        WriteBytes(csv, c.rounds);
        CommandRun run = Import(csv, course);
        // A refused import exits with status 2, writes nothing to standard output and writes one
        // error line. The course file keeps its bytes and no journal file is created.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        // The only newline is the final one, so the whole error fits on a single line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
        EXPECT_EQ(ReadBytes(course), ReadBytes(CourseFixture));
        EXPECT_FALSE(std::filesystem::exists(core::RoundJournalPathFor(course)));
    }
}

TEST(RoundsCommand, BadArgumentsAndFilesAreOneLineOnStandardError) {
    TempFolder folder;
    const std::string course = folder.file("links.crs");
    WriteBytes(course, ReadBytes(CourseFixture));
    // The cases are too few arguments, one extra argument, a missing CSV file and a missing course
    // file.
    const std::vector<std::vector<std::string>> importArguments = {
        {"--import-rounds", RoundsFixture},
        {"--import-rounds", RoundsFixture, course, "extra"},
        {"--import-rounds", folder.file("missing.csv"), course},
        {"--import-rounds", RoundsFixture, folder.file("missing.crs")},
    };
    for (const auto& arguments : importArguments) {
        std::ostringstream out, err;
        EXPECT_EQ(core::RunImportRoundsCommand(arguments, out, err), 2);
        EXPECT_EQ(out.str(), "");
        // Every error starts with the program-name prefix and fits on one line.
        EXPECT_EQ(err.str().rfind("tarnwick: ", 0), 0u);
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
    }
    CommandRun missing = Export(folder.file("missing.crs"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");

    // A course without journal exports the header alone.
    CommandRun empty = Export(course);
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, core::RoundsCsvHeader() + "\n");
}

TEST(RoundsCommand, RefusesToImportIntoACourseItsJournalNoLongerDescribes) {
    TempFolder folder;
    const std::string course = folder.file("links.crs");
    WriteBytes(course, ReadBytes(CourseFixture));
    ASSERT_EQ(Import(RoundsFixture, course).status, 0);
    ASSERT_EQ(Import(RoundsFixture, course).status, 0);
    // The course file goes back to its pre-journal bytes while the journal still lists six
    // imported rounds, so the two disagree.
    WriteBytes(course, ReadBytes(CourseFixture)); // restored from an old copy
    const std::string journal = ReadBytes(core::RoundJournalPathFor(course));
    CommandRun run = Import(RoundsFixture, course);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(ReadBytes(course), ReadBytes(CourseFixture));
    EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course)), journal);
    // The refusal names the command that starts a new history for this course path.
    EXPECT_NE(run.err.find("tarnwick --new-history " + course), std::string::npos) << run.err;
    // Its rounds are not taken for this course's either.
    CommandRun exported = Export(course);
    // Export refuses too, because the journal's rounds no longer belong to this course file.
    EXPECT_EQ(exported.status, 2);
    EXPECT_EQ(exported.out, "");
    EXPECT_EQ(exported.err.find('\n'), exported.err.size() - 1) << exported.err;
}

} // namespace

namespace {

TEST(RoundsCsv, TheExportIsNamedAfterTheCourseFile) {
    // Only the last extension is stripped, and that is matched without regard to case (.CRS). A
    // path with no extension, or one whose name is only ".crs", is kept whole, and an empty path
    // gives "course".
    const std::pair<const char*, const char*> cases[] = {
        {"/home/pat/Documents/links.crs", "links-rounds.csv"},
        {"links.crs", "links-rounds.csv"},
        {"/home/pat/old.links.CRS", "old.links-rounds.csv"},
        {"/home/pat/no extension", "no extension-rounds.csv"},
        {"/home/pat/.crs", ".crs-rounds.csv"},
        {"", "course-rounds.csv"},
    };
    for (const auto& [course, proposed] : cases)
        EXPECT_EQ(core::RoundsCsvFileName(course), proposed) << course;
}

} // namespace

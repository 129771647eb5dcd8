/*
 * Checks the printable statistics reports built from course fixtures. Each fixture is read with
 * LoadCourseFile and passed to BuildStatisticsReport or BuildHoleByHolePrintout. The resulting
 * PrintDocument is then compared with stored text, or inspected span by span for column, boldness,
 * font size and kept-together blocks. The helpers read fixtures and expected text from one stats
 * folder, and ExpectSameLines names the first differing line before a final whole-text check.
 * Further tests cover the no-rounds refusal check, the command-line report names and each
 * document's own name.
 */
#include "core/files/course_file.h"
#include "core/stats/statistics_reports.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using core::StatisticsReport;

// The root comes from the TARNWICK_FIXTURES macro given at build time; the trailing slash lets
// callers append a bare file name.
const std::string StatsFolder = std::string(TARNWICK_FIXTURES) + "/stats/";

// A load failure is recorded with EXPECT, not ASSERT, so the test goes on with whatever the course
// holds and its later comparisons fail as well.
core::CourseState LoadStatsFixture(const std::string& name) {
    core::CourseState course;
    core::FileResult result = core::LoadCourseFile(StatsFolder + name, course);
    EXPECT_TRUE(result.ok) << result.error;
    return course;
}

// Binary mode keeps the stored line endings, so the text is compared byte for byte with
// plainText(); a missing file gives an empty string after a failed expectation.
std::string ReadExpected(const std::string& name) {
    std::ifstream in(StatsFolder + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares line by line, so that a failure names the line.
void ExpectSameLines(const std::string& actual, const std::string& expected,
                     const std::string& name) {
    std::istringstream a(actual), e(expected);
    std::string actualLine, expectedLine;
    int number = 0;
    // Both streams advance one line per pass, so number is the 1-based line being compared.
    while (true) {
        bool moreActual = static_cast<bool>(std::getline(a, actualLine));
        bool moreExpected = static_cast<bool>(std::getline(e, expectedLine));
        ++number;
        if (!moreActual || !moreExpected) {
            EXPECT_EQ(moreActual, moreExpected) << name << ": lengths differ at line " << number;
            break;
        }
        EXPECT_EQ(actualLine, expectedLine) << name << " line " << number;
    }
    // The whole-text check also catches what getline hides, such as a final newline present on one
    // side only ("a\n" and "a" both read as one line "a").
    EXPECT_EQ(actual, expected) << name;
}

// The printed line that starts with a label at column 10.
std::string LineOf(const core::PrintDocument& doc, const std::string& label) {
    for (const core::PrintLine& line : doc.lines()) {
        std::string text = core::PrintDocument::plainLine(line);
        // rfind(..., 0) == 0 is a prefix test: nine spaces and then the label means the label
        // starts at column 10. Only the first matching line is returned.
        if (text.rfind(std::string(9, ' ') + label, 0) == 0)
            return text;
    }
    // This text matches no real line, so the caller's EXPECT_EQ fails and shows which label was
    // missing.
    return "(no line " + label + ")";
}

// Each case builds one report from one fixture and must reproduce its stored text exactly.
TEST(StatisticsReports, ReportsLineByLine) {
    struct Case {
        const char* fixture;
        StatisticsReport report;
        const char* expected;
    };
    const Case cases[] = {
        {"four_rounds.crs", StatisticsReport::General, "four_rounds.general.txt"},
        {"four_rounds.crs", StatisticsReport::AroundTheGreens, "four_rounds.greens.txt"},
        {"four_rounds.crs", StatisticsReport::Averages, "four_rounds.averages.txt"},
        {"four_rounds.crs", StatisticsReport::HoleByHole, "four_rounds.holes.txt"},
        // No fairway (par 3s only), no green in regulation, no penalty, no sand attempt.
        {"no_greens.crs", StatisticsReport::General, "no_greens.general.txt"},
        {"no_greens.crs", StatisticsReport::AroundTheGreens, "no_greens.greens.txt"},
        // No par 5; 0.95 putts per hole.
        {"no_par5.crs", StatisticsReport::Averages, "no_par5.averages.txt"},
        {"no_par5.crs", StatisticsReport::AroundTheGreens, "no_par5.greens.txt"},
    };
    for (const Case& c : cases) {
        core::PrintDocument doc =
            core::BuildStatisticsReport(LoadStatsFixture(c.fixture), c.report);
        // The builder must leave the document reporting ended() before its text is compared.
        EXPECT_TRUE(doc.ended()) << c.expected;
        ExpectSameLines(doc.plainText(), ReadExpected(c.expected), c.expected);
    }
}

TEST(StatisticsReports, HoleByHolePrintout) {
    core::PrintDocument doc = core::BuildHoleByHolePrintout(LoadStatsFixture("four_rounds.crs"));
    EXPECT_TRUE(doc.ended());
    ExpectSameLines(doc.plainText(), ReadExpected("four_rounds.printout.txt"),
                    "four_rounds.printout.txt");
}

// Overriding BogeysTotal after loading pins the layout: the label starts at column 10, the count
// at column 45, and a 12-character percentage field at column 57. 9 of 4 × 18 = 72 holes is
// 12.50%, padded with six spaces.
TEST(StatisticsReports, GeneralColumnsAndZones) {
    core::CourseState course = LoadStatsFixture("four_rounds.crs");
    course.BogeysTotal = 9; // 9 of 72 holes
    core::PrintDocument doc = core::BuildStatisticsReport(course, StatisticsReport::General);
    std::string label = "Total # of Bogeys:";
    std::string expected = std::string(9, ' ') + label;
    expected += std::string(44 - expected.size(), ' ') + "9";            // column 45
    expected += std::string(56 - expected.size(), ' ') + "      12.50%"; // zone at 57
    EXPECT_EQ(LineOf(doc, label), expected);
}

// The average is the total over the fixture's four rounds: 6 / 4 = 1.50 and 1 / 4 = 0.25, while
// zero prints as a bare "0" rather than "0.00".
TEST(StatisticsReports, Penalties) {
    struct Case {
        int penalties;
        const char* total;
        const char* average;
    };
    const Case cases[] = {{0, "0", "0"}, {6, "6", "1.50"}, {1, "1", "0.25"}};
    for (const Case& c : cases) {
        core::CourseState course = LoadStatsFixture("four_rounds.crs");
        course.PenaltyTotal = c.penalties;
        core::PrintDocument doc = core::BuildStatisticsReport(course, StatisticsReport::General);
        std::string total = LineOf(doc, "# of Penalty Strokes:");
        std::string average = LineOf(doc, "Avg. Penalties per Round:");
        // substr(44) takes everything from column 45 to the end, so it also checks that nothing
        // follows the value.
        EXPECT_EQ(total.substr(44), c.total) << c.penalties;
        EXPECT_EQ(average.substr(44), c.average) << c.penalties;
    }
}

// leadingLines counts the empty lines above each title. It is 5 for the general report, 4 for the
// greens and averages reports, and 2 for the hole-by-hole report.
TEST(StatisticsReports, TitlesAreLargeAndBold) {
    struct Case {
        StatisticsReport report;
        const char* title;
        size_t leadingLines;
        const char* firstBodyLabel;
    };
    const Case cases[] = {
        {StatisticsReport::General, "GENERAL STATISTICS", 5, "Number of Rounds Played:"},
        {StatisticsReport::AroundTheGreens, "AROUND THE GREEN", 4, "Putting Average Front 9:"},
        {StatisticsReport::Averages, "HOLE AVERAGES", 4, "Average Score Par 3's:"},
        {StatisticsReport::HoleByHole, "HOLE BY HOLE", 2, "Hole # 1"},
    };
    core::CourseState course = LoadStatsFixture("four_rounds.crs");
    for (const Case& c : cases) {
        core::PrintDocument doc = core::BuildStatisticsReport(course, c.report);
        const auto& lines = doc.lines();
        // Needed before lines[c.leadingLines] is read, so that a short document fails here instead
        // of indexing past the end.
        ASSERT_GT(lines.size(), c.leadingLines) << c.title;
        for (size_t i = 0; i < c.leadingLines; ++i)
            EXPECT_TRUE(lines[i].spans.empty()) << c.title << " line " << i + 1;
        const core::PrintLine& title = lines[c.leadingLines];
        ASSERT_EQ(title.spans.size(), 1u) << c.title;
        EXPECT_EQ(title.spans[0].text, c.title);
        EXPECT_EQ(title.spans[0].column, 10);
        EXPECT_TRUE(title.spans[0].bold);
        EXPECT_EQ(title.spans[0].fontSize, 12);
        bool bodyFound = false;
        for (const core::PrintLine& line : lines) {
            // Matches only a prefix of the line's first span, so a label followed by padding or a
            // value still counts.
            if (!line.spans.empty() && line.spans[0].text.rfind(c.firstBodyLabel, 0) == 0) {
                EXPECT_FALSE(line.spans[0].bold) << c.title;
                EXPECT_EQ(line.spans[0].fontSize, 12) << c.title;
                bodyFound = true;
                break;
            }
        }
        EXPECT_TRUE(bodyFound) << c.title;
    }
}

TEST(StatisticsReports, RankingHeadingsAreBoldInBothHoleReports) {
    core::CourseState course = LoadStatsFixture("four_rounds.crs");
    const core::PrintDocument documents[] = {
        core::BuildStatisticsReport(course, StatisticsReport::HoleByHole),
        core::BuildHoleByHolePrintout(course)};
    for (const core::PrintDocument& doc : documents) {
        // Every span equal to either heading is counted, so a heading that appears twice or is
        // missing also breaks the count of 2.
        int boldHeadings = 0;
        for (const core::PrintLine& line : doc.lines())
            for (const core::PrintSpan& span : line.spans)
                if (span.text == "HOLES BEST TO WORST" || span.text == "Hole   Hdcp  Plus/Minus") {
                    EXPECT_TRUE(span.bold) << span.text;
                    ++boldHeadings;
                }
        EXPECT_EQ(boldHeadings, 2);
    }
    // The window's printout keeps the printer's own size.
    core::PrintDocument printout = core::BuildHoleByHolePrintout(course);
    for (const core::PrintLine& line : printout.lines())
        for (const core::PrintSpan& span : line.spans)
            EXPECT_EQ(span.fontSize, 0) << span.text;
}

// Each table goes on one page with its heading: the hole table from its column heading
// to hole 18, the ranking from "HOLES BEST TO WORST" to its 18th row.
TEST(StatisticsReports, HoleTablesAreKeptWithTheirHeadings) {
    // A line with keptWithNext > 0 opens a block, and lines[i + keptWithNext] is the last line
    // held on the same page.
    core::CourseState course = LoadStatsFixture("four_rounds.crs");
    const core::PrintDocument documents[] = {
        core::BuildStatisticsReport(course, StatisticsReport::HoleByHole),
        core::BuildHoleByHolePrintout(course)};
    for (const core::PrintDocument& doc : documents) {
        const std::vector<core::PrintLine>& lines = doc.lines();
        std::vector<std::pair<std::string, std::string>> blocks;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].keptWithNext > 0)
                blocks.emplace_back(
                    core::PrintDocument::plainLine(lines[i]),
                    core::PrintDocument::plainLine(
                        lines[i + static_cast<std::size_t>(lines[i].keptWithNext)]));
        // Each document must have exactly two blocks: the hole table, whose heading contains
        // "DblEag", and then the ranking.
        ASSERT_EQ(blocks.size(), 2u) << doc.name();
        EXPECT_NE(blocks[0].first.find("DblEag"), std::string::npos);
        EXPECT_NE(blocks[0].second.find("Hole #18"), std::string::npos) << blocks[0].second;
        EXPECT_EQ(blocks[1].first, std::string(9, ' ') + "HOLES BEST TO WORST");
        // The last row of the ranking: hole, hole handicap and its figure.
        EXPECT_EQ(blocks[1].second, core::PrintDocument::plainLine(lines.back())) << doc.name();
    }
}

// With rounds present there is something to report; zeroing GamesRecorded alone is enough to
// refuse.
TEST(StatisticsReports, RefuseWithoutRounds) {
    core::CourseState course = LoadStatsFixture("four_rounds.crs");
    EXPECT_TRUE(core::HasScoresToReport(course));
    course.GamesRecorded = 0;
    EXPECT_FALSE(core::HasScoresToReport(course));
}

// Names are case-sensitive: "General" and the empty string both give nullopt.
TEST(StatisticsReports, CommandLineNames) {
    EXPECT_EQ(core::StatisticsReportFromName("general"), StatisticsReport::General);
    EXPECT_EQ(core::StatisticsReportFromName("greens"), StatisticsReport::AroundTheGreens);
    EXPECT_EQ(core::StatisticsReportFromName("averages"), StatisticsReport::Averages);
    EXPECT_EQ(core::StatisticsReportFromName("holes"), StatisticsReport::HoleByHole);
    EXPECT_EQ(core::StatisticsReportFromName("General"), std::nullopt);
    EXPECT_EQ(core::StatisticsReportFromName(""), std::nullopt);
}

} // namespace

namespace {

// Each printed document names itself, so that a print queue or a PDF shows what it is.
TEST(StatisticsReports, EveryDocumentCarriesItsName) {
    // Each name is "Tarnwick - <report title> - <course name>". The window printout has its own
    // title, with a lower-case "by".
    core::CourseState course = LoadStatsFixture("four_rounds.crs");
    course.CourseName = "Tarnwick Links";
    const std::pair<StatisticsReport, const char*> reports[] = {
        {StatisticsReport::General, "Tarnwick - General Statistics Report - Tarnwick Links"},
        {StatisticsReport::AroundTheGreens, "Tarnwick - Around the Greens Report - Tarnwick Links"},
        {StatisticsReport::Averages, "Tarnwick - Averages Report - Tarnwick Links"},
        {StatisticsReport::HoleByHole, "Tarnwick - Hole By Hole Report - Tarnwick Links"},
    };
    for (const auto& [report, name] : reports)
        EXPECT_EQ(core::BuildStatisticsReport(course, report).name(), name);
    EXPECT_EQ(core::BuildHoleByHolePrintout(course).name(),
              "Tarnwick - Hole by Hole Statistics - Tarnwick Links");
}

} // namespace

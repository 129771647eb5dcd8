/*
 * Tests the printed scorecard. ScorecardDocument takes a course, a round, the figures
 * ComputeRoundFigures derives from them and an optional ScorecardInfo, and builds a PrintDocument
 * whose plain text the tests split into lines and compare with fixed text. Helpers make a course
 * of 380-yard holes from any set of pars and a round from score and putt arrays; Print also checks
 * that the document ended. Tests cover the fixed 43-line body, bold spans, the lines printed when
 * a figure has no base, the optional partner, weather and tournament sections chosen by the Given
 * flags, wide scores and the document name.
 */
#include "core/base/day_number.h"
#include "core/entry/scorecard.h"
#include "core/files/course_file.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Holes = std::array<int, 18>;

constexpr Holes Pars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};

// Every hole is 380 yards and no rating or date is set; only the pars vary, and they decide the
// averages, fairways and greens.
core::CourseState Course(const Holes& pars) {
    core::CourseState c;
    c.PlayerName = "Pat Golfer";
    c.CourseName = "Tarnwick Links";
    c.TeeName = "White";
    for (int h = 1; h <= 18; ++h) {
        c.HolePar[h] = pars[h - 1];
        c.HoleYards[h] = 380;
    }
    // The length classes read the pars and yards, so this call comes after the loop.
    core::ComputeLengthClasses(c);
    return c;
}

core::ScorecardRound Round(const Holes& scores, const Holes& putts) {
    core::ScorecardRound r;
    for (int h = 1; h <= 18; ++h) {
        r.HoleScore[h] = scores[h - 1];
        r.HolePutts[h] = putts[h - 1];
    }
    r.EntryDate = core::DayNumberFromDate(1996, 3, 5);
    return r;
}

// Front 40, back 43, five greens in regulation.
core::ScorecardRound KnownRound() {
    // The same round as the folding tests: front 40, back 43, 32 putts, one chip-in on hole 15.
    core::ScorecardRound r = Round({4, 5, 3, 6, 4, 6, 2, 5, 5, 5, 4, 4, 7, 5, 4, 3, 6, 5},
                                   {2, 2, 2, 2, 1, 3, 1, 2, 2, 2, 2, 2, 3, 1, 0, 1, 2, 2});
    r.RoundFairways = 9;
    r.RoundPenalties = 2;
    r.RoundSandSaves = 1;
    return r;
}

std::vector<std::string> Lines(const core::PrintDocument& doc) {
    std::vector<std::string> lines;
    // getline strips each newline, so the entries hold lines without their ends.
    std::istringstream in(doc.plainText());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Print(const core::CourseState& course, const core::ScorecardRound& round,
                               const core::ScorecardInfo& info = {}) {
    core::PrintDocument doc =
        core::ScorecardDocument(course, round, core::ComputeRoundFigures(course, round), info);
    // Every test that prints through this helper also checks that the document ended.
    EXPECT_TRUE(doc.ended());
    return Lines(doc);
}

const std::string M(9, ' '); // the left margin: text starts in column 10

TEST(Scorecard, PrintsAKnownRoundColumnForColumn) {
    // Greens are 5/18 = 27.8%; result classes are out of 18 holes, written with two digits (1/18
    // as 05.6%); fairways are 9 of the 14 par-4 and par-5 holes = 64.3%; green putts average 9/5 =
    // 1.80 and par 4s 47/10 = 4.70.
    const std::vector<std::string> expected = {
        "'",
        "",
        "",
        "",
        M + "Scorecard for Pat Golfer",
        M + "Course: Tarnwick Links",
        M + "Tee: White",
        "",
        M + "March 05, 1996",
        "",
        "",
        M + "FRONT 9",
        M + "Hole:   1   2   3   4   5   6   7   8   9  Out",
        M + "Score:  4   5   3   6   4   6   2   5   5   40",
        M + "Putts:  2   2   2   2   1   3   1   2   2   17",
        "",
        M + "BACK 9",
        M + "Hole:  10  11  12  13  14  15  16  17  18   In  Total",
        M + "Score:  5   4   4   7   5   4   3   6   5   43   83",
        M + "Putts:  2   2   2   3   1   0   1   2   2   15   32",
        "",
        "",
        M + "One Putt Greens:                4",
        M + "Two Putt Greens:               11",
        M + "Three or more Putt Greens:      2",
        M + "Greens in Regulation:           5   27.8%",
        M + "Avg. Putts (Greens in Reg.): 1.80",
        "",
        M + "Average on Par 3's:          3.00",
        M + "Average on Par 4's:          4.70",
        M + "Average on Par 5's:          6.00",
        M + "Chip In's:                      1",
        M + "Sand Saves:                     1",
        "",
        M + "Total Double Eagles:            0   00.0%",
        M + "Total Eagles:                   0   00.0%",
        M + "Total Birdies:                  1   05.6%",
        M + "Total Pars:                     7   38.9%",
        M + "Total Bogeys:                   8   44.4%",
        M + "Total Others:                   2   11.1%",
        "",
        M + "Fairways in Regulation:         9   64.3%",
        M + "Penalty Strokes:                2",
    };
    EXPECT_EQ(Print(Course(Pars), KnownRound()), expected);
}

TEST(Scorecard, OnlyTheHeadingIsBold) {
    core::CourseState course = Course(Pars);
    core::ScorecardRound round = KnownRound();
    core::PrintDocument doc =
        core::ScorecardDocument(course, round, core::ComputeRoundFigures(course, round), {});
    const auto& lines = doc.lines();
    for (size_t i = 0; i < lines.size(); ++i)
        for (const core::PrintSpan& span : lines[i].spans)
            EXPECT_EQ(span.bold, i >= 4 && i <= 8) << "line " << i + 1;
}

TEST(Scorecard, ARoundWithoutAParOfAKindPrintsTheFixedLine) {
    // A par 68 of only par 3s and 4s: no par 5 to average.
    const Holes pars = {4, 4, 3, 4, 4, 4, 3, 4, 4, 4, 3, 4, 4, 4, 4, 3, 4, 4};
    Holes putts;
    putts.fill(2);
    std::vector<std::string> lines = Print(Course(pars), Round(pars, putts));
    EXPECT_EQ(lines[28], M + "Average on Par 3's:          3.00");
    EXPECT_EQ(lines[29], M + "Average on Par 4's:          4.00");
    // With no par 5 the line holds a fixed " 0.00", one column further right than a computed
    // average.
    EXPECT_EQ(lines[30], M + "Average on Par 5's:           0.00");
    // Par scores with 2 putts reach every green in par minus 2, so 18 of 18.
    EXPECT_EQ(lines[25], M + "Greens in Regulation:          18  100.0%");
    EXPECT_EQ(lines[26], M + "Avg. Putts (Greens in Reg.): 2.00");
}

TEST(Scorecard, NoGreenInRegulationLeavesTheAverageEmpty) {
    // A bogey on every hole with 2 putts reaches each green one stroke late, so there are no
    // greens and the average is left empty.
    Holes bogeys = Pars;
    for (int& s : bogeys)
        s += 1;
    Holes putts;
    putts.fill(2);
    std::vector<std::string> lines = Print(Course(Pars), Round(bogeys, putts));
    EXPECT_EQ(lines[25], M + "Greens in Regulation:           0   00.0%");
    EXPECT_EQ(lines[26], M + "Avg. Putts (Greens in Reg.): ");
}

TEST(Scorecard, ACourseWithoutFairwaysPrintsNoFairwayPercentage) {
    Holes threes;
    threes.fill(3);
    core::CourseState course = Course(threes);
    // All par 3s leave no fairway to hit, so the line ends after the count with no percentage.
    ASSERT_EQ(course.FairwaysPerRound, 0);
    std::vector<std::string> lines = Print(course, Round(threes, threes));
    EXPECT_EQ(lines[41], M + "Fairways in Regulation:         0");
}

TEST(Scorecard, EndsAfterThePenaltiesWithNothingOptionalGiven) {
    core::ScorecardInfo info;
    info.PlayingPartner1 = "Sam"; // typed for an earlier card, not asked for now
    info.WeatherConditions = "Windy";
    std::vector<std::string> lines = Print(Course(Pars), KnownRound(), info);
    // 43 lines is the fixed body; with every Given flag off, nothing is added.
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines.back(), M + "Penalty Strokes:                2");
}

TEST(Scorecard, AddsTheOptionalSectionsThatWereGiven) {
    core::ScorecardInfo info;
    info.PlayingPartner1 = "Sam";
    // An empty second partner is left out of the partner line.
    info.PlayingPartner2 = "";
    info.PlayingPartner3 = "Lee";
    info.WeatherConditions = "Windy, 12 C";
    info.TournamentName = "Club Medal";
    info.TournamentResult = "3rd";
    struct Case {
        const char* name;
        int partners, weather, tournament;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {"all three",
         1,
         1,
         1,
         {"", M + "Playing Partners:", M + "Sam    Lee", "", M + "Weather:  Windy, 12 C", "",
          M + "Tournament Name:  Club Medal", M + "Result:           3rd"}},
        {"weather only", 0, 1, 0, {"", M + "Weather:  Windy, 12 C"}},
        {"tournament only",
         0,
         0,
         1,
         {"", M + "Tournament Name:  Club Medal", M + "Result:           3rd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::ScorecardInfo given = info;
        // The flags are ints, and 1 turns a section on.
        given.PartnersGiven = c.partners;
        given.WeatherGiven = c.weather;
        given.TournamentGiven = c.tournament;
        std::vector<std::string> lines = Print(Course(Pars), KnownRound(), given);
        // The optional sections follow the 43-line body, each one after a blank line.
        ASSERT_EQ(lines.size(), 43 + c.tail.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 43, lines.end()), c.tail);
    }
}

TEST(Scorecard, AResultWithoutANamePrintsAnEmptyName) {
    core::ScorecardInfo info;
    info.TournamentResult = "Won";
    info.TournamentGiven = 1;
    std::vector<std::string> lines = Print(Course(Pars), KnownRound(), info);
    // 46 is 43 plus a blank line, the name and the result; a result alone still prints an empty
    // name line.
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(lines[44], M + "Tournament Name:  ");
    EXPECT_EQ(lines[45], M + "Result:           Won");
}

TEST(Scorecard, FlagsAreOffAfterPrinting) {
    core::ScorecardInfo info;
    info.PartnersGiven = 1;
    info.WeatherGiven = 1;
    info.TournamentGiven = 1;
    info.TournamentName = "Club Medal";
    // Clears the three Given flags and keeps the typed texts.
    core::ResetScorecardFlags(info);
    EXPECT_EQ(info.PartnersGiven + info.WeatherGiven + info.TournamentGiven, 0);
    EXPECT_EQ(info.TournamentName, "Club Medal"); // the texts stay for the next card
}

TEST(Scorecard, WideScoresKeepTheirColumns) {
    Holes scores = Pars;
    // Index 0 is hole 1, and index 9 is hole 10.
    scores[0] = 12;
    scores[9] = 15;
    Holes putts;
    putts.fill(2);
    std::vector<std::string> lines = Print(Course(Pars), Round(scores, putts));
    // A two-digit score takes its column's leading space, so the later columns stay put: front 12
    // + 32 = 44, back 15 + 32 = 47, total 91.
    EXPECT_EQ(lines[13], M + "Score: 12   4   3   5   4   4   3   4   5   44");
    EXPECT_EQ(lines[18], M + "Score: 15   3   4   5   4   4   3   5   4   47   91");
}

} // namespace

namespace {

// A PDF of a card is named after the document: two rounds give two names.
TEST(Scorecard, TheDocumentIsNamedWithTheRoundsDate) {
    core::ScorecardRound round = KnownRound();
    const core::CourseState course = Course(Pars);
    // The document is built from round on each call, so the date change below shows up in the
    // name.
    auto name = [&] {
        return core::ScorecardDocument(course, round, core::ComputeRoundFigures(course, round), {})
            .name();
    };
    EXPECT_EQ(name(), "Tarnwick - Scorecard - Tarnwick Links - 1996-03-05");
    // Day numbers add as days: 5 March plus 27 days is 1 April.
    round.EntryDate += 27;
    EXPECT_EQ(name(), "Tarnwick - Scorecard - Tarnwick Links - 1996-04-01");
}

} // namespace

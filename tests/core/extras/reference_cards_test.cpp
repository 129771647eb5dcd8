/*
 * Tests the built-in majors and awards reference tables and the parsers behind them.
 * ParseMajorsTable and ParseAwardsTable take CSV text and return a table whose years map holds
 * each accepted year and whose problems list holds one message per rejected row. BuiltInMajors and
 * BuiltInAwards give the tables read from the embedded data, and FindMajorsYear and FindAwardsYear
 * look up a single year, returning null outside the covered range. Further tests pin the field
 * widths, the splitting of runner-up names and the text form of money leaders.
 */
#include "core/extras/reference_cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::Major;

// The four tournaments a majors row is indexed by; looping over them visits every cell of a year.
constexpr Major AllMajors[] = {Major::Masters, Major::BritishOpen, Major::UsOpen, Major::Pga};

TEST(ReferenceCardsMajors, EveryYearFrom1860To1995ReadsOnceWithoutProblems) {
    const core::MajorsTable& table = core::BuiltInMajors();
    // gtest evaluates a streamed message only when the check fails, so front() is reached only
    // when problems holds at least one entry.
    EXPECT_TRUE(table.problems.empty()) << table.problems.front();
    std::vector<int> years;
    for (const auto& [year, row] : table.years) {
        // Each row carries its own year, which must agree with the key it is stored under.
        EXPECT_EQ(row.year, year);
        years.push_back(year);
    }
    std::vector<int> expected;
    for (int y = core::FirstMajorsYear; y <= core::LastMajorsYear; ++y)
        expected.push_back(y);
    // Comparing with the full ascending list catches a gap, a repeated year or a stray key in a
    // single check.
    EXPECT_EQ(years, expected);
    // 1995 - 1860 + 1 = 136, so this also pins the two range constants.
    EXPECT_EQ(years.size(), 136u);
}

TEST(ReferenceCardsMajors, EveryFieldFitsAndEmptyEventsHaveNoOtherText) {
    for (const auto& [year, row] : core::BuiltInMajors().years) {
        for (Major m : AllMajors) {
            const core::MajorResult& r = row[m];
            SCOPED_TRACE(std::to_string(year) + " tournament " + std::to_string(int(m)));
            // Even a year without the event has a winner text: the NoTournament marker.
            EXPECT_FALSE(r.winner.empty());
            EXPECT_LE(r.winner.size(), core::MajorNameLength);
            EXPECT_LE(r.scoreOrCourse.size(), core::MajorCourseLength);
            EXPECT_LE(r.runnerUp.size(), core::MajorRunnerUpLength);
            // A missing event is the marker alone, with both other fields empty.
            if (r.winner == core::NoTournament) {
                EXPECT_EQ(r.scoreOrCourse, "");
                EXPECT_EQ(r.runnerUp, "");
                continue;
            }
            EXPECT_FALSE(r.scoreOrCourse.empty());
            // For the Masters the middle field must be exactly three digits, a score, where the
            // other events hold a course.
            if (m == Major::Masters) {
                EXPECT_EQ(r.scoreOrCourse.size(), 3u);
                EXPECT_EQ(r.scoreOrCourse.find_first_not_of("0123456789"), std::string::npos);
            }
            // Each runner-up is a name that fits one line of the three-line field.
            std::vector<std::string> names = core::RunnerUpNames(r.runnerUp);
            // A played event names one to three runners-up, one per line of the field.
            EXPECT_GE(names.size(), 1u);
            EXPECT_LE(names.size(), 3u);
            for (const std::string& name : names)
                EXPECT_LE(name.size(), core::MajorNameLength) << name;
        }
    }
}

TEST(ReferenceCardsMajors, YearsWithoutTheEventAreCountedPerTournament) {
    // Indexed by int(m), so every enumerator's value must be below MajorCount.
    std::array<int, core::MajorCount> counts{};
    for (const auto& [year, row] : core::BuiltInMajors().years)
        for (Major m : AllMajors)
            counts[int(m)] += row[m].winner == core::NoTournament;
    // Out of 136 years: for example, 77 empty Masters years leave 59 with a winner.
    EXPECT_EQ(counts[int(Major::Masters)], 77);
    EXPECT_EQ(counts[int(Major::BritishOpen)], 12);
    EXPECT_EQ(counts[int(Major::UsOpen)], 41);
    EXPECT_EQ(counts[int(Major::Pga)], 59);
}

TEST(ReferenceCardsMajors, In1860OnlyTheBritishOpenWasPlayed) {
    const core::MajorsYear* row = core::FindMajorsYear(1860);
    ASSERT_NE(row, nullptr);
    for (Major m : {Major::Masters, Major::UsOpen, Major::Pga}) {
        // Checked against the literal as well, which pins the exact text of the NoTournament
        // marker.
        EXPECT_EQ((*row)[m].winner, "No Tournament");
        EXPECT_EQ((*row)[m].scoreOrCourse, "");
        EXPECT_EQ((*row)[m].runnerUp, "");
    }
    const core::MajorResult& open = (*row)[Major::BritishOpen];
    EXPECT_EQ(open.winner, "Willie Park Sr.");
    EXPECT_EQ(open.scoreOrCourse, "Prestwick");
    EXPECT_EQ(open.runnerUp, "Tom Morris Sr.");
    // The years just outside the range give null rather than an empty row.
    EXPECT_EQ(core::FindMajorsYear(1859), nullptr);
    EXPECT_EQ(core::FindMajorsYear(1996), nullptr);
}

TEST(ReferenceCardsMajors, RunnerUpNamesAreSplitAtRunsOfBlanks) {
    struct Case {
        std::string text;
        std::vector<std::string> names;
    };
    // A single blank stays inside a name and two or more blanks separate names, so a suffix such
    // as "Sr." stays with its name; leading and trailing blanks give no empty names, and empty
    // text gives no names at all.
    const Case cases[] = {
        {"", {}},
        {"Tom Morris Sr.", {"Tom Morris Sr."}},
        {"Billy Casper         George Knudson       Tom Weiskopf",
         {"Billy Casper", "George Knudson", "Tom Weiskopf"}},
        {"Jack Burke Sr.  Leo Diegel", {"Jack Burke Sr.", "Leo Diegel"}},
        {"  Ray Floyd   ", {"Ray Floyd"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::RunnerUpNames(c.text), c.names) << c.text;
}

TEST(ReferenceCardsMajors, UnreadableRowsAreReportedAndTheirYearLeftOut) {
    const std::string header = "year,tournament,winner,score_or_course,runner_up\n";
    // A complete year: one row for each of the four tournaments.
    const std::string full1900 = "1900,The Masters,No Tournament,,\n"
                                 "1900,British Open,J.H. Taylor,St Andrews,Harry Vardon\n"
                                 "1900,US Open,Harry Vardon,Chicago GC,J.H. Taylor\n"
                                 "1900,PGA Championship,No Tournament,,\n";
    struct Case {
        const char* what;
        std::string extra;
    };
    // Each extra line spoils 1901 in its own way; the whole of 1901 must be dropped while 1900
    // survives. The first case gives 1901 only one of its four rows.
    const Case cases[] = {
        {"missing tournament", "1901,The Masters,No Tournament,,\n"},
        {"unknown tournament", "1901,Ryder Cup,USA,,\n"},
        {"wrong field count", "1901,The Masters,No Tournament\n"},
        {"bad year", "19x1,The Masters,No Tournament,,\n"},
    };
    for (const Case& c : cases) {
        core::MajorsTable table = core::ParseMajorsTable(header + full1900 + c.extra);
        EXPECT_FALSE(table.problems.empty()) << c.what;
        // Exactly one year remains, and it is 1900.
        EXPECT_EQ(table.years.size(), 1u) << c.what;
        EXPECT_EQ(table.years.count(1900), 1u) << c.what;
    }
    // A second US Open row for 1900 is reported as one problem.
    core::MajorsTable twice =
        core::ParseMajorsTable(header + full1900 + "1900,US Open,Someone Else,Elsewhere,\n");
    EXPECT_EQ(twice.problems.size(), 1u);
    // The first row read is kept; the later duplicate does not overwrite it.
    EXPECT_EQ(twice.years.at(1900)[Major::UsOpen].winner, "Harry Vardon");
}

TEST(ReferenceCardsAwards, EveryYearFrom1941To1995ReadsOnceAndEveryFieldFits) {
    const core::AwardsTable& table = core::BuiltInAwards();
    EXPECT_TRUE(table.problems.empty()) << table.problems.front();
    std::vector<int> years;
    for (const auto& [year, row] : table.years) {
        EXPECT_EQ(row.year, year);
        years.push_back(year);
        // Every text field, the formatted money leaders included, must fit within
        // AwardFieldLength.
        for (const std::string* field :
             {&row.pgaPlayerOfYear, &row.lpgaPlayerOfYear, &row.pgaMoneyLeader,
              &row.lpgaMoneyLeader, &row.seniorMoneyLeader, &row.vardonTrophy, &row.vareTrophy})
            EXPECT_LE(field->size(), core::AwardFieldLength) << year << " " << *field;
    }
    std::vector<int> expected;
    for (int y = core::FirstAwardsYear; y <= core::LastAwardsYear; ++y)
        expected.push_back(y);
    // The years must run from FirstAwardsYear to LastAwardsYear with no gap or repeat.
    EXPECT_EQ(years, expected);
}

TEST(ReferenceCardsAwards, In1941OnlyHoganHeldAnAward) {
    const core::AwardsYear* row = core::FindAwardsYear(1941);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->pgaPlayerOfYear, "No Award");
    EXPECT_EQ(row->lpgaPlayerOfYear, "No Award");
    // The money leader is stored already formatted: name, two blanks, then the comma-grouped
    // dollar amount.
    EXPECT_EQ(row->pgaMoneyLeader, "Ben Hogan  $18,358");
    EXPECT_EQ(row->lpgaMoneyLeader, "No Award");
    EXPECT_EQ(row->seniorMoneyLeader, "No Award");
    EXPECT_EQ(row->vardonTrophy, "Ben Hogan");
    EXPECT_EQ(row->vareTrophy, "No Award");
    // The years just outside the range give null.
    EXPECT_EQ(core::FindAwardsYear(1940), nullptr);
    EXPECT_EQ(core::FindAwardsYear(1996), nullptr);
}

TEST(ReferenceCardsAwards, MoneyLeadersShowNameTwoBlanksAndTheAmount) {
    struct Case {
        const char* name;
        const char* amount;
        const char* shown;
    };
    // Digits are grouped in threes from the right, so 1654959 becomes $1,654,959 while 999 stays
    // $999; an empty amount leaves the name alone, which lets NoAward and an empty name pass
    // through unchanged.
    const Case cases[] = {
        {"Ben Hogan", "18358", "Ben Hogan  $18,358"},
        {"Don January", "44100", "Don January  $44,100"},
        {"Frank Beard", "164707", "Frank Beard  $164,707"},
        {"Greg Norman", "1654959", "Greg Norman  $1,654,959"},
        {"Chi Chi Rodriguez", "509145", "Chi Chi Rodriguez  $509,145"},
        {"Someone", "999", "Someone  $999"},
        {"Someone", "1000", "Someone  $1,000"},
        {"Babe Zaharias", "", "Babe Zaharias"}, // holder known, amount not confirmed
        {"No Award", "", "No Award"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::MoneyLeaderText(c.name, c.amount), c.shown) << c.name << " " << c.amount;
    // The table carries the same forms.
    EXPECT_EQ(core::FindAwardsYear(1995)->pgaMoneyLeader, "Greg Norman  $1,654,959");
    // An entry whose amount is empty keeps just the name.
    EXPECT_EQ(core::FindAwardsYear(1951)->lpgaMoneyLeader, "Babe Zaharias");
    EXPECT_EQ(core::FindAwardsYear(1987)->seniorMoneyLeader, "Chi Chi Rodriguez  $509,145");
}

TEST(ReferenceCardsAwards, NoAwardCountsFollowTheRecord) {
    int pgaPlayer = 0, lpgaPlayer = 0, lpgaMoney = 0, seniorMoney = 0, vardon = 0, vare = 0;
    for (const auto& [year, row] : core::BuiltInAwards().years) {
        // Each comparison adds 1 for every year in which that award reads NoAward.
        pgaPlayer += row.pgaPlayerOfYear == core::NoAward;
        lpgaPlayer += row.lpgaPlayerOfYear == core::NoAward;
        lpgaMoney += row.lpgaMoneyLeader == core::NoAward;
        seniorMoney += row.seniorMoneyLeader == core::NoAward;
        vardon += row.vardonTrophy == core::NoAward;
        vare += row.vareTrophy == core::NoAward;
    }
    // These totals are counted over the 55 years of the table.
    EXPECT_EQ(pgaPlayer, 8);
    EXPECT_EQ(lpgaPlayer, 25);
    EXPECT_EQ(lpgaMoney, 9); // the LPGA money list starts in 1950
    EXPECT_EQ(seniorMoney, 39);
    EXPECT_EQ(vardon, 5); // Hogan's 1941 trophy is kept
    EXPECT_EQ(vare, 12);
}

TEST(ReferenceCardsAwards, UnreadableRowsAreReportedAndLeftOut) {
    const std::string header =
        "year,pga_player_of_year,lpga_player_of_year,pga_money_leader,pga_money_amount,"
        "lpga_money_leader,lpga_money_amount,senior_money_leader,senior_money_amount,"
        "vardon_trophy,vare_trophy\n";
    const std::string good = "1950,Ben Hogan,No Award,Sam Snead,35759,Babe Zaharias,14800,No "
                             "Award,,Sam Snead,No Award\n";
    // Each bad row must add exactly one problem and be dropped whole; in the last case the
    // repeated 1950 loses to the row read first.
    const char* bad[] = {
        "1951,A,B,C,12x4,D,,No Award,,E,F\n",        // amount not digits
        "1951,A,B,No Award,1000,D,,No Award,,E,F\n", // amount without a holder
        "1951,A,B,,1000,D,,No Award,,E,F\n",         // amount without a name
        "1951,A,B,C,1000,D\n",                       // short row
        "1950,A,B,C,1000,D,,No Award,,E,F\n",        // year twice
    };
    for (const char* line : bad) {
        core::AwardsTable table = core::ParseAwardsTable(header + good + line);
        EXPECT_EQ(table.problems.size(), 1u) << line;
        ASSERT_EQ(table.years.size(), 1u) << line;
        // The surviving 1950 row is the good one, not the later duplicate.
        EXPECT_EQ(table.years.at(1950).pgaPlayerOfYear, "Ben Hogan") << line;
    }
    // A header with other column names is itself reported, even when a good row follows it.
    EXPECT_FALSE(core::ParseAwardsTable("year,something\n" + good).problems.empty());
}

} // namespace

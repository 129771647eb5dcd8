/*
 * Checks ParseHandicapRoundsCsv and the writers HandicapRoundsCsv and HandicapJournalRow. Parsing
 * returns a variant that holds either the rounds or one error naming the file, line and column.
 * The header must be the first line, and both the earlier eight-column header and the ten-column
 * one that adds holes and PCC are read. Empty optional columns take defaults, values go through
 * the same range checks and messages as the entry boxes, and written rounds must parse back equal
 * to the ones written.
 */
#include "core/base/day_number.h"
#include "core/handicap/handicap_rounds_csv.h"

#include <gtest/gtest.h>

namespace {

// Files written before nine-hole rounds and the PCC read as they always did.
const std::string Header(core::EarlierHandicapRoundsHeader);
const std::string NewHeader(core::HandicapRoundsHeader);

TEST(HandicapRoundsCsv, RowsTakeTheDefaultsAndChecksOfSaveDifferential) {
    // Row 1 leaves the ratings, gross score, WHS score and par empty and ends in \n, while row 2
    // fills every column and ends in \r\n, which must also be accepted.
    auto parsed = core::ParseHandicapRoundsCsv(Header + "\n2024-05-01,85.7,,,0,,,\n"
                                                        "2024-05-02,90,70.46,125,1,93,88,72\r\n",
                                               "rounds.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::SavedHandicapRound>>(parsed))
        << std::get<std::string>(parsed);
    const auto& rounds = std::get<std::vector<core::SavedHandicapRound>>(parsed);
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0].date, core::DayNumberFromDate(2024, 5, 1));
    EXPECT_EQ(rounds[0].adjustedScore, 85); // the fraction dropped
    // Empty ratings take 72 and 113, the same defaults as empty rating boxes.
    EXPECT_EQ(rounds[0].courseRating, 72.0f);
    EXPECT_EQ(rounds[0].slopeRating, 113.0f);
    EXPECT_FALSE(rounds[0].tournament);
    EXPECT_EQ(rounds[0].whsAdjustedScore, 85); // empty: the adjusted score
    EXPECT_FALSE(rounds[0].grossScore);
    EXPECT_FALSE(rounds[0].par);
    EXPECT_EQ(rounds[1].courseRating, 70.5f); // one decimal, as the rating box keeps it
    EXPECT_TRUE(rounds[1].tournament);
    EXPECT_EQ(rounds[1].grossScore, 93);
    EXPECT_EQ(rounds[1].whsAdjustedScore, 88);
    EXPECT_EQ(rounds[1].par, 72);

    // Written out and read again, the rounds are the same.
    auto again = core::ParseHandicapRoundsCsv(core::HandicapRoundsCsv(rounds), "again.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::SavedHandicapRound>>(again));
    EXPECT_EQ(std::get<std::vector<core::SavedHandicapRound>>(again), rounds);
}

TEST(HandicapRoundsCsv, ARefusedRowNamesItsLineAndColumn) {
    struct Case {
        std::string row;
        std::string message;
    };
    const Case cases[] = {
        {"05/01/2024,85,72,113,0,,,",
         "r.csv line 3, column 1 (date): \"05/01/2024\" is not a date yyyy-mm-dd"},
        {"2023-02-30,85,72,113,0,,,",
         "r.csv line 3, column 1 (date): \"2023-02-30\" is not a date yyyy-mm-dd"},
        {"2024-05-01,abc,72,113,0,,,",
         "r.csv line 3, column 2 (adjusted_score): the adjusted score is not a number"},
        {"2024-05-01,200,72,113,0,,,", "r.csv line 3, column 2 (adjusted_score): Your score of "
                                       " 200 is outside the scope of this program. Please verify!"},
        {"2024-05-01,85,100,113,0,,,",
         "r.csv line 3, column 3 (course_rating): The Rating of  100 is invalid. Please verify!"},
        {"2024-05-01,85,72x,113,0,,,",
         "r.csv line 3, column 3 (course_rating): the course_rating is not a number"},
        {"2024-05-01,85,72,151,0,,,",
         "r.csv line 3, column 4 (slope_rating): The Slope Rating of  151 is invalid. Please "
         "verify!"},
        {"2024-05-01,85,72,113,yes,,,",
         "r.csv line 3, column 5 (tournament): the tournament flag must be 0 or 1"},
        {"2024-05-01,85,72,113,1,x,,",
         "r.csv line 3, column 6 (gross_score): the gross score is not a number"},
        {"2024-05-01,85,72,113,0,,0,", "r.csv line 3, column 7 (whs_adjusted_score): the WHS "
                                       "adjusted score must be a number from 1 to 199"},
        {"2024-05-01,85,72,113,0,,,-3",
         "r.csv line 3, column 8 (par): the par must be a number from 1 to 199"},
        {"2024-05-01,85,72,113,0", "r.csv line 3, column 6 (gross_score): expected 8 fields, "
                                   "found 5"},
        {"2024-05-01,85,72,113,0,,,,", "r.csv line 3, column 9: expected 8 fields, found 9"},
    };
    for (const Case& c : cases) {
        auto parsed =
            core::ParseHandicapRoundsCsv(Header + "\n2024-04-30,80,72,113,0,,,\n" + c.row, "r.csv");
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.row;
        EXPECT_EQ(std::get<std::string>(parsed), c.message);
    }
}

TEST(HandicapRoundsCsv, HolesAndPccColumnsAreReadWrittenAndChecked) {
    // Row 1 leaves holes and PCC empty, row 2 is a nine with junk in the tournament and gross
    // columns, which are not read on a nine, and row 3 has a PCC of 2.5.
    auto parsed =
        core::ParseHandicapRoundsCsv(NewHeader + "\n2024-05-01,85,72,113,0,,,,,\n"
                                                 "2024-05-02,41,35.6,125,x,y,40,36,9,-1\n"
                                                 "2024-05-03,88,71.2,130,1,90,86,72,18,2.5\n",
                                     "rounds.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::SavedHandicapRound>>(parsed))
        << std::get<std::string>(parsed);
    const auto& rounds = std::get<std::vector<core::SavedHandicapRound>>(parsed);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_FALSE(rounds[0].nineHoles); // empty: 18 holes, no PCC
    EXPECT_EQ(rounds[0].pccTenths, 0);
    EXPECT_TRUE(rounds[1].nineHoles);
    // The PCC is held in tenths, so -1 gives -10 and 2.5 gives 25.
    EXPECT_EQ(rounds[1].pccTenths, -10);
    EXPECT_EQ(rounds[1].whsAdjustedScore, 40);
    EXPECT_FALSE(rounds[1].tournament); // the slope system's columns are not read on a nine
    EXPECT_FALSE(rounds[1].grossScore);
    EXPECT_EQ(rounds[2].pccTenths, 25);
    EXPECT_TRUE(rounds[2].tournament);

    // Every row is written with both columns; the journal keeps an 18-hole row without a
    // PCC as it was written before.
    const std::string written = core::HandicapRoundsCsv(rounds);
    // Written rows fill in the WHS adjusted score (85 for row 1), 18 holes and PCC 0, and write a
    // nine's tournament as 0 and its gross score as empty.
    EXPECT_EQ(written, NewHeader + "\n2024-05-01,85,72,113,0,,85,,18,0\n"
                                   "2024-05-02,41,35.6,125,0,,40,36,9,-1\n"
                                   "2024-05-03,88,71.2,130,1,90,86,72,18,2.5\n");
    EXPECT_EQ(core::HandicapJournalRow(rounds[0]), "2024-05-01,85,72,113,0,,85,");
    auto again = core::ParseHandicapRoundsCsv(written, "again.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::SavedHandicapRound>>(again));
    EXPECT_EQ(std::get<std::vector<core::SavedHandicapRound>>(again), rounds);

    struct Case {
        std::string row;
        std::string message;
    };
    // The cases show holes must be 18 or 9, and a PCC of 2.5 or -1 is accepted while 3.1, -1.5 and
    // 0.25 are refused. A nine is checked against nine-hole score and rating ranges, and the new
    // header needs 10 fields.
    const Case cases[] = {
        {"2024-05-01,85,72,113,0,,,,10,", "column 9 (holes): the holes must be 18 or 9"},
        {"2024-05-01,85,72,113,0,,,,18,3.1", "column 10 (pcc): the PCC must be a number"},
        {"2024-05-01,85,72,113,0,,,,18,-1.5", "column 10 (pcc): the PCC must be a number"},
        {"2024-05-01,85,72,113,0,,,,18,0.25", "column 10 (pcc): the PCC must be a number"},
        // A nine has the score and rating of a nine.
        {"2024-05-01,100,36,113,0,,,,9,", "column 2 (adjusted_score): Your score of  100"},
        {"2024-05-01,42,72,113,0,,,,9,", "column 3 (course_rating): The Rating of  72"},
        {"2024-05-01,85,72,113,0,,,", "column 9 (holes): expected 10 fields, found 8"},
    };
    for (const Case& c : cases) {
        auto refused = core::ParseHandicapRoundsCsv(NewHeader + "\n" + c.row, "r.csv");
        ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << c.row;
        EXPECT_EQ(std::get<std::string>(refused).rfind("r.csv line 2, " + c.message, 0), 0u)
            << std::get<std::string>(refused);
    }
}

TEST(HandicapRoundsCsv, TheHeaderComesFirst) {
    // Empty text is refused, as is a first line that is not a header, while a header alone gives
    // an empty list.
    auto empty = core::ParseHandicapRoundsCsv("", "r.csv");
    ASSERT_TRUE(std::holds_alternative<std::string>(empty));
    auto noHeader = core::ParseHandicapRoundsCsv("2024-05-01,85,72,113,0,,,\n", "r.csv");
    ASSERT_TRUE(std::holds_alternative<std::string>(noHeader));
    EXPECT_EQ(std::get<std::string>(noHeader).rfind("r.csv line 1: ", 0), 0u);
    auto onlyHeader = core::ParseHandicapRoundsCsv(Header + "\n", "r.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<core::SavedHandicapRound>>(onlyHeader));
    EXPECT_TRUE(std::get<std::vector<core::SavedHandicapRound>>(onlyHeader).empty());
}

} // namespace

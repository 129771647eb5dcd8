#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using core::HandicapState;
using core::SlopeRound;

const double Day = core::DayNumberFromDate(1996, 4, 8);

SlopeRound Round(double date, float score, float rating, float slope) {
    SlopeRound r;
    r.date = date;
    r.adjustedScore = score;
    r.courseRating = rating;
    r.slopeRating = slope;
    return r;
}

SlopeRound Tournament(double date, float score, float rating, float slope,
                      std::optional<double> gross) {
    SlopeRound r = Round(date, score, rating, slope);
    r.tournament = true;
    r.grossScore = gross;
    return r;
}

// Adds rounds on consecutive days, rated 72 on slope 113, so each slope differential is
// the score minus 72.
core::CountingResult AddDifferentials(HandicapState& h, const std::vector<float>& differentials,
                                      double firstDay = Day) {
    core::CountingResult last;
    double date = firstDay;
    for (float d : differentials)
        last = core::AddRound(h, Round(date++, 72.0f + d, 72.0f, 113.0f));
    return last;
}

TEST(HandicapTruncation, CutsThePlainTextToFourCharacters) {
    struct Case {
        float value;
        float cut;
    };
    const Case cases[] = {
        {13.108f, 13.1f}, {9.5678f, 9.56f}, {0.567f, 0.56f}, {-1.234f, -1.2f}, {-12.34f, -12.0f},
        {123.4f, 123.0f}, {6.9538f, 6.95f}, {-0.5f, -0.5f},  {20.0f, 20.0f},   {0.00001f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::TruncateToFourCharacters(c.value), c.cut) << c.value;
    // A double keeps its binary residue in its text: 12.6999969... is cut to 12.6.
    EXPECT_EQ(core::TruncateToFourCharacters(85.0 - static_cast<double>(72.3f)), 12.6);
}

TEST(HandicapEngine, SlopeDifferentialsAreCutInSinglePrecision) {
    struct Case {
        float score, rating, slope;
        float slopeDifferential;
        float preSlopeDifferential;
    };
    const Case cases[] = {
        {85, 70.5f, 125, 13.1f, 14.5f},
        {80, 72.0f, 130, 6.95f, 8.0f},
        {70, 72.3f, 113, -2.3f, 70.0f - 72.3f},
    };
    for (const Case& c : cases) {
        HandicapState h;
        core::AddRound(h, Round(Day, c.score, c.rating, c.slope));
        EXPECT_EQ(h.SlopeDifferential[1], c.slopeDifferential) << c.score << " " << c.rating;
        EXPECT_EQ(h.PreSlopeDifferential[1], c.preSlopeDifferential);
        EXPECT_EQ(h.TournamentDifferential[1], 0.0f);
        EXPECT_EQ(h.LastAdjustedScore[1], static_cast<int>(c.score));
        EXPECT_EQ(h.LastScoreDate[1], Day);
        EXPECT_EQ(h.RoundCount, 1);
    }
}

TEST(HandicapEngine, TournamentDifferentialFromGrossScoreIsWorkedInDoublePrecision) {
    HandicapState withGross;
    core::AddRound(withGross, Tournament(Day, 85, 72.3f, 113, 85.0));
    EXPECT_EQ(withGross.TournamentDifferential[1], 12.6f);
    EXPECT_EQ(withGross.SlopeDifferential[1], 12.7f);

    HandicapState withoutGross;
    core::AddRound(withoutGross, Tournament(Day, 85, 72.3f, 113, std::nullopt));
    EXPECT_EQ(withoutGross.TournamentDifferential[1], 12.7f);
    EXPECT_EQ(withoutGross.TournamentDifferential[1], withoutGross.SlopeDifferential[1]);

    // The gross score, not the adjusted one, gives the tournament differential.
    HandicapState higherGross;
    core::AddRound(higherGross, Tournament(Day, 85, 72.0f, 113, 90.0));
    EXPECT_EQ(higherGross.TournamentDifferential[1], 18.0f);
    EXPECT_EQ(higherGross.SlopeDifferential[1], 13.0f);
}

TEST(HandicapEngine, CountingNumbers) {
    const int expected[] = {0, 0, 0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 10};
    for (int n = 0; n <= 21; ++n)
        EXPECT_EQ(core::CountingNumber(n), expected[n]) << n;
}

TEST(HandicapEngine, IndexFromTheLowestDifferentials) {
    struct Case {
        const char* name;
        std::vector<float> differentials;
        float index;
        int counting;
        float highest;
    };
    const Case cases[] = {
        {"five rounds, the lowest counts", {10, 12, 14, 9, 20}, 8.6f, 1, 9},
        {"average 12.5 gives exactly 12.0", {12, 13, 20, 20, 20, 20}, 12.0f, 2, 13},
        {"negative differentials count among few rounds", {-1, -3, 5, 6, 7, 8}, -1.9f, 2, -1},
        {"one negative round of five", {10, 12, -2.3f, 14, 9}, -2.2f, 1, -2.3f},
        {"ten rounds, four count", {20, 18, 4, 17, 6, 16, 5, 15, 7, 19}, 5.3f, 4, 7},
    };
    for (const Case& c : cases) {
        HandicapState h;
        core::CountingResult result = AddDifferentials(h, c.differentials);
        EXPECT_EQ(h.HandicapIndex, c.index) << c.name;
        EXPECT_EQ(result.counting, c.counting) << c.name;
        EXPECT_EQ(result.highest, c.highest) << c.name;
        EXPECT_EQ(h.CountingMark[1], c.highest) << c.name;
        for (int i = 2; i <= 20; ++i)
            EXPECT_EQ(h.CountingMark[i], 0.0f) << c.name;
    }
}

TEST(HandicapEngine, FewerThanFiveRoundsGiveNoHandicap) {
    for (int rounds = 1; rounds <= 4; ++rounds) {
        HandicapState h;
        h.HandicapIndex = 7.5f; // left from an earlier file: recomputed, not kept
        h.PreSlopeHandicap = 12;
        h.CountingMark[1] = 3;
        core::CountingResult result =
            AddDifferentials(h, std::vector<float>(rounds, static_cast<float>(rounds * 3)));
        EXPECT_EQ(h.HandicapIndex, 0.0f) << rounds;
        EXPECT_EQ(h.PreSlopeHandicap, 0) << rounds;
        EXPECT_EQ(result.counting, 0);
        EXPECT_EQ(result.highest, 0.0f);
        EXPECT_EQ(h.CountingMark[1], 0.0f);
    }
}

TEST(HandicapEngine, PreSlopeHandicapFromTheCountingDifferentials) {
    struct Case {
        const char* name;
        std::vector<float> differentials;
        int previous;
        int preSlope;
    };
    // With 20 rounds ten count, so x is the sum of the ten lowest.
    std::vector<float> sum99(10, 10.0f);
    sum99[0] = 9.0f;
    std::vector<float> sum989(10, 10.0f);
    sum989[0] = 8.9f;
    for (int i = 0; i < 10; ++i) {
        sum99.push_back(25.0f);
        sum989.push_back(25.0f);
    }
    const Case cases[] = {
        {"sum 99.0", sum99, 0, 10},
        {"sum 98.9", sum989, 0, 9},
        {"average -1.0 is a plus handicap", {-1, 3, 4, 5, 6}, 0, core::PlusOneCode},
        {"x below the table keeps the previous value", {-2, 3, 4, 5, 6}, 7, 7},
        {"five rounds, the lowest counts", {10, 12, 14, 9, 20}, 0, 9},
    };
    for (const Case& c : cases) {
        HandicapState h;
        std::vector<float> first(c.differentials.begin(), c.differentials.end() - 1);
        AddDifferentials(h, first);
        h.PreSlopeHandicap = c.previous;
        // The pre-slope differential is the score minus the rating, whatever the slope.
        float last = c.differentials.back();
        core::AddRound(h, Round(Day + 100, 72.0f + last, 72.0f, 140.0f));
        EXPECT_EQ(h.PreSlopeHandicap, c.preSlope) << c.name;
    }
}

TEST(HandicapEngine, PreSlopeTableRows) {
    const auto& table = core::PreSlopeTable();
    ASSERT_EQ(table.size(), 42u);
    EXPECT_EQ(table[0].handicap, core::PlusOneCode);
    for (size_t i = 1; i < table.size(); ++i) {
        EXPECT_EQ(table[i].handicap, static_cast<int>(i) - 1);
        EXPECT_EQ(table[i].from, table[i - 1].below) << i;
    }
    struct Case {
        double x;
        std::optional<int> handicap;
    };
    const Case cases[] = {
        {-15.8, core::PlusOneCode},
        {-15.81, std::nullopt},
        {-5.2, 0},
        {5.29, 0},
        {5.3, 1},
        {98.9, 9},
        {99.0, 10},
        {130.3, 13},
        {224.0, 22},
        {411.4, 39},
        {411.5, 40},
        {900.0, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::PreSlopeHandicapFor(c.x), c.handicap) << c.x;
}

TEST(HandicapEngine, TournamentReduction) {
    struct Case {
        const char* name;
        std::vector<float> tournament;
        float index;
        float reduced;
    };
    const Case cases[] = {
        {"two rounds, 6 below the index", {5, 6}, 12.0f, 8.5f},
        {"two rounds, candidate above index - 1", {5, 6}, 9.0f, 9.0f},
        {"one round changes nothing", {2}, 12.0f, 12.0f},
        // With more than two, the second highest decides and the allowance grows.
        {"three rounds", {4, 5, 6}, 12.0f, 9.0f},
        {"three rounds, second highest too close", {1, 10, 11}, 12.0f, 12.0f},
        {"five rounds", {1, 2, 3, 4, 5}, 12.0f, 8.8f},
        {"a plus index is not reduced", {0.5f, 0.5f}, -3.0f, -3.0f},
    };
    for (const Case& c : cases) {
        HandicapState h;
        for (size_t i = 0; i < c.tournament.size(); ++i)
            h.TournamentDifferential[static_cast<int>(i) * 3 + 1] = c.tournament[i];
        h.HandicapIndex = c.index;
        core::ApplyTournamentReduction(h);
        EXPECT_FLOAT_EQ(h.HandicapIndex, c.reduced) << c.name;
    }
    const int counts[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 19, 20, 29, 30, 39, 40};
    const double allowances[] = {0, 0, 3, 3.5, 4, 4.3, 4.5, 4.5, 5, 5, 5.5, 5.5, 6, 6, 6.5};
    for (size_t i = 0; i < std::size(counts); ++i)
        EXPECT_EQ(core::TournamentAllowance(counts[i]), allowances[i]) << counts[i];
}

TEST(HandicapEngine, ReducedIndexKeepsItsDecimalsInTheFile) {
    // 4.06 + 4.3 must be stored as 8.36, not as the single-precision sum 8.360001.
    HandicapState h;
    const float tournament[] = {1, 2, 3, 4.06f, 4.06f};
    for (int i = 0; i < 5; ++i)
        h.TournamentDifferential[i * 3 + 1] = tournament[i];
    h.HandicapIndex = 12.0f;
    core::ApplyTournamentReduction(h);
    EXPECT_EQ(core::PlainText(h.HandicapIndex), "8.36");

    // The two differentials are summed in single precision, as the rule does: 0.01 + 10.3
    // gives 10.31000042, and (10.31000042 / 2 + 3) in single precision is 8.155001, where
    // the decimals alone would give 8.155.
    HandicapState two;
    two.TournamentDifferential[1] = 0.01f;
    two.TournamentDifferential[2] = 10.3f;
    two.HandicapIndex = 14.0f;
    core::ApplyTournamentReduction(two);
    EXPECT_EQ(core::PlainText(two.HandicapIndex), "8.155001");
}

// The reduction's tests are decided on the decimals the user sees: a candidate of exactly
// the index minus 1, or with two tournament rounds a highest of exactly 3 below the
// index, is reduced however the binary sum of the differentials falls.
TEST(HandicapEngine, TournamentReductionOnItsBoundary) {
    struct Case {
        const char* name;
        std::vector<float> tournament;
        float index;
        const char* reduced;
    };
    std::vector<float> tenOnes(8, 1.0f), twentyOnes(18, 1.0f);
    tenOnes.insert(tenOnes.end(), {1.07f, 2.93f});
    twentyOnes.insert(twentyOnes.end(), {1.0f, 2.4f});
    const Case cases[] = {
        // (2.49 + 4.51) / 2 + 4.0 = 7.5 = 8.5 - 1.
        {"four rounds", {0.44f, 1.21f, 2.49f, 4.51f}, 8.5f, "7.5"},
        {"four rounds, a hundredth above", {0.44f, 1.21f, 2.49f, 4.53f}, 8.5f, "8.5"},
        {"ten rounds, allowance 5", tenOnes, 8.0f, "7"},
        {"twenty rounds, allowance 5.5", twentyOnes, 8.2f, "7.2"},
        {"two rounds, the highest 3 below", {3.0f, 5.4f}, 8.4f, "7.2"},
        {"two rounds, the highest 2.99 below", {3.0f, 5.41f}, 8.4f, "8.4"},
    };
    for (const Case& c : cases) {
        HandicapState h;
        for (size_t i = 0; i < c.tournament.size(); ++i)
            h.TournamentDifferential[static_cast<int>(i) + 1] = c.tournament[i];
        h.HandicapIndex = c.index;
        core::ApplyTournamentReduction(h);
        EXPECT_EQ(core::PlainText(h.HandicapIndex), c.reduced) << c.name;
    }
}

// Seasons of twenty rounds, ended by the tournament round that puts the candidate exactly
// on the boundary, for every allowance a season of twenty rounds can reach (a reduction
// needs all but the highest tournament round 3 below the index, which ten or more
// tournament rounds among twenty never are).
TEST(HandicapEngine, TournamentSeasonsEndingOnTheBoundaryAreReduced) {
    struct Played {
        float score;
        float rating;
        float slope;
        const char* differential;
    };
    struct Case {
        int tournaments;
        float ordinary; // differential of the other rounds: 72 + d on 72 / 113
        float lower;    // differential of the tournament rounds below the last two
        Played second;
        Played highest; // the last round of the season
        const char* index;
        const char* reduced;
    };
    const Case cases[] = {
        // (3.64 + 5.36) / 2 + 3 = 7.5 = 8.5 - 1.
        {2, 10, 0, {72, 68.0f, 124, "3.64"}, {74, 68.3f, 120, "5.36"}, "8.5", "7.5"},
        // 8.4 - 5.4 = 3: (2 + 5.4) / 2 + 3 = 6.7.
        {2, 10, 0, {72, 69.6f, 135, "2"}, {74, 68.4f, 117, "5.4"}, "8.4", "6.7"},
        // (1.08 + 7.92) / 2 + 3.5 = 8 = 9 - 1.
        {3, 12, 1, {72, 70.7f, 135, "1.08"}, {76, 68.0f, 114, "7.92"}, "9", "8"},
        // (1 + 1.4) / 2 + 4 = 5.2 = 6.2 - 1.
        {4, 10, 1, {72, 70.8f, 135, "1"}, {72, 70.3f, 137, "1.4"}, "6.2", "5.2"},
        // (2 + 5.2) / 2 + 4.3 = 7.9 = 8.9 - 1.
        {5, 16, 2, {72, 69.6f, 135, "2"}, {73, 68.3f, 102, "5.2"}, "8.9", "7.9"},
        // (1 + 3.4) / 2 + 4.5 = 6.7 = 7.7 - 1.
        {6, 18, 1, {72, 70.8f, 135, "1"}, {72, 68.2f, 126, "3.4"}, "7.7", "6.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tournaments) + " tournament rounds, index " + c.index);
        HandicapState h;
        double date = Day;
        for (int i = 0; i < 20 - c.tournaments; ++i)
            core::AddRound(h, Round(date++, 72 + c.ordinary, 72, 113));
        for (int i = 0; i < c.tournaments - 2; ++i)
            core::AddRound(h, Tournament(date++, 72 + c.lower, 72, 113, std::nullopt));
        const Played& s = c.second;
        core::AddRound(h, Tournament(date++, s.score, s.rating, s.slope, std::nullopt));
        HandicapState ordinaryEnd = h;
        const Played& last = c.highest;
        core::AddRound(h, Tournament(date, last.score, last.rating, last.slope, std::nullopt));
        core::AddRound(ordinaryEnd, Round(date, last.score, last.rating, last.slope));

        EXPECT_EQ(core::PlainText(h.TournamentDifferential[2]), s.differential);
        EXPECT_EQ(core::PlainText(h.TournamentDifferential[1]), last.differential);
        EXPECT_EQ(core::PlainText(ordinaryEnd.HandicapIndex), c.index);
        EXPECT_EQ(core::PlainText(h.HandicapIndex), c.reduced);
    }
}

TEST(HandicapEngine, TournamentRoundsReduceTheIndexWhenAdded) {
    HandicapState h;
    AddDifferentials(h, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23}); // 14..17 count: 14.88
    EXPECT_EQ(h.HandicapIndex, 14.9f);
    // One tournament round is not enough: 5, 14, 15, 16 count, 12.5 x .96 = 12.0.
    core::AddRound(h, Tournament(Day + 20, 77, 72, 113, std::nullopt));
    EXPECT_EQ(h.HandicapIndex, 12.0f);
    core::AddRound(h, Tournament(Day + 21, 78, 72, 113, std::nullopt));
    // 5, 6, 14, 15, 16 count (12 rounds): 11.2 x .96 = 10.752 -> 10.8; d = 4.8, 5.5 + 3 = 8.5
    EXPECT_EQ(h.HandicapIndex, 8.5f);
    EXPECT_EQ(h.CountingMark[1], 16.0f);
    // The next ordinary round computes the index afresh.
    core::AddRound(h, Round(Day + 22, 96, 72, 113));
    EXPECT_EQ(h.HandicapIndex, 10.8f);
}

TEST(HandicapEngine, SameDayRoundsPutTheLaterOneFirst) {
    HandicapState h;
    core::AddRound(h, Round(Day, 80, 72, 113));     // A
    core::AddRound(h, Round(Day, 81, 72, 113));     // B, same day
    core::AddRound(h, Round(Day + 1, 82, 72, 113)); // C, next day
    core::AddRound(h, Round(Day, 83, 72, 113));     // D, the first day again
    core::AddRound(h, Round(Day + 2, 84, 72, 113)); // E
    const int expected[] = {84, 82, 83, 81, 80};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(h.LastAdjustedScore[i], expected[i - 1]) << i;
    EXPECT_EQ(h.LastScoreDate[6], 0.0);
}

TEST(HandicapEngine, TheTwentyNewestRoundsAreKept) {
    HandicapState h;
    std::vector<float> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(static_cast<float>(5 + (i * 7) % 17));
    AddDifferentials(h, twenty, Day);
    HandicapState full = h;

    // Older than every stored round: dropped at once, nothing else changes.
    core::AddRound(h, Round(Day - 1, 60, 72, 113));
    EXPECT_EQ(h.RoundCount, 21);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(h.LastScoreDate[i], full.LastScoreDate[i]) << i;
        EXPECT_EQ(h.SlopeDifferential[i], full.SlopeDifferential[i]) << i;
    }
    EXPECT_EQ(h.HandicapIndex, full.HandicapIndex);
    EXPECT_EQ(h.PreSlopeHandicap, full.PreSlopeHandicap);
    EXPECT_EQ(h.CountingMark[1], full.CountingMark[1]);

    // A new round pushes the oldest one out.
    core::AddRound(h, Round(Day + 30, 72, 72, 113));
    EXPECT_EQ(h.RoundCount, 21);
    EXPECT_EQ(h.LastScoreDate[1], Day + 30);
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(h.LastScoreDate[i], full.LastScoreDate[i - 1]) << i;
    EXPECT_EQ(h.SlopeDifferential[1], 0.0f);
    EXPECT_EQ(h.CountingMark[1], 12.0f); // the ten lowest: 0, 5, 6, 7, 8, 9, 10, 11, 12, 12
}

TEST(HandicapEngine, RoundCountFromADamagedFileStaysInsideTheRows) {
    HandicapState h;
    h.RoundCount = 400;
    core::AddRound(h, Round(Day, 80, 72, 113));
    EXPECT_EQ(h.RoundCount, 21);
    h.RoundCount = -7;
    core::AddRound(h, Round(Day + 1, 80, 72, 113));
    EXPECT_EQ(h.RoundCount, 1);
}

// --- A season replayed, with every figure worked out by hand. ---

struct SeasonRound {
    int day;
    float score, rating, slope;
    bool tournament;
    double gross; // 0: none given
    // (score - rating) x 113 / slope, cut to four characters: 88 on 71.2 / 125 is 15.18...
    float slopeDifferential;
    // The same from the gross score for a tournament round, from the score without one.
    float tournamentDifferential;
};

// Rounds out of date order (8, 22, 28) and two on one day (15, 16) test the order of the
// rows; rounds 21 and 22 on push the oldest out of the twenty.
const SeasonRound Season[] = {
    {0, 88, 71.2f, 125, false, 0, 15.1f, 0},       {7, 92, 72.3f, 130, false, 0, 17.1f, 0},
    {7, 85, 70.5f, 121, false, 0, 13.5f, 0},       {14, 90, 71.2f, 125, false, 0, 16.9f, 0},
    {21, 83, 69.8f, 118, true, 86, 12.6f, 15.5f},  {28, 95, 72.3f, 130, false, 0, 19.7f, 0},
    {35, 87, 71.2f, 125, false, 0, 14.2f, 0},      {30, 84, 70.5f, 121, false, 0, 12.6f, 0},
    {42, 89, 72.3f, 130, false, 0, 14.5f, 0},      {49, 81, 69.8f, 118, false, 0, 10.7f, 0},
    {56, 86, 71.2f, 125, true, 0, 13.3f, 13.3f},   {63, 91, 72.3f, 130, false, 0, 16.2f, 0},
    {70, 79, 70.5f, 113, false, 0, 8.5f, 0},       {77, 93, 71.2f, 125, false, 0, 19.7f, 0},
    {84, 88, 69.8f, 118, false, 0, 17.4f, 0},      {84, 82, 69.8f, 118, false, 0, 11.6f, 0},
    {91, 97, 72.3f, 130, false, 0, 21.4f, 0},      {98, 84, 71.2f, 125, true, 84, 11.5f, 11.5f},
    {105, 86, 70.5f, 121, false, 0, 14.4f, 0},     {112, 90, 72.3f, 130, false, 0, 15.3f, 0},
    {119, 80, 69.8f, 118, false, 0, 9.76f, 0},     {1, 75, 70.5f, 113, false, 0, 4.5f, 0},
    {126, 83, 71.2f, 125, true, 80, 10.6f, 7.95f}, {133, 87, 72.3f, 130, false, 0, 12.7f, 0},
    {140, 78, 69.8f, 118, false, 0, 7.85f, 0},     {147, 92, 71.2f, 125, false, 0, 18.8f, 0},
    {150, 85, 70.5f, 121, true, 0, 13.5f, 13.5f},  {10, 99, 72.3f, 130, false, 0, 23.2f, 0},
    {160, 72, 69.8f, 118, false, 0, 2.1f, 0},      {167, 68, 69.8f, 113, false, 0, -1.8f, 0},
};

// After each round: the rounds in the rows, newest first (rounds of one day, the later
// saved first), and the figures. The k lowest of the last 20 count (k from the table of
// rounds played); the index is 0.96 times the average of the counting slope differentials,
// to a tenth; the pre-slope handicap is the row of the table that ten times the average
// of the counting pre-slope differentials falls in (132.0 after round 5: handicap 13).
struct AfterRound {
    int counting;
    float highest;
    float index;
    int preSlope;
    const char* rows; // round numbers in the season
};

std::vector<int> Numbers(const char* text) {
    std::vector<int> numbers;
    std::istringstream in(text);
    for (int n = 0; in >> n;)
        numbers.push_back(n);
    return numbers;
}

const AfterRound Expected[] = {
    {0, 0, 0, 0, "1"},
    {0, 0, 0, 0, "2 1"},
    {0, 0, 0, 0, "3 2 1"},
    {0, 0, 0, 0, "4 3 2 1"},
    {1, 12.6f, 12.1f, 13, "5 4 3 2 1"},
    {2, 13.5f, 12.5f, 13, "6 5 4 3 2 1"},
    {2, 13.5f, 12.5f, 13, "7 6 5 4 3 2 1"},
    {3, 13.5f, 12.4f, 13, "7 8 6 5 4 3 2 1"},
    {3, 13.5f, 12.4f, 13, "9 7 8 6 5 4 3 2 1"},
    {4, 13.5f, 11.9f, 13, "10 9 7 8 6 5 4 3 2 1"},
    {4, 13.3f, 11.8f, 13, "11 10 9 7 8 6 5 4 3 2 1"},
    {5, 13.5f, 12.0f, 13, "12 11 10 9 7 8 6 5 4 3 2 1"},
    {5, 13.3f, 11.1f, 12, "13 12 11 10 9 7 8 6 5 4 3 2 1"},
    {6, 13.5f, 11.4f, 12, "14 13 12 11 10 9 7 8 6 5 4 3 2 1"},
    {6, 13.5f, 11.4f, 12, "15 14 13 12 11 10 9 7 8 6 5 4 3 2 1"},
    {7, 13.5f, 11.4f, 12, "16 15 14 13 12 11 10 9 7 8 6 5 4 3 2 1"},
    {7, 13.5f, 11.4f, 12, "17 16 15 14 13 12 11 10 9 7 8 6 5 4 3 2 1"},
    {8, 13.5f, 11.3f, 12, "18 17 16 15 14 13 12 11 10 9 7 8 6 5 4 3 2 1"},
    {9, 14.2f, 11.6f, 12, "19 18 17 16 15 14 13 12 11 10 9 7 8 6 5 4 3 2 1"},
    {10, 14.4f, 11.8f, 13, "20 19 18 17 16 15 14 13 12 11 10 9 7 8 6 5 4 3 2 1"},
    {10, 14.2f, 11.4f, 12, "21 20 19 18 17 16 15 14 13 12 11 10 9 7 8 6 5 4 3 2"},
    {10, 14.2f, 11.4f, 12, "21 20 19 18 17 16 15 14 13 12 11 10 9 7 8 6 5 4 3 2"},
    {10, 13.5f, 11.0f, 12, "23 21 20 19 18 17 16 15 14 13 12 11 10 9 7 8 6 5 4 3"},
    {10, 13.3f, 10.9f, 12, "24 23 21 20 19 18 17 16 15 14 13 12 11 10 9 7 8 6 5 4"},
    {10, 12.7f, 10.4f, 11, "25 24 23 21 20 19 18 17 16 15 14 13 12 11 10 9 7 8 6 5"},
    {10, 13.3f, 10.5f, 11, "26 25 24 23 21 20 19 18 17 16 15 14 13 12 11 10 9 7 8 6"},
    {10, 13.3f, 10.5f, 11, "27 26 25 24 23 21 20 19 18 17 16 15 14 13 12 11 10 9 7 8"},
    {10, 13.3f, 10.5f, 11, "27 26 25 24 23 21 20 19 18 17 16 15 14 13 12 11 10 9 7 8"},
    {10, 13.3f, 9.5f, 10, "29 27 26 25 24 23 21 20 19 18 17 16 15 14 13 12 11 10 9 7"},
    {10, 12.7f, 8.0f, 9, "30 29 27 26 25 24 23 21 20 19 18 17 16 15 14 13 12 11 10 9"},
};

TEST(HandicapEngine, SeasonReplay) {
    static_assert(std::size(Season) == std::size(Expected));
    HandicapState h;
    for (size_t n = 0; n < std::size(Season); ++n) {
        const SeasonRound& e = Season[n];
        SlopeRound round = Round(Day + e.day, e.score, e.rating, e.slope);
        round.tournament = e.tournament;
        if (e.gross > 0)
            round.grossScore = e.gross;
        core::CountingResult result = core::AddRound(h, round);

        const AfterRound& after = Expected[n];
        const std::vector<int> rows = Numbers(after.rows);
        SCOPED_TRACE("round " + std::to_string(n + 1));
        EXPECT_EQ(h.RoundCount, std::min(static_cast<int>(n) + 1, 21));
        for (int i = 1; i <= 20; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            if (i > static_cast<int>(rows.size())) {
                EXPECT_EQ(h.LastScoreDate[i], 0.0);
                continue;
            }
            const SeasonRound& r = Season[rows[i - 1] - 1];
            EXPECT_EQ(h.LastScoreDate[i], Day + r.day);
            EXPECT_EQ(h.LastAdjustedScore[i], static_cast<int>(r.score));
            // The pre-slope differential is the score minus the rating, whatever the slope.
            EXPECT_EQ(h.PreSlopeDifferential[i], r.score - r.rating);
            EXPECT_EQ(h.SlopeDifferential[i], r.slopeDifferential);
            EXPECT_EQ(h.TournamentDifferential[i], r.tournamentDifferential);
            EXPECT_EQ(h.CountingMark[i], i == 1 ? after.highest : 0.0f);
            EXPECT_EQ(h.SpareMark[i], 0.0f);
        }
        EXPECT_EQ(h.HandicapIndex, after.index);
        EXPECT_EQ(h.PreSlopeHandicap, after.preSlope);
        EXPECT_EQ(result.counting, after.counting);
        EXPECT_EQ(result.highest, after.highest);
    }
}

} // namespace

#include "core/base/day_number.h"
#include "core/handicap/whs_index.h"
#include "core/handicap/whs_nine.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::WhsDifferentialSource;
using core::WhsRound;
using Source = core::WhsDifferentialSource;

const double Day = core::DayNumberFromDate(2024, 5, 1);

// A nine rated 36.0 on slope 113 and an 18 rated 72.0 on slope 113: each differential is
// the score minus the rating.
WhsRound Nine(double date, int score, int pccTenths = 0) {
    return {.date = date,
            .adjustedGross = score,
            .ratingTenths = 360,
            .slopeTenths = 1130,
            .nineHoles = true,
            .pccTenths = pccTenths};
}

WhsRound Eighteen(double date, int score, int pccTenths = 0) {
    return {.date = date,
            .adjustedGross = score,
            .ratingTenths = 720,
            .slopeTenths = 1130,
            .pccTenths = pccTenths};
}

// The round saved at `savedPosition`, as the history shows it.
const core::WhsRoundResult& Saved(const core::WhsHistory& history, size_t savedPosition) {
    for (const core::WhsRoundResult& r : history.rounds)
        if (r.savedPosition == savedPosition)
            return r;
    ADD_FAILURE() << "no round saved at " << savedPosition;
    return history.rounds.front();
}

// The 18-hole differentials of the scoring record, oldest first.
std::vector<int> Differentials(const core::WhsHistory& history) {
    std::vector<int> tenths;
    for (size_t i = history.recent.size(); i-- > 0;)
        tenths.push_back(history.rounds[history.recent[i]].differentialTenths);
    return tenths;
}

TEST(WhsNineHoles, TheRulesExampleAddsTheExpectedNine) {
    // An index of 14.0 and a nine-hole differential of 7.2: 7.2 + 8.48 = 15.68 -> 15.7.
    core::UnroundedDifferential nine = core::NineHoleDifferentialTenths(43, 358, 1130);
    EXPECT_EQ(core::RoundHalfUp(nine), 72);
    EXPECT_EQ(core::RoundHalfUp(core::EstimatedDifferentialTenths(nine, 140)), 157);

    // The same through a season: three rounds give 14.0 (16.0 - 2.0), the nine the day after.
    core::WhsHistory history = core::ComputeWhsHistory({Eighteen(Day, 88),
                                                        Eighteen(Day + 1, 92),
                                                        Eighteen(Day + 2, 92),
                                                        {.date = Day + 3,
                                                         .adjustedGross = 43,
                                                         .ratingTenths = 358,
                                                         .slopeTenths = 1130,
                                                         .nineHoles = true}});
    const core::WhsRoundResult& last = history.rounds.back();
    EXPECT_EQ(last.indexBefore, 140);
    EXPECT_EQ(last.source, Source::NineEstimated);
    EXPECT_TRUE(last.estimated());
    EXPECT_EQ(last.differentialTenths, 157);
    // Four differentials: the lowest, 15.7, less 1.0.
    EXPECT_EQ(history.indexTenths, 147);
}

TEST(WhsNineHoles, ExpectedNineFollowsTheIndex) {
    struct Case {
        int indexTenths;
        int nineTenths; // the nine's own differential
        int expected;   // the 18-hole differential
    };
    const Case cases[] = {
        {0, 50, 62},     // 5.0 + 1.2
        {540, 300, 593}, // 30.0 + 28.08 + 1.2 = 59.28
        {-50, 0, -14},   // a plus 5.0 expects -1.4
        {-40, -10, -19}, // -1.0 + (-2.08 + 1.2) = -1.88
        {125, 70, 147},  // 7.0 + 7.7 = 14.7 exactly
        {115, 0, 72},    // 5.98 + 1.2 = 7.18
    };
    for (const Case& c : cases) {
        core::UnroundedDifferential nine{c.nineTenths, 1};
        EXPECT_EQ(core::RoundHalfUp(core::EstimatedDifferentialTenths(nine, c.indexTenths)),
                  c.expected)
            << c.indexTenths << " with " << c.nineTenths;
    }
}

TEST(WhsNineHoles, NinesStayUnroundedUntilCombined) {
    // 42 on a nine rated 35.5 of slope 130: 113 / 130 x 6.5 = 5.65 exactly. Two of them
    // make 11.3; rounded first they would make 11.4.
    WhsRound nine{.date = Day,
                  .adjustedGross = 42,
                  .ratingTenths = 355,
                  .slopeTenths = 1300,
                  .nineHoles = true};
    WhsRound second = nine;
    second.date = Day + 1;
    core::WhsHistory history = core::ComputeWhsHistory({nine, second});
    EXPECT_EQ(history.rounds[1].source, Source::NinePair);
    EXPECT_EQ(history.rounds[1].differentialTenths, 113);
    // With an index of 10.1 (6.452 expected) the same nine makes 12.102 -> 12.1; rounded
    // first it would make 12.152 -> 12.2.
    EXPECT_EQ(core::RoundHalfUp(core::EstimatedDifferentialTenths(
                  core::NineHoleDifferentialTenths(42, 355, 1300), 101)),
              121);
}

TEST(WhsPlayingConditions, ComeOffTheDifferentialAndHalfOffANine) {
    struct Case {
        const char* what;
        bool nine;
        int score;
        int ratingTenths;
        int slopeTenths;
        int pccTenths;
        int expected; // 18-hole differential; a nine is completed for an index of 14.0
    };
    const Case cases[] = {
        {"18, no PCC", false, 85, 720, 1130, 0, 130},
        {"18, PCC -1", false, 85, 720, 1130, -10, 140},
        {"18, PCC +3", false, 85, 720, 1130, 30, 100},
        // 113 / 130 x 14 = 12.169; 113 / 130 x 10 = 8.692.
        {"18 on slope 130, PCC -1", false, 85, 720, 1300, -10, 122},
        {"18 on slope 130, PCC +3", false, 85, 720, 1300, 30, 87},
        // The nine expected for 14.0 is 8.48: 9.0 + 8.48, 9.5 + 8.48, 7.5 + 8.48.
        {"nine, no PCC", true, 45, 360, 1130, 0, 175},
        {"nine, PCC -1", true, 45, 360, 1130, -10, 180},
        {"nine, PCC +3", true, 45, 360, 1130, 30, 160},
        // 113 / 130 x 7.5 = 6.519 + 8.48 = 14.999.
        {"nine on slope 130, PCC +3", true, 45, 360, 1300, 30, 150},
        // 113 / 120 x (40 - 36.5 + 0.5) = 3.767 + 8.48 = 12.247.
        {"nine on slope 120, PCC -1", true, 40, 365, 1200, -10, 122},
    };
    for (const Case& c : cases) {
        WhsRound round{.date = Day + 3,
                       .adjustedGross = c.score,
                       .ratingTenths = c.ratingTenths,
                       .slopeTenths = c.slopeTenths,
                       .nineHoles = c.nine,
                       .pccTenths = c.pccTenths};
        core::WhsHistory history = core::ComputeWhsHistory(
            {Eighteen(Day, 88), Eighteen(Day + 1, 92), Eighteen(Day + 2, 92), round});
        ASSERT_EQ(history.rounds.back().indexBefore, 140);
        EXPECT_EQ(history.rounds.back().differentialTenths, c.expected) << c.what;
    }
}

TEST(WhsNineHoles, PairedInTheOrderPlayedBeforeAnIndex) {
    // Saved out of date order: the pairs follow the dates, the same day the order saved.
    std::vector<WhsRound> saved = {
        Nine(Day + 2, 41), // 5.0
        Nine(Day, 46),     // 10.0
        Nine(Day + 4, 39), // 3.0
        Nine(Day + 1, 44), // 8.0
        Nine(Day + 4, 48), // 12.0, saved after the other of its day
        Nine(Day + 3, 43), // 7.0
        Nine(Day + 4, 40), // 4.0, alone: the index is not in force on its day
    };
    core::WhsHistory history = core::ComputeWhsHistory(saved);
    struct Expected {
        size_t savedPosition;
        Source source;
        std::optional<size_t> partnerSaved;
        int differential;
    };
    const Expected expected[] = {
        {1, Source::NineCombinedLater, 3, 0},      {3, Source::NinePair, 1, 180},
        {0, Source::NineCombinedLater, 5, 0},      {5, Source::NinePair, 0, 120},
        {2, Source::NineCombinedLater, 4, 0},      {4, Source::NinePair, 2, 150},
        {6, Source::NineWaiting, std::nullopt, 0},
    };
    ASSERT_EQ(history.rounds.size(), std::size(expected));
    for (size_t i = 0; i < history.rounds.size(); ++i) {
        const core::WhsRoundResult& r = history.rounds[i];
        const Expected& e = expected[i];
        EXPECT_EQ(r.savedPosition, e.savedPosition) << i;
        EXPECT_EQ(r.source, e.source) << i;
        EXPECT_FALSE(r.estimated()) << i;
        std::optional<size_t> partnerSaved;
        if (r.partner)
            partnerSaved = history.rounds[*r.partner].savedPosition;
        EXPECT_EQ(partnerSaved, e.partnerSaved) << i;
        if (r.bringsDifferential()) {
            EXPECT_EQ(r.differentialTenths, e.differential) << i;
        }
        EXPECT_FALSE(r.indexBefore) << i; // no index was ever in force before these
    }
    // Three differentials, each dated by the later nine: 12.0 - 2.0.
    EXPECT_EQ(Differentials(history), (std::vector<int>{180, 120, 150}));
    EXPECT_EQ(history.rounds[history.recent[0]].date, Day + 4);
    EXPECT_EQ(history.indexTenths, 100);
    // The lone nine shows the index of the record it waits beside.
    EXPECT_EQ(history.rounds.back().indexTenths, 100);
}

TEST(WhsNineHoles, ANinePlayedTheDayTheIndexFirstAppears) {
    // Three 18s on three days make an index of 14.0 with the third; it is in force from the
    // day after. A nine of the third day has none and waits for the next nine.
    struct Case {
        const char* what;
        std::vector<WhsRound> nines; // saved after the three 18s unless said otherwise
        std::vector<Source> sources; // of the nines, in play order
        std::vector<int> differentials;
        std::optional<int> index;
    };
    const Case cases[] = {
        {"alone, the same day", {Nine(Day + 2, 43)}, {Source::NineWaiting}, {160, 200, 200}, 140},
        {"the next day", {Nine(Day + 3, 43)}, {Source::NineEstimated}, {160, 200, 200, 155}, 145},
        // 7.0 + 9.0: the waiting nine takes the next one as its partner.
        {"the same day, then another",
         {Nine(Day + 2, 43), Nine(Day + 3, 45)},
         {Source::NineCombinedLater, Source::NinePair},
         {160, 200, 200, 160},
         150},
        {"two the same day",
         {Nine(Day + 2, 43), Nine(Day + 2, 45)},
         {Source::NineCombinedLater, Source::NinePair},
         {160, 200, 200, 160},
         150},
    };
    for (const Case& c : cases) {
        std::vector<WhsRound> rounds = {Eighteen(Day, 88), Eighteen(Day + 1, 92),
                                        Eighteen(Day + 2, 92)};
        rounds.insert(rounds.end(), c.nines.begin(), c.nines.end());
        core::WhsHistory history = core::ComputeWhsHistory(rounds);
        std::vector<Source> sources;
        for (const core::WhsRoundResult& r : history.rounds)
            if (r.savedPosition >= 3)
                sources.push_back(r.source);
        EXPECT_EQ(sources, c.sources) << c.what;
        EXPECT_EQ(Differentials(history), c.differentials) << c.what;
        EXPECT_EQ(history.indexTenths, c.index) << c.what;
    }

    // A nine saved before the round that makes the index, on that day, has none either.
    core::WhsHistory before = core::ComputeWhsHistory(
        {Eighteen(Day, 88), Eighteen(Day + 1, 92), Nine(Day + 2, 43), Eighteen(Day + 2, 92)});
    EXPECT_EQ(Saved(before, 2).source, Source::NineWaiting);
    EXPECT_FALSE(Saved(before, 2).indexBefore);
}

TEST(WhsNineHoles, ALoneNineIsDroppedOnceTwentyDifferentialsAreNewer) {
    struct Case {
        int eighteensAfter; // 18-hole rounds after the lone nine, then one more nine
        Source lone;
        Source next;
    };
    const Case cases[] = {
        {19, Source::NineCombinedLater, Source::NinePair},
        {20, Source::NineDropped, Source::NineEstimated},
    };
    for (const Case& c : cases) {
        std::vector<WhsRound> rounds = {Nine(Day, 46)};
        for (int i = 1; i <= c.eighteensAfter; ++i)
            rounds.push_back(Eighteen(Day + i, 92));
        rounds.push_back(Nine(Day + c.eighteensAfter + 1, 45));
        core::WhsHistory history = core::ComputeWhsHistory(rounds);
        EXPECT_EQ(history.rounds.front().source, c.lone) << c.eighteensAfter;
        EXPECT_EQ(history.rounds.back().source, c.next) << c.eighteensAfter;
        // The record holds twenty: the newest nine's differential among them.
        ASSERT_EQ(history.recent.size(), 20u);
        EXPECT_EQ(history.recent.front(), history.rounds.size() - 1);
    }
    // Dropped, it is shown so even without another nine after it.
    std::vector<WhsRound> rounds = {Nine(Day, 46)};
    for (int i = 1; i <= 20; ++i)
        rounds.push_back(Eighteen(Day + i, 92));
    EXPECT_EQ(core::ComputeWhsHistory(rounds).rounds.front().source, Source::NineDropped);
    rounds.pop_back();
    EXPECT_EQ(core::ComputeWhsHistory(rounds).rounds.front().source, Source::NineWaiting);
}

TEST(WhsNineHoles, AnEstimatedDifferentialCanBeExceptional) {
    // Twenty 18s of 20.0 give an index of 20.0, which expects 11.6 over nine holes. A nine
    // of 1.0 makes 12.6, 7.4 better than the index: 1.0 off all twenty.
    std::vector<WhsRound> rounds;
    for (int i = 0; i < 20; ++i)
        rounds.push_back(Eighteen(Day + i, 92));
    rounds.push_back(Nine(Day + 20, 37));
    core::WhsHistory history = core::ComputeWhsHistory(rounds);
    const core::WhsRoundResult& nine = history.rounds.back();
    EXPECT_EQ(nine.indexBefore, 200);
    EXPECT_EQ(nine.differentialTenths, 126);
    EXPECT_EQ(nine.reductionTenths, 10);
    // (12.6 + 7 x 20.0) / 8 = 19.075, less 1.0 on each: 18.075 -> 18.1.
    EXPECT_EQ(history.indexTenths, 181);
    EXPECT_EQ(history.reductionTenths, 10);
}

// Removes the round saved at `position`.
std::vector<WhsRound> Without(std::vector<WhsRound> rounds, size_t position) {
    rounds.erase(rounds.begin() + static_cast<long>(position));
    return rounds;
}

TEST(WhsNineHoles, ASeasonOfNinesAndEighteensReplayedAfterACorrection) {
    const std::vector<WhsRound> season = {
        Nine(Day, 46),         // 10.0, waits
        Nine(Day + 1, 44),     // 8.0: the pair makes 18.0
        Eighteen(Day + 2, 92), // 20.0
        Eighteen(Day + 3, 88), // 16.0: index 14.0
        Nine(Day + 4, 43),     // 7.0 + 8.48 for 14.0
        Nine(Day + 5, 45),     // 9.0 + the nine expected for the index then
        Eighteen(Day + 6, 85), // 13.0
    };
    std::vector<WhsRound> corrected = season;
    corrected[0].adjustedGross = 40; // 4.0: the pair makes 12.0
    struct Case {
        const char* what;
        std::vector<WhsRound> rounds;
        std::vector<int> differentials;
        std::vector<std::optional<int>> indexes; // after each round in play order
    };
    const Case cases[] = {
        // 15.48 -> 15.5; 14.5 expects 8.74: 17.74 -> 17.7.
        {"as played",
         season,
         {180, 200, 160, 155, 177, 130},
         {std::nullopt, std::nullopt, std::nullopt, 140, 145, 155, 133}},
        // 10.0 expects 6.4: 13.4; 11.0 expects 6.92: 15.92 -> 15.9.
        {"the first nine corrected",
         corrected,
         {120, 200, 160, 134, 159, 130},
         {std::nullopt, std::nullopt, std::nullopt, 100, 110, 120, 115}},
        // Without the second nine the first waits for the nine of the fifth day: 17.0, and
        // only then is there an index; the sixth day's nine is 9.0 + 8.48.
        {"the second nine removed",
         Without(season, 1),
         {200, 160, 170, 175, 130},
         {std::nullopt, std::nullopt, std::nullopt, 140, 150, 130}},
    };
    for (const Case& c : cases) {
        core::WhsHistory history = core::ComputeWhsHistory(c.rounds);
        EXPECT_EQ(Differentials(history), c.differentials) << c.what;
        std::vector<std::optional<int>> indexes;
        for (const core::WhsRoundResult& r : history.rounds)
            indexes.push_back(r.indexTenths);
        EXPECT_EQ(indexes, c.indexes) << c.what;
    }
    // Which differentials were estimated is marked on the rounds that brought them.
    core::WhsHistory played = core::ComputeWhsHistory(season);
    std::vector<bool> estimated;
    for (const core::WhsRoundResult& r : played.rounds)
        estimated.push_back(r.estimated());
    EXPECT_EQ(estimated, (std::vector<bool>{false, false, false, false, true, true, false}));
}

TEST(WhsNineHoleCourseHandicap, HalfTheIndexOnTheNine) {
    struct Case {
        const char* what;
        int index;
        int slope;
        int rating;
        int par;
        int expected;
    };
    const Case cases[] = {
        // USGA's worked example: 4.35 x 121 / 113 - 0.7 = 3.96.
        {"USGA example", 87, 1210, 353, 36, 4},
        {"exactly a half", 100, 1130, 355, 36, 5},         // 5.0 - 0.5 = 4.5
        {"a plus half", -30, 1130, 360, 36, -1},           // -1.5
        {"scratch on an easy nine", 0, 1130, 345, 36, -1}, // -1.5
        {"just under a half", 91, 1250, 354, 36, 4},       // 5.033 - 0.6 = 4.433
        {"the highest index", 540, 1550, 390, 36, 40},     // 37.04 + 3.0
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::WhsNineHoleCourseHandicap(c.index, c.slope, c.rating, c.par), c.expected)
            << c.what;
}

TEST(WhsNineHoleNetDoubleBogey, StrokesByTheEighteenHoleStrokeIndexes) {
    const std::array<int, 9> front = {7, 3, 15, 1, 11, 5, 17, 9, 13};
    const std::array<int, 9> back = {10, 4, 16, 2, 12, 6, 18, 8, 14};
    struct Case {
        const char* what;
        int courseHandicap;
        const std::array<int, 9>& strokeIndexes;
        std::array<int, 9> strokes;
    };
    const Case cases[] = {
        {"scratch", 0, front, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"5 on the front", 5, front, {1, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"5 on the back", 5, back, {1, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"11 on the front", 11, front, {1, 2, 1, 2, 1, 1, 1, 1, 1}},
        {"plus 2 on the front", -2, front, {0, 0, -1, 0, 0, 0, -1, 0, 0}},
        {"plus 2 on the back", -2, back, {0, 0, -1, 0, 0, 0, -1, 0, 0}},
        {"plus 10", -10, front, {-1, -1, -1, -1, -1, -1, -2, -1, -1}},
        {"27", 27, back, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::NineHoleStrokesReceived(c.courseHandicap, c.strokeIndexes), c.strokes)
            << c.what;
    // A hole without a stroke index receives only the whole nines; the others keep
    // their order.
    std::array<int, 9> unset = front;
    unset[3] = 0; // where stroke index 1 was
    EXPECT_EQ(core::NineHoleStrokesReceived(5, unset),
              (std::array<int, 9>{1, 1, 0, 0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(core::NineHoleStrokesReceived(10, unset),
              (std::array<int, 9>{1, 2, 1, 1, 1, 1, 1, 1, 1}));

    std::array<int, 9> pars = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    std::array<int, 9> blowUps{};
    blowUps.fill(12);
    // 36 par, twice par + 2, and a stroke on the holes of stroke index 1, 3, 5, 7, 9.
    EXPECT_EQ(core::NineHoleNetDoubleBogeyScore(blowUps, pars, front, 5), 36 + 18 + 5);
    // A plus 2 gives back on the holes of stroke index 15 and 17.
    EXPECT_EQ(core::NineHoleNetDoubleBogeyScore(blowUps, pars, front, -2), 36 + 18 - 2);
    // Without an index: par + 5.
    EXPECT_EQ(core::NineHoleNetDoubleBogeyScore(blowUps, pars, front, std::nullopt), 36 + 45);
    // Scores under the cap stay as they are: a 7 on the par 3 of stroke index 15 is capped
    // at 5 with 5 strokes, at 6 with 11.
    std::array<int, 9> played = pars;
    played[2] = 7;
    EXPECT_EQ(core::NineHoleNetDoubleBogeyScore(played, pars, front, 5), 36 + 2);
    EXPECT_EQ(core::NineHoleNetDoubleBogeyScore(played, pars, front, 11), 36 + 3);
}

} // namespace

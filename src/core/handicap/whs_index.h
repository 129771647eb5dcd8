#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The World Handicap System index, kept beside the slope-system index of the handicap
// engine. Every figure is held in whole tenths of a stroke, so that a half is exactly a
// half when it is rounded.
namespace core {

// numerator / denominator rounded to a whole number, a half upward (toward plus
// infinity), as every rounding of the WHS: -1.55 -> -1.5, -0.5 -> 0, 12.75 -> 12.8.
long long RoundHalfUp(long long numerator, long long denominator);

// A rating or slope as whole tenths: 72.3 -> 723, 113 -> 1130.
int ToTenths(double value);

// A figure held exactly as numerator / denominator, the denominator positive.
struct ExactFraction {
    long long numerator = 0;
    long long denominator = 1;
};
ExactFraction operator+(ExactFraction a, ExactFraction b);
long long RoundHalfUp(ExactFraction value);

// The playing conditions calculation a club publishes for a day, in tenths: -1.0 to +3.0.
inline constexpr int LowestPccTenths = -10;
inline constexpr int HighestPccTenths = 30;
inline bool IsValidPcc(int pccTenths) {
    return pccTenths >= LowestPccTenths && pccTenths <= HighestPccTenths;
}

// (113 / slope) x (adjusted gross - rating - PCC) in tenths, exactly.
using UnroundedDifferential = ExactFraction;
UnroundedDifferential UnroundedDifferentialTenths(int adjustedGross, int ratingTenths,
                                                  int slopeTenths, int pccTenths = 0);

// The same rounded to a whole tenth.
int ScoreDifferentialTenths(int adjustedGross, int ratingTenths, int slopeTenths,
                            int pccTenths = 0);

// What an exceptional score takes off (in tenths: 0, 10 or 20): decided by how far the
// unrounded differential lies below the index in force.
int ExceptionalScoreReductionTenths(int indexBeforeTenths, UnroundedDifferential differential);

// How many of the lowest differentials count and what is added to their average, for a
// number of differentials (more than 20 count as 20); nothing below 3.
struct WhsCountingRule {
    int used = 0;
    int adjustmentTenths = 0;
};
std::optional<WhsCountingRule> WhsCountingRuleFor(int differentials);

// The highest index there is.
inline constexpr int WhsIndexLimitTenths = 540;

// An index of `averageTenths` held against the low index: the soft cap halves what lies
// more than 3.0 above it, the hard cap keeps it within 5.0.
struct CappedIndex {
    int indexTenths = 0;
    bool softCap = false;
    bool hardCap = false;
};
CappedIndex ApplyWhsCaps(int averageTenths, int lowIndexTenths);

// One round as the WHS needs it. For a nine-hole round the score, rating and slope are
// those of the nine played.
struct WhsRound {
    double date = 0; // day number
    int adjustedGross = 0;
    int ratingTenths = 0;
    int slopeTenths = 0;
    bool nineHoles = false;
    int pccTenths = 0;

    friend bool operator==(const WhsRound&, const WhsRound&) = default;
};

// Where the 18-hole differential a round brings to the scoring record comes from. A nine
// with an index in force is completed by the nine its player is expected to play; one
// without is paired with the next nine played, the pair's differential dated by the later
// of the two. A nine waiting for its partner is dropped once twenty differentials are newer.
enum class WhsDifferentialSource {
    EighteenHoles,
    NineEstimated,     // the nine and the expected nine for the index in force
    NinePair,          // the nine and the earlier nine at `partner`
    NineCombinedLater, // its differential is in the pair of the later nine at `partner`
    NineWaiting,       // still waiting for another nine
    NineDropped,       // waited past the twentieth differential
};

// What the WHS shows after one round.
struct WhsRoundResult {
    size_t savedPosition = 0; // where the round is among the rounds as saved
    double date = 0;
    WhsDifferentialSource source = WhsDifferentialSource::EighteenHoles;
    UnroundedDifferential nineHoleDifferential; // for a nine: its own differential, in tenths
    std::optional<size_t> partner;              // for a pair: the other nine's place in `rounds`
    int differentialTenths = 0;                 // the 18-hole differential, when it brings one
    std::optional<int> indexBefore;             // the index in force when the round was played
    int reductionTenths = 0;        // exceptional score reduction it brings: 0, 10 or 20
    std::optional<int> indexTenths; // the index after it; nothing with fewer than 3
    std::optional<int> lowIndexTenths;
    bool softCap = false;
    bool hardCap = false;

    bool bringsDifferential() const {
        return source == WhsDifferentialSource::EighteenHoles ||
               source == WhsDifferentialSource::NineEstimated ||
               source == WhsDifferentialSource::NinePair;
    }
    bool estimated() const { return source == WhsDifferentialSource::NineEstimated; }
};

// The rounds in play order and the state after the newest one.
struct WhsHistory {
    std::vector<WhsRoundResult> rounds; // by date, same-day rounds in the order saved
    std::optional<int> indexTenths;
    std::optional<int> lowIndexTenths;
    bool softCap = false;
    bool hardCap = false;
    int reductionTenths = 0; // the exceptional score reductions among the recent 20
    // Positions in `rounds` of the 20 most recent differentials, newest first, and whether
    // each counts.
    std::vector<size_t> recent;
    std::vector<bool> counting;
};

// Replays the rounds (given in the order they were saved) from the first.
WhsHistory ComputeWhsHistory(const std::vector<WhsRound>& roundsAsSaved);

// Course handicap = index x slope / 113 + (rating - par), as calculated: a playing
// handicap is taken from this before any rounding.
ExactFraction UnroundedCourseHandicap(int indexTenths, int slopeTenths, int ratingTenths, int par);
// The same rounded to a whole number, a half upward.
int WhsCourseHandicap(int indexTenths, int slopeTenths, int ratingTenths, int par);

// Strokes a player of this course handicap receives on the hole ranked `rank` (1 the
// hardest) among `holes` ranked holes; a plus handicap gives strokes back from the
// easiest up (a negative number). A hole without a rank (outside 1..holes) receives only
// the whole rounds of `holes`.
int StrokesReceivedOnRank(int courseHandicap, int rank, int holes);
// The same over 18 holes, the rank being the hole's stroke index.
int StrokesReceived(int courseHandicap, int strokeIndex);

// A round's adjusted gross score with every hole capped at net double bogey (par + 2 +
// strokes received), or at par + 5 without a course handicap.
int NetDoubleBogeyScore(const std::array<int, 18>& strokes, const std::array<int, 18>& pars,
                        const std::array<int, 18>& strokeIndexes,
                        std::optional<int> courseHandicap);

// An index as golfers write it: "12.3", "0.0", a plus index "+1.4", "NH" without one.
std::string WhsIndexText(std::optional<int> indexTenths);
// Tenths as "#0.0": "12.3", "-1.4".
std::string TenthsText(int tenths);

} // namespace core

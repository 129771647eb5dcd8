#include "core/handicap/whs_index.h"

#include "core/handicap/slope.h"
#include "core/handicap/whs_nine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <span>

namespace core {

// The standard slope in tenths, as every slope here is held.
constexpr long long StandardSlopeTenths = 10LL * StandardSlope;

long long RoundHalfUp(long long numerator, long long denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // floor((2n + d) / 2d), with the floor of a negative quotient taken downward.
    long long twice = 2 * numerator + denominator;
    long long quotient = twice / (2 * denominator);
    if (twice % (2 * denominator) < 0)
        --quotient;
    return quotient;
}

ExactFraction operator+(ExactFraction a, ExactFraction b) {
    if (a.denominator == b.denominator)
        return {a.numerator + b.numerator, a.denominator};
    return {a.numerator * b.denominator + b.numerator * a.denominator,
            a.denominator * b.denominator};
}

long long RoundHalfUp(ExactFraction value) {
    return RoundHalfUp(value.numerator, value.denominator);
}

int ToTenths(double value) {
    // Ratings arrive as singles (72.3f is 72.2999...); their tenth is the nearest one.
    return static_cast<int>(std::lround(value * 10.0));
}

UnroundedDifferential UnroundedDifferentialTenths(int adjustedGross, int ratingTenths,
                                                  int slopeTenths, int pccTenths) {
    if (slopeTenths <= 0)
        return {};
    return {StandardSlopeTenths * (10LL * adjustedGross - ratingTenths - pccTenths),
            static_cast<long long>(slopeTenths)};
}

int ScoreDifferentialTenths(int adjustedGross, int ratingTenths, int slopeTenths, int pccTenths) {
    return static_cast<int>(RoundHalfUp(
        UnroundedDifferentialTenths(adjustedGross, ratingTenths, slopeTenths, pccTenths)));
}

int ExceptionalScoreReductionTenths(int indexBeforeTenths, UnroundedDifferential differential) {
    // index - numerator / denominator >= limit, over the common denominator.
    long long below = indexBeforeTenths * differential.denominator - differential.numerator;
    if (below >= 100 * differential.denominator)
        return 20;
    if (below >= 70 * differential.denominator)
        return 10;
    return 0;
}

std::optional<WhsCountingRule> WhsCountingRuleFor(int differentials) {
    int n = std::min(differentials, 20);
    if (n < 3)
        return std::nullopt;
    switch (n) {
    case 3:
        return WhsCountingRule{1, -20};
    case 4:
        return WhsCountingRule{1, -10};
    case 5:
        return WhsCountingRule{1, 0};
    case 6:
        return WhsCountingRule{2, -10};
    case 7:
    case 8:
        return WhsCountingRule{2, 0};
    case 9:
    case 10:
    case 11:
        return WhsCountingRule{3, 0};
    case 12:
    case 13:
    case 14:
        return WhsCountingRule{4, 0};
    case 15:
    case 16:
        return WhsCountingRule{5, 0};
    case 17:
    case 18:
        return WhsCountingRule{6, 0};
    case 19:
        return WhsCountingRule{7, 0};
    default:
        return WhsCountingRule{8, 0};
    }
}

CappedIndex ApplyWhsCaps(int averageTenths, int lowIndexTenths) {
    CappedIndex capped{averageTenths, false, false};
    int excess = averageTenths - lowIndexTenths - 30;
    if (excess > 0) {
        // Half of the excess, kept exact in twentieths before the rounding.
        capped.indexTenths = static_cast<int>(RoundHalfUp(2LL * averageTenths - excess, 2));
        capped.softCap = true;
    }
    if (capped.indexTenths > lowIndexTenths + 50) {
        capped.indexTenths = lowIndexTenths + 50;
        capped.hardCap = true;
    }
    return capped;
}

namespace {

// A scoring record this long or longer is capped against the low index, and a nine
// waiting for a partner is dropped once this many differentials are newer.
constexpr size_t ScoresInARecord = 20;

struct IndexOfWindow {
    std::optional<int> index;
    std::vector<bool> counting; // for the window's rounds, oldest first
};

// The index from the rounds at `window` (at most 20 that bring a differential, oldest
// first), each lowered by the reductions of the exceptional scores at or after it within
// the window.
IndexOfWindow IndexFromWindow(const std::vector<WhsRoundResult>& rounds,
                              std::span<const size_t> window) {
    IndexOfWindow result;
    size_t count = window.size();
    result.counting.assign(count, false);
    std::optional<WhsCountingRule> rule = WhsCountingRuleFor(static_cast<int>(count));
    if (!rule)
        return result;
    std::vector<int> adjusted(count);
    int reductionsAfter = 0;
    for (size_t i = count; i-- > 0;) {
        reductionsAfter += rounds[window[i]].reductionTenths;
        adjusted[i] = rounds[window[i]].differentialTenths - reductionsAfter;
    }
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return adjusted[a] < adjusted[b]; });
    long long sum = 0;
    for (int i = 0; i < rule->used; ++i) {
        sum += adjusted[order[i]];
        result.counting[order[i]] = true;
    }
    result.index = static_cast<int>(
        RoundHalfUp(sum + static_cast<long long>(rule->adjustmentTenths) * rule->used, rule->used));
    return result;
}

// The index in force when a round is played: the one after the last round of an earlier
// day. A round played on the day an index first appears has none: an index counts from
// the day after the round that makes it.
std::optional<int> IndexInForce(const std::vector<WhsRoundResult>& rounds, double date) {
    for (size_t j = rounds.size(); j-- > 0;)
        if (rounds[j].date < date)
            return rounds[j].indexTenths;
    return std::nullopt;
}

// A nine played without an index in force, waiting for the next nine.
struct WaitingNine {
    std::optional<size_t> position; // in the rounds played
    size_t scoresBefore = 0;        // differentials in the record when it began to wait
};

// The unrounded 18-hole differential the round `r` (about to be added to `rounds`)
// brings, with where it comes from; nothing for a nine left waiting. A nine waiting from
// before the index takes the next nine as its partner, whatever the index then: the
// pair is how the Rules complete it, and a score is never lost while a partner comes.
std::optional<UnroundedDifferential> EighteenHoleDifferential(const WhsRound& played,
                                                              WhsRoundResult& r,
                                                              std::vector<WhsRoundResult>& rounds,
                                                              WaitingNine& waiting, size_t scores) {
    if (!played.nineHoles) {
        r.source = WhsDifferentialSource::EighteenHoles;
        return UnroundedDifferentialTenths(played.adjustedGross, played.ratingTenths,
                                           played.slopeTenths, played.pccTenths);
    }
    r.nineHoleDifferential = NineHoleDifferentialTenths(played.adjustedGross, played.ratingTenths,
                                                        played.slopeTenths, played.pccTenths);
    if (waiting.position) {
        WhsRoundResult& first = rounds[*waiting.position];
        first.source = WhsDifferentialSource::NineCombinedLater;
        first.partner = rounds.size();
        r.source = WhsDifferentialSource::NinePair;
        r.partner = waiting.position;
        waiting.position.reset();
        return first.nineHoleDifferential + r.nineHoleDifferential;
    }
    if (r.indexBefore) {
        r.source = WhsDifferentialSource::NineEstimated;
        return EstimatedDifferentialTenths(r.nineHoleDifferential, *r.indexBefore);
    }
    r.source = WhsDifferentialSource::NineWaiting;
    waiting = {rounds.size(), scores};
    return std::nullopt;
}

// The figures after the newest round, which brings a differential: the index of the
// newest twenty, capped against the lowest index of the year before, and its limit.
// `scoring` holds the positions in `rounds` of the rounds that bring a differential.
IndexOfWindow ScoreNewestRound(std::vector<WhsRoundResult>& rounds,
                               const std::vector<size_t>& scoring) {
    size_t count = std::min(scoring.size(), ScoresInARecord);
    IndexOfWindow window = IndexFromWindow(rounds, std::span<const size_t>(scoring).last(count));
    WhsRoundResult& now = rounds.back();
    now.indexTenths = window.index;
    if (now.indexTenths && scoring.size() >= ScoresInARecord) {
        for (size_t j = 0; j + 1 < scoring.size(); ++j) {
            const WhsRoundResult& earlier = rounds[scoring[j]];
            if (earlier.date >= now.date - 365 && earlier.date < now.date && earlier.indexTenths &&
                (!now.lowIndexTenths || *earlier.indexTenths < *now.lowIndexTenths))
                now.lowIndexTenths = earlier.indexTenths;
        }
        if (now.lowIndexTenths) {
            CappedIndex capped = ApplyWhsCaps(*now.indexTenths, *now.lowIndexTenths);
            now.indexTenths = capped.indexTenths;
            now.softCap = capped.softCap;
            now.hardCap = capped.hardCap;
        }
    }
    if (now.indexTenths)
        now.indexTenths = std::min(*now.indexTenths, WhsIndexLimitTenths);
    return window;
}

// A round that brings no differential leaves the figures as they were.
void KeepFigures(const std::vector<WhsRoundResult>& rounds, WhsRoundResult& r) {
    if (rounds.empty())
        return;
    const WhsRoundResult& before = rounds.back();
    r.indexTenths = before.indexTenths;
    r.lowIndexTenths = before.lowIndexTenths;
    r.softCap = before.softCap;
    r.hardCap = before.hardCap;
}

} // namespace

WhsHistory ComputeWhsHistory(const std::vector<WhsRound>& roundsAsSaved) {
    std::vector<size_t> order(roundsAsSaved.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return roundsAsSaved[a].date < roundsAsSaved[b].date;
    });

    WhsHistory history;
    std::vector<WhsRoundResult>& rounds = history.rounds;
    std::vector<size_t> scoring; // positions in `rounds` of those that bring a differential
    WaitingNine waiting;
    IndexOfWindow lastWindow;
    for (size_t savedPosition : order) {
        const WhsRound& played = roundsAsSaved[savedPosition];
        WhsRoundResult r;
        r.savedPosition = savedPosition;
        r.date = played.date;
        r.indexBefore = IndexInForce(rounds, played.date);
        std::optional<UnroundedDifferential> differential =
            EighteenHoleDifferential(played, r, rounds, waiting, scoring.size());
        if (!differential) {
            KeepFigures(rounds, r);
            rounds.push_back(r);
            continue;
        }
        r.differentialTenths = static_cast<int>(RoundHalfUp(*differential));
        if (r.indexBefore)
            r.reductionTenths = ExceptionalScoreReductionTenths(*r.indexBefore, *differential);
        rounds.push_back(r);
        scoring.push_back(rounds.size() - 1);
        lastWindow = ScoreNewestRound(rounds, scoring);
        if (waiting.position && scoring.size() - waiting.scoresBefore >= ScoresInARecord) {
            rounds[*waiting.position].source = WhsDifferentialSource::NineDropped;
            waiting.position.reset();
        }
    }

    if (rounds.empty())
        return history;
    const WhsRoundResult& newest = rounds.back();
    history.indexTenths = newest.indexTenths;
    history.lowIndexTenths = newest.lowIndexTenths;
    history.softCap = newest.softCap;
    history.hardCap = newest.hardCap;
    size_t first = scoring.size() >= ScoresInARecord ? scoring.size() - ScoresInARecord : 0;
    for (size_t i = scoring.size(); i-- > first;) {
        history.recent.push_back(scoring[i]);
        history.counting.push_back(lastWindow.counting[i - first]);
        history.reductionTenths += rounds[scoring[i]].reductionTenths;
    }
    return history;
}

ExactFraction UnroundedCourseHandicap(int indexTenths, int slopeTenths, int ratingTenths, int par) {
    // index/10 x (slope/10) / 113 + (rating/10 - par), over a common denominator.
    long long numerator = static_cast<long long>(indexTenths) * slopeTenths +
                          StandardSlopeTenths * (ratingTenths - 10LL * par);
    return {numerator, 10 * StandardSlopeTenths};
}

int WhsCourseHandicap(int indexTenths, int slopeTenths, int ratingTenths, int par) {
    return static_cast<int>(
        RoundHalfUp(UnroundedCourseHandicap(indexTenths, slopeTenths, ratingTenths, par)));
}

int StrokesReceivedOnRank(int courseHandicap, int rank, int holes) {
    // A hole whose stroke index is not set (0) or out of range gets only the strokes
    // every hole gets; counting it as index 0 would hand a scratch player a stroke there.
    if (rank < 1 || rank > holes)
        return courseHandicap / holes;
    if (courseHandicap >= 0)
        return courseHandicap / holes + (rank <= courseHandicap % holes ? 1 : 0);
    int plus = -courseHandicap;
    return -(plus / holes + (rank > holes - plus % holes ? 1 : 0));
}

int StrokesReceived(int courseHandicap, int strokeIndex) {
    return StrokesReceivedOnRank(courseHandicap, strokeIndex, 18);
}

int NetDoubleBogeyScore(const std::array<int, 18>& strokes, const std::array<int, 18>& pars,
                        const std::array<int, 18>& strokeIndexes,
                        std::optional<int> courseHandicap) {
    int total = 0;
    for (size_t hole = 0; hole < 18; ++hole) {
        int most = courseHandicap
                       ? pars[hole] + 2 + StrokesReceived(*courseHandicap, strokeIndexes[hole])
                       : pars[hole] + 5;
        total += std::min(strokes[hole], most);
    }
    return total;
}

std::string TenthsText(int tenths) {
    int magnitude = std::abs(tenths);
    std::string text = std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    return tenths < 0 ? "-" + text : text;
}

std::string WhsIndexText(std::optional<int> indexTenths) {
    if (!indexTenths)
        return "NH";
    if (*indexTenths < 0)
        return std::string("+").append(TenthsText(-*indexTenths));
    return TenthsText(*indexTenths);
}

} // namespace core

/*
 * Computes a nine-hole round's WHS figures as exact fractions in tenths: its own differential, the
 * expected differential for an index, their sum as an 18-hole estimate, and the nine-hole course
 * handicap, rounded a half upward by RoundHalfUp. Strokes received rank the nine's holes 1..9 by
 * their 18-hole stroke indexes and pass each rank to StrokesReceivedOnRank over nine holes; the
 * net double bogey score caps each hole with those strokes.
 */
#include "core/handicap/whs_nine.h"

#include "core/handicap/slope.h"

#include <algorithm>
#include <numeric>

namespace core {

namespace {

// The expected nine-hole differential is 0.52 x index + 1.2; in tenths of the index,
// (52 x index + 1200) / 100 tenths.
constexpr long long ExpectedPerIndexHundredths = 52;
constexpr long long ExpectedBaseHundredthsOfTenths = 1200;

constexpr long long StandardSlopeTenths = 10LL * StandardSlope;

} // namespace

// Example: 42 on a nine rated 36.0, slope 120.0, PCC 1.0 gives 1130 x (840 - 720 - 10) / 2400 =
// 124300 / 2400, about 51.8 tenths.
UnroundedDifferential NineHoleDifferentialTenths(int adjustedGross, int ratingTenths,
                                                 int slopeTenths, int pccTenths) {
    // A slope of zero or below gives the default 0/1, a zero differential, instead of a division
    // by zero.
    if (slopeTenths <= 0)
        return {};
    // Doubled throughout, so that half of a PCC in tenths stays whole.
    return {StandardSlopeTenths * (20LL * adjustedGross - 2LL * ratingTenths - pccTenths),
            2LL * slopeTenths};
}

UnroundedDifferential ExpectedNineHoleDifferentialTenths(int indexTenths) {
    // Index 14.0: (52 x 140 + 1200) / 100 = 84.8 tenths, the 8.48 of the header's example.
    return {ExpectedPerIndexHundredths * indexTenths + ExpectedBaseHundredthsOfTenths, 100};
}

UnroundedDifferential EstimatedDifferentialTenths(UnroundedDifferential nine, int indexTenths) {
    return nine + ExpectedNineHoleDifferentialTenths(indexTenths);
}

ExactFraction UnroundedNineHoleCourseHandicap(int indexTenths, int slopeTenths, int ratingTenths,
                                              int par) {
    // index/10 / 2 x (slope/10) / 113 + (rating/10 - par), over a common denominator.
    long long numerator = static_cast<long long>(indexTenths) * slopeTenths +
                          2 * StandardSlopeTenths * (ratingTenths - 10LL * par);
    // Example: index 14.0, slope 120.0, rating 36.0, par 36 gives 168000 / 22600, about 7.43, so 7
    // once rounded.
    return {numerator, 20 * StandardSlopeTenths};
}

int WhsNineHoleCourseHandicap(int indexTenths, int slopeTenths, int ratingTenths, int par) {
    return static_cast<int>(
        RoundHalfUp(UnroundedNineHoleCourseHandicap(indexTenths, slopeTenths, ratingTenths, par)));
}

std::array<int, HolesInNine>
NineHoleStrokesReceived(int courseHandicap, const std::array<int, HolesInNine>& strokeIndexes) {
    auto ranked = [](int strokeIndex) { return strokeIndex >= 1 && strokeIndex <= 18; };
    std::array<size_t, HolesInNine> order{};
    std::iota(order.begin(), order.end(), 0);
    // Equal stroke indexes (a card typed wrong) take the order of the holes.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        // Ranked holes sort before unranked ones by ascending stroke index; two unranked holes
        // compare equal and keep the holes' order.
        return ranked(strokeIndexes[a]) &&
               (!ranked(strokeIndexes[b]) || strokeIndexes[a] < strokeIndexes[b]);
    });
    std::array<int, HolesInNine> strokes{};
    for (size_t position = 0; position < order.size(); ++position) {
        size_t hole = order[position];
        // Stroke indexes 2, 4, ..., 18 become ranks 1..9; rank 0 falls outside 1..9 and takes only
        // the whole nines.
        int rank = ranked(strokeIndexes[hole]) ? static_cast<int>(position) + 1 : 0;
        strokes[hole] = StrokesReceivedOnRank(courseHandicap, rank, HolesInNine);
    }
    return strokes;
}

int NineHoleNetDoubleBogeyScore(const std::array<int, HolesInNine>& strokes,
                                const std::array<int, HolesInNine>& pars,
                                const std::array<int, HolesInNine>& strokeIndexes,
                                std::optional<int> courseHandicap) {
    std::array<int, HolesInNine> received{};
    if (courseHandicap)
        received = NineHoleStrokesReceived(*courseHandicap, strokeIndexes);
    int total = 0;
    for (size_t hole = 0; hole < HolesInNine; ++hole) {
        // The received strokes are read only with a course handicap, so the zeros left without one
        // are never used.
        int most = courseHandicap ? pars[hole] + 2 + received[hole] : pars[hole] + 5;
        total += std::min(strokes[hole], most);
    }
    return total;
}

} // namespace core

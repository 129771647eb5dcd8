/*
 * Builds what a nine-hole round hands to the handicap window. Each hole's score, par and stroke
 * index are copied from the round and course, and the pars are summed. A nine-hole WHS course
 * handicap is computed only when the player has an index, every par is known and the slope is
 * positive. NineHoleNetDoubleBogeyScore then caps the score.
 */
#include "core/handicap/nine_hand_over.h"

#include "core/handicap/whs_nine.h"
#include "core/handicap/whs_report.h"

#include <array>
#include <optional>

namespace core {

NineHandOver HandedOverNine(const TypedRound& round, const CourseState& course, float nineRating,
                            float nineSlope, const HandicapState& handicap) {
    std::array<int, HolesInNine> strokes{}, pars{}, strokeIndexes{};
    int par = 0;
    bool parsKnown = true;
    const int first = FirstHoleOf(round.Holes);
    for (int i = 0; i < HolesInNine; ++i) {
        const int hole = first + i;
        strokes[i] = round.HoleScore[hole];
        pars[i] = course.HolePar[hole];
        strokeIndexes[i] = course.HoleHandicap[hole];
        // Any hole with a par of 0 or less clears parsKnown, so no course handicap is computed and
        // par stays 0.
        parsKnown = parsKnown && pars[i] > 0;
        par += pars[i];
    }
    std::optional<int> courseHandicap;
    std::optional<int> index = WhsFiguresFor(handicap).history.indexTenths;
    if (index && parsKnown && nineSlope > 0)
        courseHandicap =
            WhsNineHoleCourseHandicap(*index, ToTenths(nineSlope), ToTenths(nineRating), par);
    NineHandOver handOver;
    handOver.whsAdjustedScore =
        NineHoleNetDoubleBogeyScore(strokes, pars, strokeIndexes, courseHandicap);
    if (parsKnown)
        handOver.par = par;
    return handOver;
}

} // namespace core

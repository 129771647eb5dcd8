/*
 * Moves rounds between score entry, the journal and the handicap window's round editor.
 * HandedOverWhsRound and HandedOverNineHoleRound copy holes out of the round and course and cap
 * them at net double bogey, and NineHoleHandicapRound wraps the nine-hole result as a saved round.
 * JournalRoundOf turns a slope-system round into a saved round and takes the pending WHS score and
 * par only when the pending entry matches it. EditTextsOf and CheckEditedRound make a round trip:
 * the edited texts become a CSV row checked by ParseHandicapRoundRow, so an edit meets the same
 * rules as an imported row.
 */
#include "core/handicap/whs_entry.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_entry.h"
#include "core/handicap/handicap_rounds_csv.h"
#include "core/handicap/whs_nine.h"
#include "core/handicap/whs_report.h"

#include <algorithm>

namespace core {

WhsHandOver HandedOverWhsRound(const ScorecardRound& round, const CourseState& course,
                               const HandicapState& handicap) {
    std::optional<int> courseHandicap;
    // A course handicap is worked out only for a course WhsCourseOf accepts; otherwise the cap is
    // given no course handicap.
    if (std::optional<WhsCourse> whsCourse = WhsCourseOf(course))
        courseHandicap = WhsCourseHandicapFor(WhsFiguresFor(handicap).history, *whsCourse);
    std::array<int, 18> strokes{}, pars{}, strokeIndexes{};
    int par = 0;
    for (int hole = 1; hole <= HoleCount; ++hole) {
        strokes[hole - 1] = round.HoleScore[hole];
        pars[hole - 1] = course.HolePar[hole];
        strokeIndexes[hole - 1] = course.HoleHandicap[hole];
        par += course.HolePar[hole];
    }
    WhsHandOver handOver;
    handOver.whsAdjustedScore = NetDoubleBogeyScore(strokes, pars, strokeIndexes, courseHandicap);
    // Par is handed over only for such a course; otherwise it stays 0.
    if (WhsCourseOf(course))
        handOver.par = par;
    return handOver;
}

WhsHandOver HandedOverNineHoleRound(const ScorecardRound& round, const CourseState& course,
                                    const NineHoleRating& nine, const HandicapState& handicap) {
    std::array<int, HolesInNine> strokes{}, pars{}, strokeIndexes{};
    int par = 0;
    for (int i = 0; i < HolesInNine; ++i) {
        const int hole = FirstHoleOf(round.Holes) + i;
        strokes[i] = round.HoleScore[hole];
        pars[i] = course.HolePar[hole];
        strokeIndexes[i] = course.HoleHandicap[hole];
        par += course.HolePar[hole];
    }
    std::optional<int> courseHandicap;
    const std::optional<int> index = WhsFiguresFor(handicap).history.indexTenths;
    // A course handicap needs an index, a positive rating and slope, and a positive par total; one
    // hole without a par does not stop it here, as it does in HandedOverNine.
    if (index && nine.rating > 0 && nine.slope > 0 && par > 0)
        courseHandicap =
            WhsNineHoleCourseHandicap(*index, ToTenths(nine.slope), ToTenths(nine.rating), par);
    // The par total is returned as summed, even when it is 0.
    return {NineHoleNetDoubleBogeyScore(strokes, pars, strokeIndexes, courseHandicap), par};
}

SavedHandicapRound NineHoleHandicapRound(const ScorecardRound& round, const CourseState& course,
                                         const NineHoleRating& nine, const HandicapState& handicap,
                                         int pccTenths) {
    const WhsHandOver handOver = HandedOverNineHoleRound(round, course, nine, handicap);
    SavedHandicapRound r;
    r.date = round.EntryDate;
    // A nine has no separate slope-system score, so both scores take the capped figure.
    r.adjustedScore = handOver.whsAdjustedScore;
    r.whsAdjustedScore = handOver.whsAdjustedScore;
    r.courseRating = nine.rating;
    r.slopeRating = nine.slope;
    // A par total of 0 or less leaves par unset.
    if (handOver.par > 0)
        r.par = handOver.par;
    r.nineHoles = true;
    r.pccTenths = pccTenths;
    return r;
}

SavedHandicapRound JournalRoundOf(const SlopeRound& round, const EntryState& entry) {
    SavedHandicapRound r;
    r.date = round.date;
    r.adjustedScore = WholePart(round.adjustedScore);
    r.courseRating = round.courseRating;
    r.slopeRating = round.slopeRating;
    r.tournament = round.tournament;
    // No range applies to a gross score; one beyond any golf score is kept at a size
    // the journal can hold.
    if (round.grossScore)
        r.grossScore = WholePart(std::clamp(*round.grossScore, -MaxGrossScore, MaxGrossScore));
    r.whsAdjustedScore = r.adjustedScore;
    // The pending figures apply only if both are positive and the pending adjusted score equals
    // this round's. Example: pending 85 and 83 with a round of 85 gives a WHS score of 83; a round
    // of 86 keeps 86.
    bool handedOver = entry.PendingAdjustedScore > 0 && entry.PendingWhsAdjustedScore > 0 &&
                      entry.PendingAdjustedScore == r.adjustedScore;
    if (handedOver) {
        r.whsAdjustedScore = entry.PendingWhsAdjustedScore;
        if (entry.PendingPar > 0)
            r.par = entry.PendingPar;
    }
    return r;
}

RoundEditTexts EditTextsOf(const SavedHandicapRound& r) {
    RoundEditTexts texts;
    texts.date = FormatDate(r.date, "mm/dd/yyyy");
    texts.adjustedScore = std::to_string(r.adjustedScore);
    texts.courseRating = PlainText(r.courseRating);
    texts.slopeRating = PlainText(r.slopeRating);
    texts.tournament = r.tournament;
    texts.grossScore = r.grossScore ? std::to_string(*r.grossScore) : "";
    texts.whsAdjustedScore = std::to_string(r.whsAdjustedScore);
    texts.par = r.par ? std::to_string(*r.par) : "";
    texts.nineHoles = r.nineHoles;
    // A PCC of 0 is shown empty, which CheckEditedRound reads back as 0.
    texts.pcc = r.pccTenths == 0 ? "" : PccText(r.pccTenths);
    return texts;
}

std::variant<SavedHandicapRound, std::string> CheckEditedRound(const RoundEditTexts& t) {
    // A date of the wrong length is refused here: there is no "today" for an old round.
    EntryDateReading date = t.date.size() == 10 ? ReadEntryDate(t.date, 0) : EntryDateReading{};
    if (!date.valid)
        return InvalidDateMessage(t.date);
    // A comma would add columns to the row built below, so any text holding one is refused first.
    for (const std::string* text : {&t.adjustedScore, &t.courseRating, &t.slopeRating,
                                    &t.grossScore, &t.whsAdjustedScore, &t.par, &t.pcc})
        if (text->find(',') != std::string::npos)
            return "\"" + *text + "\" is not a number. Please verify!";
    // The row always carries the holes and PCC columns, so the ten-column table checks it, and the
    // date is rewritten in ISO form from its day number.
    std::string row = FormatDate(date.dayNumber, "yyyy-mm-dd") + "," + t.adjustedScore + "," +
                      t.courseRating + "," + t.slopeRating + "," + (t.tournament ? "1" : "0") +
                      "," + t.grossScore + "," + t.whsAdjustedScore + "," + t.par + "," +
                      (t.nineHoles ? "9" : "18") + "," + t.pcc;
    auto parsed = ParseHandicapRoundRow(row);
    if (const RoundRowError* error = std::get_if<RoundRowError>(&parsed))
        return error->message;
    return std::get<SavedHandicapRound>(parsed);
}

} // namespace core

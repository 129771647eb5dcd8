/*
 * Builds the per-round history lines and the index chart from a handicap journal, joining two
 * calculations made over the same rounds. SlopeStepsInDateOrder replays the journal's
 * eighteen-hole rounds onto its base file in date order, giving each round's slope-system
 * differential and the index after it, stored by saved position. ComputeWhsHistory gives the WHS
 * figures, and each of its results carries a savedPosition that leads back to the journal round
 * and its slope step. The rows walk those results from last to first; the chart walks the newest
 * ChartModel::MaxPoints of them from first to last.
 */
#include "core/handicap/handicap_history.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_report.h"
#include "core/handicap/whs_index.h"

#include <algorithm>

namespace core {
namespace {

// The rounds' saved positions, by date; same-day rounds in the order saved.
std::vector<size_t> DateOrder(const HandicapJournal& journal) {
    // Filled with 0..n-1 so that the sort below permutes saved positions rather than rounds.
    std::vector<size_t> order(journal.rounds.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A stable sort keeps equal dates in ascending saved position: rounds saved with dates [May 3,
    // May 1, May 3] give the order [1, 0, 2].
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return journal.rounds[a].date < journal.rounds[b].date;
    });
    return order;
}

// Appends one (property, value) command; the script is read in the order of the Add calls, so the
// chart point and set must be chosen before their values.
void Add(ChartScript& script, ChartProperty property, ChartSetting value) {
    script.push_back({property, std::move(value)});
}

} // namespace

// Any source not listed, including EighteenHoles, falls through to an empty mark.
std::string WhsSourceMark(WhsDifferentialSource source) {
    switch (source) {
    case WhsDifferentialSource::NineEstimated:
        return "estimated";
    case WhsDifferentialSource::NinePair:
    case WhsDifferentialSource::NineCombinedLater:
        return "paired";
    case WhsDifferentialSource::NineWaiting:
        return "waiting";
    case WhsDifferentialSource::NineDropped:
        return "dropped";
    case WhsDifferentialSource::EighteenHoles:
        break;
    }
    return {};
}

std::string NineDifferentialText(const WhsRoundResult& result) {
    // The differential is a fraction in tenths: 157/2 is 78.5 tenths, which rounds half up to 79
    // before TenthsText formats it.
    return TenthsText(static_cast<int>(RoundHalfUp(result.nineHoleDifferential)));
}

std::vector<SlopeStep> SlopeStepsInDateOrder(const HandicapJournal& journal) {
    // One step per saved position; nine-hole rounds keep the default differential 0 here.
    std::vector<SlopeStep> steps(journal.rounds.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        if (journal.rounds[i].nineHoles)
            continue;
        // A state holding only this round, so slot 1 holds this round's own differential,
        // unaffected by the base file or earlier rounds.
        HandicapState alone;
        AddRound(alone, SlopeRoundOf(journal.rounds[i]));
        steps[i].slopeDifferential = alone.SlopeDifferential[1];
    }
    // The history only shows these figures: the handicap file keeps its rounds as saved.
    HandicapState state;
    // When the base cannot be parsed the differentials above are still returned, but every
    // handicapIndex stays empty.
    if (!ParseHandicapFile(journal.baseFile, "", state))
        return steps;
    // Nine-hole rounds still get a step below: they record the index the state already had on
    // their date.
    for (size_t position : DateOrder(journal)) {
        // The slope system never sees a nine: the index it had stands.
        if (!journal.rounds[position].nineHoles)
            AddRound(state, SlopeRoundOf(journal.rounds[position]));
        // The count includes the base file's rounds, so an index can appear from the first
        // journaled round.
        if (CountingNumber(state.RoundCount) > 0) // five rounds at least
            steps[position].handicapIndex = state.HandicapIndex;
    }
    return steps;
}

std::vector<HandicapHistoryRow> HandicapHistoryRows(const HandicapJournal& journal) {
    std::vector<SlopeStep> steps = SlopeStepsInDateOrder(journal);
    WhsHistory whs = ComputeWhsHistory(WhsRoundsOf(journal));
    std::vector<HandicapHistoryRow> rows;
    // Counts down from the size so the condition is checked before the decrement; an empty history
    // makes no rows.
    for (size_t i = whs.rounds.size(); i-- > 0;) {
        const WhsRoundResult& w = whs.rounds[i];
        // savedPosition ties the WHS result back to the journal round and to steps, which are both
        // indexed by it.
        const SavedHandicapRound& r = journal.rounds[w.savedPosition];
        HandicapHistoryRow row;
        row.savedPosition = w.savedPosition;
        row.date = FormatDate(r.date, "mm/dd/yyyy");
        row.adjustedScore = std::to_string(r.adjustedScore);
        row.courseRating = PlainText(r.courseRating);
        row.slopeRating = PlainText(r.slopeRating);
        if (r.tournament)
            row.tournament.push_back('T');
        row.whsAdjustedScore = std::to_string(r.whsAdjustedScore);
        const SlopeStep& step = steps[w.savedPosition];
        row.slopeDifferential = DifferentialText(step.slopeDifferential);
        // No index means fewer than five rounds so far or an unreadable base file.
        row.handicapIndex = step.handicapIndex ? DifferentialText(*step.handicapIndex) : "NH";
        // A nine whose differential is still waiting, or was dropped, brings none and shows an
        // empty cell.
        row.whsDifferential = w.bringsDifferential() ? TenthsText(w.differentialTenths) : "";
        row.whsIndex = WhsIndexText(w.indexTenths);
        // A PCC of zero is left blank rather than shown as a number.
        if (r.pccTenths != 0)
            row.pcc = TenthsText(r.pccTenths);
        if (r.nineHoles) {
            row.holes.push_back('9'); // GCC 12 warns of an overlap assigning a literal
            // The slope system never counted the nine, so its text is cleared;
            // slopeDifferentialValue below stays at the step's default 0.
            row.slopeDifferential.clear();
            row.nineDifferential = NineDifferentialText(w);
            // Tenths to strokes without rounding: 157/2 gives 78.5 tenths, then 7.85.
            row.nineDifferentialValue = double(w.nineHoleDifferential.numerator) /
                                        double(w.nineHoleDifferential.denominator) / 10;
            row.whsMark = WhsSourceMark(w.source);
        }
        row.slopeDifferentialValue = step.slopeDifferential;
        row.handicapIndexValue = step.handicapIndex;
        row.whsDifferentialTenths = w.differentialTenths;
        row.whsIndexTenths = w.indexTenths;
        rows.push_back(std::move(row));
    }
    return rows;
}

ChartScript IndexChartScript(const HandicapJournal& journal) {
    std::vector<SlopeStep> steps = SlopeStepsInDateOrder(journal);
    WhsHistory whs = ComputeWhsHistory(WhsRoundsOf(journal));
    // The chart holds so many points; the newest are the ones that matter.
    size_t count = std::min<size_t>(whs.rounds.size(), ChartModel::MaxPoints);
    // Skips the oldest rounds: with MaxPoints + 5 rounds, first is 5 and rounds 0..4 get no point.
    size_t first = whs.rounds.size() - count;
    ChartScript s;
    // Settings carry doubles, so the enum goes through int.
    Add(s, ChartProperty::ChartType, double(static_cast<int>(ChartType::Line)));
    Add(s, ChartProperty::SetCount, 2.0);
    Add(s, ChartProperty::PointCount, double(count));
    Add(s, ChartProperty::AutoAdvance, 0.0);
    // A round before there is an index has no point: a plotted 0 would read as scratch.
    auto point = [&s](std::optional<double> value) {
        if (value)
            Add(s, ChartProperty::DataValue, *value);
        else
            Add(s, ChartProperty::NoValue, 0.0);
    };
    for (size_t k = 0; k < count; ++k) {
        const WhsRoundResult& w = whs.rounds[first + k];
        const std::optional<float>& slopeIndex = steps[w.savedPosition].handicapIndex;
        // Points are numbered from 1.
        Add(s, ChartProperty::CurrentPoint, double(k + 1));
        Add(s, ChartProperty::CurrentSet, 1.0);
        // The index's own decimals, not the binary neighbour of the single.
        point(slopeIndex ? std::optional<double>(ReadNumber(PlainText(*slopeIndex)))
                         : std::nullopt);
        Add(s, ChartProperty::CurrentSet, 2.0);
        // indexTenths of 124 plots as 12.4; a plus index is held as negative tenths and plots
        // below zero.
        point(w.indexTenths ? std::optional<double>(*w.indexTenths / 10.0) : std::nullopt);
        Add(s, ChartProperty::PointLabel, FormatDate(w.date, "mm/dd/yyyy"));
    }
    Add(s, ChartProperty::ChartTitle, std::string("Handicap Index and WHS Index"));
    Add(s, ChartProperty::BottomTitle, std::string("Date of Round"));
    // Draw comes last, after every point and title is set.
    Add(s, ChartProperty::DrawAction, double(static_cast<int>(ChartAction::Draw)));
    return s;
}

} // namespace core

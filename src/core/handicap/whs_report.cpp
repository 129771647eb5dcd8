/*
 * Works out and formats the WHS figures of a handicap file for the handicap window and its printed
 * report. WhsFiguresFor reads the handicap file's journal, converts its entries to WHS rounds and
 * computes the WHS history. The course handicap, the one-line status and the report's WHS section
 * all read that history. A course handicap also needs a WhsCourse, which WhsCourseOf gives only
 * for a course whose rating, slope and pars are all known.
 */
#include "core/handicap/whs_report.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_history.h"
#include "core/handicap/handicap_report.h"

#include <algorithm>

#include <cstdlib>

namespace core {

std::optional<WhsCourse> WhsCourseOf(const CourseState& course) {
    // Written as !(x > 0), so a value that compares false with everything, such as NaN, is refused
    // along with zero and negatives.
    if (!(course.CourseRating > 0) || !(course.CourseSlope > 0))
        return std::nullopt;
    int par = 0;
    // Holes are numbered from 1 to HoleCount, so HolePar is read from index 1. One hole without a
    // positive par refuses the whole course rather than giving a partial par.
    for (int hole = 1; hole <= HoleCount; ++hole) {
        if (course.HolePar[hole] <= 0)
            return std::nullopt;
        par += course.HolePar[hole];
    }
    // Rating and slope are kept in tenths, so the course handicap is worked out from whole
    // numbers.
    return WhsCourse{ToTenths(course.CourseRating), ToTenths(course.CourseSlope), par};
}

WhsFigures WhsFiguresFor(const HandicapState& handicap) {
    WhsFigures figures;
    // The journal reading is kept whole, not only its rounds, so that the report can print its
    // reason when it has one.
    figures.journal = ReadJournalFor(handicap);
    figures.history = ComputeWhsHistory(WhsRoundsOf(figures.journal.journal));
    return figures;
}

std::optional<int> WhsCourseHandicapFor(const WhsHistory& history, const WhsCourse& course) {
    // Without an index there is nothing to scale by the slope, so no course handicap exists even
    // for a known course.
    if (!history.indexTenths)
        return std::nullopt;
    return WhsCourseHandicap(*history.indexTenths, course.slopeTenths, course.ratingTenths,
                             course.par);
}

std::string WhsCourseHandicapText(const WhsHistory& history,
                                  const std::optional<WhsCourse>& course) {
    // A missing course short-circuits to no handicap before the index is looked at.
    std::optional<int> handicap = course ? WhsCourseHandicapFor(history, *course) : std::nullopt;
    if (!handicap)
        return "N/A";
    // A negative course handicap is a plus handicap: -2 gives "+2", 0 gives "0" and 14 gives "14".
    return *handicap < 0 ? std::string("+").append(std::to_string(-*handicap))
                         : std::to_string(*handicap);
}

namespace {

std::string CapText(const WhsHistory& h) {
    // The hard cap is tested first, so it is reported when both flags are set.
    if (h.hardCap)
        return "hard cap";
    if (h.softCap)
        return "soft cap";
    return "none";
}

std::string ReductionText(const WhsHistory& h) {
    // A reduction of zero reads "none" instead of a number.
    return h.reductionTenths == 0 ? "none" : TenthsText(h.reductionTenths);
}

std::string LowIndexText(const WhsHistory& h) {
    // Without a low index the text is "N/A".
    return h.lowIndexTenths ? WhsIndexText(h.lowIndexTenths) : "N/A";
}

bool IsNine(const WhsRoundResult& round) {
    // Every source other than EighteenHoles counts as nine holes, including a nine still waiting
    // for a partner.
    return round.source != WhsDifferentialSource::EighteenHoles;
}

// The 20 most recent differentials; nine-hole rounds with their own differential and
// how their 18-hole one was made, and the nines still waiting for a partner.
void RecentDifferentialLines(PrintDocument& doc, const WhsHistory& h) {
    constexpr int Left = 10;
    // The "9 Holes" heading and the "estimated" legend appear only when at least one round is a
    // nine, so an 18-hole-only history keeps a narrow table.
    const bool anyNine = std::any_of(h.rounds.begin(), h.rounds.end(), IsNine);
    doc.emptyLines(2);
    doc.tab(Left).text("Date").tab(24).text("Differential");
    if (anyNine)
        doc.tab(40).text("9 Holes");
    doc.endLine();
    // Shared by the recent rounds and the waiting nines so that both sets of nine-hole figures
    // line up at columns 40 and 48.
    auto nineColumns = [&doc](const WhsRoundResult& round) {
        doc.tab(40).text(RightAlign(NineDifferentialText(round), 6));
        doc.tab(48).text(WhsSourceMark(round.source));
    };
    // recent holds indices into rounds, and counting[i] belongs to the same position i of recent,
    // not to rounds.
    for (size_t i = 0; i < h.recent.size(); ++i) {
        const WhsRoundResult& round = h.rounds[h.recent[i]];
        doc.tab(Left).text(FormatDate(round.date, "mm/dd/yyyy"));
        doc.tab(26).text(RightAlign(TenthsText(round.differentialTenths), 6));
        if (h.counting[i])
            doc.tab(34).text("*");
        if (round.reductionTenths > 0)
            doc.tab(36).text("E");
        if (IsNine(round))
            nineColumns(round);
        doc.endLine();
    }
    // Waiting nines come after the recent differentials and leave the differential column empty.
    for (const WhsRoundResult& round : h.rounds) {
        if (round.source != WhsDifferentialSource::NineWaiting)
            continue;
        doc.tab(Left).text(FormatDate(round.date, "mm/dd/yyyy"));
        nineColumns(round);
        doc.endLine();
    }
    doc.emptyLines(2);
    doc.line(Left, "* = counts in the WHS index");
    doc.line(Left, "E = exceptional score");
    if (anyNine)
        doc.line(Left, "estimated = a nine-hole score completed by the nine expected for "
                       "the index in force");
}

} // namespace

std::string WhsStatusText(const WhsHistory& h) {
    return "Low Index: " + LowIndexText(h) + "    Cap: " + CapText(h) +
           "    Exceptional Score Reduction: " + ReductionText(h);
}

PrintDocument HandicapReportWithWhs(const HandicapState& handicap, const WhsFigures& whs,
                                    const std::optional<WhsCourse>& course) {
    constexpr int Left = 10;
    const WhsHistory& h = whs.history;
    PrintDocument doc;
    doc.setName(DocumentName("Handicap Report", handicap.HandicapPlayerName));
    WriteHandicapReportLines(doc, handicap);
    doc.emptyLines(2);
    doc.line(Left, "WORLD HANDICAP SYSTEM");
    doc.emptyLines(1);
    doc.line(Left, "WHS Handicap Index:  " + WhsIndexText(h.indexTenths));
    doc.line(Left, "Low Handicap Index:  " + LowIndexText(h));
    doc.line(Left, "Cap in Force:  " + CapText(h));
    doc.line(Left, "Exceptional Score Reduction:  " + ReductionText(h));
    doc.line(Left, "WHS Course Handicap:  " + WhsCourseHandicapText(h, course));
    if (!whs.journal.reason.empty())
        doc.line(Left, whs.journal.reason);
    if (!h.recent.empty())
        RecentDifferentialLines(doc, h);
    doc.end();
    return doc;
}

} // namespace core

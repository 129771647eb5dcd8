/*
 * Turns a HandicapState into the texts the handicap window shows and into the lines of the printed
 * report. The window helpers each read one field or one slot of the state. GridRow and the report
 * loop both treat slots 1 to 20 as rows and skip any slot whose date is not positive. Both show
 * the course handicap only when HomeSlope is positive, and both write the PlusOneCode pre-slope
 * handicap as "+1".
 */
#include "core/handicap/handicap_report.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/handicap/course_handicap.h"

namespace core {
namespace {

// The window rounds what it shows from the value's own text, as the old program did.
std::string TenthsOfSignedText(float value) {
    // The float becomes its signed text and is read back before formatting, so the tenth is
    // rounded from that text and not from the float's exact binary value.
    return FormatNumber(ReadNumber(SignedText(value)), "#0.0");
}

} // namespace

std::string PreSlopeHandicapText(const HandicapState& h) {
    return h.PreSlopeHandicap == PlusOneCode ? "+1" : SignedText(h.PreSlopeHandicap);
}

std::string HandicapIndexText(const HandicapState& h) {
    return TenthsOfSignedText(h.HandicapIndex);
}

std::string CourseHandicapText(const HandicapState& h, CourseHandicapMoment moment) {
    if (h.HomeSlope > 0)
        return SignedText(CourseHandicap(h.HandicapIndex, static_cast<float>(h.HomeSlope)));
    // Whatever the moment, a positive HomeSlope has already returned the figure above.
    return moment == CourseHandicapMoment::Opening ? "N/A" : "";
}

std::string DifferentialText(float differential) {
    return TenthsOfSignedText(differential);
}

HandicapGridRow GridRow(const HandicapState& h, int slot) {
    HandicapGridRow row;
    // Slot 21 is work space, so only 1 to 20 are rows; a date of 0 or less marks an empty slot and
    // yields the default row with shown false.
    if (slot < 1 || slot > 20 || !(h.LastScoreDate[slot] > 0))
        return row;
    row.shown = true;
    row.date = FormatDate(h.LastScoreDate[slot], "mm/dd/yyyy");
    // A score of 0 or less leaves score empty.
    if (h.LastAdjustedScore[slot] > 0)
        row.score = SignedText(h.LastAdjustedScore[slot]);
    row.preSlope = DifferentialText(h.PreSlopeDifferential[slot]);
    row.slope = DifferentialText(h.SlopeDifferential[slot]);
    // A positive tournament differential marks the row; zero or negative does not.
    row.tournament = h.TournamentDifferential[slot] > 0;
    return row;
}

std::string HighestDifferentialText(const HandicapState& h) {
    // Slot 1 of CountingMark is read as the highest differential; 0 or less shows nothing.
    return h.CountingMark[1] > 0 ? FormatNumber(h.CountingMark[1], "#0.0") : "";
}

void WriteHandicapReportLines(PrintDocument& doc, const HandicapState& h) {
    constexpr int Left = 10;
    doc.emptyLines(5);
    doc.fontSize(12).bold(true);
    doc.line(Left, "HANDICAP STATISTICS for " + h.HandicapPlayerName);
    doc.emptyLines(2);
    doc.line(Left, "Handicap Index:  " + HandicapIndexText(h));
    // The report writes the course handicap with "##0" rather than the window's signed text.
    if (h.HomeSlope > 0)
        doc.line(Left,
                 "Home Course Handicap:  " +
                     FormatNumber(CourseHandicap(h.HandicapIndex, static_cast<float>(h.HomeSlope)),
                                  "##0"));
    else
        doc.line(Left, "Home Course Handicap:  N/A");
    doc.emptyLines(1);
    // std::to_string writes the pre-slope handicap without the leading space that SignedText gives
    // in the window.
    doc.line(Left, "Pre-Slope Handicap:  " + (h.PreSlopeHandicap == PlusOneCode
                                                  ? std::string("+1")
                                                  : std::to_string(h.PreSlopeHandicap)));
    doc.bold(false);
    doc.emptyLines(2);
    doc.tab(22).text("Adj Gross").tab(36).text("Differentials").endLine();
    doc.tab(Left).text("Date").tab(24).text("Score").tab(34).text("PreSlp").tab(44).text("Slope");
    doc.endLine();
    // Unlike GridRow, a dated row prints its score even when it is 0; each number is right-aligned
    // to four characters at its tab.
    for (int i = 1; i <= 20; ++i) {
        if (!(h.LastScoreDate[i] > 0))
            continue;
        doc.tab(Left).text(FormatDate(h.LastScoreDate[i], "mm/dd/yyyy"));
        doc.tab(24).text(RightAlign(FormatNumber(h.LastAdjustedScore[i], "##0"), 4));
        doc.tab(35).text(RightAlign(FormatNumber(h.PreSlopeDifferential[i], "#0.0"), 4));
        doc.tab(44).text(RightAlign(FormatNumber(h.SlopeDifferential[i], "#0.0"), 4));
        // The "T" at tab 50 is the mark the closing legend explains.
        if (h.TournamentDifferential[i] > 0)
            doc.tab(50).text("T");
        doc.endLine();
    }
    doc.emptyLines(2);
    doc.line(Left, "T = Tournament Score");
}

} // namespace core

/*
 * Builds the printable one-page scorecard of a round from the card as typed and its precomputed
 * figures. ScorecardDocument names the document, then writes the heading, the played nines, the
 * putting and around-the-green counts, the results against par, and the optional information, in
 * that order, before ending it. Every helper writes at the shared Margin and hole-column
 * positions, so all rows line up under the hole numbers. ResetScorecardFlags turns the three
 * optional sections off again.
 */
#include "core/entry/scorecard.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/entry/round_entry.h"

namespace core {
namespace {

constexpr int Margin = 10;
constexpr int FirstHoleColumn = 17;
// Hole i of a nine sits at column 17 + 4·i: hole 1 at 17, hole 9 at 49, leaving room for the
// nine's sum at 53 and the round total at 58.
constexpr int HoleColumnStep = 4;
constexpr int NineColumn = 53;
constexpr int TotalColumn = 58;

// Two characters wide, so a score of 5 prints as " 5" under its hole number.
std::string Count(int value) {
    return RightAlign(FormatNumber(value, "#0"), 2);
}

// The same layout for the counts typed into the window, which are held as floats.
std::string Count(float value) {
    return RightAlign(FormatNumber(value, "#0"), 2);
}

// Three characters, enough for a nine's or a round's strokes.
std::string Sum(int value) {
    return RightAlign(FormatNumber(value, "##0"), 3);
}

// One decimal and a percent sign, right-aligned to eight characters after the count it belongs to.
std::string Percent(double value) {
    return RightAlign(FormatNumber(value, "#00.0\\%"), 8);
}

// A row of nine holes at the hole columns, starting with hole `first`.
template <typename Cell> void HoleRow(PrintDocument& doc, int first, Cell cell) {
    for (int i = 0; i < 9; ++i)
        doc.tab(FirstHoleColumn + i * HoleColumnStep).text(cell(first + i));
}

void ParAverageLine(PrintDocument& doc, const RoundFigures& f, int par) {
    std::string label = "Average on Par " + std::to_string(par) + "'s:";
    // An empty average means the round had no hole of this par, and the card prints 0.00 in its
    // place.
    std::string average = ParAverageText(f, par);
    if (average.empty())
        doc.line(Margin, label + "           0.00");
    else
        doc.line(Margin, label + "          " + RightAlign(average, 4));
}

// A count as a share of the holes the round was played on.
std::string OfHoles(int count, const ScorecardRound& round) {
    // Eighteen holes gives 18; either nine gives 9 (1..9 or 10..18). For example, 5 birdies on 18
    // holes print as about 27.8%.
    const int holes = LastHoleOf(round.Holes) - FirstHoleOf(round.Holes) + 1;
    return Percent(static_cast<double>(count) / holes * 100);
}

void CardHeading(PrintDocument& doc, const CourseState& course, double date) {
    doc.line(1, "'");
    doc.emptyLines(3);
    // Only the name, course, tee and date block is bold.
    doc.bold(true);
    doc.line(Margin, "Scorecard for " + course.PlayerName);
    doc.line(Margin, "Course: " + course.CourseName);
    doc.line(Margin, "Tee: " + course.TeeName);
    doc.endLine();
    doc.line(Margin, FormatDate(date, "mmmm dd, yyyy"));
    doc.bold(false);
    doc.emptyLines(2);
}

void FrontNine(PrintDocument& doc, const ScorecardRound& round, const RoundFigures& f) {
    doc.line(Margin, "FRONT 9");
    doc.tab(Margin).text("Hole:");
    // A blank before each one-digit hole number makes it two characters, the same width as the
    // counts beneath it.
    HoleRow(doc, 1, [](int h) { return std::string(" ").append(std::to_string(h)); });
    doc.tab(NineColumn).text("Out").endLine();
    doc.tab(Margin).text("Score:");
    HoleRow(doc, 1, [&](int h) { return Count(round.HoleScore[h]); });
    doc.tab(NineColumn).text(Sum(f.FrontScore)).endLine();
    doc.tab(Margin).text("Putts:");
    HoleRow(doc, 1, [&](int h) { return Count(round.HolePutts[h]); });
    doc.tab(NineColumn).text(Sum(f.FrontPutts)).endLine();
}

// The back nine, with the round's totals after it when the round was of 18 holes.
void BackNine(PrintDocument& doc, const ScorecardRound& round, const RoundFigures& f,
              bool withTotal) {
    doc.line(Margin, "BACK 9");
    doc.tab(Margin).text("Hole:");
    // Holes 10 to 18 already take two characters, and " In" is padded to the width of "Out".
    HoleRow(doc, 10, [](int h) { return std::to_string(h); });
    doc.tab(NineColumn).text(" In");
    if (withTotal)
        doc.tab(TotalColumn).text("Total");
    doc.endLine();
    doc.tab(Margin).text("Score:");
    HoleRow(doc, 10, [&](int h) { return Count(round.HoleScore[h]); });
    doc.tab(NineColumn).text(Sum(f.BackScore));
    if (withTotal)
        doc.tab(TotalColumn).text(Sum(f.TotalScore()));
    doc.endLine();
    doc.tab(Margin).text("Putts:");
    HoleRow(doc, 10, [&](int h) { return Count(round.HolePutts[h]); });
    doc.tab(NineColumn).text(Sum(f.BackPutts));
    if (withTotal)
        doc.tab(TotalColumn).text(Sum(f.TotalPutts()));
    doc.endLine();
}

// The nines played as on the card: holes, scores and putts, with their totals.
void CardNines(PrintDocument& doc, const ScorecardRound& round, const RoundFigures& f) {
    // An 18-hole round prints both nines with a blank line between them and its totals after the
    // back nine; a nine-hole round prints only its own nine, with no total column.
    if (round.Holes != RoundHoles::Back)
        FrontNine(doc, round, f);
    if (round.Holes == RoundHoles::Eighteen)
        doc.endLine();
    if (round.Holes != RoundHoles::Front)
        BackNine(doc, round, f, round.Holes == RoundHoles::Eighteen);
    doc.emptyLines(2);
}

// Putting, the par averages, chip-ins and sand saves.
void CardAroundTheGreens(PrintDocument& doc, const ScorecardRound& round, const RoundFigures& f) {
    doc.line(Margin, "One Putt Greens:               " + Count(f.RoundOnePutts));
    doc.line(Margin, "Two Putt Greens:               " + Count(f.RoundTwoPutts));
    doc.line(Margin, "Three or more Putt Greens:     " + Count(f.RoundThreePutts));
    doc.line(Margin, "Greens in Regulation:          " + Count(f.RoundGreens) +
                         OfHoles(f.RoundGreens, round));
    std::string greenPutts = GreenPuttsAverageText(f);
    // The figure is left off when no green was reached in regulation.
    doc.line(Margin, "Avg. Putts (Greens in Reg.): " +
                         (greenPutts.empty() ? std::string() : RightAlign(greenPutts, 4)));
    doc.endLine();
    for (int par = 3; par <= 5; ++par)
        ParAverageLine(doc, f, par);
    doc.line(Margin, "Chip In's:                     " + Count(f.RoundChipIns));
    // Sand saves come straight from the card as typed, not from the figures.
    doc.line(Margin, "Sand Saves:                    " + Count(round.RoundSandSaves));
    doc.endLine();
}

// The holes by result against par, then fairways and penalties.
void CardResults(PrintDocument& doc, const CourseState& course, const ScorecardRound& round,
                 const RoundFigures& f) {
    // Each class is printed with its count and that count as a share of the holes played.
    const std::pair<const char*, int> classes[] = {
        {"Total Double Eagles:           ", f.RoundDoubleEagles},
        {"Total Eagles:                  ", f.RoundEagles},
        {"Total Birdies:                 ", f.RoundBirdies},
        {"Total Pars:                    ", f.RoundPars},
        {"Total Bogeys:                  ", f.RoundBogeys},
        {"Total Others:                  ", f.RoundOthers},
    };
    for (const auto& [label, count] : classes)
        doc.line(Margin, label + Count(count) + OfHoles(count, round));
    doc.endLine();

    std::string fairways = "Fairways in Regulation:        " + Count(round.RoundFairways);
    // The percentage is added only when FairwaysOnNine reports a nonzero number of fairways, which
    // also keeps the division from being by zero.
    if (const int available = FairwaysOnNine(course, round.Holes); available != 0)
        fairways += Percent(static_cast<double>(round.RoundFairways) / available * 100);
    doc.line(Margin, fairways);
    doc.line(Margin, "Penalty Strokes:               " + Count(round.RoundPenalties));
}

// What the user chose to add in the optional scorecard information.
void CardInformation(PrintDocument& doc, const ScorecardInfo& info) {
    // Each section appears only when its flag is above zero, and starts with a blank line of its
    // own.
    if (info.PartnersGiven > 0) {
        doc.endLine();
        doc.line(Margin, "Playing Partners:");
        doc.line(Margin,
                 info.PlayingPartner1 + "  " + info.PlayingPartner2 + "  " + info.PlayingPartner3);
    }
    if (info.WeatherGiven > 0) {
        doc.endLine();
        doc.line(Margin, "Weather:  " + info.WeatherConditions);
    }
    if (info.TournamentGiven > 0) {
        doc.endLine();
        doc.line(Margin, "Tournament Name:  " + info.TournamentName);
        doc.line(Margin, "Result:           " + info.TournamentResult);
    }
}

} // namespace

PrintDocument ScorecardDocument(const CourseState& course, const ScorecardRound& round,
                                const RoundFigures& f, const ScorecardInfo& info) {
    PrintDocument doc;
    // The round's date in the name keeps one card's PDF from taking the place of another's.
    doc.setName(DocumentName("Scorecard", course.CourseName) + " - " +
                FormatDate(round.EntryDate, "yyyy-mm-dd"));
    // The order of these calls is the order of the printed page.
    CardHeading(doc, course, round.EntryDate);
    CardNines(doc, round, f);
    CardAroundTheGreens(doc, round, f);
    CardResults(doc, course, round, f);
    CardInformation(doc, info);
    doc.end();
    return doc;
}

// Only the three flags are cleared; the partner, weather and tournament texts themselves stay for
// the next card.
void ResetScorecardFlags(ScorecardInfo& info) {
    info.PartnersGiven = 0;
    info.WeatherGiven = 0;
    info.TournamentGiven = 0;
}

} // namespace core

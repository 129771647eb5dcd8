/*
 * Fills the on-screen statistics table, one view at a time, as rows of title, value and percentage
 * text. ComputeStatisticsView value-initializes a table and hands it to the filler of the chosen
 * view; each filler writes fixed row indices and leaves others untouched. The figures follow the
 * printed reports, but where those print "0.00", "N\A" or "----" for a missing divisor the cell
 * here is left empty. The window caption and the date lines are built separately from the same
 * CourseState.
 */
#include "core/stats/statistics_views.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/stats/averages.h"

namespace core {
namespace {

// The course's holes of one length class, in the order the table lists them.
struct ClassRow {
    const char* title;
    LengthClass lengthClass;
};

// Nine rows, short, medium and long for pars 3, 4 and 5 in turn; FillAverages writes them to rows
// 4..12.
constexpr ClassRow ClassRows[] = {
    {"Short Par 3's (up to 120 yds)", ShortPar3},  {"Med Par 3's (121 to 185 yds)", MediumPar3},
    {"Long Par 3's (186 to 250 yds)", LongPar3},   {"Short Par 4's (251 to 350 yds)", ShortPar4},
    {"Med Par 4's (351 to 410 yds)", MediumPar4},  {"Long Par 4's (411 to 470 yds)", LongPar4},
    {"Short Par 5's (471 to 520 yds)", ShortPar5}, {"Med Par 5's (521 to 570 yds)", MediumPar5},
    {"Long Par 5's (571 and up)", LongPar5},
};

void FillGeneral1(const CourseState& c, const ReportSelection* selection, StatisticsTable& t) {
    const float games = c.GamesRecorded;
    t[0] = {"Number of Rounds Played", SignedText(games), ""};
    t[1] = {"Best Score for 18 Holes", SignedText(c.BestRound), ""};
    t[2] = {"Best Front 9 Score", SignedText(c.BestFront), ""};
    t[3] = {"Best Back 9 Score", SignedText(c.BestBack), ""};
    struct Count {
        const char* title;
        float total;
    };
    const Count counts[] = {
        {"Total Bogeys", c.BogeysTotal},
        {"Total Pars", c.ParsTotal},
        {"Total Birdies", c.BirdiesTotal},
        {"Total Eagles", c.EaglesTotal},
        {"Total Double Eagles", c.DoubleEaglesTotal},
        {"Total Others", c.OthersTotal},
    };
    // The six counts go to rows 4..9, each with its PerCentOfHoles share to one decimal.
    int row = 4;
    for (const Count& count : counts)
        t[row++] = {count.title, SignedText(count.total),
                    FormatNumber(PerCentOfHoles(count.total, games), "#00.0\\%")};
    t[10] = {"Stroke Average Front 9",
             FormatNumber(Ratio(static_cast<float>(c.FrontStrokesTotal), games), "#00.00"), ""};
    t[11] = {"Stroke Average Back 9",
             FormatNumber(Ratio(static_cast<float>(c.BackStrokesTotal), games), "#00.00"), ""};
    t[12] = {"Stroke Average 18 Holes",
             FormatNumber(Ratio(static_cast<float>(c.RoundStrokesTotal), games), "#00.00"), ""};
    std::string fairways;
    // As in the general report, a selection's share replaces the course file's, and an empty
    // optional leaves the percentage cell empty.
    if (std::optional<float> share =
            selection ? selection->fairwaysHitPercent : FairwaysHitPercent(c))
        fairways = FormatNumber(*share, "#00.0\\%");
    t[13] = {"Fairways in Regulation", FormatNumber(c.FairwaysHitTotal, "###0"), fairways};
}

// Writes rows 0..5, 7, 8 and 10..13; rows 6 and 9 keep their initial contents.
void FillGeneral2(const CourseState& c, StatisticsTable& t) {
    const float games = c.GamesRecorded;
    struct Count {
        const char* title;
        int total;
    };
    const Count counts[] = {
        {"Times Broke 40 on Front 9", c.FrontUnder40}, {"Times Broke 40 on Back 9", c.BackUnder40},
        {"Times Broke 100", c.RoundsUnder100},         {"Times Broke 90", c.RoundsUnder90},
        {"Times Broke 80", c.RoundsUnder80},           {"Times Broke 70", c.RoundsUnder70},
    };
    int row = 0;
    for (const Count& count : counts) {
        // The share is the plain fraction of rounds (3 of 12 gives 0.25), not multiplied by 100,
        // and its pattern ends in an unescaped %, unlike the escaped \% of rows that pass a
        // percentage.
        float share = Ratio(static_cast<float>(count.total), games);
        t[row++] = {count.title, FormatNumber(count.total, "##0"), FormatNumber(share, "##0.0%")};
    }
    // No penalty at all still shows a count, not an empty cell.
    t[7] = {"Total # of Penalty Shots",
            c.PenaltyTotal > 0 ? FormatNumber(c.PenaltyTotal, "####") : "0", ""};
    // Unlike the count above, the average goes through Ratio even when there are no penalties.
    t[8] = {"Avg. Penalties per round",
            FormatNumber(Ratio(static_cast<float>(c.PenaltyTotal), games), "#0.00"), ""};
    t[10] = {"Highest Score (18 Holes)", FormatNumber(c.HighestRound, "##0"), ""};
    t[11] = {"Most Sub-Par holes (1 game)", FormatNumber(c.MostSubParHoles, "#0"), ""};
    t[12] = {"Most Pars (1 game)", FormatNumber(c.MostPars, "#0"), ""};
    t[13] = {"Most Above Par holes (1 game)", FormatNumber(c.MostOverParHoles, "#0"), ""};
}

void FillAverages(const CourseState& c, StatisticsTable& t) {
    const char* parTitles[] = {"Stroke Average Par 3's", "Stroke Average Par 4's",
                               "Stroke Average Par 5's"};
    // Rows 0..2 are pars 3, 4, 5; a par with no hole played leaves the value empty, and row 3 is
    // not written.
    for (int p = 0; p < 3; ++p) {
        std::string average;
        if (c.ParHolesPlayed[p] != 0)
            average = FormatNumber(Ratio(static_cast<float>(c.ParStrokesTotal[p]),
                                         static_cast<float>(c.ParHolesPlayed[p])),
                                   "##.00");
        t[p] = {parTitles[p], average, ""};
    }
    // Strokes per hole of the class per round: every hole of the class is taken to
    // have been played in every round.
    int row = 4;
    for (const ClassRow& r : ClassRows) {
        int holes = c.LengthClassHoles[r.lengthClass];
        std::string average;
        if (holes != 0)
            average = FormatNumber(Ratio(static_cast<float>(c.LengthClassStrokes[r.lengthClass]),
                                         static_cast<float>(holes) * c.GamesRecorded),
                                   "##.00");
        t[row++] = {r.title, average, ""};
    }
}

void FillAroundTheGreen(const CourseState& c, StatisticsTable& t) {
    const float games = c.GamesRecorded;
    const float putts = static_cast<float>(c.FrontPuttsTotal + c.BackPuttsTotal);
    t[0] = {"Putting Average Front 9",
            FormatNumber(Ratio(static_cast<float>(c.FrontPuttsTotal), games), "#0.00"), ""};
    t[1] = {"Putting Average Back 9",
            FormatNumber(Ratio(static_cast<float>(c.BackPuttsTotal), games), "#0.00"), ""};
    t[2] = {"Putting Average 18 Holes", FormatNumber(Ratio(putts, games), "#0.00"), ""};
    std::string regulationPutts;
    // Empty when no green was hit in regulation; shown to three decimals here, two in the printed
    // report.
    if (c.GreensInRegulationTotal != 0)
        regulationPutts =
            FormatNumber(Ratio(c.GreensInRegulationPutts, c.GreensInRegulationTotal), "#0.000");
    t[3] = {"Putting Avg. (Greens in Reg)", regulationPutts, ""};
    // Putts per round over 18 holes: 36 per round gives 2.000.
    t[4] = {"Avg. # of Putts per Hole", FormatNumber(Ratio(putts, games) / 18.0f, "#0.000"), ""};
    t[5] = {"Low # of Putts Front 9", FormatNumber(c.LowFrontPutts, "###"), ""};
    t[6] = {"Low # of Putts Back 9", FormatNumber(c.LowBackPutts, "###"), ""};
    t[7] = {"Low # of Putts 18 Holes", FormatNumber(c.LowRoundPutts, "###"), ""};
    t[8] = {"# of 1 putt greens", FormatNumber(c.OnePuttTotal, "###0"),
            FormatNumber(PerCentOfHoles(c.OnePuttTotal, games), "##.0\\%")};
    t[9] = {"# of 2 putt greens", FormatNumber(c.TwoPuttTotal, "###0"),
            FormatNumber(PerCentOfHoles(c.TwoPuttTotal, games), "##.0\\%")};
    t[10] = {"# of 3 or more putt greens", FormatNumber(c.ThreePuttTotal, "###0"),
             FormatNumber(PerCentOfHoles(c.ThreePuttTotal, games), "##.0\\%")};
    t[11] = {"Chip In's", FormatNumber(c.ChipInTotal, "##0"),
             FormatNumber(PerCentOfHoles(c.ChipInTotal, games), "#0.0\\%")};
    t[12] = {"# of shots from Bunkers", FormatNumber(c.BunkerShotTotal, "###0"), ""};
    std::string saves;
    // The save percentage is shown only when there were attempts: 3 of 12 gives 25.0%.
    if (c.SandSaveAttempts != 0)
        saves = FormatNumber(
            Ratio(c.SandSaveTotal, static_cast<float>(c.SandSaveAttempts)) * 100.0f, "#00.0\\%");
    t[13] = {"Sand Saves", FormatNumber(c.SandSaveTotal, "##0"), saves};
    t[14] = {"Greens in Regulation", FormatNumber(c.GreensInRegulationTotal, "###0"),
             FormatNumber(PerCentOfHoles(c.GreensInRegulationTotal, games), "#00.0\\%")};
}

} // namespace

// Rows the chosen filler does not write keep the value-initialized contents of table.
StatisticsTable ComputeStatisticsView(const CourseState& course, StatisticsView view,
                                      const ReportSelection* selection) {
    StatisticsTable table{};
    switch (view) {
    case StatisticsView::General1:
        FillGeneral1(course, selection, table);
        break;
    case StatisticsView::General2:
        FillGeneral2(course, table);
        break;
    case StatisticsView::Averages:
        FillAverages(course, table);
        break;
    case StatisticsView::AroundTheGreen:
        FillAroundTheGreen(course, table);
        break;
    }
    return table;
}

std::string StatisticsCaption(const CourseState& course) {
    return "Golf Statistics for " + course.PlayerName + " from the " + course.TeeName + " tees";
}

// Round dates are shown only when the first recorded date is before today: then From and To give
// the first and last dates. Otherwise From shows the now value and the To line is empty.
StatisticsDateLines ComputeStatisticsDateLines(const CourseState& course, double today,
                                               double now) {
    if (course.FirstDate.dayNumber < today)
        return {" From: " + FormatDate(course.FirstDate.dayNumber, "mmm dd, yyyy"),
                "    To: " + FormatDate(course.LastDate, "mmm dd, yyyy")};
    return {" From: " + FormatDate(now, "mmm dd, yyyy"), ""};
}

} // namespace core

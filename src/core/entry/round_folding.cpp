/*
 * Works out one round's figures from its scorecard and folds 18-hole rounds into the course's
 * running statistics. SaveRound checks the card first; a nine-hole round only gets its figures,
 * while an 18-hole one is folded step by step into scores, holes, putting, optional figures,
 * results against par, dates and the recent rounds. Sums are taken as long long and held at int's
 * limits so that odd values from a file cannot overflow. PanelTexts then formats a round's figures
 * as text for the entry window.
 */
#include "core/entry/round_folding.h"

#include "core/base/number_text.h"
#include "core/files/course_file.h"

#include <algorithm>
#include <limits>

namespace core {
namespace {

// Whatever a course file or a caller holds (a par of 2147483647, a counter at its
// limit), adding a round stays inside int: sums are taken wide and held at the limits.
int Bounded(long long value) {
    // A value past either end of int becomes that end: INT_MAX + 5 stays INT_MAX.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void Add(int& total, long long amount) {
    // The total is widened before the amount is added, so the sum itself cannot overflow.
    total = Bounded(total + amount);
}

// Both ends are included, and holes are numbered from 1 as the arrays are used here.
template <typename Array> int Sum(const Array& values, int first, int last) {
    long long sum = 0;
    for (int i = first; i <= last; ++i)
        sum += values[i];
    return Bounded(sum);
}

// Lowest-so-far values start at 0, meaning "none yet".
template <typename T> void KeepLowest(T& lowest, T value) {
    // A value of 0 leaves "none yet" in place, so the next value replaces it.
    if (lowest == 0)
        lowest = value;
    if (value < lowest)
        lowest = value;
}

// Moves a slot number read from a file back inside the arrays: a damaged file must not
// send the recent rounds past their end.
int NextRecentSlot(double recentCount) {
    // A count of 0 or less gives slot 1, and any count at or past RecentSlots - 1 gives slot
    // RecentSlots, the last one the arrays hold.
    int filled = std::clamp(RoundToWhole(recentCount), 0, RecentSlots - 1);
    return filled + 1;
}

// Slots run from 1 to RecentSlots; each of the eight arrays drops slot 1, moves the rest down one
// and clears the last slot.
void ShiftRecentRounds(CourseState& c) {
    for (auto* recent :
         {&c.RecentRoundScore, &c.RecentFrontScore, &c.RecentBackScore, &c.RecentRoundPutts,
          &c.RecentFrontPutts, &c.RecentBackPutts, &c.RecentFairways, &c.RecentGreens}) {
        for (int i = 1; i < RecentSlots; ++i)
            (*recent)[i] = (*recent)[i + 1];
        (*recent)[RecentSlots] = 0;
    }
}

} // namespace

// The front nine is holes 1 to 9; the back runs from 10 to HoleCount.
int ScorecardRound::FrontScore() const {
    return Sum(HoleScore, 1, 9);
}
int ScorecardRound::BackScore() const {
    return Sum(HoleScore, 10, HoleCount);
}
int ScorecardRound::FrontPutts() const {
    return Sum(HolePutts, 1, 9);
}
int ScorecardRound::BackPutts() const {
    return Sum(HolePutts, 10, HoleCount);
}
int ScorecardRound::TotalScore() const {
    return Sum(HoleScore, 1, HoleCount);
}
int ScorecardRound::TotalPutts() const {
    return Sum(HolePutts, 1, HoleCount);
}

int RoundFigures::TotalScore() const {
    // Added as long long, so two large nines cannot overflow.
    return Bounded(static_cast<long long>(FrontScore) + BackScore);
}
int RoundFigures::TotalPutts() const {
    return Bounded(static_cast<long long>(FrontPutts) + BackPutts);
}

bool GreenInRegulation(int par, int score, int putts) {
    // A green is hit when the strokes before putting are at most par minus 2: par 4, score 4 and 2
    // putts gives 2 ≤ 2. A par outside 3 to 6 never counts.
    return par >= 3 && par <= 6 && score - putts <= par - 2;
}

RoundFigures ComputeRoundFigures(const CourseState& course, const ScorecardRound& round) {
    RoundFigures f;
    f.FrontScore = round.FrontScore();
    f.BackScore = round.BackScore();
    f.FrontPutts = round.FrontPutts();
    f.BackPutts = round.BackPutts();
    // The holes of the other nine were not played: their empty boxes are no chip-ins.
    for (int h = FirstHoleOf(round.Holes); h <= LastHoleOf(round.Holes); ++h) {
        const long long s = round.HoleScore[h];
        const long long p = course.HolePar[h];
        const int putts = round.HolePutts[h];
        for (int k = 0; k < EscSteps; ++k) {
            // For step k a hole's score is capped at par + k + 1 for the standard totals and at
            // UsgaFirstCap + k for the USGA ones; par 4 and a score of 9 give 5 at k = 0 and 8 at
            // k = 3.
            Add(f.StandardEscTotals[k], std::min(s, p + k + 1));
            Add(f.UsgaEscTotals[k], std::min<long long>(s, UsgaFirstCap + k));
        }
        // No putts counts as a chip-in; a negative putt count falls through every case.
        if (putts == 0)
            ++f.RoundChipIns;
        else if (putts == 1)
            ++f.RoundOnePutts;
        else if (putts == 2)
            ++f.RoundTwoPutts;
        else if (putts >= 3)
            ++f.RoundThreePutts;
        if (GreenInRegulation(course.HolePar[h], round.HoleScore[h], putts)) {
            ++f.RoundGreens;
            Add(f.RoundGreenPutts, putts);
        }
        // A score of more than three under par counts in none of these.
        const long long overPar = s - p;
        if (overPar >= 2)
            ++f.RoundOthers;
        else if (overPar == 1)
            ++f.RoundBogeys;
        else if (overPar == 0)
            ++f.RoundPars;
        else if (overPar == -1)
            ++f.RoundBirdies;
        else if (overPar == -2)
            ++f.RoundEagles;
        else if (overPar == -3)
            ++f.RoundDoubleEagles;
        // Only pars 3 to 5 have a slot, 0 to 2.
        if (p >= 3 && p <= 5) {
            ++f.ParHoles[p - 3];
            Add(f.ParStrokes[p - 3], s);
        }
    }
    return f;
}

namespace {

// A card is saved only with every hole scored, and with putts on every hole or the
// user's word that a hole had none.
SaveOutcome CheckCard(const ScorecardRound& round, const NoPuttsQuestion& confirmNoPutts) {
    SaveOutcome outcome;
    const int first = FirstHoleOf(round.Holes);
    const int last = LastHoleOf(round.Holes);
    // Every hole is looked at: a played hole needs a score, a hole of the other nine must be
    // empty, and the first fault is returned with its hole.
    for (int h = 1; h <= HoleCount; ++h) {
        const bool played = h >= first && h <= last;
        if (played && round.HoleScore[h] == 0) {
            outcome.status = SaveStatus::MissingScore;
            outcome.refusedHole = h;
            return outcome;
        }
        if (!played && (round.HoleScore[h] != 0 || round.HolePutts[h] != 0)) {
            outcome.status = SaveStatus::OtherNine;
            outcome.refusedHole = h;
            return outcome;
        }
    }
    // Putts are asked about only after the scores have passed, hole by hole in order; an empty
    // question, or a "no", cancels at that hole.
    for (int h = first; h <= last; ++h) {
        if (round.HolePutts[h] == 0 && !(confirmNoPutts && confirmNoPutts(h))) {
            outcome.status = SaveStatus::Cancelled;
            outcome.cancelledAtHole = h;
            return outcome;
        }
    }
    outcome.status = SaveStatus::Saved;
    return outcome;
}

// The stroke totals and the best scores; true when the round beats the best one.
bool FoldScores(CourseState& c, const RoundFigures& f) {
    const int t = f.TotalScore();
    // GamesRecorded counts the rounds folded in, one per call.
    c.GamesRecorded += 1;
    Add(c.FrontStrokesTotal, f.FrontScore);
    Add(c.BackStrokesTotal, f.BackScore);
    Add(c.RoundStrokesTotal, t);

    KeepLowest(c.BestFront, f.FrontScore);
    KeepLowest(c.BestBack, f.BackScore);
    bool newBest = false;
    // The first round only sets the best score; beating it later is the news.
    if (c.BestRound == 0)
        c.BestRound = t;
    if (t < c.BestRound) {
        c.BestRound = t;
        newBest = true;
    }

    // Each comparison adds 1 when true and 0 when false.
    Add(c.RoundsUnder100, t < 100);
    Add(c.RoundsUnder90, t < 90);
    Add(c.RoundsUnder80, t < 80);
    Add(c.RoundsUnder70, t < 70);
    Add(c.FrontUnder40, f.FrontScore < 40);
    Add(c.BackUnder40, f.BackScore < 40);
    return newBest;
}

// Strokes and results hole by hole, and strokes by class of hole length.
void FoldHoles(CourseState& c, const ScorecardRound& round) {
    // All holes are folded, since only 18-hole rounds reach this step.
    for (int h = 1; h <= HoleCount; ++h) {
        const long long s = round.HoleScore[h];
        const long long p = c.HolePar[h];
        Add(c.HoleStrokes[h], s);
        // A par 4 played in 6 gives 5, outside the counters, and is not counted.
        const long long result = s - (p - 3); // par-3 .. par+1 are counters 0 .. 4
        if (result >= 0 && result <= 4)
            Add(c.HoleResults[h][result], 1);
    }
    for (int h = 1; h <= HoleCount; ++h) {
        // A negative length class means the hole belongs to none, and its strokes are not added.
        int lengthClass = LengthClassOf(c.HolePar[h], c.HoleYards[h]);
        if (lengthClass >= 0)
            Add(c.LengthClassStrokes[lengthClass], round.HoleScore[h]);
    }
}

void FoldPutting(CourseState& c, const RoundFigures& f) {
    Add(c.FrontPuttsTotal, f.FrontPutts);
    Add(c.BackPuttsTotal, f.BackPutts);
    Add(c.RoundPuttsTotal, f.TotalPutts());
    KeepLowest(c.LowFrontPutts, static_cast<float>(f.FrontPutts));
    KeepLowest(c.LowBackPutts, static_cast<float>(f.BackPutts));
    KeepLowest(c.LowRoundPutts, static_cast<float>(f.TotalPutts()));

    c.OnePuttTotal += f.RoundOnePutts;
    c.TwoPuttTotal += f.RoundTwoPutts;
    c.ThreePuttTotal += f.RoundThreePutts;
    c.ChipInTotal += f.RoundChipIns;
    c.GreensInRegulationTotal += f.RoundGreens;
    c.GreensInRegulationPutts += f.RoundGreenPutts;
}

// The round's optional figures: fairways, penalties and the sand game.
void FoldOptionalFigures(CourseState& c, const ScorecardRound& round) {
    c.FairwaysHitTotal += round.RoundFairways;
    // The sum is taken as a double and rounded back to a whole number.
    c.PenaltyTotal = RoundToWhole(c.PenaltyTotal + static_cast<double>(round.RoundPenalties));
    c.SandSaveTotal += round.RoundSandSaves;
    c.BunkerShotTotal = AsStoredInCourseFile(c.BunkerShotTotal + round.RoundSandShots);
    c.SandSaveAttempts =
        RoundToWhole(c.SandSaveAttempts + static_cast<double>(round.RoundSandAttempts));
}

// Results against par: the counters, the strokes by par, and the round's records.
void FoldResults(CourseState& c, const RoundFigures& f) {
    c.OthersTotal += f.RoundOthers;
    c.ParsTotal += f.RoundPars;
    c.BogeysTotal += f.RoundBogeys;
    c.BirdiesTotal += f.RoundBirdies;
    c.EaglesTotal += f.RoundEagles;
    c.DoubleEaglesTotal += f.RoundDoubleEagles;
    for (int k = 0; k < 3; ++k) {
        Add(c.ParHolesPlayed[k], f.ParHoles[k]);
        Add(c.ParStrokesTotal[k], f.ParStrokes[k]);
    }

    int underPar = f.RoundDoubleEagles + f.RoundEagles + f.RoundBirdies;
    int overPar = f.RoundBogeys + f.RoundOthers;
    // The highest round is the largest total saved so far.
    if (c.HighestRound < f.TotalScore())
        c.HighestRound = f.TotalScore();
    if (underPar > c.MostSubParHoles)
        c.MostSubParHoles = underPar;
    if (f.RoundPars > c.MostPars)
        c.MostPars = f.RoundPars;
    if (overPar > c.MostOverParHoles)
        c.MostOverParHoles = overPar;
}

void FoldDate(CourseState& c, double date) {
    // FirstDate is kept as a VariantDate and compared through its day number; LastDate is a plain
    // day number.
    if (date < c.FirstDate.dayNumber)
        c.FirstDate = VariantDate{date, false};
    if (date > c.LastDate)
        c.LastDate = date;
}

// The round joins the last 20; the oldest leaves when they are full.
void KeepRecentRound(CourseState& c, const ScorecardRound& round, const RoundFigures& f) {
    // Once a round lands in the last slot, the arrays shift down and the count drops to
    // RecentSlots - 1, so the newest round always sits at RecentCount.
    int n = NextRecentSlot(c.RecentCount);
    c.RecentCount = n;
    c.RecentRoundScore[n] = f.TotalScore();
    c.RecentFrontScore[n] = f.FrontScore;
    c.RecentBackScore[n] = f.BackScore;
    c.RecentRoundPutts[n] = f.TotalPutts();
    c.RecentFrontPutts[n] = f.FrontPutts;
    c.RecentBackPutts[n] = f.BackPutts;
    c.RecentFairways[n] = RoundToWhole(round.RoundFairways);
    c.RecentGreens[n] = f.RoundGreens;
    if (n == RecentSlots) {
        ShiftRecentRounds(c);
        c.RecentCount = RecentSlots - 1;
    }
}

} // namespace

SaveOutcome SaveRound(CourseState& c, const ScorecardRound& round,
                      const NoPuttsQuestion& confirmNoPutts) {
    SaveOutcome outcome = CheckCard(round, confirmNoPutts);
    // A refused or cancelled card leaves the course untouched.
    if (outcome.status != SaveStatus::Saved)
        return outcome;
    // A nine is checked and its figures worked out, but never folded: the course's
    // statistics are those of 18-hole rounds.
    if (round.nineHoles()) {
        outcome.figures = ComputeRoundFigures(c, round);
        // Holes in one of a nine are looked for on its played holes only.
        for (int h = FirstHoleOf(round.Holes); h <= LastHoleOf(round.Holes); ++h)
            if (round.HoleScore[h] == 1)
                outcome.holesInOne.push_back(h);
        return outcome;
    }

    // The figures are computed from the course's pars before any fold changes the course.
    const RoundFigures f = ComputeRoundFigures(c, round);
    outcome.figures = f;
    outcome.NewBestRound = FoldScores(c, f);
    FoldHoles(c, round);
    FoldPutting(c, f);
    FoldOptionalFigures(c, round);
    FoldResults(c, f);
    FoldDate(c, round.EntryDate);
    KeepRecentRound(c, round, f);
    // Holes in one are reported by hole number, in order.
    for (int h = 1; h <= HoleCount; ++h)
        if (round.HoleScore[h] == 1)
            outcome.holesInOne.push_back(h);
    return outcome;
}

std::string ParAverageText(const RoundFigures& f, int par) {
    // Only pars 3 to 5 have an average; an empty text stands for a par with no holes.
    int k = par - 3;
    if (k < 0 || k > 2 || f.ParHoles[k] == 0)
        return {};
    return FormatNumber(static_cast<double>(f.ParStrokes[k]) / f.ParHoles[k], "0.00");
}

std::string GreenPuttsAverageText(const RoundFigures& f) {
    if (f.RoundGreens == 0)
        return {};
    // The average putts on the greens hit; empty when no green was hit.
    return FormatNumber(static_cast<double>(f.RoundGreenPutts) / f.RoundGreens, "0.00");
}

RoundPanelTexts PanelTexts(const RoundFigures& f) {
    RoundPanelTexts texts;
    // Fifteen texts in this fixed order; the averages are empty when there is nothing to divide
    // by.
    texts.statistics = {SignedText(f.RoundOnePutts),
                        SignedText(f.RoundTwoPutts),
                        SignedText(f.RoundThreePutts),
                        ParAverageText(f, 3),
                        ParAverageText(f, 4),
                        ParAverageText(f, 5),
                        SignedText(f.RoundDoubleEagles),
                        SignedText(f.RoundEagles),
                        SignedText(f.RoundBirdies),
                        SignedText(f.RoundPars),
                        SignedText(f.RoundBogeys),
                        SignedText(f.RoundOthers),
                        SignedText(f.RoundGreens),
                        SignedText(f.RoundChipIns),
                        GreenPuttsAverageText(f)};
    // One standard and one USGA total for each stroke-control step.
    for (int k = 0; k < EscSteps; ++k) {
        texts.standard[k] = SignedText(f.StandardEscTotals[k]);
        texts.usga[k] = SignedText(f.UsgaEscTotals[k]);
    }
    return texts;
}

} // namespace core

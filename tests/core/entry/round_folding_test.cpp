/*
 * Tests how one scorecard round is folded into a course's running statistics. SaveRound rejects a
 * round with a missing score and asks a caller-given question about each hole typed without putts.
 * It then computes RoundFigures and adds them to the CourseState, returning a SaveOutcome that
 * carries the status, the figures, best-round news and any holes in one. Helpers build a par-72
 * course and rounds from 18-hole arrays, and most tests save into a copy of that course and
 * compare totals. Other tests round-trip the folded course through its file text and the round
 * journal, show that refusal and cancellation leave the course unchanged, and check the panel
 * texts and averages taken from the figures.
 */
#include "core/base/day_number.h"
#include "core/entry/round_folding.h"
#include "core/files/course_file.h"
#include "core/rounds/round_journal.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Holes = std::array<int, 18>;

// Par 72 with four par 3s: hole 11 is a par 3 of 186 yards, hole 16 one of 120.
constexpr Holes Pars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
// ComputeLengthClasses reads these yards, so the long, medium and short par-3 and long par-5
// expectations below depend on them.
constexpr std::array<double, 18> Yards = {380, 402, 165, 512, 365, 420, 140, 395, 540,
                                          410, 186, 330, 575, 360, 390, 120, 525, 415};

// HoleHandicap simply follows hole order. FirstDate starts as a VariantDate whose flag is true,
// and LastDate is a plain day number; both are 10 January 1996.
core::CourseState TestCourse() {
    core::CourseState c;
    c.PlayerName = "Pat Golfer";
    c.CourseName = "Tarnwick Links";
    c.TeeName = "White";
    c.CourseRating = 70.5f;
    c.CourseSlope = 125;
    // The course arrays are indexed by hole number 1 to 18, while the constant arrays are 0-based,
    // hence h - 1.
    for (int h = 1; h <= 18; ++h) {
        c.HolePar[h] = Pars[h - 1];
        c.HoleYards[h] = Yards[h - 1];
        c.HoleHandicap[h] = h;
    }
    // The length classes are derived from the pars and yards, so this call must come after the
    // loop that sets them.
    core::ComputeLengthClasses(c);
    c.FirstDate = {core::DayNumberFromDate(1996, 1, 10), true};
    c.LastDate = core::DayNumberFromDate(1996, 1, 10);
    return c;
}

// Uses the same 1-based mapping as the course; every other round field keeps its default, and the
// entry date is 5 March 1996.
core::ScorecardRound RoundOf(const Holes& scores, const Holes& putts) {
    core::ScorecardRound r;
    for (int h = 1; h <= 18; ++h) {
        r.HoleScore[h] = scores[h - 1];
        r.HolePutts[h] = putts[h - 1];
    }
    r.EntryDate = core::DayNumberFromDate(1996, 3, 5);
    return r;
}

Holes AllOf(int value) {
    Holes holes;
    holes.fill(value);
    return holes;
}

// Par on every hole with two putts, then one hole changed.
core::ScorecardRound ParRoundWith(int hole, int score, int putts) {
    // For example, ParRoundWith(3, 2, 1) gives a one-putt 2 on the par-3 third: 71 strokes and 35
    // putts in all.
    Holes scores = Pars;
    Holes puttCounts = AllOf(2);
    scores[hole - 1] = score;
    puttCounts[hole - 1] = putts;
    return RoundOf(scores, puttCounts);
}

// A round with `total` strokes: par everywhere, the difference taken on the first holes.
core::ScorecardRound RoundOfTotal(int total) {
    Holes scores = Pars;
    // left holds the strokes still to add (positive) or remove (negative). 85 gives +13, one
    // stroke on each of holes 1 to 13; 100 gives +28, every hole once and then holes 1 to 10
    // again.
    int left = total - 72;
    for (int h = 0; left != 0; h = (h + 1) % 18) {
        int step = left > 0 ? 1 : -1;
        // A hole is never taken below 1 stroke, so a low total skips such holes and the loop keeps
        // cycling.
        if (scores[h] + step < 1)
            continue;
        scores[h] += step;
        left -= step;
    }
    return RoundOf(scores, AllOf(2));
}

// Answers yes to every no-putts question, so 0-putt holes are accepted without cancelling the
// save.
const core::NoPuttsQuestion AlwaysOk = [](int) { return true; };

// Saves with AlwaysOk, for tests where no hole should be refused.
core::SaveOutcome Save(core::CourseState& course, const core::ScorecardRound& round) {
    return core::SaveRound(course, round, AlwaysOk);
}

TEST(RoundFolding, AddsEveryTotalOfARound) {
    core::CourseState course = TestCourse();
    // Front 40, back 43: a known round with 5 greens in regulation and one chip-in.
    core::ScorecardRound round = RoundOf({4, 5, 3, 6, 4, 6, 2, 5, 5, 5, 4, 4, 7, 5, 4, 3, 6, 5},
                                         {2, 2, 2, 2, 1, 3, 1, 2, 2, 2, 2, 2, 3, 1, 0, 1, 2, 2});
    round.RoundFairways = 9;
    round.RoundPenalties = 2.5f; // the penalty box takes any number
    round.RoundSandSaves = 1;
    round.RoundSandShots = 3;
    round.RoundSandAttempts = 2;
    // 31 December 1995 falls before the course's first date of 10 January 1996.
    round.EntryDate = core::DayNumberFromDate(1995, 12, 31);

    core::SaveOutcome outcome = Save(course, round);
    ASSERT_EQ(outcome.status, core::SaveStatus::Saved);
    const core::RoundFigures& f = outcome.figures;
    EXPECT_EQ(f.FrontScore, 40);
    EXPECT_EQ(f.BackScore, 43);
    // Hole 15, with 0 putts, is the chip-in. Holes 5, 7, 14 and 16 are one-putts, 6 and 13 are
    // three-putts, and the other 11 holes are two-putts.
    EXPECT_EQ(f.FrontPutts, 17);
    EXPECT_EQ(f.BackPutts, 15);
    EXPECT_EQ((std::array{f.RoundChipIns, f.RoundOnePutts, f.RoundTwoPutts, f.RoundThreePutts}),
              (std::array{1, 4, 11, 2}));
    // The greens in regulation are holes 1, 3, 7, 9 and 12, where strokes minus putts is at most
    // par minus 2. Their putts, 2+2+1+2+2, give 9.
    EXPECT_EQ(f.RoundGreens, 5);
    EXPECT_EQ(f.RoundGreenPutts, 9);
    // Against par: a birdie on 7; pars on 1, 3, 5, 9, 12, 15 and 16; bogeys on 2, 4, 8, 10, 11,
    // 14, 17 and 18; and doubles on 6 and 13, which count as others.
    EXPECT_EQ((std::array{f.RoundDoubleEagles, f.RoundEagles, f.RoundBirdies, f.RoundPars,
                          f.RoundBogeys, f.RoundOthers}),
              (std::array{0, 0, 1, 7, 8, 2}));
    // Indexed par 3, 4, 5: four par 3s scored 3+2+4+3=12, ten par 4s scored 47, and four par 5s
    // scored 6+5+7+6=24.
    EXPECT_EQ(f.ParHoles, (std::array{4, 10, 4}));
    EXPECT_EQ(f.ParStrokes, (std::array{12, 47, 24}));
    EXPECT_FALSE(outcome.NewBestRound);
    EXPECT_TRUE(outcome.holesInOne.empty());

    // On a fresh course the first round sets each best, low and most figure to its own values.
    EXPECT_EQ(course.GamesRecorded, 1);
    EXPECT_EQ(course.FrontStrokesTotal, 40);
    EXPECT_EQ(course.BackStrokesTotal, 43);
    EXPECT_EQ(course.RoundStrokesTotal, 83);
    EXPECT_EQ((std::array{course.BestRound, course.BestFront, course.BestBack}),
              (std::array{83, 40, 43}));
    EXPECT_EQ((std::array{course.RoundsUnder100, course.RoundsUnder90, course.RoundsUnder80,
                          course.RoundsUnder70}),
              (std::array{1, 1, 0, 0}));
    EXPECT_EQ(course.FrontUnder40, 0); // 40 is not below 40
    EXPECT_EQ(course.BackUnder40, 0);
    EXPECT_EQ(course.HoleStrokes[13], 7);
    // HoleResults for a hole puts a double eagle in slot 0, a birdie in slot 2 and a bogey in slot
    // 4; nothing worse than a bogey is counted.
    EXPECT_EQ(course.HoleResults[7], (std::array{0, 0, 1, 0, 0})); // birdie
    EXPECT_EQ(course.HoleResults[2], (std::array{0, 0, 0, 0, 1})); // bogey
    EXPECT_EQ(course.HoleResults[6], (std::array{0, 0, 0, 0, 0})); // double bogey: none
    EXPECT_EQ((std::array{course.FrontPuttsTotal, course.BackPuttsTotal, course.RoundPuttsTotal}),
              (std::array{17, 15, 32}));
    EXPECT_EQ(course.LowFrontPutts, 17);
    EXPECT_EQ(course.LowRoundPutts, 32);
    EXPECT_EQ(course.OnePuttTotal, 4);
    EXPECT_EQ(course.ThreePuttTotal, 2);
    EXPECT_EQ(course.ChipInTotal, 1);
    EXPECT_EQ(course.FairwaysHitTotal, 9);
    EXPECT_EQ(course.PenaltyTotal, 2); // 2.5 rounds to the even 2
    EXPECT_EQ(course.SandSaveTotal, 1);
    EXPECT_EQ(course.BunkerShotTotal, 3);
    EXPECT_EQ(course.SandSaveAttempts, 2);
    EXPECT_EQ(course.GreensInRegulationTotal, 5);
    EXPECT_EQ(course.GreensInRegulationPutts, 9);
    EXPECT_EQ(
        (std::array{course.ParsTotal, course.BogeysTotal, course.BirdiesTotal, course.OthersTotal}),
        (std::array{7.0f, 8.0f, 1.0f, 2.0f}));
    EXPECT_EQ(course.ParHolesPlayed, (std::array{4, 10, 4}));
    EXPECT_EQ(course.ParStrokesTotal, (std::array{12, 47, 24}));
    EXPECT_EQ(course.HighestRound, 83);
    // MostOverParHoles is 10: the 8 bogeys plus the 2 others.
    EXPECT_EQ(course.MostSubParHoles, 1);
    EXPECT_EQ(course.MostPars, 7);
    EXPECT_EQ(course.MostOverParHoles, 10);
    // An earlier round lowers the first date, which is a day number from then on.
    EXPECT_EQ(course.FirstDate, (core::VariantDate{round.EntryDate, false}));
    EXPECT_EQ(course.LastDate, core::DayNumberFromDate(1996, 1, 10));
    // The recent arrays are 1-based like the hole arrays, and the first saved round goes into slot
    // 1.
    EXPECT_EQ(course.RecentCount, 1);
    EXPECT_EQ((std::array{course.RecentRoundScore[1], course.RecentFrontScore[1],
                          course.RecentBackScore[1], course.RecentRoundPutts[1],
                          course.RecentFrontPutts[1], course.RecentBackPutts[1],
                          course.RecentFairways[1], course.RecentGreens[1]}),
              (std::array{83, 40, 43, 32, 17, 15, 9, 5}));
}

// After a full load, every field that folding changed must compare equal to the course held in
// memory.
TEST(RoundFolding, TheFoldedCourseReadsBackFromItsFile) {
    char folder[] = "/tmp/round_folding_XXXXXX";
    // mkdtemp replaces the X's in the array in place and returns null on failure, which gives each
    // run its own folder.
    ASSERT_NE(mkdtemp(folder), nullptr);
    core::CourseState course = TestCourse();
    course.CourseFileName = std::string(folder) + "/home.crs";
    ASSERT_TRUE(core::WriteCourseFile(course, core::CourseFileKind::NewCourse));
    // A 1 with 0 putts on the par-3 third is both a hole in one and a no-putts hole, which
    // AlwaysOk lets through.
    Save(course, ParRoundWith(3, 1, 0));
    Save(course, RoundOfTotal(85));
    ASSERT_TRUE(core::WriteCourseFile(course));

    core::CourseState read;
    ASSERT_TRUE(core::LoadCourseFile(course.CourseFileName, read));
    EXPECT_EQ(read, course);
    EXPECT_EQ(read.GamesRecorded, 2);
    std::remove(course.CourseFileName.c_str());
    rmdir(folder);
}

// Sand shots are typed with decimals and kept as a total of 15 digits in the file: a
// course kept open, a course reopened after every round and the rounds folded again from
// the journal must all write the same bytes.
TEST(RoundFolding, FractionalSandShotsWriteTheSameFileKeptOpenOrReopened) {
    char folder[] = "/tmp/round_folding_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string keptPath = std::string(folder) + "/kept.crs";
    const std::string reopenedPath = std::string(folder) + "/reopened.crs";
    core::CourseState kept = TestCourse();
    kept.CourseFileName = keptPath;
    ASSERT_TRUE(core::WriteCourseFile(kept, core::CourseFileKind::NewCourse));
    // reopened starts as a copy of kept, path included, so its own path is set before it writes
    // its file.
    core::CourseState reopened = kept;
    reopened.CourseFileName = reopenedPath;
    ASSERT_TRUE(core::WriteCourseFile(reopened, core::CourseFileKind::NewCourse));

    core::RoundJournal journal;
    // journal.base is parsed from the course text before any round, which is the state the rebuild
    // below folds the rounds onto.
    ASSERT_TRUE(core::ParseCourseFile(core::CourseFileText(kept, core::CourseFileKind::NewCourse),
                                      keptPath, journal.base));
    const float sandShots[] = {2.3f, 0.1f, 4.7f, 1.1f, 3.3f, 0.7f, 2.9f, 1.3f, 0.9f, 5.1f};
    for (float shots : sandShots) {
        core::ScorecardRound round = RoundOfTotal(84);
        round.RoundSandShots = shots;
        journal.rounds.push_back(round);

        // kept folds each round in memory and rewrites its file; reloading that file must match it
        // every time.
        Save(kept, round);
        ASSERT_TRUE(core::WriteCourseFile(kept));
        core::CourseState read;
        ASSERT_TRUE(core::LoadCourseFile(keptPath, read));
        EXPECT_EQ(read.BunkerShotTotal, kept.BunkerShotTotal) << "after " << shots;
        EXPECT_TRUE(read == kept) << "after " << shots;

        // reopened reloads its file before each round, so anything the file text loses would be
        // folded into its next total and show as differing bytes.
        ASSERT_TRUE(core::LoadCourseFile(reopenedPath, reopened));
        Save(reopened, round);
        ASSERT_TRUE(core::WriteCourseFile(reopened));
        EXPECT_EQ(file_fixtures::ReadBytes(reopenedPath), file_fixtures::ReadBytes(keptPath))
            << "after " << shots;
    }
    // 2.3+0.1+4.7+1.1+3.3+0.7+2.9+1.3+0.9+5.1 is 22.4, checked within 1e-5 because the shots are
    // floats.
    EXPECT_NEAR(kept.BunkerShotTotal, 22.4, 1e-5);

    // Through the journal's own text, as the rounds are read back to be folded again.
    core::JournalContent content;
    // The kept file's bytes go into the content and are handed to DecodeJournal again, together
    // with the journal's file name.
    content.file = file_fixtures::ReadBytes(keptPath);
    content.base = core::CourseFileText(journal.base, core::CourseFileKind::Rewrite);
    content.rows = core::RoundRows(journal.rounds);
    core::JournalContent decoded;
    ASSERT_TRUE(core::DecodeJournal(core::RoundJournalFormat(),
                                    core::EncodeJournal(core::RoundJournalFormat(), content),
                                    "kept.crs.rounds", content.file, decoded));
    const core::RoundJournal reread = core::RoundJournalOf(decoded);
    core::CourseState folded;
    // Folding the reread rounds onto the journal's base must produce text byte for byte equal to
    // the file that was kept open.
    ASSERT_TRUE(core::RebuildCourse(kept, reread, folded));
    EXPECT_EQ(core::CourseFileText(folded, core::CourseFileKind::Rewrite),
              file_fixtures::ReadBytes(keptPath));
    std::remove(keptPath.c_str());
    std::remove(reopenedPath.c_str());
    rmdir(folder);
}

// One round on a fresh course, and what it must have changed.
struct FoldCase {
    const char* name;
    core::ScorecardRound round;
    // check receives the course after the save and the outcome, and runs that case's own EXPECTs.
    std::function<void(const core::CourseState&, const core::SaveOutcome&)> check;
};

TEST(RoundFolding, CountsEachKindOfHoleAsItShould) {
    // Each case folds into its own copy of this course, so the counters reflect only that case's
    // round.
    const core::CourseState fresh = TestCourse();
    const FoldCase cases[] = {
        {"a 69 is under 100, 90, 80 and 70", RoundOfTotal(69),
         [](const core::CourseState& c, const core::SaveOutcome&) {
             // 69 is 3 under par, taken on holes 1 to 3: a front 33 and a back 36, both below 40.
             EXPECT_EQ(
                 (std::array{c.RoundsUnder100, c.RoundsUnder90, c.RoundsUnder80, c.RoundsUnder70}),
                 (std::array{1, 1, 1, 1}));
             EXPECT_EQ(c.FrontUnder40, 1);
             EXPECT_EQ(c.BackUnder40, 1);
         }},
        {"a 75 counts under 100, 90 and 80", RoundOfTotal(75),
         [](const core::CourseState& c, const core::SaveOutcome&) {
             EXPECT_EQ(
                 (std::array{c.RoundsUnder100, c.RoundsUnder90, c.RoundsUnder80, c.RoundsUnder70}),
                 (std::array{1, 1, 1, 0}));
         }},
        {"a 100 counts nowhere", RoundOfTotal(100),
         [](const core::CourseState& c, const core::SaveOutcome&) {
             // 100 is +28: every hole once and holes 1 to 10 twice. 100 is not below 100, but it
             // is the highest round.
             EXPECT_EQ(c.RoundsUnder100, 0);
             EXPECT_EQ(c.HighestRound, 100);
         }},
        {"1 on a par 4 is a double eagle and a hole in one", ParRoundWith(2, 1, 0),
         [](const core::CourseState& c, const core::SaveOutcome& o) {
             // Hole 2 is 3 under par, so it fills slot 0 of HoleResults and is listed in
             // holesInOne.
             EXPECT_EQ(c.DoubleEaglesTotal, 1);
             EXPECT_EQ(c.HoleResults[2], (std::array{1, 0, 0, 0, 0}));
             EXPECT_EQ(o.holesInOne, std::vector<int>{2});
             EXPECT_EQ(c.MostSubParHoles, 1);
         }},
        {"1 on a par 5 is in no result class but still a hole in one", ParRoundWith(4, 1, 0),
         [](const core::CourseState& c, const core::SaveOutcome& o) {
             // A 1 on a par 5 is 4 under par, so only the other 17 holes land in a result total,
             // and MostSubParHoles stays 0.
             EXPECT_EQ(c.DoubleEaglesTotal + c.EaglesTotal + c.BirdiesTotal + c.ParsTotal +
                           c.BogeysTotal + c.OthersTotal,
                       17);
             EXPECT_EQ(c.HoleResults[4], (std::array{0, 0, 0, 0, 0}));
             EXPECT_EQ(o.holesInOne, std::vector<int>{4});
             EXPECT_EQ(c.MostSubParHoles, 0);
         }},
        {"4 with 2 putts on a par 4 is a green in regulation", ParRoundWith(1, 4, 2),
         [](const core::CourseState& c, const core::SaveOutcome&) {
             // 4 strokes minus 2 putts leaves 2 strokes to the green, par 4 minus 2, so all 18
             // holes count.
             EXPECT_EQ(c.GreensInRegulationTotal, 18);
         }},
        {"5 with 2 putts on a par 4 is not", ParRoundWith(1, 5, 2),
         [](const core::CourseState& c, const core::SaveOutcome& o) {
             EXPECT_EQ(c.GreensInRegulationTotal, 17);
             // Hole 1 drops out; the other 17 greens have 2 putts each, 34 in all.
             EXPECT_EQ(o.figures.RoundGreenPutts, 34);
         }},
        {"3 strokes and 5 putts on a par 3 is kept as typed", ParRoundWith(3, 3, 5),
         [](const core::CourseState& c, const core::SaveOutcome& o) {
             // 3 strokes minus 5 putts is within par 3 minus 2, so the hole is a green and its 5
             // putts join the green putts (34 + 5). The 5 also counts as three or more putts.
             EXPECT_EQ(c.GreensInRegulationTotal, 18);
             EXPECT_EQ(c.GreensInRegulationPutts, 17 * 2 + 5);
             EXPECT_EQ(o.figures.RoundThreePutts, 1);
             EXPECT_EQ(c.RoundPuttsTotal, 39);
         }},
        {"the par 3 of 186 yards is a long par 3", ParRoundWith(11, 5, 2),
         [](const core::CourseState& c, const core::SaveOutcome&) {
             // The 5 on the 186-yard 11th goes into the long par-3 class, while the other classes
             // keep their par scores.
             EXPECT_EQ(c.LengthClassStrokes[core::LongPar3], 5);
             EXPECT_EQ(c.LengthClassStrokes[core::MediumPar3], 3 + 3); // 165 and 140 yards
             EXPECT_EQ(c.LengthClassStrokes[core::ShortPar3], 3);      // 120 yards
             EXPECT_EQ(c.LengthClassStrokes[core::LongPar5], 5);       // 575 yards
         }},
        {"a par 4 scored 9 is capped by both tables", ParRoundWith(1, 9, 2),
         [](const core::CourseState&, const core::SaveOutcome& o) {
             // The other 17 holes are par, below every cap: 68 strokes.
             EXPECT_EQ(o.figures.StandardEscTotals, (std::array{68 + 5, 68 + 6, 68 + 7, 68 + 8}));
             // Par on the others is at most 5, below every USGA cap too.
             EXPECT_EQ(o.figures.UsgaEscTotals, (std::array{68 + 6, 68 + 7, 68 + 8, 68 + 9}));
         }},
        {"a 7 on a par 5 is capped at 6 by the first USGA column", ParRoundWith(4, 7, 2),
         [](const core::CourseState&, const core::SaveOutcome& o) {
             // The 7 on hole 4 is capped at 6 in the first column of both tables (72 - 5 + 6 = 73)
             // and stays below the cap in the rest (72 + 2 = 74).
             EXPECT_EQ(o.figures.StandardEscTotals, (std::array{73, 74, 74, 74}));
             EXPECT_EQ(o.figures.UsgaEscTotals, (std::array{73, 74, 74, 74}));
         }},
        {"a chip-in counts apart from the putt classes", ParRoundWith(9, 4, 0),
         [](const core::CourseState& c, const core::SaveOutcome& o) {
             // Hole 9 is a par 5 scored 4 with 0 putts: a birdie and a chip-in, kept out of the
             // two-putt count.
             EXPECT_EQ(c.ChipInTotal, 1);
             EXPECT_EQ(c.TwoPuttTotal, 17);
             EXPECT_EQ(o.figures.RoundBirdies, 1);
             EXPECT_EQ(c.GreensInRegulationTotal, 17); // 4 strokes before putting on a 5
         }},
    };
    for (const FoldCase& fold : cases) {
        SCOPED_TRACE(fold.name);
        core::CourseState course = fresh;
        core::SaveOutcome outcome = Save(course, fold.round);
        ASSERT_EQ(outcome.status, core::SaveStatus::Saved);
        fold.check(course, outcome);
    }
}

TEST(RoundFolding, ABestScoreIsNewsOnlyWhenAnEarlierOneIsBeaten) {
    core::CourseState course = TestCourse();
    struct Step {
        int total;
        bool newBest;
        int bestAfter;
    };
    // 85 sets BestRound without news; 84 beats 85; the tie at 84 is not news; and 90 leaves the
    // best unchanged while raising HighestRound.
    const Step steps[] = {{85, false, 85}, {84, true, 84}, {84, false, 84}, {90, false, 84}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.total);
        core::SaveOutcome outcome = Save(course, RoundOfTotal(step.total));
        EXPECT_EQ(outcome.NewBestRound, step.newBest);
        EXPECT_EQ(course.BestRound, step.bestAfter);
    }
    EXPECT_EQ(course.HighestRound, 90);
    EXPECT_EQ(course.GamesRecorded, 4);
}

TEST(RoundFolding, KeepsTheLastTwentyRoundsOldestFirst) {
    core::CourseState course = TestCourse();
    // The totals run 71 to 90, one stroke more for each round.
    for (int i = 1; i <= 20; ++i)
        Save(course, RoundOfTotal(70 + i));
    EXPECT_EQ(course.RecentCount, 20);
    EXPECT_EQ(course.RecentRoundScore[1], 71);
    EXPECT_EQ(course.RecentRoundScore[20], 90);

    // The 21st round drops the oldest score (71). The rest move one slot toward 1, and the new
    // round takes slot 20.
    Save(course, RoundOfTotal(99));
    EXPECT_EQ(course.RecentCount, 20);
    EXPECT_EQ(course.RecentRoundScore[1], 72);
    EXPECT_EQ(course.RecentRoundScore[19], 90);
    EXPECT_EQ(course.RecentRoundScore[20], 99);
    // Slot 21 is read here and must still be 0, so the shift writes nothing past slot 20.
    EXPECT_EQ(course.RecentRoundScore[21], 0);
    // Every RoundOfTotal round has 2 putts a hole, 36 in all.
    EXPECT_EQ(course.RecentRoundPutts[20], 36);
    EXPECT_EQ(course.RecentFrontScore[20] + course.RecentBackScore[20], 99);
    EXPECT_EQ(course.GamesRecorded, 21);
}

TEST(RoundFolding, ADamagedRecentCountStaysInsideTheArrays) {
    core::CourseState course = TestCourse();
    // A count past the arrays is clamped: after the save the count is 20 and the new round sits in
    // slot 20.
    course.RecentCount = 57;
    Save(course, RoundOfTotal(80));
    EXPECT_EQ(course.RecentCount, 20);
    EXPECT_EQ(course.RecentRoundScore[20], 80);
}

TEST(RoundFolding, CountersPassTheOldSixteenBitLimit) {
    core::CourseState course = TestCourse();
    // 32700 + 80 = 32780, and 32766 plus hole 1's score, both pass 32767 and must not wrap.
    course.RoundStrokesTotal = 32700;
    course.HoleStrokes[1] = 32766;
    Save(course, RoundOfTotal(80));
    EXPECT_EQ(course.RoundStrokesTotal, 32780);
    EXPECT_EQ(course.HoleStrokes[1], 32766 + RoundOfTotal(80).HoleScore[1]);
}

// A course file may hold any int in its fields and a caller any int in a round: folding
// holds every figure at the limits of int instead of overflowing.
TEST(RoundFolding, ExtremeParsScoresAndCountersNeverOverflow) {
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    core::CourseState course = TestCourse();
    // Pars at the int limits make par-relative sums overflow unless every figure is held at those
    // limits.
    course.HolePar[1] = Most;
    course.HolePar[2] = Least;
    course.RoundStrokesTotal = Most - 10;
    course.HoleStrokes[3] = Most;
    course.RoundsUnder100 = Most;
    course.LengthClassStrokes[core::MediumPar4] = Most;
    core::ScorecardRound round = RoundOf(Pars, AllOf(2));
    // Two holes of Most strokes push the front nine past int, and FrontScore and both totals are
    // expected to stop at Most.
    round.HoleScore[4] = Most;
    round.HoleScore[5] = Most;

    core::RoundFigures figures = core::ComputeRoundFigures(course, round);
    EXPECT_EQ(figures.FrontScore, Most);
    EXPECT_EQ(figures.TotalScore(), Most);
    EXPECT_EQ(round.TotalScore(), Most);
    // Hole 2 counts its par - 3 + 4: 4 + (Least + 4) + 72 on the other sixteen holes.
    EXPECT_EQ(figures.StandardEscTotals[3], Least + 80);

    // The save still succeeds, and each counter that was at or near Most ends at Most.
    EXPECT_EQ(Save(course, round).status, core::SaveStatus::Saved);
    EXPECT_EQ(course.RoundStrokesTotal, Most);
    EXPECT_EQ(course.FrontStrokesTotal, Most);
    EXPECT_EQ(course.HoleStrokes[3], Most);
    EXPECT_EQ(course.HoleStrokes[4], Most);
    EXPECT_EQ(course.RoundsUnder100, Most);
    EXPECT_EQ(course.LengthClassStrokes[core::MediumPar4], Most);
    // The held total of Most becomes the best round, since this is the course's first round.
    EXPECT_EQ(course.BestRound, Most);
    // Hole 1 (score 4 on a par of 2147483647) is far under par, not a result counter.
    EXPECT_EQ(course.HoleResults[1], (std::array<int, 5>{}));
    EXPECT_EQ(course.HoleResults[2], (std::array<int, 5>{}));
    core::CourseState read;
    // Only the name is needed here, because ParseCourseFile reads the text in memory and no file
    // is created.
    course.CourseFileName = "memory.crs";
    ASSERT_TRUE(core::ParseCourseFile(core::CourseFileText(course, core::CourseFileKind::Rewrite),
                                      course.CourseFileName, read)
                    .ok);
    EXPECT_EQ(read, course);
}

TEST(RoundFolding, ARoundWithAMissingScoreIsRefusedUntouched) {
    const core::CourseState fresh = TestCourse();
    core::CourseState course = fresh;
    int questions = 0;
    // A score of 0 on hole 12 counts as missing.
    core::ScorecardRound round = ParRoundWith(12, 0, 0);
    core::SaveOutcome outcome = core::SaveRound(course, round, [&](int) {
        ++questions;
        return true;
    });
    EXPECT_EQ(outcome.status, core::SaveStatus::MissingScore);
    EXPECT_EQ(questions, 0); // the missing score is found before any putt question
    // The whole course compares equal to the fresh one, so nothing was folded.
    EXPECT_EQ(course, fresh);
}

TEST(RoundFolding, AHoleWithoutPuttsIsAskedAboutOnce) {
    const core::CourseState fresh = TestCourse();
    // A 4 with 0 putts on hole 5 becomes a chip-in only after the caller agrees to the question
    // about that hole.
    const core::ScorecardRound round = ParRoundWith(5, 4, 0);
    // Both answers are tried. OK folds the round; Cancel returns Cancelled with the hole number
    // and leaves the course as it was.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        core::CourseState course = fresh;
        std::vector<int> asked;
        core::SaveOutcome outcome = core::SaveRound(course, round, [&](int hole) {
            asked.push_back(hole);
            return ok;
        });
        EXPECT_EQ(asked, std::vector<int>{5});
        if (ok) {
            EXPECT_EQ(outcome.status, core::SaveStatus::Saved);
            EXPECT_EQ(course.GamesRecorded, 1);
            EXPECT_EQ(course.ChipInTotal, 1);
        } else {
            EXPECT_EQ(outcome.status, core::SaveStatus::Cancelled);
            EXPECT_EQ(outcome.cancelledAtHole, 5);
            EXPECT_EQ(course, fresh);
        }
    }
}

TEST(RoundFolding, EveryHoleWithoutPuttsIsAskedInTurn) {
    core::CourseState course = TestCourse();
    Holes putts = AllOf(2);
    // Indexes 2 and 14 are holes 3 and 15, and the questions come in hole order.
    putts[2] = 0;
    putts[14] = 0;
    std::vector<int> asked;
    core::SaveRound(course, RoundOf(Pars, putts), [&](int hole) {
        asked.push_back(hole);
        return true;
    });
    EXPECT_EQ(asked, (std::vector<int>{3, 15}));
}

TEST(RoundFolding, PanelTextsFollowTheRound) {
    core::CourseState course = TestCourse();
    // A one-putt 2 on the par-3 third: 71 strokes, 35 putts and 18 greens.
    core::SaveOutcome outcome = Save(course, ParRoundWith(3, 2, 1));
    core::RoundPanelTexts texts = core::PanelTexts(outcome.figures);
    // 2.75 is the par-3 average, 11/4, and 1.94 is the green putts, 35/18; each count carries a
    // leading space.
    const std::array<std::string, 15> expected = {" 1",   " 17", " 0",  "2.75", "4.00",
                                                  "5.00", " 0",  " 0",  " 1",   " 17",
                                                  " 0",   " 0",  " 18", " 0",   "1.94"};
    EXPECT_EQ(texts.statistics, expected);
    // At 71 strokes no hole reaches a cap, so every ESC column equals the raw total.
    EXPECT_EQ(texts.standard, (std::array<std::string, 4>{" 71", " 71", " 71", " 71"}));
    EXPECT_EQ(texts.usga, (std::array<std::string, 4>{" 71", " 71", " 71", " 71"}));
}

TEST(RoundFolding, AveragesAreEmptyWithoutHolesOfThatPar) {
    core::RoundFigures figures;
    figures.ParHoles = {0, 18, 0};
    figures.ParStrokes = {0, 80, 0};
    // With no par-3 holes the average is empty instead of divided by zero. 80/18 shows as 4.44,
    // and figures with no greens leave the green-putt average empty too.
    EXPECT_EQ(core::ParAverageText(figures, 3), "");
    EXPECT_EQ(core::ParAverageText(figures, 4), "4.44");
    EXPECT_EQ(core::GreenPuttsAverageText(figures), "");
}

TEST(RoundFolding, GreensInRegulationOnlyOnParThreeToSix) {
    // These cases fit the argument order par, score, putts. A par 6 taking 6 strokes and 2 putts
    // reaches the green in 4, par minus 2, while pars 7 and 2 never count.
    EXPECT_TRUE(core::GreenInRegulation(6, 6, 2));
    EXPECT_FALSE(core::GreenInRegulation(6, 7, 2));
    EXPECT_FALSE(core::GreenInRegulation(7, 5, 2));
    EXPECT_FALSE(core::GreenInRegulation(2, 1, 1));
}

} // namespace

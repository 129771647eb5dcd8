/*
 * Tests nine-hole rounds and nine-hole ratings. Nines are checked by SaveRound on their own nine
 * only and leave the course state unchanged, so the course file always equals a fold of the
 * eighteen-hole rounds alone, while the journal keeps every round. Further tests cover history
 * rows, refusal of a nine when no matching journal can keep it, how the ratings are prefilled and
 * carried along by later saves, the "nines" journal row, and the byte-for-byte rewriting of an
 * older journal.
 */
#include "core/base/day_number.h"
#include "core/base/journal_format.h"
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/nine_ratings.h"
#include "core/rounds/round_journal.h"
#include "core/rounds/round_list.h"
#include "course_fixtures.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using core::RoundHoles;
using course_fixtures::OpenCopy;
using course_fixtures::StatsFixture;
using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

// Par plus `over` on every hole played, two putts; nothing on the other nine.
core::ScorecardRound Played(const core::CourseState& course, RoundHoles holes, int day,
                            int over = 0) {
    core::ScorecardRound r;
    r.Holes = holes;
    for (int h = core::FirstHoleOf(holes); h <= core::LastHoleOf(holes); ++h) {
        // Only the played holes are filled, and every third of them gets `over` extra; a back nine
        // with over = 2 is two over on holes 12, 15 and 18.
        r.HoleScore[h] = course.HolePar[h] + (h % 3 == 0 ? over : 0);
        r.HolePutts[h] = 2;
    }
    // Eight fairways for 18 holes, four for a nine.
    r.RoundFairways = holes == RoundHoles::Eighteen ? 8 : 4;
    r.RoundPenalties = 1;
    r.EntryDate = core::DayNumberFromDate(1996, 6, day);
    return r;
}

// Rounds whose nineHoles() is true are skipped, so the expectation folds the eighteens only;
// SaveRound's outcome is not checked here.
core::CourseState FoldEighteens(core::CourseState course,
                                const std::vector<core::ScorecardRound>& rounds) {
    for (const core::ScorecardRound& round : rounds)
        if (!round.nineHoles())
            core::SaveRound(course, round, [](int) { return true; });
    return course;
}

// Two {rating, slope} pairs, written in the journal as nines,35.1,121,36.4,127.
const core::NineHoleRatings Ratings{{35.1f, 121}, {36.4f, 127}};

TEST(NineHoleRounds, AreCheckedOnTheirNineAndNeverFolded) {
    TempFolder folder;
    const core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    struct Case {
        const char* name;
        std::function<void(core::ScorecardRound&)> change;
        core::SaveStatus status;
        int hole;
    };
    // `hole` is the refusedHole expected back, 0 when the round is saved.
    const Case cases[] = {
        {"as played", [](core::ScorecardRound&) {}, core::SaveStatus::Saved, 0},
        {"a hole of its nine empty", [](core::ScorecardRound& r) { r.HoleScore[12] = 0; },
         core::SaveStatus::MissingScore, 12},
        {"a score on the other nine", [](core::ScorecardRound& r) { r.HoleScore[4] = 5; },
         core::SaveStatus::OtherNine, 4},
        {"putts on the other nine", [](core::ScorecardRound& r) { r.HolePutts[9] = 2; },
         core::SaveStatus::OtherNine, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::ScorecardRound round = Played(course, RoundHoles::Back, 1);
        c.change(round);
        core::CourseState after = course;
        std::vector<int> asked;
        core::SaveOutcome outcome = core::SaveRound(after, round, [&](int hole) {
            asked.push_back(hole);
            return true;
        });
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.refusedHole, c.hole);
        // `after` stays equal to the course in every case, including Saved, because a nine is
        // figured but not folded.
        EXPECT_EQ(after, course);
        if (c.status == core::SaveStatus::Saved) {
            EXPECT_TRUE(asked.empty()); // the front nine's empty putts are not chip-ins
            EXPECT_EQ(outcome.figures.RoundChipIns, 0);
            // Nine holes at par with two putts each give 9 two-putts, and each hole counts once
            // among pars, bogeys and others.
            EXPECT_EQ(outcome.figures.RoundTwoPutts, 9);
            EXPECT_EQ(outcome.figures.RoundPars + outcome.figures.RoundBogeys +
                          outcome.figures.RoundOthers,
                      9);
        }
    }
}

struct NineChange {
    const char* name;
    // Changes the course's rounds and the expected list alike.
    std::function<core::ChangeResult(core::CourseState&, std::vector<core::ScorecardRound>&)>
        change;
};

// Each change acts on the five-round list of front, front, back, eighteen and back, dated days 1
// to 5.
const NineChange NineChanges[] = {
    {"a front nine corrected",
     [](core::CourseState& c, std::vector<core::ScorecardRound>& rounds) {
         const core::ScorecardRound old = rounds[1];
         rounds[1].HoleScore[2] += 2;
         return core::CorrectRound(c, 1, old, rounds[1]);
     }},
    {"a front nine corrected to the back nine",
     [](core::CourseState& c, std::vector<core::ScorecardRound>& rounds) {
         const core::ScorecardRound old = rounds[1];
         // The corrected round switches from the front to the back nine, one over, keeping day 2.
         rounds[1] = Played(c, RoundHoles::Back, 2, 1);
         return core::CorrectRound(c, 1, old, rounds[1]);
     }},
    {"a back nine removed",
     [](core::CourseState& c, std::vector<core::ScorecardRound>& rounds) {
         const core::ScorecardRound old = rounds[2];
         rounds.erase(rounds.begin() + 2);
         return core::RemoveRound(c, 2, old);
     }},
    {"a nine corrected into 18 holes",
     [](core::CourseState& c, std::vector<core::ScorecardRound>& rounds) {
         const core::ScorecardRound old = rounds[2];
         // The back nine at index 2 becomes an 18 dated day 3, so it now joins the fold.
         rounds[2] = Played(c, RoundHoles::Eighteen, 3, 2);
         return core::CorrectRound(c, 2, old, rounds[2]);
     }},
};

TEST(NineHoleRounds, ASeasonOfNinesAndEighteensKeepsTheFileOfItsEighteens) {
    for (const char* fixture : {"four_rounds.crs", "no_rounds.crs"}) {
        for (const NineChange& change : NineChanges) {
            SCOPED_TRACE(std::string(fixture) + ": " + change.name);
            TempFolder folder;
            core::CourseState course = OpenCopy(folder, fixture);
            const core::CourseState base = course;
            const std::string original = ReadBytes(course.CourseFileName);
            std::vector<core::ScorecardRound> rounds = {
                Played(course, RoundHoles::Front, 1), Played(course, RoundHoles::Front, 2, 1),
                Played(course, RoundHoles::Back, 3), Played(course, RoundHoles::Eighteen, 4, 1),
                Played(course, RoundHoles::Back, 5, 2)};
            for (size_t i = 0; i < rounds.size(); ++i) {
                core::CourseState saved;
                core::ChangeResult result = core::SaveCourseWithRound(
                    course, rounds[i], {}, saved, i == 0 ? std::optional(Ratings) : std::nullopt);
                ASSERT_TRUE(result.ok) << result.error;
                course = saved;
                // Nines before the first 18 leave the file as it was, byte for byte.
                if (i < 3) {
                    EXPECT_EQ(ReadBytes(course.CourseFileName), original);
                }
            }
            const std::string eighteensOnly = ReadBytes(course.CourseFileName);
            EXPECT_EQ(eighteensOnly, core::CourseFileText(FoldEighteens(base, rounds),
                                                          core::CourseFileKind::Rewrite));

            core::ChangeResult changed = change.change(course, rounds);
            ASSERT_TRUE(changed.ok) << changed.error;
            const core::CourseState expected = FoldEighteens(base, rounds);
            EXPECT_EQ(course, expected);
            EXPECT_EQ(ReadBytes(course.CourseFileName),
                      core::CourseFileText(expected, core::CourseFileKind::Rewrite));
            core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
            EXPECT_EQ(history.status, core::HistoryStatus::Matches) << history.problem;
            EXPECT_EQ(history.journal.rounds, rounds);
            EXPECT_EQ(history.journal.nineRatings, Ratings);
        }
    }
}

TEST(NineHoleRounds, HistoryRowsMarkANineAndLeaveTheOtherNineEmpty) {
    TempFolder folder;
    const core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    // Newest first: rows[0] is the day-2 back nine and rows[1] the eighteen of day 1.
    const auto rows = core::RoundListNewestFirst(
        course, {Played(course, RoundHoles::Eighteen, 1), Played(course, RoundHoles::Back, 2)});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].holes, "9");
    EXPECT_EQ(rows[0].front, "");
    // With no front nine played, the back score equals the total.
    EXPECT_EQ(rows[0].back, rows[0].total);
    EXPECT_EQ(rows[0].greens, "9"); // par everywhere with two putts; the front is not counted
    EXPECT_EQ(rows[1].holes, "");
    EXPECT_NE(rows[1].front, "");
}

TEST(NineHoleRounds, ANineIsRefusedWhereNoJournalCanKeepIt) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    core::CourseState saved;
    ASSERT_TRUE(
        core::SaveCourseWithRound(course, Played(course, RoundHoles::Eighteen, 1), {}, saved).ok);
    // Another course is copied over the file: the journal no longer describes it.
    WriteBytes(course.CourseFileName, ReadBytes(StatsFixture("no_rounds.crs")));
    const std::string journal = ReadBytes(core::RoundJournalPathFor(course.CourseFileName));
    core::CourseState reopened;
    core::FileStamp stamp;
    ASSERT_TRUE(core::LoadCourseFile(course.CourseFileName, reopened, &stamp).ok);
    // The stamp comes from loading the replaced file; the nine is refused, and neither the course
    // file nor the journal changes.
    core::ChangeResult result = core::SaveCourseWithRound(
        reopened, Played(reopened, RoundHoles::Front, 2), {stamp, false}, saved);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("nine-hole round was not saved"), std::string::npos);
    EXPECT_EQ(ReadBytes(course.CourseFileName), ReadBytes(StatsFixture("no_rounds.crs")));
    EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course.CourseFileName)), journal);
}

TEST(NineHoleRatings, ArePrefilledKeptAndEditedWithTheJournal) {
    TempFolder folder;
    core::CourseState course = OpenCopy(folder, "four_rounds.crs");
    const std::string original = ReadBytes(course.CourseFileName);
    // Half the 18-hole rating to a tenth, a half upward, and the 18-hole slope.
    core::CourseState rated = course;
    // Prefill example: 71.3 / 2 = 35.65, rounded half upward to 35.7; the slope of 128 is copied
    // to both nines.
    rated.CourseRating = 71.3f;
    rated.CourseSlope = 128;
    EXPECT_EQ(core::PrefilledNineRatings(rated),
              (core::NineHoleRatings{{35.7f, 128}, {35.7f, 128}}));

    // Before any ratings are given, none are kept and the prefilled pair is offered.
    core::NineRatingsForCourse before = core::NineRatingsFor(course);
    EXPECT_FALSE(before.kept);
    EXPECT_EQ(before.ratings, core::PrefilledNineRatings(course));

    // An edit of the course that gives the ratings starts a journal for them alone.
    ASSERT_TRUE(core::SaveCourseEdit(course, {}, Ratings).ok);
    // Only the journal is started; the course file keeps its bytes.
    EXPECT_EQ(ReadBytes(course.CourseFileName), original);
    core::NineRatingsForCourse after = core::NineRatingsFor(course);
    EXPECT_TRUE(after.kept);
    EXPECT_EQ(after.ratings, Ratings);
    EXPECT_EQ(core::LoadRoundHistory(course.CourseFileName).status, core::HistoryStatus::Matches);

    // Later rounds and edits keep them; a new pair replaces them.
    core::CourseState saved;
    ASSERT_TRUE(
        core::SaveCourseWithRound(course, Played(course, RoundHoles::Eighteen, 1), {}, saved).ok);
    course = saved;
    // An edit that gives no ratings keeps the stored pair.
    ASSERT_TRUE(core::SaveCourseEdit(course, {}).ok);
    EXPECT_EQ(core::NineRatingsFor(course).ratings, Ratings);
    const core::NineHoleRatings changed{{34.0f, 118}, {36.9f, 131}};
    ASSERT_TRUE(core::SaveCourseEdit(course, {}, changed).ok);
    core::RoundHistory history = core::LoadRoundHistory(course.CourseFileName);
    EXPECT_EQ(history.journal.nineRatings, changed);
    EXPECT_EQ(history.journal.rounds.size(), 1u);
}

TEST(NineHoleRatings, TheJournalRecordIsCheckedAsARoundOfANineIs) {
    struct Case {
        std::string row;
        bool accepted;
    };
    // The accepted row has four numbers; each rejected row alters one thing: a missing field, a
    // rating of 72, slopes of 79 and 151, or a non-number.
    const Case cases[] = {
        {"nines,35.1,121,36.4,127", true}, {"nines,35.1,121,36.4", false},
        {"nines,72,121,36.4,127", false},  {"nines,35.1,79,36.4,127", false},
        {"nines,35.1,121,x,127", false},   {"nines,35.1,121,36.4,151", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::string problem;
        std::optional<core::NineHoleRatings> ratings = core::ParseNineRatingsRow(c.row, &problem);
        EXPECT_EQ(ratings.has_value(), c.accepted) << problem;
        // The ratings parser and the journal format's row check must agree on every row.
        EXPECT_EQ(core::RoundJournalFormat().rowProblem(c.row).empty(), c.accepted);
    }
    EXPECT_EQ(core::NineRatingsRow(Ratings), "nines,35.1,121,36.4,127");
}

// A journal written before nine-hole rounds reads and writes back byte for byte.
TEST(NineHoleRounds, JournalsOfEarlierVersionsAreWrittenBackUnchanged) {
    const std::string folder = std::string(TARNWICK_FIXTURES) + "/journals/";
    const std::string text = ReadBytes(folder + "v2_course.crs.rounds");
    core::JournalContent content;
    // The matching course file's bytes are given with the journal text.
    ASSERT_TRUE(core::DecodeJournal(core::RoundJournalFormat(), text, "v2_course.crs.rounds",
                                    ReadBytes(folder + "v2_course.crs"), content)
                    .ok);
    const core::RoundJournal journal = core::RoundJournalOf(content);
    ASSERT_FALSE(journal.rounds.empty());
    EXPECT_FALSE(journal.nineRatings);
    for (const core::ScorecardRound& round : journal.rounds)
        EXPECT_EQ(round.Holes, RoundHoles::Eighteen);
    core::JournalContent again = content;
    // Rows are regenerated from the parsed journal, and encoding must reproduce the old text
    // exactly, so an absent rating pair adds no "nines" row.
    again.rows = core::RoundJournalRows(journal);
    EXPECT_EQ(core::EncodeJournal(core::RoundJournalFormat(), again), text);
}

} // namespace

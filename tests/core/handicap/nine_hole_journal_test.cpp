/*
 * Tests that nine-hole rounds go into the handicap journal while the slope-system handicap file
 * keeps only the 18-hole rounds. They also check that the WHS history pairs two nines or completes
 * a lone nine with an estimate, that a nine is refused when the file on disk no longer matches the
 * journal, that a handed-over nine is capped at net double bogey on its own holes, and that a
 * stored fixture journal is re-encoded row for row. The helpers write a fresh file to disk first,
 * because the journal calls read and rewrite it in place.
 */
#include "core/base/day_number.h"
#include "core/base/journal_format.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_history.h"
#include "core/handicap/handicap_journal.h"
#include "core/handicap/handicap_rounds_csv.h"
#include "core/handicap/whs_entry.h"
#include "core/handicap/whs_report.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

namespace {

using core::SavedHandicapRound;
using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

const double Day = core::DayNumberFromDate(2024, 5, 1);

// Rated 72 on slope 113, so each differential is the score less 72: a score of 85 gives 13.0.
SavedHandicapRound Eighteen(int day, int score) {
    SavedHandicapRound r;
    r.date = Day + day;
    r.adjustedScore = score;
    r.whsAdjustedScore = score;
    r.courseRating = 72;
    r.slopeRating = 113;
    r.par = 72;
    return r;
}

// Keeps slope 113 from Eighteen and halves rating and par, so a 40 gives a nine-hole differential
// of 4.0 before any PCC.
SavedHandicapRound Nine(int day, int score, int pccTenths = 0) {
    SavedHandicapRound r = Eighteen(day, score);
    r.courseRating = 36;
    r.par = 36;
    r.nineHoles = true;
    r.pccTenths = pccTenths;
    return r;
}

core::HandicapState NewFile(const std::string& path) {
    core::HandicapState h;
    h.HandicapFileName = path;
    h.HandicapPlayerName = "Ann Tarn";
    h.HomeSlope = 121;
    WriteBytes(path, core::HandicapFileText(h));
    return h;
}

// The handicap file the slope system alone makes of the 18-hole rounds.
std::string SlopeSystemFile(const std::string& path,
                            const std::vector<SavedHandicapRound>& rounds) {
    // The expected state is first written to a side file so that the real path is not touched,
    // then pointed at the real path before its text is made.
    core::HandicapState h = NewFile(path + ".expected");
    h.HandicapFileName = path;
    for (const SavedHandicapRound& round : rounds)
        if (!round.nineHoles)
            core::AddRound(h, core::SlopeRoundOf(round));
    return core::HandicapFileText(h);
}

// Throws rather than falling off the end, so a missing day fails the test instead of returning no
// reference.
const core::WhsRoundResult& ResultOn(const core::WhsHistory& history, double date) {
    for (const core::WhsRoundResult& round : history.rounds)
        if (round.date == date)
            return round;
    throw std::runtime_error("no round on that day");
}

// 13.0 and 18.0, then a nine that waits for the next one (4.0 + 6.0 = 10.0) and 8.0: an
// index of 7.0 (the lowest less 1.0), and a nine after it completed by the 4.84 expected.
TEST(NineHoleJournal, ASeasonOfNinesAndEighteensReplaysAfterANineIsCorrected) {
    TempFolder folder;
    const std::string path = folder.file("ann.hcp");
    core::HandicapState handicap = NewFile(path);
    // Snapshot of the empty file, to show that a lone nine leaves its bytes alone.
    const std::string empty = ReadBytes(path);
    std::vector<SavedHandicapRound> rounds = {Eighteen(0, 85), Eighteen(1, 90), Nine(2, 40),
                                              Eighteen(3, 80), Nine(4, 42),     Nine(5, 41)};
    // A nine alone leaves the handicap file as it was.
    ASSERT_TRUE(core::AddJournaledRounds(handicap, {rounds[2]}).ok);
    EXPECT_EQ(ReadBytes(path), empty);
    // rounds[2] is already journaled, so it is left out here; the file must still equal the one
    // built from the three eighteens alone.
    std::vector<SavedHandicapRound> rest = {rounds[0], rounds[1], rounds[3], rounds[4], rounds[5]};
    ASSERT_TRUE(core::AddJournaledRounds(handicap, rest).ok);
    EXPECT_EQ(ReadBytes(path), SlopeSystemFile(path, rounds));

    // nineTenths is the nine's own differential and eighteenTenths is that nine completed to 18
    // holes, both in tenths.
    struct Step {
        const char* name;
        SavedHandicapRound nine;
        int nineTenths;
        int eighteenTenths;
    };
    // Worked with the 4.84 completion: 41 - 36 = 5.0 and 9.84 gives 98. With a 43 and a PCC of
    // +1.0, 7.0 - 0.5 = 6.5 and 11.34 gives 113. With -1.0, 7.5 gives 123. With +3.0, 7.0 - 1.5 =
    // 5.5 gives 103.
    const Step steps[] = {
        {"as saved", Nine(5, 41), 50, 98},
        {"corrected with a PCC of +1.0, half of it off a nine", Nine(5, 43, 10), 65, 113},
        {"a PCC of -1.0", Nine(5, 43, -10), 75, 123},
        {"a PCC of +3.0", Nine(5, 43, 30), 55, 103},
    };
    std::vector<SavedHandicapRound> saved = core::ReadHandicapJournal(path).journal.rounds;
    ASSERT_EQ(saved.size(), rounds.size());
    // The day-5 nine was journaled last, so it is the last row read back.
    const size_t lastNine = saved.size() - 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::vector<SavedHandicapRound> corrected = saved;
        corrected[lastNine] = step.nine;
        // Each step rewrites from what the journal holds after the step before, so saved is moved
        // forward on the next line.
        ASSERT_TRUE(core::RewriteJournaledRounds(handicap, saved, corrected).ok);
        saved = corrected;
        // A PCC change touches only the journal; the slope-system file stays the same.
        EXPECT_EQ(ReadBytes(path), SlopeSystemFile(path, rounds));

        const core::JournalReading reading = core::ReadHandicapJournal(path);
        ASSERT_EQ(reading.status, core::JournalStatus::Matches);
        EXPECT_EQ(core::WhsRoundsOf(reading.journal), core::WhsRoundsOf({"", corrected}));
        const core::WhsHistory whs = core::ComputeWhsHistory(core::WhsRoundsOf(reading.journal));
        EXPECT_EQ(ResultOn(whs, Day + 2).source, core::WhsDifferentialSource::NineCombinedLater);
        EXPECT_EQ(ResultOn(whs, Day + 4).differentialTenths, 100);
        const core::WhsRoundResult& nine = ResultOn(whs, Day + 5);
        EXPECT_EQ(nine.source, core::WhsDifferentialSource::NineEstimated);
        // Differentials 13.0, 18.0, 10.0 and 8.0 are four, so the index is the lowest less 1.0:
        // 7.0.
        EXPECT_EQ(nine.indexBefore, 70);
        EXPECT_EQ(nine.differentialTenths, step.eighteenTenths);

        // Rows run newest first: row 0 is day 5, row 1 is day 4, row 2 is the day-3 eighteen and
        // row 3 is day 2.
        const std::vector<core::HandicapHistoryRow> rows =
            core::HandicapHistoryRows(reading.journal);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[0].holes, "9");
        EXPECT_EQ(rows[0].whsMark, "estimated");
        EXPECT_EQ(rows[0].nineDifferential, core::TenthsText(step.nineTenths));
        EXPECT_EQ(rows[0].whsDifferential, core::TenthsText(step.eighteenTenths));
        EXPECT_EQ(rows[0].slopeDifferential, "");
        // A PCC of zero is shown as a blank cell, not as 0.0.
        EXPECT_EQ(rows[0].pcc, step.nine.pccTenths ? core::TenthsText(step.nine.pccTenths) : "");
        EXPECT_EQ(rows[1].whsMark, "paired");
        EXPECT_EQ(rows[1].whsDifferential, "10.0");
        EXPECT_EQ(rows[3].whsMark, "paired");
        EXPECT_EQ(rows[3].whsDifferential, ""); // its differential is in the later nine's
        EXPECT_EQ(rows[2].holes, "");
    }

    // The report lists each nine with both differentials and its mark.
    const std::string report =
        core::HandicapReportWithWhs(handicap, core::WhsFiguresFor(handicap), std::nullopt)
            .plainText();
    EXPECT_NE(report.find("05/06/2024        10.3           5.5  estimated"), std::string::npos)
        << report;
    // Day 4's nine, paired with day 2's: 4.0 + 6.0 gives 10.0 on 18 holes and 6.0 on its own.
    EXPECT_NE(report.find("05/05/2024        10.0           6.0  paired"), std::string::npos)
        << report;
}

TEST(NineHoleJournal, ANineIsNotSavedWhereTheJournalCannotKeepIt) {
    TempFolder folder;
    const std::string path = folder.file("ann.hcp");
    core::HandicapState handicap = NewFile(path);
    ASSERT_TRUE(core::AddJournaledRounds(handicap, {Eighteen(0, 85)}).ok);
    // Another player's file is copied over it behind the journal's back.
    core::HandicapState old = NewFile(path);
    old.HandicapPlayerName = "Bob Moor";
    WriteBytes(path, core::HandicapFileText(old));
    const std::string journal = ReadBytes(core::HandicapJournalPathFor(path));
    core::HandicapState reopened;
    core::FileStamp stamp;
    ASSERT_TRUE(core::OpenHandicapFile(path, reopened, &stamp).ok);
    // The stamp taken at reopening goes with the change, and the call must fail with both the file
    // and its journal left byte for byte as they were.
    core::ChangeResult result = core::AddJournaledRounds(reopened, {Nine(1, 40)}, {stamp, false});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ReadBytes(path), core::HandicapFileText(old));
    EXPECT_EQ(ReadBytes(core::HandicapJournalPathFor(path)), journal);
}

// Index 11.0 on a nine of 36.0 / 113: 5.5, a half upward 6, a stroke on the six holes of
// the back nine with the lowest stroke indexes.
TEST(NineHoleJournal, AHandedOverNineIsCappedAtNetDoubleBogeyOnItsNine) {
    TempFolder folder;
    const std::string path = folder.file("ann.hcp");
    core::HandicapState handicap = NewFile(path);
    core::CourseState course;
    core::ScorecardRound round;
    round.Holes = core::RoundHoles::Back;
    round.EntryDate = Day + 9;
    for (int hole = 1; hole <= 18; ++hole) {
        course.HolePar[hole] = 4;
        // Stroke indexes run backward, so the back nine holds indexes 9 down to 1, the lowest on
        // the course.
        course.HoleHandicap[hole] = 19 - hole;
        if (hole >= 10)
            round.HoleScore[hole] = 10;
    }
    const core::NineHoleRating nine{36.0f, 113};
    // The trailing 5 comes back as pccTenths; the nine's rating, not the course's, sets the course
    // handicap.
    SavedHandicapRound journaled = core::NineHoleHandicapRound(round, course, nine, handicap, 5);
    EXPECT_EQ(journaled.whsAdjustedScore, 9 * 9); // no index: par + 5
    EXPECT_TRUE(journaled.nineHoles);
    EXPECT_EQ(journaled.par, 36);
    EXPECT_EQ(journaled.pccTenths, 5);
    // 90, 85 and 88 give 18.0, 13.0 and 16.0; with three rounds the index is 13.0 - 2.0 = 11.0.
    ASSERT_TRUE(
        core::AddJournaledRounds(handicap, {Eighteen(0, 90), Eighteen(1, 85), Eighteen(2, 88)}));
    journaled = core::NineHoleHandicapRound(round, course, nine, handicap);
    EXPECT_EQ(journaled.whsAdjustedScore, 6 * 7 + 3 * 6);
    EXPECT_EQ(journaled.adjustedScore, journaled.whsAdjustedScore);
    EXPECT_EQ(journaled.courseRating, 36.0f);
}

// Each decoded round carries no nine flag and no PCC, and writing each one back must reproduce its
// decoded row exactly.
TEST(NineHoleJournal, JournalsOfEarlierVersionsAreWrittenBackUnchanged) {
    const std::string folder = std::string(TARNWICK_FIXTURES) + "/journals/";
    const std::string text = ReadBytes(folder + "v2_handicap.hcp.journal");
    core::JournalContent content;
    ASSERT_TRUE(core::DecodeJournal(core::HandicapJournalFormat(), text, "v2_handicap.hcp.journal",
                                    ReadBytes(folder + "v2_handicap.hcp"), content)
                    .ok);
    const core::HandicapJournal journal = core::HandicapJournalOf(content);
    ASSERT_FALSE(journal.rounds.empty());
    std::vector<std::string> rows;
    for (const SavedHandicapRound& round : journal.rounds) {
        EXPECT_FALSE(round.nineHoles);
        EXPECT_EQ(round.pccTenths, 0);
        rows.push_back(core::HandicapJournalRow(round));
    }
    EXPECT_EQ(rows, content.rows);
}

} // namespace

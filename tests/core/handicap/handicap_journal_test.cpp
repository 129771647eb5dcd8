/*
 * Drives the journaled save path against a real file in a temporary folder. AddJournaledRounds
 * writes the 24-line handicap file and a rounds journal at HandicapJournalPathFor, and
 * ReadJournalFor later reports whether that journal still matches the file. The fixture writes an
 * empty file first, and EngineOnly builds, without touching disk, the state that plain AddRound
 * calls give, so each journaled result can be compared with it. RewriteJournaledRounds must be
 * handed the journal's current list before it applies a changed one. A file changed outside the
 * journal reads as Disagrees until StartNewHandicapHistory sets the old journal aside.
 */
#include "core/base/day_number.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "core/handicap/handicap_rounds_csv.h"
#include "core/handicap/whs_entry.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using core::JournalReading;
using core::SavedHandicapRound;
using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

const double Day = core::DayNumberFromDate(2024, 5, 1);

// The WHS adjusted score defaults to the adjusted score, so a round built here has no separate WHS
// value unless a test sets one.
SavedHandicapRound Played(double date, int score, float rating = 72.0f, float slope = 113.0f) {
    SavedHandicapRound r;
    r.date = date;
    r.adjustedScore = score;
    r.courseRating = rating;
    r.slopeRating = slope;
    r.whsAdjustedScore = score;
    return r;
}

std::vector<SavedHandicapRound> Season(int count) {
    std::vector<SavedHandicapRound> rounds;
    for (int i = 0; i < count; ++i)
        rounds.push_back(Played(Day + i, 80 + (i * 7) % 11, 71.3f, 125.0f));
    return rounds;
}

class HandicapJournalTest : public ::testing::Test {
protected:
    // Writes the round-less file for path to disk, so journaled saves find a file already there.
    core::HandicapState NewFile() {
        core::HandicapState h;
        h.HandicapFileName = path;
        h.HandicapPlayerName = "Ann Tarn";
        h.HomeSlope = 121;
        WriteBytes(path, core::HandicapFileText(h));
        return h;
    }
    // The handicap state the engine alone makes of these rounds.
    core::HandicapState EngineOnly(const std::vector<SavedHandicapRound>& rounds) {
        core::HandicapState h;
        // Uses the same file name, player and home slope as NewFile, so operator== compares only
        // what the rounds change.
        h.HandicapFileName = path;
        h.HandicapPlayerName = "Ann Tarn";
        h.HomeSlope = 121;
        for (const SavedHandicapRound& r : rounds)
            core::AddRound(h, core::SlopeRoundOf(r));
        return h;
    }

    TempFolder folder;
    // Declared after folder so that the folder exists when the path inside it is built, since
    // member order sets initialisation order.
    std::string path = folder.file("ann.hcp");
};

TEST_F(HandicapJournalTest, SavingWritesBothFilesAndLeavesTheHandicapFileAsBefore) {
    core::HandicapState h = NewFile();
    std::vector<SavedHandicapRound> rounds = Season(7);
    rounds[3].tournament = true;
    rounds[3].grossScore = 84;
    rounds[5].whsAdjustedScore = 79;
    for (const SavedHandicapRound& r : rounds) {
        // One save per round, each a separate journaled write, checks that the file still ends up
        // equal to a single engine run.
        core::ChangeResult saved = core::AddJournaledRounds(h, {r});
        ASSERT_TRUE(saved) << saved.error;
    }
    // The 24-line file holds exactly what the engine alone would have written.
    EXPECT_EQ(ReadBytes(path), core::HandicapFileText(EngineOnly(rounds)));
    core::HandicapState loaded;
    ASSERT_TRUE(core::LoadHandicapFile(path, loaded));
    JournalReading reading = core::ReadJournalFor(loaded);
    EXPECT_EQ(reading.status, core::JournalStatus::Matches);
    // The journal gives back every field set above, including the tournament flag, gross score and
    // WHS adjusted score of rounds 3 and 5.
    EXPECT_EQ(reading.journal.rounds, rounds);
}

TEST_F(HandicapJournalTest, AFileWithoutJournalOpensAsBeforeAndKeepsItsRounds) {
    core::HandicapState h = NewFile();
    std::vector<SavedHandicapRound> before = Season(6);
    for (const SavedHandicapRound& r : before)
        core::AddRound(h, core::SlopeRoundOf(r));
    ASSERT_TRUE(core::SaveHandicapFile(h));
    EXPECT_EQ(core::ReadJournalFor(h).status, core::JournalStatus::NoJournal);

    std::vector<SavedHandicapRound> after = {Played(Day + 30, 78), Played(Day + 31, 90)};
    ASSERT_TRUE(core::AddJournaledRounds(h, after));
    JournalReading reading = core::ReadJournalFor(h);
    ASSERT_EQ(reading.status, core::JournalStatus::Matches);
    EXPECT_EQ(reading.journal.rounds, after); // the WHS starts from the journaled rounds
    // Replayed from the file as it was, the journal gives the file as it is.
    std::optional<core::HandicapState> replayed = core::ReplayJournal(reading.journal, path);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(core::HandicapFileText(*replayed), ReadBytes(path));
    // Counts the six rounds saved before the journal plus the two journaled ones.
    EXPECT_EQ(replayed->RoundCount, 8);
}

TEST_F(HandicapJournalTest, RemovingOrCorrectingARoundReplaysTheRest) {
    core::HandicapState h = NewFile();
    std::vector<SavedHandicapRound> rounds = Season(8);
    ASSERT_TRUE(core::AddJournaledRounds(h, rounds));

    std::vector<SavedHandicapRound> removed = rounds;
    // Drops the third round, and EngineOnly(removed) is the state the remaining seven produce.
    removed.erase(removed.begin() + 2);
    core::ChangeResult saved = core::RewriteJournaledRounds(h, rounds, removed);
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_EQ(h, EngineOnly(removed));
    EXPECT_EQ(ReadBytes(path), core::HandicapFileText(EngineOnly(removed)));
    EXPECT_EQ(h.RoundCount, 7);

    std::vector<SavedHandicapRound> corrected = removed;
    corrected[0].adjustedScore = 70;
    corrected[0].whsAdjustedScore = 70;
    ASSERT_TRUE(core::RewriteJournaledRounds(h, removed, corrected));
    EXPECT_EQ(h, EngineOnly(corrected));
    JournalReading reading = core::ReadJournalFor(h);
    EXPECT_EQ(reading.status, core::JournalStatus::Matches);
    EXPECT_EQ(reading.journal.rounds, corrected);
    // A list that is no longer the journal's (another copy changed it) changes nothing.
    const std::string before = ReadBytes(path);
    // The journal now holds corrected, not removed, so this call must refuse and leave the file's
    // bytes as they were.
    core::ChangeResult stale = core::RewriteJournaledRounds(h, removed, Season(2));
    EXPECT_FALSE(stale);
    EXPECT_NE(stale.error.find("changed by another copy of Tarnwick"), std::string::npos);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(HandicapJournalTest, AFileChangedBehindTheJournalIsNoLongerJournaled) {
    core::HandicapState h = NewFile();
    ASSERT_TRUE(core::AddJournaledRounds(h, Season(3)));
    h.HomeSlope = 130; // as if another program had rewritten the file
    // A plain save rewrites only the handicap file, so the journal no longer describes it.
    ASSERT_TRUE(core::SaveHandicapFile(h));
    JournalReading reading = core::ReadJournalFor(h);
    EXPECT_EQ(reading.status, core::JournalStatus::Disagrees);
    EXPECT_NE(reading.reason.find("changed outside its handicap journal"), std::string::npos);
    EXPECT_TRUE(reading.journal.rounds.empty()); // perhaps another player's
    EXPECT_TRUE(reading.canStartNewHistory());

    // A round saved by a program that read the file as it is goes into the file alone.
    const std::string journal = ReadBytes(core::HandicapJournalPathFor(path));
    core::HandicapState reopened;
    ASSERT_TRUE(core::OpenHandicapFile(path, reopened));
    // Opened from the file as it now is, with three rounds, so the new round makes four.
    ASSERT_TRUE(core::AddJournaledRounds(reopened, {Played(Day + 50, 88)}));
    EXPECT_EQ(reopened.RoundCount, 4);
    EXPECT_EQ(ReadBytes(core::HandicapJournalPathFor(path)), journal);
    // Corrections wait for a new history.
    EXPECT_FALSE(core::RewriteJournaledRounds(reopened, Season(3), Season(2)));

    std::string aside;
    // Moves the journal to the path returned in aside, which then holds the old journal's bytes,
    // and the file has no journal until the next journaled save starts one.
    ASSERT_TRUE(core::StartNewHandicapHistory(path, aside));
    EXPECT_EQ(ReadBytes(aside), journal);
    EXPECT_EQ(core::ReadJournalFor(reopened).status, core::JournalStatus::NoJournal);
    ASSERT_TRUE(core::AddJournaledRounds(reopened, {Played(Day + 51, 84)}));
    reading = core::ReadJournalFor(reopened);
    EXPECT_EQ(reading.status, core::JournalStatus::Matches);
    EXPECT_EQ(reading.journal.rounds, std::vector<SavedHandicapRound>{Played(Day + 51, 84)});
}

TEST_F(HandicapJournalTest, AJournalThatCannotBeReadIsNeverOverwritten) {
    core::HandicapState h = NewFile();
    const std::string journalPath = core::HandicapJournalPathFor(path);
    WriteBytes(journalPath, "not a journal\n");
    EXPECT_EQ(core::ReadJournalFor(h).status, core::JournalStatus::Unreadable);
    core::ChangeResult saved = core::AddJournaledRounds(h, {Played(Day, 85)});
    // The save succeeds for the file alone, while the unreadable journal keeps its bytes.
    EXPECT_TRUE(saved) << saved.error;
    EXPECT_EQ(ReadBytes(journalPath), "not a journal\n");
    EXPECT_EQ(h.RoundCount, 1);
}

TEST_F(HandicapJournalTest, AHandedOverRoundIsCappedAtNetDoubleBogey) {
    core::HandicapState h = NewFile();
    core::CourseState course;
    course.CourseRating = 72.0f;
    course.CourseSlope = 113.0f;
    core::ScorecardRound round;
    for (int hole = 1; hole <= 18; ++hole) {
        course.HolePar[hole] = 4;
        course.HoleHandicap[hole] = hole;
        round.HoleScore[hole] = 10;
    }
    // No index yet: par + 5 on every hole.
    EXPECT_EQ(core::HandedOverWhsRound(round, course, h).whsAdjustedScore, 18 * 9);
    // Differentials 18, 13 and 16 give an index of 11.0 and a course handicap of 11:
    // a stroke on stroke indexes 1 to 11.
    ASSERT_TRUE(
        core::AddJournaledRounds(h, {Played(Day, 90), Played(Day + 1, 85), Played(Day + 2, 88)}));
    core::WhsHandOver handOver = core::HandedOverWhsRound(round, course, h);
    // Net double bogey gives par 4 + 2 + 1 = 7 on the 11 stroke holes and 6 on the other 7, so 77
    // + 42 = 119.
    EXPECT_EQ(handOver.whsAdjustedScore, 11 * 7 + 7 * 6);
    EXPECT_EQ(handOver.par, 72);
    // A course without its ratings gives no course handicap, and no par is passed on.
    course.CourseSlope = 0;
    // Slope 0 falls back to the par + 5 cap, which again gives 162.
    handOver = core::HandedOverWhsRound(round, course, h);
    EXPECT_EQ(handOver.whsAdjustedScore, 18 * 9);
    EXPECT_EQ(handOver.par, 0);
}

} // namespace

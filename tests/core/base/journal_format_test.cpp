/*
 * Builds a course file and a handicap file with journals through the core file layer, then checks
 * the journal format against them. Every proper prefix and every one-byte change must be refused,
 * encoding and decoding must give back the same content and bytes, and counts too large to hold
 * are refused. Journals of the first format still open, interrupted changes in them are finished
 * on opening, and the next change rewrites them in the second format. Journals may outgrow the
 * data file limit but not their own, and a change past their own limit writes nothing. A pair lock
 * makes a second change wait and then fail with a message.
 */
#include "core/base/day_number.h"
#include "core/base/file_lock.h"
#include "core/base/journal_format.h"
#include "core/base/journal_pair.h"
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "core/rounds/course_changes.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

std::string Fixture(const std::string& name) {
    return std::string(TARNWICK_FIXTURES) + "/" + name;
}

// Scores par on every hole except `hole`, which gets par plus `extra`. Holes run from 1, so the
// default hole 0 changes none. The entry date is `day` days after 1 June 1996.
core::ScorecardRound Round(const core::CourseState& course, int day, int hole = 0, int extra = 0) {
    core::ScorecardRound r;
    for (int h = 1; h <= core::HoleCount; ++h) {
        r.HoleScore[h] = course.HolePar[h] + (h == hole ? extra : 0);
        r.HolePutts[h] = 2;
    }
    r.RoundFairways = 7;
    r.RoundPenalties = 1;
    r.EntryDate = core::DayNumberFromDate(1996, 6, 1) + day;
    return r;
}

// Dates count from 1 April 2024, and the same score serves as both adjusted scores.
core::SavedHandicapRound Played(int day, int score) {
    core::SavedHandicapRound r;
    r.date = core::DayNumberFromDate(2024, 4, 1) + day;
    r.adjustedScore = score;
    r.courseRating = 71.3f;
    r.slopeRating = 125;
    r.whsAdjustedScore = score;
    return r;
}

// A pair written by the program, with its format: a course with three journaled rounds,
// or a handicap file with five.
struct WrittenPair {
    const core::JournalFormat* format;
    std::string dataPath;
    std::string journalPath;
};

// Copies the course fixture to the folder's own path, so the journal of the pair is written fresh
// by AddRounds.
WrittenPair CoursePair(const TempFolder& folder) {
    const std::string path = folder.file("links.crs");
    WriteBytes(path, ReadBytes(Fixture("stats/four_rounds.crs")));
    core::CourseState course;
    EXPECT_TRUE(core::OpenCourseFile(path, course).ok);
    EXPECT_TRUE(core::AddRounds(
                    course, {Round(course, 0), Round(course, 7, 3, 1), Round(course, 14, 9, -1)})
                    .ok);
    return {&core::RoundJournalFormat(), path, core::RoundJournalPathFor(path)};
}

WrittenPair HandicapPair(const TempFolder& folder) {
    const std::string path = folder.file("ann.hcp");
    WriteBytes(path, core::NewHandicapFileText("Ann, Tarn", 121));
    core::HandicapState handicap;
    EXPECT_TRUE(core::OpenHandicapFile(path, handicap).ok);
    std::vector<core::SavedHandicapRound> rounds = {Played(0, 88), Played(7, 84), Played(14, 91),
                                                    Played(21, 80), Played(28, 86)};
    // These varied fields make the encoding carry a tournament flag, a gross score and a par as
    // well as the plain values.
    rounds[2].tournament = true;
    rounds[2].grossScore = 93;
    rounds[3].par = 72;
    EXPECT_TRUE(core::AddJournaledRounds(handicap, rounds).ok);
    return {&core::HandicapJournalFormat(), path, core::HandicapJournalPathFor(path)};
}

using PairMaker = WrittenPair (*)(const TempFolder&);
const PairMaker BothKinds[] = {CoursePair, HandicapPair};

TEST(JournalFormat, EveryCutOfAJournalReadsAsUnreadableNeverAsLess) {
    for (PairMaker make : BothKinds) {
        TempFolder folder;
        const WrittenPair pair = make(folder);
        SCOPED_TRACE(pair.journalPath);
        const std::string journal = ReadBytes(pair.journalPath);
        const std::string data = ReadBytes(pair.dataPath);
        // The untouched pair must read as matching first, so any later refusal comes from the cut
        // alone.
        ASSERT_EQ(core::ReadPair(pair.dataPath, *pair.format).status, core::JournalStatus::Matches);
        // Cuts run from the empty text up to one byte short of the whole journal, so every proper
        // prefix must fail to decode.
        for (size_t cut = 0; cut < journal.size(); ++cut) {
            core::JournalContent content;
            ASSERT_FALSE(core::DecodeJournal(*pair.format, journal.substr(0, cut), pair.journalPath,
                                             data, content)
                             .ok)
                << "cut at " << cut;
            // On disk too, where a cut at the end of a line is the likeliest.
            if (cut > 0 && journal[cut - 1] != '\n')
                continue;
            // Only the empty cut and cuts just after an LF are also written to disk and read
            // through ReadPair, which must call the pair unreadable and give a reason.
            WriteBytes(pair.journalPath, journal.substr(0, cut));
            core::PairReading reading = core::ReadPair(pair.dataPath, *pair.format);
            ASSERT_EQ(reading.status, core::JournalStatus::Unreadable) << "cut at " << cut;
            EXPECT_FALSE(reading.problem.empty());
        }
    }
}

TEST(JournalFormat, AByteChangedAnywhereReadsAsUnreadable) {
    for (PairMaker make : BothKinds) {
        TempFolder folder;
        const WrittenPair pair = make(folder);
        SCOPED_TRACE(pair.journalPath);
        const std::string journal = ReadBytes(pair.journalPath);
        const std::string data = ReadBytes(pair.dataPath);
        for (size_t at = 0; at < journal.size(); ++at) {
            std::string damaged = journal;
            // XOR with a single bit always changes the byte, at every position in turn. The data
            // text passed alongside stays unchanged.
            damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
            core::JournalContent content;
            ASSERT_FALSE(
                core::DecodeJournal(*pair.format, damaged, pair.journalPath, data, content).ok)
                << "byte " << at;
        }
    }
}

TEST(JournalFormat, WhatIsWrittenReadsBackTheSame) {
    core::JournalContent content;
    // A text ending in a carriage return keeps it.
    content.base = core::NewHandicapFileText("Ann", 121);
    // Dropping the last byte and then checking that a CR is last makes the base end in a lone CR,
    // which must survive encoding.
    content.base.pop_back();
    ASSERT_EQ(content.base.back(), '\r');
    content.file = core::NewHandicapFileText("Ann", 125);
    content.fileDigest = core::JournalDigest(content.file);
    content.previousDigest = core::JournalDigest(content.base);
    // These rows include empty fields, and they must come back as they were.
    content.rows = {"2024-04-01,88,71.3,125,0,,88,", "2024-04-08,84,72,113,1,90,84,72"};
    const core::JournalFormat& format = core::HandicapJournalFormat();
    const std::string text = core::EncodeJournal(format, content);
    core::JournalContent back;
    core::FileResult decoded = core::DecodeJournal(format, text, "ann.hcp.journal", "", back);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(back, content);
    // Encoding what was decoded gives the same bytes, so each content has exactly one encoded
    // form.
    EXPECT_EQ(core::EncodeJournal(format, back), text);
    // One kind's journal is not the other's.
    EXPECT_FALSE(
        core::DecodeJournal(core::RoundJournalFormat(), text, "x.crs.rounds", "", back).ok);
}

TEST(JournalFormat, CountsTooLargeToHoldAreRefusedNotThrown) {
    TempFolder folder;
    // A journal of the first version with a twenty-digit number of rounds.
    const std::string course = folder.file("v1.crs");
    WriteBytes(course, ReadBytes(Fixture("journals/v1_course.crs")));
    std::string journal = ReadBytes(Fixture("journals/v1_course.crs.rounds"));
    // The count line of three rounds becomes 2 to the 64th, one more than a 64-bit unsigned
    // integer holds. Loading must report the journal unreadable rather than throw.
    journal.replace(journal.find("\r\n3\r\n"), 5, "\r\n18446744073709551616\r\n");
    WriteBytes(core::RoundJournalPathFor(course), journal);
    EXPECT_EQ(core::LoadRoundHistory(course).status, core::JournalStatus::Unreadable);

    // The same in a journal of this version, its last line made to agree.
    const core::JournalFormat& format = core::RoundJournalFormat();
    core::JournalContent content;
    content.file = content.base = ReadBytes(course);
    std::string text = core::EncodeJournal(format, content);
    // The text is cut before its last line and the zero round count is replaced by twenty nines. A
    // new last line is then built from the length and digest of the body, so those checks pass and
    // only the count can be refused.
    std::string body = text.substr(0, text.rfind("end,"));
    body.replace(body.find("rounds,0"), 8, "rounds,99999999999999999999");
    body += "end," + std::to_string(body.size()) + "," + core::JournalDigest(body) + "\n";
    core::JournalContent read;
    core::FileResult decoded = core::DecodeJournal(format, body, "v1.crs.rounds", "", read);
    EXPECT_FALSE(decoded.ok);
    EXPECT_NE(decoded.error.find("damaged"), std::string::npos) << decoded.error;
}

// Journals written by the first version of the journal open as they are, and the next
// change writes them in this version's format.
TEST(JournalFormat, JournalsOfTheFirstVersionStillOpen) {
    TempFolder folder;
    const std::string course = folder.file("links.crs");
    WriteBytes(course, ReadBytes(Fixture("journals/v1_course.crs")));
    WriteBytes(course + ".rounds", ReadBytes(Fixture("journals/v1_course.crs.rounds")));
    core::RoundHistory history = core::LoadRoundHistory(course);
    ASSERT_EQ(history.status, core::JournalStatus::Matches) << history.problem;
    // The first-version journal holds three rounds, and the history reports four rounds from
    // before it.
    ASSERT_EQ(history.journal.rounds.size(), 3u);
    EXPECT_EQ(history.journal.rounds[1].EntryDate, core::DayNumberFromDate(1996, 6, 8));
    EXPECT_EQ(history.earlierRounds(), 4);
    core::CourseState opened;
    ASSERT_TRUE(core::OpenCourseFile(course, opened).ok);
    const std::vector<core::ScorecardRound> journaled = history.journal.rounds;
    ASSERT_TRUE(core::RemoveRound(opened, 0, journaled[0]).ok);
    // An rfind with a start of 0 tests for a prefix. After the removal, the journal begins with
    // the header line of the second format.
    EXPECT_EQ(ReadBytes(course + ".rounds").rfind("Tarnwick round journal,2\n", 0), 0u);
    history = core::LoadRoundHistory(course);
    EXPECT_EQ(history.status, core::JournalStatus::Matches);
    EXPECT_EQ(history.journal.rounds,
              std::vector<core::ScorecardRound>(journaled.begin() + 1, journaled.end()));

    const std::string hcp = folder.file("ann.hcp");
    WriteBytes(hcp, ReadBytes(Fixture("journals/v1_handicap.hcp")));
    WriteBytes(hcp + ".journal", ReadBytes(Fixture("journals/v1_handicap.hcp.journal")));
    core::JournalReading reading = core::ReadHandicapJournal(hcp);
    ASSERT_EQ(reading.status, core::JournalStatus::Matches) << reading.reason;
    ASSERT_EQ(reading.journal.rounds.size(), 5u);
    EXPECT_EQ(reading.journal.rounds[2].grossScore, std::optional<int>(93));
    EXPECT_EQ(reading.journal.rounds[3].whsAdjustedScore, 79);
    core::HandicapState handicap;
    ASSERT_TRUE(core::OpenHandicapFile(hcp, handicap).ok);
    // Adding one round is enough to rewrite the handicap journal in the second format, now with
    // six rounds.
    ASSERT_TRUE(core::AddJournaledRounds(handicap, {Played(40, 83)}).ok);
    EXPECT_EQ(ReadBytes(hcp + ".journal").rfind("Tarnwick handicap journal,2\n", 0), 0u);
    EXPECT_EQ(core::ReadHandicapJournal(hcp).journal.rounds.size(), 6u);
}

TEST(JournalFormat, AnInterruptedChangeOfTheFirstVersionIsFinishedOnOpening) {
    TempFolder folder;
    const std::string course = folder.file("links.crs");
    WriteBytes(course, ReadBytes(Fixture("journals/v1_interrupted.crs")));
    WriteBytes(course + ".rounds", ReadBytes(Fixture("journals/v1_interrupted.crs.rounds")));
    core::CourseState opened;
    // Opening finishes the interrupted change, so the course file then equals the journal's rounds
    // folded onto it, with eight games in all.
    ASSERT_TRUE(core::OpenCourseFile(course, opened).ok);
    core::RoundHistory history = core::LoadRoundHistory(course);
    ASSERT_EQ(history.status, core::JournalStatus::Matches) << history.problem;
    ASSERT_EQ(history.journal.rounds.size(), 4u);
    core::CourseState folded;
    ASSERT_TRUE(core::RebuildCourse(opened, history.journal, folded).ok);
    EXPECT_EQ(opened, folded);
    EXPECT_EQ(opened.GamesRecorded, 8);

    const std::string hcp = folder.file("ann.hcp");
    WriteBytes(hcp, ReadBytes(Fixture("journals/v1_interrupted.hcp")));
    WriteBytes(hcp + ".journal", ReadBytes(Fixture("journals/v1_interrupted.hcp.journal")));
    core::HandicapState handicap;
    ASSERT_TRUE(core::OpenHandicapFile(hcp, handicap).ok);
    EXPECT_EQ(handicap.RoundCount, 6);
    core::JournalReading reading = core::ReadHandicapJournal(hcp);
    ASSERT_EQ(reading.status, core::JournalStatus::Matches) << reading.reason;
    // Replaying the journal gives exactly the bytes now in the file, so opening wrote the finished
    // change.
    EXPECT_EQ(core::HandicapFileText(*core::ReplayJournal(reading.journal, hcp)), ReadBytes(hcp));
}

TEST(JournalFormat, AHandicapJournalOfTheFirstVersionCutShortOrDamagedIsRefused) {
    const std::string journal = ReadBytes(Fixture("journals/v1_handicap.hcp.journal"));
    // Three damaged journals are tried. The first has everything from the last round line on
    // removed, and the second has its last three bytes removed. The third has a b inserted twelve
    // bytes after the start of "previous,", which falls inside the digest that follows it.
    const std::string withoutLastRound = journal.substr(0, journal.rfind("round,"));
    const size_t inDigest = journal.find("previous,") + 12;
    std::string longDigest = journal.substr(0, inDigest);
    longDigest.append("b").append(journal, inDigest);
    for (const std::string& cut :
         {withoutLastRound, journal.substr(0, journal.size() - 3), longDigest}) {
        TempFolder folder;
        const std::string hcp = folder.file("ann.hcp");
        WriteBytes(hcp, ReadBytes(Fixture("journals/v1_handicap.hcp")));
        WriteBytes(hcp + ".journal", cut);
        core::JournalReading reading = core::ReadHandicapJournal(hcp);
        EXPECT_EQ(reading.status, core::JournalStatus::Unreadable);
        // A refused journal gives no rounds at all, never the part before the damage.
        EXPECT_TRUE(reading.journal.rounds.empty());
    }
}

// Journals are not held to the data files' size: what the program writes, it reads.
TEST(JournalFormat, TensOfThousandsOfRoundsAreReadBack) {
    TempFolder folder;
    const std::string course = folder.file("links.crs");
    WriteBytes(course, ReadBytes(Fixture("stats/no_rounds.crs")));
    core::CourseState c;
    ASSERT_TRUE(core::OpenCourseFile(course, c).ok);
    // Adds 13800 rounds in two batches, dated over 300 days, each with one hole over par by 0 to 2
    // strokes. The journal grows past MaxDataFileSize and must still read back whole.
    for (int batch : {9000, 4800}) {
        std::vector<core::ScorecardRound> rounds;
        for (int i = 0; i < batch; ++i)
            rounds.push_back(Round(c, i % 300, 1 + i % 18, i % 3));
        core::ChangeResult added = core::AddRounds(c, rounds);
        ASSERT_TRUE(added.ok) << added.error;
    }
    EXPECT_GT(std::filesystem::file_size(core::RoundJournalPathFor(course)), core::MaxDataFileSize);
    core::RoundHistory history = core::LoadRoundHistory(course);
    ASSERT_EQ(history.status, core::JournalStatus::Matches) << history.problem;
    EXPECT_EQ(history.journal.rounds.size(), 13800u);

    const std::string hcp = folder.file("ann.hcp");
    WriteBytes(hcp, core::NewHandicapFileText("Ann", 121));
    core::HandicapState h;
    ASSERT_TRUE(core::OpenHandicapFile(hcp, h).ok);
    // Adds two batches of 20000 handicap rounds, which must read back as 40000.
    for (int batch = 0; batch < 2; ++batch) {
        std::vector<core::SavedHandicapRound> rounds;
        for (int i = 0; i < 20000; ++i)
            rounds.push_back(Played(i % 3000, 75 + i % 20));
        ASSERT_TRUE(core::AddJournaledRounds(h, rounds).ok);
    }
    EXPECT_GT(std::filesystem::file_size(core::HandicapJournalPathFor(hcp)), core::MaxDataFileSize);
    core::JournalReading reading = core::ReadHandicapJournal(hcp);
    ASSERT_EQ(reading.status, core::JournalStatus::Matches) << reading.reason;
    EXPECT_EQ(reading.journal.rounds.size(), 40000u);
}

TEST(JournalFormat, AChangePastTheJournalsLimitIsRefusedBeforeAnythingIsWritten) {
    TempFolder folder;
    const std::string course = folder.file("links.crs");
    WriteBytes(course, ReadBytes(Fixture("stats/no_rounds.crs")));
    // A journal a little short of the limit: its first course file ends in blank lines.
    const core::JournalFormat& format = core::RoundJournalFormat();
    core::JournalContent content;
    content.file = ReadBytes(course);
    content.fileDigest = core::JournalDigest(content.file);
    // Padding the base with LF bytes up to 8 KiB under MaxJournalSize leaves a journal just within
    // the limit, which the assertion checks. A hundred more rounds cannot fit.
    content.base = content.file + std::string(core::MaxJournalSize - 8 * 1024, '\n');
    const std::string journal = core::EncodeJournal(format, content);
    ASSERT_LE(journal.size(), core::MaxJournalSize);
    WriteBytes(core::RoundJournalPathFor(course), journal);
    core::CourseState c;
    ASSERT_TRUE(core::OpenCourseFile(course, c).ok);
    ASSERT_EQ(core::LoadRoundHistory(course).status, core::JournalStatus::Matches);

    std::vector<core::ScorecardRound> rounds(100, Round(c, 1));
    core::ChangeResult added = core::AddRounds(c, rounds);
    EXPECT_FALSE(added.ok);
    // The refusal comes before any write. Both files keep their bytes, and the folder holds only
    // the two files, with no temporary or lock file.
    EXPECT_NE(added.error.find("nothing was saved"), std::string::npos) << added.error;
    EXPECT_EQ(ReadBytes(course), content.file);
    EXPECT_EQ(ReadBytes(core::RoundJournalPathFor(course)), journal);
    EXPECT_EQ(folder.entries().size(), 2u);
}

TEST(PairLock, ASecondChangeWaitsForTheFirstAndGivesUpWithAMessage) {
    TempFolder folder;
    const std::string data = folder.file("links.crs");
    core::PairLock first;
    // Holding the lock creates a single lock file in the folder.
    ASSERT_TRUE(first.acquire(data).ok);
    EXPECT_TRUE(first.held());
    EXPECT_EQ(folder.entries().size(), 1u); // the lock file

    core::PairLock second;
    // The second object waits 60 ms and then fails with a message. After release the lock file is
    // gone, and the same object can then acquire the lock.
    core::FileResult waited = second.acquire(data, std::chrono::milliseconds(60));
    EXPECT_FALSE(waited.ok);
    EXPECT_NE(waited.error.find("another copy of Tarnwick"), std::string::npos) << waited.error;
    first.release();
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_TRUE(second.acquire(data, std::chrono::milliseconds(60)).ok);
    EXPECT_TRUE(second.held());
}

} // namespace

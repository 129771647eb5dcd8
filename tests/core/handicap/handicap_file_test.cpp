/*
 * Checks that the 24-line handicap file is written and read byte for byte. A new file matches a
 * golden fixture, and a file with rounds loads into HandicapState and is written back unchanged.
 * Numbers are accepted without a leading zero but always written with one. Saving refuses a state
 * the file cannot hold, such as a player name with a double quote or a non-finite number, and then
 * leaves nothing in the folder.
 */
#include "core/handicap/handicap_file.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using file_fixtures::FixturePath;
using file_fixtures::JoinLines;
using file_fixtures::ReadBytes;
using file_fixtures::SplitLines;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;

// Uses EXPECT rather than ASSERT, so a failed load is still reported and the state is still
// returned for the test's own checks.
core::HandicapState Loaded(const std::string& path) {
    core::HandicapState handicap;
    core::FileResult result = core::LoadHandicapFile(path, handicap);
    EXPECT_TRUE(result.ok) << result.error;
    return handicap;
}

// The golden layout is the quoted player name, the home slope, one more number, twenty seven-field
// rows for round slots 1 to 20, and a two-field last line.
TEST(HandicapFile, ANewFileIsTheGoldenFile) {
    std::string text = core::NewHandicapFileText("Ann Example", 121);
    EXPECT_EQ(text, ReadBytes(FixturePath("new_handicap.hcp")));
    std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "\"Ann Example\"");
    EXPECT_EQ(lines[1], "121");
    EXPECT_EQ(lines[2], "0");
    for (int row = 3; row <= 22; ++row)
        EXPECT_EQ(lines[row], "0,0,0,0,0,0,0");
    EXPECT_EQ(lines[23], "0,0");
}

TEST(HandicapFile, ClearingTheRoundsGivesTheNewFile) {
    TempFolder folder;
    core::HandicapState h = Loaded(FixturePath("handicap_with_rounds.hcp"));
    h.HandicapPlayerName = "Ann Example";
    h.HomeSlope = 121;
    h.LastScoreDate[21] = 35200; // work space, never stored
    h.HandicapFileName = folder.file("fresh.hcp");
    // The saved bytes can only equal the golden new file if clearing keeps the player name and
    // home slope set above while it zeroes the rounds.
    core::ClearHandicapRounds(h);
    EXPECT_EQ(h.HandicapFileName, folder.file("fresh.hcp"));
    EXPECT_EQ(h.RoundCount, 0);
    EXPECT_EQ(h.PreSlopeHandicap, 0);
    EXPECT_EQ(h.HandicapIndex, 0);
    ASSERT_TRUE(core::SaveHandicapFile(h).ok);
    EXPECT_EQ(ReadBytes(h.HandicapFileName), ReadBytes(FixturePath("new_handicap.hcp")));
}

TEST(HandicapFile, FractionalDifferentialsAndANameWithCommasRoundTrip) {
    const std::string fixture = FixturePath("handicap_with_rounds.hcp");
    core::HandicapState h = Loaded(fixture);
    EXPECT_EQ(h.HandicapFileName, fixture);
    EXPECT_EQ(h.HandicapPlayerName, "Smith, John, Jr.");
    EXPECT_EQ(h.HomeSlope, 118);
    EXPECT_EQ(h.RoundCount, 5);
    EXPECT_EQ(h.LastAdjustedScore[1], 84);
    EXPECT_EQ(h.LastScoreDate[1], 35160);
    EXPECT_EQ(h.PreSlopeDifferential[1], 13.2f);
    EXPECT_EQ(h.SlopeDifferential[1], 12.8f);
    EXPECT_EQ(h.TournamentDifferential[2], -2.7f);
    EXPECT_EQ(h.CountingMark[3], 16.5f);
    EXPECT_EQ(h.SlopeDifferential[5], -0.4f);
    EXPECT_EQ(h.LastScoreDate[6], 0);
    EXPECT_EQ(h.PreSlopeHandicap, 11);
    EXPECT_EQ(h.HandicapIndex, 8.6f);

    // Floats such as 13.2 and -0.4 must print back to exactly the text the fixture holds, so the
    // writer's number format decides this comparison.
    EXPECT_EQ(core::HandicapFileText(h), ReadBytes(fixture));
    TempFolder folder;
    h.HandicapFileName = folder.file("copy.hcp");
    ASSERT_TRUE(core::SaveHandicapFile(h).ok);
    EXPECT_EQ(ReadBytes(h.HandicapFileName), ReadBytes(fixture));
    // Loaded sets HandicapFileName to the path it read, so this equality also covers the copy's
    // new name.
    EXPECT_EQ(Loaded(h.HandicapFileName), h);
}

TEST(HandicapFile, NumbersWithoutALeadingZeroReadTheSame) {
    std::vector<std::string> lines = SplitLines(ReadBytes(FixturePath("handicap_with_rounds.hcp")));
    lines[7] = "76,35090,5.2,-.4,.5,0,0";
    // The last line holds the pre-slope handicap and the index, and the stored 99 must read back
    // as PlusOneCode.
    lines[23] = "99,.3";
    core::HandicapState h;
    ASSERT_TRUE(core::ParseHandicapFile(JoinLines(lines), "short.hcp", h).ok);
    EXPECT_EQ(h.SlopeDifferential[5], -0.4f);
    EXPECT_EQ(h.TournamentDifferential[5], 0.5f);
    EXPECT_EQ(h.PreSlopeHandicap, core::PlusOneCode);
    EXPECT_EQ(h.HandicapIndex, 0.3f);
    EXPECT_EQ(SplitLines(core::HandicapFileText(h))[7], "76,35090,5.2,-0.4,0.5,0,0");
}

TEST(HandicapFile, ANameTheFileCannotHoldIsNotWritten) {
    TempFolder folder;
    core::HandicapState h;
    h.HandicapFileName = folder.file("quote.hcp");
    h.HandicapPlayerName = "\"Birdie\" Ann Example";
    EXPECT_FALSE(core::SaveHandicapFile(h).ok);
    EXPECT_TRUE(folder.entries().empty());
}

TEST(HandicapFile, NumbersTheReaderRefusesAreNotWritten) {
    TempFolder folder;
    core::HandicapState h;
    h.HandicapFileName = folder.file("pat.hcp");
    h.HandicapPlayerName = "Pat Golfer";
    h.TournamentDifferential[3] = -std::numeric_limits<float>::infinity();
    core::FileResult result = core::SaveHandicapFile(h);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("line 6, field 5 holds -inf"), std::string::npos) << result.error;
    EXPECT_TRUE(folder.entries().empty());
}

} // namespace

/*
 * Checks the caption and value lines shown for an open course file and an open handicap file.
 * Fixtures are loaded with the real file readers, and Pairs flattens each summary to caption/value
 * pairs. Lines are compared by position, so their order is part of what is tested.
 */
#include "core/app/open_files_summary.h"

#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

// Turns summary lines into pairs so a whole line compares in one EXPECT_EQ and prints readably on
// failure.
Lines Pairs(const std::vector<core::SummaryLine>& lines) {
    Lines pairs;
    for (const core::SummaryLine& line : lines)
        pairs.emplace_back(line.caption, line.value);
    return pairs;
}

TEST(OpenFilesSummary, NothingIsShownBeforeAFileIsOpen) {
    EXPECT_TRUE(core::CourseSummary(core::CourseState{}, false).empty());
    EXPECT_TRUE(core::HandicapSummary(core::HandicapState{}).empty());
}

TEST(OpenFilesSummary, ACourseFileJustCreatedIsNotShownUntilItIsOpened) {
    core::CourseState course;
    ASSERT_TRUE(core::LoadCourseFile(TARNWICK_FIXTURES "/stats/no_rounds.crs", course).ok);
    EXPECT_TRUE(core::CourseSummary(course, false).empty());
    // The second argument decides whether a freshly created course is shown: the same loaded state
    // yields nothing with false and lines with true.
    EXPECT_FALSE(core::CourseSummary(course, true).empty());
}

TEST(OpenFilesSummary, ACourseWithRoundsShowsItsBestScore) {
    core::CourseState course;
    ASSERT_TRUE(core::LoadCourseFile(TARNWICK_FIXTURES "/stats/four_rounds.crs", course).ok);
    Lines lines = Pairs(core::CourseSummary(course, true));
    // Six lines in this order: file name without its folder, course, tee, player, rounds recorded,
    // best score.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"File", "four_rounds.crs"}));
    EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"Course", course.CourseName}));
    EXPECT_EQ(lines[2].second, course.TeeName);
    EXPECT_EQ(lines[3].second, course.PlayerName);
    EXPECT_EQ(lines[4], (std::pair<std::string, std::string>{"Rounds recorded", "4"}));
    EXPECT_EQ(lines[5].first, "Best score");
    EXPECT_EQ(lines[5].second, std::to_string(course.BestRound));
    EXPECT_GT(course.BestRound, 60);
}

TEST(OpenFilesSummary, ANewCourseHasNoBestScoreYet) {
    core::CourseState course;
    ASSERT_TRUE(core::LoadCourseFile(TARNWICK_FIXTURES "/stats/no_rounds.crs", course).ok);
    Lines lines = Pairs(core::CourseSummary(course, true));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4].second, "0");
    // With no rounds the best score reads "none yet" rather than a number.
    EXPECT_EQ(lines[5].second, "none yet");
}

TEST(OpenFilesSummary, AHandicapFileShowsItsPlayerAndIndex) {
    core::HandicapState handicap;
    ASSERT_TRUE(
        core::LoadHandicapFile(TARNWICK_FIXTURES "/files/handicap_with_rounds.hcp", handicap).ok);
    // The index is set by hand so the shown value is known: 8.36 is shown with one decimal as 8.4.
    handicap.HandicapIndex = 8.36f;
    handicap.RoundCount = 21; // the work slot is not a kept round
    Lines lines = Pairs(core::HandicapSummary(handicap));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"File", "handicap_with_rounds.hcp"}));
    EXPECT_EQ(lines[1],
              (std::pair<std::string, std::string>{"Player", handicap.HandicapPlayerName}));
    EXPECT_EQ(lines[2], (std::pair<std::string, std::string>{"Handicap index", "8.4 (20 rounds)"}));
}

// The slope system's index needs five rounds: below that its 0.0 is no index, while a
// scratch player's 0.0 from five rounds on is one.
TEST(OpenFilesSummary, TheIndexIsNHUntilEnoughRoundsAreKept) {
    struct Case {
        int rounds;
        float index;
        const char* shown;
    };
    // Below five rounds the index shows NH with the count, "no rounds yet" at zero and the
    // singular "round" at one. A count of 21 is shown as 20 rounds.
    const Case cases[] = {{0, 0.0f, "NH (no rounds yet)"}, {1, 0.0f, "NH (1 round)"},
                          {4, 0.0f, "NH (4 rounds)"},      {5, 0.0f, "0.0 (5 rounds)"},
                          {5, -1.3f, "-1.3 (5 rounds)"},   {21, 12.0f, "12.0 (20 rounds)"}};
    core::HandicapState handicap;
    handicap.HandicapFileName = "/somewhere/me.hcp";
    for (const Case& c : cases) {
        handicap.RoundCount = c.rounds;
        handicap.HandicapIndex = c.index;
        EXPECT_EQ(core::HandicapSummary(handicap)[2].value, c.shown) << c.rounds;
    }
    // Only the last path component is shown, here "me.hcp" from "/somewhere/me.hcp".
    EXPECT_EQ(core::HandicapSummary(handicap)[0].value, "me.hcp");
}

} // namespace

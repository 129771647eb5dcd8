#include "core/app/open_files_summary.h"

#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

Lines Pairs(const std::vector<core::SummaryLine>& lines) {
    Lines pairs;
    for (const core::SummaryLine& line : lines)
        pairs.emplace_back(line.caption, line.value);
    return pairs;
}

TEST(OpenFilesSummary, NothingIsShownBeforeAFileIsOpen) {
    EXPECT_TRUE(core::CourseSummary(core::CourseState{}).empty());
    EXPECT_TRUE(core::HandicapSummary(core::HandicapState{}).empty());
}

TEST(OpenFilesSummary, ACourseWithRoundsShowsItsBestScore) {
    core::CourseState course;
    ASSERT_TRUE(core::LoadCourseFile(TARNWICK_FIXTURES "/stats/four_rounds.crs", course).ok);
    Lines lines = Pairs(core::CourseSummary(course));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"Course", course.CourseName}));
    EXPECT_EQ(lines[1].second, course.TeeName);
    EXPECT_EQ(lines[2].second, course.PlayerName);
    EXPECT_EQ(lines[3], (std::pair<std::string, std::string>{"Rounds recorded", "4"}));
    EXPECT_EQ(lines[4].first, "Best score");
    EXPECT_EQ(lines[4].second, std::to_string(course.BestRound));
    EXPECT_GT(course.BestRound, 60);
}

TEST(OpenFilesSummary, ANewCourseHasNoBestScoreYet) {
    core::CourseState course;
    ASSERT_TRUE(core::LoadCourseFile(TARNWICK_FIXTURES "/stats/no_rounds.crs", course).ok);
    Lines lines = Pairs(core::CourseSummary(course));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].second, "0");
    EXPECT_EQ(lines[4].second, "none yet");
}

TEST(OpenFilesSummary, AHandicapFileShowsItsPlayerAndIndex) {
    core::HandicapState handicap;
    ASSERT_TRUE(
        core::LoadHandicapFile(TARNWICK_FIXTURES "/files/handicap_with_rounds.hcp", handicap).ok);
    handicap.HandicapIndex = 8.36f;
    handicap.RoundCount = 21; // the work slot is not a kept round
    Lines lines = Pairs(core::HandicapSummary(handicap));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              (std::pair<std::string, std::string>{"Player", handicap.HandicapPlayerName}));
    EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"Handicap index", "8.4 (20 rounds)"}));

    handicap.HandicapIndex = 0;
    handicap.RoundCount = 1;
    EXPECT_EQ(core::HandicapSummary(handicap)[1].value, "0.0 (1 round)");
}

} // namespace

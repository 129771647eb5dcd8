/*
 * Tests the active selection of course files and a round filter. ChooseSelection stores the chosen
 * files and filter and computes their figures. ReadActiveSelection reads those same files from
 * disk again. ResetSelection returns to the default of every round of the open file. Each test
 * copies the new-course fixture into a temporary folder and saves rounds into it with Add before
 * selecting. The default shows the caller's open course and the plain caption, while a narrowed
 * selection shows a computed course and a caption naming courses, dates and rounds.
 */
#include "core/rounds/course_changes.h"
#include "core/selections/active_selection.h"
#include "file_fixtures.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using file_fixtures::ReadBytes;
using file_fixtures::TempFolder;
using file_fixtures::WriteBytes;
using selection_fixtures::Day;
using selection_fixtures::LoadCourse;
using selection_fixtures::RoundOf;

// Each call copies the same new-course fixture, so every file in a test starts from an identical
// course.
std::string NewCourse(const TempFolder& folder, const std::string& name) {
    const std::string path = folder.file(name);
    WriteBytes(path, ReadBytes(selection_fixtures::NewCoursePath()));
    return path;
}

// Saves one round per entry of overPar on consecutive May 2026 days from firstDay, so {10, 12}
// with firstDay 1 gives rounds on May 1 and May 2. A failing ASSERT here returns only from Add,
// not from the calling test.
void Add(const std::string& path, const std::vector<int>& overPar, int firstDay) {
    core::CourseState course = LoadCourse(path);
    std::vector<core::ScorecardRound> rounds;
    for (size_t i = 0; i < overPar.size(); ++i)
        rounds.push_back(RoundOf(course, Day(2026, 5, firstDay + static_cast<int>(i)), overPar[i]));
    ASSERT_TRUE(core::AddRounds(course, rounds).ok);
}

TEST(ActiveSelection, EveryRoundOfTheOpenCourseIsTheDefault) {
    TempFolder folder;
    const std::string links = NewCourse(folder, "links.crs");
    Add(links, {10, 12}, 1);
    core::CourseState open = LoadCourse(links);

    core::ActiveSelection selection;
    // Under another spelling, too.
    core::ChooseSelection(selection, {folder.path() + "/./links.crs"}, core::AllRounds(), links);
    EXPECT_TRUE(selection.isDefault());
    // The default shows the very object passed in, compared by address, and not a state read or
    // computed from the file.
    EXPECT_EQ(&core::ShownCourse(selection, open), &open);
    EXPECT_EQ(core::SelectionCaption(selection, "Golf Statistics"), "Golf Statistics");

    // Of the rounds on May 1 and May 2, LastRounds(1) keeps only May 2, which is the date the
    // caption names.
    core::ChooseSelection(selection, {links}, core::LastRounds(1), links);
    EXPECT_FALSE(selection.isDefault());
    EXPECT_EQ(core::ShownCourse(selection, open).GamesRecorded, 1);
    EXPECT_EQ(core::SelectionCaption(selection, "Bar Charts"),
              "Bar Charts - Tarn Hill Golf Club, White - May 02, 2026 - last round");

    core::ResetSelection(selection);
    EXPECT_TRUE(selection.isDefault());
}

TEST(ActiveSelection, ReadingAgainTakesRoundsSavedSince) {
    TempFolder folder;
    const std::string links = NewCourse(folder, "links.crs");
    const std::string hill = NewCourse(folder, "hill.crs");
    Add(links, {10, 12}, 1);
    Add(hill, {8}, 3);

    core::ActiveSelection selection;
    core::ChooseSelection(selection, {links, hill}, core::AllRounds(), links);
    EXPECT_EQ(selection.statistics.rounds, 3);
    // With two files chosen, the open course passed in is ignored and the combined figures are
    // shown: 2 + 1 = 3 games.
    EXPECT_EQ(core::ShownCourse(selection, {}).GamesRecorded, 3);

    Add(hill, {4}, 9);
    // The round saved after choosing, 4 over on May 9, is picked up only by reading again. It is
    // the lowest of 10, 12, 8 and 4, so it now sets the best round and ends the period.
    core::ReadActiveSelection(selection);
    EXPECT_EQ(selection.statistics.rounds, 4);
    EXPECT_EQ(core::ShownCourse(selection, {}).BestRound, 76);
    EXPECT_EQ(selection.line, "Tarn Hill Golf Club, White + Tarn Hill Golf Club, White - "
                              "May 01, 2026 to May 09, 2026 - 4 rounds");
}

TEST(ActiveSelection, AFileGoneSinceItWasChosenIsLeftOutAndNamed) {
    TempFolder folder;
    const std::string links = NewCourse(folder, "links.crs");
    const std::string hill = NewCourse(folder, "hill.crs");
    Add(links, {10, 12}, 1);
    Add(hill, {8}, 3);
    core::ActiveSelection selection;
    core::ChooseSelection(selection, {links, hill}, core::AllRounds(), links);

    // The file leaves its chosen path after the selection was made, so the next read cannot find
    // it.
    std::filesystem::rename(hill, folder.file("moved.crs"));
    core::ReadActiveSelection(selection);
    EXPECT_EQ(selection.statistics.rounds, 2);
    ASSERT_EQ(selection.missing.size(), 1u);
    // rfind at position 0 checks that the missing entry begins with the chosen path.
    EXPECT_EQ(selection.missing.front().rfind(hill, 0), 0u) << selection.missing.front();
    // Still the user's choice: the file may come back.
    EXPECT_EQ(selection.courseFiles, (std::vector<std::string>{links, hill}));

    // Once the file is back, reading again takes its round again and clears the missing list.
    std::filesystem::rename(folder.file("moved.crs"), hill);
    core::ReadActiveSelection(selection);
    EXPECT_EQ(selection.statistics.rounds, 3);
    EXPECT_TRUE(selection.missing.empty());
}

TEST(ActiveSelection, TheDefaultsCoursesAreTheOpenFileAsItIsNow) {
    TempFolder folder;
    const std::string links = NewCourse(folder, "links.crs");
    Add(links, {10, 12}, 1);
    core::ActiveSelection selection;
    // With nothing chosen, the open file's path is read from disk as it stands, so both rounds
    // saved by Add are there.
    std::vector<core::CourseRounds> courses = core::SelectedCourses(selection, links);
    ASSERT_EQ(courses.size(), 1u);
    EXPECT_EQ(courses.front().rounds.size(), 2u);
    // A default whose open file does not exist yields no courses rather than a failure.
    EXPECT_TRUE(core::SelectedCourses(selection, folder.file("gone.crs")).empty());
}

} // namespace

/*
 * Every window of the program in one list, each paired with a factory that builds it from an
 * `ui::AppContext`, plus `WindowSession`, which supplies that context. A test makes one
 * `WindowSession`, whose constructor loads the fixture course and handicap file into its state. It
 * then walks `EveryWindow()` and calls each case's `open` with the session's context, receiving a
 * `QWidget` it owns through a `unique_ptr`. The list is built once on first use and then shared,
 * so the factories capture nothing and keep no state between calls.
 */
#pragma once

#include "core/handicap/handicap_file.h"
#include "support/fake_platform.h"
#include "support/test_files.h"
#include "ui/app/about_window.h"
#include "ui/app/main_window.h"
#include "ui/entry/score_entry_window.h"
#include "ui/entry/scorecard_info_window.h"
#include "ui/extras/awards_window.h"
#include "ui/extras/majors_window.h"
#include "ui/extras/trivia_window.h"
#include "ui/files/course_edit_window.h"
#include "ui/files/new_course_window.h"
#include "ui/files/new_handicap_window.h"
#include "ui/handicap/handicap_history_window.h"
#include "ui/handicap/handicap_window.h"
#include "ui/handicap/last_twenty_window.h"
#include "ui/handicap/round_edit_dialog.h"
#include "ui/handicap/slope_index_converter.h"
#include "ui/stats/charts_window.h"
#include "ui/stats/hole_by_hole_window.h"
#include "ui/stats/hole_percentages_window.h"
#include "ui/stats/last_games_chart_window.h"
#include "ui/stats/my_courses_window.h"
#include "ui/stats/round_history_window.h"
#include "ui/stats/scorecard_window.h"
#include "ui/stats/select_rounds_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/stats/trends_window.h"

#include <functional>
#include <memory>
#include <vector>

// Every window of the program, opened on a course with rounds and a handicap file, for
// the tests that look at all of them.
namespace testing_support {

// Member order matters: `context` is built from `state` and `fake.platform`, so both must be
// declared, and thus initialised, before it.
struct WindowSession {
    FakePlatform fake;
    core::AppState state;
    ui::AppContext context{state, fake.platform, nullptr};

    // `LoadFixture` checks its result with `QVERIFY2`, which returns only from `LoadFixture`
    // itself. A failed course load is recorded as a test failure, and the handicap file is still
    // loaded after it.
    WindowSession() {
        LoadFixture(state, "four_rounds.crs");
        core::LoadHandicapFile(TARNWICK_FIXTURES "/files/handicap_with_rounds.hcp", state.handicap);
    }
};

using OpenWindow = std::function<std::unique_ptr<QWidget>(ui::AppContext&)>;

// A factory for any window whose constructor takes just the context. The captureless lambda
// becomes an `OpenWindow`, and its `unique_ptr<Window>` converts to `unique_ptr<QWidget>` on
// return.
template <typename Window> OpenWindow Opens() {
    return [](ui::AppContext& context) { return std::make_unique<Window>(context); };
}

// `name` is the label a test reports for the case. `yearList` stays null for every case except the
// two that set it.
struct WindowCase {
    const char* name;
    OpenWindow open;
    const char* yearList = nullptr; // a list whose every entry is shown in turn
};

// The main window first, then every other window in the order of the menus.
inline const std::vector<WindowCase>& EveryWindow() {
    // A function-local static, built on the first call and shared by every later call and test.
    // C++ makes its first initialisation happen once, even under threads.
    static const std::vector<WindowCase> windows = {
        {"Form1",
         [](ui::AppContext& context) {
             // The main window takes the state and platform directly rather than the context. It
             // is given a fixed 640 by 480 size before it is returned, and the explicit conversion
             // makes the lambda's return type `unique_ptr<QWidget>`.
             auto window = std::make_unique<ui::MainWindow>(context.state, context.platform);
             window->resize(640, 480);
             return std::unique_ptr<QWidget>(std::move(window));
         }},
        {"Form3", Opens<ui::AboutWindow>()},
        {"Score2", Opens<ui::ScoreEntryWindow>()},
        {"Form10", Opens<ui::ScorecardInfoWindow>()},
        {"Form12", Opens<ui::AwardsWindow>(), "yearbox"},
        {"Form5", Opens<ui::MajorsWindow>(), "Yearbox"},
        {"Form7", Opens<ui::TriviaWindow>()},
        {"Form9", Opens<ui::CourseEditWindow>()},
        {"setup2", Opens<ui::NewCourseWindow>()},
        {"Form13", Opens<ui::NewHandicapWindow>()},
        {"Form4", Opens<ui::HandicapWindow>()},
        {"Form15", Opens<ui::LastTwentyWindow>()},
        {"HandicapHistory", Opens<ui::HandicapHistoryWindow>()},
        {"Form8", Opens<ui::SlopeIndexConverter>()},
        {"Form11", Opens<ui::ChartsWindow>()},
        {"Form2", Opens<ui::HoleByHoleWindow>()},
        {"Form6",
         [](ui::AppContext& context) {
             // This window needs a constructor argument besides the context, so it cannot use
             // `Opens`.
             return std::unique_ptr<QWidget>(
                 std::make_unique<ui::HolePercentagesWindow>(context, 7));
         }},
        {"Form14", Opens<ui::LastGamesChartWindow>()},
        {"Stats2", Opens<ui::StatisticsWindow>()},
        {"RoundHistory", Opens<ui::RoundHistoryWindow>()},
        {"SelectRounds", Opens<ui::SelectRoundsWindow>()},
        {"MyCourses", Opens<ui::MyCoursesWindow>()},
        {"Trends", Opens<ui::TrendsWindow>()},
        {"Scorecard",
         [](ui::AppContext& context) {
             // The scorecard window shows a print document, so a small one is built here: a name
             // and two lines, closed by `end()`.
             core::PrintDocument card;
             card.setName("Tarnwick - Scorecard");
             card.line(10, "Scorecard for Pat Duffer").line(10, "Course: Tarnwick Downs").end();
             return std::unique_ptr<QWidget>(std::make_unique<ui::ScorecardWindow>(context, card));
         }},
        {"RoundEdit",
         [](ui::AppContext&) {
             // This dialog takes no context at all, only a fixed set of round texts, so the
             // context parameter goes unnamed.
             return std::unique_ptr<QWidget>(
                 std::make_unique<ui::RoundEditDialog>(core::RoundEditTexts{
                     "04/01/1996", "85", "70.5", "125", true, "", "", "", false, ""}));
         }},
    };
    return windows;
}

} // namespace testing_support

// Opening "Round History" on a course with 10,000 journaled rounds, offscreen: the whole
// window to its first frame, and its parts (the history read from disk; the list's model
// with the rows a view asks for; the first sort, which makes every row).
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/round_journal.h"
#include "generated_rounds.h"
#include "support/fake_platform.h"
#include "ui/app/rows_table.h"
#include "ui/stats/round_history_window.h"
#include "ui/stats/round_list_model.h"

#include <QApplication>
#include <QSortFilterProxyModel>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int Rounds = 10000;

std::vector<core::ScorecardRound> RoundsOf(const core::CourseState& course) {
    std::vector<core::ScorecardRound> rounds;
    for (int i = 0; i < Rounds; ++i)
        rounds.push_back(GeneratedRound(course, i));
    return rounds;
}

// A course file and its journal of 10,000 rounds in a scratch folder, open in the state.
class TenThousandRounds {
public:
    TenThousandRounds() {
        char name[] = "/tmp/tarnwick-bench-XXXXXX";
        if (!mkdtemp(name))
            return;
        folder_ = name;
        if (!core::LoadCourseFile(std::string(TARNWICK_FIXTURES) + "/stats/no_rounds.crs",
                                  state.course))
            return;
        state.course.CourseFileName = folder_ + "/links.crs";
        core::WriteCourseFile(state.course);
        ready_ = core::AddRounds(state.course, RoundsOf(state.course)).ok;
    }
    ~TenThousandRounds() {
        if (!folder_.empty())
            std::filesystem::remove_all(folder_);
    }
    bool ready() const { return ready_; }

    core::AppState state;
    testing_support::FakePlatform fake;
    ui::AppContext context{state, fake.platform, nullptr};

private:
    std::string folder_;
    bool ready_ = false;
};

// Made once the application is, and gone before it.
TenThousandRounds* TheCourse = nullptr;

TenThousandRounds& Course() {
    return *TheCourse;
}

void BM_OpenRoundHistoryWindow(benchmark::State& state) {
    TenThousandRounds& course = Course();
    if (!course.ready()) {
        state.SkipWithError("the rounds were not saved");
        return;
    }
    for (auto _ : state) {
        auto window = std::make_unique<ui::RoundHistoryWindow>(course.context);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->list()->shownRowCount());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRoundHistoryWindow)->Unit(benchmark::kMillisecond);

void BM_LoadRoundHistory(benchmark::State& state) {
    TenThousandRounds& course = Course();
    if (!course.ready()) {
        state.SkipWithError("the rounds were not saved");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(core::LoadRoundHistory(course.state.course.CourseFileName));
}
BENCHMARK(BM_LoadRoundHistory)->Unit(benchmark::kMillisecond);

// What a view of 30 rows asks of the model when it opens.
void BM_RoundListModelFirstRows(benchmark::State& state) {
    TenThousandRounds& course = Course();
    const core::RoundHistory history = core::LoadRoundHistory(course.state.course.CourseFileName);
    if (history.journal.rounds.size() != Rounds) {
        state.SkipWithError("the rounds were not read");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<ui::RoundListModel> model(ui::NewRoundListModel(nullptr));
        ui::ShowRounds(*model, course.state.course, history.journal.rounds);
        for (int row = 0; row < 30; ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                benchmark::DoNotOptimize(model->index(row, column).data());
    }
}
BENCHMARK(BM_RoundListModelFirstRows)->Unit(benchmark::kMillisecond);

// A click on "Total": every row is made, and sorted by its figure.
void BM_RoundListFirstSortByTotal(benchmark::State& state) {
    TenThousandRounds& course = Course();
    const core::RoundHistory history = core::LoadRoundHistory(course.state.course.CourseFileName);
    if (history.journal.rounds.size() != Rounds) {
        state.SkipWithError("the rounds were not read");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<ui::RoundListModel> model(ui::NewRoundListModel(nullptr));
        ui::ShowRounds(*model, course.state.course, history.journal.rounds);
        QSortFilterProxyModel sorted;
        sorted.setSortRole(ui::SortKeyRole);
        sorted.setSourceModel(model.get());
        sorted.sort(3);
        benchmark::DoNotOptimize(sorted.index(0, 3).data());
    }
}
BENCHMARK(BM_RoundListFirstSortByTotal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TenThousandRounds course;
    TheCourse = &course;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

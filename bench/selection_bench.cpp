// A golfer with 20 courses and 10,000 rounds kept one by one: reading every journal and
// folding a selection of all of them, beside reading the same files' bytes alone.
#include "core/base/atomic_file.h"
#include "core/base/day_number.h"
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/round_journal.h"
#include "core/selections/course_reading.h"
#include "core/selections/selection_statistics.h"
#include "generated_rounds.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int CourseCount = 20;
constexpr int RoundsPerCourse = 500;

std::vector<core::ScorecardRound> Rounds(const core::CourseState& course, int seed) {
    std::vector<core::ScorecardRound> rounds;
    for (int i = 0; i < RoundsPerCourse; ++i) {
        core::ScorecardRound r = GeneratedRound(course, i, seed);
        // Twenty courses played in turn over the years, not always saved in date order.
        r.EntryDate =
            core::DayNumberFromDate(2000, 1, 1) + i * CourseCount + seed - (i % 7 == 3 ? 40 : 0);
        rounds.push_back(r);
    }
    return rounds;
}

// Twenty course files, each with a journal of 500 rounds begun with the course, in a
// scratch folder removed at the end.
class TwentyCourses {
public:
    TwentyCourses() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        folder_ = pattern;
        core::CourseState fresh;
        if (!core::LoadCourseFile(std::string(TARNWICK_FIXTURES) + "/files/new_course.crs", fresh))
            return;
        for (int c = 0; c < CourseCount; ++c) {
            core::CourseState course = fresh;
            course.CourseName = "Course " + std::to_string(c + 1);
            course.CourseFileName = folder_ + "/course" + std::to_string(c + 1) + ".crs";
            if (!core::WriteCourseFile(course) || !core::AddRounds(course, Rounds(fresh, c)))
                return;
            paths_.push_back(course.CourseFileName);
        }
    }
    ~TwentyCourses() {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    bool ready() const { return paths_.size() == CourseCount; }
    const std::vector<std::string>& coursePaths() const { return paths_; }

private:
    std::string folder_;
    std::vector<std::string> paths_;
};

const TwentyCourses& Courses() {
    static const TwentyCourses courses;
    return courses;
}

// The bytes of the twenty course files and their journals, and nothing more.
void BM_ReadTwentyCoursesBytes(benchmark::State& state) {
    if (!Courses().ready()) {
        state.SkipWithError("the course files could not be written");
        return;
    }
    for (auto _ : state) {
        for (const std::string& path : Courses().coursePaths()) {
            std::string course, journal;
            core::ReadWholeFile(path, course);
            core::ReadWholeFile(core::RoundJournalPathFor(path), journal, core::MaxJournalSize);
            benchmark::DoNotOptimize(course);
            benchmark::DoNotOptimize(journal);
        }
    }
}
BENCHMARK(BM_ReadTwentyCoursesBytes)->Unit(benchmark::kMillisecond);

std::vector<core::CourseRounds> ReadCourses(benchmark::State& state) {
    core::SelectionReading selection = core::ReadSelection(Courses().coursePaths());
    if (!selection.missing.empty() || !selection.historiesNotUsed.empty()) {
        state.SkipWithError("a course or its journal did not read");
        return {};
    }
    return std::move(selection.courses);
}

// The whole: read the files, then fold and combine every round of all twenty courses.
void BM_ReadAndFoldTwentyCourses(benchmark::State& state) {
    if (!Courses().ready()) {
        state.SkipWithError("the course files could not be written");
        return;
    }
    for (auto _ : state) {
        const std::vector<core::CourseRounds> courses = ReadCourses(state);
        const core::SelectionStatistics selection =
            core::ComputeSelection(courses, core::AllRounds());
        if (selection.rounds != CourseCount * RoundsPerCourse) {
            state.SkipWithError("the selection lost rounds");
            return;
        }
        benchmark::DoNotOptimize(selection);
    }
}
BENCHMARK(BM_ReadAndFoldTwentyCourses)->Unit(benchmark::kMillisecond);

// The two halves of the whole, apart.
void BM_ReadAndParseTwentyCourses(benchmark::State& state) {
    if (!Courses().ready()) {
        state.SkipWithError("the course files could not be written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCourses(state));
}
BENCHMARK(BM_ReadAndParseTwentyCourses)->Unit(benchmark::kMillisecond);

void BM_FoldTwentyCourses(benchmark::State& state) {
    if (!Courses().ready()) {
        state.SkipWithError("the course files could not be written");
        return;
    }
    const std::vector<core::CourseRounds> courses = ReadCourses(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ComputeSelection(courses, core::AllRounds()));
}
BENCHMARK(BM_FoldTwentyCourses)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

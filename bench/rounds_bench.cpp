// Folding a course's journaled rounds again, as a correction or a removal does.
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/round_journal.h"
#include "generated_rounds.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The course is copied as the base, and rounds 0 to rounds-1 are appended with seed 0, so their
// entry dates run one a day with no gaps.
core::RoundJournal JournalOf(const core::CourseState& course, int rounds) {
    core::RoundJournal journal;
    journal.base = course;
    for (int i = 0; i < rounds; ++i)
        journal.rounds.push_back(GeneratedRound(course, i));
    return journal;
}

// The rounds folded from the base, and the course file text they give.
void BM_RebuildThousandRounds(benchmark::State& state) {
    core::CourseState course;
    // A course with no rounds, so the journal's rounds are the only ones folded.
    if (!core::LoadCourseFile(std::string(TARNWICK_FIXTURES) + "/stats/no_rounds.crs", course)) {
        state.SkipWithError("the course file did not load");
        return;
    }
    // The journal is built once, outside the timed loop.
    const core::RoundJournal journal = JournalOf(course, 1000);
    for (auto _ : state) {
        core::CourseState rebuilt;
        // Each pass folds into a fresh state. The call's result is not checked, and the text of
        // the rebuilt course is timed with the fold.
        core::RebuildCourse(course, journal, rebuilt);
        benchmark::DoNotOptimize(core::CourseFileText(rebuilt, core::CourseFileKind::Rewrite));
    }
}
BENCHMARK(BM_RebuildThousandRounds)->Unit(benchmark::kMillisecond);

// Reading a journal of 1,000 rounds back: its checks, and its rounds.
void BM_ParseThousandRoundJournal(benchmark::State& state) {
    core::CourseState course;
    if (!core::LoadCourseFile(std::string(TARNWICK_FIXTURES) + "/stats/no_rounds.crs", course)) {
        state.SkipWithError("the course file did not load");
        return;
    }
    const core::RoundJournal journal = JournalOf(course, 1000);
    core::JournalContent content;
    // The base text, the folded file text and the round rows are built once and encoded once, so
    // the loop times only the decoding and the turning of what was read back into rounds.
    content.base = core::CourseFileText(course, core::CourseFileKind::Rewrite);
    core::CourseState rebuilt;
    core::RebuildCourse(course, journal, rebuilt);
    content.file = core::CourseFileText(rebuilt, core::CourseFileKind::Rewrite);
    content.rows = core::RoundRows(journal.rounds);
    const std::string text = core::EncodeJournal(core::RoundJournalFormat(), content);
    for (auto _ : state) {
        core::JournalContent read;
        // The folded file text is passed in with the journal text. The decode's result is not
        // checked.
        core::DecodeJournal(core::RoundJournalFormat(), text, "bench.crs.rounds", content.file,
                            read);
        benchmark::DoNotOptimize(core::RoundJournalOf(read));
    }
}
BENCHMARK(BM_ParseThousandRoundJournal)->Unit(benchmark::kMillisecond);

// Saving one round on a course with 10,000 journaled rounds: the lock, both files read,
// both written whole and flushed to disk.
void BM_SaveRoundAfterTenThousand(benchmark::State& state) {
    // A writable char array, because mkdtemp rewrites the X's in place.
    char folder[] = "/tmp/tarnwick-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string path = std::string(folder) + "/links.crs";
    core::CourseState course;
    if (!core::LoadCourseFile(std::string(TARNWICK_FIXTURES) + "/stats/no_rounds.crs", course)) {
        state.SkipWithError("the course file did not load");
        return;
    }
    course.CourseFileName = path;
    // The course is written to the scratch path first, so the journal of rounds has a course file
    // beside it.
    core::WriteCourseFile(course);
    const core::RoundJournal journal = JournalOf(course, 10000);
    // Importing 10,000 rounds happens once in setup. If it fails, the benchmark is skipped.
    if (!core::AddRounds(course, journal.rounds)) {
        state.SkipWithError("the rounds were not imported");
        return;
    }
    for (auto _ : state) {
        core::CourseState saved;
        // Every pass saves the same first round onto the same course state, each time into a fresh
        // saved state, with {} as the third argument.
        benchmark::DoNotOptimize(
            core::SaveCourseWithRound(course, journal.rounds[0], {}, saved).ok);
    }
    // Called without an error_code, so a failed removal throws.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveRoundAfterTenThousand)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

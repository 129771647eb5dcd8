// Reading and rewriting the two data files.
#include "core/base/atomic_file.h"
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Joins the fixture folder that the build defines with "files/" and the name, so
// "course_with_statistics.crs" becomes <fixtures>/files/course_with_statistics.crs.
std::string Fixture(const char* name) {
    return std::string(TARNWICK_FIXTURES) + "/files/" + name;
}

// A scratch copy of a fixture, removed with its folder at the end.
class ScratchCopy {
public:
    // mkdtemp fills in the six X's of the string's own buffer and creates the folder, and folder_
    // is set only when it succeeds. Because the folder is new, copy_file finds no file already
    // there, and it throws if the copy fails.
    explicit ScratchCopy(const char* fixture) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder_ = pattern;
        path_ = folder_ + "/" + fixture;
        std::filesystem::copy_file(Fixture(fixture), path_);
    }
    // Passing an error_code makes remove_all report failure there instead of throwing, so a
    // leftover folder never raises from a destructor.
    ~ScratchCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

void BM_LoadCourseFile(benchmark::State& state) {
    // The copy is made once, outside the timed loop. Each iteration loads into a fresh
    // CourseState, so nothing read by one pass carries into the next.
    ScratchCopy file("course_with_statistics.crs");
    for (auto _ : state) {
        core::CourseState course;
        if (!core::LoadCourseFile(file.path(), course)) {
            state.SkipWithError("the course file did not load");
            return;
        }
        // Keeps the compiler from dropping a load whose result is otherwise unused.
        benchmark::DoNotOptimize(course);
    }
}

// Parse and text again, in memory: the round trip without the disk.
void BM_CourseFileRoundTripInMemory(benchmark::State& state) {
    // The load and the first text are made once in setup, so every iteration parses the same text
    // and only parse plus re-text is timed.
    core::CourseState loaded;
    core::LoadCourseFile(Fixture("course_with_statistics.crs"), loaded);
    const std::string text = core::CourseFileText(loaded, core::CourseFileKind::Rewrite);
    for (auto _ : state) {
        core::CourseState course;
        // The name is passed alongside the text because no file is read here.
        if (!core::ParseCourseFile(text, "bench.crs", course)) {
            state.SkipWithError("the course file did not parse");
            return;
        }
        benchmark::DoNotOptimize(core::CourseFileText(course, core::CourseFileKind::Rewrite));
    }
}

// The text of the file without the disk: what a round's rewrite costs before the flush.
void BM_CourseFileText(benchmark::State& state) {
    core::CourseState course;
    // The state is built once, and every pass turns the same unchanged state into text.
    core::LoadCourseFile(Fixture("course_with_statistics.crs"), course);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::CourseFileText(course, core::CourseFileKind::Rewrite));
}

// The rewrite after a saved round, alone: temporary file, flush to disk, rename.
void BM_WriteCourseFile(benchmark::State& state) {
    // The state is loaded once and written unchanged on every pass, so each iteration costs one
    // full rewrite, and the first failed write ends the run.
    ScratchCopy file("course_with_statistics.crs");
    core::CourseState course;
    if (!core::LoadCourseFile(file.path(), course)) {
        state.SkipWithError("the course file did not load");
        return;
    }
    for (auto _ : state) {
        if (!core::WriteCourseFile(course)) {
            state.SkipWithError("the course file could not be written");
            return;
        }
    }
}

void BM_LoadHandicapFile(benchmark::State& state) {
    ScratchCopy file("handicap_with_rounds.hcp");
    for (auto _ : state) {
        core::HandicapState handicap;
        if (!core::LoadHandicapFile(file.path(), handicap)) {
            state.SkipWithError("the handicap file did not load");
            return;
        }
        benchmark::DoNotOptimize(handicap);
    }
}

// With ||, the save runs only after a load has succeeded. Either failure skips the benchmark, and
// each pass starts from a fresh HandicapState.
void BM_HandicapFileRoundTrip(benchmark::State& state) {
    ScratchCopy file("handicap_with_rounds.hcp");
    for (auto _ : state) {
        core::HandicapState handicap;
        if (!core::LoadHandicapFile(file.path(), handicap) || !core::SaveHandicapFile(handicap)) {
            state.SkipWithError("the handicap file round trip failed");
            return;
        }
    }
}

// Files that are no course file at all, at the largest size still read, and far
// beyond it: each must be refused at once.
class ScratchFile {
public:
    // The ofstream temporary is closed at the end of its statement, before resize_file extends the
    // file with zero bytes. For example, "x" with 300 MiB gives a 314,572,800-byte file whose
    // first byte is 'x', and a sparseSize of zero leaves the content's own length.
    ScratchFile(const std::string& content, size_t sparseSize = 0) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder_ = pattern;
        path_ = folder_ + "/junk.crs";
        std::ofstream(path_, std::ios::binary) << content;
        if (sparseSize > 0)
            std::filesystem::resize_file(path_, sparseSize);
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

// Here a successful load is the error: refusal is the expected outcome, and that refusal is what
// gets timed. A ScratchFile passed as a temporary lives until this function returns.
void LoadJunk(benchmark::State& state, const ScratchFile& file) {
    for (auto _ : state) {
        core::CourseState course;
        if (core::LoadCourseFile(file.path(), course)) {
            state.SkipWithError("junk loaded as a course");
            return;
        }
    }
}

void BM_RefuseOneLongField(benchmark::State& state) {
    // This is exactly MaxDataFileSize bytes of one letter with no line break, at the limit and not
    // above it, so the whole file is read before it is refused.
    LoadJunk(state, ScratchFile(std::string(core::MaxDataFileSize, 'j')));
}

void BM_RefuseHugeFile(benchmark::State& state) {
    // 300 << 20 is 314,572,800 bytes, far past the limit, so the size alone should refuse it.
    LoadJunk(state, ScratchFile("x", size_t(300) << 20));
}

} // namespace

// Unit sets only the unit the results are reported in.
BENCHMARK(BM_RefuseOneLongField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseHugeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCourseFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CourseFileRoundTripInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CourseFileText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteCourseFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadHandicapFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandicapFileRoundTrip)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

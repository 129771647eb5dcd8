#include "core/selections/my_courses.h"

#include "core/base/number_text.h"
#include "core/files/course_file.h"
#include "core/rounds/round_journal.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace core {
namespace {

// The listed entries, the second and later spellings of one file dropped.
std::vector<std::string> Distinct(const std::vector<std::string>& listed,
                                  std::vector<std::string>& canonical) {
    std::vector<std::string> kept;
    for (const std::string& entry : listed) {
        if (entry.empty())
            continue;
        std::string file = CanonicalCoursePath(entry);
        if (std::find(canonical.begin(), canonical.end(), file) != canonical.end())
            continue;
        canonical.push_back(file);
        kept.push_back(entry);
    }
    return kept;
}

} // namespace

std::string CanonicalCoursePath(const std::string& path) {
    if (path.empty())
        return {};
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : canonical).string();
}

std::vector<std::string> WithMyCourse(const std::vector<std::string>& listed,
                                      const std::string& path) {
    std::vector<std::string> canonical;
    std::vector<std::string> courses = Distinct(listed, canonical);
    const std::string added = CanonicalCoursePath(path);
    if (!added.empty() && std::find(canonical.begin(), canonical.end(), added) == canonical.end())
        courses.push_back(added);
    return courses;
}

std::vector<std::string> WithoutMyCourse(const std::vector<std::string>& listed,
                                         const std::string& path) {
    std::vector<std::string> canonical;
    std::vector<std::string> courses = Distinct(listed, canonical);
    const std::string removed = CanonicalCoursePath(path);
    for (size_t i = courses.size(); i-- > 0;)
        if (canonical[i] == removed)
            courses.erase(courses.begin() + static_cast<std::ptrdiff_t>(i));
    return courses;
}

int CourseReading::roundsRecorded() const {
    return RoundToWhole(rounds.course.GamesRecorded);
}

int CourseReading::roundsKept() const {
    return static_cast<int>(rounds.rounds.size());
}

CourseReading ReadCourseRounds(const std::string& path) {
    CourseReading reading;
    const RoundHistory history = RoundHistoryOf(ReadPair(path, RoundJournalFormat()));
    if (!history.courseRead) {
        reading.missing = true;
        reading.problem = history.problem.empty() ? "The file cannot be read." : history.problem;
        return reading;
    }
    FileResult parsed = ParseCourseFile(history.courseText, path, reading.rounds.course);
    if (!parsed) {
        reading.missing = true;
        reading.problem = parsed.error;
        reading.rounds = {};
        return reading;
    }
    reading.rounds.course.CourseFileName = path;
    if (history.status == HistoryStatus::Matches || history.status == HistoryStatus::Interrupted)
        reading.rounds.rounds = history.journal.rounds;
    else if (history.status != HistoryStatus::NoJournal)
        reading.historyProblem = history.problem;
    reading.rounds.earlierRounds = history.earlierRounds();
    return reading;
}

} // namespace core

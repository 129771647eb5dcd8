/*
 * Reads a course file and its journal without locking or writing, and gathers several such
 * readings for a selection. ReadCourseRounds parses the pair's course text and takes the journal's
 * rounds only when the journal matches the file or a change is unfinished. ReadSelection sorts
 * each reading into courses, missing files and histories not used.
 */
#include "core/selections/course_reading.h"

#include "core/base/number_text.h"
#include "core/files/course_file.h"
#include "core/rounds/round_journal.h"

namespace core {

int CourseReading::roundsRecorded() const {
    return RoundToWhole(rounds.course.GamesRecorded);
}

int CourseReading::roundsKept() const {
    return static_cast<int>(rounds.rounds.size());
}

CourseReading ReadCourseRounds(const std::string& path) {
    CourseReading reading;
    // Without the lock and without finishing an interrupted change: a selection only
    // reads, even in a folder it cannot write.
    const RoundHistory history = ReadRoundHistory(path);
    if (!history.courseRead) {
        reading.missing = true;
        // An empty problem gets a general line, so every missing file still says why.
        reading.problem = history.problem.empty() ? "The file cannot be read." : history.problem;
        return reading;
    }
    if (FileResult parsed = ParseCourseFile(history.courseText, path, reading.rounds.course);
        !parsed) {
        reading.missing = true;
        reading.problem = parsed.error;
        // The partly filled course is dropped, so a failed parse carries no partial data.
        reading.rounds = {};
        return reading;
    }
    reading.rounds.course.CourseFileName = path;
    // An interrupted history still gives its rounds for reading. Any other journal that is present
    // keeps only the file's totals and records why.
    if (history.status == HistoryStatus::Matches || history.status == HistoryStatus::Interrupted)
        reading.rounds.rounds = history.journal.rounds;
    else if (history.status != HistoryStatus::NoJournal)
        reading.historyProblem = history.problem;
    reading.rounds.earlierRounds = history.earlierRounds();
    return reading;
}

SelectionReading ReadSelection(const std::vector<std::string>& paths) {
    SelectionReading selection;
    for (const std::string& path : paths) {
        CourseReading reading = ReadCourseRounds(path);
        if (reading.missing) {
            selection.missing.push_back(reading.problem);
            continue;
        }
        if (!reading.historyProblem.empty()) {
            selection.historiesNotUsed.push_back({path, reading.historyProblem});
            selection.roundsOfHistoriesNotUsed += reading.roundsRecorded();
        }
        selection.courses.push_back(std::move(reading.rounds));
    }
    return selection;
}

} // namespace core

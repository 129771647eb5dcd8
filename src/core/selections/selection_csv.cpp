/*
 * Writes the chosen rounds as CSV text. It starts with RoundsCsvHeader, then adds one RoundCsvRow
 * per chosen index, course by course. A quoted course label column is added only when more than
 * one course is given.
 */
#include "core/selections/selection_csv.h"

#include "core/rounds/round_csv.h"
#include "core/selections/selection_line.h"

namespace core {

// A field is quoted only when it has a comma or a double quote, and each quote inside is doubled:
// a"b becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted.append("\"");
}

std::string ChosenRoundsCsv(const std::vector<CourseRounds>& courses, const ChosenRounds& chosen) {
    const bool several = courses.size() > 1;
    std::string csv = several ? "course," : "";
    csv.append(RoundsCsvHeader()).append("\n");
    for (size_t c = 0; c < courses.size() && c < chosen.perCourse.size(); ++c) {
        // The label field is built once per course and reused for each of its rows.
        const std::string course = CsvField(CourseLabel(courses[c].course)) + ",";
        for (size_t index : chosen.perCourse[c])
            csv.append(several ? course : "")
                .append(RoundCsvRow(courses[c].rounds[index]))
                .append("\n");
    }
    return csv;
}

} // namespace core

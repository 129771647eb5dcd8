#pragma once

#include "core/selections/round_selection.h"

#include <string>
#include <vector>

// The chosen rounds as comma-separated text, as --export-rounds writes them.
namespace core {

// A text with a comma or a quote is quoted for the spreadsheets that read the file.
std::string CsvField(const std::string& text);

// The rounds chosen of one course: the rounds file "Export Rounds..." writes, in the
// order saved. Of several: each row begins with its course ("course,date,s1,..."),
// course by course in the order given, each in the order saved, so that a course's rows
// import again into the same figures.
std::string ChosenRoundsCsv(const std::vector<CourseRounds>& courses, const ChosenRounds& chosen);

} // namespace core

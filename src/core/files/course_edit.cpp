/*
 * Checks the values the course-edit window is about to save and builds the message box for the
 * first one that cannot be stored. CheckEditedCourse finds that value, and CourseEditRefusalTitle
 * and CourseEditRefusalMessage turn it into a title and a text that quotes what was typed.
 * CourseEditSession keeps the last saved copy so edits can be detected or undone. SaveEditedCourse
 * recounts the length classes before the course is handed on to be written.
 */
#include "core/files/course_edit.h"

#include "core/rounds/course_changes.h"

#include "core/base/number_text.h"
#include "core/files/course_file.h"

#include <cmath>

namespace core {
namespace {

constexpr double HighestYardage = 999;
// A message quotes no more of a box than fits on a line.
constexpr size_t QuotedCharacters = 40;

bool FitsFileInteger(int value) {
    return value >= LowestFileInteger && value <= HighestFileInteger;
}

bool IsStorableRating(float value) {
    return std::isfinite(value) && std::fabs(value) < RatingLimit;
}

// Leading spaces are dropped before measuring. QuotedCharacters counts bytes, not characters, so a
// text longer than 40 bytes is cut and closed with "...".
std::string Quoted(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    std::string quoted = "\"";
    if (text.size() <= QuotedCharacters)
        return quoted.append(text).append("\"");
    // Cut at a character boundary of the UTF-8 text.
    size_t cut = QuotedCharacters;
    // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx), so a
    // multi-byte character is never split. For example, if bytes 39..40 hold one two-byte
    // character, the cut moves to 39. text[cut] is in range because the text is longer than 40
    // bytes here.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return quoted.append(text.substr(0, cut)).append("...\"");
}

std::string WholeNumberRange() {
    return "a whole number from " + std::to_string(LowestFileInteger) + " to " +
           std::to_string(HighestFileInteger);
}

} // namespace

// Only the window's own fields are compared. Statistics, dates, FairwaysPerRound and length
// classes are ignored, so a course that differs from saved_ only in those counts as unedited.
// Ratings are compared exactly as floats.
bool CourseEditSession::hasUnsavedEdits(const CourseState& course) const {
    for (int h = 1; h <= HoleCount; ++h)
        if (course.HolePar[h] != saved_.HolePar[h] || course.HoleYards[h] != saved_.HoleYards[h] ||
            course.HoleHandicap[h] != saved_.HoleHandicap[h])
            return true;
    return course.CourseRating != saved_.CourseRating || course.CourseSlope != saved_.CourseSlope ||
           course.PlayerName != saved_.PlayerName || course.CourseName != saved_.CourseName ||
           course.TeeName != saved_.TeeName;
}

// Every hole's yardage is checked before any par or handicap. A yardage of 1000 on the last hole
// is therefore reported ahead of a bad par on hole 1. The ratings are checked only once all holes
// pass.
std::optional<CourseEditRefusal> CheckEditedCourse(const CourseState& course) {
    for (int h = 1; h <= HoleCount; ++h)
        if (course.HoleYards[h] > HighestYardage)
            return CourseEditRefusal{CourseEditBox::Yards, h};
    for (int h = 1; h <= HoleCount; ++h) {
        if (!FitsFileInteger(course.HolePar[h]))
            return CourseEditRefusal{CourseEditBox::Par, h};
        if (!FitsFileInteger(course.HoleHandicap[h]))
            return CourseEditRefusal{CourseEditBox::Handicap, h};
    }
    // A rating fails when it is NaN, infinite or 10000 or more in absolute value, so -9999.5
    // passes.
    if (!IsStorableRating(course.CourseRating))
        return CourseEditRefusal{CourseEditBox::Rating, 0};
    if (!IsStorableRating(course.CourseSlope))
        return CourseEditRefusal{CourseEditBox::Slope, 0};
    return std::nullopt;
}

// boxText is only quoted for the par, handicap and rating boxes. The yardage message names the
// hole without quoting anything.
std::string CourseEditRefusalMessage(const CourseEditRefusal& refusal, std::string_view boxText) {
    const std::string hole = "Hole #" + SignedText(refusal.hole);
    const std::string cannot = " cannot be stored. ";
    // The int cast makes the limit print as "10000" rather than with decimals.
    const std::string below = "a number below " + std::to_string(static_cast<int>(RatingLimit));
    switch (refusal.box) {
    case CourseEditBox::Yards:
        return "The yardage entered for " + hole + " is incorrect.";
    case CourseEditBox::Par:
        return "The par entered for " + hole + ", " + Quoted(boxText) + "," + cannot +
               "A par must be " + WholeNumberRange() + ".";
    case CourseEditBox::Handicap:
        return "The hole handicap entered for " + hole + ", " + Quoted(boxText) + "," + cannot +
               "A hole handicap must be " + WholeNumberRange() + ".";
    case CourseEditBox::Rating:
        return "The Course Rating entered, " + Quoted(boxText) + "," + cannot +
               "A course rating must be " + below + ".";
    case CourseEditBox::Slope:
        return "The Slope Rating entered, " + Quoted(boxText) + "," + cannot +
               "A slope rating must be " + below + ".";
    }
    // Reached only for a box value outside the enumerators, which gives an empty message.
    return {};
}

std::string CourseEditRefusalTitle(const CourseEditRefusal& refusal) {
    switch (refusal.box) {
    case CourseEditBox::Yards:
        return "Incorrect Yardage";
    case CourseEditBox::Par:
        return "Incorrect Par";
    case CourseEditBox::Handicap:
        return "Incorrect Hole Handicap";
    case CourseEditBox::Rating:
        return "Incorrect Course Rating";
    case CourseEditBox::Slope:
        return "Incorrect Slope Rating";
    }
    return {};
}

// Yards or par may have changed in the window, so the length-class counts and fairways per round
// are recomputed before the course is handed to SaveCourseEdit.
ChangeResult SaveEditedCourse(CourseState& course, const KnownFile& known) {
    ComputeLengthClasses(course);
    return SaveCourseEdit(course, known);
}

} // namespace core

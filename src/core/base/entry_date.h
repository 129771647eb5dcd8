#pragma once

#include <string>
#include <string_view>

// The date box of the score-entry and handicap windows, which both set the entry date.
namespace core {

// The box holds "mm/dd/yyyy": exactly ten characters, the separators not looked at.
// Month, day and year are each digits, perhaps with blanks around them, within 1..12,
// 1..31 and the years a date may be typed in; a day beyond the end of its month runs on
// into the next one (02/31/1997 is 3 March 1997). A text of any other length silently
// stands for today and is never refused.
struct EntryDateReading {
    bool valid = false;
    double dayNumber = 0; // the date when valid
};
EntryDateReading ReadEntryDate(std::string_view boxText, double today);

// What the box shows for the entry date: the date as mm/dd/yyyy, or today while no date
// has been entered (0) or the value is not a date at all.
std::string EntryDateText(double entryDate, double today);

std::string InvalidDateMessage(std::string_view boxText);
inline constexpr const char* InvalidDateTitle = "Invalid Date";

} // namespace core

/*
 * Reads and shows the mm/dd/yyyy text of the entry date box. ReadEntryDate counts characters
 * rather than bytes, so a box of exactly ten characters is cut at fixed positions into month, day
 * and year, each checked by DatePart. Text of any other length is replaced by today's date,
 * formatted the same way, before the same parsing. EntryDateText shows a stored date, or today.
 */
#include "core/base/entry_date.h"

#include "core/base/day_number.h"

#include <optional>
#include <vector>

namespace core {
namespace {

// Start of every character of a UTF-8 text, and the end: positions count characters as
// the user sees them.
std::vector<size_t> CharacterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// A part of the date: digits, perhaps with blanks around them, within the range.
std::optional<int> DatePart(std::string_view part, int lowest, int highest) {
    const size_t first = part.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    int value = 0;
    // Blanks are allowed only at the ends; a blank between digits fails the digit test, so " 1 2"
    // is refused.
    for (char c : part.substr(first, part.find_last_not_of(' ') - first + 1)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

} // namespace

EntryDateReading ReadEntryDate(std::string_view boxText, double today) {
    std::string todayText;
    std::vector<size_t> starts = CharacterStarts(boxText);
    // Ten characters plus the end position make eleven entries.
    if (starts.size() != 11) {
        todayText = FormatDate(today, "mm/dd/yyyy");
        boxText = todayText;
        starts = CharacterStarts(boxText);
    }
    auto part = [&](int from, int count, int lowest, int highest) {
        // starts maps character positions to byte offsets, so part(6, 4, ...) takes the four
        // characters after the second separator, however many bytes the separators take.
        return DatePart(boxText.substr(starts[from], starts[from + count] - starts[from]), lowest,
                        highest);
    };
    std::optional<int> month = part(0, 2, 1, 12);
    std::optional<int> day = part(3, 2, 1, 31);
    std::optional<int> year = part(6, 4, FirstDateYear, LastDateYear);
    if (!month || !day || !year)
        return {};
    return {true, DayNumberFromDate(*year, *month, *day)};
}

std::string EntryDateText(double entryDate, double today) {
    return FormatDate(entryDate > 0 ? entryDate : today, "mm/dd/yyyy");
}

std::string InvalidDateMessage(std::string_view boxText) {
    return std::string(boxText) + " is not a valid Date. " + "Should be in the form  mm/dd/yyyy";
}

} // namespace core

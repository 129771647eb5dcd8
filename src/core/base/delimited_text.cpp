/*
 * Reads delimited tables that a header line describes. read() walks the text with NextLine and
 * splits each line with SplitFields. It checks the first non-blank line against the header's own
 * columns and collects the rest as rows whose fields point into the caller's text. Field counts
 * are not checked while reading: checkFieldCount, fieldErrorText and errorText let a caller refuse
 * a row and word the message. ReadIsoDate turns a yyyy-mm-dd field into a day number.
 */
#include "core/base/delimited_text.h"

#include "core/base/day_number.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The line that starts at `at`, without its end (LF, CR LF or CR); `at` moves past it.
// Plain loops here and below: the search-for-any-of calls cost a library call per byte.
std::string_view NextLine(std::string_view text, size_t& at) {
    const auto lineEnd = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                                      [](char c) { return c == '\r' || c == '\n'; });
    const size_t end = lineEnd == text.end() ? std::string_view::npos
                                             : static_cast<size_t>(lineEnd - text.begin());
    std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
    // A CR directly followed by LF is one line end, so CR LF files gain no empty line between
    // rows; a lone CR or LF ends the line by itself. For example, "a\r\nb" gives "a" with at moved
    // to 3, then "b".
    if (end == std::string_view::npos)
        at = text.size();
    else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        at = end + 2;
    else
        at = end + 1;
    return line;
}

// A carriage return left by a line split at LF alone counts as a blank; so does a tab,
// unless it is the separator.
bool IsBlank(char c, char separator) {
    return c == ' ' || c == '\r' || (c == '\t' && separator != '\t');
}

std::string_view Trimmed(std::string_view field, char separator) {
    while (!field.empty() && IsBlank(field.front(), separator))
        field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back(), separator))
        field.remove_suffix(1);
    return field;
}

bool AllEmpty(const std::vector<std::string_view>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); });
}

int DigitsValue(std::string_view digits) {
    int value = 0;
    // Used only on parts that IsDigits accepted, of at most four digits, so the int cannot
    // overflow.
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    // There is one field more than there are separators: an empty line gives one empty field, and
    // "a,,b" gives three.
    fields.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), separator)) + 1);
    // One pass over the characters: fields are short, so a library search per field
    // costs more than it saves.
    size_t start = 0;
    // at runs one past the end so that the last field, which no separator closes, is pushed too. A
    // line ending in a separator therefore ends with an empty field.
    for (size_t at = 0; at <= line.size(); ++at) {
        if (at == line.size() || line[at] == separator) {
            fields.push_back(Trimmed(line.substr(start, at - start), separator));
            start = at + 1;
        }
    }
    return fields;
}

DelimitedTable::DelimitedTable(std::string_view header, char separator)
    : header_(header), separator_(separator) {
    // The header is split by the same rule as the rows, so blanks around its column names do not
    // matter when read compares them.
    for (std::string_view column : SplitFields(header, separator))
        columns_.emplace_back(column);
}

std::variant<std::vector<TableRow>, TableError> DelimitedTable::read(std::string_view text) const {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<TableRow> rows;
    bool headerSeen = false;
    int lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        std::vector<std::string_view> fields = SplitFields(NextLine(text, at), separator_);
        ++lineNumber;
        // A line of empty fields only, such as ",,," from a spreadsheet, is skipped but still
        // counted, so later line numbers match the file.
        if (AllEmpty(fields))
            continue;
        if (!headerSeen) {
            // Comparing whole ranges requires the same number of columns as well as the same
            // trimmed names.
            if (!std::equal(fields.begin(), fields.end(), columns_.begin(), columns_.end()))
                return TableError{lineNumber, {0, "the first line must be the header " + header_}};
            headerSeen = true;
            continue;
        }
        // The fields are views into text, which the caller must keep alive as long as the rows.
        rows.push_back({lineNumber, std::move(fields)});
    }
    if (!headerSeen)
        return TableError{1, {0, "the file is empty; it must begin with the header " + header_}};
    return rows;
}

std::optional<FieldError>
DelimitedTable::checkFieldCount(const std::vector<std::string_view>& fields) const {
    if (fields.size() == columns_.size())
        return std::nullopt;
    // The column reported is the first one past the shorter list. With 8 columns and 5 fields it
    // is column 6, the first missing. With 9 fields it is column 9, the first extra.
    return FieldError{static_cast<int>(std::min(fields.size(), columns_.size()) + 1),
                      "expected " + std::to_string(columns_.size()) + " fields, found " +
                          std::to_string(fields.size())};
}

std::string DelimitedTable::fieldErrorText(const FieldError& error) const {
    if (error.column <= 0)
        return error.message;
    std::string text = "column " + std::to_string(error.column);
    // A column past the header's, that is an extra field, is named by number only.
    if (error.column <= static_cast<int>(columns_.size()))
        text += " (" + columns_[error.column - 1] + ")";
    return text + ": " + error.message;
}

std::string DelimitedTable::errorText(std::string_view fileName, const TableError& error) const {
    std::string text(fileName);
    if (!text.empty())
        text += ' ';
    text += "line " + std::to_string(error.line) + (error.field.column > 0 ? ", " : ": ");
    return text + fieldErrorText(error.field);
}

std::optional<double> ReadIsoDate(std::string_view text) {
    // The substrings below assume this fixed shape, with the dashes at positions 4 and 7.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::string_view year = text.substr(0, 4), month = text.substr(5, 2),
                           day = text.substr(8, 2);
    if (!IsDigits(year) || !IsDigits(month) || !IsDigits(day))
        return std::nullopt;
    const CalendarDate date{DigitsValue(year), DigitsValue(month), DigitsValue(day)};
    if (date.year < FirstDateYear || date.year > LastDateYear)
        return std::nullopt;
    // DayNumberFromDate accepts day 30 of February and runs it on to 2 March, so only the round
    // trip below refuses it. Month 00, month 13 and day 00 fail the same way, because they come
    // back in another month or year.
    const double number = DayNumberFromDate(date.year, date.month, date.day);
    // A day that does not exist (2023-02-30) is a typing mistake in a file.
    if (DateFromDayNumber(number) != date)
        return std::nullopt;
    return number;
}

std::string NotAnIsoDate(std::string_view text) {
    return std::string("\"").append(text).append("\" is not a date yyyy-mm-dd");
}

} // namespace core

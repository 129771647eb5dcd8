#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Tables of delimited text: a header line that names the columns, then one row per line.
// Every such table the program reads (the two files of rounds, the built-in reference
// cards and trivia questions) is read here, by one rule, so that a file a spreadsheet
// wrote reads the same everywhere. Lenient where nothing can be misread:
// - a UTF-8 byte order mark before the header is skipped;
// - a line may end with LF, CR LF or CR alone;
// - blank lines, and lines of empty fields only, are skipped wherever they stand;
// - blanks around a field (tabs too, where the separator is not a tab) are dropped.
// Nothing is quoted: a field ends at the next separator.
namespace core {

// Splits a line at every separator, dropping the blanks around each field.
std::vector<std::string_view> SplitFields(std::string_view line, char separator = ',');

// One or more of the digits 0-9 and nothing else.
bool IsDigits(std::string_view text);

// A field refused: its 1-based column and why. Column 0 speaks of the whole line.
struct FieldError {
    int column = 0;
    std::string message;
};

// A refusal with its line.
struct TableError {
    int line = 0;
    FieldError field;
};

// The fields of one row and the line they stand on.
struct TableRow {
    int line = 0;
    std::vector<std::string_view> fields;
};

class DelimitedTable {
public:
    // header: the expected header line, as the writers write it.
    explicit DelimitedTable(std::string_view header, char separator = ',');

    // The rows under the header, which must be the first line that is not blank. The
    // fields point into text.
    std::variant<std::vector<TableRow>, TableError> read(std::string_view text) const;

    // "expected 8 fields, found 5", at the first column missing or too many.
    std::optional<FieldError> checkFieldCount(const std::vector<std::string_view>& fields) const;

    // The name of a 1-based column, as the header gives it.
    std::string_view columnName(int column) const { return columns_.at(column - 1); }

    // "column 3 (course_rating): MESSAGE", or the message alone for a whole line.
    std::string fieldErrorText(const FieldError& error) const;
    // "FILE line 4, column 3 (course_rating): MESSAGE"; the file, the column and its
    // name are left out where there are none.
    std::string errorText(std::string_view fileName, const TableError& error) const;

private:
    std::string header_;
    char separator_;
    std::vector<std::string> columns_;
};

// A calendar date written yyyy-mm-dd, in the years a date may be typed in.
std::optional<double> ReadIsoDate(std::string_view text);
std::string NotAnIsoDate(std::string_view text);

} // namespace core

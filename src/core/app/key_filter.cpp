/*
 * Decides what the numeric, decimal and text entry boxes accept, checking either one keystroke or
 * a whole new text against digit rules and a [minimum, maximum] range read with ReadNumber.
 */
#include "core/app/key_filter.h"

#include "core/base/number_text.h"
#include "core/base/record_encoding.h"

#include <algorithm>

namespace core {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool ValueInRange(std::string_view text, double minimum, double maximum) {
    double value = ReadNumber(text);
    return value >= minimum && value <= maximum;
}

// `shorter` is `longer` with some characters taken out.
bool IsTakenOutOf(std::string_view shorter, std::string_view longer) {
    if (shorter.size() >= longer.size())
        return false;
    // One pass over longer, advancing in shorter on each match, is a subsequence test: "15" is
    // taken out of "125", "51" is not.
    size_t i = 0;
    for (char c : longer)
        if (i < shorter.size() && shorter[i] == c)
            ++i;
    return i == shorter.size();
}

} // namespace

bool AcceptsDigit(std::string_view text, int selectionStart, int selectionLength, char digit,
                  double minimum, double maximum) {
    if (!IsDigit(digit))
        return false;
    // A negative or past-the-end selection is clamped to the text; with "12", start 1 and length 5
    // the candidate is "1" followed by the digit.
    size_t start = std::min<size_t>(std::max(selectionStart, 0), text.size());
    size_t length = std::min<size_t>(std::max(selectionLength, 0), text.size() - start);
    std::string candidate(text);
    // The digit replaces the selection, so typing "9" over the "7" of "17" with range 1..20 checks
    // "19", not "179".
    candidate.replace(start, length, 1, digit);
    return ValueInRange(candidate, minimum, maximum);
}

bool IsDigitBoxText(std::string_view text, double minimum, double maximum) {
    // An empty box passes so the user can clear it before typing a new value.
    if (text.empty())
        return true;
    return std::all_of(text.begin(), text.end(), IsDigit) && ValueInRange(text, minimum, maximum);
}

bool AcceptsDigitBoxChange(std::string_view before, std::string_view after, double minimum,
                           double maximum) {
    // An unchanged text passes even when out of range, and removals skip the range check, so "125"
    // may become "15" even below the minimum.
    return after == before || IsTakenOutOf(after, before) ||
           IsDigitBoxText(after, minimum, maximum);
}

bool AcceptsDecimalCharacter(char32_t character) {
    return (character >= U'0' && character <= U'9') || character == U'.';
}

bool IsDecimalBoxText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return AcceptsDecimalCharacter(static_cast<char32_t>(c)); });
}

bool AcceptsTextCharacter(char32_t character) {
    // Characters beyond ASCII are let through; an ASCII one is checked as a one-character text by
    // IsStorableText.
    if (character > 0x7F)
        return true;
    const char ascii = static_cast<char>(character);
    return IsStorableText(std::string_view(&ascii, 1));
}

} // namespace core

#pragma once

#include <optional>
#include <string_view>

// The playing conditions calculation as the player types it: the figure the club or the
// association published for the day, -1.0 to +3.0 in tenths. Nobody can work it out
// alone, so it is only ever typed.
namespace core {

// The PCC of a finished text in tenths: empty is 0; a sign, digits and at most one
// decimal ("2", "-1.0", "+0.5", "1."). Nothing for anything else or out of range.
std::optional<int> PccTenthsFromText(std::string_view text);

// How far a text being typed is from a PCC: what a box lets the user type.
enum class PccTyping {
    Complete,   // a PCC as it stands
    Incomplete, // may still become one ("-", "+", ".")
    Refused,    // never will
};
PccTyping ClassifyPccTyping(std::string_view text);

} // namespace core

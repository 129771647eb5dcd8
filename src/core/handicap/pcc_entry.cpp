#include "core/handicap/pcc_entry.h"

#include "core/handicap/whs_index.h"

#include <cctype>

namespace core {
namespace {

struct PccParts {
    bool negative = false;
    std::string_view whole;
    bool point = false;
    std::string_view decimals;
};

// The sign, the whole digits and the decimals; nothing for any other character or a
// second point.
std::optional<PccParts> SplitPcc(std::string_view text) {
    PccParts parts;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    parts.point = point != std::string_view::npos;
    parts.whole = text.substr(0, point);
    if (parts.point)
        parts.decimals = text.substr(point + 1);
    for (std::string_view digits : {parts.whole, parts.decimals})
        for (char c : digits)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
    return parts;
}

} // namespace

std::optional<int> PccTenthsFromText(std::string_view text) {
    if (text.empty())
        return 0;
    std::optional<PccParts> parts = SplitPcc(text);
    // Published in tenths: a second decimal is a typing mistake, not a rounding.
    if (!parts || (parts->whole.empty() && parts->decimals.empty()) || parts->decimals.size() > 1)
        return std::nullopt;
    long long tenths = 0;
    for (char c : parts->whole) {
        tenths = tenths * 10 + (c - '0');
        if (tenths > HighestPccTenths) // also keeps a long run of digits from overflowing
            return std::nullopt;
    }
    tenths = tenths * 10 + (parts->decimals.empty() ? 0 : parts->decimals.front() - '0');
    if (parts->negative)
        tenths = -tenths;
    if (!IsValidPcc(static_cast<int>(tenths)))
        return std::nullopt;
    return static_cast<int>(tenths);
}

PccTyping ClassifyPccTyping(std::string_view text) {
    if (PccTenthsFromText(text))
        return PccTyping::Complete;
    std::optional<PccParts> parts = SplitPcc(text);
    if (parts && parts->whole.empty() && parts->decimals.empty())
        return PccTyping::Incomplete; // a sign or a point so far
    return PccTyping::Refused;
}

} // namespace core

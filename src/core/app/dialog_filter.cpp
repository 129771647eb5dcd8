/*
 * Converts a "Label|pattern|..." dialog filter into the "Label (patterns)" name filters a file
 * dialog lists, and takes the file kind from its first pattern; both split the text with
 * SplitFields.
 */
#include "core/app/dialog_filter.h"

#include "core/base/delimited_text.h"

#include <cctype>

namespace core {
namespace {

std::string WithoutTrailingParentheses(std::string label) {
    // Only a label that ends in ")" loses its last " (...)", so "Course Files (*.crs)" becomes
    // "Course Files" and the patterns are not shown twice.
    size_t open = label.rfind(" (");
    if (open != std::string::npos && !label.empty() && label.back() == ')')
        label.erase(open);
    return label;
}

} // namespace

std::vector<std::string> DialogNameFilters(std::string_view filter) {
    const std::vector<std::string_view> parts = SplitFields(filter, '|');
    std::vector<std::string> filters;
    // Parts are taken as label and pattern pairs; a last part without a partner is skipped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        // Patterns are joined with spaces and empty ones dropped: "*.crs;*.CRS" gives "*.crs
        // *.CRS".
        for (std::string_view pattern : SplitFields(parts[i + 1], ';'))
            if (!pattern.empty())
                patterns.append(patterns.empty() ? "" : " ")
                    .append(pattern == "*.*" ? "*" : pattern);
        filters.push_back(WithoutTrailingParentheses(std::string(parts[i])) + " (" + patterns +
                          ")");
    }
    return filters;
}

std::string DialogFileKind(std::string_view filter) {
    const std::vector<std::string_view> parts = SplitFields(filter, '|');
    if (parts.size() < 2)
        return {};
    const std::string first(SplitFields(parts[1], ';').front());
    // Only a plain "*.ext" names a kind; "*.*" or "*.c?s" finds a wildcard from index 2 and gives
    // an empty kind.
    if (!first.starts_with("*.") || first.find_first_of("*?", 2) != std::string::npos)
        return {};
    std::string kind = first.substr(2);
    for (char& c : kind)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return kind;
}

} // namespace core

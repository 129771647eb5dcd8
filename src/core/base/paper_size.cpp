/*
 * Picks the paper for printed output, either from a name given by the user or from the locale the
 * environment selects.
 */
#include "core/base/paper_size.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace core {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes must match first; then the letters are compared after std::tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The territories whose locales lay out on Letter in the C library's locale data.
constexpr std::array<std::string_view, 13> LetterTerritories{
    "US", "CA", "MX", "PR", "PH", "CL", "CO", "CR", "GT", "NI", "PA", "SV", "VE"};

} // namespace

std::optional<PaperSize> PaperSizeFromName(std::string_view name) {
    if (EqualsIgnoringCase(name, "A4"))
        return PaperSize::A4;
    if (EqualsIgnoringCase(name, "Letter"))
        return PaperSize::Letter;
    return std::nullopt;
}

std::string_view PaperLocaleName(std::string_view lcAll, std::string_view lcPaper,
                                 std::string_view lang) {
    // An empty variable counts as unset, so an empty LC_ALL falls through to LC_PAPER.
    if (!lcAll.empty())
        return lcAll;
    if (!lcPaper.empty())
        return lcPaper;
    return lang;
}

// Example: "en_US.UTF-8" yields the territory "US" and so Letter. "de_DE@euro" yields A4, and "C"
// and "POSIX" have no underscore, so they give A4. Territories must match the table's capitals
// exactly.
PaperSize PaperSizeOfLocale(std::string_view localeName) {
    const size_t underscore = localeName.find('_');
    if (underscore == std::string_view::npos)
        return PaperSize::A4;
    std::string_view territory = localeName.substr(underscore + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
    const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(), territory) !=
                        LetterTerritories.end();
    return letter ? PaperSize::Letter : PaperSize::A4;
}

} // namespace core

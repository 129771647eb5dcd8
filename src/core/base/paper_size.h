#pragma once

#include <optional>
#include <string_view>

// The paper a PDF is laid out on: the one the user's locale uses, or the one asked for.
namespace core {

enum class PaperSize { A4, Letter };

// "A4" or "Letter", in any case; nullopt for anything else.
std::optional<PaperSize> PaperSizeFromName(std::string_view name);

// The locale that decides the paper, as the C library picks it: LC_ALL, then LC_PAPER,
// then LANG, the first that is set and not empty.
std::string_view PaperLocaleName(std::string_view lcAll, std::string_view lcPaper,
                                 std::string_view lang);

// The paper of a locale named language_TERRITORY[.codeset][@modifier]: Letter in the
// territories that use it (the United States, Canada, Mexico and their neighbours),
// A4 everywhere else, and for the C and POSIX locales.
PaperSize PaperSizeOfLocale(std::string_view localeName);

} // namespace core

/*
 * Checks how a paper size is chosen. A name matches A4 or Letter in any case. The deciding locale
 * is the first non-empty one of LC_ALL, LC_PAPER and LANG. A locale gives Letter only for the
 * territories listed below and A4 for every other one, including C, POSIX and an empty name.
 */
#include "core/base/paper_size.h"

#include <gtest/gtest.h>

namespace {

using core::PaperSize;

TEST(PaperSize, NamedInAnyCase) {
    EXPECT_EQ(core::PaperSizeFromName("A4"), PaperSize::A4);
    EXPECT_EQ(core::PaperSizeFromName("a4"), PaperSize::A4);
    EXPECT_EQ(core::PaperSizeFromName("LETTER"), PaperSize::Letter);
    // Only a whole, exact name matches: an empty name, another size, a longer word or a leading
    // blank each give nullopt.
    for (const char* other : {"", "A5", "Legal", "letters", " A4"})
        EXPECT_EQ(core::PaperSizeFromName(other), std::nullopt) << other;
}

TEST(PaperSize, TheLocaleThatDecidesComesFirstOfLcAllLcPaperAndLang) {
    EXPECT_EQ(core::PaperLocaleName("de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8"), "de_DE.UTF-8");
    EXPECT_EQ(core::PaperLocaleName("", "en_GB.UTF-8", "en_US.UTF-8"), "en_GB.UTF-8");
    EXPECT_EQ(core::PaperLocaleName("", "", "en_US.UTF-8"), "en_US.UTF-8");
    // With all three empty the result is empty, and PaperSizeOfLocale maps an empty locale to A4
    // in the next test.
    EXPECT_EQ(core::PaperLocaleName("", "", ""), "");
}

TEST(PaperSize, LetterOnlyWhereTheTerritoryUsesIt) {
    struct Case {
        const char* locale;
        PaperSize paper;
    };
    // The territory is compared as a whole, so en_USX is not US, while a codeset or an @modifier
    // after US, CA or MX leaves the Letter territory intact.
    const Case cases[] = {
        {"en_US.UTF-8", PaperSize::Letter},
        {"en_US", PaperSize::Letter},
        {"es_US.utf8", PaperSize::Letter},
        {"fr_CA.UTF-8", PaperSize::Letter},
        {"es_MX@euro", PaperSize::Letter},
        {"en_GB.UTF-8", PaperSize::A4},
        {"de_DE.UTF-8", PaperSize::A4},
        {"en_AU.UTF-8", PaperSize::A4},
        {"C", PaperSize::A4},
        {"C.UTF-8", PaperSize::A4},
        {"POSIX", PaperSize::A4},
        {"", PaperSize::A4},
        // The codeset and modifier are not part of the territory.
        {"en_USX.UTF-8", PaperSize::A4},
        {"sr_RS@latin", PaperSize::A4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::PaperSizeOfLocale(c.locale), c.paper) << c.locale;
}

} // namespace

/*
 * Tests how typed PCC text is read and judged. PccTenthsFromText gives tenths only for an accepted
 * value, and ClassifyPccTyping lets a box accept partial input such as a lone sign or a sign with
 * a point.
 */
#include "core/handicap/pcc_entry.h"

#include <gtest/gtest.h>

namespace {

using core::PccTyping;

TEST(PccEntry, ReadsWhatClubsPublishAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<int> tenths;
        PccTyping typing;
    };
    // Accepted values run from -1.0 to +3.0 in tenths. Empty text counts as 0, a plus sign is
    // optional, and a point may start or end the number.
    const Case cases[] = {
        {"", 0, PccTyping::Complete},
        {"0", 0, PccTyping::Complete},
        {"-1", -10, PccTyping::Complete},
        {"-1.0", -10, PccTyping::Complete},
        {"3", 30, PccTyping::Complete},
        {"+3.0", 30, PccTyping::Complete},
        {"2.5", 25, PccTyping::Complete},
        {".5", 5, PccTyping::Complete},
        {"1.", 10, PccTyping::Complete},
        {"-0.5", -5, PccTyping::Complete},
        // Incomplete: the box lets typing go on.
        {"-", std::nullopt, PccTyping::Incomplete},
        {"+", std::nullopt, PccTyping::Incomplete},
        {"-.", std::nullopt, PccTyping::Incomplete},
        // Outside -1.0 .. +3.0, finer than tenths, or not a number.
        {"3.1", std::nullopt, PccTyping::Refused},
        {"-1.1", std::nullopt, PccTyping::Refused},
        {"-2", std::nullopt, PccTyping::Refused},
        {"4", std::nullopt, PccTyping::Refused},
        {"1.25", std::nullopt, PccTyping::Refused},
        {"99999999999999999999", std::nullopt, PccTyping::Refused},
        {"1,5", std::nullopt, PccTyping::Refused},
        {"1.5.", std::nullopt, PccTyping::Refused},
        {"--1", std::nullopt, PccTyping::Refused},
        {" 1", std::nullopt, PccTyping::Refused},
        {"a", std::nullopt, PccTyping::Refused},
    };
    for (const Case& c : cases) {
        // Both functions are checked on the same text, which is quoted so that empty or space-led
        // cases show in a failure.
        EXPECT_EQ(core::PccTenthsFromText(c.text), c.tenths) << '"' << c.text << '"';
        EXPECT_EQ(core::ClassifyPccTyping(c.text), c.typing) << '"' << c.text << '"';
    }
}

} // namespace

/*
 * Checks the contrast ratio of two colours against known pairs. Also checks that text chosen for a
 * background is black or white and always reaches ReadableContrast.
 */
#include "core/app/text_contrast.h"

#include <gtest/gtest.h>

namespace {

TEST(TextContrast, RatiosOfKnownPairs) {
    struct Case {
        core::Rgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},       {{255, 255, 255}, {255, 255, 255}, 1.0},
        {{0, 0, 0}, {192, 192, 192}, 11.54},      // the dialogs' light grey
        {{255, 255, 255}, {0, 64, 0}, 12.12},     // the main window's dark green
        {{119, 119, 119}, {255, 255, 255}, 4.48}, // the grey that just fails
    };
    for (const Case& c : cases) {
        // Ratios are compared to two decimals and must not depend on argument order.
        EXPECT_NEAR(core::ContrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(core::ContrastRatio(c.a, c.b), core::ContrastRatio(c.b, c.a));
    }
}

TEST(TextContrast, TextOnABackgroundIsBlackOnLightAndWhiteOnDark) {
    struct Case {
        core::Rgb background;
        bool black;
    };
    // Pure red takes black text and pure blue takes white, though both sum to 255, so the choice
    // does not follow the plain sum of the channels.
    const Case cases[] = {{{255, 255, 255}, true}, {{192, 192, 192}, true}, {{0, 64, 0}, false},
                          {{53, 53, 53}, false},   {{255, 0, 0}, true},     {{0, 0, 255}, false}};
    for (const Case& c : cases) {
        core::Rgb text = core::ReadableTextOn(c.background);
        EXPECT_EQ(text.red, c.black ? 0 : 255);
        EXPECT_GE(core::ContrastRatio(text, c.background), core::ReadableContrast);
    }
}

} // namespace

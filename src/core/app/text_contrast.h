#pragma once

// Whether a text colour can be read on a background, by the contrast ratio of the Web
// Content Accessibility Guidelines: 1 for the same colour up to 21 for black on white;
// 4.5 is the least for normal text.
namespace core {

struct Rgb {
    int red = 0; // 0..255
    int green = 0;
    int blue = 0;
};

inline constexpr double ReadableContrast = 4.5;

// The colour's relative luminance, 0 for black to 1 for white.
double RelativeLuminance(const Rgb& colour);
double ContrastRatio(const Rgb& first, const Rgb& second);
// Black or white, whichever stands out more against the background.
Rgb ReadableTextOn(const Rgb& background);

} // namespace core

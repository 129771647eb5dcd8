/*
 * Computes relative luminance and contrast ratio from sRGB channels, and chooses black or white
 * text by the larger ratio.
 */
#include "core/app/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

// One sRGB channel, made linear.
double Linear(int channel) {
    const double c = std::clamp(channel, 0, 255) / 255.0;
    // Channels up to 0.04045 are scaled linearly; brighter ones follow the 2.4 power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const Rgb& colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(const Rgb& first, const Rgb& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The 0.05 keeps black from dividing by zero; black on white gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableTextOn(const Rgb& background) {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // On a tie, black is chosen.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

} // namespace core

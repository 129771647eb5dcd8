/*
 * Turns the texts of the handicap window's boxes into values and checks them before a round is
 * added. Empty rating or slope boxes lead first to MissingRatingQuestion; if the user goes on,
 * ApplyRatingDefaults fills only the boxes that were empty. CheckRoundEntry then returns the first
 * range failure, and CheckGrossScore the gross-score failure, each naming the box to correct.
 */
#include "core/handicap/handicap_entry.h"

#include "core/base/number_text.h"

#include <cmath>

namespace core {
float EntryScoreValue(std::string_view text) {
    return static_cast<float>(ReadNumber(text));
}

float EntryRatingValue(std::string_view text) {
    // The number is formatted with one decimal and read back, so the float holds what the text of
    // one decimal says rather than the typed digits.
    return static_cast<float>(ReadNumber(FormatNumber(ReadNumber(text), "#0.0")));
}

float WholeScore(float score) {
    // The cut is toward zero, so -3.5 gives -3.
    return std::trunc(score);
}

std::optional<double> GrossScoreValue(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // The fraction of the gross score is dropped here, before CheckGrossScore compares it with the
    // file limit.
    return std::trunc(ReadNumber(text));
}

std::string MissingRatingQuestion() {
    const std::string br = "\r\n";
    return "You have not specified a course and/or slope rating." + br + br +
           "This information can be obtained from the scorecard" + " or Golf Professional." + br +
           br +
           "Defaults will be used for Incorrect or missing ratings. This could make your "
           "handicap" +
           br + "statistics inaccurate." + br + br + "Do you wish to Continue?";
}

bool RatingsMissing(std::string_view ratingText, std::string_view slopeText) {
    // Only emptiness counts as missing. A box holding 0 is not missing and is refused later by the
    // range checks.
    return ratingText.empty() || slopeText.empty();
}

void ApplyRatingDefaults(EntryState& entry, std::string_view ratingText,
                         std::string_view slopeText) {
    // Each box is defaulted on its own; a filled box keeps its value.
    if (ratingText.empty())
        entry.EntryCourseRating = DefaultCourseRating;
    if (slopeText.empty())
        entry.EntrySlopeRating = DefaultSlopeRating;
}

std::optional<EntryRefusal> CheckRoundEntry(float score, float rating, float slope,
                                            bool nineHoles) {
    const std::string verify = " Please verify!";
    // For a nine-hole round the limits are halved: the score must be above 0 and below 100, and
    // the rating strictly between 25 and 50.
    const float holesShare = nineHoles ? 0.5f : 1.0f;
    if (score <= 0 || score >= 200 * holesShare)
        return EntryRefusal{EntryBox::Score,
                            "Your score of " + SignedText(score) +
                                " is outside the scope of this program." + verify,
                            "Invalid Score"};
    if (rating <= 50 * holesShare || rating >= 100 * holesShare)
        return EntryRefusal{EntryBox::Rating,
                            "The Rating of " + SignedText(rating) + " is invalid." + verify,
                            "Invalid Rating"};
    // A slope rounded to 79.1 .. 79.9 has always passed: only 79 and below are refused.
    if (slope <= LowestSlope - 1 || slope > HighestSlope)
        return EntryRefusal{EntryBox::Slope,
                            "The Slope Rating of " + SignedText(slope) + " is invalid." + verify,
                            "Invalid slope"};
    return std::nullopt;
}

std::optional<EntryRefusal> CheckGrossScore(std::optional<double> grossScore) {
    // This is the largest signed 16-bit integer. Both 32767 and -32767 pass, and an absent gross
    // score always passes.
    constexpr double HighestFileInteger = 32767;
    if (!grossScore || std::fabs(*grossScore) <= HighestFileInteger)
        return std::nullopt;
    return EntryRefusal{EntryBox::GrossScore,
                        "Your score of " + SignedText(*grossScore) +
                            " is outside the scope of this program. Please verify!",
                        "Invalid Score"};
}

} // namespace core

#pragma once

#include "core/base/entry_date.h"
#include "core/handicap/slope.h"
#include "core/state.h"

#include <optional>
#include <string>
#include <string_view>

// Reading and checking what is typed into the handicap window before a round is added.
namespace core {

// The value the adjusted-score box stands for.
float EntryScoreValue(std::string_view text);
// The rating and slope boxes hold their value rounded to one decimal.
float EntryRatingValue(std::string_view text);

// The adjusted score as it is checked and stored: the fraction dropped, toward zero
// (85.7 -> 85).
float WholeScore(float score);
// A tournament round's gross score, the fraction dropped; nothing when the box is empty.
std::optional<double> GrossScoreValue(std::string_view text);

// The course-rating and slope defaults used when a box is left empty.
inline constexpr float DefaultCourseRating = 72.0f;
inline constexpr float DefaultSlopeRating = StandardSlope;
// An empty rating or slope box asks whether to go on with the defaults; going on puts
// the default in place of each empty box.
bool RatingsMissing(std::string_view ratingText, std::string_view slopeText);
void ApplyRatingDefaults(EntryState& entry, std::string_view ratingText,
                         std::string_view slopeText);
std::string MissingRatingQuestion();
inline constexpr const char* MissingRatingTitle = "Course or slope rating missing!";

// The first range check a round fails: score 1..199, rating strictly between 50 and
// 100, slope 80..150. A nine-hole round has the score and rating of its nine: score
// 1..99, rating strictly between 25 and 50; the slope is checked alike.
enum class EntryBox { Score, Rating, Slope, GrossScore };
struct EntryRefusal {
    EntryBox box;
    std::string message;
    std::string title;
};
std::optional<EntryRefusal> CheckRoundEntry(float score, float rating, float slope,
                                            bool nineHoles = false);

// A tournament round's gross score is not checked for golf, only refused when its
// differential could not be stored: beyond what the file's integer fields hold.
std::optional<EntryRefusal> CheckGrossScore(std::optional<double> grossScore);

} // namespace core

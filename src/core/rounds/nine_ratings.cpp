/*
 * Prefills, checks, writes and reads the ratings of the two nines, which are kept as one journal
 * row of five comma-separated fields: the title "nines", then front rating, front slope, back
 * rating and back slope. Writing and parsing use that same field order. A parsed row goes through
 * the same check as ratings typed in, so a row that reads as numbers but is out of range is still
 * refused.
 */
#include "core/rounds/nine_ratings.h"

#include "core/base/delimited_text.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_entry.h"
#include "core/handicap/whs_index.h"

#include <charconv>
#include <cmath>

namespace core {
namespace {

constexpr std::string_view RowTitle = "nines";
constexpr size_t RowFields = 5;

// The whole text must be one fixed-notation number. "35.5" passes, while "35.5x", "3e1" and "" are
// refused, and infinities and NaN fail the isfinite test.
std::optional<float> PlainNumber(std::string_view text) {
    float value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A nine's ratings are checked as a nine-hole round of the handicap window is.
std::string NineProblem(std::string_view nine, const NineHoleRating& rating) {
    // Each nine is checked by CheckRoundEntry with a score of 40 and the nine-hole flag set. A
    // refusal comes back prefixed with the nine's name, for example "Front 9: " and its message.
    const float someScore = 40;
    if (std::optional<EntryRefusal> refusal =
            CheckRoundEntry(someScore, rating.rating, rating.slope, true))
        return std::string(nine) + ": " + refusal->message;
    return {};
}

} // namespace

NineHoleRatings PrefilledNineRatings(const CourseState& course) {
    // The rating in tenths goes through RoundHalfUp with 2 and is divided by 10 to become a rating
    // again. Both nines get that rating and the course's slope.
    const float half = static_cast<float>(RoundHalfUp(ToTenths(course.CourseRating), 2)) / 10.0f;
    const NineHoleRating nine{half, course.CourseSlope};
    return {nine, nine};
}

std::string NineRatingsProblem(const NineHoleRatings& ratings) {
    // The front nine is checked first, and only the first problem found is returned.
    if (std::string problem = NineProblem("Front 9", ratings.front); !problem.empty())
        return problem;
    return NineProblem("Back 9", ratings.back);
}

std::string NineRatingsRow(const NineHoleRatings& r) {
    return std::string(RowTitle) + "," + PlainText(r.front.rating) + "," +
           PlainText(r.front.slope) + "," + PlainText(r.back.rating) + "," +
           PlainText(r.back.slope);
}

bool IsNineRatingsRow(std::string_view row) {
    // substr stops at the row's end, so a row shorter than the prefix simply fails to match.
    // "nines,35" matches, while "nines" and "ninesx" do not.
    return row.substr(0, RowTitle.size() + 1) == std::string(RowTitle) + ",";
}

std::optional<NineHoleRatings> ParseNineRatingsRow(std::string_view row, std::string* problem) {
    // The reason is stored only when the caller passed somewhere to keep it; the result is empty
    // either way.
    auto refuse = [&](std::string why) -> std::optional<NineHoleRatings> {
        if (problem)
            *problem = std::move(why);
        return std::nullopt;
    };
    const std::vector<std::string_view> fields = SplitFields(row);
    // The field count and the title are both checked, so a row with another title but five fields
    // is refused.
    if (fields.size() != RowFields || fields[0] != RowTitle)
        return refuse("the ratings of the nines need " + std::to_string(RowFields) + " fields");
    std::optional<float> values[4];
    for (size_t i = 0; i < 4; ++i)
        if (!(values[i] = PlainNumber(fields[i + 1])))
            return refuse("the ratings of the nines are not numbers");
    // The values are read back in the order NineRatingsRow writes them.
    NineHoleRatings ratings{{*values[0], *values[1]}, {*values[2], *values[3]}};
    if (std::string why = NineRatingsProblem(ratings); !why.empty())
        return refuse(why);
    return ratings;
}

} // namespace core

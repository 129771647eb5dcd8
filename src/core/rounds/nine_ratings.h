#pragma once

#include "core/entry/round_folding.h"
#include "core/files/course_state.h"

#include <optional>
#include <string>
#include <string_view>

// The course rating and slope of each nine of a course, which the WHS differential of a
// nine-hole round needs. The course file has no room for them: they are kept as one
// record of the course's round journal.
namespace core {

struct NineHoleRating {
    float rating = 0;
    float slope = 0;

    friend bool operator==(const NineHoleRating&, const NineHoleRating&) = default;
};

struct NineHoleRatings {
    NineHoleRating front;
    NineHoleRating back;

    // The rating of the nine a round was played on; the front's for an 18-hole round.
    const NineHoleRating& of(RoundHoles holes) const {
        return holes == RoundHoles::Back ? back : front;
    }

    friend bool operator==(const NineHoleRatings&, const NineHoleRatings&) = default;
};

// What the boxes start with before a nine has been rated: half the 18-hole rating (to a
// tenth, a half upward) and the 18-hole slope, for both nines.
NineHoleRatings PrefilledNineRatings(const CourseState& course);

// Why a nine's rating or slope cannot be kept (the checks of a nine-hole handicap round);
// empty when both nines can.
std::string NineRatingsProblem(const NineHoleRatings& ratings);

// The journal's record: "nines,<front rating>,<front slope>,<back rating>,<back slope>".
std::string NineRatingsRow(const NineHoleRatings& ratings);
bool IsNineRatingsRow(std::string_view row);
// The ratings of a record, or why it is not one.
std::optional<NineHoleRatings> ParseNineRatingsRow(std::string_view row, std::string* problem);

} // namespace core

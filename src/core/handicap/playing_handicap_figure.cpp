#include "core/handicap/playing_handicap_figure.h"

namespace core {

std::string WhsPlayingHandicapText(const WhsHistory& history,
                                   const std::optional<WhsCourse>& course, WhsFormat format) {
    if (!course || !history.indexTenths)
        return "N/A";
    // The allowance applies to the course handicap as calculated, not to its rounding.
    ExactFraction courseHandicap = UnroundedCourseHandicap(
        *history.indexTenths, course->slopeTenths, course->ratingTenths, course->par);
    int playing = WhsPlayingHandicap(courseHandicap, format);
    return playing < 0 ? "+" + std::to_string(-playing) : std::to_string(playing);
}

} // namespace core

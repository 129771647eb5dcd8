/*
 * Tests the text shown for a playing handicap. A plus handicap is written with a + sign, and N/A
 * appears when there is no index or no course.
 */
#include "core/handicap/playing_handicap_figure.h"

#include <gtest/gtest.h>

namespace {

using core::WhsFormat;

// A history with only the index set, which is all the text needs here.
core::WhsHistory WithIndex(std::optional<int> indexTenths) {
    core::WhsHistory history;
    history.indexTenths = indexTenths;
    return history;
}

TEST(WhsPlayingHandicapText, ShowsTheFormatsHandicapOrWhyThereIsNone) {
    const core::WhsCourse course{722, 1130, 72}; // 0.2 over par
    // A rating of 71.8 on par 72, 0.2 under, so the -4.3 index reaches -4.5.
    const core::WhsCourse plusCourse{718, 1130, 72};
    struct Case {
        const char* what;
        std::optional<int> index;
        std::optional<core::WhsCourse> course;
        WhsFormat format;
        const char* shown;
    };
    const Case cases[] = {
        // 5.3 + 0.2 = 5.5 as calculated: 5.225 after 95 %, where a rounded 6 would give 6.
        {"stroke play", 53, course, WhsFormat::IndividualStrokePlay, "5"},
        {"match play keeps the whole handicap", 53, course, WhsFormat::IndividualMatchPlay, "6"},
        // -4.3 - 0.2 = -4.5: -3.825 after 85 %, written as a plus handicap.
        {"plus handicap", -43, plusCourse, WhsFormat::FourBallStrokePlay, "+4"},
        {"no index yet", std::nullopt, course, WhsFormat::Stableford, "N/A"},
        {"no course", 53, std::nullopt, WhsFormat::Stableford, "N/A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::WhsPlayingHandicapText(WithIndex(c.index), c.course, c.format), c.shown)
            << c.what;
}

} // namespace

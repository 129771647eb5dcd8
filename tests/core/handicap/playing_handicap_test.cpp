#include "core/handicap/playing_handicap.h"
#include "core/handicap/slope_converter.h"
#include "core/handicap/whs_index.h"
#include "core/handicap/whs_nine.h"

#include <gtest/gtest.h>

namespace {

using core::WhsFormat;

TEST(WhsPlayingHandicap, TheAllowanceComesBeforeTheRounding) {
    struct Case {
        const char* what;
        WhsFormat format;
        bool nine;
        int index;
        int slope;
        int rating;
        int par;
        int courseHandicap; // rounded, as net double bogey takes it
        int playing;
    };
    // Every course handicap here is a half as calculated; rounded first, each playing
    // handicap but those of match play would come out one higher.
    const Case cases[] = {
        // 5.3 + 0.2 = 5.5: 5.225 (6 x 95 % = 5.7).
        {"individual stroke play", WhsFormat::IndividualStrokePlay, false, 53, 1130, 722, 72, 6, 5},
        // 11.3 x 125 / 113 - 4.0 = 8.5: 7.225 (9 x 85 % = 7.65).
        {"four-ball stroke play", WhsFormat::FourBallStrokePlay, false, 113, 1250, 680, 72, 9, 7},
        // A plus 4.5: -3.825 (-4 x 85 % = -3.4).
        {"four-ball stroke play, plus", WhsFormat::FourBallStrokePlay, false, -43, 1130, 718, 72,
         -4, -4},
        // 11.5 and a plus 1.5 go upward.
        {"individual match play", WhsFormat::IndividualMatchPlay, false, 113, 1130, 722, 72, 12,
         12},
        {"individual match play, plus", WhsFormat::IndividualMatchPlay, false, -13, 1130, 718, 72,
         -1, -1},
        // 12.5 - 2.0 = 10.5: 9.45 (11 x 90 % = 9.9).
        {"four-ball match play", WhsFormat::FourBallMatchPlay, false, 113, 1250, 700, 72, 11, 9},
        // 4.5: 4.275 (5 x 95 % = 4.75).
        {"Stableford", WhsFormat::Stableford, false, 43, 1130, 722, 72, 5, 4},
        // 2.5: 2.375 (3 x 95 % = 2.85).
        {"par/bogey", WhsFormat::ParBogey, false, 20, 1130, 725, 72, 3, 2},
        // A nine: 20.0 / 2 + 0.5 = 10.5: 9.45.
        {"four-ball match play on a nine", WhsFormat::FourBallMatchPlay, true, 200, 1130, 365, 36,
         11, 9},
    };
    for (const Case& c : cases) {
        core::ExactFraction courseHandicap =
            c.nine ? core::UnroundedNineHoleCourseHandicap(c.index, c.slope, c.rating, c.par)
                   : core::UnroundedCourseHandicap(c.index, c.slope, c.rating, c.par);
        int rounded = c.nine ? core::WhsNineHoleCourseHandicap(c.index, c.slope, c.rating, c.par)
                             : core::WhsCourseHandicap(c.index, c.slope, c.rating, c.par);
        EXPECT_EQ(rounded, c.courseHandicap) << c.what;
        EXPECT_EQ(core::WhsPlayingHandicap(courseHandicap, c.format), c.playing) << c.what;
    }
}

TEST(WhsPlayingHandicap, EveryFormatHasTheRulesAllowance) {
    std::vector<std::pair<std::string_view, int>> listed;
    for (const core::WhsFormatAllowance& f : core::WhsFormats) {
        listed.emplace_back(f.name, f.percent);
        EXPECT_EQ(core::AllowancePercent(f.format), f.percent) << f.name;
    }
    EXPECT_EQ(listed, (std::vector<std::pair<std::string_view, int>>{
                          {"Individual stroke play", 95},
                          {"Four-ball stroke play", 85},
                          {"Individual match play", 100},
                          {"Four-ball match play", 90},
                          {"Stableford", 95},
                          {"Par/bogey", 95},
                      }));
}

TEST(WhsPlayingHandicap, OnTheSlopeIndexConverter) {
    struct Case {
        const char* index;
        const char* slope;
        WhsFormat format;
        const char* playing;
    };
    const Case cases[] = {
        // 12.5 exactly: the converter's course handicap is 12 (a half to even); the playing
        // handicap of match play is 13, a half upward.
        {"12.5", "113", WhsFormat::IndividualMatchPlay, " 13"},
        {"12.5", "113", WhsFormat::IndividualStrokePlay, " 12"}, // 11.875
        // 11.3 x 125 / 113 = 12.5 exactly, 90 %: 11.25.
        {"11.3", "125", WhsFormat::FourBallMatchPlay, " 11"},
        // 11.3 x 131 / 113 = 13.1, 85 %: 11.135.
        {"11.3", "131", WhsFormat::FourBallStrokePlay, " 11"},
        // A plus index typed with a minus sign: -1.5 goes up to -1.
        {"-1.5", "113", WhsFormat::IndividualMatchPlay, "-1"},
        // Finer than tenths: 12.35 x 90 % = 11.115.
        {"12.35", "113", WhsFormat::FourBallMatchPlay, " 11"},
        {"", "113", WhsFormat::IndividualStrokePlay, " 0"},
        {"abc", "120", WhsFormat::Stableford, " 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ConvertedPlayingHandicapText(c.index, c.slope, c.format), c.playing)
            << c.index << " on " << c.slope;
    EXPECT_EQ(core::ConvertedHandicapText("12.5", "113"), " 12");
}

} // namespace

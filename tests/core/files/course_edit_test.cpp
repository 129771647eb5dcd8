/*
 * Tests the checks made on a course edited in the course window, and the session that tracks
 * unsaved edits. CheckEditedCourse returns the first value the course file cannot hold, as a box
 * and a hole number, and CourseEditRefusalMessage and CourseEditRefusalTitle turn that refusal,
 * plus the text typed, into the message shown. CourseEditSession keeps the course as opened or as
 * last saved, reports whether the current course differs from it, and restores it.
 */
#include "core/files/course_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// A complete, valid course: eighteen 400-yard par 4s with handicaps 1 to 18, indexed from hole 1.
core::CourseState EditedCourse() {
    core::CourseState c;
    c.CourseRating = 70.5f;
    c.CourseSlope = 125;
    for (int h = 1; h <= 18; ++h) {
        c.HolePar[h] = 4;
        c.HoleHandicap[h] = h;
        c.HoleYards[h] = 400;
    }
    return c;
}

TEST(CourseEdit, RefusesWhatTheFileCannotHoldInTheWindowsOrder) {
    static constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        void (*change)(core::CourseState&);
        std::optional<core::CourseEditBox> refused;
        int hole;
    };
    const Case cases[] = {
        {"a whole course", [](core::CourseState&) {}, std::nullopt, 0},
        {"the limits of a 16-bit field",
         [](core::CourseState& c) {
             // Values exactly at the 16-bit signed bounds, and ratings of ±9999.9, are still
             // accepted.
             c.HolePar[3] = 32767;
             c.HoleHandicap[4] = -32768;
             c.CourseRating = -9999.9f;
             c.CourseSlope = 9999.9f;
         },
         std::nullopt, 0},
        {"par 32768", [](core::CourseState& c) { c.HolePar[7] = 32768; }, core::CourseEditBox::Par,
         7},
        {"hole handicap -32769", [](core::CourseState& c) { c.HoleHandicap[12] = -32769; },
         core::CourseEditBox::Handicap, 12},
        {"rating inf", [](core::CourseState& c) { c.CourseRating = inf; },
         core::CourseEditBox::Rating, 0},
        {"slope nan", [](core::CourseState& c) { c.CourseSlope = std::nanf(""); },
         core::CourseEditBox::Slope, 0},
        {"slope 10000", [](core::CourseState& c) { c.CourseSlope = 10000; },
         core::CourseEditBox::Slope, 0},
        {"rating -10000", [](core::CourseState& c) { c.CourseRating = -10000; },
         core::CourseEditBox::Rating, 0},
        // The yardage of any hole comes first, then the holes in order, then the ratings.
        {"yards before par",
         [](core::CourseState& c) {
             // Hole 2's par comes before hole 9 in hole order, yet the yardage is reported first.
             c.HolePar[2] = 40000;
             c.HoleYards[9] = 1000;
         },
         core::CourseEditBox::Yards, 9},
        {"par before rating",
         [](core::CourseState& c) {
             // Both values are bad, and the par of hole 18 is reported ahead of the rating.
             c.CourseRating = inf;
             c.HolePar[18] = std::numeric_limits<int>::max();
         },
         core::CourseEditBox::Par, 18},
    };
    for (const Case& k : cases) {
        core::CourseState c = EditedCourse();
        k.change(c);
        std::optional<core::CourseEditRefusal> refusal = core::CheckEditedCourse(c);
        // Asserting on presence first means the dereference below runs only when a refusal is
        // expected.
        ASSERT_EQ(refusal.has_value(), k.refused.has_value()) << k.what;
        if (refusal) {
            EXPECT_EQ(refusal->box, *k.refused) << k.what;
            // Refusals of the rating and slope carry hole 0.
            EXPECT_EQ(refusal->hole, k.hole) << k.what;
        }
    }
}

TEST(CourseEdit, MessagesNameTheBoxAndQuoteWhatWasTyped) {
    // The yardage message names the hole but does not quote the text typed.
    EXPECT_EQ(core::CourseEditRefusalMessage({core::CourseEditBox::Yards, 7}, " 1000"),
              "The yardage entered for Hole # 7 is incorrect.");
    EXPECT_EQ(core::CourseEditRefusalTitle({core::CourseEditBox::Yards, 7}), "Incorrect Yardage");
    // The typed text is quoted without its leading blank, and the allowed range is stated.
    EXPECT_EQ(core::CourseEditRefusalMessage({core::CourseEditBox::Par, 11}, " 99999"),
              "The par entered for Hole # 11, \"99999\", cannot be stored. A par must be a whole "
              "number from -32768 to 32767.");
    // A long text is cut, never inside a character.
    EXPECT_EQ(core::CourseEditRefusalMessage({core::CourseEditBox::Rating, 0},
                                             std::string(39, '9') + "\xC3\xA9" + "99"),
              "The Course Rating entered, \"" + std::string(39, '9') +
                  "...\", cannot be stored. A course rating must be a number below 10000.");
    // Each box has its own title.
    EXPECT_EQ(core::CourseEditRefusalTitle({core::CourseEditBox::Slope, 0}),
              "Incorrect Slope Rating");
}

} // namespace

namespace {

TEST(CourseEditSession, EveryFieldOfTheWindowIsAnEditAndRestoringUndoesIt) {
    const core::CourseState opened = EditedCourse();
    // Built once and reused, so restore must bring the course back to the opened state every time.
    core::CourseEditSession session(opened);
    struct Case {
        const char* what;
        void (*change)(core::CourseState&);
    };
    const Case cases[] = {
        {"par", [](core::CourseState& c) { c.HolePar[18] = 5; }},
        {"yards", [](core::CourseState& c) { c.HoleYards[1] = 401; }},
        {"hole handicap", [](core::CourseState& c) { c.HoleHandicap[9] = 10; }},
        {"rating", [](core::CourseState& c) { c.CourseRating = 70.6f; }},
        {"slope", [](core::CourseState& c) { c.CourseSlope = 126; }},
        {"player", [](core::CourseState& c) { c.PlayerName = "Pat"; }},
        {"course", [](core::CourseState& c) { c.CourseName = "Links"; }},
        {"tee", [](core::CourseState& c) { c.TeeName = "Yellow"; }},
    };
    for (const Case& c : cases) {
        core::CourseState course = opened;
        EXPECT_FALSE(session.hasUnsavedEdits(course)) << c.what;
        c.change(course);
        EXPECT_TRUE(session.hasUnsavedEdits(course)) << c.what;
        // restore undoes the single change, and the tee name shows the other fields are untouched.
        session.restore(course);
        EXPECT_FALSE(session.hasUnsavedEdits(course)) << c.what;
        EXPECT_EQ(course.TeeName, opened.TeeName) << c.what;
    }
}

TEST(CourseEditSession, ASavedEditIsWhatCancelGoesBackTo) {
    core::CourseState course = EditedCourse();
    course.TeeName = "White";
    core::CourseEditSession session(course);
    course.TeeName = "Yellow";
    // The save recounts the length classes and may fold the rounds again.
    course.LengthClassHoles[4] = 18;
    course.GamesRecorded = 3;
    // saved moves the restore point to the course as saved, fields the window does not edit
    // included.
    session.saved(course);
    EXPECT_FALSE(session.hasUnsavedEdits(course));

    course.TeeName = "Blue";
    course.GamesRecorded = 7; // not the window's to undo, but restored with the rest
    session.restore(course);
    EXPECT_EQ(course.TeeName, "Yellow");
    EXPECT_EQ(course.LengthClassHoles[4], 18);
    // The values from the save come back, not those from when the session was built.
    EXPECT_EQ(course.GamesRecorded, 3);
}

} // namespace

#include "core/base/day_number.h"
#include "core/base/entry_date.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double Today = core::DayNumberFromDate(1996, 3, 5);

// The date box of the score-entry and the handicap window.
TEST(EntryDate, ReadsMonthDayYear) {
    struct Case {
        const char* text;
        bool valid;
        double day;
    };
    const Case cases[] = {
        {"02/29/1996", true, core::DayNumberFromDate(1996, 2, 29)},
        {"02/31/1996", true, core::DayNumberFromDate(1996, 3, 2)}, // runs on into March
        {"02/31/1997", true, core::DayNumberFromDate(1997, 3, 3)},
        {"04/08/1996", true, 35163},
        {"02-29-1996", true, core::DayNumberFromDate(1996, 2, 29)}, // separators unchecked
        {"01-15-1997", true, core::DayNumberFromDate(1997, 1, 15)},
        {"01/01/1753", true, core::DayNumberFromDate(1753, 1, 1)},
        {"12/31/2078", true, core::DayNumberFromDate(2078, 12, 31)},
        {" 1/05/1996", true, core::DayNumberFromDate(1996, 1, 5)}, // blanks around a part
        {"1 /05/1996", true, core::DayNumberFromDate(1996, 1, 5)},
        {"13/01/1996", false, 0},
        {"13/01/1997", false, 0},
        {"00/10/1996", false, 0},
        {"12/32/1996", false, 0},
        {"12/00/1996", false, 0},
        {"01/01/1752", false, 0},
        {"01/01/2079", false, 0},
        {"ab/cd/efgh", false, 0},
        {"ab/01/1997", false, 0},
        {"01/01/19x7", false, 0},
        {"  /01/1997", false, 0},
        // A part is digits: neither a sign, nor a point, nor what follows a number counts.
        {"1./02/2020", false, 0},
        {"+1/02/2020", false, 0},
        {"1a/02/2020", false, 0},
        {"01/02/2e03", false, 0},
        // Any other length stands for today, without a word.
        {"1/5/1996", true, Today},
        {"1/1/97", true, Today},
        {"", true, Today},
        {"02/29/19967", true, Today},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        core::EntryDateReading reading = core::ReadEntryDate(c.text, Today);
        EXPECT_EQ(reading.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(reading.dayNumber, c.day);
        }
    }
    EXPECT_EQ(core::InvalidDateMessage("13/01/1997"),
              "13/01/1997 is not a valid Date. Should be in the form  mm/dd/yyyy");
}

TEST(EntryDate, ShowsTodayUntilADateIsEntered) {
    const double entered = core::DayNumberFromDate(1997, 1, 15);
    EXPECT_EQ(core::EntryDateText(entered, Today), "01/15/1997");
    EXPECT_EQ(core::EntryDateText(1, Today), "12/31/1899");
    for (double unset : {0.0, -3.0, std::nan("")}) {
        SCOPED_TRACE(unset);
        EXPECT_EQ(core::EntryDateText(unset, Today), "03/05/1996");
    }
    // What the box shows reads back as the same day.
    EXPECT_EQ(core::ReadEntryDate(core::EntryDateText(entered, Today), Today).dayNumber, entered);
}

TEST(EntryDate, CountsCharactersNotBytes) {
    // Ten characters, one of them outside ASCII: checked, and refused for its month.
    EXPECT_FALSE(core::ReadEntryDate("\xc3\xa9"
                                     "2/29/1996",
                                     Today)
                     .valid);
    // Nine characters in ten bytes: today.
    core::EntryDateReading nine = core::ReadEntryDate("\xc3\xa9/29/1996", Today);
    EXPECT_TRUE(nine.valid);
    EXPECT_EQ(nine.dayNumber, Today);
    // Separators outside ASCII are still one character each.
    core::EntryDateReading dotted = core::ReadEntryDate("01\xC2\xB7"
                                                        "15\xC2\xB7"
                                                        "1997",
                                                        Today);
    EXPECT_TRUE(dotted.valid);
    EXPECT_EQ(dotted.dayNumber, core::DayNumberFromDate(1997, 1, 15));
}

} // namespace

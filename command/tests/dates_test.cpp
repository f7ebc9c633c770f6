// Date arguments: the two written forms and nothing else, real days only
// (the Gregorian leap rule, checked against the standard library's).

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "command/dates.hpp"

namespace {

using namespace std::chrono;

TEST(Dates, ReadTheTwoFormsOnly)
{
    struct Case {
        int line;
        const char* text;
        bool form;
        int year = 0, month = 0, day = 0;
    };
    const Case cases[] = {
        {__LINE__, "2033-12-22", true, 2033, 12, 22},
        {__LINE__, "2033/12/22", true, 2033, 12, 22},
        {__LINE__, "0999-01-01", true, 999, 1, 1},
        {__LINE__, "2021-02-30", true, 2021, 2, 30},  // the form holds; the day is checked apart
        {__LINE__, "2033-12/22", false},
        {__LINE__, "2033.12.22", false},
        {__LINE__, "2033-1-22", false},
        {__LINE__, "2033-12-2", false},
        {__LINE__, "20331222", false},
        {__LINE__, "2033-12-22 ", false},
        {__LINE__, " 2033-12-22", false},
        {__LINE__, "+033-12-22", false},
        {__LINE__, "2033-+2-22", false},
        {__LINE__, "２０３３-12-22", false},  // full-width digits
        {__LINE__, "", false},
    };
    for (const Case& c : cases) {
        // The case in each message, not SCOPED_TRACE (see rokuyo_add_gtest).
        const std::string where = "case of line " + std::to_string(c.line) + ": '" + c.text + "'";
        const auto fields = command::dateFieldsOf(c.text);
        ASSERT_EQ(fields.has_value(), c.form) << where;
        if (!fields) continue;
        EXPECT_EQ(fields->year, c.year) << where;
        EXPECT_EQ(fields->month, c.month) << where;
        EXPECT_EQ(fields->day, c.day) << where;
    }
}

TEST(Dates, TakeRealDaysOnlyAndWriteThemBack)
{
    // Every day field of every month of four centuries, against <chrono>'s
    // own calendar: 1900 and 2100 are no leap years, 2000 is one.
    int realDays = 0;
    for (int year = 1900; year <= 2299; ++year)
        for (int month = 0; month <= 13; ++month)
            for (int day = 0; day <= 32; ++day) {
                const auto date = command::realDateOf({year, month, day});
                const bool real = month >= 1 && month <= 12 && day >= 1 &&
                                  day <= static_cast<int>(unsigned{(std::chrono::year{year} / month / last).day()});
                ASSERT_EQ(date.has_value(), real) << year << "-" << month << "-" << day;
                if (!date) continue;
                ++realDays;
                const auto text = command::isoDateText(*date);
                const auto back = command::dateFieldsOf({text.data(), text.size()});
                ASSERT_TRUE(back && back->year == year && back->month == month && back->day == day)
                    << std::string(text.data(), text.size());
            }
    EXPECT_EQ(realDays, 146097);  // the days of 400 Gregorian years
    EXPECT_FALSE(command::realDateOf({2100, 2, 29}));
    EXPECT_TRUE(command::realDateOf({2000, 2, 29}));
    const auto basic = command::basicDateText(2033y / December / 22);
    EXPECT_EQ(std::string(basic.data(), basic.size()), "20331222");
}

}  // namespace

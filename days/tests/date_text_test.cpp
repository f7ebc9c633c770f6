// Dates as text: the written forms each reader takes and nothing else, real
// days only (the Gregorian leap rule, checked against the standard
// library's), and every day of years 0 to 9999 written and read back.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "days/date_text.hpp"
#include "days/small_number.hpp"

namespace {

using namespace std::chrono_literals;
using std::chrono::December;
using std::chrono::January;
using std::chrono::last;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;
using days::DateSeparators;

TEST(DateText, ReadTheWrittenFormsOnly)
{
    struct Case {
        int line;
        const char* text;
        bool dashOnly;     // read by a dash-only reader
        bool dashOrSlash;  // read by a reader that takes "/" too
        int year = 0, month = 0, day = 0;
    };
    const Case cases[] = {
        {__LINE__, "2033-12-22", true, true, 2033, 12, 22},
        {__LINE__, "2033/12/22", false, true, 2033, 12, 22},
        {__LINE__, "0999-01-01", true, true, 999, 1, 1},
        {__LINE__, "0000-00-00", true, true, 0, 0, 0},
        {__LINE__, "2021-02-30", true, true, 2021, 2, 30},  // the form holds; the day is checked apart
        {__LINE__, "2033-12/22", false, false},
        {__LINE__, "2033/12-22", false, false},
        {__LINE__, "2033.12.22", false, false},
        {__LINE__, "2033-1-22", false, false},
        {__LINE__, "2033-12-2", false, false},
        {__LINE__, "20331222", false, false},
        {__LINE__, "2033-12-22 ", false, false},
        {__LINE__, " 2033-12-22", false, false},
        {__LINE__, "+033-12-22", false, false},
        {__LINE__, "2033-+2-22", false, false},
        {__LINE__, "2033-12-2:", false, false},  // the byte after '9'
        {__LINE__, "2033-12-2/", false, false},  // the byte before '0'
        {__LINE__, "２０３３-12-22", false, false},  // full-width digits
        {__LINE__, "", false, false},
    };
    for (const Case& c : cases) {
        for (const DateSeparators separators : {DateSeparators::dashOnly, DateSeparators::dashOrSlash}) {
            const bool read = separators == DateSeparators::dashOnly ? c.dashOnly : c.dashOrSlash;
            // The case in each message, not SCOPED_TRACE (see rokuyo_add_gtest).
            const std::string where =
                (testing::Message() << "line " << c.line << ": '" << c.text << "'"
                                    << (separators == DateSeparators::dashOnly ? " dash only" : " or slash") << ": ")
                    .GetString();
            const auto fields = days::dateFieldsOf(c.text, separators);
            ASSERT_EQ(fields.has_value(), read) << where;
            if (!fields) continue;
            EXPECT_EQ(fields->year, c.year) << where;
            EXPECT_EQ(fields->month, c.month) << where;
            EXPECT_EQ(fields->day, c.day) << where;
        }
    }
}

TEST(DateText, TakeRealDaysOnly)
{
    // Every day field of every month of four centuries, against <chrono>'s
    // own calendar: 1900 and 2100 are no leap years, 2000 is one.
    int realDays = 0;
    for (int year = 1900; year <= 2299; ++year)
        for (int month = 0; month <= 13; ++month)
            for (int day = 0; day <= 32; ++day) {
                const auto date = days::realDateOf({year, month, day});
                const bool real = month >= 1 && month <= 12 && day >= 1 &&
                                  day <= static_cast<int>(unsigned{(std::chrono::year{year} / month / last).day()});
                ASSERT_EQ(date.has_value(), real) << year << "-" << month << "-" << day;
                realDays += real;
            }
    EXPECT_EQ(realDays, 146097);  // the days of 400 Gregorian years
    EXPECT_FALSE(days::realDateOf({2100, 2, 29}));
    EXPECT_TRUE(days::realDateOf({2000, 2, 29}));
    EXPECT_TRUE(days::realDateOf({0, 2, 29}));  // year 0 is a leap year, and real
}

TEST(DateText, WriteEveryDayOfTheFourDigitYearsAndReadItBack)
{
    // The text of each day against digits written another way, then read
    // back to the same day: consecutive days, so a carry into the month or
    // the year that went wrong shows at its first day.
    const sys_days firstDay{year{0} / January / 1};
    const sys_days lastDay{year{9999} / December / 31};
    for (sys_days day = firstDay; day <= lastDay; day += std::chrono::days{1}) {
        const year_month_day date{day};
        char expected[32];
        std::snprintf(expected, sizeof expected, "%04d-%02u-%02u", int{date.year()}, unsigned{date.month()},
                      unsigned{date.day()});
        const auto text = days::isoDateText(date);
        ASSERT_EQ(std::string(text.data(), text.size()), expected);
        const auto fields = days::dateFieldsOf({text.data(), text.size()});
        ASSERT_TRUE(fields) << expected;
        ASSERT_EQ(days::realDateOf(*fields), date) << expected;
    }
    const auto basic = days::basicDateText(2033y / December / 22);
    EXPECT_EQ(std::string(basic.data(), basic.size()), "20331222");
    std::string appended = "on ";
    days::appendIsoDate(appended, 1900y / January / 1);
    EXPECT_EQ(appended, "on 1900-01-01");
}

TEST(SmallNumber, ReadsOneToItsDigitsOfDecimalDigits)
{
    struct Case {
        int line;
        const char* text;
        std::size_t digits;
        std::optional<int> value;
    };
    const Case cases[] = {
        {__LINE__, "0", 4, 0},
        {__LINE__, "2033", 4, 2033},
        {__LINE__, "0007", 4, 7},  // leading zeros count as digits
        {__LINE__, "9999", 4, 9999},
        {__LINE__, "10000", 4, std::nullopt},
        {__LINE__, "00001", 4, std::nullopt},
        {__LINE__, "12", 2, 12},
        {__LINE__, "123", 2, std::nullopt},
        {__LINE__, "", 4, std::nullopt},
        {__LINE__, "-1", 4, std::nullopt},
        {__LINE__, "+1", 4, std::nullopt},
        {__LINE__, " 1", 4, std::nullopt},
        {__LINE__, "1 ", 4, std::nullopt},
        {__LINE__, "1a", 4, std::nullopt},
        {__LINE__, "１", 4, std::nullopt},  // a full-width digit, three bytes
    };
    for (const Case& c : cases) {
        // The case in each message, not SCOPED_TRACE (see rokuyo_add_gtest).
        const std::string where = (testing::Message() << "line " << c.line << ": '" << c.text << "': ").GetString();
        EXPECT_EQ(days::smallNumberOf(c.text, c.digits), c.value) << where;
    }
}

}  // namespace

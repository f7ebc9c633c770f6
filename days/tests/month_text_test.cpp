// The month model and the month as text, against an oracle of their own:
// the weekday by Sakamoto's rule and a grid of 9-column cells filled row by
// row, over every month of the four-digit years.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "days/calendar_month.hpp"
#include "days/month_text.hpp"

namespace {

using namespace std::chrono_literals;
using std::chrono::February;
using std::chrono::January;
using std::chrono::November;
using std::chrono::December;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month;
using std::chrono::year_month_day;

// Sunday 0 to Saturday 6, by Sakamoto's rule (not <chrono>'s).
int weekdayOf(int y, int m, int d)
{
    static constexpr int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + offsets[m - 1] + d) % 7;
}

int daysIn(int y, int m)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : lengths[m - 1];
}

// A name for some days and none for others, so that blank cells fall at
// the ends of lines and inside them: days whose number is a multiple of 5
// have none.
const std::array<std::string, 6> names{"先勝", "友引", "先負", "仏滅", "大安", "赤口"};
std::optional<std::string> testName(int dayOfMonth)
{
    if (dayOfMonth % 5 == 0) return std::nullopt;
    return names[static_cast<std::size_t>(dayOfMonth % 6)];
}

std::string expectedText(int y, int m)
{
    static constexpr const char* monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
    std::string text = std::string(monthNames[m - 1]) + " " + std::to_string(y) + "\n" +
                       "    Sun      Mon      Tue      Wed      Thu      Fri      Sat\n";
    std::array<std::array<std::string, 7>, 6> cells{};
    const int lead = weekdayOf(y, m, 1);
    int rows = 0;
    for (int d = 1; d <= daysIn(y, m); ++d) {
        const int at = lead + d - 1;
        char cell[16];
        std::snprintf(cell, sizeof cell, "%3d ", d);
        cells[static_cast<std::size_t>(at / 7)][static_cast<std::size_t>(at % 7)] =
            cell + testName(d).value_or("    ");
        rows = at / 7 + 1;
    }
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < 7; ++column) {
            const std::string& cell = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (column > 0) line += ' ';
            line += cell.empty() ? std::string(8, ' ') : cell;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    return text;
}

std::optional<std::string> nameOfDay(sys_days day) { return testName(int(unsigned{year_month_day{day}.day()})); }

TEST(MonthText, EveryMonthOfTheFourDigitYearsAsTheOracleLaysItOut)
{
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m) {
            const year_month shown = year{y} / m;
            ASSERT_EQ(days::monthText(shown, nameOfDay), expectedText(y, m)) << y << "-" << m;
        }
}

TEST(MonthText, ShowsTheNamesAsTheyStand)
{
    // February 2015: 28 days from a Sunday, four whole weeks.
    const std::string text = days::monthText(2015y / February, [](sys_days) -> std::optional<std::string> {
        return std::string("大安");
    });
    EXPECT_EQ(text,
              "February 2015\n"
              "    Sun      Mon      Tue      Wed      Thu      Fri      Sat\n"
              "  1 大安   2 大安   3 大安   4 大安   5 大安   6 大安   7 大安\n"
              "  8 大安   9 大安  10 大安  11 大安  12 大安  13 大安  14 大安\n"
              " 15 大安  16 大安  17 大安  18 大安  19 大安  20 大安  21 大安\n"
              " 22 大安  23 大安  24 大安  25 大安  26 大安  27 大安  28 大安\n");
}

TEST(CalendarMonth, FillsWholeWeeksAndMarksTheShownMonthAndToday)
{
    for (int y : {1, 1899, 1900, 2000, 2015, 2033, 2100, 9999})
        for (int m = 1; m <= 12; ++m) {
            // The case in each message, not SCOPED_TRACE (see rokuyo_add_gtest).
            const std::string where = (testing::Message() << y << "-" << m << ": ").GetString();
            const year_month shown = year{y} / m;
            const year_month_day today = shown / 3;
            int shownDays = 0;
            const days::CalendarMonth month = days::calendarMonth(shown, today, [&](sys_days day) {
                return year_month_day{day}.year() / year_month_day{day}.month() == shown
                           ? std::optional<std::string>{}
                           : std::optional<std::string>{"x"};
            });
            const int lead = weekdayOf(y, m, 1);
            const int rows = std::max(5, (lead + daysIn(y, m) + 6) / 7);
            ASSERT_EQ(month.weeks, rows) << where;
            ASSERT_EQ(month.days.size(), static_cast<std::size_t>(rows * 7)) << where;
            EXPECT_FALSE(month.anyName) << where;  // the neighbours' names do not count
            for (std::size_t i = 0; i < month.days.size(); ++i) {
                const days::CalendarDay& day = month.days[i];
                const int dayOfMonth = static_cast<int>(i) - lead + 1;
                const bool inMonth = dayOfMonth >= 1 && dayOfMonth <= daysIn(y, m);
                ASSERT_EQ(day.inShownMonth, inMonth) << where << i;
                if (inMonth) {
                    ASSERT_EQ(static_cast<int>(day.dayOfMonth), dayOfMonth) << where << i;
                }
                ASSERT_EQ(day.today, inMonth && dayOfMonth == 3) << where << i;
                shownDays += inMonth;
            }
            EXPECT_EQ(shownDays, daysIn(y, m)) << where;
        }
    const auto named = days::calendarMonth(2000y / January, std::nullopt, [](sys_days day) {
        return day == sys_days{2000y / January / 31} ? std::optional<std::string>{"x"} : std::nullopt;
    });
    EXPECT_TRUE(named.anyName);
}

TEST(CalendarMonth, StepsStayWithinTheFourDigitYears)
{
    EXPECT_EQ(days::monthAfter(2000y / January, -1), 1999y / December);
    EXPECT_EQ(days::monthAfter(2000y / December, 1), 2001y / January);
    EXPECT_EQ(days::monthAfter(year{1} / January, -1), year{1} / January);
    EXPECT_EQ(days::monthAfter(year{9999} / December, 1), year{9999} / December);
    EXPECT_EQ(days::monthAfter(year{9999} / November, 1200), year{9999} / December);
}

}  // namespace

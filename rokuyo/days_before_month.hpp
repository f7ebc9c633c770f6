#pragma once
// Day numbers within a Gregorian year: 1 January is day 1.

#include <array>
#include <cstdint>

namespace rokuyo {

// The Gregorian rule: divisible by 4, except the centuries not divisible by
// 400. Over 1900 to 2020 it is the same as "divisible by 4, except 1900".
constexpr bool isLeapYear(std::int32_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days of the year before the first of each Gregorian month; index 0 serves
// an absent entry (month 0) and is 0 as well.
using DaysBeforeMonth = std::array<std::int32_t, 13>;

constexpr DaysBeforeMonth daysBeforeMonth(bool leapYear)
{
    constexpr std::array<std::int32_t, 13> monthLengths{0, 31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};
    DaysBeforeMonth days{};
    std::int32_t total = 0;  // [0, 366]
    for (std::size_t month = 1; month < days.size(); ++month) {
        days[month] = total;
        total += monthLengths[month] + (month == 2 && leapYear ? 1 : 0);
    }
    return days;
}

inline constexpr DaysBeforeMonth commonYearDaysBefore = daysBeforeMonth(false);
inline constexpr DaysBeforeMonth leapYearDaysBefore = daysBeforeMonth(true);

constexpr const DaysBeforeMonth& daysBeforeMonthOf(std::int32_t year)
{
    return isLeapYear(year) ? leapYearDaysBefore : commonYearDaysBefore;
}

}  // namespace rokuyo

#pragma once
// The months of each year of the table as the resolution reads them, built
// by the compiler from the decoded month-start records: for every month
// that touches a Gregorian year, the day number (1 = 1 January, by that
// year's own calendar) on which it begins, its lunar month and leap flag.
// Constant data: nothing of it is computed or written when the library runs.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "days_before_month.hpp"
#include "month_start.hpp"

namespace rokuyo {

struct YearMonths {
    // 13 month starts of the year and the month carried over from December.
    static constexpr std::size_t capacity = 16;
    static constexpr std::int16_t unused = std::numeric_limits<std::int16_t>::max();

    // Ascending. The first is the month in progress on 1 January, begun in
    // December of the year before, so at day 0 or before (Dec 31 is day 0);
    // in 1900, whose first month begins on 1 January, it is that month.
    // Slots after the last month hold `unused`, later than any day.
    std::array<std::int16_t, capacity> firstDays{};
    std::array<std::uint8_t, capacity> lunarMonths{};  // [1, 12]
    std::array<bool, capacity> leapMonths{};
    bool leapYear = false;
};

namespace detail {

// Fails the build where it is reached at compile time: the table cannot be
// decoded for `year`. The table checks name the record first.
void yearOfTheTableCannotBeDecoded(std::int32_t year);

// The months of one year, from its MonthStartWindow. The month carried over
// into January is W[1], or W[0] when W[1] is absent; it is month 12 when the
// year's first entry begins month 1, else month 11.
constexpr YearMonths yearMonthsOf(std::int32_t year)
{
    const auto window = monthStartWindow(year);
    if (!window) yearOfTheTableCannotBeDecoded(year);
    const DaysBeforeMonth& daysBefore = daysBeforeMonthOf(year);
    const auto dayNumber = [&](const MonthStart& start) {
        return daysBefore[static_cast<std::size_t>(start.gregorianMonth)] + start.gregorianDay;
    };

    YearMonths months;
    months.firstDays.fill(YearMonths::unused);
    months.leapYear = isLeapYear(year);
    std::size_t count = 0;
    if (year > firstTableYear) {
        // Counted from a December start C by this year's calendar, a day l
        // is lunar day 365 - C + l + 1, one more in a leap year, which gives
        // back the leap day that this year's calendar added to C.
        const MonthStart& carried = (*window)[1].isAbsent() ? (*window)[0] : (*window)[1];
        const std::int32_t leapDay = isLeapYear(year) ? 1 : 0;
        months.firstDays[count] = static_cast<std::int16_t>(dayNumber(carried) - 365 - leapDay);
        months.lunarMonths[count] = (*window)[2].monthCode == 1 ? 12 : 11;
        months.leapMonths[count] = carriedMonthIsLeap(year);
        ++count;
    }
    for (std::size_t w = 2; w < window->size(); ++w) {
        const MonthStart& start = (*window)[w];
        if (start.isAbsent()) continue;
        months.firstDays[count] = static_cast<std::int16_t>(dayNumber(start));
        const LunarMonth lunar = lunarMonth(start.monthCode);
        months.lunarMonths[count] = static_cast<std::uint8_t>(lunar.month);
        months.leapMonths[count] = lunar.leap;
        ++count;
    }
    return months;
}

constexpr std::array<YearMonths, yearRecordCount> monthsOfEveryYear()
{
    std::array<YearMonths, yearRecordCount> years{};
    for (std::size_t index = 0; index < years.size(); ++index)
        years[index] = yearMonthsOf(firstTableYear + static_cast<std::int32_t>(index));
    return years;
}

}  // namespace detail

inline constexpr std::array<YearMonths, yearRecordCount> MonthsByYear = detail::monthsOfEveryYear();

// The months of a year of the table; nothing for any other year.
constexpr const YearMonths* yearMonths(std::int32_t year)
{
    if (year < firstTableYear || year > lastTableYear) return nullptr;
    return &MonthsByYear[static_cast<std::size_t>(year - firstTableYear)];
}

}  // namespace rokuyo

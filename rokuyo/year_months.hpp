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
    // At most 14 months touch a year: its 13 month starts and the month
    // carried over from December. One slot more, after the last month,
    // holds `unused`, so that the start after any month is there to compare.
    static constexpr std::size_t capacity = 15;
    static constexpr std::int16_t unused = std::numeric_limits<std::int16_t>::max();

    // The days are found in 16-day buckets: day d lies in bucket d / 16.
    // Months begin at least 29 days apart, so at most one month begins
    // within a bucket after its first day, and one compare finds the month.
    // The buckets reach day 447, past the 434 of the last day field (99) of
    // December in a leap year; later days are searched as day 447.
    static constexpr std::int32_t bucketDays = 16;
    static constexpr std::size_t bucketCount = 28;
    static constexpr std::int32_t lastBucketedDay = bucketDays * static_cast<std::int32_t>(bucketCount) - 1;

    // Ascending. The first is the month in progress on 1 January, begun in
    // December of the year before, so at day 0 or before (Dec 31 is day 0);
    // in 1900, whose first month begins on 1 January, it is that month.
    // Slots after the last month hold `unused`, later than any day.
    std::array<std::int16_t, capacity> firstDays{};
    std::array<std::uint8_t, capacity> lunarMonths{};  // [1, 12]
    std::array<bool, capacity> leapMonths{};
    // For each bucket, the month in progress on its first day (on day 1 for
    // the first bucket, whose day 0 lies before 1900's first month).
    std::array<std::uint8_t, bucketCount> monthAtBucketStart{};
    bool leapYear = false;

    // The month in progress on `day` (1 or later), as an index of the arrays.
    constexpr std::size_t monthOfDay(std::int32_t day) const
    {
        const std::int32_t searched = day < lastBucketedDay ? day : lastBucketedDay;
        std::size_t month = monthAtBucketStart[static_cast<std::size_t>(searched / bucketDays)];
        if (firstDays[month + 1] <= searched) ++month;
        return month;
    }
};

namespace detail {

// Fail the build where they are reached at compile time, for `year`: the
// table cannot be decoded, or its months do not suit the buckets (a first
// month after day 1, months less than a bucket apart). The table checks
// name the record first.
void yearOfTheTableCannotBeDecoded(std::int32_t year);
void monthsOfTheYearDoNotSuitTheBuckets(std::int32_t year);

// The months begun on or before `day`, counted one by one.
constexpr std::size_t monthsBegunBy(const YearMonths& months, std::int32_t day)
{
    std::size_t begun = 0;
    while (begun < YearMonths::capacity && months.firstDays[begun] <= day) ++begun;
    return begun;
}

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

    if (months.firstDays[0] > 1) monthsOfTheYearDoNotSuitTheBuckets(year);
    for (std::size_t i = 1; i < count; ++i)
        if (months.firstDays[i] - months.firstDays[i - 1] <= YearMonths::bucketDays)
            monthsOfTheYearDoNotSuitTheBuckets(year);
    for (std::size_t bucket = 0; bucket < YearMonths::bucketCount; ++bucket) {
        const auto firstDay = static_cast<std::int32_t>(bucket) * YearMonths::bucketDays;
        months.monthAtBucketStart[bucket] =
            static_cast<std::uint8_t>(monthsBegunBy(months, firstDay > 1 ? firstDay : 1) - 1);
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

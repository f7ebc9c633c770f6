#pragma once
// The resolution as it runs when nothing is precomputed, kept as the
// oracle of the tests and the fuzzer: every call decodes the year's window
// of month starts from the records, builds the year's day numbers with the
// civil calendar of <chrono>, searches the window and counts the lunar day.
// Failures are values, as in the library.

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "rokuyo/tests/checked_arithmetic.hpp"
#include "rokuyo/month_start.hpp"
#include "rokuyo/resolution.hpp"
#include "rokuyo/strict_integer.hpp"

namespace rokuyo::oracle {

// The rules as the listing was resolved (leap years: divisible by 4, except
// 1900; the month carried into January never a leap month), or as they are
// generalised for the later years (the Gregorian leap rule; a leap month
// that begins in December and runs into January).
enum class Rules { asListed, generalised };

// Days before each month (index 0: 0), from the civil calendar of a leap
// year (2000) or of a common one (2001).
inline std::array<std::int32_t, 13> daysBeforeMonth(bool leapYear)
{
    using namespace std::chrono;
    const std::chrono::year model{leapYear ? 2000 : 2001};
    std::array<std::int32_t, 13> days{};
    for (unsigned month = 1; month <= 12; ++month)
        days[month] = static_cast<std::int32_t>((sys_days{model / month / 1} - sys_days{model / January / 1}).count());
    return days;
}

inline std::optional<std::int32_t> dayNumber(const std::array<std::int32_t, 13>& daysBefore, std::int32_t month,
                                             std::int32_t day)
{
    if (month < 0 || month > 12) return std::nullopt;
    return checkedAdd(daysBefore[static_cast<std::size_t>(month)], day);
}

inline std::optional<LunarDate> resolveLunarDate(std::int32_t year, std::int32_t month, std::int32_t day,
                                                 Rules rules = Rules::generalised)
{
    if (year < firstTableYear || year > lastTableYear || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    const bool leapYear =
        rules == Rules::generalised ? std::chrono::year{year}.is_leap() : year % 4 == 0 && year != 1900;
    const auto daysBefore = daysBeforeMonth(leapYear);
    const auto target = dayNumber(daysBefore, month, day);
    const auto window = monthStartWindow(year);
    if (!target || !window) return std::nullopt;

    // The last month start on or before the date, or the previous year's
    // last month when the date precedes the year's first start.
    const std::size_t lastStart = window->back().isAbsent() ? 13 : 14;
    MonthStart start{};
    LunarMonth lunar{};
    for (std::size_t j = 1; j < lastStart; ++j) {
        const MonthStart& next = (*window)[j + 1];
        const auto nextDay = dayNumber(daysBefore, next.gregorianMonth, next.gregorianDay);
        if (!nextDay) return std::nullopt;
        if (*nextDay > *target) {
            if (j == 1) {
                start = (*window)[1].isAbsent() ? (*window)[0] : (*window)[1];
                lunar = {(*window)[2].monthCode == 1 ? 12 : 11,
                         rules == Rules::generalised && carriedMonthIsLeap(year)};
            } else {
                start = (*window)[j];
                lunar = lunarMonth(start.monthCode);
            }
            break;
        }
        if (*nextDay == *target) return LunarDate{lunarMonth(next.monthCode).month, 1, lunarMonth(next.monthCode).leap};
        if (j + 1 == lastStart) {
            start = next;
            lunar = lunarMonth(next.monthCode);
        }
    }

    const auto startDay = dayNumber(daysBefore, start.gregorianMonth, start.gregorianDay);
    if (!startDay) return std::nullopt;
    std::optional<std::int32_t> lunarDay;
    if (*startDay < *target) {
        const auto elapsed = checkedSubtract(*target, *startDay);
        lunarDay = elapsed ? checkedAdd(*elapsed, 1) : std::nullopt;
    } else {
        const auto toYearEnd = checkedSubtract(365, *startDay);
        const auto elapsed = toYearEnd ? checkedAdd(*toYearEnd, *target) : std::nullopt;
        lunarDay = elapsed ? checkedAdd(*elapsed, leapYear ? 2 : 1) : std::nullopt;
    }
    if (!lunarDay) return std::nullopt;
    return LunarDate{lunar.month, *lunarDay, lunar.leap};
}

// The answer for a date text by the strict conversion of every field.
inline Answer answerForDateText(std::string_view text, Rules rules = Rules::generalised)
{
    const auto field = [&](std::size_t offset, std::size_t length) {
        return offset >= text.size() ? std::string_view{}
                                     : std::string_view{text.data() + offset, std::min(length, text.size() - offset)};
    };
    const auto year = parseStrictInteger(field(0, 4));
    const auto month = year ? parseStrictInteger(field(5, 2)) : std::nullopt;
    const auto day = month ? parseStrictInteger(field(8, 2)) : std::nullopt;
    if (!day) return failureAnswer;
    const auto date = resolveLunarDate(*year, *month, *day, rules);
    if (!date || date->day > 99) return failureAnswer;

    Answer answer{};
    std::memcpy(answer.data(), RokuyoLabels[static_cast<std::size_t>((date->month + date->day + 4) % 6)].data(), 4);
    answer[4] = ',';
    answer[5] = date->leap ? '*' : ' ';
    answer[6] = static_cast<char>('0' + date->month / 10);
    answer[7] = static_cast<char>('0' + date->month % 10);
    answer[8] = '/';
    answer[9] = static_cast<char>('0' + date->day / 10);
    answer[10] = static_cast<char>('0' + date->day % 10);
    return answer;
}

}  // namespace rokuyo::oracle

#include "resolution.hpp"

#include <cstring>

#include "checked_arithmetic.hpp"
#include "month_start.hpp"
#include "strict_integer.hpp"

namespace rokuyo {

namespace {

constexpr DaysBeforeMonth commonYearDaysBefore = daysBeforeMonth(false);
constexpr DaysBeforeMonth leapYearDaysBefore = daysBeforeMonth(true);

// Day of the year of a Gregorian month and day, by the table of the year
// being resolved; nothing when the month is no index into that table.
std::optional<std::int32_t> dayNumber(const DaysBeforeMonth& daysBefore, std::int32_t month,
                                      std::int32_t day)
{
    if (month < 0 || static_cast<std::size_t>(month) >= daysBefore.size()) return std::nullopt;
    return checkedAdd(daysBefore[static_cast<std::size_t>(month)], day);
}

std::optional<std::int32_t> dayNumber(const DaysBeforeMonth& daysBefore, const MonthStart& start)
{
    return dayNumber(daysBefore, start.gregorianMonth, start.gregorianDay);
}

// The month that holds a date: where it started, which lunar month it is,
// and whether it starts on the date itself.
struct MonthOfDate {
    MonthStart start;
    LunarMonth lunar;
    bool startsOnDate = false;
};

// The month of day number `target`: the last month start on or before it,
// or the previous year's last month when it precedes the year's first start.
std::optional<MonthOfDate> findMonthOfDate(const MonthStartWindow& window,
                                           const DaysBeforeMonth& daysBefore, std::int32_t target)
{
    // The year's last month start: W[14], or W[13] when entry 13 is absent,
    // which is then never compared.
    const std::size_t lastStart = window.back().isAbsent() ? window.size() - 2 : window.size() - 1;
    for (std::size_t j = 1; j + 1 <= lastStart; ++j) {
        const MonthStart& next = window[j + 1];
        const auto nextDay = dayNumber(daysBefore, next);
        if (!nextDay) return std::nullopt;

        if (*nextDay > target) {
            if (j == 1) {
                // The previous year's last month: 12 when this year's first
                // entry begins month 1, else 11.
                const MonthStart& start = window[1].isAbsent() ? window[0] : window[1];
                const std::int32_t month = window[2].monthCode == 1 ? 12 : 11;
                return MonthOfDate{start, {month, false}};
            }
            return MonthOfDate{window[j], lunarMonth(window[j].monthCode)};
        }
        if (*nextDay == target) return MonthOfDate{next, lunarMonth(next.monthCode), true};
        if (j + 1 == lastStart) return MonthOfDate{next, lunarMonth(next.monthCode)};
    }
    return std::nullopt;
}

// Lunar day of day number `target` in the month begun at day number `start`.
// A start after the target lies in December of the previous year; the days
// from there to that year's end do not depend on this year's leap day, so
// the leap day that this year's table added to the start is given back.
std::optional<std::int32_t> lunarDay(std::int32_t start, std::int32_t target, bool leapYear)
{
    if (start < target) {
        const auto elapsed = checkedSubtract(target, start);
        return elapsed ? checkedAdd(*elapsed, 1) : std::nullopt;
    }
    const auto toYearEnd = checkedSubtract(365, start);
    if (!toYearEnd) return std::nullopt;
    const auto elapsed = checkedAdd(*toYearEnd, target);
    if (!elapsed) return std::nullopt;
    return checkedAdd(*elapsed, leapYear ? 2 : 1);
}

struct DateFields {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

// The field of `text` at zero-based `offset`, shortened where the text ends.
std::string_view field(std::string_view text, std::size_t offset, std::size_t length)
{
    if (offset >= text.size()) return {};
    return text.substr(offset, length);
}

std::optional<DateFields> convertFields(std::string_view text)
{
    const auto year = parseStrictInteger(field(text, 0, 4));
    if (!year) return std::nullopt;
    const auto month = parseStrictInteger(field(text, 5, 2));
    if (!month) return std::nullopt;
    const auto day = parseStrictInteger(field(text, 8, 2));
    if (!day) return std::nullopt;
    return DateFields{*year, *month, *day};
}

void writeTwoDigits(char* out, std::int32_t value)
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

std::optional<Answer> composeAnswer(const LunarDate& date)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 99) return std::nullopt;
    const std::string_view label = RokuyoLabels[rokuyoLabelIndex(date)];

    Answer answer{};
    std::memcpy(answer.data(), label.data(), label.size());
    answer[4] = ',';
    answer[5] = date.leap ? '*' : ' ';
    writeTwoDigits(&answer[6], date.month);
    answer[8] = '/';
    writeTwoDigits(&answer[9], date.day);
    answer[11] = '\0';
    return answer;
}

}  // namespace

std::optional<LunarDate> resolveLunarDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    if (year < firstTableYear || year > lastTableYear || month < 1 || month > 12 || day < 1)
        return std::nullopt;

    const bool leapYear = isLeapYear(year);
    const DaysBeforeMonth& daysBefore = leapYear ? leapYearDaysBefore : commonYearDaysBefore;
    const auto target = dayNumber(daysBefore, month, day);
    const auto window = monthStartWindow(year);
    if (!target || !window) return std::nullopt;

    const auto monthOfDate = findMonthOfDate(*window, daysBefore, *target);
    if (!monthOfDate) return std::nullopt;
    const LunarMonth lunar = monthOfDate->lunar;
    if (monthOfDate->startsOnDate) return LunarDate{lunar.month, 1, lunar.leap};

    const auto startDay = dayNumber(daysBefore, monthOfDate->start);
    if (!startDay) return std::nullopt;
    const auto dayOfMonth = lunarDay(*startDay, *target, leapYear);
    if (!dayOfMonth) return std::nullopt;
    return LunarDate{lunar.month, *dayOfMonth, lunar.leap};
}

std::size_t rokuyoLabelIndex(const LunarDate& date)
{
    return static_cast<std::size_t>((date.month + date.day + 4) % 6);
}

Answer answerForDateText(std::string_view dateText)
{
    const auto fields = convertFields(dateText);
    if (!fields) return failureAnswer;
    const auto date = resolveLunarDate(fields->year, fields->month, fields->day);
    if (!date) return failureAnswer;
    return composeAnswer(*date).value_or(failureAnswer);
}

std::string_view dateTextPrefix(const char* text)
{
    constexpr std::size_t fieldReach = 10;
    if (text == nullptr) return {};
    std::size_t length = 0;
    while (length < fieldReach && text[length] != '\0') ++length;
    return {text, length};
}

}  // namespace rokuyo

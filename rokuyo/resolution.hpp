#pragma once
// Resolution of a Gregorian date to lunar month, lunar day and rokuyō label,
// and the answer text of Getroku.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rokuyo {

// The six rokuyō labels and the question-mark label, in code page 932.
inline constexpr std::size_t failureLabelIndex = 6;
inline constexpr std::array<std::string_view, 7> RokuyoLabels{
    "\x90\xE6\x8F\x9F",  // 先勝
    "\x97\x46\x88\xF8",  // 友引
    "\x90\xE6\x95\x89",  // 先負
    "\x95\xA7\x96\xC5",  // 仏滅
    "\x91\xE5\x88\xC0",  // 大安
    "\x90\xD4\x8C\xFB",  // 赤口
    "\x81\x48\x81\x48",  // ？？
};

// Days of the year before the first of each Gregorian month; index 0 serves
// an absent entry (month 0) and is 0 as well.
using DaysBeforeMonth = std::array<std::int32_t, 13>;

// Leap years as the table counts them: divisible by 4, except 1900. Over
// 1900 to 2020 this is the Gregorian rule.
constexpr bool isLeapYear(std::int32_t year) { return year % 4 == 0 && year != 1900; }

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

struct LunarDate {
    std::int32_t month = 0;  // [1, 12]
    std::int32_t day = 0;    // [1, 30] for real dates, up to 98 for day fields up to 99
    bool leap = false;

    constexpr bool operator==(const LunarDate&) const = default;
};

// The lunar date of a year from 1900 to 2020, a month from 1 to 12 and a
// day from 1 on. A day past the end of its month counts on into the next
// months: 2000-02-30 resolves as 2000-03-01. Nothing for anything else.
std::optional<LunarDate> resolveLunarDate(std::int32_t year, std::int32_t month, std::int32_t day);

// (lunar month + lunar day + 4) mod 6; a leap month counts as its number.
std::size_t rokuyoLabelIndex(const LunarDate& date);

// The answer: label, ",", leap mark, two-digit month, "/", two-digit day, NUL.
inline constexpr std::size_t answerSize = 12;
using Answer = std::array<char, answerSize>;

inline constexpr Answer failureAnswer{'\x81', '\x48', '\x81', '\x48', ',', '?',
                                      '-',    '-',    '/',    '-',    '-', '\0'};

// The answer for a date text: year at positions 1-4, month at 6-7, day at
// 9-10; positions 5, 8 and anything after 10 are never looked at.
Answer answerForDateText(std::string_view dateText);

// The part of a NUL-terminated text that the fields can reach: at most its
// first ten bytes, never past its NUL. A null text reads as empty.
std::string_view dateTextPrefix(const char* text);

}  // namespace rokuyo

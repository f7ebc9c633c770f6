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

struct LunarDate {
    std::int32_t month = 0;  // [1, 12]
    std::int32_t day = 0;    // [1, 30] for real dates, up to 98 for day fields up to 99
    bool leap = false;

    constexpr bool operator==(const LunarDate&) const = default;
};

// The lunar date of a year of the table, a month from 1 to 12 and a day
// from 1 on. A day past the end of its month counts on into the next
// months: 2000-02-30 resolves as 2000-03-01. Nothing for anything else.
std::optional<LunarDate> resolveLunarDate(std::int32_t year, std::int32_t month, std::int32_t day);

// (lunar month + lunar day + 4) mod 6; a leap month counts as its number.
constexpr std::size_t rokuyoLabelIndex(const LunarDate& date)
{
    return static_cast<std::size_t>((date.month + date.day + 4) % 6);
}

// The answer: label, ",", leap mark, two-digit month, "/", two-digit day, NUL.
inline constexpr std::size_t answerSize = 12;
using Answer = std::array<char, answerSize>;

inline constexpr Answer failureAnswer = [] {
    Answer answer{};
    const std::string_view label = RokuyoLabels[failureLabelIndex];
    const std::string_view rest = ",?--/--";
    std::size_t at = 0;
    for (const char c : label) answer[at++] = c;
    for (const char c : rest) answer[at++] = c;
    return answer;  // the last byte is the NUL
}();

// Writes the 12 answer bytes for a NUL-terminated date text (year at
// positions 1-4, month at 6-7, day at 9-10; positions 5, 8 and anything
// after 10 are never looked at) into `answer`. A null text reads as empty.
void writeAnswer(const char* dateText, char* answer);

// The part of a NUL-terminated text that the fields can reach: at most its
// first ten bytes, never past its NUL. A null text reads as empty.
std::string_view dateTextPrefix(const char* text);

}  // namespace rokuyo

#pragma once
// Worked answers of Getroku, shared by the native tests and the tests of the
// built Kelmora.dll under Wine. Labels are written in UTF-8 here and turned
// into their code page 932 bytes by this file's own table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "rokuyo/table_years.hpp"

namespace rokuyo::test {

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 7> labelBytes{{
    {"先勝", "\x90\xE6\x8F\x9F"},
    {"友引", "\x97\x46\x88\xF8"},
    {"先負", "\x90\xE6\x95\x89"},
    {"仏滅", "\x95\xA7\x96\xC5"},
    {"大安", "\x91\xE5\x88\xC0"},
    {"赤口", "\x90\xD4\x8C\xFB"},
    {"？？", "\x81\x48\x81\x48"},
}};

// The six rokuyō labels by (lunar month + lunar day) mod 6.
inline constexpr std::array<std::string_view, 6> labelBySum{"大安", "赤口", "先勝",
                                                            "友引", "先負", "仏滅"};

// The 12 answer bytes (with the NUL) for a UTF-8 label and a lunar date text.
inline std::string answerBytes(std::string_view label, std::string_view lunarDate)
{
    for (const auto& [utf8, cp932] : labelBytes)
        if (utf8 == label) return std::string(cp932) + "," + std::string(lunarDate) + '\0';
    return "unknown label";
}

inline const std::string failureAnswerBytes = answerBytes("？？", "?--/--");

struct AnswerCase {
    int line;
    std::string_view input;
    std::string_view label;
    std::string_view lunarDate;
};

inline constexpr AnswerCase answerCases[] = {
    {__LINE__, "1900/01/01", "赤口", " 12/01"},  // first date; entry 1 carries ":"
    {__LINE__, "1900/01/30", "大安", " 12/30"},
    {__LINE__, "1900/01/31", "先勝", " 01/01"},  // first day of lunar month 1
    {__LINE__, "1900/09/24", "友引", "*08/01"},  // first day of a leap month
    {__LINE__, "1901/01/01", "先負", " 11/11"},  // previous year's entry 13
    {__LINE__, "1901/01/20", "赤口", " 12/01"},
    {__LINE__, "1902/01/05", "赤口", " 11/26"},  // previous entry 13 absent: entry 12
    {__LINE__, "1929/12/31", "赤口", " 12/01"},  // month starting on the year's last day
    {__LINE__, "1930/01/01", "先勝", " 12/02"},  // counted across the year's end
    {__LINE__, "1930/01/30", "先勝", " 01/01"},
    {__LINE__, "1947/03/23", "友引", "*02/01"},
    {__LINE__, "1947/04/21", "先負", " 03/01"},
    {__LINE__, "1984/11/23", "仏滅", "*10/01"},
    {__LINE__, "1984/12/01", "赤口", "*10/09"},  // inside a leap month
    {__LINE__, "1984/12/22", "大安", " 11/01"},
    {__LINE__, "1985/01/01", "先負", " 11/11"},  // entry 13 right after a leap month
    {__LINE__, "1985/01/20", "仏滅", " 11/30"},
    {__LINE__, "1985/01/21", "赤口", " 12/01"},
    {__LINE__, "2000/01/01", "大安", " 11/25"},  // before the first start, leap year
    {__LINE__, "2000/02/29", "先勝", " 01/25"},  // leap day
    {__LINE__, "2014/10/24", "先負", "*09/01"},  // the only leap month 9
    {__LINE__, "2014/11/01", "大安", "*09/09"},
    {__LINE__, "2014/11/22", "仏滅", " 10/01"},  // first month after a leap month
    {__LINE__, "2020/01/24", "大安", " 12/30"},  // entry 1 carries "/": month 12 before it
    {__LINE__, "2020/01/25", "先勝", " 01/01"},
    {__LINE__, "2020/12/31", "先負", " 11/17"},  // last date of the range
    // Days past the end of a month count on into the next months.
    {__LINE__, "2000/02/30", "友引", " 01/26"},
    {__LINE__, "1900/02/29", "友引", " 02/01"},  // 1900 is no leap year
    {__LINE__, "2000/12/99", "先勝", " 12/74"},
    {__LINE__, "1910/12/99", "赤口", " 11/98"},  // the largest lunar day of any input
    // Separators, trailing text and field forms.
    {__LINE__, "2000/01/05", "先負", " 11/29"},
    {__LINE__, "2000-01-05", "先負", " 11/29"},
    {__LINE__, "2000.01.05", "先負", " 11/29"},
    {__LINE__, "2000/01/05 12:00", "先負", " 11/29"},
    {__LINE__, "2000/01/5", "先負", " 11/29"},
    {__LINE__, "2000/ 1/ 5", "先負", " 11/29"},
    {__LINE__, "2000/+1/+5", "先負", " 11/29"},
    {__LINE__, "$7D0/01/01", "大安", " 11/25"},
    {__LINE__, "x7D0/01/01", "大安", " 11/25"},
    {__LINE__, "2000/$1/$5", "先負", " 11/29"},
    {__LINE__, "2000/x1/X5", "先負", " 11/29"},
};

// "YYYY/MM/DD" of a day of a four-digit year, built by the compiler.
struct DateTextOfYear {
    std::array<char, 10> text{};

    constexpr DateTextOfYear(std::int32_t year, std::string_view monthAndDay)  // "/MM/DD"
    {
        for (std::size_t i = 0; i < 4; ++i, year /= 10) text[3 - i] = static_cast<char>('0' + year % 10);
        for (std::size_t i = 0; i < 6; ++i) text[4 + i] = monthAndDay[i];
    }
    constexpr std::string_view view() const { return {text.data(), text.size()}; }
};

// The days just outside the table's years.
inline constexpr DateTextOfYear dayBeforeTheTable{firstTableYear - 1, "/12/31"};
inline constexpr DateTextOfYear dayAfterTheTable{lastTableYear + 1, "/01/01"};

struct FailureCase {
    int line;
    std::string_view input;
};

inline constexpr FailureCase failureCases[] = {
    {__LINE__, dayBeforeTheTable.view()}, {__LINE__, dayAfterTheTable.view()}, {__LINE__, "2000/13/01"},
    {__LINE__, "2000/00/10"}, {__LINE__, "2000/01/00"}, {__LINE__, "2000/01/-1"},
    {__LINE__, "2000/01/5 "}, {__LINE__, "2000/1/05"},  {__LINE__, "abcd/ef/gh"},
    {__LINE__, "200/01/05"},  {__LINE__, "2000/01"},    {__LINE__, ""},
    {__LINE__, "2000/01/"},   {__LINE__, "2000/-/05"},  {__LINE__, "2000/$/05"},
    {__LINE__, " 2000/01/05"}, {__LINE__, "20000101"},  {__LINE__, "-000/01/01"},
    {__LINE__, "2000/01/+"},  {__LINE__, "2000/1 /05"}, {__LINE__, "2000/01/0x"},
    {__LINE__, "2000/01/$"},  {__LINE__, "2000/01/xg"},
};

}  // namespace rokuyo::test

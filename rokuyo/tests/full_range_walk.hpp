#pragma once
// One walk over every date from 1900-01-01 to 2020-12-31 through a Getroku
// function, checking what must hold for each day and from day to day. Shared
// by the native tests and the tests of the built Kelmora.dll under Wine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>

#include "answer_cases.hpp"
#include "rokuyo/getroku.h"
#include "rokuyo/month_start_table.hpp"

namespace rokuyo::test {

// The month starts listed in the table, read straight from its text.
inline std::set<std::chrono::sys_days> listedMonthStarts()
{
    auto number = [](std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); };
    std::set<std::chrono::sys_days> starts;
    for (std::string_view record : MonthStartTable) {
        const int year = number(record) * 100 + number(record.substr(2));
        for (std::size_t offset = 5; offset < record.size(); offset += 6) {
            const std::string_view entry = record.substr(offset, 5);
            if (entry == "00/00") continue;
            starts.insert(std::chrono::sys_days{std::chrono::year{year} /
                                                number(entry) / number(entry.substr(3))});
        }
    }
    return starts;
}

struct ParsedAnswer {
    std::string label;
    bool leap = false;
    int month = 0;
    int day = 0;
};

// Splits a well-formed label answer; fails the test for anything else.
inline ParsedAnswer parseLabelAnswer(const std::string& answer, const std::string& input)
{
    ParsedAnswer parsed;
    EXPECT_EQ(answer.size(), 12u) << input;
    if (answer.size() != 12) return parsed;
    for (const auto& [utf8, cp932] : labelBytes)
        if (answer.compare(0, 4, cp932) == 0) parsed.label = utf8;
    const bool wellFormed = answer[4] == ',' && (answer[5] == ' ' || answer[5] == '*') &&
                            std::isdigit(static_cast<unsigned char>(answer[6])) &&
                            std::isdigit(static_cast<unsigned char>(answer[7])) && answer[8] == '/' &&
                            std::isdigit(static_cast<unsigned char>(answer[9])) &&
                            std::isdigit(static_cast<unsigned char>(answer[10])) && answer[11] == '\0';
    EXPECT_TRUE(wellFormed) << input;
    EXPECT_NE(parsed.label, "") << input;
    EXPECT_NE(parsed.label, "？？") << input;
    parsed.leap = answer[5] == '*';
    parsed.month = (answer[6] - '0') * 10 + (answer[7] - '0');
    parsed.day = (answer[9] - '0') * 10 + (answer[10] - '0');
    return parsed;
}

inline std::string callGetroku(GetrokuFunction getroku, const char* input)
{
    char answer[32];
    std::fill(std::begin(answer), std::end(answer), '\x55');
    getroku(input, answer);
    return std::string(answer, 12);
}

inline void walkFullRange(GetrokuFunction getroku)
{
    using namespace std::chrono;
    const std::set<sys_days> monthStarts = listedMonthStarts();
    const sys_days first{1900y / January / 1};
    const sys_days last{2020y / December / 31};

    ParsedAnswer previous;
    int dayCount = 0;
    for (sys_days day = first; day <= last; day += days{1}, ++dayCount) {
        const year_month_day date{day};
        char input[16];
        std::snprintf(input, sizeof input, "%04d/%02u/%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        const ParsedAnswer now = parseLabelAnswer(callGetroku(getroku, input), input);

        ASSERT_GE(now.month, 1) << input;
        ASSERT_LE(now.month, 12) << input;
        ASSERT_EQ(now.day == 1, monthStarts.contains(day)) << input;
        EXPECT_EQ(now.label, labelBySum[static_cast<std::size_t>((now.month + now.day) % 6)]) << input;

        if (day == first) {
            EXPECT_EQ(now.month, 12) << input;
            EXPECT_EQ(now.day, 1) << input;
        } else if (now.day == 1) {
            EXPECT_TRUE(previous.day == 29 || previous.day == 30) << input;
            const bool nextOrdinary = !now.leap && now.month == previous.month % 12 + 1;
            const bool leapOfPrevious = now.leap && !previous.leap && now.month == previous.month;
            EXPECT_TRUE(nextOrdinary || leapOfPrevious) << input;
        } else {
            EXPECT_EQ(now.day, previous.day + 1) << input;
            EXPECT_EQ(now.month, previous.month) << input;
            EXPECT_EQ(now.leap, previous.leap) << input;
        }
        previous = now;
    }
    EXPECT_EQ(dayCount, 44195);
    EXPECT_EQ(previous.month, 11);
    EXPECT_EQ(previous.day, 17);
}

}  // namespace rokuyo::test

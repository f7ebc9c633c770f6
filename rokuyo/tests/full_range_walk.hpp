#pragma once
// One walk over every date of the table's years through a Getroku function,
// checking what must hold for each day and from day to day. Shared by the
// native tests and the tests of the built Kelmora.dll under Wine. Each kind
// of check reports only its first bad day, so one fault gives one line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>
#include <string>

#include "answer_cases.hpp"
#include "rokuyo/getroku.h"
#include "rokuyo/month_start_table.hpp"
#include "tests/support/date_text.hpp"

namespace rokuyo::test {

// The month starts listed in the table, read straight from its text.
inline std::set<std::chrono::sys_days> listedMonthStarts()
{
    auto number = [](const char* text) { return (text[0] - '0') * 10 + (text[1] - '0'); };
    std::set<std::chrono::sys_days> starts;
    for (const std::string_view record : MonthStartTable) {
        const int year = number(record.data()) * 100 + number(record.data() + 2);
        for (std::size_t offset = 5; offset < record.size(); offset += 6) {
            const char* entry = record.data() + offset;
            if (std::string_view(entry, 5) == "00/00") continue;
            starts.insert(std::chrono::sys_days{std::chrono::year{year} / number(entry) / number(entry + 3)});
        }
    }
    return starts;
}

struct ParsedAnswer {
    std::string label;  // UTF-8; empty when the answer is no label answer
    bool leap = false;
    int month = 0;
    int day = 0;
};

// Splits a well-formed label answer; an empty label for anything else.
inline ParsedAnswer parseLabelAnswer(const std::string& answer)
{
    ParsedAnswer parsed;
    const auto digit = [&](std::size_t at) { return std::isdigit(static_cast<unsigned char>(answer[at])) != 0; };
    const bool wellFormed = answer.size() == 12 && answer[4] == ',' && (answer[5] == ' ' || answer[5] == '*') &&
                            digit(6) && digit(7) && answer[8] == '/' && digit(9) && digit(10) && answer[11] == '\0';
    if (!wellFormed) return parsed;
    for (const auto& [utf8, cp932] : labelBytes)
        if (answer.compare(0, 4, cp932) == 0 && utf8 != "？？") parsed.label = utf8;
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

// Records the first day on which each kind of check fails.
class FirstFailures {
public:
    void check(bool good, const char* kind, const char* day)
    {
        if (good || !reported.insert(kind).second) return;
        ADD_FAILURE() << kind << ": first fails on " << day;
    }

private:
    std::set<std::string> reported;
};

inline void walkFullRange(GetrokuFunction getroku)
{
    using namespace std::chrono;
    const std::set<sys_days> monthStarts = listedMonthStarts();
    const sys_days first{year{firstTableYear} / January / 1};
    const sys_days last{year{lastTableYear} / December / 31};

    FirstFailures failures;
    ParsedAnswer previous;
    int dayCount = 0;
    test_support::forEachDay(first, last, [&](sys_days day, const test_support::DateTextBuffer& text) {
        const char* input = text.data();
        const ParsedAnswer now = parseLabelAnswer(callGetroku(getroku, input));
        ++dayCount;

        failures.check(!now.label.empty(), "a well-formed answer with one of the six labels", input);
        failures.check(now.month >= 1 && now.month <= 12, "lunar month from 1 to 12", input);
        failures.check((now.day == 1) == monthStarts.contains(day), "lunar day 1 exactly on the listed starts",
                       input);
        failures.check(now.label.empty() ||
                           now.label == labelBySum[static_cast<std::size_t>((now.month + now.day) % 6)],
                       "the label of (lunar month + lunar day) mod 6", input);
        if (day == first) {
            failures.check(now.month == 12 && now.day == 1 && !now.leap, "the first day is day 1 of month 12",
                           input);
        } else if (now.day == 1) {
            failures.check(previous.day == 29 || previous.day == 30, "months of 29 or 30 days", input);
            const bool nextOrdinary = !now.leap && now.month == previous.month % 12 + 1;
            const bool leapOfPrevious = now.leap && !previous.leap && now.month == previous.month;
            failures.check(nextOrdinary || leapOfPrevious, "a new month is the next one or the leap one", input);
        } else {
            failures.check(now.day == previous.day + 1 && now.month == previous.month && now.leap == previous.leap,
                           "within a month the lunar day counts on", input);
        }
        previous = now;
    });
    EXPECT_EQ(dayCount, (last - first).count() + 1);
    if constexpr (lastTableYear == 2020) {
        EXPECT_EQ(dayCount, 44195);
        EXPECT_EQ(previous.month, 11);
        EXPECT_EQ(previous.day, 17);
    }
}

}  // namespace rokuyo::test

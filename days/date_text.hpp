#pragma once
// Days written as text: "YYYY-MM-DD" read and written the one way for the
// command and the hosts, and the iCalendar form "YYYYMMDD".

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "support/decimal_digits.hpp"

namespace days {

struct DateFields {
    int year = 0;   // [0, 9999]
    int month = 0;  // [0, 99]
    int day = 0;    // [0, 99]
};

// Which separators a reader takes: "-" alone, or "/" too (one separator
// for both places).
enum class DateSeparators { dashOnly, dashOrSlash };

// The numbers of "YYYY-MM-DD" (or "YYYY/MM/DD" when taken), every digit
// written; nothing for any other text. Whether they name a real day is
// the caller's to check.
std::optional<DateFields> dateFieldsOf(std::string_view text, DateSeparators separators = DateSeparators::dashOnly);

// A real day of the Gregorian calendar, from its fields; nothing for
// 2021-02-29 or 2021-13-01. Year 0 is a real year here.
std::optional<std::chrono::year_month_day> realDateOf(const DateFields& fields);

// "YYYY-MM-DD" for a day of a year from 0 to 9999.
constexpr std::array<char, 10> isoDateText(std::chrono::year_month_day date)
{
    const auto year = static_cast<unsigned>(int{date.year()});  // [0, 9999]
    std::array<char, 10> text{};
    support::writeTwoDigits(&text[0], year / 100);
    support::writeTwoDigits(&text[2], year % 100);
    text[4] = '-';
    support::writeTwoDigits(&text[5], unsigned{date.month()});
    text[7] = '-';
    support::writeTwoDigits(&text[8], unsigned{date.day()});
    return text;
}

// "YYYYMMDD", the iCalendar form.
constexpr std::array<char, 8> basicDateText(std::chrono::year_month_day date)
{
    const std::array<char, 10> iso = isoDateText(date);
    return {iso[0], iso[1], iso[2], iso[3], iso[5], iso[6], iso[8], iso[9]};
}

// Appends "YYYY-MM-DD".
void appendIsoDate(std::string& out, std::chrono::year_month_day date);

}  // namespace days

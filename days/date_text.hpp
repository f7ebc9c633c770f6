#pragma once
// Days written as text: "YYYY-MM-DD" read and written the one way for the
// command and the hosts, and the iCalendar form "YYYYMMDD".

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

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
std::array<char, 10> isoDateText(std::chrono::year_month_day date);
// "YYYYMMDD", the iCalendar form.
std::array<char, 8> basicDateText(std::chrono::year_month_day date);

// Appends "YYYY-MM-DD".
void appendIsoDate(std::string& out, std::chrono::year_month_day date);

}  // namespace days

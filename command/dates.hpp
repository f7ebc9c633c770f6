#pragma once
// Dates as the command reads and writes them.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace command {

struct DateFields {
    int year = 0;   // [0, 9999]
    int month = 0;  // [0, 99]
    int day = 0;    // [0, 99]
};

// The numbers of "YYYY-MM-DD" or "YYYY/MM/DD" (one separator for both
// places, every digit written); nothing for any other text. Whether they
// name a real day is the caller's to check.
std::optional<DateFields> dateFieldsOf(std::string_view text);

// A real day of the Gregorian calendar, from its fields; nothing for
// 2021-02-29 or 2021-13-01.
std::optional<std::chrono::year_month_day> realDateOf(const DateFields& fields);

// "YYYY-MM-DD" for a day of a four-digit year.
std::array<char, 10> isoDateText(std::chrono::year_month_day date);
// "YYYYMMDD", the iCalendar form.
std::array<char, 8> basicDateText(std::chrono::year_month_day date);

// Appends "YYYY-MM-DD".
void appendIsoDate(std::string& out, std::chrono::year_month_day date);

// Whether a day lies in the years of this build's table.
bool inTableYears(std::chrono::year_month_day date);

}  // namespace command

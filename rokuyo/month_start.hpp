#pragma once
// Decoding of the month-start table: a year's record into its thirteen month
// starts, the window of fifteen month starts that the resolution searches,
// and the reading of a month code as a lunar month.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "month_start_table.hpp"
#include "support/decimal_digits.hpp"

namespace rokuyo {

struct MonthStart {
    std::int32_t monthCode = 0;       // n > 0: month n; -n: leap month n; 0: month 12
    std::int32_t gregorianMonth = 0;  // [1, 12]; 0 for an absent entry
    std::int32_t gregorianDay = 0;    // [1, 31]; 0 for an absent entry

    constexpr bool operator==(const MonthStart&) const = default;
    constexpr bool isAbsent() const { return gregorianMonth == 0; }
};

inline constexpr std::size_t entriesPerRecord = 13;
using YearMonthStarts = std::array<MonthStart, entriesPerRecord>;

// W[0], W[1]: entries 12 and 13 of the previous year (month and day only);
// W[2] to W[14]: entries 1 to 13 of the year itself.
inline constexpr std::size_t monthStartWindowSize = entriesPerRecord + 2;
using MonthStartWindow = std::array<MonthStart, monthStartWindowSize>;

struct LunarMonth {
    std::int32_t month = 0;  // [1, 12]
    bool leap = false;

    constexpr bool operator==(const LunarMonth&) const = default;
};

namespace record_layout {

// Zero-based offset of entry n (1 to 13): the entry "MM?DD" starts at
// character position 6n counting from 1; the separator is its third character.
constexpr std::size_t entryOffset(std::size_t entry) { return 6 * entry - 1; }
constexpr std::size_t separatorOffset(std::size_t entry) { return entryOffset(entry) + 2; }

}  // namespace record_layout

namespace detail {

// Gregorian month and day of entry n of a record of full length, with the
// given month code. `numbers` is cleared where a digit is no digit; it is
// left as it was otherwise, so that one flag can serve a whole record.
constexpr MonthStart entryAt(std::string_view record, std::size_t entry, std::int32_t monthCode,
                             bool& numbers)
{
    const std::size_t at = record_layout::entryOffset(entry);
    const auto digit = [&](std::size_t offset) { return support::decimalDigitValue(record[offset]); };
    const unsigned monthTens = digit(at), monthOnes = digit(at + 1);
    const unsigned dayTens = digit(at + 3), dayOnes = digit(at + 4);
    numbers = numbers & (monthTens < 10) & (monthOnes < 10) & (dayTens < 10) & (dayOnes < 10);
    return {monthCode, static_cast<std::int32_t>(monthTens * 10 + monthOnes),
            static_cast<std::int32_t>(dayTens * 10 + dayOnes)};
}

// Decodes the 13 entries of a record of full length into `starts`; false
// when an entry holds no numbers. The month code follows a running count:
// "/" (or any other character) advances it and takes it, "-" takes its
// negative, ":" gives 0.
constexpr bool decodeEntries(std::string_view record, MonthStart* starts)
{
    std::int32_t count = 0;  // [0, 13]
    bool numbers = true;
    for (std::size_t entry = 1; entry <= entriesPerRecord; ++entry) {
        std::int32_t monthCode = 0;
        switch (record[record_layout::separatorOffset(entry)]) {
        case '-': monthCode = -count; break;
        case ':': monthCode = 0; break;
        default: monthCode = ++count; break;
        }
        starts[entry - 1] = entryAt(record, entry, monthCode, numbers);
    }
    return numbers;
}

}  // namespace detail

// The record of a year of the table; nothing for any other year.
constexpr std::optional<std::string_view> yearRecord(std::int32_t year)
{
    if (year < firstTableYear || year > lastTableYear) return std::nullopt;
    return MonthStartTable[static_cast<std::size_t>(year - firstTableYear)];
}

// The thirteen month starts of a record, in entry order.
constexpr std::optional<YearMonthStarts> decodeYearRecord(std::string_view record)
{
    YearMonthStarts starts{};
    if (record.size() != yearRecordLength || !detail::decodeEntries(record, starts.data()))
        return std::nullopt;
    return starts;
}

// W[0], W[1]: entries 12 and 13 of the previous year with month code 0 (all
// zero for 1900, which has no previous year); W[2] to W[14]: the year's own.
constexpr std::optional<MonthStartWindow> monthStartWindow(std::int32_t year)
{
    const auto record = yearRecord(year);
    if (!record || record->size() != yearRecordLength) return std::nullopt;

    MonthStartWindow window{};
    if (year > firstTableYear) {
        const auto previous = yearRecord(year - 1);
        if (!previous || previous->size() != yearRecordLength) return std::nullopt;
        bool numbers = true;
        window[0] = detail::entryAt(*previous, 12, 0, numbers);
        window[1] = detail::entryAt(*previous, 13, 0, numbers);
        if (!numbers) return std::nullopt;
    }
    if (!detail::decodeEntries(*record, &window[2])) return std::nullopt;
    return window;
}

// Whether the month in progress when a year begins, begun at the previous
// year's last month start, is a leap month, as one that begins in December
// is: that entry carries "-". False for 1900 and for any year outside.
constexpr bool carriedMonthIsLeap(std::int32_t year)
{
    const auto previous = yearRecord(year - 1);
    if (!previous || previous->size() != yearRecordLength) return false;
    const bool entry13Absent = (*previous)[record_layout::entryOffset(13)] == '0' &&
                               (*previous)[record_layout::entryOffset(13) + 1] == '0';
    return (*previous)[record_layout::separatorOffset(entry13Absent ? 12 : 13)] == '-';
}

constexpr LunarMonth lunarMonth(std::int32_t monthCode)
{
    if (monthCode == 0) return {12, false};
    if (monthCode < 0) return {-monthCode, true};
    return {monthCode, false};
}

}  // namespace rokuyo

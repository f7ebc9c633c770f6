#pragma once
// Decoding of the month-start table: a year's record into its thirteen month
// starts, the window of fifteen month starts that the resolution searches,
// and the reading of a month code as a lunar month.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "checked_arithmetic.hpp"
#include "month_start_table.hpp"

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
// character position 6n counting from 1.
constexpr std::size_t entryOffset(std::size_t entry) { return 6 * entry - 1; }
constexpr std::size_t separatorOffset(std::size_t entry) { return entryOffset(entry) + 2; }
constexpr std::size_t dayOffset(std::size_t entry) { return entryOffset(entry) + 3; }

}  // namespace record_layout

namespace detail {

// Two decimal digits at offset, or -1 when either is no digit. The caller
// makes sure that both characters lie inside the record.
constexpr std::int32_t twoDigitsAt(std::string_view record, std::size_t offset)
{
    const unsigned tens = static_cast<unsigned char>(record[offset]) - unsigned{'0'};
    const unsigned ones = static_cast<unsigned char>(record[offset + 1]) - unsigned{'0'};
    if (tens > 9 || ones > 9) return -1;
    return static_cast<std::int32_t>(tens * 10 + ones);
}

// Gregorian month and day of entry n of a record of full length, with the
// given month code; month or day -1 where the record holds no number.
constexpr MonthStart entryAt(std::string_view record, std::size_t entry, std::int32_t monthCode)
{
    return {monthCode, twoDigitsAt(record, record_layout::entryOffset(entry)),
            twoDigitsAt(record, record_layout::dayOffset(entry))};
}

constexpr bool holdsNumbers(const MonthStart& start)
{
    return start.gregorianMonth >= 0 && start.gregorianDay >= 0;
}

}  // namespace detail

// The record of a year from 1900 to 2020; nothing for any other year.
constexpr std::optional<std::string_view> yearRecord(std::int32_t year)
{
    if (year < firstTableYear || year > lastTableYear) return std::nullopt;
    return MonthStartTable[static_cast<std::size_t>(year - firstTableYear)];
}

namespace detail {

// Decodes the 13 entries of a record of full length into `starts`; false
// when an entry holds no numbers. The month code follows a running count:
// "/" (or any other character) advances it and takes it, "-" takes its
// negative, ":" gives 0.
constexpr bool decodeEntries(std::string_view record, MonthStart* starts)
{
    std::int32_t count = 0;  // [0, 13]
    bool allNumbers = true;
    for (std::size_t entry = 1; entry <= entriesPerRecord; ++entry) {
        std::int32_t monthCode = 0;
        switch (record[record_layout::separatorOffset(entry)]) {
        case '-': monthCode = -count; break;
        case ':': monthCode = 0; break;
        default: monthCode = ++count; break;
        }
        starts[entry - 1] = entryAt(record, entry, monthCode);
        allNumbers = allNumbers && holdsNumbers(starts[entry - 1]);
    }
    return allNumbers;
}

}  // namespace detail

// The thirteen month starts of a record, in entry order.
constexpr std::optional<YearMonthStarts> decodeYearRecord(std::string_view record)
{
    YearMonthStarts starts{};
    if (record.size() != yearRecordLength || !detail::decodeEntries(record, starts.data()))
        return std::nullopt;
    return starts;
}

constexpr std::optional<MonthStartWindow> monthStartWindow(std::int32_t year)
{
    const auto record = yearRecord(year);
    if (!record || record->size() != yearRecordLength) return std::nullopt;

    MonthStartWindow window{};
    if (year > firstTableYear) {
        const auto previous = yearRecord(year - 1);
        if (!previous || previous->size() != yearRecordLength) return std::nullopt;
        window[0] = detail::entryAt(*previous, 12, 0);
        window[1] = detail::entryAt(*previous, 13, 0);
        if (!detail::holdsNumbers(window[0]) || !detail::holdsNumbers(window[1])) return std::nullopt;
    }
    if (!detail::decodeEntries(*record, &window[2])) return std::nullopt;
    return window;
}

constexpr LunarMonth lunarMonth(std::int32_t monthCode)
{
    if (monthCode == 0) return {12, false};
    if (monthCode < 0) return {-monthCode, true};
    return {monthCode, false};
}

}  // namespace rokuyo

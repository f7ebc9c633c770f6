#pragma once
// Validators of the month-start table, one per property that the decoding
// and the resolution rely on. Each answers the index of the first record
// that breaks its property, or -1; TableChecks turns that into a build that
// fails naming the record's year.

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

#include "month_start.hpp"

namespace rokuyo::table_checks {

using Table = std::span<const std::string_view>;
inline constexpr int allRecordsGood = -1;

// Whether a year's last month start may begin a leap month, as in 2033 of
// the extended table, where leap month 11 begins in December and runs into
// January; the listing has none.
enum class YearEndMonths { ordinaryOnly, ordinaryOrLeap };

namespace detail {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isSeparator(char c) { return c == ':' || c == '/' || c == '-'; }
constexpr char separatorOf(std::string_view record, std::size_t entry)
{
    return record[record_layout::separatorOffset(entry)];
}

constexpr std::int32_t yearOf(std::size_t index)
{
    return firstTableYear + static_cast<std::int32_t>(index);
}

constexpr std::chrono::year_month_day civilDate(std::int32_t year, const MonthStart& start)
{
    return std::chrono::year_month_day{std::chrono::year{year},
                                       std::chrono::month{static_cast<unsigned>(start.gregorianMonth)},
                                       std::chrono::day{static_cast<unsigned>(start.gregorianDay)}};
}

// Number of present entries (month starts) of a decoded record.
constexpr std::size_t presentCount(const YearMonthStarts& starts)
{
    return starts.back().isAbsent() ? entriesPerRecord - 1 : entriesPerRecord;
}

constexpr const MonthStart& lastPresent(const YearMonthStarts& starts)
{
    return starts[presentCount(starts) - 1];
}

// Calls visit(previousDay, day, index) for every pair of consecutive month
// starts over the whole table, across year ends too; stops at the first
// visit that answers false and gives its record index, else -1.
template <typename Visit>
constexpr int firstRecordFailingPairs(Table table, Visit visit)
{
    bool havePrevious = false;
    std::chrono::sys_days previous{};
    for (std::size_t index = 0; index < table.size(); ++index) {
        const auto starts = decodeYearRecord(table[index]);
        if (!starts) return static_cast<int>(index);
        for (std::size_t i = 0; i < presentCount(*starts); ++i) {
            const auto date = civilDate(yearOf(index), (*starts)[i]);
            if (!date.ok()) return static_cast<int>(index);
            const std::chrono::sys_days day{date};
            if (havePrevious && !visit(previous, day)) return static_cast<int>(index);
            previous = day;
            havePrevious = true;
        }
    }
    return allRecordsGood;
}

}  // namespace detail

// 82 characters: four digits, then thirteen times "," and "MM?DD" with
// digits where the numbers stand and ":", "/" or "-" as the separator.
constexpr int firstRecordWithBadLayout(Table table)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        const std::string_view record = table[index];
        bool good = record.size() == yearRecordLength;
        for (std::size_t i = 0; good && i < 4; ++i) good = detail::isDigit(record[i]);
        for (std::size_t entry = 1; good && entry <= entriesPerRecord; ++entry) {
            const std::size_t at = record_layout::entryOffset(entry);
            good = record[at - 1] == ',' && detail::isDigit(record[at]) &&
                   detail::isDigit(record[at + 1]) && detail::isSeparator(record[at + 2]) &&
                   detail::isDigit(record[at + 3]) && detail::isDigit(record[at + 4]);
        }
        if (!good) return static_cast<int>(index);
    }
    return allRecordsGood;
}

// Record i holds year 1900 + i.
constexpr int firstRecordWithWrongYear(Table table)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        const std::string_view record = table[index];
        std::int32_t year = 0;
        for (std::size_t i = 0; i < 4 && i < record.size(); ++i) year = year * 10 + (record[i] - '0');
        if (year != detail::yearOf(index)) return static_cast<int>(index);
    }
    return allRecordsGood;
}

// Present entries are real dates of their year; "00/00" stands only as the
// 13th entry, and no other entry has month or day 0.
constexpr int firstRecordWithBadDate(Table table)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        const auto starts = decodeYearRecord(table[index]);
        if (!starts) return static_cast<int>(index);
        for (std::size_t i = 0; i < entriesPerRecord; ++i) {
            const MonthStart& start = (*starts)[i];
            const bool isLastEntry = i == entriesPerRecord - 1;
            const bool good = start.isAbsent()
                                  ? isLastEntry && start.gregorianDay == 0 &&
                                        detail::separatorOf(table[index], i + 1) == '/'
                                  : detail::civilDate(detail::yearOf(index), start).ok();
            if (!good) return static_cast<int>(index);
        }
    }
    return allRecordsGood;
}

// Month starts strictly ascend within a record.
constexpr int firstRecordOutOfOrder(Table table)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        const auto starts = decodeYearRecord(table[index]);
        if (!starts) return static_cast<int>(index);
        for (std::size_t i = 1; i < detail::presentCount(*starts); ++i) {
            const auto& earlier = (*starts)[i - 1];
            const auto& later = (*starts)[i];
            const bool ascending = earlier.gregorianMonth < later.gregorianMonth ||
                                   (earlier.gregorianMonth == later.gregorianMonth &&
                                    earlier.gregorianDay < later.gregorianDay);
            if (!ascending) return static_cast<int>(index);
        }
    }
    return allRecordsGood;
}

// Consecutive month starts over the whole table, across year ends too, lie
// 29 or 30 days apart, so every lunar day lies in 1..30.
constexpr int firstRecordWithBadSpacing(Table table)
{
    return detail::firstRecordFailingPairs(table, [](auto previous, auto day) {
        const auto gap = (day - previous).count();
        return gap == 29 || gap == 30;
    });
}

// Entry 1 lies in January and carries ":" or "/"; the last month start lies
// in December and carries "/" (or "-", where a leap month may end a year).
constexpr int firstRecordWithBadYearEnds(Table table, YearEndMonths yearEnds = YearEndMonths::ordinaryOnly)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        const auto starts = decodeYearRecord(table[index]);
        if (!starts) return static_cast<int>(index);
        const char firstSeparator = detail::separatorOf(table[index], 1);
        const std::size_t lastEntry = detail::presentCount(*starts);
        const char lastSeparator = detail::separatorOf(table[index], lastEntry);
        const bool good = starts->front().gregorianMonth == 1 &&
                          (firstSeparator == ':' || firstSeparator == '/') &&
                          detail::lastPresent(*starts).gregorianMonth == 12 &&
                          (lastSeparator == '/' || (lastSeparator == '-' && yearEnds == YearEndMonths::ordinaryOrLeap));
        if (!good) return static_cast<int>(index);
    }
    return allRecordsGood;
}

// ":" only as entry 1; at most one "-", never first, always right after a
// "/" entry; no present entry begins a lunar month above 12.
constexpr int firstRecordWithBadSeparators(Table table)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        const std::string_view record = table[index];
        const auto starts = decodeYearRecord(record);
        if (!starts) return static_cast<int>(index);
        int leapMonths = 0;
        bool good = true;
        for (std::size_t entry = 1; good && entry <= detail::presentCount(*starts); ++entry) {
            const char separator = detail::separatorOf(record, entry);
            if (separator == ':') good = entry == 1;
            if (separator == '-')
                good = ++leapMonths == 1 && entry > 1 && detail::separatorOf(record, entry - 1) == '/';
            good = good && lunarMonth((*starts)[entry - 1].monthCode).month <= 12;
        }
        if (!good) return static_cast<int>(index);
    }
    return allRecordsGood;
}

// A year's last month start begins ordinary month 11 or 12 (or leap month
// 11 or 12, where a leap month may end a year), and the next record begins
// with ":" (month 12) after an 11, with "/" (month 1) after a 12.
constexpr int firstRecordWithBadMonthNumbering(Table table, YearEndMonths yearEnds = YearEndMonths::ordinaryOnly)
{
    std::int32_t previousLastMonth = 0;
    for (std::size_t index = 0; index < table.size(); ++index) {
        const auto starts = decodeYearRecord(table[index]);
        if (!starts) return static_cast<int>(index);
        const LunarMonth last = lunarMonth(detail::lastPresent(*starts).monthCode);
        const char firstSeparator = detail::separatorOf(table[index], 1);
        const bool followsPrevious = index == 0 || (firstSeparator == ':' && previousLastMonth == 11) ||
                                     (firstSeparator == '/' && previousLastMonth == 12);
        const bool leapAllowed = yearEnds == YearEndMonths::ordinaryOrLeap;
        if (!followsPrevious || (last.leap && !leapAllowed) || (last.month != 11 && last.month != 12))
            return static_cast<int>(index);
        previousLastMonth = last.month;
    }
    return allRecordsGood;
}

// Totals over the whole table: month starts, and gaps of a given length.
constexpr int monthStartCount(Table table)
{
    int count = 0;
    for (const std::string_view record : table) {
        const auto starts = decodeYearRecord(record);
        if (starts) count += static_cast<int>(detail::presentCount(*starts));
    }
    return count;
}

constexpr int gapCount(Table table, int days)
{
    int count = 0;
    detail::firstRecordFailingPairs(table, [&](auto previous, auto day) {
        if ((day - previous).count() == days) ++count;
        return true;
    });
    return count;
}

// Compiles only for firstBadYear 0: a failing check instantiates it with the
// year of the first bad record, which the compiler's message shows.
template <std::int32_t firstBadYear>
constexpr bool noBadRecord()
{
    static_assert(firstBadYear == 0, "the month-start record of the year firstBadYear breaks the check that requires this");
    return true;
}

constexpr std::int32_t yearOfRecord(int index)
{
    return index == allRecordsGood ? 0 : detail::yearOf(static_cast<std::size_t>(index));
}

// The index of the first record of `table` that differs from `reference`,
// over the length of the shorter, or -1.
constexpr int firstRecordDifferingFrom(Table table, Table reference)
{
    for (std::size_t index = 0; index < table.size() && index < reference.size(); ++index)
        if (table[index] != reference[index]) return static_cast<int>(index);
    return allRecordsGood;
}

// Every check of a table, run by instantiating this with it.
template <const auto& records, YearEndMonths yearEnds = YearEndMonths::ordinaryOnly>
struct TableChecks {
    static constexpr Table table{records};
    static_assert(noBadRecord<yearOfRecord(firstRecordWithBadLayout(table))>(), "record layout");
    static_assert(noBadRecord<yearOfRecord(firstRecordWithWrongYear(table))>(), "record year");
    static_assert(noBadRecord<yearOfRecord(firstRecordWithBadDate(table))>(), "entry date or absent entry");
    static_assert(noBadRecord<yearOfRecord(firstRecordOutOfOrder(table))>(), "month starts in order");
    static_assert(noBadRecord<yearOfRecord(firstRecordWithBadSpacing(table))>(), "29 or 30 days apart");
    static_assert(noBadRecord<yearOfRecord(firstRecordWithBadYearEnds(table, yearEnds))>(), "first and last entries");
    static_assert(noBadRecord<yearOfRecord(firstRecordWithBadSeparators(table))>(), "separators");
    static_assert(noBadRecord<yearOfRecord(firstRecordWithBadMonthNumbering(table, yearEnds))>(),
                  "months across years");
};

}  // namespace rokuyo::table_checks

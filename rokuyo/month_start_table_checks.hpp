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
#include "support/decimal_digits.hpp"
#include "tables/month_start_records.hpp"

namespace rokuyo::table_checks {

// A table's records and the year of its first record.
struct Table {
    std::span<const std::string_view> records;
    std::int32_t firstYear = 0;

    constexpr std::int32_t yearOf(std::size_t index) const { return firstYear + static_cast<std::int32_t>(index); }
};
inline constexpr int allRecordsGood = -1;

// Whether a year's last month start may begin a leap month, as in 2033 of
// the extended table, where leap month 11 begins in December and runs into
// January; the listing has none.
enum class YearEndMonths { ordinaryOnly, ordinaryOrLeap };

namespace detail {

constexpr bool isDigit(char c) { return support::decimalDigitValue(c) <= 9; }
constexpr bool isSeparator(char c) { return c == ':' || c == '/' || c == '-'; }
constexpr char separatorOf(std::string_view record, std::size_t entry)
{
    return record[record_layout::separatorOffset(entry)];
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

// The index of the first record, in order, for which good(year, record)
// answers false, or allRecordsGood.
template <typename Good>
constexpr int firstRecordNot(Table table, Good good)
{
    for (std::size_t index = 0; index < table.records.size(); ++index)
        if (!good(table.yearOf(index), table.records[index])) return static_cast<int>(index);
    return allRecordsGood;
}

// The same for good(year, record, starts) over the decoded month starts; a
// record that cannot be decoded is not good either.
template <typename Good>
constexpr int firstDecodedRecordNot(Table table, Good good)
{
    return firstRecordNot(table, [&](std::int32_t year, std::string_view record) {
        const auto starts = decodeYearRecord(record);
        return starts && good(year, record, *starts);
    });
}

// Calls visit(previousDay, day) for every pair of consecutive month starts
// over the whole table, across year ends too; stops at the first visit that
// answers false and gives its record index, else allRecordsGood.
template <typename Visit>
constexpr int firstRecordFailingPairs(Table table, Visit visit)
{
    bool havePrevious = false;
    std::chrono::sys_days previous{};
    return firstDecodedRecordNot(table, [&](std::int32_t year, std::string_view, const YearMonthStarts& starts) {
        for (std::size_t i = 0; i < presentCount(starts); ++i) {
            const auto date = civilDate(year, starts[i]);
            if (!date.ok()) return false;
            const std::chrono::sys_days day{date};
            if (havePrevious && !visit(previous, day)) return false;
            previous = day;
            havePrevious = true;
        }
        return true;
    });
}

}  // namespace detail

// 82 characters: four digits, then thirteen times "," and "MM?DD" with
// digits where the numbers stand and ":", "/" or "-" as the separator.
constexpr int firstRecordWithBadLayout(Table table)
{
    return detail::firstRecordNot(table, [](std::int32_t, std::string_view record) {
        bool good = record.size() == yearRecordLength;
        for (std::size_t i = 0; good && i < 4; ++i) good = detail::isDigit(record[i]);
        for (std::size_t entry = 1; good && entry <= entriesPerRecord; ++entry) {
            const std::size_t at = record_layout::entryOffset(entry);
            good = record[at - 1] == ',' && detail::isDigit(record[at]) && detail::isDigit(record[at + 1]) &&
                   detail::isSeparator(record[at + 2]) && detail::isDigit(record[at + 3]) &&
                   detail::isDigit(record[at + 4]);
        }
        return good;
    });
}

// Each record holds its own year: the table's first year plus its index.
constexpr int firstRecordWithWrongYear(Table table)
{
    return detail::firstRecordNot(
        table, [](std::int32_t year, std::string_view record) { return yearAtStartOf(record) == year; });
}

// Present entries are real dates of their year; "00/00" stands only as the
// 13th entry, and no other entry has month or day 0.
constexpr int firstRecordWithBadDate(Table table)
{
    return detail::firstDecodedRecordNot(
        table, [](std::int32_t year, std::string_view record, const YearMonthStarts& starts) {
            for (std::size_t i = 0; i < entriesPerRecord; ++i) {
                const MonthStart& start = starts[i];
                const bool isLastEntry = i == entriesPerRecord - 1;
                const bool good = start.isAbsent() ? isLastEntry && start.gregorianDay == 0 &&
                                                         detail::separatorOf(record, i + 1) == '/'
                                                   : detail::civilDate(year, start).ok();
                if (!good) return false;
            }
            return true;
        });
}

// Month starts strictly ascend within a record.
constexpr int firstRecordOutOfOrder(Table table)
{
    return detail::firstDecodedRecordNot(table, [](std::int32_t, std::string_view, const YearMonthStarts& starts) {
        for (std::size_t i = 1; i < detail::presentCount(starts); ++i) {
            const auto& earlier = starts[i - 1];
            const auto& later = starts[i];
            const bool ascending = earlier.gregorianMonth < later.gregorianMonth ||
                                   (earlier.gregorianMonth == later.gregorianMonth &&
                                    earlier.gregorianDay < later.gregorianDay);
            if (!ascending) return false;
        }
        return true;
    });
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
    return detail::firstDecodedRecordNot(
        table, [&](std::int32_t, std::string_view record, const YearMonthStarts& starts) {
            const char firstSeparator = detail::separatorOf(record, 1);
            const char lastSeparator = detail::separatorOf(record, detail::presentCount(starts));
            return starts.front().gregorianMonth == 1 && (firstSeparator == ':' || firstSeparator == '/') &&
                   detail::lastPresent(starts).gregorianMonth == 12 &&
                   (lastSeparator == '/' || (lastSeparator == '-' && yearEnds == YearEndMonths::ordinaryOrLeap));
        });
}

// ":" only as entry 1; at most one "-", never first, always right after a
// "/" entry; no present entry begins a lunar month above 12.
constexpr int firstRecordWithBadSeparators(Table table)
{
    return detail::firstDecodedRecordNot(
        table, [](std::int32_t, std::string_view record, const YearMonthStarts& starts) {
            int leapMonths = 0;
            bool good = true;
            for (std::size_t entry = 1; good && entry <= detail::presentCount(starts); ++entry) {
                const char separator = detail::separatorOf(record, entry);
                if (separator == ':') good = entry == 1;
                if (separator == '-')
                    good = ++leapMonths == 1 && entry > 1 && detail::separatorOf(record, entry - 1) == '/';
                good = good && lunarMonth(starts[entry - 1].monthCode).month <= 12;
            }
            return good;
        });
}

// A year's last month start begins ordinary month 11 or 12 (or leap month
// 11 or 12, where a leap month may end a year), and the next record begins
// with ":" (month 12) after an 11, with "/" (month 1) after a 12.
constexpr int firstRecordWithBadMonthNumbering(Table table, YearEndMonths yearEnds = YearEndMonths::ordinaryOnly)
{
    std::int32_t previousLastMonth = 0;  // 0 before the first record
    return detail::firstDecodedRecordNot(
        table, [&](std::int32_t, std::string_view record, const YearMonthStarts& starts) {
            const LunarMonth last = lunarMonth(detail::lastPresent(starts).monthCode);
            const char firstSeparator = detail::separatorOf(record, 1);
            const bool followsPrevious = previousLastMonth == 0 ||
                                         (firstSeparator == ':' && previousLastMonth == 11) ||
                                         (firstSeparator == '/' && previousLastMonth == 12);
            const bool leapAllowed = yearEnds == YearEndMonths::ordinaryOrLeap;
            previousLastMonth = last.month;
            return followsPrevious && (!last.leap || leapAllowed) && (last.month == 11 || last.month == 12);
        });
}

// Totals over the whole table: month starts, and gaps of a given length.
constexpr int monthStartCount(Table table)
{
    int count = 0;
    detail::firstDecodedRecordNot(table, [&](std::int32_t, std::string_view, const YearMonthStarts& starts) {
        count += static_cast<int>(detail::presentCount(starts));
        return true;
    });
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

// The year of a record of `table` that a check named, or 0 for none.
constexpr std::int32_t yearOfRecord(Table table, int index)
{
    return index == allRecordsGood ? 0 : table.yearOf(static_cast<std::size_t>(index));
}

// The index of the first record of `table` that differs from the record of
// the same year in `reference`, over the years both hold, or -1.
constexpr int firstRecordDifferingFrom(Table table, Table reference)
{
    return detail::firstRecordNot(table, [&](std::int32_t year, std::string_view record) {
        const std::int32_t at = year - reference.firstYear;
        return at < 0 || static_cast<std::size_t>(at) >= reference.records.size() ||
               record == reference.records[static_cast<std::size_t>(at)];
    });
}

// The index of the first predicted month start whose other date is not the
// day before or after its table date, or that does not come after the one
// before it (what the command's spans of predicted days rely on), or -1.
constexpr int firstBadPredictedStart(std::span<const PredictedMonthStart> starts)
{
    constexpr auto dayOf = [](const CivilDate& date) {
        return std::chrono::sys_days{std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
    };
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const auto distance = (dayOf(starts[index].otherDate) - dayOf(starts[index].tableDate)).count();
        const bool ascending = index == 0 || dayOf(starts[index - 1].tableDate) < dayOf(starts[index].tableDate);
        if ((distance != 1 && distance != -1) || !ascending) return static_cast<int>(index);
    }
    return -1;
}

// Compiles only for -1: a failing check instantiates it with the index of
// the first bad predicted start.
template <int firstBadIndex>
constexpr bool noBadPredictedStart()
{
    static_assert(firstBadIndex == -1, "the predicted month start at firstBadIndex has another date that is not the "
                                       "day before or after it, or does not come after the one before it");
    return true;
}

// Every check of a table, run by instantiating this with its records and
// the year of its first record.
template <const auto& records, std::int32_t firstYear, YearEndMonths yearEnds = YearEndMonths::ordinaryOnly>
struct TableChecks {
    static constexpr Table table{records, firstYear};
    static constexpr std::int32_t yearOf(int index) { return yearOfRecord(table, index); }
    static_assert(noBadRecord<yearOf(firstRecordWithBadLayout(table))>(), "record layout");
    static_assert(noBadRecord<yearOf(firstRecordWithWrongYear(table))>(), "record year");
    static_assert(noBadRecord<yearOf(firstRecordWithBadDate(table))>(), "entry date or absent entry");
    static_assert(noBadRecord<yearOf(firstRecordOutOfOrder(table))>(), "month starts in order");
    static_assert(noBadRecord<yearOf(firstRecordWithBadSpacing(table))>(), "29 or 30 days apart");
    static_assert(noBadRecord<yearOf(firstRecordWithBadYearEnds(table, yearEnds))>(), "first and last entries");
    static_assert(noBadRecord<yearOf(firstRecordWithBadSeparators(table))>(), "separators");
    static_assert(noBadRecord<yearOf(firstRecordWithBadMonthNumbering(table, yearEnds))>(), "months across years");
};

}  // namespace rokuyo::table_checks

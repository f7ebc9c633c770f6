#pragma once
// What the month-start tables are made of, beside their records: the check
// that a table's stated years are those of its records, and the month
// starts that rest on a prediction.

#include <cstdint>
#include <string_view>

#include "support/decimal_digits.hpp"

namespace rokuyo {

// The year at the start of a record, or -1 where it holds no four digits.
constexpr std::int32_t yearAtStartOf(std::string_view record)
{
    if (record.size() < 4) return -1;
    std::int32_t year = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const unsigned digit = support::decimalDigitValue(record[i]);
        if (digit > 9) return -1;
        year = year * 10 + static_cast<std::int32_t>(digit);
    }
    return year;
}

// Whether the records run from the first year to the last: the first and
// the last record hold those years, one record a year (the record checks
// see to every year between).
template <typename Records>
constexpr bool recordsSpanTheYears(const Records& records, std::int32_t firstYear, std::int32_t lastYear)
{
    return records.size() == static_cast<std::size_t>(lastYear - firstYear + 1) &&
           yearAtStartOf(records.front()) == firstYear && yearAtStartOf(records.back()) == lastYear;
}

struct CivilDate {
    std::int32_t year = 0;
    std::int32_t month = 0;  // [1, 12]
    std::int32_t day = 0;    // [1, 31]

    constexpr bool operator==(const CivilDate&) const = default;
};

// A month start that rests on a prediction: its new moon lies so near a
// midnight in Japan that another prediction of the Earth's rotation (Delta
// T) could put it on the other date.
struct PredictedMonthStart {
    CivilDate tableDate;  // the first day of the month in the table
    CivilDate otherDate;  // the day before or after it
};

}  // namespace rokuyo

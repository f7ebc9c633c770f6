#pragma once
// The month-start table that the library answers from, chosen when it is
// built: the listing, or with ROKUYO_EXTENDED_TABLE the longer table
// generated from the ephemeris. Either way it is constant and found by
// index only (year - firstTableYear); its invariants are checked when the
// library is built (month_start_table_checks.cpp).

#include <cstdint>
#include <string_view>

#include "table_years.hpp"

namespace rokuyo {

inline constexpr std::size_t yearRecordLength = 82;
inline constexpr std::size_t yearRecordCount = lastTableYear - firstTableYear + 1;

#if ROKUYO_EXTENDED_TABLE
inline constexpr const auto& MonthStartTable = ExtendedMonthStartTable;
#else
inline constexpr const auto& MonthStartTable = ListingMonthStartTable;
#endif
static_assert(MonthStartTable.size() == yearRecordCount, "one record per year of the table");

}  // namespace rokuyo

#pragma once
// The month-start table that the library answers from, as this build
// chose it (table_years.hpp). It is constant and found by index only
// (year - firstTableYear); its invariants are checked when the library is
// built (month_start_table_checks.cpp).

#include <cstdint>
#include <string_view>

#include "table_years.hpp"

namespace rokuyo {

inline constexpr std::size_t yearRecordLength = 82;
inline constexpr std::size_t yearRecordCount = lastTableYear - firstTableYear + 1;

static_assert(MonthStartTable.size() == yearRecordCount, "one record per year of the table");

}  // namespace rokuyo

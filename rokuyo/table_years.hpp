#pragma once
// The month-start table of this build, chosen here and nowhere else: the
// listing, or with ROKUYO_EXTENDED_TABLE the longer table generated from
// the ephemeris. It states the table, its years, its predicted month
// starts (none in the listing) and the extended build's years that
// messages name. The plug-in takes its range of day names from here too,
// without linking the library (it uses none of the table's records).

#include <cstdint>
#include <span>

#include "tables/month_start_records.hpp"

#if ROKUYO_EXTENDED_TABLE
#include "tables/extended.hpp"
#else
#include "tables/listing.hpp"
#endif

namespace rokuyo {

#if ROKUYO_EXTENDED_TABLE
inline constexpr const auto& MonthStartTable = ExtendedMonthStartTable;
inline constexpr std::int32_t firstTableYear = ExtendedFirstYear;
inline constexpr std::int32_t lastTableYear = ExtendedLastYear;
inline constexpr std::span<const PredictedMonthStart> predictedMonthStarts{ExtendedPredictedMonthStarts};
#else
inline constexpr const auto& MonthStartTable = ListingMonthStartTable;
inline constexpr std::int32_t firstTableYear = ListingFirstYear;
inline constexpr std::int32_t lastTableYear = ListingLastYear;
inline constexpr std::span<const PredictedMonthStart> predictedMonthStarts{};
#endif

// The years of the extended build, which messages name, in every build: the
// build reads them from the extended table's header, which the default
// build does not include.
inline constexpr std::int32_t extendedBuildFirstYear = ROKUYO_EXTENDED_FIRST_YEAR;
inline constexpr std::int32_t extendedBuildLastYear = ROKUYO_EXTENDED_LAST_YEAR;
#if ROKUYO_EXTENDED_TABLE
static_assert(extendedBuildFirstYear == ExtendedFirstYear && extendedBuildLastYear == ExtendedLastYear,
              "the build's extended years are those its table states");
#endif

}  // namespace rokuyo

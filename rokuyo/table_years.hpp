#pragma once
// The years that the month-start table of this build covers, as its header
// states them. The plug-in takes its range of day names from here too,
// without linking the library (it uses none of the table's records).

#include <cstdint>

#if ROKUYO_EXTENDED_TABLE
#include "tables/extended.hpp"
#else
#include "tables/listing.hpp"
#endif

namespace rokuyo {

#if ROKUYO_EXTENDED_TABLE
inline constexpr std::int32_t firstTableYear = ExtendedFirstYear;
inline constexpr std::int32_t lastTableYear = ExtendedLastYear;
#else
inline constexpr std::int32_t firstTableYear = ListingFirstYear;
inline constexpr std::int32_t lastTableYear = ListingLastYear;
#endif

}  // namespace rokuyo

#pragma once
// The years that the month-start table of this build covers. The plug-in
// takes its range of day names from here too, without linking the library.

#include <cstdint>

namespace rokuyo {

inline constexpr std::int32_t firstTableYear = 1900;
#if ROKUYO_EXTENDED_TABLE
inline constexpr std::int32_t lastTableYear = 2100;
#else
inline constexpr std::int32_t lastTableYear = 2020;
#endif

}  // namespace rokuyo

#pragma once
// The host date conversion in floating point, as the plug-in first did it:
// the value times 86,400,000 rounded to whole milliseconds, then whole days.
// It is right under the default floating-point settings only; the tests
// take it as the oracle of the integer conversion.

#include <cmath>
#include <cstdint>
#include <optional>

namespace plosvik::test {

inline std::optional<std::int32_t> hostDayByFloatingPoint(double hostValue)
{
    if (!(std::fabs(hostValue) <= 1e7)) return std::nullopt;
    const double milliseconds = std::round(hostValue * 86'400'000.0);
    const double quotient = milliseconds / 86'400'000.0;
    auto wholeDays = static_cast<std::int32_t>(quotient);  // towards zero
    if (wholeDays > quotient) --wholeDays;                 // down, before the epoch
    return wholeDays;
}

}  // namespace plosvik::test

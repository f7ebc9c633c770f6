#pragma once
// What a host and the plug-in agree on beside the exports: the host's date
// value and the encoding of the day names. Portable: no Windows in here.

#include <chrono>

namespace plosvik {

// The host's date value: days since 1899-12-30 00:00, the fraction being
// the time of day.
inline constexpr std::chrono::sys_days hostEpoch{std::chrono::year{1899} / std::chrono::December / 30};

// The host date value of midnight at the start of a day.
constexpr double hostValueOf(std::chrono::sys_days day) { return static_cast<double>((day - hostEpoch).count()); }

// The code page of the day names that getDayName answers (Shift_JIS).
inline constexpr unsigned dayNameCodePage = 932;

}  // namespace plosvik

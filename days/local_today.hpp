#pragma once
// Today by the local clock and time zone: one implementation for POSIX
// and one for Windows.

#include <chrono>

namespace days {

std::chrono::year_month_day localToday();

}  // namespace days

#pragma once
// The month that a stand-in host shows without a month given. Shared by
// the stand-in hosts.

#include <chrono>

#include "days/build_years.hpp"

namespace host {

// The month of `today` when the build's years hold it, else January 2000.
inline std::chrono::year_month defaultMonth(std::chrono::year_month_day today)
{
    if (days::inTableYears(today.year())) return today.year() / today.month();
    return std::chrono::year{2000} / std::chrono::January;
}

}  // namespace host

#pragma once
// Host date values as a host passes them to getDayName.

#include <chrono>

#include "plugin/host_date.hpp"

namespace host {

// The host date value of midnight at the start of a day.
constexpr double hostValueOf(std::chrono::sys_days day)
{
    return static_cast<double>((day - plosvik::hostEpoch).count());
}

}  // namespace host

#pragma once
// A month of the calendar with the names that the plug-in gives its days.

#include <chrono>

#include "days/calendar_month.hpp"
#include "plugin_session.hpp"

namespace host {

inline days::CalendarMonth namedMonth(const PluginSession& plugin, std::chrono::year_month shown,
                                      std::chrono::year_month_day today)
{
    return days::calendarMonth(shown, today, [&](std::chrono::sys_days day) { return plugin.dayName(day); });
}

}  // namespace host

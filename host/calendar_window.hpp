#pragma once
// The calendar in a window: one month at a time, drawn into a bitmap in
// memory and copied to the window whole, so it does not flicker. The
// previous and next month by the buttons, Page Up and Page Down, or the
// arrow keys ← and →; today's month by its button or Home. The window can
// be resized: the grid takes the room, the type keeps its size.

#include <chrono>
#include <optional>
#include <string>

#include "calendar_picture.hpp"
#include "plugin_session.hpp"

namespace host {

// The window's title for a month: its heading, and what shows it.
std::wstring windowTitle(std::chrono::year_month shown);

// Opens the window on `first` and returns when it is closed: nothing, or
// why no window could be opened.
std::optional<std::string> runCalendarWindow(const PluginSession& plugin, const CalendarFonts& fonts,
                                             std::chrono::year_month first, std::chrono::year_month_day today);

}  // namespace host

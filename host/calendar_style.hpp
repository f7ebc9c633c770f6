#pragma once
// The calendar's colours and type sizes, shared by everything that draws
// a part of it. Colours are 0xRRGGBB.

#include <cstdint>

namespace host::style {

using Colour = std::uint32_t;

inline constexpr Colour background = 0xFFFFFF;
inline constexpr Colour text = 0x202020;
inline constexpr Colour sunday = 0xD02828;    // Sundays in red, as Japanese calendars have them
inline constexpr Colour saturday = 0x1E5AC8;  // and Saturdays in blue
inline constexpr Colour otherMonth = 0xB4B4B4;  // the days that fill the first and last week
inline constexpr Colour dayName = 0x505050;
inline constexpr Colour otherMonthName = 0xBEBEBE;
inline constexpr Colour gridLine = 0xDADADA;
inline constexpr Colour todayFill = 0xE2EDFF;
inline constexpr Colour todayBorder = 0x3B78D8;
inline constexpr Colour buttonFill = 0xF2F2F2;
inline constexpr Colour buttonBorder = 0xB4B4B4;
inline constexpr Colour note = 0xA04000;

// Character heights in pixels (the em, as a negative LOGFONT height gives it).
inline constexpr int headingPixels = 24;
inline constexpr int labelPixels = 15;    // weekdays, day numbers, buttons, the note
inline constexpr int dayNamePixels = 16;  // where the plug-in's labels read exactly back

}  // namespace host::style

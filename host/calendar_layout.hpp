#pragma once
// Where each part of the calendar goes in a picture of a given size: the
// heading and the three buttons on top, the row of weekdays, the grid of
// days (each with its number at the top and its name under it) filling
// the space left, and a line under the grid for a note. Pixels, no drawing.

#include <array>

namespace host {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

struct CellLayout {
    Box cell;
    Box dayNumber;  // the top of the cell
    Box name;       // under the number, nearly the cell's width
};

struct CalendarLayout {
    int width = 0, height = 0;
    Box heading;
    Box previousButton, todayButton, nextButton;
    std::array<Box, 7> weekdays;      // Sunday first
    Box grid;
    std::array<CellLayout, 42> cells;  // row by row; the first weeks * 7 are used
    Box note;
};

// The picture a calendar is drawn in when nothing else is asked: the size
// of the window's inside and of the screenshot.
inline constexpr int defaultWidth = 588;
inline constexpr int defaultHeight = 520;
// Below this the day names no longer fit their cells.
inline constexpr int minimumWidth = 7 * 52 + 24;
inline constexpr int minimumHeight = 464;  // six rows of 52 px
// The largest picture a window is drawn in (256 MB; one of 16,000 px each
// way cannot be made): a larger window shows it with the background beyond.
inline constexpr int maximumWidth = 8192;
inline constexpr int maximumHeight = 8192;

// The layout of a picture of width x height (at least the minimum) for a
// month of `weeks` rows (5 or 6).
CalendarLayout calendarLayout(int width, int height, int weeks);

// The part of `layout` at (x, y) that does something when clicked.
enum class Control { none, previousMonth, today, nextMonth };
Control controlAt(const CalendarLayout& layout, int x, int y);

}  // namespace host

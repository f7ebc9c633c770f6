#include "calendar_layout.hpp"

#include <algorithm>

namespace host {

namespace {

constexpr int margin = 12;
constexpr int headingHeight = 40;
constexpr int buttonWidth = 44, todayButtonWidth = 64, buttonGap = 6, buttonHeight = 30;
constexpr int weekdayRowHeight = 28;
constexpr int noteHeight = 40;  // two lines: the longest note does not fit one at the narrowest
constexpr int dayNumberHeight = 24;
constexpr int nameHeight = 24;

}  // namespace

CalendarLayout calendarLayout(int width, int height, int weeks)
{
    width = std::max(width, minimumWidth);
    height = std::max(height, minimumHeight);
    weeks = std::clamp(weeks, 5, 6);
    CalendarLayout layout;
    layout.width = width;
    layout.height = height;

    const int inner = width - 2 * margin;
    const int buttonTop = margin + (headingHeight - buttonHeight) / 2;
    layout.nextButton = {width - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight};
    layout.todayButton = {layout.nextButton.left - buttonGap - todayButtonWidth, buttonTop, todayButtonWidth,
                          buttonHeight};
    layout.previousButton = {layout.todayButton.left - buttonGap - buttonWidth, buttonTop, buttonWidth, buttonHeight};
    layout.heading = {margin, margin, layout.previousButton.left - buttonGap - margin, headingHeight};

    // Columns and rows share out the pixels left over, so that the grid
    // ends exactly at its right and bottom edges.
    const int weekdayTop = layout.heading.bottom() + 8;
    const auto columnLeft = [&](int column) { return margin + column * inner / 7; };
    for (int column = 0; column < 7; ++column)
        layout.weekdays[column] = {columnLeft(column), weekdayTop, columnLeft(column + 1) - columnLeft(column),
                                   weekdayRowHeight};

    layout.note = {margin, height - margin - noteHeight, inner, noteHeight};
    const int gridTop = weekdayTop + weekdayRowHeight;
    layout.grid = {margin, gridTop, inner, layout.note.top - 4 - gridTop};
    const auto rowTop = [&](int row) { return gridTop + row * layout.grid.height / weeks; };
    for (int row = 0; row < weeks; ++row) {
        for (int column = 0; column < 7; ++column) {
            CellLayout& cell = layout.cells[static_cast<std::size_t>(row * 7 + column)];
            cell.cell = {columnLeft(column), rowTop(row), columnLeft(column + 1) - columnLeft(column),
                         rowTop(row + 1) - rowTop(row)};
            cell.dayNumber = {cell.cell.left + 6, cell.cell.top + 3, cell.cell.width - 12, dayNumberHeight};
            // Inset past the grid line and the mark of today, which the name never touches.
            cell.name = {cell.cell.left + 3, cell.dayNumber.bottom(), cell.cell.width - 6, nameHeight};
        }
    }
    return layout;
}

Control controlAt(const CalendarLayout& layout, int x, int y)
{
    if (layout.previousButton.contains(x, y)) return Control::previousMonth;
    if (layout.todayButton.contains(x, y)) return Control::today;
    if (layout.nextButton.contains(x, y)) return Control::nextMonth;
    return Control::none;
}

}  // namespace host

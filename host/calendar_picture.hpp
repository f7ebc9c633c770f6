#pragma once
// The calendar drawn into a bitmap in memory: what the window shows and
// what a screenshot writes, the same pixels for both. Drawing into memory
// needs no display.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "calendar_layout.hpp"
#include "days/calendar_month.hpp"
#include "japanese_font.hpp"

namespace host {

// A 32-bit top-down bitmap (blue, green, red, unused) selected into a
// memory device context; both freed with it.
class CalendarPicture {
public:
    static std::optional<CalendarPicture> create(int width, int height);

    CalendarPicture(CalendarPicture&& other) noexcept;
    CalendarPicture(const CalendarPicture&) = delete;
    CalendarPicture& operator=(const CalendarPicture&) = delete;
    CalendarPicture& operator=(CalendarPicture&& other) noexcept;
    ~CalendarPicture();

    HDC dc() const { return memoryDc; }
    int width() const { return pixelsWide; }
    int height() const { return pixelsHigh; }
    const std::uint32_t* pixels() const { return bits; }

private:
    CalendarPicture() = default;
    void release();

    HDC memoryDc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    std::uint32_t* bits = nullptr;
    int pixelsWide = 0, pixelsHigh = 0;
};

// The three sizes of the one Japanese face that the calendar is drawn in.
struct CalendarFonts {
    GdiFont heading;
    GdiFont label;
    GdiFont dayName;
};
std::variant<CalendarFonts, std::string> calendarFonts(const JapaneseFace& face);

// Draws `month` over the whole picture, placed by `layout` (made for the
// picture's size). The day names go to the screen as the plug-in's bytes,
// through DrawTextA in the Shift_JIS font.
void drawCalendar(const CalendarPicture& picture, const CalendarLayout& layout, const days::CalendarMonth& month,
                  const CalendarFonts& fonts);

// Copies the picture to the top left of `dc`, whose area is width x
// height, and fills what lies beyond it with the background: a window can
// be larger than any picture that can be made.
void paintPicture(HDC dc, const CalendarPicture& picture, int width, int height);

}  // namespace host

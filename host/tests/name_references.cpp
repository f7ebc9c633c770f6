// What the window host must show where each day's name goes, drawn from an
// independent source: Kelmora.dll's Getroku answers (not Plosvik.dll, not
// the host's code), turned into UTF-16 by MultiByteToWideChar(932) and
// drawn with DrawTextW in the same face, size and colours, at the same
// place. For each month given it writes
//   DIR/names-YYYY-MM.png  the names alone, on the cells' backgrounds
//   DIR/names-YYYY-MM.tsv  each cell: x y width height, 1 when the day lies
//                          in the month, and its label as UTF-8 or "-"
// and DIR/controls.tsv, where the buttons are: name x y width height. It
// prints the ANSI code page that it ran under.
// With --mojibake it draws the same label bytes as a host with a wrong font
// would: DrawTextA in a font of DEFAULT_CHARSET, which a check of the
// window must tell apart.
//   name-references.exe [--mojibake] --today YYYY-MM-DD DIR YEAR MONTH [YEAR MONTH...]
// DIR is a Windows path in ASCII.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "host/calendar_layout.hpp"
#include "host/calendar_picture.hpp"
#include "host/calendar_style.hpp"
#include "host/japanese_font.hpp"
#include "host/month_argument.hpp"
#include "host/png_file.hpp"
#include "rokuyo/getroku.h"
#include "support/windows_export.hpp"
#include "support/windows_text.hpp"

namespace {

using namespace std::chrono;

// The label bytes of Getroku's answer for a day.
std::string getrokuLabel(GetrokuFunction getroku, sys_days day)
{
    const year_month_day civil{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", int{civil.year()}, unsigned{civil.month()},
                  unsigned{civil.day()});
    GetrokuAnswerBuffer answer{};
    getroku(text, answer.data());
    return std::string(answer.data(), 4);
}

// The label bytes that Getroku gives a day, or nothing when they are those
// of its failure answer, which it gives for days outside its table.
std::optional<std::string> dayLabel(GetrokuFunction getroku, const std::string& failureLabel, sys_days day)
{
    std::string label = getrokuLabel(getroku, day);
    if (label == failureLabel) return std::nullopt;
    return label;
}

std::wstring utf16FromCodePage932(const std::string& bytes)
{
    std::wstring wide(bytes.size(), L'\0');
    const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return wide;
}

COLORREF colorOf(host::style::Colour colour)
{
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// The font of --mojibake: the same face, asked for in DEFAULT_CHARSET, so
// that GDI reads the bytes in the ANSI code page.
HFONT defaultCharsetFont(const host::JapaneseFace& face)
{
    LOGFONTW wanted{};
    wanted.lfHeight = -host::style::dayNamePixels;
    wanted.lfWeight = FW_NORMAL;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfOutPrecision = OUT_TT_PRECIS;
    wanted.lfQuality = ANTIALIASED_QUALITY;
    face.enumeratedAs.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&wanted);
}

int fail(const std::string& problem)
{
    std::fprintf(stderr, "name-references.exe: %s\n", problem.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    int next = 1;
    const bool mojibake = next < argc && std::string_view(argv[next]) == "--mojibake";
    if (mojibake) ++next;
    if (argc - next < 5 || std::string_view(argv[next]) != "--today" || (argc - next - 3) % 2 != 0)
        return fail("usage: name-references.exe [--mojibake] --today YYYY-MM-DD DIR YEAR MONTH [YEAR MONTH...]");
    const auto today = host::dayFrom(argv[next + 1]);
    if (!today) return fail(std::string("not a day: ") + argv[next + 1]);
    const std::string directory = argv[next + 2];

    std::printf("ANSI code page %u\n", GetACP());
    HMODULE kelmora = LoadLibraryA("Kelmora.dll");
    const auto getroku = kelmora ? support::exportOf<GetrokuFunction>(kelmora, "Getroku") : nullptr;
    if (getroku == nullptr) return fail("Kelmora.dll with Getroku not found beside this program");
    // Year 1 lies before the table of every build.
    const std::string failureLabel = getrokuLabel(getroku, sys_days{year{1} / January / 1});
    const auto face = host::findJapaneseFace();
    if (const auto* problem = std::get_if<std::string>(&face)) return fail(*problem);
    auto font = host::createJapaneseFont(std::get<host::JapaneseFace>(face), host::style::dayNamePixels, FW_NORMAL);
    if (const auto* problem = std::get_if<std::string>(&font)) return fail(*problem);
    const host::GdiFont wrongFont(defaultCharsetFont(std::get<host::JapaneseFace>(face)));

    const host::CalendarLayout controls = host::calendarLayout(host::defaultWidth, host::defaultHeight, 5);
    FILE* controlList = std::fopen((directory + "\\controls.tsv").c_str(), "wb");
    if (controlList == nullptr) return fail("cannot write into " + directory);
    for (const auto& [control, box] : {std::pair{"previous", controls.previousButton},
                                       std::pair{"today", controls.todayButton}, std::pair{"next", controls.nextButton}})
        std::fprintf(controlList, "%s\t%d\t%d\t%d\t%d\n", control, box.left, box.top, box.width, box.height);
    std::fclose(controlList);

    for (int i = next + 3; i + 1 < argc; i += 2) {
        const auto yearNumber = host::numberFrom(argv[i], 1, 9999);
        const auto monthNumber = host::numberFrom(argv[i + 1], 1, 12);
        if (!yearNumber || !monthNumber) return fail(std::string("not a month: ") + argv[i] + " " + argv[i + 1]);
        const year_month shown = year{*yearNumber} / static_cast<unsigned>(*monthNumber);

        // Whole weeks from the Sunday on or before the 1st, at least five.
        const sys_days first{shown / 1};
        const sys_days gridStart = first - std::chrono::days{weekday{first}.c_encoding()};
        const sys_days afterLast = sys_days{shown / last} + std::chrono::days{1};
        const int weeks = std::max(5, static_cast<int>(((afterLast - gridStart).count() + 6) / 7));

        auto picture = host::CalendarPicture::create(host::defaultWidth, host::defaultHeight);
        if (!picture) return fail("no bitmap");
        const host::CalendarLayout layout = host::calendarLayout(picture->width(), picture->height(), weeks);
        HDC dc = picture->dc();
        RECT all{0, 0, picture->width(), picture->height()};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SelectObject(dc, mojibake ? wrongFont.handle() : std::get<host::GdiFont>(font).handle());
        SetBkMode(dc, TRANSPARENT);

        char name[32];
        std::snprintf(name, sizeof name, "names-%04d-%02d", *yearNumber, *monthNumber);
        const std::string tsvPath = directory + "\\" + name + ".tsv";
        FILE* tsv = std::fopen(tsvPath.c_str(), "wb");
        if (tsv == nullptr) return fail("cannot write " + tsvPath);
        for (int cell = 0; cell < weeks * 7; ++cell) {
            const sys_days day = gridStart + std::chrono::days{cell};
            const bool inMonth = year_month_day{day}.year() / year_month_day{day}.month() == shown;
            const host::Box& box = layout.cells[static_cast<std::size_t>(cell)].name;
            RECT area{box.left, box.top, box.right(), box.bottom()};
            HBRUSH fill = CreateSolidBrush(colorOf(day == sys_days{*today} ? host::style::todayFill
                                                                           : host::style::background));
            FillRect(dc, &area, fill);
            DeleteObject(fill);
            const auto label = dayLabel(getroku, failureLabel, day);
            const std::wstring wide = label ? utf16FromCodePage932(*label) : std::wstring{};
            if (label) {
                SetTextColor(dc, colorOf(inMonth ? host::style::dayName : host::style::otherMonthName));
                constexpr UINT placing = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
                if (mojibake)
                    DrawTextA(dc, label->data(), static_cast<int>(label->size()), &area, placing);
                else
                    DrawTextW(dc, wide.data(), static_cast<int>(wide.size()), &area, placing);
            }
            std::fprintf(tsv, "%d\t%d\t%d\t%d\t%d\t%s\n", box.left, box.top, box.width, box.height, inMonth ? 1 : 0,
                         label ? support::utf8FromWide(wide).c_str() : "-");
        }
        std::fclose(tsv);
        GdiFlush();
        const std::string pngPath = directory + "\\" + name + ".png";
        if (const auto problem = host::writePng(*picture, std::wstring(pngPath.begin(), pngPath.end())))
            return fail(*problem);
    }
    return 0;
}

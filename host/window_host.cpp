// The project's second stand-in for the host calendar: one month in a
// window that Windows draws, as a calendar application shows it. It loads
// Plosvik.dll from its own folder as a host does (startup2 with that
// folder, or startup), asks for the day name of every day it shows, draws
// the plug-in's bytes in a Japanese font of the Shift_JIS character set,
// and calls cleanup when it closes. With --screenshot it draws the month
// into a PNG file instead, without a display. A bad argument is named,
// with exit status 2.
//   window-host.exe [--startup] [--today YYYY-MM-DD] [--screenshot FILE.png] [YEAR MONTH] | --help

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar_layout.hpp"
#include "calendar_picture.hpp"
#include "calendar_style.hpp"
#include "calendar_window.hpp"
#include "days/local_today.hpp"
#include "japanese_font.hpp"
#include "month_argument.hpp"
#include "named_month.hpp"
#include "plugin_session.hpp"
#include "png_file.hpp"
#include "rokuyo/table_years.hpp"
#include "shown_month.hpp"
#include "support/windows_text.hpp"

using support::utf8FromWide;

namespace {

constexpr const char* usage =
    "usage: window-host.exe [--startup] [--today YYYY-MM-DD] [--screenshot FILE.png] [YEAR MONTH] | --help";

void printHelp(const std::string& face)
{
    std::printf("%s\n\n"
                "Loads Plosvik.dll from this program's folder as a host calendar does and\n"
                "shows one month in a window with the day names it gives, Sunday first.\n"
                "Page Up or <- and Page Down or -> show the previous and next month, Home\n"
                "today's; so do the buttons. The window can be resized.\n\n"
                "  YEAR MONTH          the month to show: YEAR 1 to 9999, MONTH 1 to 12;\n"
                "                      without them today's month when the names cover it,\n"
                "                      else January 2000 (this build names %d-01-01 to\n"
                "                      %d-12-31)\n"
                "  --screenshot FILE   draw the month into FILE as a PNG picture of %dx%d\n"
                "                      pixels instead of opening a window (needs no display)\n"
                "  --today YYYY-MM-DD  the day to mark as today, instead of the clock's\n"
                "  --startup           bind Kelmora.dll by startup (bare name) instead of\n"
                "                      startup2 (this folder)\n"
                "  --help              this text\n\n"
                "The day names are drawn in the first installed of these Japanese fonts:\n"
                "  %s\n"
                "here: %s\n",
                usage, rokuyo::firstTableYear, rokuyo::lastTableYear, host::defaultWidth, host::defaultHeight,
                host::faceList().c_str(), face.c_str());
}

struct Options {
    bool help = false;
    bool bareNameStartup = false;
    std::optional<std::chrono::year_month> shown;
    std::optional<std::chrono::year_month_day> today;
    std::optional<std::wstring> screenshot;
};

// The options, or what is wrong with them. The arguments come as UTF-16, so
// that a screenshot's file name may hold any character.
std::variant<Options, std::string> readOptions(const std::vector<std::wstring>& arguments)
{
    Options options;
    std::vector<std::string> texts;
    for (const std::wstring& argument : arguments) texts.push_back(utf8FromWide(argument));
    std::vector<std::string_view> monthFields;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string_view argument = texts[i];
        const bool valueFollows = i + 1 < texts.size();
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--startup") {
            options.bareNameStartup = true;
        } else if (argument == "--today") {
            if (!valueFollows) return std::string("--today needs a day, YYYY-MM-DD");
            options.today = host::dayFrom(texts[++i]);
            if (!options.today) return "--today needs a day YYYY-MM-DD, got " + texts[i];
        } else if (argument == "--screenshot") {
            if (!valueFollows || texts[i + 1].empty()) return std::string("--screenshot needs a file name");
            options.screenshot = arguments[++i];
        } else if (argument.starts_with("--")) {
            return "unknown option " + std::string(argument);
        } else {
            monthFields.push_back(argument);
        }
    }
    const auto month = host::monthFrom(monthFields);
    if (const auto* wrong = std::get_if<std::string>(&month)) return *wrong;
    options.shown = std::get<std::optional<std::chrono::year_month>>(month);
    return options;
}

std::vector<std::wstring> commandLineArguments()
{
    std::vector<std::wstring> arguments;
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.emplace_back(words[i]);
    LocalFree(words);
    return arguments;
}

// The month drawn at the default size into a PNG file: nothing, or what went wrong.
std::optional<std::string> writeScreenshot(const days::CalendarMonth& month, const host::CalendarFonts& fonts,
                                           const std::wstring& path)
{
    const auto picture = host::CalendarPicture::create(host::defaultWidth, host::defaultHeight);
    if (!picture) return std::string("no bitmap of the calendar's size could be made");
    const host::CalendarLayout layout = host::calendarLayout(picture->width(), picture->height(), month.weeks);
    host::drawCalendar(*picture, layout, month, fonts);
    return host::writePng(*picture, path);
}

int fail(const std::string& problem)
{
    std::fprintf(stderr, "window-host.exe: %s\n", problem.c_str());
    return 1;
}

}  // namespace

int main()
{
    // UTF-8 text, and "\n" as it stands, for the terminal or a pipe.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const auto read = readOptions(commandLineArguments());
    if (const auto* wrong = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "window-host.exe: %s\n%s\n", wrong->c_str(), usage);
        return 2;
    }
    const Options& options = std::get<Options>(read);
    const auto face = host::findJapaneseFace();
    if (options.help) {
        const auto* found = std::get_if<host::JapaneseFace>(&face);
        printHelp(found ? utf8FromWide(found->names.english) : "none of them is installed");
        return 0;
    }
    if (const auto* problem = std::get_if<std::string>(&face)) return fail(*problem);
    const auto fonts = host::calendarFonts(std::get<host::JapaneseFace>(face));
    if (const auto* problem = std::get_if<std::string>(&fonts)) return fail(*problem);

    auto opened = host::PluginSession::open(options.bareNameStartup ? host::Binding::startupByBareName
                                                                    : host::Binding::startup2WithFolder);
    if (const auto* problem = std::get_if<std::string>(&opened)) return fail(*problem);
    const host::PluginSession& plugin = std::get<host::PluginSession>(opened);
    if (!plugin.bindingProblem().empty()) std::fprintf(stderr, "window-host.exe: %s\n", plugin.bindingProblem().c_str());

    const std::chrono::year_month_day today = options.today.value_or(days::localToday());
    const std::chrono::year_month shown = options.shown.value_or(host::defaultMonth(today));
    std::printf("Day names in %s, %d px, Shift_JIS\n",
                utf8FromWide(std::get<host::JapaneseFace>(face).names.english).c_str(), host::style::dayNamePixels);
    std::fflush(stdout);

    const auto& calendarFonts = std::get<host::CalendarFonts>(fonts);
    const auto problem = options.screenshot
                             ? writeScreenshot(host::namedMonth(plugin, shown, today), calendarFonts, *options.screenshot)
                             : host::runCalendarWindow(plugin, calendarFonts, shown, today);
    return problem ? fail(*problem) : 0;
}

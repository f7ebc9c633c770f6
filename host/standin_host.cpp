// The project's stand-in for the host calendar: loads Plosvik.dll from its
// own folder as a host does (startup2 with that folder, or startup), asks
// for the day name of every day of one month and prints the month as a
// calendar, then calls cleanup. Without a month it shows the current one
// when the build's table covers it, else January 2000. A bad argument is
// named, with exit status 2.
//   standin-host.exe [--startup] [--help] [YEAR MONTH]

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

#include "days/build_years.hpp"
#include "days/local_today.hpp"
#include "days/month_text.hpp"
#include "month_argument.hpp"
#include "plugin/host_contract.hpp"
#include "plugin_session.hpp"
#include "rokuyo/table_years.hpp"
#include "shown_month.hpp"
#include "support/windows_text.hpp"

namespace {

constexpr const char* usage = "usage: standin-host.exe [--startup] [YEAR MONTH] | --help";

void printHelp()
{
    std::printf("%s\n\n"
                "Loads Plosvik.dll from this program's folder as a host calendar does and\n"
                "shows one month with the day names it gives, Sunday first.\n\n"
                "  YEAR MONTH   the month to show: YEAR 1 to 9999, MONTH 1 to 12; without\n"
                "               them the current month when the names cover it, else\n"
                "               January 2000 (this build names %d-01-01 to %d-12-31)\n"
                "  --startup    bind Kelmora.dll by startup (bare name) instead of startup2\n"
                "               (this folder)\n"
                "  --help       this text\n",
                usage, rokuyo::firstTableYear, rokuyo::lastTableYear);
}

struct Options {
    bool help = false;
    bool bareNameStartup = false;
    std::chrono::year_month shown = host::defaultMonth(days::localToday());
};

// The options, or what is wrong with them.
std::variant<Options, std::string> readOptions(int argc, char** argv)
{
    Options options;
    std::vector<std::string_view> monthFields;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--startup") {
            options.bareNameStartup = true;
        } else if (argument.starts_with("--")) {
            return "unknown option " + std::string(argument);
        } else {
            monthFields.push_back(argument);
        }
    }
    const auto month = host::monthFrom(monthFields);
    if (const auto* wrong = std::get_if<std::string>(&month)) return *wrong;
    if (const auto& given = std::get<std::optional<std::chrono::year_month>>(month)) options.shown = *given;
    return options;
}

// The month as text, with the plug-in's names in UTF-8; then, when no day
// of it has a name, why.
void printCalendar(std::chrono::year_month shown, const host::PluginSession& plugin)
{
    const days::CalendarMonth month =
        days::calendarMonth(shown, std::nullopt, [&](std::chrono::sys_days day) -> std::optional<std::string> {
            const auto name = plugin.dayName(day);
            if (!name) return std::nullopt;
            return support::utf8FromCodePage(*name, plosvik::dayNameCodePage);
        });
    std::fputs(days::monthText(month, days::englishGridTexts).c_str(), stdout);
    if (!month.anyName) std::printf("%s\n", days::whyNoNames(shown).c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    // UTF-8 text, and "\n" as it stands, for the terminal or a pipe.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const auto read = readOptions(argc, argv);
    if (const auto* wrong = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "standin-host.exe: %s\n%s\n", wrong->c_str(), usage);
        return 2;
    }
    const Options& options = std::get<Options>(read);
    if (options.help) {
        printHelp();
        return 0;
    }

    auto opened = host::PluginSession::open(options.bareNameStartup ? host::Binding::startupByBareName
                                                                    : host::Binding::startup2WithFolder);
    if (const auto* problem = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    const host::PluginSession& plugin = std::get<host::PluginSession>(opened);
    if (!plugin.bindingProblem().empty()) std::fprintf(stderr, "%s\n", plugin.bindingProblem().c_str());
    printCalendar(options.shown, plugin);
    return 0;
}

// The project's stand-in for the host calendar: loads Plosvik.dll from its
// own folder as a host does (startup2 with that folder, or startup), asks
// for the day name of every day of one month and prints the month as a
// calendar, then calls cleanup. Without a month it shows the current one
// when the build's table covers it, else January 2000.
//   standin-host.exe [--startup] [YEAR MONTH]

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console_text.hpp"
#include "plugin/host_date.hpp"
#include "plugin/plosvik_exports.hpp"
#include "rokuyo/table_years.hpp"

namespace {

// Without a month given: the current month when the build's table covers
// it, else January 2000.
std::chrono::year_month defaultMonth()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::chrono::year_month current{std::chrono::year{now.wYear}, std::chrono::month{now.wMonth}};
    if (now.wYear >= rokuyo::firstTableYear && now.wYear <= rokuyo::lastTableYear) return current;
    return {std::chrono::year{2000}, std::chrono::January};
}

struct Options {
    bool bareNameStartup = false;
    std::chrono::year_month shown = defaultMonth();
};

bool readNumber(const char* text, long low, long high, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

bool readOptions(int argc, char** argv, Options& options)
{
    int next = 1;
    if (next < argc && std::strcmp(argv[next], "--startup") == 0) {
        options.bareNameStartup = true;
        ++next;
    }
    if (next == argc) return true;
    long year = 0;
    long month = 0;
    if (argc - next != 2 || !readNumber(argv[next], 1, 9999, year) || !readNumber(argv[next + 1], 1, 12, month))
        return false;
    options.shown = std::chrono::year{static_cast<int>(year)} / static_cast<unsigned>(month);
    return true;
}

const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// One line per week, Sunday first; each day as its number and its name,
// which is two full-width characters (four columns) or blank.
void printCalendar(std::chrono::year_month shown, plosvik::GetDayNameFunction getDayName)
{
    using namespace std::chrono;
    std::printf("%s %d\n", monthNames[static_cast<unsigned>(shown.month()) - 1], static_cast<int>(shown.year()));
    std::printf("    Sun      Mon      Tue      Wed      Thu      Fri      Sat\n");  // over the names

    const sys_days first{shown / 1};
    const unsigned lastDay = static_cast<unsigned>((shown / last).day());
    const unsigned leadingBlanks = weekday{first}.c_encoding();
    constexpr std::size_t cellWidth = 9;  // "NNN " + four columns + " "
    std::string line(leadingBlanks * cellWidth, ' ');
    bool anyName = false;
    for (unsigned day = 1; day <= lastDay; ++day) {
        const double noon = plosvik::hostValueOf(first + days{day - 1}) + 0.5;
        const char* dayName = getDayName ? getDayName(noon) : nullptr;
        anyName = anyName || dayName != nullptr;
        char number[8];
        std::snprintf(number, sizeof number, "%3u ", day);
        line += number;
        line += dayName ? utf8FromCodePage932(dayName) : "    ";
        line += ' ';
        if ((leadingBlanks + day) % 7 == 0 || day == lastDay) {
            line.erase(line.find_last_not_of(' ') + 1);
            std::printf("%s\n", line.c_str());
            line.clear();
        }
    }
    if (!anyName)
        std::printf("No day names for this month: they cover %d-01-01 to %d-12-31, the range ends in %d.\n",
                    rokuyo::firstTableYear, rokuyo::lastTableYear, rokuyo::lastTableYear);
}

}  // namespace

int main(int argc, char** argv)
{
    // UTF-8 text, and "\n" as it stands, for the terminal or a pipe.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: standin-host.exe [--startup] [YEAR MONTH]\n");
        return 2;
    }

    const std::string directory = plosvik::programDirectory();
    HMODULE plugin = LoadLibraryA((directory + "Plosvik.dll").c_str());
    if (plugin == nullptr) {
        std::fprintf(stderr, "Plosvik.dll not found in %s\n", directory.c_str());
        return 1;
    }
    const auto exports = plosvik::lookUpPluginExports(plugin);
    if (!exports) {
        std::fprintf(stderr, "Plosvik.dll lacks an export\n");
        return 1;
    }

    if (options.bareNameStartup) {
        exports->startup();
    } else if (!exports->startup2(directory.c_str())) {
        std::fprintf(stderr, "Kelmora.dll could not be loaded from %s\n", directory.c_str());
    }
    printCalendar(options.shown, exports->supportDayName() ? exports->getDayName : nullptr);
    exports->cleanup();
    FreeLibrary(plugin);
    return 0;
}

// getDayName of Plosvik.dll against a direct Getroku call of Kelmora.dll,
// over every date from 1900-01-01 to 2020-12-31, under Wine: nanoseconds
// per call, the best of several rounds.
//   plosvik-benchmark.exe [ROUNDS]

#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "plugin/host_date.hpp"
#include "plugin/plosvik_exports.hpp"
#include "rokuyo/getroku.h"

namespace {

double seconds()
{
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Best nanoseconds per call of `callAll`, which makes `calls` calls.
template <typename Calls>
double bestNanosecondsPerCall(int rounds, std::size_t calls, Calls callAll)
{
    double best = 1e30;
    for (int round = 0; round < rounds; ++round) {
        const double start = seconds();
        callAll();
        best = std::min(best, (seconds() - start) * 1e9 / static_cast<double>(calls));
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string directory = plosvik::programDirectory();
    HMODULE plugin = LoadLibraryA((directory + "Plosvik.dll").c_str());
    const auto exports = plugin ? plosvik::lookUpPluginExports(plugin) : std::nullopt;
    if (!exports || !exports->startup2(directory.c_str())) return 1;
    const auto getDayName = exports->getDayName;
    const auto getroku = plosvik::exportOf<GetrokuFunction>(GetModuleHandleA("Kelmora.dll"), "Getroku");
    if (getroku == nullptr) return 1;

    using namespace std::chrono;
    std::vector<double> hostValues;
    std::vector<std::array<char, 16>> dateTexts;
    for (sys_days day{1900y / January / 1}; day <= sys_days{2020y / December / 31}; day += days{1}) {
        const year_month_day date{day};
        hostValues.push_back(plosvik::hostValueOf(day) + 0.5);  // noon
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%04d/%02u/%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        dateTexts.push_back(text);
    }

    volatile char sink = 0;
    const double direct = bestNanosecondsPerCall(rounds, dateTexts.size(), [&] {
        char answer[13];
        for (const auto& text : dateTexts) {
            getroku(text.data(), answer);
            sink = sink + answer[0];
        }
    });
    const double throughPlugin = bestNanosecondsPerCall(rounds, hostValues.size(), [&] {
        for (const double value : hostValues) sink = sink + getDayName(value)[0];
    });

    std::printf("Getroku (direct)       %7.1f ns per call\n", direct);
    std::printf("getDayName (plug-in)   %7.1f ns per call\n", throughPlugin);
    std::printf("added by the plug-in   %7.1f ns per call\n", throughPlugin - direct);
    std::printf("(%zu dates, best of %d rounds)\n", hostValues.size(), rounds);
    exports->cleanup();
    FreeLibrary(plugin);
    return 0;
}

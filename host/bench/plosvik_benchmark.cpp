// Under Wine, over every date of the table's years: Getroku of Kelmora.dll
// called directly, a 12-byte copy of precomputed answers as the limit of
// any lookup, and getDayName of Plosvik.dll, which adds the host date
// conversion and the copy of the name. Nanoseconds per call, the median of
// several rounds, with the ratio to the copy and what the plug-in adds.
//   plosvik-benchmark.exe [ROUNDS]

#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "plugin/host_contract.hpp"
#include "plugin/plosvik_exports.hpp"
#include "support/program_directory.hpp"
#include "rokuyo/getroku.h"
#include "rokuyo/table_years.hpp"
#include "support/windows_export.hpp"
#include "tests/support/date_text.hpp"

namespace {

double seconds()
{
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Keeps the compiler from dropping or merging the writes into `data`.
inline void compilerBarrier(const void* data) { asm volatile("" : : "r"(data) : "memory"); }

// Nanoseconds per call of `callAll`, which makes `calls` calls, in each
// round. The three walks take their rounds in turn, so that the machine's
// slower and faster spells reach all of them alike.
struct Walk {
    std::size_t calls = 0;
    std::function<void()> callAll;
    std::vector<double> rounds;

    double median() const
    {
        std::vector<double> sorted = rounds;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t middle = sorted.size() / 2;
        return sorted.size() % 2 != 0 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
};

void timeInTurn(int rounds, std::vector<Walk*> walks)
{
    for (int round = 0; round < rounds; ++round) {
        for (Walk* walk : walks) {
            const double start = seconds();
            walk->callAll();
            walk->rounds.push_back((seconds() - start) * 1e9 / static_cast<double>(walk->calls));
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const std::string directory = support::programDirectory();
    HMODULE plugin = LoadLibraryA((directory + "Plosvik.dll").c_str());
    const auto exports = plugin ? plosvik::lookUpPluginExports(plugin) : std::nullopt;
    if (!exports || !exports->startup2(directory.c_str())) return 1;
    const auto getDayName = exports->getDayName;
    const auto getroku = support::exportOf<GetrokuFunction>(GetModuleHandleA("Kelmora.dll"), "Getroku");
    if (getroku == nullptr) return 1;

    using namespace std::chrono;
    std::vector<double> hostValues;
    std::vector<test_support::DateTextBuffer> dateTexts;
    std::vector<std::array<char, 12>> answers;
    test_support::forEachDay(sys_days{year{rokuyo::firstTableYear} / January / 1},
                             sys_days{year{rokuyo::lastTableYear} / December / 31},
                             [&](sys_days day, const test_support::DateTextBuffer& text) {
                                 hostValues.push_back(plosvik::hostValueOf(day) + 0.5);  // noon
                                 dateTexts.push_back(text);
                                 answers.emplace_back();
                                 getroku(text.data(), answers.back().data());
                             });

    Walk direct{dateTexts.size(), [&] {
                    GetrokuAnswerBuffer answer;
                    for (const auto& text : dateTexts) {
                        getroku(text.data(), answer.data());
                        compilerBarrier(answer.data());
                    }
                }, {}};
    // The limit: a plain copy of the answer, which no lookup can beat.
    Walk copy{answers.size(), [&] {
                  GetrokuAnswerBuffer answer;
                  for (const auto& precomputed : answers) {
                      std::memcpy(answer.data(), precomputed.data(), precomputed.size());
                      compilerBarrier(answer.data());
                  }
              }, {}};
    Walk throughPlugin{hostValues.size(), [&] {
                           for (const double value : hostValues) compilerBarrier(getDayName(value));
                       }, {}};
    timeInTurn(rounds, {&direct, &copy, &throughPlugin});

    const double getrokuTime = direct.median();
    const double copyTime = copy.median();
    const double pluginTime = throughPlugin.median();
    std::printf("Getroku (direct)        %7.1f ns per call\n", getrokuTime);
    std::printf("12-byte copy (limit)    %7.1f ns per call\n", copyTime);
    std::printf("Getroku / copy          %7.1f times\n", getrokuTime / copyTime);
    std::printf("getDayName (plug-in)    %7.1f ns per call\n", pluginTime);
    std::printf("added by the plug-in    %7.1f ns per call\n", pluginTime - getrokuTime);
    std::printf("(%zu dates %d-%d, median of %d rounds, under Wine)\n", hostValues.size(), rokuyo::firstTableYear,
                rokuyo::lastTableYear, rounds);
    exports->cleanup();
    FreeLibrary(plugin);
    return 0;
}

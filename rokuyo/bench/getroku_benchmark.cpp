// Getroku over every date of the table's years: time per call, heap
// allocations per call (counted by replacing the global allocator), and a
// 12-byte copy of precomputed answers as the limit of any lookup, with the
// ratio of the two medians over several repetitions.

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "rokuyo/getroku.h"
#include "rokuyo/table_years.hpp"
#include "tests/support/date_text.hpp"

namespace {

std::atomic<long long> allocationCount{0};

std::vector<test_support::DateTextBuffer> everyDateOfTheTable()
{
    using namespace std::chrono;
    std::vector<test_support::DateTextBuffer> texts;
    test_support::forEachDay(sys_days{year{rokuyo::firstTableYear} / January / 1},
                             sys_days{year{rokuyo::lastTableYear} / December / 31},
                             [&](sys_days, const test_support::DateTextBuffer& text) { texts.push_back(text); });
    return texts;
}

void GetrokuEveryDate(benchmark::State& state)
{
    const auto texts = everyDateOfTheTable();
    char answer[12];
    std::size_t next = 0;
    long long calls = 0;
    const long long allocationsBefore = allocationCount.load();
    for (auto _ : state) {
        Getroku(texts[next].data(), answer);
        benchmark::DoNotOptimize(answer);
        if (++next == texts.size()) next = 0;
        ++calls;
    }
    state.counters["allocs_per_call"] =
        static_cast<double>(allocationCount.load() - allocationsBefore) / static_cast<double>(calls);
    state.SetItemsProcessed(calls);
}
BENCHMARK(GetrokuEveryDate);

// The limit: the answers looked up for nothing, a 12-byte copy each.
void CopyPrecomputedAnswer(benchmark::State& state)
{
    std::vector<std::array<char, 12>> answers;
    for (const auto& text : everyDateOfTheTable()) {
        std::array<char, 12> answer{};
        Getroku(text.data(), answer.data());
        answers.push_back(answer);
    }
    char answer[12];
    std::size_t next = 0;
    for (auto _ : state) {
        std::memcpy(answer, answers[next].data(), sizeof answer);
        benchmark::DoNotOptimize(answer);
        if (++next == answers.size()) next = 0;
    }
}
BENCHMARK(CopyPrecomputedAnswer);

// The console report, then the ratio of Getroku's median to the copy's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double getroku = nanoseconds["GetrokuEveryDate"];
        const double copy = nanoseconds["CopyPrecomputedAnswer"];
        if (copy > 0)
            std::printf("Getroku native: %.1f ns per call, %.1f times the %.2f ns of a 12-byte copy (medians)\n",
                        getroku, getroku / copy, copy);
    }

private:
    std::map<std::string, double> nanoseconds;
};

}  // namespace

// The replacements pair malloc with free; GCC cannot see that they are the
// allocator itself and warns about a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv)
{
    // Medians of several repetitions, unless the command line says otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=7";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    if (argc == 1) arguments.insert(arguments.end(), {repetitions, aggregatesOnly});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

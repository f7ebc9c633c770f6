// Getroku over every date from 1900-01-01 to 2020-12-31: time per call and
// heap allocations per call (counted by replacing the global allocator).

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "rokuyo/getroku.h"

namespace {

std::atomic<long long> allocationCount{0};

std::vector<std::array<char, 16>> everyDateOfTheRange()
{
    using namespace std::chrono;
    std::vector<std::array<char, 16>> texts;
    for (sys_days day{1900y / January / 1}; day <= sys_days{2020y / December / 31}; day += days{1}) {
        const year_month_day date{day};
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%04d/%02u/%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        texts.push_back(text);
    }
    return texts;
}

void GetrokuEveryDate(benchmark::State& state)
{
    const auto texts = everyDateOfTheRange();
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

BENCHMARK_MAIN();

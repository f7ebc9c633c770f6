#pragma once
// Every day of a range as the usual date text "YYYY/MM/DD", for the walks of
// the tests and the benchmarks.

#include <array>
#include <chrono>
#include <cstdio>

namespace test_support {

using DateTextBuffer = std::array<char, 16>;

inline DateTextBuffer slashDateText(std::chrono::year_month_day date)
{
    DateTextBuffer text{};
    std::snprintf(text.data(), text.size(), "%04d/%02u/%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Calls visit(day, dateText) for every day from `first` to `last`.
template <typename Visit>
void forEachDay(std::chrono::sys_days first, std::chrono::sys_days last, Visit visit)
{
    for (std::chrono::sys_days day = first; day <= last; day += std::chrono::days{1})
        visit(day, slashDateText(std::chrono::year_month_day{day}));
}

}  // namespace test_support

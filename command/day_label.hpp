#pragma once
// One day's label and lunar date, from the library's resolution.

#include <chrono>
#include <cstddef>
#include <optional>

#include "rokuyo/resolution.hpp"

namespace command {

struct DayLabel {
    std::chrono::year_month_day date;
    rokuyo::LunarDate lunar;
    std::size_t label = 0;  // an index of LabelNames, [0, 5]
};

// The label and lunar date of a real day of the table's years; nothing for
// any other day.
std::optional<DayLabel> dayLabelOf(std::chrono::year_month_day date);

}  // namespace command

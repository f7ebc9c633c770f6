#pragma once
// The note on a day whose label rests on a predicted month start.

#include <string>

#include "day_label.hpp"

namespace command {

// Appends what the day would be if its month started on the other
// predicted date; false, appending nothing, for a day no such move changes.
bool appendPredictionNote(const DayLabel& day, std::string& out);

}  // namespace command

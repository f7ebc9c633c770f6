#pragma once
// The notes that an event's description gives after the day's lunar date,
// each on lines of its own, in this order. A kind of note is a unit with
// one function: it appends its text for a day that has the note and says
// whether it did.

#include <array>
#include <string>

#include "day_label.hpp"
#include "prediction_note.hpp"

namespace command {

using DayNote = bool (*)(const DayLabel& day, std::string& out);

inline constexpr std::array<DayNote, 1> dayNotes{
    appendPredictionNote,
};

}  // namespace command

#pragma once
// Two decimal digits with a leading zero, from a table built by the
// compiler, for the date and answer texts.

#include <array>
#include <cstring>

namespace text {

inline constexpr std::array<std::array<char, 2>, 100> twoDigitTable = [] {
    std::array<std::array<char, 2>, 100> table{};
    for (unsigned value = 0; value < table.size(); ++value)
        table[value] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    return table;
}();

// Writes `value` ([0, 99]) as two digits at `out`.
inline void writeTwoDigits(char* out, unsigned value) { std::memcpy(out, twoDigitTable[value].data(), 2); }

}  // namespace text

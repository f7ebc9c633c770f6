#pragma once
// Decimal digits of the date and answer texts, read and written the one
// way for the library, the plug-in and the table checks.

#include <array>
#include <cstring>
#include <type_traits>

namespace support {

// The value of a decimal digit, or 10 or more for any other byte.
constexpr unsigned decimalDigitValue(char c)
{
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
}

// Two decimal digits with a leading zero for each value from 0 to 99,
// built by the compiler.
inline constexpr std::array<std::array<char, 2>, 100> twoDigitTable = [] {
    std::array<std::array<char, 2>, 100> table{};
    for (unsigned value = 0; value < table.size(); ++value)
        table[value] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    return table;
}();

// Writes `value` ([0, 99]) as two digits at `out`; by the compiler too,
// where memcpy cannot be used.
constexpr void writeTwoDigits(char* out, unsigned value)
{
    if (std::is_constant_evaluated()) {
        out[0] = twoDigitTable[value][0];
        out[1] = twoDigitTable[value][1];
    } else {
        std::memcpy(out, twoDigitTable[value].data(), 2);
    }
}

}  // namespace support

#pragma once
// Small whole numbers as people type them on a command line.

#include <cstddef>
#include <optional>
#include <string_view>

#include "support/decimal_digits.hpp"

namespace days {

// A whole number written in decimal digits alone, one to `digits` of them
// (leading zeros count), or nothing: no sign, no blank, no other digit.
constexpr std::optional<int> smallNumberOf(std::string_view text, std::size_t digits = 4)
{
    if (text.empty() || text.size() > digits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        const unsigned digit = support::decimalDigitValue(c);
        if (digit > 9) return std::nullopt;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

}  // namespace days

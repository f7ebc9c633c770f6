#pragma once
// The one number conversion used for the fields of a date text: optional
// leading spaces, an optional sign, then decimal digits or a hexadecimal
// number behind "$", "x", "X", "0x" or "0X". Anything else, including an
// empty field or a space after the digits, is no number.

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/decimal_digits.hpp"

namespace rokuyo {

namespace detail {

// The value of one digit in the given base, or -1 when it is none.
constexpr std::int32_t digitValue(char c, std::int32_t base)
{
    std::int32_t value = -1;
    if (support::decimalDigitValue(c) <= 9) value = static_cast<std::int32_t>(support::decimalDigitValue(c));
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Length of the hexadecimal prefix at the start of text: 0, 1 or 2.
constexpr std::size_t hexPrefixLength(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
    if (text.starts_with("0x") || text.starts_with("0X")) return 2;
    return 0;
}

}  // namespace detail

constexpr std::optional<std::int32_t> parseStrictInteger(std::string_view text)
{
    while (text.starts_with(' ')) text.remove_prefix(1);

    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    std::int32_t base = 10;
    if (const std::size_t prefix = detail::hexPrefixLength(text); prefix > 0) {
        base = 16;
        text.remove_prefix(prefix);
    }
    if (text.empty()) return std::nullopt;

    // Accumulate towards the sign so that the most negative value fits too.
    const std::int32_t sign = negative ? -1 : 1;
    std::int32_t value = 0;
    for (const char c : text) {
        const std::int32_t digit = detail::digitValue(c, base);
        if (digit < 0 || __builtin_mul_overflow(value, base, &value) ||
            __builtin_add_overflow(value, sign * digit, &value))
            return std::nullopt;
    }
    return value;
}

}  // namespace rokuyo

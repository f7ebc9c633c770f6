#pragma once
// Integer arithmetic that reports overflow as an empty result instead of
// wrapping, so a damaged input can only ever lead to the failure answer.

#include <cstdint>
#include <optional>

namespace rokuyo {

constexpr std::optional<std::int32_t> checkedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

constexpr std::optional<std::int32_t> checkedSubtract(std::int32_t a, std::int32_t b)
{
    std::int32_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return std::nullopt;
    return difference;
}

}  // namespace rokuyo

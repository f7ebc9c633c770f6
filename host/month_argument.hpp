#pragma once
// The month and the day that a stand-in host reads from its command line.
// Shared by the stand-in hosts, so that both accept and name the same things.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace host {

// A whole number from low to high written in decimal digits alone, at most
// `digits` of them, or nothing.
constexpr std::optional<int> numberFrom(std::string_view text, int low, int high, std::size_t digits = 4)
{
    if (text.empty() || text.size() > digits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// YEAR MONTH, or neither (nothing), or what is wrong with them.
inline std::variant<std::optional<std::chrono::year_month>, std::string> monthFrom(
    std::span<const std::string_view> fields)
{
    if (fields.empty()) return std::optional<std::chrono::year_month>{};
    if (fields.size() != 2)
        return "expected YEAR MONTH or neither, got " + std::to_string(fields.size()) +
               (fields.size() == 1 ? " value" : " values");
    const auto year = numberFrom(fields[0], 1, 9999);
    if (!year) return "year must be 1 to 9999, got " + std::string(fields[0]);
    const auto month = numberFrom(fields[1], 1, 12);
    if (!month) return "month must be 1 to 12, got " + std::string(fields[1]);
    return std::optional{std::chrono::year{*year} / static_cast<unsigned>(*month)};
}

// A day written YYYY-MM-DD (a real date of the years 1 to 9999), or nothing.
inline std::optional<std::chrono::year_month_day> dayFrom(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = numberFrom(text.substr(0, 4), 1, 9999);
    const auto month = numberFrom(text.substr(5, 2), 1, 12, 2);
    const auto day = numberFrom(text.substr(8, 2), 1, 31, 2);
    if (!year || !month || !day) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace host

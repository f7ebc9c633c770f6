#pragma once
// The month and the day that a stand-in host reads from its command line.
// Shared by the stand-in hosts, so that both accept and name the same things.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "days/calendar_month.hpp"
#include "days/date_text.hpp"
#include "days/small_number.hpp"

namespace host {

// A whole number from low to high written in decimal digits alone, at most
// `digits` of them, or nothing.
constexpr std::optional<int> numberFrom(std::string_view text, int low, int high, std::size_t digits = 4)
{
    const auto value = days::smallNumberOf(text, digits);
    if (!value || *value < low || *value > high) return std::nullopt;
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

// A day written YYYY-MM-DD (a real date of the years a calendar shows), or
// nothing.
inline std::optional<std::chrono::year_month_day> dayFrom(std::string_view text)
{
    const auto fields = days::dateFieldsOf(text, days::DateSeparators::dashOnly);
    if (!fields) return std::nullopt;
    const auto date = days::realDateOf(*fields);
    if (!date || date->year() < days::firstShownMonth.year()) return std::nullopt;
    return date;
}

}  // namespace host

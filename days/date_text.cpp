#include "date_text.hpp"

#include "small_number.hpp"
#include "support/decimal_digits.hpp"

namespace days {

std::optional<DateFields> dateFieldsOf(std::string_view text, DateSeparators separators)
{
    if (text.size() != 10) return std::nullopt;
    const char separator = text[4];
    const bool separatorTaken = separator == '-' || (separator == '/' && separators == DateSeparators::dashOrSlash);
    if (!separatorTaken || text[7] != separator) return std::nullopt;
    // Fixed widths: each field is all its digits or nothing.
    const auto year = smallNumberOf(text.substr(0, 4));
    const auto month = smallNumberOf(text.substr(5, 2), 2);
    const auto day = smallNumberOf(text.substr(8, 2), 2);
    if (!year || !month || !day) return std::nullopt;
    return DateFields{*year, *month, *day};
}

std::optional<std::chrono::year_month_day> realDateOf(const DateFields& fields)
{
    const std::chrono::year_month_day date{std::chrono::year{fields.year},
                                           std::chrono::month{static_cast<unsigned>(fields.month)},
                                           std::chrono::day{static_cast<unsigned>(fields.day)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::array<char, 10> isoDateText(std::chrono::year_month_day date)
{
    const auto year = static_cast<unsigned>(int{date.year()});  // [0, 9999]
    std::array<char, 10> text{};
    support::writeTwoDigits(&text[0], year / 100);
    support::writeTwoDigits(&text[2], year % 100);
    text[4] = '-';
    support::writeTwoDigits(&text[5], unsigned{date.month()});
    text[7] = '-';
    support::writeTwoDigits(&text[8], unsigned{date.day()});
    return text;
}

std::array<char, 8> basicDateText(std::chrono::year_month_day date)
{
    const std::array<char, 10> iso = isoDateText(date);
    return {iso[0], iso[1], iso[2], iso[3], iso[5], iso[6], iso[8], iso[9]};
}

void appendIsoDate(std::string& out, std::chrono::year_month_day date)
{
    const std::array<char, 10> text = isoDateText(date);
    out.append(text.data(), text.size());
}

}  // namespace days

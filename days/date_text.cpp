#include "date_text.hpp"

#include "small_number.hpp"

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

void appendIsoDate(std::string& out, std::chrono::year_month_day date)
{
    const std::array<char, 10> text = isoDateText(date);
    out.append(text.data(), text.size());
}

}  // namespace days

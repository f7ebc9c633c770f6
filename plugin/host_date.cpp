#include "host_date.hpp"

#include <cmath>

namespace plosvik {

namespace {

constexpr double millisecondsPerDay = 86'400'000.0;
constexpr double farthestDays = 1e7;  // every date with a four-digit year lies far inside

// Floor division: whole days also for values before the epoch.
constexpr std::int64_t wholeDays(std::int64_t milliseconds)
{
    constexpr std::int64_t perDay = 86'400'000;
    const std::int64_t quotient = milliseconds / perDay;
    return (milliseconds % perDay < 0) ? quotient - 1 : quotient;
}

void writeDigits(char* out, unsigned value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

std::optional<std::chrono::year_month_day> civilDateOfHostValue(double hostValue)
{
    // The comparison is false for NaN too; inside the bound the product is
    // below 2^50, exact in a double and in range for int64.
    if (!(std::fabs(hostValue) <= farthestDays)) return std::nullopt;
    const auto milliseconds = static_cast<std::int64_t>(std::round(hostValue * millisecondsPerDay));
    return std::chrono::year_month_day{hostEpoch + std::chrono::days{wholeDays(milliseconds)}};
}

std::optional<DateText> dateTextOfHostValue(double hostValue, char separator)
{
    const auto date = civilDateOfHostValue(hostValue);
    if (!date) return std::nullopt;
    const int year = static_cast<int>(date->year());
    if (year < 1900 || year > 2020) return std::nullopt;

    DateText text{};
    char* out = text.data();
    writeDigits(out, static_cast<unsigned>(year), 4);
    out += 4;
    if (separator != noSeparator) *out++ = separator;
    writeDigits(out, static_cast<unsigned>(date->month()), 2);
    out += 2;
    if (separator != noSeparator) *out++ = separator;
    writeDigits(out, static_cast<unsigned>(date->day()), 2);
    return text;  // NUL-terminated: the rest of the array is zero
}

char dateSeparatorFromLocale(int localeInfoResult, const std::array<char, 2>& buffer)
{
    return localeInfoResult == 0 ? '/' : buffer[0];
}

void copyDayName(const std::array<char, 13>& answer, DayName& dayName)
{
    std::size_t length = 0;
    while (length < 4 && answer[length] != '\0') {
        dayName[length] = answer[length];
        ++length;
    }
    dayName[length] = '\0';
    dayName[4] = '\0';
}

}  // namespace plosvik

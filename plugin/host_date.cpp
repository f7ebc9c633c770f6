#include "host_date.hpp"

#include <cmath>

namespace plosvik {

namespace {

constexpr double millisecondsPerDay = 86'400'000.0;
constexpr double farthestDays = 1e7;  // every date with a four-digit year lies far inside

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
    // The comparison is false for NaN too. Inside the bound the milliseconds
    // are a whole number below 2^50, and their quotient by a day is exact
    // enough to take its whole part: a quotient that is no whole number lies
    // at least 1/86,400,000 from one, far more than the rounding error of at
    // most 10^7 * 2^-53.
    if (!(std::fabs(hostValue) <= farthestDays)) return std::nullopt;
    const double milliseconds = std::round(hostValue * millisecondsPerDay);
    const double quotient = milliseconds / millisecondsPerDay;  // [-10^7, 10^7]
    auto wholeDays = static_cast<std::int32_t>(quotient);        // towards zero
    if (wholeDays > quotient) --wholeDays;                       // down, before the epoch
    return std::chrono::year_month_day{hostEpoch + std::chrono::days{wholeDays}};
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

#include "host_date.hpp"

#include "rokuyo/table_years.hpp"
#include "support/two_digits.hpp"

namespace plosvik {

namespace {

using namespace std::chrono;

constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t farthestBits = std::bit_cast<std::uint64_t>(1e7);  // larger bits: farther, or no number
constexpr std::uint32_t millisecondsPerDay = 86'400'000;                  // 84375 * 2^10

// Days of the table's first and last dates, counted from the epoch.
constexpr std::int32_t firstDay = (sys_days{year{rokuyo::firstTableYear} / January / 1} - hostEpoch).count();
constexpr std::int32_t lastDay = (sys_days{year{rokuyo::lastTableYear} / December / 31} - hostEpoch).count();

// Whole milliseconds of |value| * 86,400,000 for a normal |value| of at
// least 2^-40 and at most 10^7, given as mantissa * 2^exponent.
std::uint64_t millisecondsOf(std::uint64_t mantissa, int exponent)
{
    // The exact product mantissa * 84375 has 69 or 70 bits: high * 2^32 + low.
    const std::uint64_t lowProduct = (mantissa & 0xFFFF'FFFF) * 84375;         // < 2^49
    const std::uint64_t high = (mantissa >> 32) * 84375 + (lowProduct >> 32);  // < 2^38
    const auto low = static_cast<std::uint32_t>(lowProduct);

    // The double product keeps 53 of those bits, rounded to nearest, ties to even.
    const int dropped = (high >> 37) != 0 ? 17 : 16;
    std::uint64_t kept = (high << (32 - dropped)) | (low >> dropped);  // [2^52, 2^53)
    const std::uint32_t rest = low & ((std::uint32_t{1} << dropped) - 1);
    const std::uint32_t half = std::uint32_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;  // up to 2^53

    // The product is kept * 2^-shift; to whole milliseconds, halves up.
    const int shift = -(exponent + 10 + dropped);  // [2, 66]
    if (shift >= 60) return 0;                     // below a quarter of a millisecond
    return (kept + (std::uint64_t{1} << (shift - 1))) >> shift;
}

}  // namespace

std::optional<std::int32_t> hostDayOfBits(std::uint64_t hostValueBits)
{
    const bool negative = (hostValueBits & signBit) != 0;
    const std::uint64_t magnitude = hostValueBits & ~signBit;
    if (magnitude > farthestBits) return std::nullopt;  // also infinities and NaNs

    // Below 2^-40 days (and for zeros and subnormals) the milliseconds round
    // to zero, which is the epoch's day whatever the sign.
    const int biasedExponent = static_cast<int>(magnitude >> 52);
    if (biasedExponent < 1023 - 40) return 0;
    const std::uint64_t mantissa = (magnitude & fractionMask) | (fractionMask + 1);  // [2^52, 2^53)
    const int exponent = biasedExponent - 1075;                                      // [-92, -29]

    // Rounding is monotonic and whole days times 86,400,000 are exact, so the
    // milliseconds of |value| lie from those of its whole days n to those of
    // n + 1: at the upper end, the rounding has reached the next midnight.
    const int wholeShift = -exponent;
    const auto wholeDays = static_cast<std::uint32_t>(wholeShift >= 64 ? 0 : mantissa >> wholeShift);  // [0, 10^7]
    const std::uint64_t milliseconds = millisecondsOf(mantissa, exponent);
    const std::uint64_t atWholeDays = std::uint64_t{wholeDays} * millisecondsPerDay;
    const auto days = static_cast<std::int32_t>(wholeDays);
    if (!negative) return milliseconds == atWholeDays + millisecondsPerDay ? days + 1 : days;
    // Below the epoch the whole days are counted down: -n only at exactly -n days.
    return milliseconds == atWholeDays ? -days : -days - 1;
}

std::optional<year_month_day> civilDateOfHostValue(double hostValue)
{
    const auto day = hostDayOfBits(std::bit_cast<std::uint64_t>(hostValue));
    if (!day) return std::nullopt;
    return year_month_day{hostEpoch + days{*day}};
}

std::optional<DateText> dateTextOfHostBits(std::uint64_t hostValueBits, char separator)
{
    const auto day = hostDayOfBits(hostValueBits);
    if (!day || *day < firstDay || *day > lastDay) return std::nullopt;
    const year_month_day date{hostEpoch + days{*day}};
    const auto yearNumber = static_cast<unsigned>(static_cast<int>(date.year()));  // [1900, 2100]

    DateText text{};
    char* out = text.data();
    text::writeTwoDigits(out, yearNumber / 100);
    text::writeTwoDigits(out + 2, yearNumber % 100);
    out += 4;
    if (separator != noSeparator) *out++ = separator;
    text::writeTwoDigits(out, static_cast<unsigned>(date.month()));
    out += 2;
    if (separator != noSeparator) *out++ = separator;
    text::writeTwoDigits(out, static_cast<unsigned>(date.day()));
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

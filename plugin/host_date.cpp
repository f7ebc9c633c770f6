#include "host_date.hpp"

#include <bit>
#include <cstring>

#include "rokuyo/table_years.hpp"
#include "support/decimal_digits.hpp"

namespace plosvik {

namespace {

using namespace std::chrono;

constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t farthestBits = std::bit_cast<std::uint64_t>(1e7);  // larger bits: farther, or no number
constexpr std::uint32_t millisecondsPerDay = 86'400'000;                  // 84375 * 2^10

// The digits of every date of the table's years, built by the compiler
// from the civil calendar: the day of 1 January of each year (counted from
// the epoch, and of the year after the last), each year's four digits, and
// "MMDD" for each day of a common and of a leap year.
constexpr std::size_t tableYears = rokuyo::lastTableYear - rokuyo::firstTableYear + 1;
struct DateDigits {
    std::array<std::int32_t, tableYears + 1> yearStarts{};
    std::array<std::array<char, 4>, tableYears> years{};
    std::array<std::array<std::array<char, 4>, 366>, 2> monthDays{};  // [leap year][day of the year, from 0]
};

constexpr DateDigits dateDigits = [] {
    DateDigits digits;
    const auto write = [](std::array<char, 4>& out, unsigned high, unsigned low) {
        out = {support::twoDigitTable[high][0], support::twoDigitTable[high][1], support::twoDigitTable[low][0],
               support::twoDigitTable[low][1]};
    };
    for (std::size_t index = 0; index <= tableYears; ++index) {
        const year civilYear{rokuyo::firstTableYear + static_cast<int>(index)};
        digits.yearStarts[index] = (sys_days{civilYear / January / 1} - hostEpoch).count();
        if (index < tableYears) write(digits.years[index], static_cast<unsigned>(int{civilYear}) / 100,
                                      static_cast<unsigned>(int{civilYear}) % 100);
    }
    for (const bool leap : {false, true}) {
        const sys_days newYear{year{leap ? 2000 : 2001} / January / 1};
        for (int dayOfYear = 0; dayOfYear < (leap ? 366 : 365); ++dayOfYear) {
            const year_month_day date{newYear + days{dayOfYear}};
            write(digits.monthDays[leap][static_cast<std::size_t>(dayOfYear)], static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
        }
    }
    return digits;
}();

// Days of the table's first and last dates, counted from the epoch.
constexpr std::int32_t firstDay = dateDigits.yearStarts.front();
constexpr std::int32_t lastDay = dateDigits.yearStarts.back() - 1;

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

// The whole days of a value from 1 to 2^17 days (exponent 0 to 16) that
// lies at least 2^-16 days (1.3 seconds) before the next midnight, where no
// rounding can reach that midnight; nothing for every other value. The
// usual host values, in 32-bit arithmetic.
std::optional<std::uint32_t> wholeDaysFarFromMidnight(std::uint64_t hostValueBits)
{
    const auto exponent = static_cast<std::uint32_t>(hostValueBits >> 52) - 1023;  // the sign makes it large
    if (exponent > 16) return std::nullopt;
    const auto fraction = static_cast<std::uint32_t>(hostValueBits >> 20);  // the top 32 of the 52 fraction bits
    const std::uint32_t wholeDays = (std::uint32_t{1} << exponent) | (exponent == 0 ? 0 : fraction >> (32 - exponent));
    const std::uint32_t fractionOfDay = (fraction << exponent) >> 16;  // its top 16 bits
    if (fractionOfDay == 0xFFFF) return std::nullopt;
    return wholeDays;
}

// Every value within the bound, exactly.
std::optional<std::int32_t> hostDayOfAnyBits(std::uint64_t hostValueBits)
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

}  // namespace

std::optional<std::int32_t> hostDayOfBits(std::uint64_t hostValueBits)
{
    if (const auto days = wholeDaysFarFromMidnight(hostValueBits)) return static_cast<std::int32_t>(*days);
    return hostDayOfAnyBits(hostValueBits);
}

bool writeDateText(std::uint64_t hostValueBits, char separator, DateText& text)
{
    const auto day = hostDayOfBits(hostValueBits);
    if (!day || *day < firstDay || *day > lastDay) return false;

    // The year: at most one after the estimate by 366-day years.
    auto yearIndex = static_cast<std::size_t>((*day - firstDay) / 366);
    if (*day >= dateDigits.yearStarts[yearIndex + 1]) ++yearIndex;
    const std::int32_t yearStart = dateDigits.yearStarts[yearIndex];
    const bool leapYear = dateDigits.yearStarts[yearIndex + 1] - yearStart == 366;
    const auto& monthDay = dateDigits.monthDays[leapYear][static_cast<std::size_t>(*day - yearStart)];

    char* out = text.data();
    std::memcpy(out, dateDigits.years[yearIndex].data(), 4);
    out += 4;
    if (separator != noSeparator) *out++ = separator;
    std::memcpy(out, &monthDay[0], 2);
    out += 2;
    if (separator != noSeparator) *out++ = separator;
    std::memcpy(out, &monthDay[2], 2);
    out += 2;
    *out = '\0';
    return true;
}

char dateSeparatorFromLocale(int localeInfoResult, const std::array<char, 2>& buffer)
{
    return localeInfoResult == 0 ? '/' : buffer[0];
}

void copyDayName(const GetrokuAnswerBuffer& answer, DayName& dayName)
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

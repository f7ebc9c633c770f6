#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "plugin/host_contract.hpp"
#include "host_date_oracle.hpp"
#include "plugin/host_date.hpp"
#include "rokuyo/table_years.hpp"

namespace plosvik {
namespace {

using namespace std::chrono;
using plosvik::hostValueOf;

constexpr double millisecond = 1.0 / 86'400'000.0;

// The date text of a host value, or "null" where the plug-in has no name.
std::string textOf(double hostValue, char separator = '/')
{
    DateText text{};
    if (!writeDateText(std::bit_cast<std::uint64_t>(hostValue), separator, text)) return "null";
    return text.data();
}

std::optional<year_month_day> civilDateOfHostValue(double hostValue)
{
    const auto day = hostDayOfBits(std::bit_cast<std::uint64_t>(hostValue));
    if (!day) return std::nullopt;
    return year_month_day{hostEpoch + days{*day}};
}

TEST(DateTextOfHostValue, GivesTheCalendarDate)
{
    struct Case {
        int line;
        double hostValue;
        std::string text;
    };
    const double jan2000 = hostValueOf(2000y / January / 1);
    // The first day after the table's years, and the text of the last one.
    const double afterTable = hostValueOf(year{rokuyo::lastTableYear + 1} / January / 1);
    const std::string lastDay = std::to_string(rokuyo::lastTableYear) + "/12/31";
    const Case cases[] = {
        {__LINE__, 2.0, "1900/01/01"},
        {__LINE__, 1.0, "null"},                       // 1899-12-31
        {__LINE__, 2.0 - 0.4 * millisecond, "1900/01/01"},
        {__LINE__, 2.0 - 0.6 * millisecond, "null"},
        {__LINE__, jan2000, "2000/01/01"},
        {__LINE__, jan2000 + 23.0 / 24.0, "2000/01/01"},
        {__LINE__, jan2000 + 1.0 - 0.6 * millisecond, "2000/01/01"},
        {__LINE__, jan2000 + 1.0 - 0.4 * millisecond, "2000/01/02"},  // rounds to midnight
        {__LINE__, hostValueOf(2000y / February / 29) + 0.5, "2000/02/29"},
        {__LINE__, afterTable - 0.5, lastDay},
        {__LINE__, afterTable - 0.6 * millisecond, lastDay},
        {__LINE__, afterTable - 0.4 * millisecond, "null"},
        {__LINE__, afterTable, "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(textOf(c.hostValue), c.text) << "line " << c.line;
}

TEST(DateTextOfHostValue, AnswersNullForValuesThatAreNoDateOfTheRange)
{
    const double wrap32 = 4294967296.0 + hostValueOf(2000y / January / 1);  // 2^32 days on
    const double wrap64 = 18446744073709551616.0 / 86'400'000.0 + hostValueOf(2000y / January / 1);
    const double cases[] = {
        std::numeric_limits<double>::quiet_NaN(),
        -std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        1e300, -1e300,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
        wrap32, -wrap32, wrap64, -wrap64,
        1e7 + 1, -1e7 - 1, 1e7, -1e7,
        0.0, -0.0,
        std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        -1.5,
    };
    for (const double value : cases) EXPECT_EQ(textOf(value), "null") << value;
}

TEST(CivilDateOfHostValue, CountsWholeDaysAlsoBeforeTheEpoch)
{
    EXPECT_EQ(civilDateOfHostValue(-0.25), 1899y / December / 29);
    EXPECT_EQ(civilDateOfHostValue(-0.0), 1899y / December / 30);
    EXPECT_EQ(civilDateOfHostValue(1e7), year_month_day{hostEpoch + days{10'000'000}});
    EXPECT_FALSE(civilDateOfHostValue(1e7 + 1));
}

std::string hexOf(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// The integer conversion against the floating-point one, ulp by ulp across
// midnights and the half millisecond before and after them, where the
// rounding decides the day, including the values whose product is exactly
// a half millisecond (a tie, rounded away from zero), and across 2^-16 days
// before midnight, where the conversion leaves its shortcut.
TEST(HostDayOfBits, MatchesTheFloatingPointConversionUlpByUlpAcrossMidnights)
{
    const std::int32_t midnights[] = {-9'999'999, -73'000, -2, -1, 0, 1, 2, 3, 36'526, 44'197, 44'198,
                                      73'415, 73'416, 100'000, 131'072, 9'999'999, 10'000'000};
    constexpr int ulpsEachSide = 3000;
    std::size_t ties = 0;
    for (const std::int32_t midnight : midnights) {
        for (const double offset : {0.0, -0.5, 0.5, -86'400'000.0 / 65'536}) {
            double value = midnight + offset / 86'400'000.0;
            for (int step = 0; step < ulpsEachSide; ++step) value = std::nextafter(value, -INFINITY);
            for (int step = 0; step <= 2 * ulpsEachSide; ++step, value = std::nextafter(value, INFINITY)) {
                const double product = value * 86'400'000.0;
                if (std::fabs(product - std::trunc(product)) == 0.5) ++ties;
                ASSERT_EQ(hostDayOfBits(std::bit_cast<std::uint64_t>(value)), test::hostDayByFloatingPoint(value))
                    << hexOf(value) << " near midnight " << midnight;
            }
        }
    }
    EXPECT_GT(ties, 20u);
}

TEST(HostDayOfBits, MatchesTheFloatingPointConversionForRandomValues)
{
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 2'000'000; ++i) {
        // Exponents from 2^-45 to 2^24 days, either sign, any mantissa.
        const std::uint64_t exponent = 1023 - 45 + random() % 70;
        const std::uint64_t bits = (random() & 0x800F'FFFF'FFFF'FFFF) | (exponent << 52);
        const double value = std::bit_cast<double>(bits);
        ASSERT_EQ(hostDayOfBits(bits), test::hostDayByFloatingPoint(value)) << hexOf(value);
    }
}

// Every day of the table's years, at midnight and just before the next, as
// the civil calendar of <chrono> writes it.
TEST(DateTextOfHostValue, WritesEveryDateOfTheTableAsTheCivilCalendar)
{
    const sys_days first{year{rokuyo::firstTableYear} / January / 1};
    const sys_days last{year{rokuyo::lastTableYear} / December / 31};
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day date{day};
        char expected[16];
        std::snprintf(expected, sizeof expected, "%04d-%02u-%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        ASSERT_EQ(textOf(hostValueOf(day), '-'), expected);
        ASSERT_EQ(textOf(hostValueOf(day) + 0.9999, '-'), expected);
    }
    EXPECT_EQ(textOf(hostValueOf(first) - 0.5, '-'), "null");
    EXPECT_EQ(textOf(hostValueOf(last) + 1.0, '-'), "null");
}

TEST(DateTextOfHostValue, WritesTheSeparatorOrNone)
{
    const double lastDay = hostValueOf(2020y / December / 31);
    EXPECT_EQ(textOf(lastDay, '/'), "2020/12/31");
    EXPECT_EQ(textOf(lastDay, '-'), "2020-12-31");
    EXPECT_EQ(textOf(lastDay, '.'), "2020.12.31");
    EXPECT_EQ(textOf(lastDay, noSeparator), "20201231");
    EXPECT_EQ(textOf(hostValueOf(1905y / March / 7), '-'), "1905-03-07");
}

TEST(DateSeparatorFromLocale, TakesTheFirstByteOrSlashOnFailure)
{
    EXPECT_EQ(dateSeparatorFromLocale(2, {'-', '\0'}), '-');
    EXPECT_EQ(dateSeparatorFromLocale(2, {'.', '\0'}), '.');
    EXPECT_EQ(dateSeparatorFromLocale(1, {'\0', '\0'}), noSeparator);
    EXPECT_EQ(dateSeparatorFromLocale(0, {'-', '\0'}), '/');  // failed, whatever it wrote
    EXPECT_EQ(dateSeparatorFromLocale(0, {'\0', '\0'}), '/');
}

TEST(CopyDayName, KeepsAtMostFourBytesBeforeTheFirstNul)
{
    struct Case {
        int line;
        std::string answer;  // up to 13 bytes
        std::string dayName;
    };
    const Case cases[] = {
        {__LINE__, std::string("\x91\xE5\x88\xC0, 11/25", 11), "\x91\xE5\x88\xC0"},
        {__LINE__, "LONGANSWER", "LONG"},
        {__LINE__, "AB", "AB"},
        {__LINE__, "", ""},
        {__LINE__, std::string(13, 'X'), "XXXX"},  // no NUL at all
    };
    for (const auto& c : cases) {
        GetrokuAnswerBuffer answer{};
        std::copy(c.answer.begin(), c.answer.end(), answer.begin());
        DayName dayName{'W', 'X', 'Y', 'Z', 'Q'};  // what an earlier call left
        copyDayName(answer, dayName);
        EXPECT_EQ(std::string(dayName.data()), c.dayName) << "line " << c.line;
        EXPECT_EQ(dayName[4], '\0') << "line " << c.line;
    }
}

}  // namespace
}  // namespace plosvik

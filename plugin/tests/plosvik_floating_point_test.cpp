// getDayName under the floating-point settings that hosts run with: the
// answer of the default settings for every value, no fault, and the
// caller's state as it was. The values go to the export by their bits, on
// the stack: loading a signalling NaN into an x87 register would quieten it.

#include <bit>
#include <cmath>
#include <vector>

#include "host_date_oracle.hpp"
#include "plugin_test_support.hpp"
#include "rokuyo/table_years.hpp"
#include "tests/support/date_text.hpp"
#include "tests/support/floating_point_settings.hpp"

namespace plosvik::test {
namespace {

using namespace std::chrono;

constexpr double millisecondsPerDay = 86'400'000.0;

// Values around midnights (ulps either side, and every exact tie: a product
// of exactly half a millisecond), non-numbers of every kind, and extremes.
std::vector<std::uint64_t> hostValueBitsToProbe()
{
    std::vector<std::uint64_t> bits;
    const double afterRange = plosvik::hostValueOf(sys_days{year{rokuyo::lastTableYear + 1} / January / 1});
    for (const double midnight : {2.0, 36'526.0, 40'000.0, afterRange}) {
        for (const double centre : {midnight, midnight - 0.5 / millisecondsPerDay}) {
            double value = centre;
            for (int step = 0; step < 400; ++step) value = std::nextafter(value, -INFINITY);
            for (int step = 0; step <= 800; ++step, value = std::nextafter(value, INFINITY)) {
                const double product = value * millisecondsPerDay;
                const bool tie = std::fabs(product - std::trunc(product)) == 0.5;
                if (tie || (step >= 395 && step <= 405)) bits.push_back(std::bit_cast<std::uint64_t>(value));
            }
        }
    }
    for (const std::uint64_t special : {
             0x7FF8'0000'0000'0000ull, 0xFFF8'0000'0000'0000ull,  // quiet NaNs, both signs
             0x7FFF'FFFF'FFFF'FFFFull, 0xFFF8'0000'0000'0001ull,
             0x7FF0'0000'0000'0001ull, 0xFFF0'0000'0000'0001ull,  // signalling NaNs, both signs
             0x7FF4'0000'0000'0000ull, 0xFFF7'FFFF'FFFF'FFFFull,
             0x7FF0'0000'0000'0000ull, 0xFFF0'0000'0000'0000ull,  // infinities
             0x0000'0000'0000'0001ull, 0x8000'0000'0000'0001ull,  // subnormals
             0x000F'FFFF'FFFF'FFFFull, 0x800F'FFFF'FFFF'FFFFull,
             0x0000'0000'0000'0000ull, 0x8000'0000'0000'0000ull,  // zeros
             0x7FEF'FFFF'FFFF'FFFFull, 0xFFEF'FFFF'FFFF'FFFFull,  // the largest
         })
        bits.push_back(special);
    for (const double value : {2.5, 36'526.5, afterRange - 0.5, 1e7, 1e7 + 1, -1e7, 1e300, -36'526.5})
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

class FloatingPointPluginDll : public PluginDll {
protected:
    // The day name under one setting, with any fault in the state it left.
    std::string dayNameUnder(std::uint64_t valueBits, std::uint32_t x87Control, std::uint32_t mxcsr,
                             std::string& faults)
    {
        const std::uint32_t words[] = {static_cast<std::uint32_t>(valueBits),
                                       static_cast<std::uint32_t>(valueBits >> 32)};
        FloatingPointState after{};
        const std::uint32_t result = callUnderFloatingPointState(reinterpret_cast<const void*>(getDayName), words,
                                                                 2, x87Control, mxcsr, &after);
        faults = test_support::faultsInStateLeft(after, x87Control, mxcsr);
        return textOf(reinterpret_cast<const char*>(result));
    }

    // What the day name must be: the label of the date that the conversion
    // in floating point gives under the default settings, or null.
    std::string expectedDayName(std::uint64_t valueBits, GetrokuFunction getroku)
    {
        const auto day = hostDayByFloatingPoint(std::bit_cast<double>(valueBits));
        if (!day) return "null";
        const year_month_day date{hostEpoch + days{*day}};
        const int yearNumber = static_cast<int>(date.year());
        if (yearNumber < rokuyo::firstTableYear || yearNumber > rokuyo::lastTableYear) return "null";
        GetrokuAnswerBuffer answer{};
        getroku(test_support::slashDateText(date).data(), answer.data());
        return std::string(answer.data(), 4);
    }
};

TEST_F(FloatingPointPluginDll, AnswersAsUnderTheDefaultsWhateverTheCallersSettings)
{
    ASSERT_TRUE(startup2(binDirectory().c_str()));
    const auto getroku = exportOf<GetrokuFunction>(GetModuleHandleA("Kelmora.dll"), "Getroku");
    ASSERT_NE(getroku, nullptr);

    const std::vector<std::uint64_t> values = hostValueBitsToProbe();
    ASSERT_GT(values.size(), 100u);
    int named = 0;
    for (const std::uint64_t bits : values) {
        const std::string expected = expectedDayName(bits, getroku);
        named += expected != "null" ? 1 : 0;
        for (const std::uint32_t x87Control : test_support::callerX87Controls) {
            for (const std::uint32_t mxcsr : test_support::callerMxcsrs) {
                std::string faults;
                const std::string dayName = dayNameUnder(bits, x87Control, mxcsr, faults);
                ASSERT_EQ(dayName, expected) << std::hex << "value bits 0x" << bits << " under "
                                             << test_support::settingName(x87Control, mxcsr);
                ASSERT_EQ(faults, "") << std::hex << "value bits 0x" << bits << " under "
                                      << test_support::settingName(x87Control, mxcsr);
            }
        }
    }
    EXPECT_GT(named, 50);
}

TEST_F(FloatingPointPluginDll, OtherExportsLeaveTheCallersSettingsAlone)
{
    const std::string prefix = binDirectory();
    const std::uint32_t prefixWord[] = {reinterpret_cast<std::uint32_t>(prefix.c_str())};
    for (const std::uint32_t x87Control : test_support::callerX87Controls) {
        for (const std::uint32_t mxcsr : test_support::callerMxcsrs) {
            FloatingPointState after{};
            const auto call = [&](const void* function, const std::uint32_t* words, std::int32_t count) {
                return callUnderFloatingPointState(function, words, count, x87Control, mxcsr, &after);
            };
            const auto stateLeft = [&] { return test_support::faultsInStateLeft(after, x87Control, mxcsr); };
            const std::string setting = test_support::settingName(x87Control, mxcsr);
            EXPECT_EQ(call(reinterpret_cast<const void*>(startup2), prefixWord, 1), 1u) << setting;
            EXPECT_EQ(stateLeft(), "") << "startup2 under " << setting;
            EXPECT_EQ(call(reinterpret_cast<const void*>(supportDayName), nullptr, 0), 1u) << setting;
            EXPECT_EQ(stateLeft(), "") << "supportDayName under " << setting;
            call(reinterpret_cast<const void*>(cleanup), nullptr, 0);
            EXPECT_EQ(stateLeft(), "") << "cleanup under " << setting;
            call(reinterpret_cast<const void*>(startup), nullptr, 0);
            EXPECT_EQ(stateLeft(), "") << "startup under " << setting;
            cleanup();
        }
    }
}

}  // namespace
}  // namespace plosvik::test

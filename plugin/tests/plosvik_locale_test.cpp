// The date separator that Plosvik.dll reads from the locale while it loads,
// as it reaches Getroku. CTest runs this program once per locale, with the
// separator to expect in EXPECTED_DATE_SEPARATOR ("none" for none).

#include <cstdlib>

#include "plugin_test_support.hpp"
#include "rokuyo/table_years.hpp"

namespace plosvik::test {
namespace {

using namespace std::chrono;

// Each case releases what it bound, so that the cases of one process do
// not depend on their order.
class LocalePluginDll : public PluginDll {
protected:
    void TearDown() override
    {
        if (cleanup != nullptr) cleanup();
        PluginDll::TearDown();
    }
};

std::string expectedSeparator()
{
    const char* value = std::getenv("EXPECTED_DATE_SEPARATOR");
    if (value == nullptr) return "unset";
    return std::string(value) == "none" ? "" : value;
}

TEST_F(LocalePluginDll, WritesTheLocaleSeparatorIntoTheDateText)
{
    const std::string separator = expectedSeparator();
    ASSERT_NE(separator, "unset");
    ASSERT_TRUE(startup2(fixtureDirectory("recording").c_str()));
    const auto lastDateText = exportOf<const char*(__stdcall*)()>(GetModuleHandleA("Kelmora.dll"), "lastDateText");
    ASSERT_NE(lastDateText, nullptr);

    ASSERT_NE(getDayName(hostValueOf(2020y / December / 31)), nullptr);
    EXPECT_EQ(std::string(lastDateText()), "2020" + separator + "12" + separator + "31");
    ASSERT_NE(getDayName(hostValueOf(1900y / January / 2)), nullptr);
    EXPECT_EQ(std::string(lastDateText()), "1900" + separator + "01" + separator + "02");
}

TEST_F(LocalePluginDll, DayNamesFollowTheSeparator)
{
    const std::string separator = expectedSeparator();
    ASSERT_NE(separator, "unset");
    ASSERT_TRUE(startup2(binDirectory().c_str()));

    // Any one-byte separator gives the labels; none gives "？？" for every date.
    if (!separator.empty()) {
        EXPECT_EQ(textOf(getDayName(hostValueOf(2020y / December / 31))), labelBytesOf("先負"));
        EXPECT_EQ(textOf(getDayName(2.0)), labelBytesOf("赤口"));
        return;
    }
    const sys_days first{year{rokuyo::firstTableYear} / January / 1};
    const sys_days last{year{rokuyo::lastTableYear} / December / 31};
    for (sys_days day = first; day <= last; day += days{1})
        ASSERT_EQ(textOf(getDayName(plosvik::hostValueOf(day))), labelBytesOf("？？"))
            << static_cast<int>(year_month_day{day}.year());
}

}  // namespace
}  // namespace plosvik::test

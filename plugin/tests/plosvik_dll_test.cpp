// Tests of the built Plosvik.dll under Wine. CTest runs every case in a
// process of its own, so each starts with the loader as a host finds it:
// Plosvik.dll just loaded, Kelmora.dll not (the fixture checks it).

#include <cstring>
#include <limits>

#include "plugin_test_support.hpp"
#include "rokuyo/table_years.hpp"
#include "stack_probe.h"
#include "tests/support/date_text.hpp"

namespace plosvik::test {
namespace {

using namespace std::chrono;

constexpr double millisecond = 1.0 / 86'400'000.0;
const double jan2000 = hostValueOf(2000y / January / 1);
// The first day after the table's years: 2021-01-01, or 2101-01-01.
const double afterTable = hostValueOf(year{rokuyo::lastTableYear + 1} / January / 1);

TEST_F(PluginDll, BeforeAnyBindingAnswersNullAndLoadsNothing)
{
    EXPECT_FALSE(kelmoraIsLoaded());
    EXPECT_EQ(getDayName(2.0), nullptr);
    EXPECT_EQ(supportDayName(), 1u);
    cleanup();  // before any startup: nothing to do
    EXPECT_EQ(getDayName(jan2000), nullptr);
    EXPECT_TRUE(supportDayName());
}

TEST_F(PluginDll, StartupBindsByBareNameAndCleanupReleases)
{
    SetDllDirectoryA(binDirectory().c_str());  // where the search by bare name finds it
    startup();
    EXPECT_EQ(loadedKelmoraPath(), binDirectory() + "Kelmora.dll");
    EXPECT_EQ(textOf(getDayName(2.0)), labelBytesOf("赤口"));
    cleanup();
    EXPECT_FALSE(kelmoraIsLoaded());
    EXPECT_EQ(getDayName(2.0), nullptr);
    EXPECT_EQ(supportDayName(), 1u);
}

TEST_F(PluginDll, StartupThatFindsNoLibraryLeavesItUnbound)
{
    startup();  // no Kelmora.dll beside this program nor anywhere in the search order
    EXPECT_FALSE(kelmoraIsLoaded());
    EXPECT_EQ(getDayName(2.0), nullptr);
}

TEST_F(PluginDll, Startup2LoadsTheLibraryBehindThePrefix)
{
    EXPECT_EQ(startup2(binDirectory().c_str()), 1u);
    EXPECT_EQ(loadedKelmoraPath(), binDirectory() + "Kelmora.dll");
    EXPECT_EQ(textOf(getDayName(jan2000)), labelBytesOf("大安"));
    cleanup();
    EXPECT_FALSE(kelmoraIsLoaded());
}

TEST_F(PluginDll, Startup2WithAnEmptyOrNullPrefixLoadsByBareName)
{
    SetDllDirectoryA(binDirectory().c_str());
    for (const char* prefix : {"", static_cast<const char*>(nullptr)}) {
        EXPECT_TRUE(startup2(prefix)) << (prefix ? "empty" : "null");
        EXPECT_EQ(textOf(getDayName(2.0)), labelBytesOf("赤口"));
        cleanup();
        EXPECT_FALSE(kelmoraIsLoaded());
    }
}

TEST_F(PluginDll, Startup2FromAFolderWithoutTheLibraryUnbindsButReleasesNothing)
{
    ASSERT_TRUE(startup2(binDirectory().c_str()));
    EXPECT_EQ(startup2((binDirectory() + "fixtures\\").c_str()), 0u);
    EXPECT_EQ(getDayName(2.0), nullptr);
    cleanup();  // the handle was forgotten: nothing to release
    EXPECT_TRUE(kelmoraIsLoaded());
}

TEST_F(PluginDll, Startup2WithoutTrailingSeparatorNamesAnotherFile)
{
    std::string prefix = binDirectory();
    prefix.pop_back();  // "...\bin" + "Kelmora.dll"
    EXPECT_EQ(startup2(prefix.c_str()), 0u);
    EXPECT_EQ(getDayName(2.0), nullptr);
}

TEST_F(PluginDll, CleanupTwiceReleasesOneReference)
{
    const std::string path = binDirectory() + "Kelmora.dll";
    HMODULE ownReference = LoadLibraryA(path.c_str());
    ASSERT_NE(ownReference, nullptr);
    ASSERT_TRUE(startup2(binDirectory().c_str()));
    cleanup();
    cleanup();  // must not release the reference this test holds
    EXPECT_TRUE(kelmoraIsLoaded());
    FreeLibrary(ownReference);
    EXPECT_FALSE(kelmoraIsLoaded());
}

TEST_F(PluginDll, ASecondLoadReplacesTheHandleWithoutReleasingTheFirst)
{
    ASSERT_TRUE(startup2(binDirectory().c_str()));
    ASSERT_TRUE(startup2(binDirectory().c_str()));
    EXPECT_EQ(textOf(getDayName(2.0)), labelBytesOf("赤口"));
    cleanup();
    EXPECT_TRUE(kelmoraIsLoaded());  // the first reference stays until the process ends
    EXPECT_EQ(getDayName(2.0), nullptr);
}

TEST_F(PluginDll, LibraryWithoutGetrokuLoadsButGivesNoDayNames)
{
    EXPECT_EQ(startup2(fixtureDirectory("without-getroku").c_str()), 1u);
    EXPECT_TRUE(kelmoraIsLoaded());
    EXPECT_EQ(getDayName(2.0), nullptr);
    cleanup();
    EXPECT_FALSE(kelmoraIsLoaded());
}

TEST_F(PluginDll, KeepsAtMostFourBytesOfTheAnswer)
{
    struct Case {
        int line;
        const char* fixture;
        std::string dayName;
    };
    const Case cases[] = {
        {__LINE__, "long-answer", "LONG"},
        {__LINE__, "short-answer", "AB"},
        {__LINE__, "empty-answer", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(startup2(fixtureDirectory(c.fixture).c_str())) << "line " << c.line;
        const char* dayName = getDayName(jan2000);
        ASSERT_NE(dayName, nullptr) << "line " << c.line;
        EXPECT_EQ(std::string(dayName), c.dayName) << "line " << c.line;
        EXPECT_EQ(dayName[4], '\0') << "line " << c.line;
        cleanup();
    }
}

TEST_F(PluginDll, AnswersOneBufferThatKeepsTheLastLabel)
{
    ASSERT_TRUE(startup2(binDirectory().c_str()));
    const char* first = getDayName(2.0);
    const char* second = getDayName(jan2000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(second), labelBytesOf("大安"));

    // Calls that answer null, and the other exports, leave the text alone.
    EXPECT_EQ(getDayName(1.0), nullptr);
    EXPECT_EQ(getDayName(std::numeric_limits<double>::quiet_NaN()), nullptr);
    startup2(binDirectory().c_str());
    cleanup();
    startup();
    EXPECT_EQ(std::string(second), labelBytesOf("大安"));
}

TEST_F(PluginDll, AnswersTheDatesOfTheRangeOnly)
{
    ASSERT_TRUE(startup2(binDirectory().c_str()));
    // The label of the table's last day, as Getroku gives it.
    GetrokuAnswerBuffer lastDayAnswer{};
    const auto getroku = exportOf<GetrokuFunction>(GetModuleHandleA("Kelmora.dll"), "Getroku");
    ASSERT_NE(getroku, nullptr);
    getroku((std::to_string(rokuyo::lastTableYear) + "/12/31").c_str(), lastDayAnswer.data());
    const std::string lastDayLabel(lastDayAnswer.data(), 4);

    struct Case {
        int line;
        double hostValue;
        std::string_view label;  // "null" for none, "last" for the last day's
    };
    const Case cases[] = {
        {__LINE__, 2.0, "赤口"},
        {__LINE__, 1.0, "null"},
        {__LINE__, jan2000, "大安"},
        {__LINE__, jan2000 + 23.0 / 24.0, "大安"},
        {__LINE__, afterTable - 0.5, "last"},
        {__LINE__, afterTable - 0.6 * millisecond, "last"},
        {__LINE__, afterTable - 0.4 * millisecond, "null"},
        {__LINE__, afterTable, "null"},
        {__LINE__, std::numeric_limits<double>::quiet_NaN(), "null"},
        {__LINE__, std::numeric_limits<double>::infinity(), "null"},
        {__LINE__, -std::numeric_limits<double>::infinity(), "null"},
        {__LINE__, 1e300, "null"},
        {__LINE__, -1e300, "null"},
        {__LINE__, 4294967296.0 + jan2000, "null"},
        {__LINE__, -0.0, "null"},
    };
    for (const auto& c : cases) {
        const std::string expected = c.label == "null"   ? "null"
                                     : c.label == "last" ? lastDayLabel
                                                         : labelBytesOf(c.label);
        EXPECT_EQ(textOf(getDayName(c.hostValue)), expected) << "line " << c.line;
    }
    if constexpr (rokuyo::lastTableYear == 2020) {
        EXPECT_EQ(lastDayLabel, labelBytesOf("先負"));  // 31 December 2020
    }
}

TEST_F(PluginDll, DayNamesEqualTheLabelsOfGetroku)
{
    ASSERT_TRUE(startup2(binDirectory().c_str()));
    const auto getroku = exportOf<GetrokuFunction>(GetModuleHandleA("Kelmora.dll"), "Getroku");
    ASSERT_NE(getroku, nullptr);
    int days = 0;
    const sys_days first{year{rokuyo::firstTableYear} / January / 1};
    const sys_days last{year{rokuyo::lastTableYear} / December / 31};
    test_support::forEachDay(first, last, [&](sys_days day, const test_support::DateTextBuffer& dateText) {
        if (HasFailure()) return;  // the first bad day says enough
        GetrokuAnswerBuffer answer{};
        getroku(dateText.data(), answer.data());
        const std::string label(answer.data(), 4);
        const double midnight = plosvik::hostValueOf(day);
        EXPECT_EQ(textOf(getDayName(midnight)), label) << dateText.data();
        EXPECT_EQ(textOf(getDayName(midnight + 0.999)), label) << dateText.data();
        ++days;
    });
    EXPECT_EQ(days, (last - first).count() + 1);
    if constexpr (rokuyo::lastTableYear == 2020) {
        EXPECT_EQ(days, 44195);
    }
}

TEST_F(PluginDll, EveryExportRemovesExactlyItsArguments)
{
    const std::string prefix = binDirectory();
    const std::uint32_t prefixWord[] = {reinterpret_cast<std::uint32_t>(prefix.c_str())};
    std::uint32_t dateWords[2];
    std::memcpy(dateWords, &jan2000, sizeof jan2000);

    EXPECT_EQ(stackBytesLeftByCall(reinterpret_cast<const void*>(startup2), prefixWord, 1), 0);
    EXPECT_TRUE(kelmoraIsLoaded());
    EXPECT_EQ(stackBytesLeftByCall(reinterpret_cast<const void*>(getDayName), dateWords, 2), 0);
    EXPECT_EQ(stackBytesLeftByCall(reinterpret_cast<const void*>(supportDayName), nullptr, 0), 0);
    EXPECT_EQ(stackBytesLeftByCall(reinterpret_cast<const void*>(cleanup), nullptr, 0), 0);
    EXPECT_EQ(stackBytesLeftByCall(reinterpret_cast<const void*>(startup), nullptr, 0), 0);
}

}  // namespace
}  // namespace plosvik::test

#include <gtest/gtest.h>

#include "rokuyo/month_start.hpp"

namespace rokuyo {
namespace {

struct WindowCase {
    int line;
    std::int32_t year;
    std::size_t index;
    MonthStart expected;
};

TEST(MonthStartWindow, HoldsThePreviousYearsLastEntriesAndTheYearsOwn)
{
    const WindowCase cases[] = {
        {__LINE__, 1900, 0, {0, 0, 0}},      {__LINE__, 1900, 1, {0, 0, 0}},
        {__LINE__, 1900, 2, {0, 1, 1}},      {__LINE__, 1900, 3, {1, 1, 31}},
        {__LINE__, 1900, 11, {-8, 9, 24}},   {__LINE__, 1900, 14, {11, 12, 22}},
        {__LINE__, 1901, 0, {0, 11, 22}},    {__LINE__, 1901, 1, {0, 12, 22}},
        {__LINE__, 1901, 13, {11, 12, 11}},  {__LINE__, 1901, 14, {12, 0, 0}},
        {__LINE__, 1902, 0, {0, 12, 11}},    {__LINE__, 1902, 1, {0, 0, 0}},
        {__LINE__, 1985, 0, {0, 11, 23}},    {__LINE__, 1985, 1, {0, 12, 22}},
        {__LINE__, 2020, 2, {1, 1, 25}},     {__LINE__, 2020, 6, {-4, 5, 23}},
        {__LINE__, 2020, 7, {5, 6, 21}},     {__LINE__, 2020, 13, {11, 12, 15}},
        {__LINE__, 2020, 14, {12, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto window = monthStartWindow(c.year);
        ASSERT_TRUE(window) << "line " << c.line;
        EXPECT_EQ((*window)[c.index], c.expected) << "line " << c.line;
    }
}

TEST(MonthStartWindow, ExistsForTheTableYearsOnly)
{
    EXPECT_FALSE(monthStartWindow(1899));
    EXPECT_TRUE(monthStartWindow(1900));
    EXPECT_TRUE(monthStartWindow(lastTableYear));
    EXPECT_FALSE(monthStartWindow(lastTableYear + 1));
}

TEST(YearRecord, IsFoundByIndexWithinTheTableOnly)
{
    EXPECT_EQ(yearRecord(1900)->substr(0, 16), "1900,01:01,01/31");
    EXPECT_EQ(yearRecord(lastTableYear), MonthStartTable.back());
    for (const std::int32_t year : {1899, lastTableYear + 1, 0, -1, INT32_MIN, INT32_MAX})
        EXPECT_FALSE(yearRecord(year)) << year;
}

TEST(DecodeYearRecord, FollowsTheRunningCount)
{
    const auto starts = decodeYearRecord(*yearRecord(1900));
    ASSERT_TRUE(starts);
    const std::int32_t expectedCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, -8, 9, 10, 11};
    for (std::size_t i = 0; i < starts->size(); ++i)
        EXPECT_EQ((*starts)[i].monthCode, expectedCodes[i]) << "entry " << i + 1;
}

TEST(DecodeYearRecord, RejectsDamagedRecords)
{
    std::string record{*yearRecord(1900)};
    EXPECT_FALSE(decodeYearRecord(record.substr(0, 81)));
    EXPECT_FALSE(decodeYearRecord(record + ","));
    for (const std::size_t offset : {5u, 6u, 8u, 9u, 77u, 78u, 80u, 81u}) {
        std::string damaged = record;
        damaged[offset] = 'x';
        EXPECT_FALSE(decodeYearRecord(damaged)) << "offset " << offset;
    }
    // The commas and the "/" separators hold no number, and the decoding
    // takes any other separator for "/": damaging one of them decodes to
    // the same month starts (the table's layout check is what finds it).
    const auto starts = decodeYearRecord(record);
    ASSERT_TRUE(starts);
    for (const std::size_t offset : {4u, 10u, 13u, 79u}) {  // the year's comma, an entry's comma, two "/"
        std::string damaged = record;
        damaged[offset] = ';';
        EXPECT_EQ(decodeYearRecord(damaged), starts) << "offset " << offset;
    }
}

TEST(LunarMonth, ReadsLeapOrdinaryAndTwelfthMonths)
{
    EXPECT_EQ(lunarMonth(-8), (LunarMonth{8, true}));
    EXPECT_EQ(lunarMonth(0), (LunarMonth{12, false}));
    EXPECT_EQ(lunarMonth(12), (LunarMonth{12, false}));
    EXPECT_EQ(lunarMonth(1), (LunarMonth{1, false}));
}

}  // namespace
}  // namespace rokuyo

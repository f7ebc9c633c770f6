// The build-time validators must catch a damaged table and name its record:
// each case damages one record of a copy and expects the validator of that
// property to point at it. (The shipped table passes them all, or no test
// program would have been built.)

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rokuyo/month_start_table_checks.hpp"
#include "rokuyo/tables/extended.hpp"
#include "rokuyo/tables/listing.hpp"

namespace rokuyo::table_checks {
namespace {

struct DamageCase {
    int line;
    std::int32_t year;
    std::string record;  // replaces the record of `year`
    std::function<int(Table)> validator;
    int expectedIndex;   // the record the validator must name
};

// The checks as the listing takes them: no leap month at a year's end.
int yearEnds(Table table) { return firstRecordWithBadYearEnds(table); }
int monthNumbering(Table table) { return firstRecordWithBadMonthNumbering(table); }

TEST(TableChecks, NameTheFirstDamagedRecord)
{
    const DamageCase cases[] = {
        {__LINE__, 1950, "1950,01:18", firstRecordWithBadLayout, 50},
        {__LINE__, 1950, "1950;01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00/00",
         firstRecordWithBadLayout, 50},
        {__LINE__, 1950, "1950,01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00+00",
         firstRecordWithBadLayout, 50},
        {__LINE__, 1950, "1951,01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00/00",
         firstRecordWithWrongYear, 50},
        {__LINE__, 1950, "1950,01:18,02/30,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00/00",
         firstRecordWithBadDate, 50},
        {__LINE__, 1950, "1950,01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,00/00,00/00",
         firstRecordWithBadDate, 50},
        {__LINE__, 1950, "1950,01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00:00",
         firstRecordWithBadDate, 50},
        {__LINE__, 1950, "1950,01:18,03/19,02/17,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00/00",
         firstRecordOutOfOrder, 50},
        {__LINE__, 1950, "1950,01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/11,10/11,11/10,12/09,00/00",
         firstRecordWithBadSpacing, 50},
        // A year's first start too far from the previous year's last one.
        {__LINE__, 1951, "1951,01:09,02/06,03/08,04/06,05/06,06/05,07/04,08/03,09/01,10/01,10/30,11/29,12/28",
         firstRecordWithBadSpacing, 51},
        {__LINE__, 1950, "1950,01-18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00/00",
         yearEnds, 50},
        {__LINE__, 1950, "1950,01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12-09,00/00",
         yearEnds, 50},
        {__LINE__, 1950, "1950,01:18,02/17,03:19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00/00",
         firstRecordWithBadSeparators, 50},
        {__LINE__, 1952, "1952,01/27,02/25,03-26,04/24,05/24,06-22,07/22,08/21,09/19,10/19,11/17,12/17,00/00",
         firstRecordWithBadSeparators, 52},
        // Thirteen ordinary months: the count passes 12.
        {__LINE__, 1900, "1900,01/01,01/31,03/01,03/31,04/29,05/28,06/27,07/26,08/25,09/24,10/23,11/22,12/22",
         firstRecordWithBadSeparators, 0},
        // 1951 begins with ":" (month 12) although 1950 ends with month 12.
        {__LINE__, 1950, "1950,01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,12/28",
         monthNumbering, 51},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> table(ListingMonthStartTable.begin(), ListingMonthStartTable.end());
        table[static_cast<std::size_t>(c.year - ListingFirstYear)] = c.record;
        EXPECT_EQ(c.validator(Table{table, ListingFirstYear}), c.expectedIndex) << "line " << c.line;
    }
}

// The extended table's one year that ends in a leap month, 2033, is what
// the relaxed checks admit; a damage around it is still found.
TEST(TableChecks, AdmitALeapMonthAtAYearsEndOnlyWhenAllowed)
{
    constexpr auto leapEnds = YearEndMonths::ordinaryOrLeap;
    const Table extended{ExtendedMonthStartTable, ExtendedFirstYear};
    EXPECT_EQ(firstRecordWithBadYearEnds(extended), 2033 - ExtendedFirstYear);
    EXPECT_EQ(firstRecordWithBadMonthNumbering(extended), 2033 - ExtendedFirstYear);

    std::vector<std::string_view> damaged(ExtendedMonthStartTable.begin(), ExtendedMonthStartTable.end());
    // 2034 begins with month 1 after the leap month 11 of 2033.
    damaged[2034 - ExtendedFirstYear] =
        "2034,01/20,02/19,03/20,04/19,05/18,06/16,07/16,08/14,09/13,10/12,11/11,12/11,00/00";
    EXPECT_EQ(firstRecordWithBadMonthNumbering(Table{damaged, ExtendedFirstYear}, leapEnds), 2034 - ExtendedFirstYear);
    // 2033 ends with a leap month 10.
    damaged[2033 - ExtendedFirstYear] =
        "2033,01:01,01/31,03/01,03/31,04/29,05/28,06/27,07/26,08/25,09/23,10/23,11-22,12-22";
    EXPECT_EQ(firstRecordWithBadSeparators(Table{damaged, ExtendedFirstYear}), 2033 - ExtendedFirstYear);
}

// The predicted starts: the other date one day away either side, even
// across a month's or a year's end; the starts strictly ascending.
TEST(TableChecks, NameTheFirstBadPredictedStart)
{
    struct Case {
        int line;
        std::vector<PredictedMonthStart> starts;
        int expectedIndex;
    };
    const Case cases[] = {
        {__LINE__, {}, -1},
        {__LINE__, {{{2051, 11, 3}, {2051, 11, 4}}, {{2074, 8, 22}, {2074, 8, 21}}}, -1},
        {__LINE__, {{{2051, 10, 31}, {2051, 11, 1}}, {{2097, 1, 1}, {2096, 12, 31}}}, -1},
        {__LINE__, {{{2051, 11, 3}, {2051, 11, 5}}}, 0},
        {__LINE__, {{{2051, 11, 3}, {2051, 11, 3}}}, 0},
        {__LINE__, {{{2051, 11, 3}, {2051, 11, 4}}, {{2051, 12, 3}, {2051, 10, 3}}}, 1},
        {__LINE__, {{{2074, 8, 22}, {2074, 8, 23}}, {{2051, 11, 3}, {2051, 11, 4}}}, 1},
        {__LINE__, {{{2051, 11, 3}, {2051, 11, 4}}, {{2051, 11, 3}, {2051, 11, 2}}}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(firstBadPredictedStart(c.starts), c.expectedIndex) << "line " << c.line;
    EXPECT_EQ(firstBadPredictedStart(ExtendedPredictedMonthStarts), -1);
}

}  // namespace
}  // namespace rokuyo::table_checks

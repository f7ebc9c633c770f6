// The month-start table is checked when the library is built: a damaged
// table fails the build, naming the first bad record.

#include "month_start_table_checks.hpp"

namespace rokuyo::table_checks {

constexpr Table table{MonthStartTable};

static_assert(firstRecordWithBadLayout(table) == allRecordsGood, "record layout");
static_assert(firstRecordWithWrongYear(table) == allRecordsGood, "record year");
static_assert(firstRecordWithBadDate(table) == allRecordsGood, "entry date or absent entry");
static_assert(firstRecordOutOfOrder(table) == allRecordsGood, "month starts in order");
static_assert(firstRecordWithBadSpacing(table) == allRecordsGood, "29 or 30 days apart");
static_assert(firstRecordWithBadYearEnds(table) == allRecordsGood, "first and last entries");
static_assert(firstRecordWithBadSeparators(table) == allRecordsGood, "separators");
static_assert(firstRecordWithBadMonthNumbering(table) == allRecordsGood, "months across years");
static_assert(monthStartCount(table) == 1497, "number of month starts");
static_assert(gapCount(table, 29) == 702, "29-day months");
static_assert(gapCount(table, 30) == 794, "30-day months");

}  // namespace rokuyo::table_checks

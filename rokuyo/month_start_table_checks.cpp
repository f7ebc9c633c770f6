// The month-start table is checked when the library is built: a damaged
// table fails the build, naming the year of the first bad record.

#include "month_start_table_checks.hpp"

namespace rokuyo::table_checks {

template struct TableChecks<MonthStartTable>;

// The listing's totals: month starts, and months of 29 and 30 days.
static_assert(monthStartCount(Table{ListingMonthStartTable}) == 1497, "number of month starts");
static_assert(gapCount(Table{ListingMonthStartTable}, 29) == 702, "29-day months");
static_assert(gapCount(Table{ListingMonthStartTable}, 30) == 794, "30-day months");

}  // namespace rokuyo::table_checks

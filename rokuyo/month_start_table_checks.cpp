// The month-start tables are checked when the library is built, both of
// them in every build: a damaged table fails the build, naming the year of
// the first bad record.

#include "month_start_table_checks.hpp"
#include "tables/extended_1900_2100.hpp"

namespace rokuyo::table_checks {

template struct TableChecks<ListingMonthStartTable>;
template struct TableChecks<ExtendedMonthStartTable, YearEndMonths::ordinaryOrLeap>;

// The listing's totals: month starts, and months of 29 and 30 days.
static_assert(monthStartCount(Table{ListingMonthStartTable}) == 1497, "number of month starts");
static_assert(gapCount(Table{ListingMonthStartTable}, 29) == 702, "29-day months");
static_assert(gapCount(Table{ListingMonthStartTable}, 30) == 794, "30-day months");

// The generated table begins with the listing, record for record.
static_assert(noBadRecord<yearOfRecord(firstRecordDifferingFrom(Table{ExtendedMonthStartTable},
                                                                Table{ListingMonthStartTable}))>(),
              "the extended table's first 121 records are the listing");
static_assert(ExtendedMonthStartTable.size() == 201 && ListingMonthStartTable.size() == 121, "table years");

}  // namespace rokuyo::table_checks

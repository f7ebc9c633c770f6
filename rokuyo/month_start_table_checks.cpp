// The month-start tables are checked when the library is built, both of
// them in every build: a damaged table fails the build, naming the year of
// the first bad record.

#include "month_start_table_checks.hpp"
#include "tables/extended.hpp"
#include "tables/listing.hpp"

namespace rokuyo::table_checks {

template struct TableChecks<ListingMonthStartTable, ListingFirstYear>;
template struct TableChecks<ExtendedMonthStartTable, ExtendedFirstYear, YearEndMonths::ordinaryOrLeap>;

inline constexpr Table listing{ListingMonthStartTable, ListingFirstYear};
inline constexpr Table extended{ExtendedMonthStartTable, ExtendedFirstYear};

// The listing's totals: month starts, and months of 29 and 30 days.
static_assert(monthStartCount(listing) == 1497, "number of month starts");
static_assert(gapCount(listing, 29) == 702, "29-day months");
static_assert(gapCount(listing, 30) == 794, "30-day months");

// The generated table holds the listing's years and begins with the
// listing, record for record.
static_assert(ExtendedFirstYear == ListingFirstYear && ExtendedLastYear >= ListingLastYear,
              "the extended table's years include the listing's");
static_assert(noBadRecord<yearOfRecord(extended, firstRecordDifferingFrom(extended, listing))>(),
              "the extended table's records of the listing's years are the listing's");

// The predicted month starts lie after the listing's years and are month
// starts of the extended table; each could fall a day earlier or later, and
// they ascend.
constexpr bool predictedStartsAreTableStarts()
{
    for (const PredictedMonthStart& predicted : ExtendedPredictedMonthStarts) {
        const CivilDate& date = predicted.tableDate;
        if (date.year <= ListingLastYear || date.year > ExtendedLastYear) return false;
        const auto starts = decodeYearRecord(extended.records[static_cast<std::size_t>(date.year - ExtendedFirstYear)]);
        if (!starts) return false;
        bool found = false;
        for (const MonthStart& start : *starts)
            found = found || (start.gregorianMonth == date.month && start.gregorianDay == date.day);
        if (!found) return false;
    }
    return true;
}
static_assert(predictedStartsAreTableStarts(), "each predicted month start is one of the extended table's, after the listing");
static_assert(noBadPredictedStart<firstBadPredictedStart(ExtendedPredictedMonthStarts)>());

}  // namespace rokuyo::table_checks

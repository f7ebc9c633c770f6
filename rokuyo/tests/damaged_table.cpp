// Must not compile: the table checks run on a copy of the table with one
// damaged record, and the compiler's message must name that record's year.
// DAMAGED_RECORD picks the damage.

#include "rokuyo/month_start_table_checks.hpp"
#include "rokuyo/tables/listing.hpp"

namespace rokuyo::table_checks {

struct Damage {
    std::size_t index;
    std::string_view record;
};

inline constexpr Damage damages[] = {
    // 1950: a separator that is none.
    {50, "1950,01:18,02/17,03/19,04/17,05/17,06/16,07/15,08/14,09/12,10/11,11/10,12/09,00+00"},
    // 1951: its first start too far from the last one of 1950.
    {51, "1951,01:09,02/06,03/08,04/06,05/06,06/05,07/04,08/03,09/01,10/01,10/30,11/29,12/28"},
    // 2007: two leap months.
    {107, "2007,01:19,02/18,03-19,04/17,05/17,06-15,07/14,08/13,09/11,10/11,11/10,12/10,00/00"},
};

inline constexpr auto damagedTable = [] {
    auto table = ListingMonthStartTable;
    table[damages[DAMAGED_RECORD].index] = damages[DAMAGED_RECORD].record;
    return table;
}();

template struct TableChecks<damagedTable, ListingFirstYear>;

}  // namespace rokuyo::table_checks

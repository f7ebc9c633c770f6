#include "calendar_month.hpp"

#include <algorithm>

namespace days {

std::chrono::year_month monthAfter(std::chrono::year_month shown, int step)
{
    const std::chrono::year_month moved = shown + std::chrono::months{step};
    return std::clamp(moved, firstShownMonth, lastShownMonth);
}

int weeksShowing(std::chrono::year_month shown)
{
    using std::chrono::last;
    const unsigned leadingDays = std::chrono::weekday{std::chrono::sys_days{shown / 1}}.c_encoding();  // [0, 6]
    const unsigned monthDays = static_cast<unsigned>((shown / last).day());                            // [28, 31]
    const int weeks = static_cast<int>((leadingDays + monthDays + 6) / 7);                             // [4, 6]
    return std::max(weeks, 5);
}

}  // namespace days

#include "calendar_month.hpp"

#include <algorithm>

namespace host {

std::wstring headingText(std::chrono::year_month shown)
{
    // 年, 月
    return std::to_wstring(int{shown.year()}) + L"\u5E74" + std::to_wstring(unsigned{shown.month()}) + L"\u6708";
}

std::chrono::year_month monthAfter(std::chrono::year_month shown, int step)
{
    const std::chrono::year_month moved = shown + std::chrono::months{step};
    return std::clamp(moved, firstShownMonth, lastShownMonth);
}

int weeksShowing(std::chrono::year_month shown)
{
    using namespace std::chrono;
    const unsigned leadingDays = weekday{sys_days{shown / 1}}.c_encoding();          // [0, 6]
    const unsigned monthDays = static_cast<unsigned>((shown / last).day());           // [28, 31]
    const int weeks = static_cast<int>((leadingDays + monthDays + 6) / 7);            // [4, 6]
    return std::max(weeks, 5);
}

}  // namespace host

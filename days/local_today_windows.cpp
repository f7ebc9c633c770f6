#include <windows.h>

#include "local_today.hpp"

namespace days {

std::chrono::year_month_day localToday()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return std::chrono::year{now.wYear} / std::chrono::month{now.wMonth} / std::chrono::day{now.wDay};
}

}  // namespace days

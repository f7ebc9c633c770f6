#pragma once
// The month as a Japanese calendar heads it, for the window's picture and
// its title.

#include <chrono>
#include <string>

namespace host {

// 2026年12月
inline std::wstring headingText(std::chrono::year_month shown)
{
    // 年, 月
    return std::to_wstring(int{shown.year()}) + L"\u5E74" + std::to_wstring(unsigned{shown.month()}) + L"\u6708";
}

}  // namespace host

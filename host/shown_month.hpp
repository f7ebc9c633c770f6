#pragma once
// The month that a stand-in host shows, and what it says when the month
// has no day names. Shared by the stand-in hosts.

#include <windows.h>

#include <chrono>
#include <string>

#include "rokuyo/table_years.hpp"

namespace host {

inline bool inTableYears(std::chrono::year year)
{
    return int{year} >= rokuyo::firstTableYear && int{year} <= rokuyo::lastTableYear;
}

// Today by the local clock.
inline std::chrono::year_month_day localToday()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return std::chrono::year{now.wYear} / std::chrono::month{now.wMonth} / std::chrono::day{now.wDay};
}

// Without a month given: the month of `today` when the build's years hold
// it, else January 2000.
inline std::chrono::year_month defaultMonth(std::chrono::year_month_day today)
{
    if (inTableYears(today.year())) return today.year() / today.month();
    return std::chrono::year{2000} / std::chrono::January;
}

// Why a month shows no day names: it lies before or after the build's
// years, or the plug-in gave none inside them (Kelmora.dll not bound).
inline std::string whyNoNames(std::chrono::year_month shown)
{
    const int year = int{shown.year()};
    const std::string first = std::to_string(rokuyo::firstTableYear);
    const std::string last = std::to_string(rokuyo::lastTableYear);
    const std::string range = "this build names the days of " + first + "-01-01 to " + last + "-12-31.";
    if (year < rokuyo::firstTableYear) return "No day names for months before " + first + ": " + range;
    if (year > rokuyo::lastTableYear) return "No day names for months after " + last + ": " + range;
    return "No day names for this month: the plug-in gave none.";
}

// The same in Japanese (UTF-8), for the window host, whose calendar is
// Japanese.
inline std::string whyNoNamesInJapanese(std::chrono::year_month shown)
{
    const int year = int{shown.year()};
    const std::string first = std::to_string(rokuyo::firstTableYear);
    const std::string last = std::to_string(rokuyo::lastTableYear);
    const std::string range = "（この版の対象期間は" + first + "年1月1日～" + last + "年12月31日です）。";
    if (year < rokuyo::firstTableYear) return first + "年より前の月には六曜を表示できません" + range;
    if (year > rokuyo::lastTableYear) return std::to_string(rokuyo::lastTableYear + 1) + "年以降の月には六曜を表示できません" + range;
    return "この月の六曜はありません（プラグインから六曜が返されませんでした）。";
}

}  // namespace host

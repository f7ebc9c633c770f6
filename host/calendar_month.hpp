#pragma once
// One month as a calendar shows it: whole weeks from Sunday to Saturday,
// the days of the neighbouring months that fill the first and last week,
// today, and the name of each day. Knows nothing of drawing.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct CalendarDay {
    std::chrono::sys_days date;
    unsigned dayOfMonth = 0;             // [1, 31]
    bool inShownMonth = false;           // false for the days that fill the first and last week
    bool today = false;
    std::optional<std::string> name;     // the plug-in's bytes (code page 932), or none
};

struct CalendarMonth {
    std::chrono::year_month shown;
    int weeks = 0;                       // [5, 6]; 7 days each, Sunday first
    std::vector<CalendarDay> days;       // weeks * 7, row by row
    std::string whyNoNames;              // empty when a day of the shown month has a name
};

// The first and last months that a calendar can show (four-digit years).
inline constexpr std::chrono::year_month firstShownMonth = std::chrono::year{1} / std::chrono::January;
inline constexpr std::chrono::year_month lastShownMonth = std::chrono::year{9999} / std::chrono::December;

// The month as a Japanese calendar heads it: 2026年12月.
std::wstring headingText(std::chrono::year_month shown);

// The month `step` months from `shown`, kept within the months a calendar shows.
std::chrono::year_month monthAfter(std::chrono::year_month shown, int step);

// The weeks that show `shown`: as many as its days take, at least 5, so
// that every month fills a grid of 5 or 6 rows.
int weeksShowing(std::chrono::year_month shown);

// The month with each day's name as `nameOf(sys_days)` gives it.
template <typename NameOf>
CalendarMonth calendarMonth(std::chrono::year_month shown, std::chrono::year_month_day today, NameOf&& nameOf,
                            std::string whyNoNames)
{
    using namespace std::chrono;
    CalendarMonth month{shown, weeksShowing(shown), {}, {}};
    const sys_days first{shown / 1};
    const sys_days gridStart = first - (weekday{first} - Sunday);
    bool anyName = false;
    for (int i = 0; i < month.weeks * 7; ++i) {
        const sys_days date = gridStart + days{i};
        const year_month_day civil{date};
        CalendarDay day{date, static_cast<unsigned>(civil.day()), civil.year() / civil.month() == shown,
                        civil == today, nameOf(date)};
        anyName = anyName || (day.inShownMonth && day.name);
        month.days.push_back(std::move(day));
    }
    if (!anyName) month.whyNoNames = std::move(whyNoNames);
    return month;
}

}  // namespace host

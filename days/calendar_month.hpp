#pragma once
// One month as a calendar shows it: whole weeks from Sunday to Saturday,
// the days of the neighbouring months that fill the first and last week,
// today, and the name of each day. Knows nothing of drawing or of the
// names' encoding: a name is the bytes the name function gives.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace days {

struct CalendarDay {
    std::chrono::sys_days date;
    unsigned dayOfMonth = 0;             // [1, 31]
    bool inShownMonth = false;           // false for the days that fill the first and last week
    bool today = false;
    std::optional<std::string> name;     // as the name function gave it, or none
};

struct CalendarMonth {
    std::chrono::year_month shown;
    int weeks = 0;                       // [5, 6]; 7 days each, Sunday first
    std::vector<CalendarDay> days;       // weeks * 7, row by row
    bool anyName = false;                // whether a day of the shown month has a name
};

// The first and last months that a calendar can show (four-digit years).
inline constexpr std::chrono::year_month firstShownMonth = std::chrono::year{1} / std::chrono::January;
inline constexpr std::chrono::year_month lastShownMonth = std::chrono::year{9999} / std::chrono::December;

// The month `step` months from `shown`, kept within the months a calendar shows.
std::chrono::year_month monthAfter(std::chrono::year_month shown, int step);

// The weeks that show `shown`: as many as its days take, at least 5, so
// that every month fills a grid of 5 or 6 rows.
int weeksShowing(std::chrono::year_month shown);

// The month with each day's name as `nameOf(sys_days)` gives it
// (std::optional<std::string>); `today`, if given, marked.
template <typename NameOf>
CalendarMonth calendarMonth(std::chrono::year_month shown, std::optional<std::chrono::year_month_day> today,
                            NameOf&& nameOf)
{
    using std::chrono::sys_days;
    using std::chrono::year_month_day;
    CalendarMonth month{shown, weeksShowing(shown), {}, false};
    const sys_days first{shown / 1};
    const sys_days gridStart = first - (std::chrono::weekday{first} - std::chrono::Sunday);
    for (int i = 0; i < month.weeks * 7; ++i) {
        const sys_days date = gridStart + std::chrono::days{i};
        const year_month_day civil{date};
        CalendarDay day{date, static_cast<unsigned>(civil.day()), civil.year() / civil.month() == shown,
                        today && civil == *today, nameOf(date)};
        month.anyName = month.anyName || (day.inShownMonth && day.name);
        month.days.push_back(std::move(day));
    }
    return month;
}

}  // namespace days

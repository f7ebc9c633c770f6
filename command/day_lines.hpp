#pragma once
// One day's label and lunar date from the library's resolution, and the
// forms in which the command lists days.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "rokuyo/resolution.hpp"

namespace command {

struct DayLabel {
    std::chrono::year_month_day date;
    rokuyo::LunarDate lunar;
    std::size_t label = 0;  // an index of LabelNames, [0, 5]
};

// The label and lunar date of a real day of the table's years; nothing for
// any other day.
std::optional<DayLabel> dayLabelOf(std::chrono::year_month_day date);

// "旧暦11月1日", or "旧暦閏11月1日" in a leap month.
void appendLunarDateText(std::string& out, const rokuyo::LunarDate& lunar);

// Appends a whole number in decimal.
void appendNumber(std::string& out, long long value);

enum class DayFormat {
    text,  // "2033-12-22 大安 旧暦閏11月1日"
    tsv,   // date, label, romaji, lunar month, leap 0/1, lunar day
    json,  // one array of objects with those fields
};

// A list of days in one of the forms, appended to `out`: finish() ends it.
class DayListWriter {
public:
    DayListWriter(DayFormat listFormat, std::string& list) : format(listFormat), out(list) {}
    void add(const DayLabel& day);
    void finish();

private:
    DayFormat format;
    std::string& out;
    bool empty = true;
};

}  // namespace command

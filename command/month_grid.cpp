#include "month_grid.hpp"

#include <array>

#include "day_label.hpp"
#include "day_texts.hpp"
#include "label_names.hpp"

namespace command {

namespace {

constexpr std::array<const char*, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string monthGrid(std::chrono::year_month month)
{
    using namespace std::chrono;
    std::string grid = monthNames[unsigned{month.month()} - 1];
    grid += ' ';
    appendNumber(grid, int{month.year()});
    grid += "\n    Sun      Mon      Tue      Wed      Thu      Fri      Sat\n";  // over the labels

    const sys_days first{month / 1};
    const unsigned lastDay{(month / last).day()};
    const unsigned leadingBlanks = weekday{first}.c_encoding();  // [0, 6], Sunday 0
    constexpr std::size_t cellWidth = 9;                          // "NNN " + four columns + " "
    std::string line(leadingBlanks * cellWidth, ' ');
    for (unsigned day = 1; day <= lastDay; ++day) {
        if (day < 10) line += "  ";
        else line += ' ';
        appendNumber(line, day);
        line += ' ';
        const auto label = dayLabelOf(year_month_day{first + days{day - 1}});
        line += label ? LabelNames[label->label].kanji : "    ";
        if ((leadingBlanks + day) % 7 == 0 || day == lastDay) {
            grid += line;
            grid += '\n';
            line.clear();
        } else {
            line += ' ';
        }
    }
    return grid;
}

}  // namespace command

#include "day_lines.hpp"

#include <charconv>

#include "days/date_text.hpp"
#include "label_names.hpp"

namespace command {

std::optional<DayLabel> dayLabelOf(std::chrono::year_month_day date)
{
    if (!date.ok()) return std::nullopt;
    const auto lunar = rokuyo::resolveLunarDate(int{date.year()}, static_cast<std::int32_t>(unsigned{date.month()}),
                                                static_cast<std::int32_t>(unsigned{date.day()}));
    if (!lunar) return std::nullopt;
    return DayLabel{date, *lunar, rokuyo::rokuyoLabelIndex(*lunar)};
}

void appendNumber(std::string& out, long long value)
{
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, written.ptr);
}

void appendLunarDateText(std::string& out, const rokuyo::LunarDate& lunar)
{
    out += lunar.leap ? "旧暦閏" : "旧暦";
    appendNumber(out, lunar.month);
    out += "月";
    appendNumber(out, lunar.day);
    out += "日";
}

void DayListWriter::add(const DayLabel& day)
{
    const LabelName& name = LabelNames[day.label];
    switch (format) {
    case DayFormat::text:
        days::appendIsoDate(out, day.date);
        out += ' ';
        out += name.kanji;
        out += ' ';
        appendLunarDateText(out, day.lunar);
        out += '\n';
        break;
    case DayFormat::tsv:
        days::appendIsoDate(out, day.date);
        out += '\t';
        out += name.kanji;
        out += '\t';
        out += name.romaji;
        out += '\t';
        appendNumber(out, day.lunar.month);
        out += day.lunar.leap ? "\t1\t" : "\t0\t";
        appendNumber(out, day.lunar.day);
        out += '\n';
        break;
    case DayFormat::json:
        // Nothing in these fields needs escaping: digits, "-" and the names.
        out += empty ? "[\n" : ",\n";
        out += "  {\"date\": \"";
        days::appendIsoDate(out, day.date);
        out += "\", \"label\": \"";
        out += name.kanji;
        out += "\", \"romaji\": \"";
        out += name.romaji;
        out += "\", \"lunar_month\": ";
        appendNumber(out, day.lunar.month);
        out += day.lunar.leap ? ", \"leap\": true, \"lunar_day\": " : ", \"leap\": false, \"lunar_day\": ";
        appendNumber(out, day.lunar.day);
        out += '}';
        break;
    }
    empty = false;
}

void DayListWriter::finish()
{
    if (format == DayFormat::json) out += empty ? "[]\n" : "\n]\n";
}

}  // namespace command

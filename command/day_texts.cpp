#include "day_texts.hpp"

#include <charconv>

#include "days/date_text.hpp"
#include "label_names.hpp"

namespace command {

void appendNumber(std::string& out, long long value)
{
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, written.ptr);
}

void appendLunarMonthText(std::string& out, const rokuyo::LunarDate& lunar)
{
    out += lunar.leap ? "旧暦閏" : "旧暦";
    appendNumber(out, lunar.month);
    out += "月";
}

void appendLunarDateText(std::string& out, const rokuyo::LunarDate& lunar)
{
    appendLunarMonthText(out, lunar);
    appendNumber(out, lunar.day);
    out += "日";
}

void appendJapaneseMonthDay(std::string& out, std::chrono::year_month_day date)
{
    appendNumber(out, unsigned{date.month()});
    out += "月";
    appendNumber(out, unsigned{date.day()});
    out += "日";
}

void appendJapaneseDate(std::string& out, std::chrono::year_month_day date)
{
    appendNumber(out, int{date.year()});
    out += "年";
    appendJapaneseMonthDay(out, date);
}

void appendEnglishLunarMonth(std::string& out, const rokuyo::LunarDate& lunar)
{
    out += lunar.leap ? "leap lunar month " : "lunar month ";
    appendNumber(out, lunar.month);
}

void appendEnglishLunarDate(std::string& out, const rokuyo::LunarDate& lunar)
{
    appendEnglishLunarMonth(out, lunar);
    out += " day ";
    appendNumber(out, lunar.day);
}

void appendPredictionText(std::string& out, const PredictedDay& predicted)
{
    const LabelName& otherLabel = LabelNames[rokuyo::rokuyoLabelIndex(predicted.alternative)];
    out += "※予測に基づく日付です。";
    appendLunarMonthText(out, predicted.startingMonth);
    out += "は";
    appendJapaneseDate(out, predicted.tableStart);
    out += "に始まると計算していますが、ΔTの予測値によっては";
    if (predicted.otherStart.year() == predicted.tableStart.year())
        appendJapaneseMonthDay(out, predicted.otherStart);
    else
        appendJapaneseDate(out, predicted.otherStart);
    out += "に始まり、その場合この日は";
    out += otherLabel.kanji;
    out += "（";
    appendLunarDateText(out, predicted.alternative);
    out += "）です。\nPrediction: ";
    appendEnglishLunarMonth(out, predicted.startingMonth);
    out += " begins on ";
    ::days::appendIsoDate(out, predicted.tableStart);
    out += ", or on ";
    ::days::appendIsoDate(out, predicted.otherStart);
    out += " by another prediction of Delta T (the slowing of the Earth's rotation); this day would then be ";
    out += otherLabel.kanji;
    out += ' ';
    out += otherLabel.romaji;
    out += ", ";
    appendEnglishLunarDate(out, predicted.alternative);
    out += '.';
}

}  // namespace command

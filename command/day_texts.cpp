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
    out += "予測: ";
    appendLunarMonthText(out, predicted.startingMonth);
    out += "は ";
    ::days::appendIsoDate(out, predicted.tableStart);
    out += " に始まりますが、ΔT（地球の自転の遅れ）の別の予測では ";
    ::days::appendIsoDate(out, predicted.otherStart);
    out += " に始まり、この日は ";
    out += otherLabel.kanji;
    out += "（";
    appendLunarDateText(out, predicted.alternative);
    out += "）になります。\nPrediction: ";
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

#include "day_calendar.hpp"

#include <array>
#include <string_view>

#include "command/release.hpp"
#include "content_lines.hpp"
#include "days/date_text.hpp"
#include "day_lines.hpp"
#include "predicted_days.hpp"
#include "support/decimal_digits.hpp"

namespace command {

namespace {

using namespace std::chrono;

// "YYYYMMDDTHHMMSSZ" of the release time, built by the compiler.
constexpr auto releaseTimestamp = [] {
    const sys_seconds time{seconds{release::timeInSeconds}};
    const sys_days day = floor<std::chrono::days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    std::array<char, 16> text{};
    const std::array<char, 8> dateText = ::days::basicDateText(date);
    for (std::size_t at = 0; at < dateText.size(); ++at) text[at] = dateText[at];
    text[8] = 'T';
    support::writeTwoDigits(&text[9], static_cast<unsigned>(clock.hours().count()));
    support::writeTwoDigits(&text[11], static_cast<unsigned>(clock.minutes().count()));
    support::writeTwoDigits(&text[13], static_cast<unsigned>(clock.seconds().count()));
    text[15] = 'Z';
    return text;
}();
static_assert(release::timeInSeconds >= 0 && release::timeInSeconds < 253402300800,
              "the release time lies between 1970 and 9999, as four-digit years");

constexpr std::string_view timestampText{releaseTimestamp.data(), releaseTimestamp.size()};

// The project's name in lower case, for the UIDs: "rokuyo".
std::string lowerCaseProjectName()
{
    std::string name = release::projectName;
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

void appendMonthName(std::string& out, const rokuyo::LunarDate& month)
{
    out += month.leap ? "旧暦閏" : "旧暦";
    appendNumber(out, month.month);
    out += "月";
}

void appendEnglishLunarDate(std::string& out, const rokuyo::LunarDate& lunar)
{
    out += lunar.leap ? "leap lunar month " : "lunar month ";
    appendNumber(out, lunar.month);
    out += " day ";
    appendNumber(out, lunar.day);
}

// The description's lines on a prediction, in Japanese and in English.
void appendPredictionText(std::string& out, const PredictedDay& predicted)
{
    const LabelName& otherLabel = LabelNames[rokuyo::rokuyoLabelIndex(predicted.alternative)];
    out += "\n予測: ";
    appendMonthName(out, predicted.startingMonth);
    out += "は ";
    ::days::appendIsoDate(out, predicted.tableStart);
    out += " に始まりますが、ΔT（地球の自転の遅れ）の別の予測では ";
    ::days::appendIsoDate(out, predicted.otherStart);
    out += " に始まり、この日は ";
    out += otherLabel.kanji;
    out += "（";
    appendLunarDateText(out, predicted.alternative);
    out += "）になります。\nPrediction: ";
    out += predicted.startingMonth.leap ? "leap lunar month " : "lunar month ";
    appendNumber(out, predicted.startingMonth.month);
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

class CalendarWriter {
public:
    explicit CalendarWriter(std::string& calendar) : out(calendar), uidDomain(lowerCaseProjectName()) {}

    void begin()
    {
        line("BEGIN:VCALENDAR");
        line("VERSION:2.0");
        scratch = "PRODID:-//";
        scratch += release::projectName;
        scratch += "//";
        scratch += release::projectName;
        scratch += ' ';
        scratch += release::version;
        scratch += "//JA";
        line(scratch);
        line("CALSCALE:GREGORIAN");
        line("METHOD:PUBLISH");
        line("X-WR-CALNAME:六曜");
    }

    void event(const DayLabel& day, const std::optional<PredictedDay>& predicted)
    {
        const std::array<char, 8> date = ::days::basicDateText(day.date);
        const std::array<char, 8> nextDate =
            ::days::basicDateText(year_month_day{sys_days{day.date} + std::chrono::days{1}});
        const std::string_view dateText{date.data(), date.size()};
        line("BEGIN:VEVENT");
        scratch = "UID:";
        scratch += uidDomain;
        scratch += '-';
        scratch += dateText;
        scratch += '@';
        scratch += uidDomain;
        line(scratch);
        scratch = "DTSTAMP:";
        scratch += timestampText;
        line(scratch);
        scratch = "DTSTART;VALUE=DATE:";
        scratch += dateText;
        line(scratch);
        scratch = "DTEND;VALUE=DATE:";
        scratch.append(nextDate.data(), nextDate.size());
        line(scratch);
        scratch = "SUMMARY:";
        appendEscapedText(scratch, LabelNames[day.label].kanji);
        line(scratch);
        description.clear();
        appendLunarDateText(description, day.lunar);
        if (predicted) appendPredictionText(description, *predicted);
        scratch = "DESCRIPTION:";
        appendEscapedText(scratch, description);
        line(scratch);
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }

    void end() { line("END:VCALENDAR"); }

private:
    void line(std::string_view text) { appendContentLine(out, text); }

    std::string& out;
    std::string uidDomain;
    std::string scratch;
    std::string description;
};

}  // namespace

std::string dayCalendar(sys_days first, sys_days last, const LabelSet& labels)
{
    const PredictedDays predictedDays = PredictedDays::ofThisBuild();
    std::string calendar;
    constexpr std::size_t bytesPerEvent = 210;  // a day without a prediction, about 200
    calendar.reserve(static_cast<std::size_t>((last - first).count() + 1) * bytesPerEvent);
    CalendarWriter writer(calendar);
    writer.begin();
    for (sys_days day = first; day <= last; day += std::chrono::days{1}) {
        const auto label = dayLabelOf(year_month_day{day});
        if (!label || !labels[label->label]) continue;
        writer.event(*label, predictedDays.find(day));
    }
    writer.end();
    return calendar;
}

}  // namespace command

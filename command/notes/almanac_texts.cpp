#include "command/notes/almanac_texts.hpp"

#include <vector>

#include "almanac/holidays/law.hpp"
#include "almanac/senjitsu.hpp"
#include "almanac/solar_month.hpp"
#include "almanac/zassetsu.hpp"
#include "command/day_texts.hpp"
#include "days/date_text.hpp"

namespace command {

namespace {

using namespace std::chrono;
using almanac::BranchNames;
using almanac::KanshiNames;
using almanac::NoteName;
using almanac::SolarTermNames;

const NoteName& branchName(almanac::Branch branch) { return BranchNames[static_cast<std::size_t>(branch)]; }

const NoteName& termOfColumn(std::size_t column)
{
    return SolarTermNames[static_cast<std::size_t>(almanac::termOfColumn[column])];
}

// The 節 term that begins solar month `month`, [1, 12].
const NoteName& monthStartTerm(std::size_t month)
{
    return termOfColumn(almanac::solarMonthStartColumns[(month + 11) % 12]);
}

const NoteName& termAtLongitude(std::int32_t longitude)
{
    std::size_t column = 0;
    while (column + 1 < almanac::solarEventColumns && almanac::SolarEventLongitudes[column] != longitude) ++column;
    return termOfColumn(column);
}

std::string englishClockText(std::int32_t minuteOfDay)
{
    const auto clock = almanac::clockText(minuteOfDay);
    return std::string(clock.data(), clock.size());
}

// "a・b・c", and in English "a, b and c".
std::string japaneseList(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : "・") + item;
    return text;
}
std::string englishList(const std::vector<std::string>& items, std::string_view last = " and ")
{
    const std::string_view join = last.starts_with(";") ? "; " : ", ";
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) text += index + 1 == items.size() ? std::string(last) : std::string(join);
        text += items[index];
    }
    return text;
}

// Clauses that hold commas of their own: "a; b; and c".
std::string clauseList(const std::vector<std::string>& clauses) { return englishList(clauses, "; and "); }

// "立春 (Start of Spring)": a name with its English, whose own parentheses
// become a comma: "節分 (Setsubun, eve of spring)".
std::string withEnglish(const NoteName& name)
{
    std::string english(name.english);
    const std::size_t open = english.find(" (");
    if (open != std::string::npos && english.ends_with(')')) {
        english.replace(open, 2, ", ");
        english.pop_back();
    }
    return std::string(name.name) + " (" + english + ")";
}

// The notes' names, as Japanese lists them (立春、雨水) and as English
// does, each with its English (立春 (Start of Spring)).
struct NamesInBothLanguages {
    std::vector<std::string> ja, en;
};

template <typename Note>
NamesInBothLanguages namesOf(std::span<const Note> notes)
{
    NamesInBothLanguages names;
    for (const Note note : notes) {
        names.ja.emplace_back(almanac::nameOf(note).name);
        names.en.push_back(withEnglish(almanac::nameOf(note)));
    }
    return names;
}

// The holiday the law gives an equinox's day: 春分の日, 秋分の日.
std::string_view equinoxDayName(almanac::holidays::DateRuleKind kind)
{
    for (const auto& rule : almanac::holidays::holidayRules)
        if (rule.date.kind == kind) return rule.name;
    return {};
}

// The equinox of a day's half of the year: 春分 to June, then 秋分.
const NoteName& equinoxOf(sys_days day)
{
    return termAtLongitude(unsigned{year_month_day{day}.month()} <= 6 ? 0 : 180);
}

// The 土用 that a day of it lies in: the one whose end comes next.
const almanac::Doyo& doyoOf(sys_days day)
{
    // Each 土用 lies in the month of its 土用入り or the next: January to
    // February, April to May, July to August, October to November.
    const unsigned month{year_month_day{day}.month()};
    return almanac::doyoPeriods[(month - 1) / 3];
}

std::string number(long long value)
{
    std::string text;
    appendNumber(text, value);
    return text;
}

}  // namespace

std::string japaneseClockText(std::int32_t minuteOfDay)
{
    return number(minuteOfDay / 60) + "時" + number(minuteOfDay % 60) + "分";
}

TwoLanguages termInstantText(const almanac::TermOnDay& term)
{
    const std::int32_t longitude = almanac::SolarEventLongitudes[almanac::termColumns[term.term]];
    const NoteName& name = SolarTermNames[term.term];
    return {"太陽の黄経が" + number(longitude) + "度になる瞬間で、日本標準時の" + japaneseClockText(term.minuteOfDay) +
                "です。",
            std::string(name.english) + ": the Sun reaches apparent longitude " + number(longitude) + "° at " +
                englishClockText(term.minuteOfDay) + " JST."};
}

TwoLanguages termUncertainText(const almanac::TermOnDay& term, sys_days otherDay)
{
    const NoteName& name = SolarTermNames[term.term];
    const bool before = term.minuteOfDay >= almanac::minutesPerDay / 2;  // 23:59: the next day, 00:01: the one before
    TwoLanguages text;
    text.ja = std::string(name.name) + "の時刻（日本標準時の" + japaneseClockText(term.minuteOfDay) +
              "）は午前0時に近いため、天体暦やΔT（地球の自転の遅れによる時刻のずれ）のわずかな違いによっては、" +
              (before ? "翌日の" : "前日の");
    appendJapaneseMonthDay(text.ja, year_month_day{otherDay});
    text.ja += "になる可能性があります。";
    text.en = withEnglish(name) + " at " + englishClockText(term.minuteOfDay) +
              " JST lies so near midnight that a slightly different ephemeris or Delta T (the slowing of the Earth's "
              "rotation) could put it on the " + (before ? "next day, " : "day before, ");
    ::days::appendIsoDate(text.en, year_month_day{otherDay});
    text.en += '.';
    return text;
}

TwoLanguages zassetsuRuleText(almanac::Zassetsu zassetsu, sys_days day)
{
    using almanac::Zassetsu;
    const NoteName& risshun = termAtLongitude(315);
    const NoteName& equinox = equinoxOf(day);
    const std::string equinoxJa(equinox.name);
    const std::string equinoxEn = withEnglish(equinox);
    const std::string higan = number(almanac::higanDaysFromEquinox);
    const auto counted = [&](int ordinal) -> TwoLanguages {
        return {std::string(risshun.name) + "から数えて" + number(ordinal) + "日目です。",
                "The " + number(ordinal) + "th day counting " + withEnglish(risshun) + " as the first."};
    };
    const auto longitudeDay = [](std::int32_t longitude) -> TwoLanguages {
        return {"太陽の黄経が" + number(longitude) + "度になる日です。",
                "The day the Sun reaches apparent longitude " + number(longitude) + "°."};
    };
    const almanac::Doyo& doyo = doyoOf(day);
    const NoteName& doyoEnd = termAtLongitude(doyo.next);
    switch (zassetsu) {
    case Zassetsu::setsubun:
        return {std::string(risshun.name) + "の前日です。", "The day before " + withEnglish(risshun) + "."};
    case Zassetsu::higanIri:
        return {equinoxJa + "の" + higan + "日前で、7日間の彼岸の初日です。",
                higan + " days before " + equinoxEn + ", the first of the seven days of Higan."};
    case Zassetsu::higanAke:
        return {equinoxJa + "の" + higan + "日後で、彼岸の最後の日です。",
                higan + " days after " + equinoxEn + ", the last day of Higan."};
    case Zassetsu::shanichi:
        return {equinoxJa + "に最も近い戊（つちのえ）の日です。",
                "The 戊 (Yang Earth) day nearest " + equinoxEn + "."};
    case Zassetsu::nyubai: return longitudeDay(almanac::nyubaiLongitude);
    case Zassetsu::hangesho: return longitudeDay(almanac::hangeshoLongitude);
    case Zassetsu::doyoIri:
        return {"太陽の黄経が" + number(doyo.entry) + "度になる日で、" + std::string(doyoEnd.name) +
                    "の前日まで続く土用の初日です。",
                "The day the Sun reaches apparent longitude " + number(doyo.entry) +
                    "°, the first day of Doyō, which lasts to the day before " + withEnglish(doyoEnd) + "."};
    case Zassetsu::doyoUshi:
        return {"土用（" + std::string(doyoEnd.name) + "の前日まで）の丑の日です。",
                "An Ox day of Doyō, which lasts to the day before " + withEnglish(doyoEnd) + "."};
    case Zassetsu::hachijuHachiya:
    case Zassetsu::nihyakuToka:
    case Zassetsu::nihyakuHatsuka:
        for (const almanac::DayCount& count : almanac::countedFromRisshun)
            if (count.note == zassetsu) return counted(count.ordinal);
        break;
    }
    return {};
}

TwoLanguages zassetsuUncertainText(std::span<const almanac::Zassetsu> uncertain)
{
    const auto [ja, en] = namesOf(uncertain);
    return {japaneseList(ja) + "は、もとになる太陽の位置（二十四節気など）の時刻が午前0時に近いため、1日ずれる可能性があります。",
            englishList(en) + (en.size() == 1 ? " could move by a day: the solar event it is counted from lies "
                                                : " could move by a day: the solar events they are counted from lie ") +
                "near midnight."};
}

TwoLanguages senjitsuRuleText(almanac::Senjitsu senjitsu)
{
    using almanac::Senjitsu;
    constexpr std::string_view solarMonthJa = "節月（立春・啓蟄など12の「節」の日から、次の節の前日までの月）";
    constexpr std::string_view solarMonthEn =
        "the solar month (from one of the twelve 節 terms, 立春, 啓蟄 and so on, to the day before the next)";
    TwoLanguages text;
    switch (senjitsu) {
    case Senjitsu::ichiryuManbai: {
        text.ja = std::string(solarMonthJa) + "と日の十二支で決まります。";
        std::vector<std::string> ja, en;
        for (std::size_t month = 1; month <= 12; ++month) {
            const auto& pair = almanac::ichiryuManbaiBranches[month - 1];
            const NoteName& start = monthStartTerm(month);
            ja.push_back(std::string(start.name) + (month == 1 ? "からの節月は" : "からは") +
                         std::string(branchName(pair.first).name) + "・" + std::string(branchName(pair.second).name));
            en.push_back("from " + std::string(start.name) + " the " + std::string(branchName(pair.first).english) +
                         " and " + std::string(branchName(pair.second).english) + " days");
        }
        for (const std::string& part : ja) text.ja += (&part == &ja.front() ? "" : "、") + part;
        text.ja += "の日です。";
        text.en = "By " + std::string(solarMonthEn) + " and the day's branch: " + englishList(en, ", ") + ".";
        return text;
    }
    case Senjitsu::tensha: {
        text.ja = "季節と日の干支で決まります。";
        std::vector<std::string> en;
        for (std::size_t season = 0; season < almanac::tenshaKanshi.size(); ++season) {
            const NoteName& start = monthStartTerm(3 * season + 1);
            const NoteName& end = monthStartTerm((3 * season + 3) % 12 + 1);
            const NoteName& kanshi = KanshiNames[almanac::tenshaKanshi[season]];
            text.ja += std::string(season == 0 ? "" : "、") + std::string(start.name) + "から" + std::string(end.name) +
                       "の前日までは" + std::string(kanshi.name) + "の日";
            en.push_back("from " + std::string(start.name) + " to the day before " + std::string(end.name) + " the " +
                         withEnglish(kanshi) + " day");
        }
        text.ja += "です。";
        text.en = "By the season and the day's kanshi: " + englishList(en, ", ") + ".";
        return text;
    }
    case Senjitsu::fujoju: {
        // The months whose days are the same, in the order of their first.
        text.ja = "旧暦の月と日で決まります。";
        std::vector<std::string> ja, en;
        std::array<bool, 12> told{};
        for (std::size_t month = 1; month <= 12; ++month) {
            if (told[month - 1]) continue;
            std::vector<std::string> months, daysOf;
            for (std::size_t other = month; other <= 12; ++other)
                if (almanac::fujojuFirstDays[other - 1] == almanac::fujojuFirstDays[month - 1]) {
                    told[other - 1] = true;
                    months.push_back(number(static_cast<long long>(other)));
                }
            for (std::int32_t day = almanac::fujojuFirstDays[month - 1]; day <= 30; day += 8) daysOf.push_back(number(day));
            std::string monthsJa;
            for (const std::string& m : months) monthsJa += (monthsJa.empty() ? "" : "・") + m + "月";
            ja.push_back(monthsJa + "は" + japaneseList(daysOf) + "日");
            en.push_back("in months " + englishList(months) + " the days " + englishList(daysOf));
        }
        for (const std::string& part : ja) text.ja += (&part == &ja.front() ? "" : "、") + part;
        text.ja += "です（閏月はその月と同じ）。";
        text.en = "By the lunar month and day: " + clauseList(en) + " (a leap month as its month).";
        return text;
    }
    case Senjitsu::sanrinbo: {
        text.ja = std::string(solarMonthJa) + "と日の十二支で決まります。";
        std::vector<std::string> ja, en;
        for (std::size_t first = 1; first <= almanac::sanrinboBranches.size(); ++first) {
            std::vector<std::string> months, starts;
            for (std::size_t month = first; month <= 12; month += almanac::sanrinboBranches.size()) {
                months.push_back(number(static_cast<long long>(month)));
                starts.emplace_back(monthStartTerm(month).name);
            }
            const NoteName& branch = branchName(almanac::sanrinboBranches[first - 1]);
            ja.push_back(japaneseList(months) + "月（" + japaneseList(starts) + "から）は" + std::string(branch.name) +
                         "の日");
            en.push_back("in months " + englishList(months) + " (from " + englishList(starts) + ") the " +
                         std::string(branch.english) + " days");
        }
        for (const std::string& part : ja) text.ja += (&part == &ja.front() ? "" : "、") + part;
        text.ja += "です。";
        text.en = "By " + std::string(solarMonthEn) + " and the day's branch: " + clauseList(en) + ".";
        return text;
    }
    case Senjitsu::tora:
    case Senjitsu::mi: {
        const NoteName& branch = branchName(senjitsu == Senjitsu::tora ? almanac::Branch::tora : almanac::Branch::mi);
        return {"日の十二支が" + std::string(branch.name) + "の日です（12日ごと）。",
                "The days whose branch is the " + std::string(branch.english) + " (" + std::string(branch.name) +
                    "), every 12 days."};
    }
    case Senjitsu::tsuchinotoMi: {
        const NoteName& kanshi = KanshiNames[almanac::tsuchinotoMiKanshi];
        const NoteName& mi = almanac::nameOf(Senjitsu::mi);
        return {"日の干支が" + std::string(kanshi.name) + "（" + std::string(kanshi.reading) + "）の日です（60日ごと。" +
                    std::string(mi.name) + "でもあります）。",
                "The days whose kanshi is " + withEnglish(kanshi) + ", every 60 days; each is also a " + withEnglish(mi) +
                    "."};
    }
    case Senjitsu::kinoeNe: {
        const NoteName& kanshi = KanshiNames[almanac::kinoeNeKanshi];
        return {"日の干支が" + std::string(kanshi.name) + "（" + std::string(kanshi.reading) + "）の日です（60日ごと）。",
                "The days whose kanshi is " + withEnglish(kanshi) + ", every 60 days."};
    }
    }
    return text;
}

TwoLanguages senjitsuBasisText(almanac::Senjitsu senjitsu, const DayFacts& day)
{
    using almanac::Senjitsu;
    const auto month = static_cast<std::size_t>(day.almanac.solarMonth);
    const NoteName& start = monthStartTerm(month);
    const NoteName& kanshi = KanshiNames[day.almanac.kanshi];
    const NoteName& branch = branchName(almanac::branchOf(day.almanac.kanshi));
    switch (senjitsu) {
    case Senjitsu::ichiryuManbai:
    case Senjitsu::sanrinbo:
        return {"節月の" + number(static_cast<long long>(month)) + "月（" + std::string(start.name) + "から）の" +
                    std::string(branch.name) + "の日です。",
                "A " + std::string(branch.english) + " (" + std::string(branch.name) + ") day of solar month " +
                    number(static_cast<long long>(month)) + " (from " + std::string(start.name) + ")."};
    case Senjitsu::tensha: {
        const std::size_t season = (month - 1) / 3;
        const NoteName& seasonStart = monthStartTerm(3 * season + 1);
        const NoteName& seasonEnd = monthStartTerm((3 * season + 3) % 12 + 1);
        return {std::string(seasonStart.name) + "から" + std::string(seasonEnd.name) + "の前日までの" +
                    std::string(kanshi.name) + "の日です。",
                "A " + withEnglish(kanshi) + " day, from " + std::string(seasonStart.name) + " to the day before " +
                    std::string(seasonEnd.name) + "."};
    }
    case Senjitsu::fujoju: {
        TwoLanguages text;
        appendLunarDateText(text.ja, day.day.lunar);
        text.ja += day.day.lunar.leap ? "です（閏月はその月と同じに数えます）。" : "です。";
        appendEnglishLunarDate(text.en, day.day.lunar);
        text.en += day.day.lunar.leap ? " (a leap month counts as its month)." : ".";
        text.en[0] = static_cast<char>(text.en[0] - 'a' + 'A');  // "lunar month …" begins the sentence
        return text;
    }
    case Senjitsu::tora:
    case Senjitsu::mi:
    case Senjitsu::tsuchinotoMi:
    case Senjitsu::kinoeNe:
        return {"干支が" + std::string(kanshi.name) + "の日です。", "A " + withEnglish(kanshi) + " day."};
    }
    return {};
}

TwoLanguages senjitsuUncertainText(std::span<const almanac::Senjitsu> uncertain)
{
    const auto [ja, en] = namesOf(uncertain);
    return {japaneseList(ja) + "は、節月の境になる節の時刻が午前0時に近いため、この日にならない可能性があります。",
            englishList(en) + " may not fall on this day: the 節 term that begins its solar month lies near midnight."};
}

TwoLanguages holidayKindText(const almanac::holidays::Holiday& holiday)
{
    using almanac::holidays::HolidayKind;
    switch (holiday.kind) {
    case HolidayKind::nationalHoliday: return {"国民の祝日です。", "A national holiday (国民の祝日)."};
    case HolidayKind::substituteHoliday:
        return {"国民の祝日が日曜日にあたるため、休日になる日です。",
                "A substitute holiday (振替休日): a national holiday fell on a Sunday."};
    case HolidayKind::citizensHoliday:
        return {"前日と翌日が国民の祝日のため、休日になる日です。",
                "A citizens' holiday (国民の休日): the days before and after it are national holidays."};
    case HolidayKind::oneOffHoliday:
        return {"この日を休日とする法律による休日です。", "A holiday by a law of its own for this day."};
    }
    return {};
}

TwoLanguages holidayComputedText(const almanac::holidays::Holiday& holiday, sys_days day)
{
    using almanac::holidays::DateRuleKind;
    const bool vernal = unsigned{year_month_day{day}.month()} <= 6;
    const std::string name(equinoxDayName(vernal ? DateRuleKind::vernalEquinoxDay : DateRuleKind::autumnalEquinoxDay));
    const std::string english = vernal ? "Vernal Equinox Day" : "Autumnal Equinox Day";
    const std::string announced = number(int{almanac::holidays::lastAnnouncedEquinoxYear});
    if (holiday.name == name)
        return {name + "の日付は天体の計算によるもので、まだ公表されていません（国立天文台が毎年2月に翌年の日付を公表します。"
                       "公表済みは" + announced + "年まで）。",
                "Computed, not yet announced: " + name + " (" + english +
                    ") is the day of the computed equinox; the observatory announces each year's in February of the "
                    "year before (announced to " + announced + ")."};
    return {"この休日は、まだ公表されていない" + name + "（計算による日付）によるものです。",
            "Computed, not yet announced: this day off follows from " + name + " (" + english +
                "), whose day is the computed equinox's."};
}

}  // namespace command

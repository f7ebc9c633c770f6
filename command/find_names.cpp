#include "command/find_names.hpp"

#include "command/typed_text.hpp"

namespace command {

std::optional<FindName> findNameOf(std::string_view text)
{
    const std::string typed = asTyped(text);
    if (const auto label = labelIndexOfName(typed)) return FindName{*label};
    const auto folded = foldedSpelling(typed);
    if (!folded) return std::nullopt;
    for (const HolidayWord& word : holidayWords)
        if (*folded == word.name || *folded == word.reading) return FindName{AnyHoliday{}};
    if (const auto note = almanac::findNote(*folded)) return FindName{*note};
    return std::nullopt;
}

FindNameTexts::FindNameTexts()
{
    for (const almanac::NoteName& name : almanac::ZassetsuNames) zassetsu.emplace_back(name.name);
    for (const almanac::NoteName& name : almanac::SenjitsuNames) senjitsu.emplace_back(name.name);
    for (const HolidayWord& word : holidayWords) holidays.emplace_back(word.name);
    lists_ = {almanac::SolarTermNames.front().name, almanac::SolarTermNames.back().name, almanac::SolarTermNames.size(),
              almanac::KanshiNames.front().name, almanac::KanshiNames.back().name, almanac::KanshiNames.size(),
              zassetsu, senjitsu, holidays};
}

void FindChoice::add(const FindName& name)
{
    if (const auto* label = std::get_if<std::size_t>(&name)) labels[*label] = true;
    else if (const auto* note = std::get_if<almanac::NoteRef>(&name)) notes.push_back(*note);
    else anyHoliday = true;
}

namespace {

bool hasNote(const DayFacts& day, const almanac::NoteRef& note)
{
    using almanac::NoteKind;
    switch (note.kind) {
    case NoteKind::solarTerm: return day.almanac.solarTerm && day.almanac.solarTerm->term == note.index;
    case NoteKind::kanshi: return day.almanac.kanshi == note.index;
    case NoteKind::zassetsu: return day.almanac.zassetsu.contains(static_cast<almanac::Zassetsu>(note.index));
    case NoteKind::senjitsu: return day.almanac.senjitsu.contains(static_cast<almanac::Senjitsu>(note.index));
    }
    return false;
}

}  // namespace

bool FindChoice::matches(const DayFacts& day) const
{
    if (labels[day.day.label] || (anyHoliday && day.holiday)) return true;
    for (const almanac::NoteRef& note : notes)
        if (hasNote(day, note)) return true;
    return false;
}

}  // namespace command

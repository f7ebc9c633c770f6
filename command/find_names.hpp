#pragma once
// What `rokuyo find` looks for, by name: a label in any of its spellings,
// a note of the almanac by its name or reading (a solar term, a kanshi, a
// 雑節, a 選日: almanac/note_lookup.hpp), or every holiday and 休日 by one
// of holidayWords. A day is found when it has any of them.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "almanac/note_lookup.hpp"
#include "command/day_facts.hpp"
#include "command/label_names.hpp"

namespace command {

namespace messages {

// The names `rokuyo find` takes beside the labels, as messages and --help
// list them: the solar terms and the kanshi by their first and last, the
// 雑節 and 選日 whole, and the words for every holiday.
struct NoteNameLists {
    std::string_view firstTerm, lastTerm;
    std::size_t terms = 0;
    std::string_view firstKanshi, lastKanshi;
    std::size_t kanshi = 0;
    std::span<const std::string> zassetsu, senjitsu, holidayWords;
};

}  // namespace messages

// The words for "any holiday or 休日", with their readings.
struct HolidayWord {
    std::string_view name;
    std::string_view reading;
};
inline constexpr std::array<HolidayWord, 2> holidayWords{{{"祝日", "しゅくじつ"}, {"休日", "きゅうじつ"}}};

struct AnyHoliday {
    constexpr bool operator==(const AnyHoliday&) const = default;
};

// A label's index, a note, or every holiday.
using FindName = std::variant<std::size_t, almanac::NoteRef, AnyHoliday>;

// The name `text` gives, as people type it (typed_text.hpp; katakana as
// hiragana, romaji of a label in any case); nothing for any other text.
std::optional<FindName> findNameOf(std::string_view text);

// What one search looks for.
class FindChoice {
public:
    void add(const FindName& name);
    bool matches(const DayFacts& day) const;

private:
    LabelSet labels{};
    std::vector<almanac::NoteRef> notes;
    bool anyHoliday = false;
};

// The names find takes beside the labels as messages and --help list them
// (messages::NoteNameLists), from the almanac's tables; the lists point
// into the object, which stays where it is made.
class FindNameTexts {
public:
    FindNameTexts();
    FindNameTexts(const FindNameTexts&) = delete;
    FindNameTexts& operator=(const FindNameTexts&) = delete;

    const messages::NoteNameLists& lists() const { return lists_; }

private:
    std::vector<std::string> zassetsu, senjitsu, holidays;
    messages::NoteNameLists lists_;
};

namespace detail {

// No note's name or reading is a label's spelling or a holiday word, and
// no holiday word a label's spelling, so each name finds one thing. The
// first clash (a note's index over the kinds' tables put together, then
// the holiday words after them), or -1.
constexpr int firstFindNameClash()
{
    const auto isLabelSpelling = [](std::string_view text) {
        for (const LabelSpelling& spelling : LabelSpellings)
            if (spelling.text == text) return true;
        return false;
    };
    const auto isHolidayWord = [](std::string_view text) {
        for (const HolidayWord& word : holidayWords)
            if (word.name == text || word.reading == text) return true;
        return false;
    };
    int index = 0;
    for (const auto kind : {almanac::NoteKind::solarTerm, almanac::NoteKind::kanshi, almanac::NoteKind::zassetsu,
                            almanac::NoteKind::senjitsu})
        for (const almanac::NoteName& name : almanac::namesOf(kind)) {
            if (isLabelSpelling(name.name) || isLabelSpelling(name.reading) || isHolidayWord(name.name) ||
                isHolidayWord(name.reading))
                return index;
            ++index;
        }
    for (const HolidayWord& word : holidayWords) {
        if (isLabelSpelling(word.name) || isLabelSpelling(word.reading)) return index;
        ++index;
    }
    return -1;
}

template <int clash>
constexpr bool noFindNameClash()
{
    static_assert(clash == -1, "a note's name or reading, or a holiday word, is also a label's spelling (or a "
                               "holiday word): rokuyo find could not tell them apart");
    return true;
}
static_assert(noFindNameClash<firstFindNameClash()>());

}  // namespace detail

}  // namespace command

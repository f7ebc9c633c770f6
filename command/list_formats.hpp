#pragma once
// The forms in which the command lists days: the fields that scripts read,
// one table, and the formats, one table of names and writers. --format,
// its message and --help read them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "days/date_text.hpp"
#include "day_label.hpp"
#include "label_names.hpp"

namespace command {

enum class DayField : std::size_t { date, label, romaji, lunarMonth, leap, lunarDay };

// A field's value: a date, a text, a whole number or a yes or no.
using FieldValue = std::variant<std::array<char, 10>, std::string_view, long long, bool>;

struct FieldSpec {
    DayField field;
    std::string_view key;  // its name where a format names the fields
    FieldValue (*valueOf)(const DayLabel& day);
};

// In the order of the columns.
inline constexpr std::array<FieldSpec, 6> fieldSpecs{{
    {DayField::date, "date", [](const DayLabel& day) -> FieldValue { return ::days::isoDateText(day.date); }},
    {DayField::label, "label", [](const DayLabel& day) -> FieldValue { return LabelNames[day.label].kanji; }},
    {DayField::romaji, "romaji", [](const DayLabel& day) -> FieldValue { return LabelNames[day.label].romaji; }},
    {DayField::lunarMonth, "lunar_month", [](const DayLabel& day) -> FieldValue { return day.lunar.month; }},
    {DayField::leap, "leap", [](const DayLabel& day) -> FieldValue { return day.lunar.leap; }},
    {DayField::lunarDay, "lunar_day", [](const DayLabel& day) -> FieldValue { return day.lunar.day; }},
}};

enum class DayFormat : std::size_t { text, tsv, json };

struct FormatSpec {
    DayFormat format;
    std::string_view name;  // as --format takes it
    bool fieldsInColumns;   // every field, in the table's order: --help lists them
    // Appends one day; `first` for the list's first.
    void (*writeDay)(std::string& out, const DayLabel& day, bool first);
    // Appends what closes the list; `empty` when it has no day.
    void (*writeEnd)(std::string& out, bool empty);
};

namespace detail {
void writeTextDay(std::string& out, const DayLabel& day, bool first);
void writeTsvDay(std::string& out, const DayLabel& day, bool first);
void writeJsonDay(std::string& out, const DayLabel& day, bool first);
void writeNothing(std::string& out, bool empty);
void writeJsonEnd(std::string& out, bool empty);
}  // namespace detail

// The first is the default.
inline constexpr std::array<FormatSpec, 3> formatSpecs{{
    // "2033-12-22 大安 旧暦閏11月1日": for people, not by the fields
    {DayFormat::text, "text", false, detail::writeTextDay, detail::writeNothing},
    {DayFormat::tsv, "tsv", true, detail::writeTsvDay, detail::writeNothing},
    // one array of objects, each field by its key
    {DayFormat::json, "json", false, detail::writeJsonDay, detail::writeJsonEnd},
}};

inline constexpr DayFormat defaultDayFormat = formatSpecs.front().format;

// The format of a name that --format takes; nothing for any other text.
std::optional<DayFormat> dayFormatNamed(std::string_view name);

// A list of days in one of the formats, appended to `out`: finish() ends it.
class DayListWriter {
public:
    DayListWriter(DayFormat listFormat, std::string& list);
    void add(const DayLabel& day);
    void finish();

private:
    const FormatSpec& spec;
    std::string& out;
    bool empty = true;
};

namespace detail {

// Each row describes the field or format of its index, under a name no
// other row has; a key is lower case letters and "_" (written as it is in
// JSON); a format's name is lower case letters. The first bad row, or -1.
constexpr bool isLowerCaseName(std::string_view name, bool underscore)
{
    if (name.empty()) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (underscore && c == '_'))) return false;
    return true;
}

template <typename Specs, typename Name>
constexpr int firstBadRow(const Specs& specs, Name nameOf, bool underscore)
{
    for (std::size_t index = 0; index < specs.size(); ++index) {
        bool good = static_cast<std::size_t>(specs[index].*nameOf.first) == index &&
                    isLowerCaseName(specs[index].*nameOf.second, underscore);
        for (std::size_t other = 0; other < index; ++other)
            good = good && specs[other].*nameOf.second != specs[index].*nameOf.second;
        if (!good) return static_cast<int>(index);
    }
    return -1;
}

template <int badField>
constexpr bool noBadField()
{
    static_assert(badField == -1, "fieldSpecs[n] is not DayField n, or its key is malformed or repeated");
    return true;
}
template <int badFormat>
constexpr bool noBadFormat()
{
    static_assert(badFormat == -1, "formatSpecs[n] is not DayFormat n, or its name is malformed or repeated");
    return true;
}
static_assert(noBadField<firstBadRow(fieldSpecs, std::pair{&FieldSpec::field, &FieldSpec::key}, true)>());
static_assert(noBadFormat<firstBadRow(formatSpecs, std::pair{&FormatSpec::format, &FormatSpec::name}, false)>());

}  // namespace detail

}  // namespace command

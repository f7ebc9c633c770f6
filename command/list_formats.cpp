#include "list_formats.hpp"

#include "day_texts.hpp"

namespace command {

namespace {

// A value as TSV writes it: as it is, a yes or no as 1 or 0.
void appendPlainValue(std::string& out, const FieldValue& value)
{
    if (const auto* date = std::get_if<std::array<char, 10>>(&value)) out.append(date->data(), date->size());
    else if (const auto* text = std::get_if<std::string_view>(&value)) out += *text;
    else if (const auto* number = std::get_if<long long>(&value)) appendNumber(out, *number);
    else out += std::get<bool>(value) ? '1' : '0';
}

// A value as JSON writes it. Nothing in these fields needs escaping:
// digits, "-" and the names.
void appendJsonValue(std::string& out, const FieldValue& value)
{
    if (const auto* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
        return;
    }
    const bool quoted = !std::holds_alternative<long long>(value);
    if (quoted) out += '"';
    appendPlainValue(out, value);
    if (quoted) out += '"';
}

}  // namespace

namespace detail {

void writeTextDay(std::string& out, const DayLabel& day, bool)
{
    ::days::appendIsoDate(out, day.date);
    out += ' ';
    out += LabelNames[day.label].kanji;
    out += ' ';
    appendLunarDateText(out, day.lunar);
    out += '\n';
}

void writeTsvDay(std::string& out, const DayLabel& day, bool)
{
    for (const FieldSpec& field : fieldSpecs) {
        if (&field != &fieldSpecs.front()) out += '\t';
        appendPlainValue(out, field.valueOf(day));
    }
    out += '\n';
}

void writeJsonDay(std::string& out, const DayLabel& day, bool first)
{
    out += first ? "[\n  {" : ",\n  {";
    for (const FieldSpec& field : fieldSpecs) {
        if (&field != &fieldSpecs.front()) out += ", ";
        out += '"';
        out += field.key;
        out += "\": ";
        appendJsonValue(out, field.valueOf(day));
    }
    out += '}';
}

void writeNothing(std::string&, bool) {}

void writeJsonEnd(std::string& out, bool empty) { out += empty ? "[]\n" : "\n]\n"; }

}  // namespace detail

std::optional<DayFormat> dayFormatNamed(std::string_view name)
{
    for (const FormatSpec& spec : formatSpecs)
        if (spec.name == name) return spec.format;
    return std::nullopt;
}

DayListWriter::DayListWriter(DayFormat listFormat, std::string& list)
    : spec(formatSpecs[static_cast<std::size_t>(listFormat)]), out(list)
{
}

void DayListWriter::add(const DayLabel& day)
{
    spec.writeDay(out, day, empty);
    empty = false;
}

void DayListWriter::finish() { spec.writeEnd(out, empty); }

}  // namespace command

#include "help.hpp"

#include <vector>

#include "command/release.hpp"
#include "forms.hpp"
#include "label_names.hpp"
#include "list_formats.hpp"
#include "messages.hpp"
#include "rokuyo/table_years.hpp"

namespace command {

namespace {

constexpr std::size_t helpWidth = 80;
const std::string descriptionIndent(messages::helpColumn, ' ');

// Columns on a terminal: two for a character of three or four UTF-8 bytes
// (the kanji), one for any other.
std::size_t columnsOf(std::string_view text)
{
    std::size_t columns = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) columns += byte >= 0xE0 ? 2 : 1;
    }
    return columns;
}

// Words filled into lines that end by the help's width, the first starting
// at the description column.
std::string filled(std::string_view text)
{
    std::string lines;
    std::size_t column = messages::helpColumn;
    bool lineEmpty = true;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
        const std::size_t width = columnsOf(word);
        if (!lineEmpty && column + 1 + width > helpWidth) {
            lines += '\n';
            column = messages::helpColumn;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += width;
        lineEmpty = false;
    }
    return lines;
}

// "  KEY   description", the description's further lines under its first;
// a key too long for the column has the description on the lines below.
std::string entry(std::string_view key, std::string_view description)
{
    std::string text = "  ";
    text += key;
    if (!description.empty()) {
        if (text.size() < messages::helpColumn) text.append(messages::helpColumn - text.size(), ' ');
        else text += "\n" + descriptionIndent;
        for (const char c : description) {
            text += c;
            if (c == '\n') text += descriptionIndent;
        }
    }
    return text + "\n";
}

// The labels three to a line, under the label's entry.
std::string labelLines()
{
    std::string lines;
    for (std::size_t index = 0; index < LabelNames.size(); ++index) {
        lines += index % 3 == 0 ? descriptionIndent : ", ";
        lines += LabelNames[index].kanji;
        lines += ' ';
        lines += LabelNames[index].romaji;
        if (index % 3 == 2 || index + 1 == LabelNames.size()) lines += '\n';
    }
    return lines;
}

// "text (the default); tsv: date, label, ...; or json"
std::string formatsDescription()
{
    std::vector<std::string> columns;
    for (const FieldSpec& field : fieldSpecs) columns.emplace_back(messages::fieldHelp(field.field));
    const std::string columnsText = messages::listed(columns, ", ", ", ");
    std::vector<std::string> phrases;
    for (const FormatSpec& format : formatSpecs)
        phrases.push_back(messages::formatHelp(format.name, format.format == defaultDayFormat,
                                               format.fieldsInColumns ? columnsText : ""));
    return filled(messages::listed(phrases, "; ", "; or "));
}

std::string optionDescription(Option option)
{
    return option == Option::format ? formatsDescription() : std::string(messages::optionHelp(option));
}

// "-o FILE, --output FILE"
std::string optionKey(const OptionSpec& spec)
{
    const std::string full = optionWithValue(spec.name, spec);
    return spec.shortName.empty() ? full : optionWithValue(spec.shortName, spec) + ", " + full;
}

// One entry for each option, or for options side by side that have the
// same description ("--from DATE, --to DATE").
std::string optionEntries()
{
    std::string entries;
    for (std::size_t index = 0; index < optionSpecs.size();) {
        const std::string description = optionDescription(optionSpecs[index].option);
        std::string key = optionKey(optionSpecs[index]);
        for (++index; index < optionSpecs.size() && optionDescription(optionSpecs[index].option) == description;
             ++index)
            key += ", " + optionKey(optionSpecs[index]);
        entries += entry(key, description);
    }
    return entries;
}

}  // namespace

std::string helpText()
{
    std::string text;
    for (const FormSpec& form : formSpecs) text += (text.empty() ? "usage: " : "       ") + usageOf(form) + "\n";
    std::vector<std::string> standaloneNames;
    for (const StandaloneSpec& standalone : standaloneSpecs) standaloneNames.emplace_back(standalone.name);
    text += "       rokuyo " + messages::listed(standaloneNames, " | ", " | ") + "\n\n";
    text += messages::helpSummary(rokuyo::firstTableYear, rokuyo::lastTableYear) + "\n";
    for (const FormSpec& form : formSpecs)
        text += entry(form.word.empty() ? form.operands : form.word, messages::formHelp(form.form));
    text += "\n";
    text += entry(messages::labelHelpKey(), messages::labelHelp()) + labelLines();
    text += optionEntries();
    text += entry(messages::listed(standaloneNames, ", ", ", "), "");
    return text + "\n" + messages::exitStatusHelp();
}

std::string versionText()
{
    return messages::versionText(release::projectName, release::version, rokuyo::firstTableYear,
                                 rokuyo::lastTableYear);
}

}  // namespace command

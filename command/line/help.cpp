#include "command/line/help.hpp"

#include "command/line/filled_text.hpp"

#include <vector>

#include "almanac/holidays/announced.hpp"
#include "almanac/holidays/law.hpp"
#include "command/calendar_kinds.hpp"
#include "command/find_names.hpp"
#include "command/release.hpp"
#include "command/forms.hpp"
#include "command/label_names.hpp"
#include "command/day_fields.hpp"
#include "command/output_formats.hpp"
#include "command/text_encoding.hpp"
#include "command/texts/languages.hpp"
#include "support/joined_by.hpp"
#include "rokuyo/table_years.hpp"
#include "support/utf8.hpp"

namespace command {

namespace {

using support::joinedBy;

// What the command says, in the user's language.
const messages::Catalogue& say() { return messages::catalogue(); }

constexpr std::size_t helpWidth = 80;
const std::string descriptionIndent(messages::helpColumn, ' ');

// Text filled into lines that end by the help's width, the first starting
// at `column` (the description column unless told otherwise).
std::string filled(std::string_view text, std::size_t startColumn = messages::helpColumn)
{
    return filledText(text, startColumn, helpWidth, say().lineBreaks());
}

// A usage line within the help's width: broken between its words (an
// option in brackets is one), the lines after the first under the words
// after "rokuyo ".
std::string usageLines(std::string_view lead, std::string_view usage)
{
    std::vector<std::string_view> words;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= usage.size(); ++at) {
        if (at == usage.size() || (usage[at] == ' ' && depth == 0)) {
            words.push_back(usage.substr(start, at - start));
            start = at + 1;
        } else if (usage[at] == '[') {
            ++depth;
        } else if (usage[at] == ']') {
            --depth;
        }
    }
    const std::size_t leadColumns = support::terminalColumns(lead);
    const std::string continuation(leadColumns + std::string_view("rokuyo ").size(), ' ');
    std::string lines(lead);
    std::size_t column = leadColumns;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::size_t width = support::terminalColumns(words[index]);
        if (index > 0 && column + 1 + width > helpWidth) {
            lines += "\n" + continuation;
            column = continuation.size();
        } else if (index > 0) {
            lines += ' ';
            ++column;
        }
        lines += words[index];
        column += width;
    }
    return lines + "\n";
}

// "  KEY   description", the description filled into lines under its
// first; a key too long for the column has the description on the lines
// below.
std::string entry(std::string_view key, std::string_view description)
{
    std::string text = "  ";
    text += key;
    if (!description.empty()) {
        if (text.size() < messages::helpColumn) text.append(messages::helpColumn - text.size(), ' ');
        else text += "\n" + descriptionIndent;
        for (const char c : filled(description)) {
            text += c;
            if (c == '\n') text += descriptionIndent;
        }
    }
    return text + "\n";
}

// "text (the default); tsv: date, label, ...; or json"
std::string formatsDescription()
{
    std::vector<std::string> columns;
    for (const FieldSpec& field : fieldSpecs) columns.emplace_back(say().fieldHelp(field.field));
    const std::string columnsText = say().commaList(columns);
    std::vector<std::string> phrases;
    for (const OutputFormatSpec& format : outputFormatSpecs)
        if (format.listsDays)
            phrases.push_back(say().formatHelp(format.name, format.format == defaultListFormat,
                                               format.fields == FieldsShown::columns ? columnsText : ""));
    return say().choiceOf(phrases);
}

// The formats whose bytes --encoding chooses, those that are UTF-8
// always, and the encodings, from their tables.
std::string encodingDescription()
{
    std::vector<std::string_view> chosen;
    std::vector<std::string_view> utf8;
    for (const OutputFormatSpec& format : outputFormatSpecs)
        (format.utf8Always ? utf8 : chosen).push_back(say().formatInProse(format.format));
    std::vector<std::string_view> names;
    for (const EncodingSpec& encoding : encodingSpecs) names.push_back(encoding.name);
    return say().encodingHelp(chosen, utf8, names);
}

std::string optionDescription(Option option)
{
    if (option == Option::format) return formatsDescription();
    if (option == Option::encoding) return encodingDescription();
    return std::string(say().optionHelp(option));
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

std::string almanacParagraph()
{
    const int lastAnnounced = int{almanac::holidays::lastAnnouncedEquinoxYear};
    return filled(say().almanacHelp(rokuyo::lastTableYear > lastAnnounced, lastAnnounced, almanac::holidays::lawStatedAsOf), 0) + "\n";
}

std::string kindEntries()
{
    std::string entries = entry(say().kindHelpKey(), say().kindHelp());
    // Each kind under KIND, as the spellings are under LABEL.
    for (const KindSpec& kind : kindSpecs)
        entries += entry("  " + std::string(kind.key), say().kindEntry(kind, kind.kind == defaultKind));
    return entries;
}

}  // namespace

std::string helpText()
{
    std::string text;
    const std::string_view lead = say().usageLead();
    const std::string indent(support::terminalColumns(lead), ' ');
    for (const FormSpec& form : formSpecs) text += usageLines(text.empty() ? lead : indent, usageOf(form));
    std::vector<std::string> standaloneNames;
    for (const StandaloneSpec& standalone : standaloneSpecs)
        if (standalone.listed) standaloneNames.emplace_back(standalone.name);
    text += indent + "rokuyo " + joinedBy(standaloneNames, " | ") + "\n\n";
    text += say().helpSummary(rokuyo::firstTableYear, rokuyo::lastTableYear) + almanacParagraph() + "\n";
    for (const FormSpec& form : formSpecs)
        text += entry(form.word.empty() ? form.operands : form.word, say().formHelp(form.form));
    text += "\n";
    text += entry(say().labelHelpKey(), say().labelHelp()) + labelSpellingLines(messages::helpColumn);
    text += entry(say().nameHelpKey(), say().nameHelp(FindNameTexts().lists()));
    text += kindEntries();
    text += optionEntries();
    for (const StandaloneSpec& standalone : standaloneSpecs) {
        if (!standalone.listed) continue;
        const std::string names = standalone.shortName.empty()
                                      ? std::string(standalone.name)
                                      : std::string(standalone.shortName) + ", " + std::string(standalone.name);
        text += entry(names, say().standaloneHelp(standalone.request));
    }
    return text + "\n" + say().exitStatusHelp();
}

std::string versionText()
{
    return say().versionText(release::projectName, release::version, release::copyright, rokuyo::firstTableYear,
                                 rokuyo::lastTableYear);
}

}  // namespace command

// rokuyo-manual-page CODE TEMPLATE PAGE: the manual page of a language,
// its template with each line `.\" generated: NAME` replaced by the roff
// of that list, written from the command's tables in that language's
// words, so that the page names exactly what the command takes:
//   label-spellings  the labels, each with its spellings (.TP entries)
//   label-romaji     the same in romaji alone, for a terminal without kanji
//   formats          what --format takes
//   encodings        what --encoding takes, and the formats always UTF-8
//   label-cycle      how the labels follow from the lunar date
//   label-cycle-romaji  the same in romaji
//   kinds            what --kind takes (.TP entries)
//   kinds-ascii      their keys alone, for a terminal without kanji
//   note-names       the names rokuyo find takes beside the labels, and
//                    each 選日's rule (.TP entries)
// The prose around the lists stays in the template, and the sizes of its
// files that it states and the almanac's dates are tokens the program
// measures or reads:
//   {{year-kb-least}}, {{year-kb-most}}  a year of every label, in KB
//   {{years-in-1mb}}                     the years of every label in 1 MB
//   {{all-mb}}                           every day of the build, in MB
//   {{last-announced-equinox-year}}      the last announced equinox days' year
//   {{law-as-of}}                        the day the holidays' law was stated
// and the languages it speaks, named in the page's language:
//   {{languages}}                        "English (en) and Japanese (ja)"
//   {{default-language}}                 the language of every other locale
// Run by the build.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "almanac/holidays/announced.hpp"
#include "almanac/holidays/law.hpp"
#include "command/calendar_kinds.hpp"
#include "command/day_fields.hpp"
#include "command/day_texts.hpp"
#include "command/find_names.hpp"
#include "command/notes/almanac_texts.hpp"
#include "days/date_text.hpp"
#include "command/formats/calendar_properties.hpp"
#include "command/formats/ics.hpp"
#include "rokuyo/table_years.hpp"
#include "command/label_names.hpp"
#include "command/notes/day_notes.hpp"
#include "command/output_formats.hpp"
#include "command/text_encoding.hpp"
#include "command/texts/languages.hpp"
#include "support/joined_by.hpp"

namespace {

using support::joinedBy;

using namespace command;

// Text as roff reads it: "-" as a minus sign that the page may not break
// at, "\" as itself; and in Japanese a break allowed after 、。）, where
// roff would otherwise not break between two Japanese characters.
std::string roff(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '-') out += "\\-";
        else if (c == '\\') out += "\\e";
        else out += c;
        // A break after 、 。 ） ・, but not before a mark that closes.
        const std::string_view next = text.substr(at + 1);
        const bool closingNext = next.starts_with("、") || next.starts_with("。") || next.starts_with("）");
        for (const std::string_view breakAfter : {"、", "。", "）", "・"})
            if (text.substr(0, at + 1).ends_with(breakAfter) && !next.empty() && !closingNext) out += "\\:";
    }
    if (out.starts_with('.') || out.starts_with('\'')) out.insert(0, "\\&");
    return out;
}

// How long a line of roff is as mandoc measures it: a character beyond
// ASCII as its escape, \[uXXXX].
std::size_t measured(std::string_view line)
{
    std::size_t length = 0;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) ++length;
        else if ((byte & 0xC0) != 0x80) length += 8;
    }
    return length;
}

// Roff text as input lines of at most 80 bytes as mandoc measures them
// (its style and man's): broken at a space, which the line's end then
// stands for, or after a \: (a break Japanese text allows), the line then
// ended by \c so that no space comes between. Text that ends in Japanese
// goes on into the next line in the same way.
std::string roffLines(std::string roffText)
{
    constexpr std::size_t width = 80;
    if (!roffText.empty() && static_cast<unsigned char>(roffText.back()) >= 0x80) roffText += "\\:";
    std::string lines;
    std::string_view rest = roffText;
    // Each line keeps room for the \c that may end it.
    while (measured(rest) + 2 > width) {
        std::size_t breakAt = std::string_view::npos;  // the end of the line's text
        std::size_t nextStart = 0;
        bool joined = false;
        // A break at `at`: a space, which goes, or a \: after which the
        // next line goes on the same word (\c).
        const auto breakIfAllowed = [&](std::size_t at) {
            if (rest[at] == ' ') {
                breakAt = at;
                nextStart = at + 1;
                joined = false;
            } else if (rest.substr(at - 1, 2) == "\\:") {
                breakAt = at + 1;
                nextStart = at + 1;
                joined = true;
            }
        };
        for (std::size_t at = 1; at < rest.size() && measured(rest.substr(0, at + 1)) + 2 <= width; ++at)
            breakIfAllowed(at);
        // A word longer than a line: the first break after it.
        for (std::size_t at = 1; breakAt == std::string_view::npos && at < rest.size(); ++at) breakIfAllowed(at);
        if (breakAt == std::string_view::npos || nextStart >= rest.size()) break;
        lines += rest.substr(0, breakAt);
        lines += joined ? "\\c\n" : "\n";
        rest.remove_prefix(nextStart);
    }
    lines += rest;
    if (lines.ends_with("\\:")) lines += "\\c";
    return lines + "\n";
}

std::string textLines(std::string_view text) { return roffLines(roff(text)); }

// A name in bold, then its phrase: a space between them, as between a
// Latin word and any text beside it ("text (the default)", 「utf-8 では」),
// but none before a Japanese mark that opens or closes ("text（既定）",
// 「json、」).
std::string namedLines(std::string_view name, std::string_view phrase)
{
    std::string text = "\\fB" + roff(name) + "\\fP";
    const bool marksFirst = phrase.starts_with("（") || phrase.starts_with("、") || phrase.starts_with("。");
    if (!phrase.empty() && !marksFirst) text += ' ';
    return roffLines(text + roff(phrase));
}

// A label's spellings other than its name, in the order of their table.
std::vector<std::string> otherSpellings(std::size_t label, Script script, const messages::Catalogue& say)
{
    std::vector<std::string> spellings;
    for (const LabelSpelling& spelling : LabelSpellings) {
        if (spelling.label != label || spelling.script != script) continue;
        if (spelling.text == LabelNames[label].kanji || spelling.text == LabelNames[label].romaji) continue;
        spellings.emplace_back(spelling.text);
        if (script == Script::kanji) spellings.back() += say.manualOlderKanji();
    }
    return spellings;
}

std::string labelSpellings(const messages::Catalogue& say)
{
    std::string out;
    for (std::size_t label = 0; label < LabelNames.size(); ++label) {
        out += ".TP\n";
        out += roff(std::string(LabelNames[label].kanji) + " " + std::string(LabelNames[label].romaji)) + "\n";  // the tag
        std::vector<std::string> others = otherSpellings(label, Script::kanji, say);
        for (std::string& spelling : otherSpellings(label, Script::romaji, say)) others.push_back(spelling);
        const std::string kana = joinedBy(otherSpellings(label, Script::kana, say), ", ");
        if (!others.empty()) out += textLines(joinedBy(others, ", ") + (kana.empty() ? "" : ";"));
        if (!kana.empty()) out += textLines(kana);
    }
    return out;
}

std::string labelRomaji(const messages::Catalogue& say)
{
    std::string out;
    for (std::size_t label = 0; label < LabelNames.size(); ++label) {
        if (label > 0) out += ".br\n";
        const std::string others = joinedBy(otherSpellings(label, Script::romaji, say), ", ");
        out += textLines(std::string(LabelNames[label].romaji) + (others.empty() ? "" : ": " + others));
    }
    return out;
}

std::string listed(const std::vector<std::string>& items, const messages::Catalogue& say)
{
    return say.commaList(items);
}

std::string formats(const messages::Catalogue& say)
{
    std::vector<std::string> columns;
    std::vector<std::string> keys;
    for (const FieldSpec& field : fieldSpecs) {
        columns.emplace_back(say.fieldHelp(field.field));
        keys.emplace_back(field.key);
    }
    std::vector<std::string> kinds;
    for (const NoteSpec& note : noteSpecs) kinds.emplace_back(note.key);
    std::vector<const OutputFormatSpec*> taken;
    for (const OutputFormatSpec& format : outputFormatSpecs)
        if (format.listsDays) taken.push_back(&format);

    const std::string join(say.manualListJoint());
    std::string out;
    for (std::size_t index = 0; index < taken.size(); ++index) {
        const OutputFormatSpec& format = *taken[index];
        // The word before the last item, a space after it.
        if (index + 1 == taken.size() && index > 0) out += roff(say.manualLastOr()) + "\n";
        const std::string fields = format.fields == FieldsShown::columns ? listed(columns, say)
                                   : format.fields == FieldsShown::keys  ? listed(keys, say)
                                                                         : "";
        const std::string phrase =
            say.manualFormatPhrase(format.format, format.format == defaultListFormat, fields, listed(kinds, say));
        const bool last = index + 1 == taken.size();
        const std::string end = last ? std::string(say.manualFullStop()) : join;
        out += namedLines(format.name, (phrase.empty() ? "" : say.manualParenthesized(phrase)) + end);
    }
    return out;
}

std::string encodings(const messages::Catalogue& say)
{
    std::vector<std::string_view> chosen;
    std::vector<std::string_view> utf8;
    for (const OutputFormatSpec& format : outputFormatSpecs)
        (format.utf8Always ? utf8 : chosen).push_back(say.formatInProse(format.format));
    std::string out;
    for (const EncodingSpec& encoding : encodingSpecs) {
        const bool last = &encoding == &encodingSpecs.back();
        out += namedLines(encoding.name,
                          say.manualEncodingPhrase(encoding.encoding, encoding.encoding == defaultTextEncoding, chosen) +
                              std::string(last ? say.manualFullStop() : say.manualPhraseEnd()));
    }
    return out + textLines(say.manualUtf8Formats(utf8));
}

// Which label begins each lunar month, and that the others follow: the
// labels in kanji, or for a terminal without them in romaji.
std::string labelCycleLines(const messages::Catalogue& say, bool romaji)
{
    std::vector<std::string> labels;
    for (const LabelName& name : LabelNames) labels.emplace_back(romaji ? name.romaji : name.kanji);
    return textLines(say.labelCycle(labels));
}

// A .TP entry: its tag, then its text as lines.
std::string taggedEntry(std::string_view tag, std::string_view text)
{
    return ".TP\n" + roff(tag) + "\n" + textLines(text);
}

// What --kind takes, each kind with what its events are, indented under
// the option so that the keys do not read as options of their own.
std::string kinds(const messages::Catalogue& say)
{
    std::string out = ".RS\n";
    for (const KindSpec& kind : kindSpecs) {
        out += ".TP\n.B " + roff(kind.key) + "\n";
        out += textLines(say.kindEntry(kind, kind.kind == defaultKind) + std::string(say.manualFullStop()));
    }
    return out + ".RE\n";
}

std::string kindsAscii(const messages::Catalogue& say)
{
    std::vector<std::string> keys;
    for (const KindSpec& kind : kindSpecs) keys.emplace_back(kind.key);
    return textLines(listed(keys, say) + std::string(say.manualFullStop()));
}

// The notes rokuyo find takes by name, kind by kind: each with its
// reading, the kanshi by their first and last, each 選日 with its rule.
std::string noteNames(const messages::Catalogue& say)
{
    const auto withReadings = [&](std::span<const almanac::NoteName> names) {
        std::vector<std::string> items;
        for (const almanac::NoteName& name : names) items.push_back(say.manualNameWithReading(name.name, name.reading));
        return listed(items, say) + std::string(say.manualFullStop());
    };
    std::string out;
    out += taggedEntry(say.manualNoteKind(almanac::NoteKind::solarTerm), withReadings(almanac::SolarTermNames));
    const auto& kanshi = almanac::KanshiNames;
    out += taggedEntry(say.manualNoteKind(almanac::NoteKind::kanshi),
                       say.manualKanshiRange(say.manualNameWithReading(kanshi.front().name, kanshi.front().reading),
                                             say.manualNameWithReading(kanshi.back().name, kanshi.back().reading),
                                             kanshi.size()) +
                           std::string(say.manualFullStop()));
    out += taggedEntry(say.manualNoteKind(almanac::NoteKind::zassetsu), withReadings(almanac::ZassetsuNames));
    out += taggedEntry(say.manualNoteKind(almanac::NoteKind::senjitsu), withReadings(almanac::SenjitsuNames));
    out += ".RS\n";
    for (std::size_t index = 0; index < almanac::SenjitsuNames.size(); ++index) {
        const TwoLanguages rule = senjitsuRuleText(static_cast<almanac::Senjitsu>(index));
        out += taggedEntry(almanac::SenjitsuNames[index].name, say.ofTheTwo(rule.ja, rule.en));
    }
    out += ".RE\n";
    std::vector<std::string> words;
    for (const HolidayWord& word : holidayWords) words.push_back(say.manualNameWithReading(word.name, word.reading));
    out += taggedEntry(say.manualHolidaysHeading(),
                       say.manualHolidayWords(listed(words, say)) + std::string(say.manualFullStop()));
    return out;
}

// The sizes of the iCalendar files of this build, as the tokens name them.
struct FileSizes {
    std::size_t yearLeast = 0, yearMost = 0, years = 0, all = 0;
};

FileSizes measuredFileSizes()
{
    using namespace std::chrono;
    LabelSet every{};
    every.fill(true);
    KindSet labels{};
    labels[static_cast<std::size_t>(CalendarKind::labels)] = true;
    FileSizes sizes;
    sizes.yearLeast = SIZE_MAX;
    for (int year = rokuyo::firstTableYear; year <= rokuyo::lastTableYear; ++year) {
        const year_month_day first = std::chrono::year{year} / January / 1;
        const year_month_day last = std::chrono::year{year} / December / 31;
        const std::size_t size = icsFile(first, last, labels, every, calendarPropertiesOf(every, first, last)).size();
        sizes.yearLeast = std::min(sizes.yearLeast, size);
        sizes.yearMost = std::max(sizes.yearMost, size);
        sizes.all += size;
        ++sizes.years;
    }
    return sizes;
}

// The day the holidays' law was stated, in the page's language.
std::string lawAsOfText(const messages::Catalogue& say)
{
    std::string japanese, english;
    appendJapaneseDate(japanese, almanac::holidays::lawStatedAsOf);
    ::days::appendIsoDate(english, almanac::holidays::lawStatedAsOf);
    return std::string(say.ofTheTwo(japanese, english));
}

// The languages the command speaks, in `say`'s words: "English (en) and
// Japanese (ja)".
std::string languagesNamed(const messages::Catalogue& say)
{
    std::vector<std::string> named;
    for (const messages::LanguageSpec& language : messages::languageSpecs) {
        const std::string code = say.manualParenthesized(language.code);
        // A space before a parenthesis of Latin letters: "English (en)", 「英語（en）」.
        const bool spaced = static_cast<unsigned char>(code.front()) < 0x80;
        named.push_back(std::string(say.languageName(language.code)) + (spaced ? " " : "") + code);
    }
    return say.andList(named);
}

void replaceAll(std::string& line, std::string_view token, const std::string& figure)
{
    for (std::size_t at = line.find(token); at != std::string::npos; at = line.find(token, at + figure.size()))
        line.replace(at, token.size(), figure);
}

// The line with each token replaced by its figure; the files are measured
// only for a line that states their sizes.
std::string withFigures(std::string line, const messages::Catalogue& say)
{
    replaceAll(line, "{{languages}}", roff(languagesNamed(say)));
    replaceAll(line, "{{default-language}}", roff(say.languageName(messages::defaultLanguage.code)));
    replaceAll(line, "{{last-announced-equinox-year}}", std::to_string(int{almanac::holidays::lastAnnouncedEquinoxYear}));
    replaceAll(line, "{{law-as-of}}", roff(lawAsOfText(say)));
    if (line.find("{{") == std::string::npos) return line;
    static const FileSizes sizes = measuredFileSizes();
    const auto rounded = [](std::size_t bytes, std::size_t unit) { return std::to_string((bytes + unit / 2) / unit); };
    replaceAll(line, "{{year-kb-least}}", rounded(sizes.yearLeast, 1000));
    replaceAll(line, "{{year-kb-most}}", rounded(sizes.yearMost, 1000));
    replaceAll(line, "{{years-in-1mb}}", std::to_string(1'000'000 * sizes.years / sizes.all));
    replaceAll(line, "{{all-mb}}", rounded(sizes.all, 1'000'000));
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: rokuyo-manual-page CODE TEMPLATE PAGE\n";
        return 2;
    }
    const messages::LanguageSpec* language = messages::languageCoded(argv[1]);
    if (language == nullptr) {
        std::cerr << "rokuyo-manual-page: no language " << argv[1] << " in texts/languages.hpp\n";
        return 2;
    }
    const messages::Catalogue& say = language->catalogue();
    std::ifstream in(argv[2]);
    if (!in) {
        std::cerr << "rokuyo-manual-page: cannot read " << argv[2] << "\n";
        return 1;
    }
    constexpr std::string_view marker = ".\\\" generated: ";
    std::ostringstream page;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(marker)) {
            if (line.find("{{") != std::string::npos) line = withFigures(line, say);
            page << line << '\n';
            continue;
        }
        const std::string_view name = std::string_view(line).substr(marker.size());
        if (name == "label-spellings") page << labelSpellings(say);
        else if (name == "label-romaji") page << labelRomaji(say);
        else if (name == "formats") page << formats(say);
        else if (name == "encodings") page << encodings(say);
        else if (name == "label-cycle") page << labelCycleLines(say, false);
        else if (name == "label-cycle-romaji") page << labelCycleLines(say, true);
        else if (name == "kinds") page << kinds(say);
        else if (name == "kinds-ascii") page << kindsAscii(say);
        else if (name == "note-names") page << noteNames(say);
        else {
            std::cerr << "rokuyo-manual-page: " << argv[2] << ": no list named '" << name << "'\n";
            return 1;
        }
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << page.str();
    out.close();
    if (!out) {
        std::cerr << "rokuyo-manual-page: cannot write " << argv[3] << "\n";
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}

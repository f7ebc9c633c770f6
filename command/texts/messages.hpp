#pragma once
// Everything the command says to people, in one catalogue per language:
// its messages, --help and --version, the phrases of its manual pages'
// lists, and the month grid's heading and weekdays. The names it reads
// and the lines scripts read (forms.hpp, day_fields.hpp, the day lines)
// are no part of it, so they stay the same in every language. One file a
// language, texts/messages_CODE.cpp; the languages are languages.hpp's
// table, and catalogue() there is the one chosen for the user.
//
// Catalogues of our own rather than gettext: the Windows build links no
// libintl and has no LC_MESSAGES to find .mo files by, the command is
// built without exceptions from a few hundred lines of text, and the
// catalogue of each language is then checked whole by the compiler (a
// message missing from one does not build).

#include <chrono>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "almanac/names.hpp"
#include "almanac/note_lookup.hpp"
#include "days/month_text.hpp"
#include "command/calendar_kinds.hpp"
#include "command/day_fields.hpp"
#include "command/feed_url_fault.hpp"
#include "command/find_names.hpp"
#include "command/forms.hpp"
#include "command/line_breaks.hpp"
#include "command/output_formats.hpp"
#include "command/text_encoding.hpp"

namespace command::messages {

// A list of names or phrases, as a catalogue joins them.
using Items = std::span<const std::string>;

// What to do when -o FILE could not be written: name a file, not a folder;
// close it in the program that holds it; name a file that may be written.
enum class FileAdvice { nameAFile, closeIt, nameAWritableFile, startItsReader };

class Catalogue {
public:
    virtual ~Catalogue() = default;

    // Arguments. `options` is what the form takes (formTakes); `option` a
    // name as given; a `quoted` text an argument as messages show it; a
    // `label` list each label as labelChoice() names it.
    virtual std::string formTakes(std::string_view title, Items takenOptions) const = 0;  // none: no option
    virtual std::string unknownOption(std::string_view quotedName, std::string_view options) const = 0;
    virtual std::string optionNotForForm(std::string_view option, std::string_view title,
                                         std::string_view options) const = 0;
    virtual std::string optionGivenTwice(std::string_view option) const = 0;
    // An option without its value: "-o" and FILE, its kind saying what it is.
    virtual std::string optionNeedsValue(std::string_view option, Option kind, std::string_view valueName) const = 0;
    virtual std::string optionNeedsLabel(std::string_view option, Items labels) const = 0;
    // The form's required options that are missing.
    virtual std::string formNeedsOptions(std::string_view title, Items missingOptions) const = 0;
    virtual std::string formNeedsLabel(std::string_view title, Items labels) const = 0;
    virtual std::string formTakesOperandsOrNone(std::string_view title, std::string_view operands,
                                                std::size_t given) const = 0;
    virtual std::string unexpectedArgument(std::string_view quotedArgument, std::string_view options) const = 0;
    virtual std::string wordMustComeFirst(std::string_view quotedWord) const = 0;
    virtual std::string valueIsOneOf(std::string_view option, Items names, std::string_view quotedValue) const = 0;
    virtual std::string unknownLabel(std::string_view quotedName, Items labels) const = 0;
    // "先勝 sensho" as a list of labels shows it.
    virtual std::string labelChoice(std::string_view kanji, std::string_view romaji) const = 0;
    // The kinds of --kind: "sekki (二十四節気・雑節)" as a list shows one; none
    // given after it; one it does not know.
    virtual std::string kindChoice(std::string_view key, std::string_view name) const = 0;
    virtual std::string optionNeedsKind(std::string_view option, Items kinds) const = 0;
    virtual std::string unknownKind(std::string_view quotedName, Items kinds) const = 0;
    // A name that `rokuyo find` does not know, and none given: each says
    // what it takes.
    virtual std::string unknownFindName(std::string_view quotedName, Items labels,
                                        const NoteNameLists& notes) const = 0;
    virtual std::string formNeedsName(std::string_view title, Items labels, const NoteNameLists& notes) const = 0;
    // A date that is none, with the option that gave it (or none for an
    // argument of its own); a label given where a date goes, with a hint.
    virtual std::string notADate(std::string_view option, std::string_view quotedText) const = 0;
    virtual std::string labelForADate(std::string_view quotedText, std::string_view label) const = 0;
    virtual std::string noSuchDay(std::string_view option, std::string_view text) const = 0;
    virtual std::string rangeBackwards(std::string_view from, std::string_view fromDate, std::string_view to,
                                       std::string_view toDate) const = 0;
    virtual std::string yearNotOfBuild(int firstYear, int lastYear, std::string_view quotedText) const = 0;
    virtual std::string monthNotOfYear(std::string_view quotedText) const = 0;
    // A --url refused for its fault (feed_url_fault.hpp), each its own
    // reason; `quotedCulprit` is the character at fault, for notInUri.
    virtual std::string notAFeedUrl(std::string_view option, std::string_view quotedText, FeedUrlFault fault,
                                    std::string_view quotedCulprit) const = 0;
    // A feed that would reach `limit` bytes, the size Google Calendar
    // refuses, with an address of `urlBytes`: only the address can make it so.
    virtual std::string feedTooLarge(std::string_view option, std::size_t urlBytes, std::size_t feedBytes,
                                     std::size_t limit) const = 0;
    // A feed that several kinds take to `limit` bytes or more.
    virtual std::string feedOfKindsTooLarge(std::string_view option, std::size_t feedBytes,
                                            std::size_t limit) const = 0;
    // A date (from `option`, or an argument of its own when empty), a year,
    // or today outside the years of this build: before them or after.
    virtual std::string dateOutsideTheYears(std::string_view option, std::string_view date, bool before,
                                            int firstYear, int lastYear) const = 0;
    virtual std::string yearOutsideTheYears(std::string_view year, bool before, int firstYear,
                                            int lastYear) const = 0;
    virtual std::string todayOutsideTheYears(std::string_view date, bool before, int firstYear,
                                             int lastYear) const = 0;
    // What to do next: use the build of these years, which has the day; or,
    // where no build has it, name another day.
    virtual std::string useTheBuildOf(int firstYear, int lastYear, std::string_view windowsArchive) const = 0;
    virtual std::string nameAnotherDay(bool today) const = 0;

    // What every message begins with, and what follows a bad argument's.
    virtual std::string messageLine(std::string_view message) const = 0;
    virtual std::string helpPointer() const = 0;

    // --help: its usage lines' lead ("usage: "), its paragraphs, and each
    // entry's description as one text, which --help fills into lines.
    virtual std::string_view usageLead() const = 0;
    // Where --help may end a line of the language's text.
    virtual LineBreaks lineBreaks() const = 0;
    virtual std::string helpSummary(int firstYear, int lastYear) const = 0;
    virtual std::string_view formHelp(Form form) const = 0;
    virtual std::string_view labelHelpKey() const = 0;
    virtual std::string_view labelHelp() const = 0;
    // What `rokuyo find` takes beside the labels; the kinds --kind takes,
    // each as its entry describes it; the almanac's computed days, for a
    // build whose years run past the last announced equinoxes.
    virtual std::string_view nameHelpKey() const = 0;
    virtual std::string nameHelp(const NoteNameLists& notes) const = 0;
    virtual std::string_view kindHelpKey() const = 0;
    virtual std::string_view kindHelp() const = 0;
    virtual std::string kindEntry(const KindSpec& kind, bool isDefault) const = 0;
    virtual std::string almanacHelp(bool computedYears, int lastAnnouncedYear,
                                    std::chrono::year_month_day lawAsOf) const = 0;
    virtual std::string_view optionHelp(Option option) const = 0;
    virtual std::string_view standaloneHelp(Standalone request) const = 0;  // of a listed one
    virtual std::string_view fieldHelp(DayField field) const = 0;
    // The phrase of one format in --format's description ("text (the
    // default)", "tsv: date, label, ..."), and the phrases as the choice of
    // one ("a; b; or c").
    virtual std::string formatHelp(std::string_view name, bool isDefault, std::string_view fieldsInColumns) const = 0;
    virtual std::string choiceOf(Items phrases) const = 0;
    // A format as sentences name it: "text", "TSV", "JSON", "iCalendar".
    virtual std::string_view formatInProse(OutputFormat format) const = 0;
    // --encoding's description: the formats whose bytes it chooses and
    // those that are UTF-8 always, each as formatInProse names them, and
    // the encodings' names, the default first.
    virtual std::string encodingHelp(std::span<const std::string_view> chosenFormats,
                                     std::span<const std::string_view> utf8Formats,
                                     std::span<const std::string_view> encodingNames) const = 0;
    virtual std::string exitStatusHelp() const = 0;

    // The manual page's lists (manual/manual_page.cpp lays them out): a
    // format's phrase after its name, `fields` as it names them (their
    // columns, or their keys) and `noteKinds` the kinds of note, both
    // listed; what an encoding writes; which formats are UTF-8 always; what
    // an older kanji of a label is; a phrase in parentheses; what ends a
    // list's item, a phrase of several and a sentence; the word before a
    // list's last item.
    virtual std::string manualFormatPhrase(OutputFormat format, bool isDefault, std::string_view fields,
                                           std::string_view noteKinds) const = 0;
    virtual std::string manualEncodingPhrase(TextEncoding encoding, bool isDefault,
                                             std::span<const std::string_view> chosenFormats) const = 0;
    virtual std::string manualUtf8Formats(std::span<const std::string_view> utf8Formats) const = 0;
    virtual std::string_view manualOlderKanji() const = 0;
    // How the labels follow from the lunar date, for labels in the order of
    // the cycle (each as labelChoice names it): which begins each month,
    // and that the others follow in that order.
    virtual std::string labelCycle(Items labels) const = 0;
    virtual std::string manualParenthesized(std::string_view phrase) const = 0;
    // The almanac's list (`note-names`): a kind of note as it heads its
    // names; a name with its reading; the kanshi as their first and last;
    // the words for every holiday. And which of the almanac's two texts
    // (almanac_texts.hpp: the Japanese, the English) a page in this
    // language gives, as the 選日's rules.
    virtual std::string_view manualNoteKind(almanac::NoteKind kind) const = 0;
    virtual std::string_view manualHolidaysHeading() const = 0;
    virtual std::string manualNameWithReading(std::string_view name, std::string_view reading) const = 0;
    virtual std::string manualKanshiRange(std::string_view first, std::string_view last, std::size_t count) const = 0;
    virtual std::string manualHolidayWords(std::string_view words) const = 0;
    virtual std::string_view ofTheTwo(std::string_view japanese, std::string_view english) const = 0;
    virtual std::string_view manualListJoint() const = 0;
    virtual std::string_view manualPhraseEnd() const = 0;
    virtual std::string_view manualFullStop() const = 0;
    virtual std::string_view manualLastOr() const = 0;
    // A language of texts/languages.hpp by its code, in this catalogue's
    // language ("Japanese", 「日本語」); empty for a code it does not know.
    virtual std::string_view languageName(std::string_view code) const = 0;

    virtual std::string versionText(std::string_view projectName, std::string_view version, std::string_view copyright,
                                    int firstYear, int lastYear) const = 0;

    // Lists as sentences join them: "a, b and c", "a, b or c", and a plain
    // enumeration ("a, b, c").
    virtual std::string andList(Items items) const = 0;
    virtual std::string orList(Items items) const = 0;
    virtual std::string commaList(Items items) const = 0;

    // Writing failed: what could not be written, and the system's reason.
    virtual std::string cannotWriteStandardOutput(std::string_view reason) const = 0;
    // -o FILE failed: the file as given and the reason, the system's text
    // or one of ours; each with what to do next.
    virtual std::string cannotWriteFile(std::string_view path, std::string_view reason, FileAdvice advice) const = 0;
    virtual std::string cannotReplaceFile(std::string_view path, std::string_view reason,
                                          FileAdvice advice) const = 0;
    virtual std::string_view fileIsFolder() const = 0;
    virtual std::string_view fileInUse() const = 0;
    virtual std::string_view fileNotWritable() const = 0;
    virtual std::string_view fileHasNoReader() const = 0;  // a FIFO that no program reads
    // An option that stands alone given a value ("--help=1").
    virtual std::string optionTakesNoValue(std::string_view option) const = 0;

    // The month grid's heading ("December 2033") and weekdays; under it the
    // month's holidays and solar terms, each on a line of its own.
    virtual const days::GridTexts& gridTexts() const = 0;
    virtual std::string_view gridHolidaysHeading() const = 0;
    virtual std::string_view gridTermsHeading() const = 0;
    virtual std::string gridHolidayLine(unsigned day, std::string_view name, bool computed) const = 0;
    // A term, its JST minute; `uncertain` when it could fall on the day
    // before (`otherDayBefore`) or after.
    virtual std::string gridTermLine(unsigned day, const almanac::NoteName& term, std::int32_t minuteOfDay,
                                     bool uncertain, bool otherDayBefore) const = 0;
};

// The catalogues, one a language (languages.hpp lists them).
const Catalogue& english();
const Catalogue& japanese();

// A count with its digits in groups of three: "1,000,000".
std::string digitsGrouped(std::size_t count);

// The column where --help's descriptions start.
inline constexpr std::size_t helpColumn = 19;

}  // namespace command::messages

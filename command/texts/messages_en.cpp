// The English catalogue, the default language's.

#include "command/texts/messages.hpp"

#include <vector>

#include "command/day_texts.hpp"
#include "days/date_text.hpp"

#include "almanac/solar_terms.hpp"

namespace command::messages {

namespace {

// Words everything the program says in English: error messages, option help, manual phrases and
// the lines under the month grid. Callers reach the one shared object through english() and the
// Catalogue interface; a method then either picks a fixed phrase by switch or fills names and
// numbers into a sentence with joined and listedWith. Values go in as they are given, without
// quotes being added. Some results are fragments that bring their own leading space or semicolon,
// so that they can be appended to another sentence. English keeps no state of its own, so its
// methods can be called in whatever order is needed.
std::string joined(std::initializer_list<std::string_view> parts)
{
    // The parts are copied, so the result does not depend on the views once the call returns.
    // Strings made inside the braces, such as std::to_string(given), live until the end of the
    // full expression and so outlast the copying.
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

// "a, b and c": the items joined by ", ", the last by `last`.
template <typename Item>
std::string listedWith(std::span<const Item> items, std::string_view join, std::string_view last)
{
    // No items give an empty string and one item stands alone, with neither separator.
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The separator goes before an item, and the last item's is chosen first: with two items
        // only `last` is used ("a and b"), with three `join` and then `last` ("a, b and c").
        if (index > 0) text += index + 1 == items.size() ? last : join;
        text += items[index];
    }
    return text;
}

// For spans of string_view, where andList of the catalogue takes Items. listedWith deduces its
// Item only from an actual std::span, so these wrappers also let a caller pass a container that
// converts to one.
std::string andListed(std::span<const std::string_view> items) { return listedWith(items, ", ", " and "); }

// Gives the clause that notAFeedUrl puts after its last colon, so each phrase reads on from there
// and ends without a full stop. quotedCulprit is used for notInUri alone.
std::string feedUrlReason(FeedUrlFault fault, std::string_view quotedCulprit)
{
    // Without a default label, compilers that check switches over enumerations can warn when a new
    // fault has no phrase here.
    switch (fault) {
    case FeedUrlFault::notHttp: return "it does not begin with http:// or https://";
    case FeedUrlFault::noHost: return "it names no host after the //";
    case FeedUrlFault::userInfo:
        return "it names a user before its host (user@host), which an http or https address may not";
    case FeedUrlFault::nonAsciiHost: return "its host is not ASCII: write the host in its ASCII form (xn--…)";
    case FeedUrlFault::badHost:
        return "its host is neither a name of letters, digits and hyphens between dots nor an IPv6 address in [ ]";
    case FeedUrlFault::badPort: return "its port is not a number from 1 to 65535";
    case FeedUrlFault::notInUri:
        return joined({"it holds ", quotedCulprit, ", which a URI may hold only percent-encoded (%XX)"});
    case FeedUrlFault::nonAscii:
        return "it holds characters that are not ASCII, which a URI may hold only percent-encoded (%E6%97%A5 for 日)";
    case FeedUrlFault::badPercent: return "a % in it is not followed by two hexadecimal digits";
    case FeedUrlFault::query: return "it has a query (?…), which a feed's address may not have";
    case FeedUrlFault::fragment: return "it has a fragment (#…), which a feed's address may not have";
    }
    // Reached only by a value that has no case; the message then ends after its colon.
    return {};
}

// The end of a sentence, made to follow beforeOrAfter: "… lies after the years of this build, 2020
// to 2100". Both years are named as belonging to the build.
std::string yearsOfThisBuild(int firstYear, int lastYear)
{
    return "the years of this build, " + std::to_string(firstYear) + " to " + std::to_string(lastYear);
}

// The spaces on both sides belong to the phrase, so callers put the date directly before it and
// the years directly after it.
std::string_view beforeOrAfter(bool before) { return before ? " lies before " : " lies after "; }

std::string commaListed(std::span<const std::string> items) { return listedWith(items, ", ", ", "); }

// The names `rokuyo find` takes beside the labels, as a phrase of a list.
std::string notesListed(const NoteNameLists& notes)
{
    // The first word stands plain and each further one follows in brackets: words A, B and C give
    // "A (or B) (or C)". They are gathered here first because the phrase below takes them as one
    // part.
    std::string holidays;
    for (std::size_t index = 0; index < notes.holidayWords.size(); ++index)
        holidays += index == 0 ? notes.holidayWords[index] : " (or " + notes.holidayWords[index] + ")";
    return joined({"a solar term (", notes.firstTerm, " … ", notes.lastTerm, ", ", std::to_string(notes.terms),
                   " of them), a kanshi (", notes.firstKanshi, " … ", notes.lastKanshi, ", ",
                   std::to_string(notes.kanshi), "), a 雑節 (", commaListed(notes.zassetsu), "), a 選日 (",
                   commaListed(notes.senjitsu), "), or ", holidays, " for every holiday and day off"});
}

// The English catalogue.
class English final : public Catalogue {
public:
    // The list is joined with "and", as all the options named are accepted; an empty list needs
    // its own sentence, since "takes" would otherwise be followed by nothing.
    std::string formTakes(std::string_view title, Items takenOptions) const override
    {
        if (takenOptions.empty()) return joined({title, " takes no option"});
        return joined({title, " takes ", andList(takenOptions)});
    }

    // `options` comes as a finished phrase and is put after the colon unchanged, here as in
    // optionNotForForm and unexpectedArgument.
    std::string unknownOption(std::string_view quotedName, std::string_view options) const override
    {
        return joined({"unknown option ", quotedName, ": ", options});
    }

    std::string optionNotForForm(std::string_view option, std::string_view title,
                                 std::string_view options) const override
    {
        return joined({option, " is not for ", title, ": ", options});
    }

    std::string optionGivenTwice(std::string_view option) const override
    {
        return joined({option, " is given twice; give it once"});
    }

    // The noun from valueNoun brings its article, so the sentence must not add one: for
    // Option::from with the value name DATE it reads "--from needs a date (DATE) after it".
    std::string optionNeedsValue(std::string_view option, Option kind, std::string_view valueName) const override
    {
        return joined({option, " needs ", valueNoun(kind), " (", valueName, ") after it"});
    }

    std::string optionNeedsLabel(std::string_view option, Items labels) const override
    {
        return joined({option, " needs at least one LABEL: ", commaList(labels)});
    }

    // Joined with "and", because all of the options listed are missing and all are needed.
    std::string formNeedsOptions(std::string_view title, Items missingOptions) const override
    {
        return joined({title, " needs ", andList(missingOptions)});
    }

    std::string formNeedsLabel(std::string_view title, Items labels) const override
    {
        return joined({title, " needs at least one LABEL: ", commaList(labels)});
    }

    // `given` is the number of values that came, and only exactly 1 takes the singular: "got 1
    // value", but "got 3 values".
    std::string formTakesOperandsOrNone(std::string_view title, std::string_view operands,
                                        std::size_t given) const override
    {
        return joined({title, " takes ", operands, ", both or neither, got ", std::to_string(given),
                       given == 1 ? " value" : " values"});
    }

    std::string unexpectedArgument(std::string_view quotedArgument, std::string_view options) const override
    {
        return joined({"unexpected argument ", quotedArgument, ": ", options});
    }

    std::string wordMustComeFirst(std::string_view quotedWord) const override
    {
        return joined({quotedWord, " must come first, before every other argument"});
    }

    // Joined with "or", as the value has to be one of the names; compare andList where all the
    // items apply.
    std::string valueIsOneOf(std::string_view option, Items names, std::string_view quotedValue) const override
    {
        return joined({option, " must be ", orList(names), ", got ", quotedValue});
    }

    std::string unknownLabel(std::string_view quotedName, Items labels) const override
    {
        return joined({"unknown label ", quotedName, ": a label is one of ", commaList(labels),
                       " (or another of their spellings: see rokuyo --help)"});
    }

    // Makes one item for a list of labels, the kanji before the romaji, such as "大安 taian"; the
    // caller joins the items.
    std::string labelChoice(std::string_view kanji, std::string_view romaji) const override
    {
        return joined({kanji, " ", romaji});
    }

    std::string kindChoice(std::string_view key, std::string_view name) const override
    {
        return joined({key, " (", name, ")"});
    }

    std::string optionNeedsKind(std::string_view option, Items kinds) const override
    {
        return joined({option, " needs at least one KIND: ", commaList(kinds)});
    }

    std::string unknownKind(std::string_view quotedName, Items kinds) const override
    {
        return joined({"unknown kind ", quotedName, ": a kind is one of ", commaList(kinds)});
    }

    // The wording offers both groups of names, the labels and the notes; the notes come from
    // notesListed, which formNeedsName and nameHelp share, so a change there shows in all three.
    std::string unknownFindName(std::string_view quotedName, Items labels, const NoteNameLists& notes) const override
    {
        return joined({"unknown name ", quotedName, ": give a label (", commaList(labels),
                       ", or another of their spellings) or a note of the almanac in kanji or kana: ",
                       notesListed(notes), " (see rokuyo --help)"});
    }

    std::string formNeedsName(std::string_view title, Items labels, const NoteNameLists& notes) const override
    {
        return joined({title, " needs at least one NAME: a label (", commaList(labels),
                       ") or a note of the almanac: ", notesListed(notes)});
    }

    // An empty option means that there is no option to name, and the colon is dropped along with
    // it: "not a date: …" instead of ": not a date: …". noSuchDay and dateOutsideTheYears keep the
    // same rule.
    std::string notADate(std::string_view option, std::string_view quotedText) const override
    {
        return joined({option, option.empty() ? "" : ": ", "not a date: ", quotedText,
                       " (dates are YYYY-MM-DD or YYYY/MM/DD)"});
    }

    // For a label given where a date belongs: besides refusing it, the message spells out the find
    // command that lists the days of that label.
    std::string labelForADate(std::string_view quotedText, std::string_view label) const override
    {
        return joined({"not a date: ", quotedText, "; to list the days of a label, give rokuyo find ", label,
                       " --from DATE --to DATE"});
    }

    std::string noSuchDay(std::string_view option, std::string_view text) const override
    {
        return joined({option, option.empty() ? "" : ": ", "no such day: ", text});
    }

    // Each date follows the option it was given with: "--from 2034-02-01 lies after --to
    // 2034-01-01". The method only words the result; it compares nothing.
    std::string rangeBackwards(std::string_view from, std::string_view fromDate, std::string_view to,
                               std::string_view toDate) const override
    {
        return joined({from, " ", fromDate, " lies after ", to, " ", toDate});
    }

    std::string yearNotOfBuild(int firstYear, int lastYear, std::string_view quotedText) const override
    {
        return "YEAR must be a year of this build, " + std::to_string(firstYear) + " to " + std::to_string(lastYear) +
               ", got " + std::string(quotedText);
    }

    std::string monthNotOfYear(std::string_view quotedText) const override
    {
        return joined({"MONTH must be 1 to 12, got ", quotedText});
    }

    // Three colon-separated steps: what the option needs, what it got, and the reason from
    // feedUrlReason.
    std::string notAFeedUrl(std::string_view option, std::string_view quotedText, FeedUrlFault fault,
                            std::string_view quotedCulprit) const override
    {
        return joined({option, " must be an http:// or https:// address, got ", quotedText, ": ",
                       feedUrlReason(fault, quotedCulprit)});
    }

    // Names the address's own length as well as the feed's, since the address is written into the
    // feed and adds to its size. All three counts go through digitsGrouped, so 1000000 shows as
    // 1,000,000.
    std::string feedTooLarge(std::string_view option, std::size_t urlBytes, std::size_t feedBytes,
                             std::size_t limit) const override
    {
        return joined({option, " is too long: with its ", digitsGrouped(urlBytes), " bytes the feed would be ",
                       digitsGrouped(feedBytes), " bytes, and Google Calendar takes feeds of under ",
                       digitsGrouped(limit), " bytes"});
    }

    // The counterpart of feedTooLarge for when the chosen kinds together are too much; it
    // therefore advises splitting the feed by kind instead of shortening the address.
    std::string feedOfKindsTooLarge(std::string_view option, std::size_t feedBytes, std::size_t limit) const override
    {
        return joined({"the kinds of ", option, " together make a feed of ", digitsGrouped(feedBytes),
                       " bytes, and Google Calendar takes feeds of under ", digitsGrouped(limit),
                       " bytes; make a feed of each kind"});
    }

    // `before` picks the side and must agree with the years passed, as nothing here compares the
    // date with them. With an option the line reads "--from: 2101-01-01 lies after the years of
    // this build, 2020 to 2100".
    std::string dateOutsideTheYears(std::string_view option, std::string_view date, bool before, int firstYear,
                                    int lastYear) const override
    {
        return joined({option, option.empty() ? "" : ": ", date, beforeOrAfter(before),
                       yearsOfThisBuild(firstYear, lastYear)});
    }

    std::string yearOutsideTheYears(std::string_view year, bool before, int firstYear, int lastYear) const override
    {
        return joined({"the year ", year, beforeOrAfter(before), yearsOfThisBuild(firstYear, lastYear)});
    }

    // The comma after the date closes the aside that "today, " opens; the space that follows it
    // comes from beforeOrAfter.
    std::string todayOutsideTheYears(std::string_view date, bool before, int firstYear, int lastYear) const override
    {
        return joined({"today, ", date, ",", beforeOrAfter(before), yearsOfThisBuild(firstYear, lastYear)});
    }

    // A fragment to append to a message about a day outside the years: it opens with a semicolon
    // and carries no newline. The years here are those of the other build, the one to use.
    std::string useTheBuildOf(int firstYear, int lastYear, std::string_view windowsArchive) const override
    {
        return "; the " + std::to_string(firstYear) + "-" + std::to_string(lastYear) +
               " build of rokuyo names its days (on Windows, rokuyo.exe of " + std::string(windowsArchive) + ")";
    }

    // Empty unless the day in question is today's, because --today changes nothing about a date
    // that was given outright. A caller can append the result either way.
    std::string nameAnotherDay(bool today) const override
    {
        return today ? "; give a day of these years with --today" : "";
    }

    // Adds the program's prefix and the newline, so the error messages above carry neither.
    // helpPointer brings its own newline and is not meant to go through here.
    std::string messageLine(std::string_view message) const override { return joined({"rokuyo: ", message, "\n"}); }

    std::string helpPointer() const override { return "Try 'rokuyo --help'.\n"; }

    std::string_view usageLead() const override { return "usage: "; }
    // English text can be wrapped at its spaces; this tells whoever lays out the help how its
    // lines may be broken.
    LineBreaks lineBreaks() const override { return LineBreaks::atSpaces; }

    // The line breaks are part of this text, unlike in formHelp, whose phrases hold none and are
    // left for the caller to wrap.
    std::string helpSummary(int firstYear, int lastYear) const override
    {
        return "The rokuyo (六曜) of the days of " + std::to_string(firstYear) + "-01-01 to " +
               std::to_string(lastYear) +
               "-12-31, with their\n"
               "dates in the Japanese lunisolar calendar (旧暦).\n";
    }

    // Returning a view is sound because each phrase is a string literal, which lasts as long as
    // the program. A phrase that needs a number or a name put in at run time has to return
    // std::string, as nameHelp does.
    std::string_view formHelp(Form form) const override
    {
        switch (form) {
        case Form::days:
            return "one line for each date: the date, its label, its lunar date and then the day's holiday, solar "
                   "term, 雑節 and 選日, if it has any (2033-12-22 大安 旧暦閏11月1日, 2034-01-20 赤口 旧暦12月1日 大寒 "
                   "一粒万倍日); today by the local clock when no date is given. A DATE is YYYY-MM-DD or YYYY/MM/DD.";
        case Form::month:
            return "the month YEAR MONTH as a grid with the labels, the weeks from Sunday, and under it the month's "
                   "holidays and solar terms; without them the current month";
        case Form::find:
            return "the days from --from to --to that have one of the NAMEs (a label, a solar term, a kanshi, a 雑節, "
                   "a 選日 or every holiday), one line each";
        case Form::ics:
            // The sizes and spans in this phrase and the next are plain text, not computed, so
            // they have to be edited by hand when the events or the feed's range change.
            return "an iCalendar file (RFC 5545) of all-day events from --from to --to, of the kinds of --kind: by "
                   "default one a day, its title the label, its description the lunar date (and, for a day whose "
                   "label rests on a prediction, that it does); for calendar applications to import. Google Calendar "
                   "takes files and feeds up to 1 MB: about 13 years of every label (a year is 74 to 91 KB)";
        case Form::feed:
            return "the iCalendar file as a calendar to subscribe to (a feed): from 1 January of last year to 31 "
                   "December of the tenth year ahead (under 1 MB for each kind), which applications are asked to "
                   "fetch again weekly";
        }
        return {};
    }

    std::string_view labelHelpKey() const override { return "LABEL"; }

    // Ends with a colon, as the spellings are to follow it; kindHelp likewise leads into the
    // entries of kindEntry.
    std::string_view labelHelp() const override
    {
        return "one of the six labels, in any of these spellings: romaji in any case, with or without macrons or "
               "circumflexes (ō, ô), in full-width letters too; kana in hiragana or katakana:";
    }

    std::string_view nameHelpKey() const override { return "NAME"; }

    // Built at run time because the names come from the NoteNameLists passed in; the full stop is
    // added here, as notesListed ends without one.
    std::string nameHelp(const NoteNameLists& notes) const override
    {
        return "what rokuyo find looks for, one or more: a LABEL in any of its spellings, or a note of the almanac "
               "by its name or its reading in hiragana or katakana: " +
               notesListed(notes) + ".";
    }

    std::string_view kindHelpKey() const override { return "KIND"; }

    std::string_view kindHelp() const override
    {
        return "what the events of rokuyo ics and rokuyo feed are, one or more, by key or by Japanese name (labels "
               "when none is given); each kind's events have UIDs of their own, so that files of several kinds can "
               "be imported or subscribed to side by side:";
    }

    // Words one line of the list of kinds. For the 選日 it has two forms: a kind that stands for a
    // single one names it and its English, and the kind that covers them all lists every name.
    std::string kindEntry(const KindSpec& kind, bool isDefault) const override
    {
        std::string text;
        switch (kind.content) {
        case KindContent::labels: text = joined({"the rokuyo labels (", kind.ja, "), one event a day"}); break;
        case KindContent::sekki:
            text = joined({"the 24 solar terms with their instants in JST, and the 雑節 (", kind.ja, ")"});
            break;
        case KindContent::holidays: text = joined({"the national holidays and other days off (", kind.ja, ")"}); break;
        case KindContent::senjitsu:
            // `alone` tells the two forms apart; only then is the kind's own English phrase used.
            if (kind.alone) {
                text = joined({kind.ja, " alone: ", kind.en});
            } else {
                std::vector<std::string> names;
                // Taken from the almanac's own table, so a name added there appears here without a
                // change. The names are copied into strings because commaList takes a list of
                // those.
                for (const almanac::NoteName& name : almanac::SenjitsuNames) names.emplace_back(name.name);
                text = joined({"every ", kind.ja, ": ", commaList(names)});
            }
            break;
        }
        // The mark is added after the switch so that it works the same for each kind.
        return isDefault ? text + " (the default)" : text;
    }

    // The first part is always given; the sentence about the equinoxes is added only when
    // computedYears is true, and lastAnnouncedYear is not used otherwise.
    std::string almanacHelp(bool computedYears, int lastAnnouncedYear,
                            std::chrono::year_month_day lawAsOfDate) const override
    {
        // Starts empty because appendIsoDate adds to the string it is given.
        std::string lawAsOf;
        ::days::appendIsoDate(lawAsOf, lawAsOfDate);
        std::string text = "The day lines, TSV and JSON give each day's almanac too: its holiday, solar term, 雑節 "
                           "and 選日 (TSV and JSON its kanshi and the term's time). The holidays follow the law as it "
                           "stood on " +
                           std::string(lawAsOf) + ", in every year.";
        // The added sentence opens with a space, since the text before it ends in a full stop.
        if (computedYears)
            text += " 春分の日 and 秋分の日 after " + std::to_string(lastAnnouncedYear) +
                    " are the days of the computed equinoxes, not yet announced by the observatory.";
        return text;
    }

    // An empty result means that the option's help is worded elsewhere, so a caller must not print
    // it as if it were the whole entry.
    std::string_view optionHelp(Option option) const override
    {
        // Shared by --from and --to so that the two cannot come to differ. The returned view
        // points at the literal, not at this local variable, and stays valid.
        constexpr std::string_view rangeHelp = "the first and the last day, both included";
        switch (option) {
        case Option::format: return {};    // the formats' phrases, formatHelp
        case Option::encoding: return {};  // encodingHelp
        case Option::today: return "the day taken as today";
        case Option::from: return rangeHelp;
        case Option::to: return rangeHelp;
        case Option::kind: return "the kinds of event in the file (KIND above)";
        case Option::label: return "only the days with one of these labels, of the labels' events";
        case Option::output:
            return "write the file there instead of to standard output (-). A file that is there, or a link's "
                   "target, is replaced once the new one is written whole; a device or a FIFO is written into";
        case Option::url: return "the feed's own address, written into it";
        }
        return {};
    }

    // An empty phrase marks a request that the help leaves out, as describe is.
    std::string_view standaloneHelp(Standalone request) const override
    {
        switch (request) {
        case Standalone::help: return "this help";
        case Standalone::version: return "the version, the license and the years of the month-start table";
        case Standalone::describe: return {};  // for programs, not listed
        }
        return {};
    }

    // Short column names, made to be joined into the list of fields that formatHelp and
    // manualFormatPhrase receive as one string.
    std::string_view fieldHelp(DayField field) const override
    {
        switch (field) {
        case DayField::date: return "date";
        case DayField::label: return "label";
        case DayField::romaji: return "romaji";
        case DayField::lunarMonth: return "lunar month";
        case DayField::leap: return "leap 0/1";
        case DayField::lunarDay: return "lunar day";
        case DayField::kanshi: return "kanshi";
        case DayField::sekki: return "solar term";
        case DayField::sekkiTime: return "its time (JST)";
        case DayField::zassetsu: return "zassetsu";
        case DayField::senjitsu: return "senjitsu";
        case DayField::holiday: return "holiday";
        }
        return {};
    }

    // Both additions are optional and keep this order: name, default mark, then the columns after
    // a colon. A format without columns passes an empty list and gets no colon.
    std::string formatHelp(std::string_view name, bool isDefault, std::string_view fieldsInColumns) const override
    {
        std::string text(name);
        if (isDefault) text += " (the default)";
        if (!fieldsInColumns.empty()) text += joined({": ", fieldsInColumns});
        return text;
    }

    // Semicolons part the phrases, as a phrase may hold commas of its own, such as a list of
    // columns. Two phrases give "a; or b".
    std::string choiceOf(Items phrases) const override { return listedWith(phrases, "; ", "; or "); }

    std::string_view formatInProse(OutputFormat format) const override
    {
        switch (format) {
        case OutputFormat::text: return "text";
        case OutputFormat::tsv: return "TSV";
        case OutputFormat::json: return "JSON";
        case OutputFormat::icalendar: return "iCalendar";
        }
        return {};
    }

    // encodingNames must hold at least two names, since the first two are read without a check.
    // Their order matters: the first is described as the default that follows the console or the
    // locale, the second as UTF-8.
    std::string encodingHelp(std::span<const std::string_view> chosenFormats,
                             std::span<const std::string_view> utf8Formats,
                             std::span<const std::string_view> encodingNames) const override
    {
        return joined({"the bytes of the ", andListed(chosenFormats), ": ", encodingNames[0],
                       " (the default), where rokuyo.exe writes to a file or a pipe the console's code page (932 on "
                       "Japanese Windows), elsewhere the locale's character set, where it holds them, else UTF-8; "
                       "or ",
                       encodingNames[1], ". ", andListed(utf8Formats), " are UTF-8 always"});
    }

    std::string exitStatusHelp() const override
    {
        return "Exit status: 0 on success; 1 when the output cannot be written, or today lies\n"
               "outside the years of this build; 2 for a bad argument, and for a date outside\n"
               "those years.\n";
    }

    // Collects the parts that apply to the format and returns an empty string when there are none,
    // as for a text format that is not the default.
    std::string manualFormatPhrase(OutputFormat format, bool isDefault, std::string_view fields,
                                   std::string_view noteKinds) const override
    {
        std::string phrase = isDefault ? "the default" : "";
        // Puts "; " only between parts: a default JSON format gives "the default; an array of
        // objects …", any other JSON format starts directly with "an array".
        const auto add = [&](std::initializer_list<std::string_view> parts) {
            if (!phrase.empty()) phrase += "; ";
            phrase += joined(parts);
        };
        if (format == OutputFormat::tsv) add({"tab-separated: ", fields});
        if (format == OutputFormat::json)
            add({"an array of objects with the fields ", fields, ", and notes: the day's notes, each with its kind (",
                 noteKinds, ") and its text in Japanese (ja) and in English (en)"});
        return phrase;
    }

    // UTF-8 returns early; every other value gets the long description of the code page and the
    // locale, so a further encoding would need a branch of its own.
    std::string manualEncodingPhrase(TextEncoding encoding, bool isDefault,
                                     std::span<const std::string_view> chosenFormats) const override
    {
        const std::string lead = isDefault ? "(the default) writes " : "writes ";
        if (encoding == TextEncoding::utf8) return lead + "UTF-8";
        return joined({lead, "the ", andListed(chosenFormats),
                       " in the console's code page where rokuyo.exe writes to a file or a pipe (932 on Japanese "
                       "Windows, which type, findstr and Excel read), elsewhere in the locale's character set, or "
                       "in UTF-8 where that cannot hold them"});
    }

    std::string manualUtf8Formats(std::span<const std::string_view> utf8Formats) const override
    {
        return andListed(utf8Formats) + " are UTF-8 always.";
    }

    std::string_view manualOlderKanji() const override { return " (the older form of the kanji)"; }

    // Explains the rule from the labels in their given order, which must therefore be the order of
    // the cycle. The sentence covers a whole year only with six labels, as each is paired with two
    // months.
    std::string labelCycle(Items labels) const override
    {
        // Lunar month m begins with the label of index (m - 1) mod 6.
        std::string text = "The first day of a lunar month has the label of its month: ";
        for (std::size_t index = 0; index < labels.size(); ++index) {
            if (index > 0) text += index + 1 == labels.size() ? " and " : ", ";
            // The second month lies one full round later. With six labels, index 0 gives "months 1
            // and 7" and index 5 gives "months 6 and 12".
            text += "months " + std::to_string(index + 1) + " and " + std::to_string(index + 1 + labels.size()) +
                    " " + labels[index];
        }
        return text + " (a leap month as the month before it); the days after it follow in the order " +
               listedWith(labels, ", ", ", ") + ", and again from the first.";
    }
    std::string manualParenthesized(std::string_view phrase) const override { return joined({"(", phrase, ")"}); }

    std::string_view manualNoteKind(almanac::NoteKind kind) const override
    {
        switch (kind) {
        case almanac::NoteKind::solarTerm: return "Solar terms (二十四節気)";
        case almanac::NoteKind::kanshi: return "Kanshi (干支)";
        case almanac::NoteKind::zassetsu: return "Seasonal days (雑節)";
        case almanac::NoteKind::senjitsu: return "Selected days (選日)";
        }
        return {};
    }
    std::string_view manualHolidaysHeading() const override { return "Holidays (祝日)"; }
    std::string manualNameWithReading(std::string_view name, std::string_view reading) const override
    {
        return joined({name, " (", reading, ")"});
    }
    // `count` is the number of pairs in the whole cycle, and only its two ends are named; the
    // closing words say that the days step through it one by one.
    std::string manualKanshiRange(std::string_view first, std::string_view last, std::size_t count) const override
    {
        return joined({"the ", std::to_string(count), " pairs of a stem and a branch, from ", first, " to ", last,
                       ", each day the next"});
    }
    std::string manualHolidayWords(std::string_view words) const override
    {
        return joined({words, ": every holiday and day off"});
    }
    // Of a Japanese and an English wording the English one is chosen; the first parameter is left
    // unnamed because it is not used.
    std::string_view ofTheTwo(std::string_view, std::string_view english) const override { return english; }
    std::string_view manualListJoint() const override { return ","; }
    std::string_view manualPhraseEnd() const override { return ";"; }
    std::string_view manualFullStop() const override { return "."; }
    std::string_view manualLastOr() const override { return "or"; }
    // Knows the codes "en" and "ja" exactly as written, in lower case; another code gives an empty
    // view, which a caller can test for.
    std::string_view languageName(std::string_view code) const override
    {
        return code == "en" ? "English" : code == "ja" ? "Japanese" : "";
    }

    // The years are added after joined because the rest is one run of fixed text and names; the
    // result ends with a newline and is ready to print.
    std::string versionText(std::string_view projectName, std::string_view version, std::string_view copyright,
                            int firstYear, int lastYear) const override
    {
        // As GNU programs print it: the version, the copyright and the licence,
        // then the table's years.
        return joined({"rokuyo (", projectName, ") ", version, "\n", "Copyright (C) ", copyright, ".\n",
                       "License MIT: the MIT License <https://opensource.org/licenses/MIT>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n"
                       "\nmonth-start table: "}) +
               std::to_string(firstYear) + " to " + std::to_string(lastYear) + "\n";
    }

    std::string andList(Items items) const override { return listedWith(items, ", ", " and "); }
    std::string orList(Items items) const override { return listedWith(items, ", ", " or "); }
    std::string commaList(Items items) const override { return listedWith(items, ", ", ", "); }

    std::string cannotWriteStandardOutput(std::string_view reason) const override
    {
        return joined({"cannot write to standard output: ", reason});
    }

    // The system's or the catalogue's reason comes first and the advice last. adviceOf brings its
    // own semicolon, so the two are put together without a separator; cannotReplaceFile is built
    // the same way.
    std::string cannotWriteFile(std::string_view path, std::string_view reason, FileAdvice advice) const override
    {
        return joined({"cannot write ", path, ": ", reason, adviceOf(advice)});
    }

    std::string cannotReplaceFile(std::string_view path, std::string_view reason, FileAdvice advice) const override
    {
        return joined({"cannot replace ", path, ": ", reason, adviceOf(advice)});
    }

    // This and the next three are reasons, worded to follow the colon in cannotWriteFile and
    // cannotReplaceFile.
    std::string_view fileIsFolder() const override { return "it is a folder"; }
    std::string_view fileInUse() const override { return "it is in use by another program"; }
    std::string_view fileNotWritable() const override { return "it is not a file or a device that can be written"; }
    std::string_view fileHasNoReader() const override { return "no program is reading from this FIFO"; }

    std::string optionTakesNoValue(std::string_view option) const override
    {
        return joined({option, " takes no value"});
    }

    const days::GridTexts& gridTexts() const override { return days::englishGridTexts; }
    std::string_view gridHolidaysHeading() const override { return "Holidays"; }
    std::string_view gridTermsHeading() const override { return "Solar terms (JST)"; }

    // Days below 10 get a leading space so that the names line up under each other: " 3 name"
    // above "23 name". `computed` adds the warning that the day has not been announced.
    std::string gridHolidayLine(unsigned day, std::string_view name, bool computed) const override
    {
        return joined({day < 10 ? " " : "", std::to_string(day), " ", name, computed ? " (computed, not yet announced)" : ""});
    }

    // otherDayBefore matters only when `uncertain` is true; it then tells which neighbouring day
    // the term may fall on instead.
    std::string gridTermLine(unsigned day, const almanac::NoteName& term, std::int32_t minuteOfDay, bool uncertain,
                             bool otherDayBefore) const override
    {
        // Held in a variable because the view below is made from its data and its size, and must
        // stay valid while the line is joined.
        const auto clock = almanac::clockText(minuteOfDay);
        return joined({day < 10 ? " " : "", std::to_string(day), " ", term.name, " ", term.english, ", ",
                       std::string_view(clock.data(), clock.size()),
                       !uncertain ? "" : otherDayBefore ? " (may fall on the day before)" : " (may fall on the next day)"});
    }

private:
    // Each piece of advice opens with "; " to continue the reason. A value without a case adds
    // nothing, and the message simply ends after the reason.
    static std::string_view adviceOf(FileAdvice advice)
    {
        switch (advice) {
        case FileAdvice::nameAFile: return "; give the name of a file";
        case FileAdvice::closeIt: return "; close it in that program and try again";
        case FileAdvice::nameAWritableFile: return "; give a file in a folder you may write to";
        case FileAdvice::startItsReader: return "; start the program that reads it first, then run this again";
        }
        return {};
    }

    // Nouns with their articles for optionNeedsValue, "an" before encoding and address. They name
    // the sort of value, not the option, so --today, --from and --to share "a date".
    static std::string_view valueNoun(Option option)
    {
        switch (option) {
        case Option::format: return "a format";
        case Option::today: return "a date";
        case Option::encoding: return "an encoding";
        case Option::from: return "a date";
        case Option::to: return "a date";
        case Option::kind: return "a kind";
        case Option::label: return "a label";
        case Option::output: return "a file name";
        case Option::url: return "an address";
        }
        // A neutral noun instead of an empty one, so that the sentence still reads properly for an
        // option without a case.
        return "a value";
    }
};

// The one instance, constant and private to this file's unnamed namespace, so it can be had only
// through english().
const English englishCatalogue;

}  // namespace

// The reference is to an object of static storage: callers do not own it and may keep it for as
// long as the program runs.
const Catalogue& english() { return englishCatalogue; }

// Puts a comma between groups of three digits, whatever the locale: 999 stays as it is and 1000
// becomes 1,000.
std::string digitsGrouped(std::size_t count)
{
    std::string digits = std::to_string(count);
    // Works from the right, so that a comma put in never shifts the places still to come. For
    // 1234567, `at` is 7 and gives 1234,567, then 4 and gives 1,234,567, then 1 and stops; the
    // test at > 3 keeps a comma from being put before the first digit.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

}  // namespace command::messages

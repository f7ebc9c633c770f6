#pragma once
// Everything the command says to people, in English: its messages and the
// texts of --help and --version. The names it reads and the lines scripts
// read (forms.hpp, list_formats.hpp, the day lines) are no part of it, so
// that a catalogue in another language can stand in for this one.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "forms.hpp"
#include "list_formats.hpp"

namespace command::messages {

// Arguments. `options` is what the form takes (formTakes), `option` a
// name as given.
std::string formTakes(std::string_view title, std::string_view takenOptions);  // empty: none
std::string unknownOption(std::string_view quotedName, std::string_view options);
std::string optionNotForForm(std::string_view option, std::string_view title, std::string_view options);
std::string optionGivenTwice(std::string_view option);
std::string optionNeedsValue(std::string_view option, std::string_view valueName);
std::string optionNeedsLabel(std::string_view option, std::string_view allowedLabels);
std::string optionNeedsFileName(std::string_view option);
std::string formNeedsOptions(std::string_view title, std::string_view requiredOptions);
std::string formNeedsLabel(std::string_view title, std::string_view allowedLabels);
std::string formTakesOperandsOrNone(std::string_view title, std::string_view operands, std::size_t given);
std::string unexpectedArgument(std::string_view quotedArgument, std::string_view options);
std::string wordMustComeFirst(std::string_view quotedWord);
std::string valueIsOneOf(std::string_view option, std::string_view names, std::string_view quotedValue);
std::string unknownLabel(std::string_view quotedName, std::string_view allowedLabels);
std::string notADate(std::string_view quotedText);
std::string noSuchDay(std::string_view text);
std::string rangeBackwards(std::string_view from, std::string_view fromDate, std::string_view to,
                           std::string_view toDate);
std::string yearNotOfBuild(int firstYear, int lastYear, std::string_view quotedText);
std::string monthNotOfYear(std::string_view quotedText);
std::string notAFeedUrl(std::string_view option, std::string_view quotedText);
// "2101-01-01 lies after the years of this build, 1900 to 2100", and where
// the extended build has the year, that it does.
std::string outsideTheYears(std::string_view what, bool before, int firstYear, int lastYear);
std::string extendedBuildCovers(int firstYear, int lastYear);
// What stands for today in outsideTheYears: "today, 2101-01-01,".
std::string todayNamed(std::string_view date);

// The items joined: "a, b and c" by ", " and " and ".
std::string listed(std::span<const std::string> items, std::string_view join, std::string_view lastJoin);

// What every message begins with, and what follows a bad argument's.
std::string messageLine(std::string_view message);
std::string helpPointer();

// --help: its paragraphs, the column its descriptions start at, and each
// entry's description (lines ended by "\n", none after the last).
inline constexpr std::size_t helpColumn = 19;
std::string helpSummary(int firstYear, int lastYear);
std::string_view formHelp(Form form);
std::string_view labelHelpKey();
std::string_view labelHelp();
std::string_view optionHelp(Option option);
std::string_view fieldHelp(DayField field);
// The phrase of one format in --format's description: "text (the
// default)", "tsv: date, label, ...".
std::string formatHelp(std::string_view name, bool isDefault, std::string_view fieldsInColumns);
std::string exitStatusHelp();

std::string versionText(std::string_view projectName, std::string_view version, int firstYear, int lastYear);

}  // namespace command::messages

#include "command/line/arguments.hpp"

#include <array>
#include <string_view>

#include "command/line/feed_url.hpp"
#include "command/typed_text.hpp"
#include "command/texts/build_years_text.hpp"
#include "days/build_years.hpp"
#include "days/date_text.hpp"
#include "days/small_number.hpp"
#include "command/forms.hpp"
#include "command/texts/languages.hpp"
#include "rokuyo/table_years.hpp"
#include "support/utf8.hpp"

namespace command {

namespace {

// What the command says, in the user's language.
const messages::Catalogue& say() { return messages::catalogue(); }

// Each label as lists in messages name it: "先勝 sensho".
std::vector<std::string> labelChoices()
{
    std::vector<std::string> labels;
    for (const LabelName& name : LabelNames) labels.push_back(say().labelChoice(name.kanji, name.romaji));
    return labels;
}

// Each kind as lists in messages name it: "sekki (二十四節気・雑節)".
std::vector<std::string> kindChoices()
{
    std::vector<std::string> kinds;
    for (const KindSpec& spec : kindSpecs) kinds.push_back(say().kindChoice(spec.key, spec.ja));
    return kinds;
}

using namespace std::chrono;

bool takes(const FormSpec& form, Option option)
{
    for (const TakenOption& taken : form.options)
        if (taken.option == option) return true;
    return false;
}

// "rokuyo find takes --from DATE, --to DATE and --format FORMAT"
std::string optionsOfText(const FormSpec& form)
{
    std::vector<std::string> taken;
    for (const TakenOption& option : form.options) {
        const OptionSpec& spec = specOf(option.option);
        taken.push_back(optionWithValue(shownName(spec), spec));
    }
    return say().formTakes(formTitle(form), taken);
}

const OptionSpec* optionNamed(std::string_view name)
{
    for (const OptionSpec& spec : optionSpecs)
        if (name == spec.name || (!spec.shortName.empty() && name == spec.shortName)) return &spec;
    return nullptr;
}

bool looksLikeOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// An argument as messages show it, in quotes: a byte that is no part of
// UTF-8, and a control character, as \xNN, so that a message is text.
std::string quoted(std::string_view text)
{
    constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string quotedText(1, '\'');
    while (!text.empty()) {
        const std::size_t length = support::utf8CharacterLength(text);
        const auto first = static_cast<unsigned char>(text.front());
        if (length == 0 || first < 0x20 || first == 0x7F) {
            quotedText += "\\x";
            quotedText += hexDigits[first >> 4];
            quotedText += hexDigits[first & 0xF];
            text.remove_prefix(1);
        } else {
            quotedText += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    quotedText += '\'';
    return quotedText;
}

// "--": the end of the options; every argument after it is an operand.
constexpr std::string_view endOfOptions = "--";

// What the options and the other arguments of one form hold.
struct Collected {
    std::vector<std::string_view> operands;
    std::array<std::optional<std::string_view>, optionSpecs.size()> values;
    std::array<std::string_view, optionSpecs.size()> typedNames;  // as given: "-o" or "--output"
    std::array<std::vector<std::string_view>, optionSpecs.size()> several;  // of an option that takes several

    const std::optional<std::string_view>& valueOf(Option option) const
    {
        return values[static_cast<std::size_t>(option)];
    }
    std::string_view typedNameOf(Option option) const { return typedNames[static_cast<std::size_t>(option)]; }
    const std::vector<std::string_view>& severalOf(Option option) const
    {
        return several[static_cast<std::size_t>(option)];
    }
};

// What an option that takes several says when it is given none.
std::string needsOneOrMore(const OptionSpec& spec)
{
    if (spec.option == Option::kind) return say().optionNeedsKind(spec.name, kindChoices());
    return say().optionNeedsLabel(spec.name, labelChoices());
}

std::variant<Collected, ArgumentError> collect(const FormSpec& form, std::span<const std::string> arguments)
{
    Collected collected;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == endOfOptions) {
            for (++at; at < arguments.size(); ++at) collected.operands.push_back(arguments[at]);
            break;
        }
        if (!looksLikeOption(argument)) {
            collected.operands.push_back(argument);
            continue;
        }
        // "--name=value" or "--name value"
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
        const std::string_view name = argument.substr(0, equals);
        const OptionSpec* spec = optionNamed(name);
        if (spec == nullptr) return ArgumentError{say().unknownOption(quoted(name), optionsOfText(form))};
        if (!takes(form, spec->option))
            return ArgumentError{say().optionNotForForm(name, formTitle(form), optionsOfText(form))};

        if (takesSeveral(*spec)) {
            auto& values = collected.several[static_cast<std::size_t>(spec->option)];
            const std::size_t before = values.size();
            if (equals != std::string_view::npos) values.push_back(argument.substr(equals + 1));
            while (at + 1 < arguments.size() && !looksLikeOption(arguments[at + 1])) values.push_back(arguments[++at]);
            if (values.size() == before) return ArgumentError{needsOneOrMore(*spec)};
            continue;
        }
        std::optional<std::string_view>& value = collected.values[static_cast<std::size_t>(spec->option)];
        if (value) return ArgumentError{say().optionGivenTwice(name)};
        collected.typedNames[static_cast<std::size_t>(spec->option)] = name;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (at + 1 < arguments.size()) {
            value = arguments[++at];
        } else {
            return ArgumentError{say().optionNeedsValue(name, spec->option, spec->valueName)};
        }
    }
    return collected;
}

// A date argument in the build's years, as people type dates
// (typed_text.hpp); `option` names the option that gave it, if any.
std::variant<year_month_day, ArgumentError> dateArgument(std::string_view option, std::string_view text)
{
    const auto fields = ::days::dateFieldsOf(dateAsTyped(text), ::days::DateSeparators::dashOrSlash);
    if (!fields) {
        // A label where a date goes: the user wants its days, most likely.
        if (option.empty() && labelIndexOfName(asTyped(text)))
            return ArgumentError{say().labelForADate(quoted(text), asTyped(text))};
        return ArgumentError{say().notADate(option, quoted(text))};
    }
    const auto date = ::days::realDateOf(*fields);
    if (!date) return ArgumentError{say().noSuchDay(option, text)};
    if (!::days::inTableYears(date->year())) return ArgumentError{dateOutsideTheYearsText(option, text, fields->year)};
    return *date;
}

// A value read into `into`; the reason, if it could not be read.
template <typename Value>
std::optional<ArgumentError> take(std::variant<Value, ArgumentError> read, Value& into)
{
    if (auto* error = std::get_if<ArgumentError>(&read)) return std::move(*error);
    into = std::move(std::get<Value>(read));
    return std::nullopt;
}

// Reads the option's value, if given, as a date into `date`.
std::optional<ArgumentError> readDateOption(const Collected& collected, Option option,
                                            std::optional<year_month_day>& date)
{
    const auto& value = collected.valueOf(option);
    if (!value) return std::nullopt;
    year_month_day read;
    if (auto error = take(dateArgument(collected.typedNameOf(option), *value), read)) return error;
    date = read;
    return std::nullopt;
}

std::variant<OutputFormat, ArgumentError> formatOf(const Collected& collected)
{
    const auto& value = collected.valueOf(Option::format);
    if (!value) return defaultListFormat;
    if (const auto format = listFormatNamed(*value)) return *format;
    std::vector<std::string> names;
    for (const OutputFormatSpec& spec : outputFormatSpecs)
        if (spec.listsDays) names.emplace_back(spec.name);
    return ArgumentError{say().valueIsOneOf(specOf(Option::format).name, names, quoted(*value))};
}

std::variant<TextEncoding, ArgumentError> encodingOf(const Collected& collected)
{
    const auto& value = collected.valueOf(Option::encoding);
    if (!value) return defaultTextEncoding;
    if (const auto encoding = encodingNamed(*value)) return *encoding;
    std::vector<std::string> names;
    for (const EncodingSpec& spec : encodingSpecs) names.emplace_back(spec.name);
    return ArgumentError{say().valueIsOneOf(specOf(Option::encoding).name, names, quoted(*value))};
}

std::variant<LabelSet, ArgumentError> labelSetOf(const std::vector<std::string_view>& names)
{
    LabelSet labels{};
    for (const std::string_view name : names) {
        const auto index = labelIndexOfName(asTyped(name));
        if (!index) return ArgumentError{say().unknownLabel(quoted(name), labelChoices())};
        labels[*index] = true;
    }
    return labels;
}

std::variant<KindSet, ArgumentError> kindSetOf(const std::vector<std::string_view>& names)
{
    KindSet kinds{};
    for (const std::string_view name : names) {
        const auto kind = kindNamed(name);
        if (!kind) return ArgumentError{say().unknownKind(quoted(name), kindChoices())};
        kinds[static_cast<std::size_t>(*kind)] = true;
    }
    if (names.empty()) kinds[static_cast<std::size_t>(defaultKind)] = true;
    return kinds;
}

std::variant<FindChoice, ArgumentError> findChoiceOf(const std::vector<std::string_view>& names)
{
    FindChoice choice;
    for (const std::string_view name : names) {
        const auto found = findNameOf(name);
        if (!found) {
            const FindNameTexts notes;
            return ArgumentError{say().unknownFindName(quoted(name), labelChoices(), notes.lists())};
        }
        choice.add(*found);
    }
    return choice;
}

// --from and --to, both given, in order.
struct DateRange {
    year_month_day from;
    year_month_day to;
};
std::variant<DateRange, ArgumentError> rangeOf(const FormSpec& form, const Collected& collected)
{
    std::optional<year_month_day> from;
    std::optional<year_month_day> to;
    if (auto error = readDateOption(collected, Option::from, from)) return *error;
    if (auto error = readDateOption(collected, Option::to, to)) return *error;
    if (!from || !to) {
        std::vector<std::string> missing;
        for (const TakenOption& taken : form.options) {
            const OptionSpec& spec = specOf(taken.option);
            if (taken.required && !collected.valueOf(taken.option)) missing.push_back(optionWithValue(shownName(spec), spec));
        }
        return ArgumentError{say().formNeedsOptions(formTitle(form), missing)};
    }
    if (sys_days{*from} > sys_days{*to}) {
        const auto fromText = ::days::isoDateText(*from);
        const auto toText = ::days::isoDateText(*to);
        return ArgumentError{say().rangeBackwards(specOf(Option::from).name, {fromText.data(), fromText.size()},
                                                  specOf(Option::to).name, {toText.data(), toText.size()})};
    }
    return DateRange{*from, *to};
}

std::variant<Request, ArgumentError> daysRequest(const Collected& collected)
{
    DaysRequest request;
    if (auto error = take(formatOf(collected), request.format)) return *error;
    if (auto error = take(encodingOf(collected), request.encoding)) return *error;
    if (auto error = readDateOption(collected, Option::today, request.today)) return *error;
    for (const std::string_view operand : collected.operands) {
        for (const FormSpec& form : formSpecs)
            if (!form.word.empty() && operand == form.word)
                return ArgumentError{say().wordMustComeFirst(quoted(operand))};
        year_month_day date;
        if (auto error = take(dateArgument("", operand), date)) return *error;
        request.dates.push_back(date);
    }
    return request;
}

std::variant<Request, ArgumentError> monthRequest(const Collected& collected)
{
    MonthRequest request;
    if (auto error = take(encodingOf(collected), request.encoding)) return *error;
    if (auto error = readDateOption(collected, Option::today, request.today)) return *error;
    const auto& operands = collected.operands;
    if (operands.empty()) return request;
    const FormSpec& form = specOf(Form::month);
    if (operands.size() != 2)
        return ArgumentError{say().formTakesOperandsOrNone(formTitle(form), form.operands, operands.size())};
    const auto yearNumber = ::days::smallNumberOf(asTyped(operands[0]));
    if (!yearNumber)
        return ArgumentError{say().yearNotOfBuild(rokuyo::firstTableYear, rokuyo::lastTableYear, quoted(operands[0]))};
    const auto monthNumber = ::days::smallNumberOf(asTyped(operands[1]));
    if (!monthNumber || *monthNumber < 1 || *monthNumber > 12)
        return ArgumentError{say().monthNotOfYear(quoted(operands[1]))};
    if (*yearNumber < rokuyo::firstTableYear || *yearNumber > rokuyo::lastTableYear)
        return ArgumentError{yearOutsideTheYearsText(asTyped(operands[0]), *yearNumber)};
    request.month = year{*yearNumber} / month{static_cast<unsigned>(*monthNumber)};
    return request;
}

std::variant<Request, ArgumentError> findRequest(const Collected& collected)
{
    FindRequest request;
    const FormSpec& form = specOf(Form::find);
    if (collected.operands.empty()) {
        const FindNameTexts notes;
        return ArgumentError{say().formNeedsName(formTitle(form), labelChoices(), notes.lists())};
    }
    if (auto error = take(findChoiceOf(collected.operands), request.names)) return *error;
    DateRange range;
    if (auto error = take(rangeOf(form, collected), range)) return *error;
    request.from = range.from;
    request.to = range.to;
    if (auto error = take(formatOf(collected), request.format)) return *error;
    if (auto error = take(encodingOf(collected), request.encoding)) return *error;
    return request;
}

// What the two iCalendar forms share: the kinds (the labels when none is
// given), the labels (every one when none is given) and the output file.
template <typename CalendarRequest>
std::optional<ArgumentError> readCalendarFile(const Collected& collected, CalendarRequest& request)
{
    if (auto error = take(kindSetOf(collected.severalOf(Option::kind)), request.kinds)) return error;
    const auto& labels = collected.severalOf(Option::label);
    if (auto error = take(labelSetOf(labels), request.labels)) return error;
    if (labels.empty()) request.labels.fill(true);
    if (const auto& path = collected.valueOf(Option::output)) {
        if (path->empty())
            return ArgumentError{say().optionNeedsValue(collected.typedNameOf(Option::output), Option::output,
                                                        specOf(Option::output).valueName)};
        request.outputPath = std::string(*path);
    }
    return std::nullopt;
}

std::variant<Request, ArgumentError> icsRequest(const Collected& collected)
{
    IcsRequest request;
    const FormSpec& form = specOf(Form::ics);
    if (!collected.operands.empty())
        return ArgumentError{say().unexpectedArgument(quoted(collected.operands.front()), optionsOfText(form))};
    DateRange range;
    if (auto error = take(rangeOf(form, collected), range)) return *error;
    request.from = range.from;
    request.to = range.to;
    if (auto error = readCalendarFile(collected, request)) return *error;
    return request;
}

std::variant<Request, ArgumentError> feedRequest(const Collected& collected)
{
    FeedRequest request;
    if (!collected.operands.empty())
        return ArgumentError{
            say().unexpectedArgument(quoted(collected.operands.front()), optionsOfText(specOf(Form::feed)))};
    if (auto error = readCalendarFile(collected, request)) return *error;
    if (auto error = readDateOption(collected, Option::today, request.today)) return *error;
    if (const auto& url = collected.valueOf(Option::url)) {
        if (const auto refusal = feedUrlRefusal(*url))
            return ArgumentError{say().notAFeedUrl(collected.typedNameOf(Option::url), quoted(*url), refusal->fault,
                                                   quoted(refusal->culprit))};
        request.url = std::string(*url);
    }
    return request;
}

std::variant<Request, ArgumentError> requestOf(Form form, const Collected& collected)
{
    switch (form) {
    case Form::days: return daysRequest(collected);
    case Form::month: return monthRequest(collected);
    case Form::find: return findRequest(collected);
    case Form::ics: return icsRequest(collected);
    case Form::feed: return feedRequest(collected);
    }
    return ArgumentError{"unknown form"};
}

Request requestOf(Standalone standalone)
{
    switch (standalone) {
    case Standalone::help: return HelpRequest{};
    case Standalone::version: return VersionRequest{};
    case Standalone::describe: return DescribeRequest{};
    }
    return HelpRequest{};
}

// The form that the first argument chooses, else the one without a word.
const FormSpec& formChosenBy(std::span<const std::string> arguments)
{
    if (!arguments.empty())
        for (const FormSpec& form : formSpecs)
            if (!form.word.empty() && arguments.front() == form.word) return form;
    return formSpecs.front();
}

}  // namespace

std::variant<Request, ArgumentError> readArguments(std::span<const std::string> arguments)
{
    // Each stand-alone option wins wherever it is before "--", the first of
    // the table first; given a value ("--help=1") it says it takes none.
    std::span<const std::string> options = arguments;
    for (std::size_t at = 0; at < arguments.size(); ++at)
        if (arguments[at] == endOfOptions) {
            options = arguments.first(at);
            break;
        }
    for (const StandaloneSpec& standalone : standaloneSpecs)
        for (const std::string& argument : options) {
            if (argument == standalone.name || (!standalone.shortName.empty() && argument == standalone.shortName))
                return requestOf(standalone.request);
            if (argument.starts_with(std::string(standalone.name) + "="))
                return ArgumentError{say().optionTakesNoValue(standalone.name)};
        }

    const FormSpec& form = formChosenBy(arguments);
    const std::span<const std::string> rest = form.word.empty() ? arguments : arguments.subspan(1);
    auto collected = collect(form, rest);
    if (auto* error = std::get_if<ArgumentError>(&collected)) return *error;
    return requestOf(form.form, std::get<Collected>(collected));
}

}  // namespace command

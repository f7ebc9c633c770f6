#include "arguments.hpp"

#include <array>
#include <string_view>

#include "calendar_properties.hpp"
#include "days/build_years.hpp"
#include "days/date_text.hpp"
#include "days/small_number.hpp"
#include "forms.hpp"
#include "messages.hpp"
#include "rokuyo/table_years.hpp"

namespace command {

namespace {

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
    return messages::formTakes(formTitle(form), messages::listed(taken, ", ", " and "));
}

const OptionSpec* optionNamed(std::string_view name)
{
    for (const OptionSpec& spec : optionSpecs)
        if (name == spec.name || (!spec.shortName.empty() && name == spec.shortName)) return &spec;
    return nullptr;
}

bool looksLikeOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

std::string quoted(std::string_view text)
{
    std::string quotedText(1, '\'');
    quotedText += text;
    quotedText += '\'';
    return quotedText;
}

// What the options and the other arguments of one form hold.
struct Collected {
    std::vector<std::string_view> operands;
    std::array<std::optional<std::string_view>, optionSpecs.size()> values;
    std::vector<std::string_view> labels;  // of --label, which takes several

    const std::optional<std::string_view>& valueOf(Option option) const
    {
        return values[static_cast<std::size_t>(option)];
    }
};

std::variant<Collected, ArgumentError> collect(const FormSpec& form, std::span<const std::string> arguments)
{
    Collected collected;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (!looksLikeOption(argument)) {
            collected.operands.push_back(argument);
            continue;
        }
        // "--name=value" or "--name value"
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
        const std::string_view name = argument.substr(0, equals);
        const OptionSpec* spec = optionNamed(name);
        if (spec == nullptr) return ArgumentError{messages::unknownOption(quoted(name), optionsOfText(form))};
        if (!takes(form, spec->option))
            return ArgumentError{messages::optionNotForForm(name, formTitle(form), optionsOfText(form))};

        if (spec->option == Option::label) {
            const std::size_t before = collected.labels.size();
            if (equals != std::string_view::npos) collected.labels.push_back(argument.substr(equals + 1));
            while (at + 1 < arguments.size() && !looksLikeOption(arguments[at + 1]))
                collected.labels.push_back(arguments[++at]);
            if (collected.labels.size() == before)
                return ArgumentError{messages::optionNeedsLabel(spec->name, allowedLabelsText)};
            continue;
        }
        std::optional<std::string_view>& value = collected.values[static_cast<std::size_t>(spec->option)];
        if (value) return ArgumentError{messages::optionGivenTwice(name)};
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (at + 1 < arguments.size()) {
            value = arguments[++at];
        } else {
            return ArgumentError{messages::optionNeedsValue(name, spec->valueName)};
        }
    }
    return collected;
}

// A date argument in the build's years; `what` names the option, if any.
std::variant<year_month_day, ArgumentError> dateArgument(std::string_view what, std::string_view text)
{
    const std::string prefix = what.empty() ? "" : std::string(what) + ": ";
    const auto fields = ::days::dateFieldsOf(text, ::days::DateSeparators::dashOrSlash);
    if (!fields) return ArgumentError{prefix + messages::notADate(quoted(text))};
    const auto date = ::days::realDateOf(*fields);
    if (!date) return ArgumentError{prefix + messages::noSuchDay(text)};
    if (!::days::inTableYears(date->year())) return ArgumentError{prefix + outsideTheYearsText(text, fields->year)};
    return *date;
}

// Reads the option's value, if given, as a date into `date`.
std::optional<ArgumentError> readDateOption(const Collected& collected, Option option,
                                            std::optional<year_month_day>& date)
{
    const auto& value = collected.valueOf(option);
    if (!value) return std::nullopt;
    auto read = dateArgument(specOf(option).name, *value);
    if (auto* error = std::get_if<ArgumentError>(&read)) return *error;
    date = std::get<year_month_day>(read);
    return std::nullopt;
}

std::variant<DayFormat, ArgumentError> formatOf(const Collected& collected)
{
    const auto& value = collected.valueOf(Option::format);
    if (!value) return defaultDayFormat;
    if (const auto format = dayFormatNamed(*value)) return *format;
    std::vector<std::string> names;
    for (const FormatSpec& spec : formatSpecs) names.emplace_back(spec.name);
    return ArgumentError{
        messages::valueIsOneOf(specOf(Option::format).name, messages::listed(names, ", ", " or "), quoted(*value))};
}

std::variant<LabelSet, ArgumentError> labelSetOf(const std::vector<std::string_view>& names)
{
    LabelSet labels{};
    for (const std::string_view name : names) {
        const auto index = labelIndexOfName(name);
        if (!index) return ArgumentError{messages::unknownLabel(quoted(name), allowedLabelsText)};
        labels[*index] = true;
    }
    return labels;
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
        std::vector<std::string> required;
        for (const TakenOption& taken : form.options) {
            const OptionSpec& spec = specOf(taken.option);
            if (taken.required) required.push_back(optionWithValue(shownName(spec), spec));
        }
        return ArgumentError{messages::formNeedsOptions(formTitle(form), messages::listed(required, ", ", " and "))};
    }
    if (sys_days{*from} > sys_days{*to}) {
        const auto fromText = ::days::isoDateText(*from);
        const auto toText = ::days::isoDateText(*to);
        return ArgumentError{messages::rangeBackwards(specOf(Option::from).name, {fromText.data(), fromText.size()},
                                                      specOf(Option::to).name, {toText.data(), toText.size()})};
    }
    return DateRange{*from, *to};
}

std::variant<Request, ArgumentError> daysRequest(const Collected& collected)
{
    DaysRequest request;
    const auto format = formatOf(collected);
    if (const auto* error = std::get_if<ArgumentError>(&format)) return *error;
    request.format = std::get<DayFormat>(format);
    if (auto error = readDateOption(collected, Option::today, request.today)) return *error;
    for (const std::string_view operand : collected.operands) {
        for (const FormSpec& form : formSpecs)
            if (!form.word.empty() && operand == form.word)
                return ArgumentError{messages::wordMustComeFirst(quoted(operand))};
        auto date = dateArgument("", operand);
        if (auto* error = std::get_if<ArgumentError>(&date)) return *error;
        request.dates.push_back(std::get<year_month_day>(date));
    }
    return request;
}

std::variant<Request, ArgumentError> monthRequest(const Collected& collected)
{
    MonthRequest request;
    if (auto error = readDateOption(collected, Option::today, request.today)) return *error;
    const auto& operands = collected.operands;
    if (operands.empty()) return request;
    const FormSpec& form = specOf(Form::month);
    if (operands.size() != 2)
        return ArgumentError{messages::formTakesOperandsOrNone(formTitle(form), form.operands, operands.size())};
    const auto yearNumber = ::days::smallNumberOf(operands[0]);
    if (!yearNumber)
        return ArgumentError{messages::yearNotOfBuild(rokuyo::firstTableYear, rokuyo::lastTableYear, quoted(operands[0]))};
    const auto monthNumber = ::days::smallNumberOf(operands[1]);
    if (!monthNumber || *monthNumber < 1 || *monthNumber > 12)
        return ArgumentError{messages::monthNotOfYear(quoted(operands[1]))};
    if (*yearNumber < rokuyo::firstTableYear || *yearNumber > rokuyo::lastTableYear)
        return ArgumentError{outsideTheYearsText(operands[0], *yearNumber)};
    request.month = year{*yearNumber} / month{static_cast<unsigned>(*monthNumber)};
    return request;
}

std::variant<Request, ArgumentError> findRequest(const Collected& collected)
{
    FindRequest request;
    const FormSpec& form = specOf(Form::find);
    if (collected.operands.empty())
        return ArgumentError{messages::formNeedsLabel(formTitle(form), allowedLabelsText)};
    const auto labels = labelSetOf(collected.operands);
    if (const auto* error = std::get_if<ArgumentError>(&labels)) return *error;
    request.labels = std::get<LabelSet>(labels);
    const auto range = rangeOf(form, collected);
    if (const auto* error = std::get_if<ArgumentError>(&range)) return *error;
    request.from = std::get<DateRange>(range).from;
    request.to = std::get<DateRange>(range).to;
    const auto format = formatOf(collected);
    if (const auto* error = std::get_if<ArgumentError>(&format)) return *error;
    request.format = std::get<DayFormat>(format);
    return request;
}

// What the two iCalendar forms share: the labels (every one when none is
// given) and the output file.
template <typename CalendarRequest>
std::optional<ArgumentError> readCalendarFile(const Collected& collected, CalendarRequest& request)
{
    const auto labels = labelSetOf(collected.labels);
    if (const auto* error = std::get_if<ArgumentError>(&labels)) return *error;
    request.labels = std::get<LabelSet>(labels);
    if (collected.labels.empty()) request.labels.fill(true);
    if (const auto& path = collected.valueOf(Option::output)) {
        if (path->empty()) return ArgumentError{messages::optionNeedsFileName(shownName(specOf(Option::output)))};
        request.outputPath = std::string(*path);
    }
    return std::nullopt;
}

std::variant<Request, ArgumentError> icsRequest(const Collected& collected)
{
    IcsRequest request;
    const FormSpec& form = specOf(Form::ics);
    if (!collected.operands.empty())
        return ArgumentError{messages::unexpectedArgument(quoted(collected.operands.front()), optionsOfText(form))};
    const auto range = rangeOf(form, collected);
    if (const auto* error = std::get_if<ArgumentError>(&range)) return *error;
    request.from = std::get<DateRange>(range).from;
    request.to = std::get<DateRange>(range).to;
    if (auto error = readCalendarFile(collected, request)) return *error;
    return request;
}

std::variant<Request, ArgumentError> feedRequest(const Collected& collected)
{
    FeedRequest request;
    if (!collected.operands.empty())
        return ArgumentError{
            messages::unexpectedArgument(quoted(collected.operands.front()), optionsOfText(specOf(Form::feed)))};
    if (auto error = readCalendarFile(collected, request)) return *error;
    if (auto error = readDateOption(collected, Option::today, request.today)) return *error;
    if (const auto& url = collected.valueOf(Option::url)) {
        if (!isFeedUrl(*url)) return ArgumentError{messages::notAFeedUrl(specOf(Option::url).name, quoted(*url))};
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

std::string outsideTheYearsText(std::string_view what, int year)
{
    std::string text =
        messages::outsideTheYears(what, year < rokuyo::firstTableYear, rokuyo::firstTableYear, rokuyo::lastTableYear);
    if (::days::extendedBuildCovers(year))
        text += messages::extendedBuildCovers(rokuyo::extendedBuildFirstYear, rokuyo::extendedBuildLastYear);
    return text;
}

std::variant<Request, ArgumentError> readArguments(std::span<const std::string> arguments)
{
    // Each stand-alone option wins wherever it is, the first of the table first.
    for (const StandaloneSpec& standalone : standaloneSpecs)
        for (const std::string& argument : arguments)
            if (argument == standalone.name || (!standalone.shortName.empty() && argument == standalone.shortName))
                return requestOf(standalone.request);

    const FormSpec& form = formChosenBy(arguments);
    const std::span<const std::string> rest = form.word.empty() ? arguments : arguments.subspan(1);
    auto collected = collect(form, rest);
    if (auto* error = std::get_if<ArgumentError>(&collected)) return *error;
    return requestOf(form.form, std::get<Collected>(collected));
}

}  // namespace command

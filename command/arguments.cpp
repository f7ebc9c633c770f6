#include "arguments.hpp"

#include <array>
#include <string_view>

#include "days/build_years.hpp"
#include "days/date_text.hpp"
#include "days/small_number.hpp"
#include "rokuyo/table_years.hpp"

namespace command {

namespace {

using namespace std::chrono;

enum class Form : std::size_t { days, month, find, calendar };
constexpr std::size_t formCount = 4;

constexpr std::array<std::string_view, formCount> formNames{"rokuyo [DATE...]", "rokuyo month", "rokuyo find",
                                                            "rokuyo ics"};

enum class Option : std::size_t { from, to, label, output, format, today };
constexpr std::size_t optionCount = 6;

struct OptionSpec {
    Option option;
    std::string_view name;       // the long name
    std::string_view shortName;  // or empty
    std::string_view valueName;
    std::array<bool, formCount> forms;  // by Form
};

// Every option once; each form takes those marked for it.
constexpr std::array<OptionSpec, optionCount> optionSpecs{{
    {Option::from, "--from", "", "DATE", {false, false, true, true}},
    {Option::to, "--to", "", "DATE", {false, false, true, true}},
    {Option::label, "--label", "", "LABEL...", {false, false, false, true}},
    {Option::output, "--output", "-o", "FILE", {false, false, false, true}},
    {Option::format, "--format", "", "FORMAT", {true, false, true, false}},
    {Option::today, "--today", "", "DATE", {true, true, false, false}},
}};

constexpr bool specsInOptionOrder()
{
    for (std::size_t index = 0; index < optionSpecs.size(); ++index)
        if (static_cast<std::size_t>(optionSpecs[index].option) != index) return false;
    return true;
}
static_assert(specsInOptionOrder(), "optionSpecs[n] describes Option n");

std::size_t indexOf(Form form) { return static_cast<std::size_t>(form); }
std::size_t indexOf(Option option) { return static_cast<std::size_t>(option); }

// "rokuyo find takes --from DATE, --to DATE and --format FORMAT"
std::string optionsOfText(Form form)
{
    std::vector<std::string> taken;
    for (const OptionSpec& spec : optionSpecs) {
        if (!spec.forms[indexOf(form)]) continue;
        std::string text(spec.shortName.empty() ? spec.name : spec.shortName);
        text += ' ';
        text += spec.valueName;
        taken.push_back(text);
    }
    std::string text(formNames[indexOf(form)]);
    if (taken.empty()) return text + " takes no option";
    text += " takes ";
    for (std::size_t index = 0; index < taken.size(); ++index) {
        if (index > 0) text += index + 1 == taken.size() ? " and " : ", ";
        text += taken[index];
    }
    return text;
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
    std::array<std::optional<std::string_view>, optionCount> values;
    std::vector<std::string_view> labels;  // of --label
};

std::variant<Collected, ArgumentError> collect(Form form, std::span<const std::string> arguments)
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
        if (spec == nullptr) return ArgumentError{"unknown option " + quoted(name) + ": " + optionsOfText(form)};
        if (!spec->forms[indexOf(form)])
            return ArgumentError{std::string(name) + " is not for " + std::string(formNames[indexOf(form)]) + ": " +
                                 optionsOfText(form)};

        if (spec->option == Option::label) {
            const std::size_t before = collected.labels.size();
            if (equals != std::string_view::npos) collected.labels.push_back(argument.substr(equals + 1));
            while (at + 1 < arguments.size() && !looksLikeOption(arguments[at + 1]))
                collected.labels.push_back(arguments[++at]);
            if (collected.labels.size() == before)
                return ArgumentError{"--label needs at least one LABEL: " + std::string(allowedLabelsText)};
            continue;
        }
        std::optional<std::string_view>& value = collected.values[indexOf(spec->option)];
        if (value) return ArgumentError{std::string(name) + " is given twice"};
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (at + 1 < arguments.size()) {
            value = arguments[++at];
        } else {
            return ArgumentError{std::string(name) + " needs a value: " + std::string(spec->valueName)};
        }
    }
    return collected;
}

// A date argument in the build's years; `what` names the option, if any.
std::variant<year_month_day, ArgumentError> dateArgument(std::string_view what, std::string_view text)
{
    const std::string prefix = what.empty() ? "" : std::string(what) + ": ";
    const auto fields = ::days::dateFieldsOf(text, ::days::DateSeparators::dashOrSlash);
    if (!fields) return ArgumentError{prefix + "not a date: " + quoted(text) + " (dates are YYYY-MM-DD or YYYY/MM/DD)"};
    const auto date = ::days::realDateOf(*fields);
    if (!date) return ArgumentError{prefix + "no such day: " + std::string(text)};
    if (!::days::inTableYears(date->year()))
        return ArgumentError{prefix + ::days::outsideTheYearsText(text, fields->year)};
    return *date;
}

// Reads the option's value, if given, as a date into `date`.
std::optional<ArgumentError> readDateOption(const Collected& collected, Option option,
                                            std::optional<year_month_day>& date)
{
    const auto& value = collected.values[indexOf(option)];
    if (!value) return std::nullopt;
    auto read = dateArgument(optionSpecs[indexOf(option)].name, *value);
    if (auto* error = std::get_if<ArgumentError>(&read)) return *error;
    date = std::get<year_month_day>(read);
    return std::nullopt;
}

std::variant<DayFormat, ArgumentError> formatOf(const Collected& collected)
{
    const auto& value = collected.values[indexOf(Option::format)];
    if (!value || *value == "text") return DayFormat::text;
    if (*value == "tsv") return DayFormat::tsv;
    if (*value == "json") return DayFormat::json;
    return ArgumentError{"--format must be text, tsv or json, got " + quoted(*value)};
}

std::variant<LabelSet, ArgumentError> labelSetOf(const std::vector<std::string_view>& names)
{
    LabelSet labels{};
    for (const std::string_view name : names) {
        const auto index = labelIndexOfName(name);
        if (!index) return ArgumentError{"unknown label " + quoted(name) + ": a label is one of " +
                                         std::string(allowedLabelsText)};
        labels[*index] = true;
    }
    return labels;
}

// --from and --to, both given, in order.
struct DateRange {
    year_month_day from;
    year_month_day to;
};
std::variant<DateRange, ArgumentError> rangeOf(Form form, const Collected& collected)
{
    std::optional<year_month_day> from;
    std::optional<year_month_day> to;
    if (auto error = readDateOption(collected, Option::from, from)) return *error;
    if (auto error = readDateOption(collected, Option::to, to)) return *error;
    if (!from || !to)
        return ArgumentError{std::string(formNames[indexOf(form)]) + " needs --from DATE and --to DATE"};
    if (sys_days{*from} > sys_days{*to})
        return ArgumentError{"--from " + std::string(::days::isoDateText(*from).data(), 10) + " lies after --to " +
                             std::string(::days::isoDateText(*to).data(), 10)};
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
        if (operand == "month" || operand == "find" || operand == "ics")
            return ArgumentError{quoted(operand) + " must come first, before every other argument"};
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
    if (operands.size() != 2)
        return ArgumentError{"rokuyo month takes YEAR MONTH or neither, got " + std::to_string(operands.size()) +
                             (operands.size() == 1 ? " value" : " values")};
    const auto yearNumber = ::days::smallNumberOf(operands[0]);
    if (!yearNumber)
        return ArgumentError{"YEAR must be a year of this build, " + std::to_string(rokuyo::firstTableYear) + " to " +
                             std::to_string(rokuyo::lastTableYear) + ", got " + quoted(operands[0])};
    const auto monthNumber = ::days::smallNumberOf(operands[1]);
    if (!monthNumber || *monthNumber < 1 || *monthNumber > 12)
        return ArgumentError{"MONTH must be 1 to 12, got " + quoted(operands[1])};
    if (*yearNumber < rokuyo::firstTableYear || *yearNumber > rokuyo::lastTableYear)
        return ArgumentError{::days::outsideTheYearsText(operands[0], *yearNumber)};
    request.month = year{*yearNumber} / month{static_cast<unsigned>(*monthNumber)};
    return request;
}

std::variant<Request, ArgumentError> findRequest(const Collected& collected)
{
    FindRequest request;
    if (collected.operands.empty())
        return ArgumentError{"rokuyo find needs at least one LABEL: " + std::string(allowedLabelsText)};
    const auto labels = labelSetOf(collected.operands);
    if (const auto* error = std::get_if<ArgumentError>(&labels)) return *error;
    request.labels = std::get<LabelSet>(labels);
    const auto range = rangeOf(Form::find, collected);
    if (const auto* error = std::get_if<ArgumentError>(&range)) return *error;
    request.from = std::get<DateRange>(range).from;
    request.to = std::get<DateRange>(range).to;
    const auto format = formatOf(collected);
    if (const auto* error = std::get_if<ArgumentError>(&format)) return *error;
    request.format = std::get<DayFormat>(format);
    return request;
}

std::variant<Request, ArgumentError> calendarRequest(const Collected& collected)
{
    CalendarRequest request;
    if (!collected.operands.empty())
        return ArgumentError{"unexpected argument " + quoted(collected.operands.front()) + ": " +
                             optionsOfText(Form::calendar)};
    const auto range = rangeOf(Form::calendar, collected);
    if (const auto* error = std::get_if<ArgumentError>(&range)) return *error;
    request.from = std::get<DateRange>(range).from;
    request.to = std::get<DateRange>(range).to;
    const auto labels = labelSetOf(collected.labels);
    if (const auto* error = std::get_if<ArgumentError>(&labels)) return *error;
    request.labels = std::get<LabelSet>(labels);
    if (collected.labels.empty()) request.labels.fill(true);
    if (const auto& path = collected.values[indexOf(Option::output)]) {
        if (path->empty()) return ArgumentError{"-o needs a file name"};
        request.outputPath = std::string(*path);
    }
    return request;
}

}  // namespace

std::variant<Request, ArgumentError> readArguments(std::span<const std::string> arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h") return HelpRequest{};
    for (const std::string& argument : arguments)
        if (argument == "--version") return VersionRequest{};

    Form form = Form::days;
    std::span<const std::string> rest = arguments;
    if (!arguments.empty()) {
        const std::string& first = arguments.front();
        if (first == "month") form = Form::month;
        else if (first == "find") form = Form::find;
        else if (first == "ics") form = Form::calendar;
        if (form != Form::days) rest = arguments.subspan(1);
    }
    auto collected = collect(form, rest);
    if (auto* error = std::get_if<ArgumentError>(&collected)) return *error;
    const Collected& read = std::get<Collected>(collected);
    switch (form) {
    case Form::days: return daysRequest(read);
    case Form::month: return monthRequest(read);
    case Form::find: return findRequest(read);
    case Form::calendar: return calendarRequest(read);
    }
    return ArgumentError{"unknown form"};
}

}  // namespace command

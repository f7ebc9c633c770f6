#include "run.hpp"

#include "arguments.hpp"
#include "command/release.hpp"
#include "days/build_years.hpp"
#include "days/date_text.hpp"
#include "day_calendar.hpp"
#include "day_lines.hpp"
#include "month_grid.hpp"
#include "rokuyo/table_years.hpp"

namespace command {

namespace {

using namespace std::chrono;

// The labels three to a line, under the option texts.
std::string labelLines()
{
    std::string lines;
    for (std::size_t index = 0; index < LabelNames.size(); ++index) {
        lines += index % 3 == 0 ? "                   " : ", ";
        lines += LabelNames[index].kanji;
        lines += ' ';
        lines += LabelNames[index].romaji;
        if (index % 3 == 2 || index + 1 == LabelNames.size()) lines += '\n';
    }
    return lines;
}

std::string helpText()
{
    const std::string first = std::to_string(rokuyo::firstTableYear);
    const std::string last = std::to_string(rokuyo::lastTableYear);
    return "usage: rokuyo [DATE...] [--format FORMAT] [--today DATE]\n"
           "       rokuyo month [YEAR MONTH] [--today DATE]\n"
           "       rokuyo find LABEL... --from DATE --to DATE [--format FORMAT]\n"
           "       rokuyo ics --from DATE --to DATE [--label LABEL...] [-o FILE]\n"
           "       rokuyo --help | --version\n"
           "\n"
           "The rokuyo (六曜) of the days of " + first + "-01-01 to " + last + "-12-31, with their\n"
           "dates in the Japanese lunisolar calendar (旧暦).\n"
           "\n"
           "  DATE...          one line for each date: the date, its label and its lunar\n"
           "                   date (2033-12-22 大安 旧暦閏11月1日); today by the local clock\n"
           "                   when no date is given. A DATE is YYYY-MM-DD or YYYY/MM/DD.\n"
           "  month            the month YEAR MONTH as a grid with the labels, Sunday\n"
           "                   first; without them the current month\n"
           "  find             the days from --from to --to that have one of the LABELs\n"
           "  ics              an iCalendar file (RFC 5545) with one all-day event a day\n"
           "                   from --from to --to: its summary the label, its\n"
           "                   description the lunar date and whether the label rests on\n"
           "                   a prediction; for calendar applications to import\n"
           "\n"
           "  LABEL            in kanji or romaji (any case):\n" + labelLines() +
           "  --format FORMAT  text (the default); tsv: date, label, romaji, lunar month,\n"
           "                   leap 0/1, lunar day; or json\n"
           "  --today DATE     the day taken as today\n"
           "  --from DATE, --to DATE\n"
           "                   the first and the last day, both included\n"
           "  --label LABEL... only the days with one of these labels\n"
           "  -o FILE, --output FILE\n"
           "                   write the file there instead of to standard output; FILE\n"
           "                   is replaced only by a whole file\n"
           "  --help, --version\n"
           "\n"
           "Exit status: 0 on success; 1 when the output cannot be written, or today lies\n"
           "outside the years of this build; 2 for a bad argument.\n";
}

std::string versionText()
{
    return std::string("rokuyo (") + release::projectName + ") " + release::version + "\nmonth-start table: " +
           std::to_string(rokuyo::firstTableYear) + " to " + std::to_string(rokuyo::lastTableYear) + "\n";
}

Outcome failure(int status, const std::string& message)
{
    Outcome outcome;
    outcome.status = status;
    outcome.standardError = "rokuyo: " + message + "\n";
    if (status == exitBadArgument) outcome.standardError += "Try 'rokuyo --help'.\n";
    return outcome;
}

Outcome printed(std::string text)
{
    Outcome outcome;
    outcome.standardOutput = std::move(text);
    return outcome;
}

// Today from --today, else by the local clock, which may lie outside the
// build's years: then nothing but a note naming them.
std::optional<year_month_day> todayOf(const std::optional<year_month_day>& given, year_month_day localToday,
                                      Outcome& outside)
{
    if (given) return given;
    if (::days::inTableYears(localToday.year())) return localToday;
    const std::string today(::days::isoDateText(localToday).data(), 10);
    outside = failure(exitFailure, ::days::outsideTheYearsText("today, " + today + ",", int{localToday.year()}));
    return std::nullopt;
}

Outcome run(const HelpRequest&, year_month_day) { return printed(helpText()); }
Outcome run(const VersionRequest&, year_month_day) { return printed(versionText()); }

Outcome run(const DaysRequest& request, year_month_day localToday)
{
    std::vector<year_month_day> dates = request.dates;
    if (dates.empty()) {
        Outcome outside;
        const auto today = todayOf(request.today, localToday, outside);
        if (!today) return outside;
        dates.push_back(*today);
    }
    std::string text;
    DayListWriter writer(request.format, text);
    for (const year_month_day date : dates)
        if (const auto label = dayLabelOf(date)) writer.add(*label);
    writer.finish();
    return printed(std::move(text));
}

Outcome run(const MonthRequest& request, year_month_day localToday)
{
    if (request.month) return printed(monthGrid(*request.month));
    Outcome outside;
    const auto today = todayOf(request.today, localToday, outside);
    if (!today) return outside;
    return printed(monthGrid(today->year() / today->month()));
}

Outcome run(const FindRequest& request, year_month_day)
{
    std::string text;
    DayListWriter writer(request.format, text);
    for (sys_days day = request.from; day <= sys_days{request.to}; day += std::chrono::days{1}) {
        const auto label = dayLabelOf(year_month_day{day});
        if (label && request.labels[label->label]) writer.add(*label);
    }
    writer.finish();
    return printed(std::move(text));
}

Outcome run(const CalendarRequest& request, year_month_day)
{
    std::string calendar = dayCalendar(request.from, request.to, request.labels);
    if (!request.outputPath) return printed(std::move(calendar));
    Outcome outcome;
    outcome.file = FileOutput{*request.outputPath, std::move(calendar)};
    return outcome;
}

}  // namespace

Outcome runCommand(std::span<const std::string> arguments, year_month_day localToday)
{
    const auto read = readArguments(arguments);
    if (const auto* error = std::get_if<ArgumentError>(&read)) return failure(exitBadArgument, error->message);
    return std::visit([&](const auto& request) { return run(request, localToday); }, std::get<Request>(read));
}

}  // namespace command

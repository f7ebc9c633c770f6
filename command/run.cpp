#include "run.hpp"

#include "arguments.hpp"
#include "command/release.hpp"
#include "dates.hpp"
#include "day_calendar.hpp"
#include "day_lines.hpp"
#include "month_grid.hpp"
#include "rokuyo/table_years.hpp"

namespace command {

namespace {

using namespace std::chrono;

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
           "  LABEL            one of the six labels, in any of these spellings: romaji\n"
           "                   of any case, with or without macrons, in full-width\n"
           "                   letters too; kana in hiragana or katakana:\n" +
           labelSpellingLines(19) +
           "  --format FORMAT  text (the default); tsv: date, label, romaji, lunar month,\n"
           "                   leap 0/1, lunar day; or json\n"
           "  --today DATE     the day taken as today\n"
           "  --encoding ENCODING\n"
           "                   of rokuyo.exe's text and TSV in a file or a pipe: console\n"
           "                   (the default), the console's code page (932 on Japanese\n"
           "                   Windows) where it holds them, else UTF-8; or utf-8.\n"
           "                   JSON and iCalendar are UTF-8, and so is all output of\n"
           "                   the command on other systems\n"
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

// As GNU programs print it: the version, the copyright and the licence,
// then the table's years.
std::string versionText()
{
    return std::string("rokuyo (") + release::projectName + ") " + release::version + "\n" +
           "Copyright (C) " + release::copyright + ".\n"
           "License MIT: the MIT License <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n"
           "\n"
           "month-start table: " +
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

Outcome printed(std::string text, TextEncoding encoding = TextEncoding::consoleCodePage)
{
    Outcome outcome;
    outcome.standardOutput = std::move(text);
    outcome.standardOutputEncoding = encoding;
    return outcome;
}

// JSON is UTF-8 whatever the code page, as its format says.
TextEncoding encodingOf(DayFormat format, TextEncoding asked)
{
    return format == DayFormat::json ? TextEncoding::utf8 : asked;
}

// Today from --today, else by the local clock, which may lie outside the
// build's years: then nothing but a note naming them.
std::optional<year_month_day> todayOf(const std::optional<year_month_day>& given, year_month_day localToday,
                                      Outcome& outside)
{
    if (given) return given;
    if (inTableYears(localToday)) return localToday;
    outside = failure(exitFailure, outsideTheYearsText("today, " + std::string(isoDateText(localToday).data(), 10) + ",",
                                                       int{localToday.year()}));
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
    return printed(std::move(text), encodingOf(request.format, request.encoding));
}

Outcome run(const MonthRequest& request, year_month_day localToday)
{
    if (request.month) return printed(monthGrid(*request.month), request.encoding);
    Outcome outside;
    const auto today = todayOf(request.today, localToday, outside);
    if (!today) return outside;
    return printed(monthGrid(today->year() / today->month()), request.encoding);
}

Outcome run(const FindRequest& request, year_month_day)
{
    std::string text;
    DayListWriter writer(request.format, text);
    for (sys_days day = request.from; day <= sys_days{request.to}; day += days{1}) {
        const auto label = dayLabelOf(year_month_day{day});
        if (label && request.labels[label->label]) writer.add(*label);
    }
    writer.finish();
    return printed(std::move(text), encodingOf(request.format, request.encoding));
}

Outcome run(const CalendarRequest& request, year_month_day)
{
    std::string calendar = dayCalendar(request.from, request.to, request.labels);
    if (!request.outputPath) return printed(std::move(calendar), TextEncoding::utf8);  // as iCalendar says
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

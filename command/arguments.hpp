#pragma once
// The command line, read into what it asks for or into the reason it is
// wrong.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "label_names.hpp"
#include "list_formats.hpp"

namespace command {

struct HelpRequest {};
struct VersionRequest {};

// What each form (forms.hpp) asks for.
struct DaysRequest {
    std::vector<std::chrono::year_month_day> dates;  // none: today
    std::optional<std::chrono::year_month_day> today;
    DayFormat format = defaultDayFormat;
};

struct MonthRequest {
    std::optional<std::chrono::year_month> month;  // none: today's
    std::optional<std::chrono::year_month_day> today;
};

struct FindRequest {
    LabelSet labels{};
    std::chrono::year_month_day from;
    std::chrono::year_month_day to;
    DayFormat format = defaultDayFormat;
};

struct IcsRequest {
    std::chrono::year_month_day from;
    std::chrono::year_month_day to;
    LabelSet labels{};  // every label when none is given
    std::optional<std::string> outputPath;
};

// The iCalendar file of the days around today, to subscribe to.
struct FeedRequest {
    std::optional<std::string> url;  // the feed's own address
    std::optional<std::chrono::year_month_day> today;
    LabelSet labels{};  // every label when none is given
    std::optional<std::string> outputPath;
};

using Request =
    std::variant<HelpRequest, VersionRequest, DaysRequest, MonthRequest, FindRequest, IcsRequest, FeedRequest>;

// What is wrong, naming the argument and what it may be.
struct ArgumentError {
    std::string message;
};

// Reads the arguments after the program's name (UTF-8). Every date must
// lie in the years of this build's table.
std::variant<Request, ArgumentError> readArguments(std::span<const std::string> arguments);

// Where a day outside the build's years lies: "2101-01-01 lies after the
// years of this build, 1900 to 2100", naming the extended build when it
// covers the day.
std::string outsideTheYearsText(std::string_view what, int year);

}  // namespace command

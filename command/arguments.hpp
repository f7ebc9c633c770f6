#pragma once
// The command line, read into what it asks for or into the reason it is
// wrong.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "day_lines.hpp"
#include "label_names.hpp"

namespace command {

struct HelpRequest {};
struct VersionRequest {};

// rokuyo [DATE...] [--format F] [--today DATE]
struct DaysRequest {
    std::vector<std::chrono::year_month_day> dates;  // none: today
    std::optional<std::chrono::year_month_day> today;
    DayFormat format = DayFormat::text;
};

// rokuyo month [YEAR MONTH] [--today DATE]
struct MonthRequest {
    std::optional<std::chrono::year_month> month;  // none: today's
    std::optional<std::chrono::year_month_day> today;
};

// rokuyo find LABEL... --from DATE --to DATE [--format F]
struct FindRequest {
    LabelSet labels{};
    std::chrono::year_month_day from;
    std::chrono::year_month_day to;
    DayFormat format = DayFormat::text;
};

// rokuyo ics --from DATE --to DATE [--label LABEL...] [-o FILE]
struct CalendarRequest {
    std::chrono::year_month_day from;
    std::chrono::year_month_day to;
    LabelSet labels{};  // every label when none is given
    std::optional<std::string> outputPath;
};

using Request = std::variant<HelpRequest, VersionRequest, DaysRequest, MonthRequest, FindRequest, CalendarRequest>;

// What is wrong, naming the argument and what it may be.
struct ArgumentError {
    std::string message;
};

// Reads the arguments after the program's name (UTF-8). Every date must
// lie in the years of this build's table.
std::variant<Request, ArgumentError> readArguments(std::span<const std::string> arguments);

}  // namespace command

#pragma once
// An argument as the command reads it, forgiving the ways people type it:
// full-width digits, hyphens and slashes (２０３３／１／５) as ASCII, the
// spaces around it dropped (an ideographic space too, which no one sees),
// and a date's month and day of one digit (2033-1-5) as two.

#include <string>
#include <string_view>

namespace command {

// The text with full-width digits, "－" and "／" as ASCII and the spaces
// around it, ASCII and ideographic, dropped.
std::string asTyped(std::string_view text);

// A date as "YYYY-MM-DD" or "YYYY/MM/DD" takes it: asTyped, and a month or
// day of one digit given its leading zero. Any other text as asTyped
// leaves it.
std::string dateAsTyped(std::string_view text);

}  // namespace command

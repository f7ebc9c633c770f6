#pragma once
// The years of this build's table: whether a day lies in them, and what
// the command and the hosts say of a day or a month outside them.

#include <chrono>
#include <string>
#include <string_view>

namespace days {

// Whether a year lies in the years of this build's table.
bool inTableYears(std::chrono::year year);

// "the years of this build, 1900 to 2020"
std::string yearsOfThisBuildText();

// Where a day outside the build's years lies: "2101-01-01 lies after the
// years of this build, 1900 to 2100", naming the extended build when it
// covers the day.
std::string outsideTheYearsText(std::string_view what, int year);

// Why a month shows no day names: it lies before or after the build's
// years, or the plug-in gave none inside them (Kelmora.dll not bound).
std::string whyNoNames(std::chrono::year_month shown);

}  // namespace days

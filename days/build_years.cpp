#include "build_years.hpp"

#include "rokuyo/table_years.hpp"
#include "rokuyo/tables/extended.hpp"

namespace days {

bool inTableYears(std::chrono::year year)
{
    return int{year} >= rokuyo::firstTableYear && int{year} <= rokuyo::lastTableYear;
}

std::string yearsOfThisBuildText()
{
    return "the years of this build, " + std::to_string(rokuyo::firstTableYear) + " to " +
           std::to_string(rokuyo::lastTableYear);
}

std::string outsideTheYearsText(std::string_view what, int year)
{
    std::string text(what);
    text += year < rokuyo::firstTableYear ? " lies before " : " lies after ";
    text += yearsOfThisBuildText();
    const bool extendedCovers = year >= rokuyo::ExtendedFirstYear && year <= rokuyo::ExtendedLastYear;
    if (rokuyo::lastTableYear < rokuyo::ExtendedLastYear && extendedCovers)
        text += "; the extended build of rokuyo names the days of " + std::to_string(rokuyo::ExtendedFirstYear) +
                " to " + std::to_string(rokuyo::ExtendedLastYear);
    return text;
}

std::string whyNoNames(std::chrono::year_month shown)
{
    const int year = int{shown.year()};
    const std::string first = std::to_string(rokuyo::firstTableYear);
    const std::string last = std::to_string(rokuyo::lastTableYear);
    const std::string range = "this build names the days of " + first + "-01-01 to " + last + "-12-31.";
    if (year < rokuyo::firstTableYear) return "No day names for months before " + first + ": " + range;
    if (year > rokuyo::lastTableYear) return "No day names for months after " + last + ": " + range;
    return "No day names for this month: the plug-in gave none.";
}

}  // namespace days

#include "resolution.hpp"

#include <algorithm>
#include <cstring>

#include "days_before_month.hpp"
#include "strict_integer.hpp"
#include "support/decimal_digits.hpp"
#include "year_months.hpp"

namespace rokuyo {

namespace {

struct DateFields {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

// The usual date text: four digits, one byte, two digits, one byte, two
// digits. Read in order, so that nothing past the text's NUL is read. The
// strict conversion gives the same numbers for it.
std::optional<DateFields> usualDateFields(const char* text)
{
    if (text == nullptr) return std::nullopt;
    unsigned digits[10] = {};
    for (std::size_t at = 0; at < 10; ++at) {
        const bool separator = at == 4 || at == 7;
        digits[at] = support::decimalDigitValue(text[at]);
        if (separator ? text[at] == '\0' : digits[at] > 9) return std::nullopt;
    }
    return DateFields{
        static_cast<std::int32_t>(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]),
        static_cast<std::int32_t>(digits[5] * 10 + digits[6]),
        static_cast<std::int32_t>(digits[8] * 10 + digits[9]),
    };
}

// The field of `text` at zero-based `offset`, shortened where the text ends.
std::string_view field(std::string_view text, std::size_t offset, std::size_t length)
{
    if (offset >= text.size()) return {};
    return {text.data() + offset, std::min(length, text.size() - offset)};
}

// Every other text, by the strict conversion; the first field that is no
// number ends it.
std::optional<DateFields> strictDateFields(std::string_view text)
{
    const auto year = parseStrictInteger(field(text, 0, 4));
    if (!year) return std::nullopt;
    const auto month = parseStrictInteger(field(text, 5, 2));
    if (!month) return std::nullopt;
    const auto day = parseStrictInteger(field(text, 8, 2));
    if (!day) return std::nullopt;
    return DateFields{*year, *month, *day};
}

// The label bytes in a form that one load reads.
constexpr auto labelBytes = [] {
    std::array<std::array<char, 4>, RokuyoLabels.size()> bytes{};
    for (std::size_t label = 0; label < bytes.size(); ++label)
        for (std::size_t at = 0; at < 4; ++at) bytes[label][at] = RokuyoLabels[label][at];
    return bytes;
}();

// The label answer written into `answer`; false, with nothing written, for a
// lunar date that the answer's two-digit fields cannot hold.
bool writeLabelAnswer(const LunarDate& date, char* answer)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 99) return false;
    std::memcpy(answer, labelBytes[rokuyoLabelIndex(date)].data(), 4);
    answer[4] = ',';
    answer[5] = date.leap ? '*' : ' ';
    support::writeTwoDigits(&answer[6], static_cast<unsigned>(date.month));
    answer[8] = '/';
    support::writeTwoDigits(&answer[9], static_cast<unsigned>(date.day));
    answer[11] = '\0';
    return true;
}

// The lunar date of a day by the months of its year: the last month begun
// on or before it. Inlined into both callers. The arithmetic is checked
// for overflow with the compiler's builtins, which cost a flag test each.
// Every year's first month begins on day 1 or before, so a day from 1 on
// always lies in one of its months.
inline std::optional<LunarDate> lunarDateOf(std::int32_t year, std::int32_t month, std::int32_t day)
{
    const YearMonths* months = yearMonths(year);
    if (months == nullptr || month < 1 || month > 12 || day < 1) return std::nullopt;
    const DaysBeforeMonth& daysBefore = months->leapYear ? leapYearDaysBefore : commonYearDaysBefore;
    std::int32_t target = 0;  // [1, 434] for a day field up to 99
    if (__builtin_add_overflow(daysBefore[static_cast<std::size_t>(month)], day, &target)) return std::nullopt;

    const std::size_t index = months->monthOfDay(target);
    std::int32_t elapsed = 0;
    std::int32_t lunarDay = 0;
    if (__builtin_sub_overflow(target, months->firstDays[index], &elapsed) ||
        __builtin_add_overflow(elapsed, 1, &lunarDay))
        return std::nullopt;
    return LunarDate{months->lunarMonths[index], lunarDay, months->leapMonths[index]};
}

}  // namespace

std::optional<LunarDate> resolveLunarDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return lunarDateOf(year, month, day);
}

void writeAnswer(const char* dateText, char* answer)
{
    auto fields = usualDateFields(dateText);
    if (!fields) [[unlikely]]
        fields = strictDateFields(dateTextPrefix(dateText));
    const auto date = fields ? lunarDateOf(fields->year, fields->month, fields->day) : std::nullopt;
    if (!date || !writeLabelAnswer(*date, answer)) [[unlikely]]
        std::memcpy(answer, failureAnswer.data(), answerSize);
}

std::string_view dateTextPrefix(const char* text)
{
    constexpr std::size_t fieldReach = 10;
    if (text == nullptr) return {};
    std::size_t length = 0;
    while (length < fieldReach && text[length] != '\0') ++length;
    return {text, length};
}

}  // namespace rokuyo

#include "resolution.hpp"

#include <algorithm>
#include <cstring>

#include "checked_arithmetic.hpp"
#include "days_before_month.hpp"
#include "strict_integer.hpp"
#include "support/two_digits.hpp"
#include "year_months.hpp"

namespace rokuyo {

namespace {

struct DateFields {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

constexpr bool isDigit(char c) { return static_cast<unsigned char>(c) - unsigned{'0'} < 10; }
constexpr std::int32_t digitAt(const char* text, std::size_t at) { return text[at] - '0'; }

// The usual date text: four digits, one byte, two digits, one byte, two
// digits. Read in order, so that nothing past the text's NUL is read. The
// strict conversion gives the same numbers for it.
std::optional<DateFields> usualDateFields(const char* text)
{
    if (text == nullptr) return std::nullopt;
    for (std::size_t at = 0; at < 10; ++at) {
        const bool separator = at == 4 || at == 7;
        if (separator ? text[at] == '\0' : !isDigit(text[at])) return std::nullopt;
    }
    return DateFields{
        digitAt(text, 0) * 1000 + digitAt(text, 1) * 100 + digitAt(text, 2) * 10 + digitAt(text, 3),
        digitAt(text, 5) * 10 + digitAt(text, 6),
        digitAt(text, 8) * 10 + digitAt(text, 9),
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

// The label answer written into `answer`; false, with nothing written, for a
// lunar date that the answer's two-digit fields cannot hold.
bool writeLabelAnswer(const LunarDate& date, char* answer)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 99) return false;
    std::memcpy(answer, RokuyoLabels[rokuyoLabelIndex(date)].data(), 4);
    answer[4] = ',';
    answer[5] = date.leap ? '*' : ' ';
    text::writeTwoDigits(&answer[6], static_cast<unsigned>(date.month));
    answer[8] = '/';
    text::writeTwoDigits(&answer[9], static_cast<unsigned>(date.day));
    answer[11] = '\0';
    return true;
}

}  // namespace

std::optional<LunarDate> resolveLunarDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    const YearMonths* months = yearMonths(year);
    if (months == nullptr || month < 1 || month > 12 || day < 1) return std::nullopt;
    const auto target = checkedAdd(daysBeforeMonthOf(year)[static_cast<std::size_t>(month)], day);
    if (!target) return std::nullopt;

    // The date lies in the last month begun on or before it. Every day past
    // the year's last start compares alike, so the day number is clamped to
    // what the table's 16 bits hold.
    const auto key = static_cast<std::int16_t>(std::min<std::int32_t>(*target, YearMonths::unused - 1));
    std::size_t begun = 0;  // [1, 14] for a day from 1 January on
    for (const std::int16_t firstDay : months->firstDays) begun += firstDay <= key ? 1 : 0;
    if (begun == 0) return std::nullopt;

    const std::size_t index = begun - 1;
    const auto elapsed = checkedSubtract(*target, months->firstDays[index]);
    const auto lunarDay = elapsed ? checkedAdd(*elapsed, 1) : std::nullopt;
    if (!lunarDay) return std::nullopt;
    return LunarDate{months->lunarMonths[index], *lunarDay, months->leapMonths[index]};
}

std::size_t rokuyoLabelIndex(const LunarDate& date)
{
    return static_cast<std::size_t>((date.month + date.day + 4) % 6);
}

void writeAnswer(const char* dateText, char* answer)
{
    auto fields = usualDateFields(dateText);
    if (!fields) fields = strictDateFields(dateTextPrefix(dateText));
    const auto date = fields ? resolveLunarDate(fields->year, fields->month, fields->day) : std::nullopt;
    if (!date || !writeLabelAnswer(*date, answer)) std::memcpy(answer, failureAnswer.data(), answerSize);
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

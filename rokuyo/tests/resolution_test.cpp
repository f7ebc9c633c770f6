#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "answer_cases.hpp"
#include "full_range_walk.hpp"
#include "rokuyo/getroku.h"
#include "rokuyo/days_before_month.hpp"
#include "rokuyo/resolution.hpp"

namespace rokuyo {
namespace {

std::string answerOf(const char* input)
{
    return test::callGetroku(Getroku, input);
}

TEST(Getroku, AnswersTheWorkedDates)
{
    for (const auto& c : test::answerCases) {
        const std::string input(c.input);
        EXPECT_EQ(answerOf(input.c_str()), test::answerBytes(c.label, c.lunarDate))
            << "line " << c.line << ": " << c.input;
    }
}

TEST(Getroku, AnswersFailureForWhatIsNoDateOfTheRange)
{
    for (const auto& c : test::failureCases) {
        const std::string input(c.input);
        EXPECT_EQ(answerOf(input.c_str()), test::failureAnswerBytes) << "line " << c.line << ": " << c.input;
    }
    EXPECT_EQ(answerOf(nullptr), test::failureAnswerBytes);
}

TEST(Getroku, WritesExactlyTwelveBytes)
{
    for (const char* input : {"2000/01/01", "garbage"}) {
        char buffer[20];
        std::memset(buffer, 0x55, sizeof buffer);
        Getroku(input, buffer + 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer[i], '\x55') << input;
        for (int i = 16; i < 20; ++i) EXPECT_EQ(buffer[i], '\x55') << input;
        EXPECT_EQ(buffer[15], '\0') << input;
    }
}

TEST(Getroku, LeavesANullAnswerBufferAlone)
{
    Getroku("2000/01/01", nullptr);  // must simply return
}

TEST(Getroku, ReadsNoFurtherThanTheTextsEnd)
{
    // Exactly sized heap copies: reading past the NUL is an error that
    // AddressSanitizer reports in the sanitizer build.
    for (const std::string text : {"2000/01/5", "2000/01/", "2000/0", "2", ""}) {
        const auto copy = std::make_unique<char[]>(text.size() + 1);
        std::memcpy(copy.get(), text.c_str(), text.size() + 1);
        const auto answer = std::make_unique<char[]>(answerSize);
        Getroku(copy.get(), answer.get());
        const std::string expected = text == "2000/01/5" ? test::answerBytes("先負", " 11/29")
                                                         : test::failureAnswerBytes;
        EXPECT_EQ(std::string(answer.get(), answerSize), expected) << text;
    }
}

TEST(Getroku, AnswersEveryDateOfTheRangeWithALabel)
{
    test::walkFullRange(Getroku);
}

TEST(DateTextPrefix, StopsAtTheNulOrAfterTenBytes)
{
    EXPECT_EQ(dateTextPrefix(nullptr), "");
    EXPECT_EQ(dateTextPrefix("2000/01"), "2000/01");
    EXPECT_EQ(dateTextPrefix("2000/01/05 12:00"), "2000/01/05");
}

TEST(ResolveLunarDate, RejectsWhatNoDayNumberCanHold)
{
    EXPECT_FALSE(resolveLunarDate(2000, 12, INT32_MAX));
    EXPECT_FALSE(resolveLunarDate(2000, 12, 0));
    EXPECT_FALSE(resolveLunarDate(INT32_MIN, 1, 1));
    EXPECT_FALSE(resolveLunarDate(2000, INT32_MAX, 1));
    EXPECT_TRUE(resolveLunarDate(2000, 12, 99));
}

TEST(DaysBeforeMonth, MatchesTheCivilCalendar)
{
    using namespace std::chrono;
    for (const int y : {1900, 1901, 1904, 2000, 2019, 2020}) {
        const DaysBeforeMonth table = daysBeforeMonth(isLeapYear(y));
        EXPECT_EQ(table[0], 0);
        for (unsigned m = 1; m <= 12; ++m) {
            const auto expected = sys_days{year{y} / m / 1} - sys_days{year{y} / January / 1};
            EXPECT_EQ(table[m], expected.count()) << y << "-" << m;
        }
    }
}

}  // namespace
}  // namespace rokuyo

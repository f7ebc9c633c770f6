// The resolution from the precomputed months against the per-call
// algorithm, which decodes the records afresh for every date: the same
// answer bytes for every day and field form around the table's years.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "per_call_resolution.hpp"
#include "rokuyo/getroku.h"

namespace rokuyo {
namespace {

std::string getrokuAnswer(const std::string& text)
{
    char answer[answerSize];
    Getroku(text.c_str(), answer);
    return std::string(answer, answerSize);
}

std::string oracleAnswer(const std::string& text, oracle::Rules rules = oracle::Rules::generalised)
{
    const Answer answer = oracle::answerForDateText(dateTextPrefix(text.c_str()), rules);
    return std::string(answer.data(), answer.size());
}

std::string format(const char* pattern, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The ways a two-character field can spell `value`: the usual two digits,
// and those of the strict conversion that fit.
std::vector<std::string> fieldForms(int value)
{
    std::vector<std::string> forms{format("%02d", value)};
    if (value < 10) {
        for (const char* pattern : {" %d", "+%d", "-%d", "%d"}) forms.push_back(format(pattern, value));
    }
    if (value < 16) {
        for (const char* pattern : {"$%X", "x%x", "X%X"}) forms.push_back(format(pattern, value));
    }
    return forms;
}

std::vector<std::string> yearForms(int year)
{
    return {format("%04d", year), format("$%X", year), format("x%x", year), format(" %03d", year % 1000)};
}

TEST(Resolution, GivesThePerCallAnswerForEveryDayAndFieldForm)
{
    int texts = 0;
    for (int year = firstTableYear - 1; year <= lastTableYear + 1; ++year) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 99; ++day) {
                std::vector<std::string> inputs;
                for (const auto& form : yearForms(year)) inputs.push_back(form + format("/%02d", month) + format("/%02d", day));
                for (const auto& form : fieldForms(month)) inputs.push_back(format("%04d/", year) + form + format("/%02d", day));
                for (const auto& form : fieldForms(day)) inputs.push_back(format("%04d", year) + format("-%02d-", month) + form);
                const std::string usual = format("%04d", year) + format(".%02d", month) + format(".%02d", day);
                for (std::size_t length = 0; length < usual.size(); ++length) inputs.push_back(usual.substr(0, length));
                inputs.push_back(usual + " trailing");
                for (const auto& input : inputs) {
                    ++texts;
                    ASSERT_EQ(getrokuAnswer(input), oracleAnswer(input)) << '"' << input << '"';
                }
            }
        }
    }
    EXPECT_GT(texts, 1'000'000);
}

TEST(Resolution, GivesTheListingsAnswersAsTheListingWasResolved)
{
    for (int year = 1900; year <= 2020; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 99; ++day) {
                const std::string input = format("%04d", year) + format("/%02d", month) + format("/%02d", day);
                ASSERT_EQ(getrokuAnswer(input), oracleAnswer(input, oracle::Rules::asListed)) << input;
            }
        }
    }
}

}  // namespace
}  // namespace rokuyo

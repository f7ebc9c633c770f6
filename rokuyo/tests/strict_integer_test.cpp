#include <gtest/gtest.h>

#include "rokuyo/strict_integer.hpp"

namespace rokuyo {
namespace {

TEST(ParseStrictInteger, AcceptsTheFieldForms)
{
    struct Case {
        int line;
        std::string_view text;
        std::int32_t value;
    };
    const Case cases[] = {
        {__LINE__, "2000", 2000}, {__LINE__, "05", 5},     {__LINE__, " 5", 5},
        {__LINE__, "   7", 7},    {__LINE__, "+5", 5},     {__LINE__, "-1", -1},
        {__LINE__, " -3", -3},    {__LINE__, "$7D0", 2000}, {__LINE__, "x7d0", 2000},
        {__LINE__, "X7D0", 2000}, {__LINE__, "0x1F", 31},  {__LINE__, "0Xff", 255},
        {__LINE__, "-$A", -10},   {__LINE__, "+0x7", 7},   {__LINE__, "0", 0},
        {__LINE__, "00", 0},      {__LINE__, "2147483647", INT32_MAX},
        {__LINE__, "-2147483648", INT32_MIN},
    };
    for (const auto& c : cases) {
        const auto value = parseStrictInteger(c.text);
        ASSERT_TRUE(value) << "line " << c.line;
        EXPECT_EQ(*value, c.value) << "line " << c.line;
    }
}

TEST(ParseStrictInteger, RejectsEverythingElse)
{
    const std::string_view cases[] = {
        "",   " ",   "+",    "-",    "$",     "x",    "0x",   "0X",          "+$",
        "5 ", "1/",  "1 2",  "a",    "1a",    "$g",   "0x1g", "--1",         "+-1",
        "$-1", "0b1", "1.0", "\t1",  "2147483648", "-2147483649", "$FFFFFFFF",
        std::string_view("1\0", 2),
    };
    for (const std::string_view text : cases) EXPECT_FALSE(parseStrictInteger(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace rokuyo

// The Windows text conversions under Wine: each way between UTF-8, UTF-16
// and a code page, with the code page as given (932 and 1252 read the same
// byte apart).

#include <gtest/gtest.h>

#include <string>

#include "support/windows_text.hpp"

namespace {

TEST(WindowsText, ConvertsEachWayInTheCodePageGiven)
{
    struct Case {
        int line;
        std::string bytes;
        unsigned codePage;
        std::string utf8;
    };
    const Case cases[] = {
        {__LINE__, "\x91\xE5\x88\xC0", 932, "大安"},
        {__LINE__, "\x81\x48\x81\x48", 932, "？？"},
        {__LINE__, "2033/12/22", 932, "2033/12/22"},
        {__LINE__, "\xE9", 1252, "é"},
        {__LINE__, "\x91\xE5", 1252, "‘å"},  // the same bytes as the first half of 大
        {__LINE__, "", 932, ""},
    };
    for (const Case& c : cases) {
        // The case in each message, not SCOPED_TRACE (see rokuyo_add_gtest).
        const std::string where = (testing::Message() << "line " << c.line << ": ").GetString();
        EXPECT_EQ(support::utf8FromCodePage(c.bytes, c.codePage), c.utf8) << where;
        const std::wstring wide = support::wideFromCodePage(c.bytes, c.codePage);
        EXPECT_EQ(support::utf8FromWide(wide), c.utf8) << where;
        EXPECT_EQ(support::wideFromUtf8(c.utf8), wide) << where;
    }
    EXPECT_EQ(support::wideFromUtf8("六曜"), L"\u516D\u66DC");
}

}  // namespace

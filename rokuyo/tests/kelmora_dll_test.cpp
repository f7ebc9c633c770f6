// Tests of the built Kelmora.dll, run under Wine: loaded with LoadLibraryA
// as the plug-in loads it, Getroku called through a stdcall pointer.

#include <cstring>
#include <string>

#include "answer_cases.hpp"
#include "full_range_walk.hpp"
#include "kelmora_dll_fixture.hpp"
#include "stack_probe.h"
#include "tests/support/floating_point_settings.hpp"

namespace {

using rokuyo::test::KelmoraDll;

TEST_F(KelmoraDll, AnswersTheWorkedDates)
{
    for (const auto& c : rokuyo::test::answerCases) {
        const std::string input(c.input);
        EXPECT_EQ(answerOf(input.c_str()), rokuyo::test::answerBytes(c.label, c.lunarDate))
            << "line " << c.line << ": " << c.input;
    }
}

TEST_F(KelmoraDll, AnswersFailureForWhatIsNoDateOfTheRange)
{
    for (const auto& c : rokuyo::test::failureCases) {
        const std::string input(c.input);
        EXPECT_EQ(answerOf(input.c_str()), rokuyo::test::failureAnswerBytes)
            << "line " << c.line << ": " << c.input;
    }
    EXPECT_EQ(answerOf(nullptr), rokuyo::test::failureAnswerBytes);
    getroku("2000/01/01", nullptr);  // a null answer buffer is left alone
}

TEST_F(KelmoraDll, AnswersEveryDateOfTheRangeWithALabel)
{
    rokuyo::test::walkFullRange(getroku);
}

TEST_F(KelmoraDll, WritesExactlyTwelveBytes)
{
    char buffer[24];
    std::memset(buffer, 0x55, sizeof buffer);
    getroku("2000/01/01", buffer + 4);
    EXPECT_EQ(std::string(buffer + 4, 12), rokuyo::test::answerBytes("大安", " 11/25"));
    for (const int i : {0, 1, 2, 3, 16, 17, 18, 19, 20, 21, 22, 23}) EXPECT_EQ(buffer[i], '\x55') << i;
}

TEST_F(KelmoraDll, CalleeRemovesItsEightArgumentBytes)
{
    char answer[16] = {};
    const char* input = "2000/01/01";
    const std::uint32_t words[] = {reinterpret_cast<std::uint32_t>(input),
                                   reinterpret_cast<std::uint32_t>(answer)};
    EXPECT_EQ(stackBytesLeftByCall(reinterpret_cast<const void*>(getroku), words, 2), 0);
    EXPECT_EQ(std::string(answer, 12), rokuyo::test::answerBytes("大安", " 11/25"));
}

// The resolution is integer work: the caller's floating-point settings can
// change neither the answer nor themselves.
TEST_F(KelmoraDll, AnswersAlikeUnderEveryCallersFloatingPointSettings)
{
    const char* inputs[] = {"2000/01/01", "1900/01/01", "2020/12/31", "2000/ 1/+5", "$7D0/01/01", "garbage", "", nullptr};
    for (const char* input : inputs) {
        const std::string expected = answerOf(input);
        for (const std::uint32_t x87Control : test_support::callerX87Controls) {
            for (const std::uint32_t mxcsr : test_support::callerMxcsrs) {
                char answer[16] = {};
                const std::uint32_t words[] = {reinterpret_cast<std::uint32_t>(input),
                                               reinterpret_cast<std::uint32_t>(answer)};
                FloatingPointState after{};
                callUnderFloatingPointState(reinterpret_cast<const void*>(getroku), words, 2, x87Control, mxcsr,
                                            &after);
                const std::string setting = test_support::settingName(x87Control, mxcsr);
                EXPECT_EQ(std::string(answer, 12), expected) << (input ? input : "null") << " under " << setting;
                EXPECT_EQ(test_support::faultsInStateLeft(after, x87Control, mxcsr), "")
                    << (input ? input : "null") << " under " << setting;
            }
        }
    }
}

}  // namespace

extern "C" void __cdecl cdeclWithTwoArguments(const char*, char*) {}

// The probe itself: a cdecl callee leaves its arguments for the caller.
TEST(StackProbe, SeesArgumentsThatACdeclCalleeLeaves)
{
    const std::uint32_t words[] = {0, 0};
    EXPECT_EQ(stackBytesLeftByCall(reinterpret_cast<const void*>(&cdeclWithTwoArguments), words, 2), 8);
}

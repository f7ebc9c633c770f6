// The built Kelmora.dll of the extended table against the calendar that
// the month-start generator computes day by day from the ephemeris (not
// from the table): every date of the table's years, under Wine, through a
// stdcall pointer. The calendar's file is named by MONTH_START_DAYS, one
// line a day: "YYYY/MM/DD month day leap".

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "answer_cases.hpp"
#include "kelmora_dll_fixture.hpp"
#include "rokuyo/table_years.hpp"
#include "rokuyo/tables/listing.hpp"

namespace {

using namespace std::chrono;

class ExtendedKelmoraDll : public rokuyo::test::KelmoraDll {
protected:
    void SetUp() override
    {
        ASSERT_GT(rokuyo::lastTableYear, rokuyo::ListingLastYear) << "the extended build's test";
        KelmoraDll::SetUp();
    }
};

// The answer bytes for a lunar date: the label of (month + day) mod 6.
std::string expectedAnswer(int month, int day, bool leap)
{
    char lunarDate[8];
    std::snprintf(lunarDate, sizeof lunarDate, "%c%02d/%02d", leap ? '*' : ' ', month, day);
    return rokuyo::test::answerBytes(rokuyo::test::labelBySum[static_cast<std::size_t>((month + day) % 6)], lunarDate);
}

TEST_F(ExtendedKelmoraDll, AnswersEveryDateAsTheEphemerisCalendar)
{
    const char* path = std::getenv("MONTH_START_DAYS");
    ASSERT_NE(path, nullptr) << "MONTH_START_DAYS names the generator's day-by-day calendar";
    std::ifstream calendar(path);
    ASSERT_TRUE(calendar) << "cannot read " << path;

    const sys_days first{year{rokuyo::firstTableYear} / January / 1};
    const sys_days last{year{rokuyo::lastTableYear} / December / 31};
    sys_days expectedDay = first;
    std::string line;
    int days = 0;
    while (std::getline(calendar, line)) {
        std::istringstream fields(line);
        std::string dateText;
        int month = 0, day = 0, leap = 0;
        ASSERT_TRUE(fields >> dateText >> month >> day >> leap) << "line " << days + 1 << ": " << line;
        ASSERT_EQ(dateText, test_support::slashDateText(year_month_day{expectedDay}).data()) << "one line a day";
        ASSERT_EQ(answerOf(dateText.c_str()), expectedAnswer(month, day, leap != 0)) << line;
        expectedDay += std::chrono::days{1};
        ++days;
    }
    EXPECT_EQ(days, (last - first).count() + 1);
}

TEST_F(ExtendedKelmoraDll, AnswersTheNewYearsAndFailsOutsideThem)
{
    using rokuyo::test::failureAnswerBytes;
    const std::string before(rokuyo::test::dayBeforeTheTable.view());
    const std::string after(rokuyo::test::dayAfterTheTable.view());
    const std::string lastDay = std::to_string(rokuyo::lastTableYear) + "/12/31";
    EXPECT_EQ(answerOf(before.c_str()), failureAnswerBytes);
    EXPECT_EQ(answerOf(after.c_str()), failureAnswerBytes);
    EXPECT_NE(answerOf(lastDay.c_str()), failureAnswerBytes);
    // Day fields count on by the Gregorian calendar: 2100 is no leap year.
    EXPECT_EQ(answerOf("2100/02/29"), answerOf("2100/03/01"));
    EXPECT_EQ(answerOf("2100/02/30"), answerOf("2100/03/02"));
    EXPECT_NE(answerOf("2096/02/29"), answerOf("2096/03/01"));
    // Leap month 11 begins in December 2033 and runs into January 2034.
    EXPECT_EQ(answerOf("2033/12/22").substr(4), ",*11/01" + std::string(1, '\0'));
    EXPECT_EQ(answerOf("2034/01/01").substr(4), ",*11/11" + std::string(1, '\0'));
    EXPECT_EQ(answerOf("2034/01/20").substr(4), ", 12/01" + std::string(1, '\0'));
    // A month that begins on 29 February.
    EXPECT_EQ(answerOf("2044/02/29").substr(9, 2), "01");
}

}  // namespace

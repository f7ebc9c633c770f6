// filledText: English broken at its spaces as any line filler breaks it;
// Japanese after a clause or between words where one is near the line's
// end, inside a word only where none is, and never before a closing mark
// or a small kana nor after an opening one.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command/line/filled_text.hpp"
#include "support/utf8.hpp"

namespace {

using command::filledText;
using command::LineBreaks;

// --help's descriptions: from column 19 to 80.
constexpr std::size_t descriptionColumn = 19;
constexpr std::size_t helpWidth = 80;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(FilledText, BreaksWhereTextSetAsItsLanguageBreaks)
{
    struct Case {
        int line;
        LineBreaks breaks;
        std::size_t startColumn;
        std::string_view text;
        std::vector<std::string> lines;
        const char* why;
    };
    const std::string thirtyKanji = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    const std::string twentyNineKanji = thirtyKanji.substr(0, 29 * 3);
    const std::string longRun = "二十四節気雑節選日国民祝日休日干支十干十二支甲子癸亥";
    const std::string runTwice = longRun + longRun;
    const std::string runWithParenthesis = twentyNineKanji + "（十）";
    const std::string runWithSmallKana = twentyNineKanji + "ファイル";
    const Case cases[] = {
        {__LINE__, LineBreaks::asJapanese, descriptionColumn,
         "--from から --to までの iCalendar ファイル（RFC 5545）を作ります。予定は --kind の種類の終日予定で、"
         "既定では1日1件、タイトルは六曜です。",
         {"--from から --to までの iCalendar ファイル（RFC 5545）を",
          "作ります。予定は --kind の種類の終日予定で、既定では1日1件、", "タイトルは六曜です。"},
         "between words (を／作ります), not 作り／ます; then after 、, not タイ／トル"},
        {__LINE__, LineBreaks::asJapanese, descriptionColumn,
         "日付ごとに、日付・六曜・旧暦の日付と、その日の祝日・二十四節気・雑節・選日を1行ずつ表示します。",
         {"日付ごとに、日付・六曜・旧暦の日付と、その日の祝日・", "二十四節気・雑節・選日を1行ずつ表示します。"},
         "after ・, not 二十四節／気"},
        {__LINE__, LineBreaks::asJapanese, descriptionColumn, runTwice,
         {longRun + "二十四節", longRun.substr(std::string_view("二十四節").size())},
         "a run of kanji longer than a line: inside it, at the width"},
        {__LINE__, LineBreaks::asJapanese, descriptionColumn + 1, runWithSmallKana, {twentyNineKanji, "ファイル"},
         "ァ stays with フ: the line ends before both"},
        {__LINE__, LineBreaks::asJapanese, descriptionColumn + 1, runWithParenthesis, {twentyNineKanji, "（十）"},
         "（ stays with what follows it"},
        {__LINE__, LineBreaks::atSpaces, descriptionColumn,
         "Writes the days from --from to --to, a-word-longer-than-a-whole-line-of-the-help-that-goes-past-it and "
         "so on.",
         {"Writes the days from --from to --to,", "a-word-longer-than-a-whole-line-of-the-help-that-goes-past-it",
          "and so on."},
         "English at its spaces; a word longer than a line past the width"},
        {__LINE__, LineBreaks::atSpaces, descriptionColumn,
         "Every day of the table with its names: a 雑節 (節分, 土用の丑の日) or a 選日.",
         {"Every day of the table with its names: a 雑節 (節分,", "土用の丑の日) or a 選日."},
         "a Japanese word in English text stays whole (not 土用の／丑の日)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesOf(filledText(c.text, c.startColumn, helpWidth, c.breaks)), c.lines)
            << "line " << c.line << ": " << c.why;
    }
}

// English, broken only at its spaces, gets the longest line that fits: the
// next line's first word would not have fitted.
TEST(FilledText, EnglishLinesAreAsLongAsTheyFit)
{
    const std::string text =
        "The day lines, TSV and JSON also give the day's holiday, solar term, 雑節 and 選日 (TSV and JSON "
        "its kanshi and the term's time too). Holidays follow the law as it stood on 2026-12-29 in every "
        "year; 春分の日 and 秋分の日 after 2027 are the computed equinoxes, not yet announced.";
    for (std::size_t start : {std::size_t{0}, descriptionColumn}) {
        const std::vector<std::string> lines = linesOf(filledText(text, start, helpWidth, LineBreaks::atSpaces));
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::size_t columns = start + support::terminalColumns(lines[index]);
            EXPECT_LE(columns, helpWidth) << lines[index];
            if (index + 1 == lines.size()) continue;
            const std::string& next = lines[index + 1];
            const std::string_view firstWord = std::string_view(next).substr(0, next.find(' '));
            EXPECT_GT(columns + 1 + support::terminalColumns(firstWord), helpWidth)
                << "'" << firstWord << "' would have fitted after: " << lines[index];
        }
    }
}

}  // namespace

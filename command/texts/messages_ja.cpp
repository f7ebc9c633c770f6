// The Japanese catalogue. Option names, values and the forms' titles stay
// as the user types them, set off by a space from the Japanese around them;
// every message is a sentence in the です・ます form, its punctuation
// Japanese, and says what to do next; --help fills its descriptions into
// lines as Japanese text breaks (line/help.cpp).

#include "command/texts/messages.hpp"

#include <vector>

#include "command/day_texts.hpp"
#include "command/notes/almanac_texts.hpp"
#include "days/date_text.hpp"

namespace command::messages {

namespace {

// Concatenates the parts in order. The list holds views only, so a temporary string passed as a
// part, such as number(firstYear), is good until the full expression ends; the result owns its own
// copy, and nothing from the list may be kept after the call.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

std::string number(int value) { return std::to_string(value); }

// Only the notInUri case uses quotedCulprit; the other reasons are fixed text. The reason carries
// no closing 。 because notAFeedUrl puts it last in its message and messageLine closes the line.
// The switch has no default, so a compiler can warn when a new fault is not handled; a value
// outside the enumerators gives an empty reason.
std::string feedUrlReason(FeedUrlFault fault, std::string_view quotedCulprit)
{
    switch (fault) {
    case FeedUrlFault::notHttp: return "http:// または https:// で始まるアドレスを指定してください";
    case FeedUrlFault::noHost: return "// の後にホスト名がありません";
    case FeedUrlFault::userInfo:
        return "ホスト名の前にユーザー名（user@）があります。http や https のアドレスには書けません";
    case FeedUrlFault::nonAsciiHost:
        return "ホスト名に ASCII 以外の文字が含まれています。ホスト名は ASCII の形（xn--…）で書いてください";
    case FeedUrlFault::badHost:
        return "ホスト名は、英数字とハイフンをドットで区切った名前か、[ ] で囲んだ IPv6 アドレスで書いてください";
    case FeedUrlFault::badPort: return "ポート番号は 1～65535 の数で書いてください";
    case FeedUrlFault::notInUri:
        return joined({"URI にそのままでは書けない文字 ", quotedCulprit,
                       " が含まれています。パーセントエンコード（%XX）してください"});
    case FeedUrlFault::nonAscii:
        return "ASCII 以外の文字が含まれています。パーセントエンコードしてください（「日」なら %E6%97%A5）";
    case FeedUrlFault::badPercent: return "% の後が2桁の16進数になっていません";
    case FeedUrlFault::query: return "クエリ（?…）が付いています。フィードのアドレスには付けられません";
    case FeedUrlFault::fragment: return "フラグメント（#…）が付いています。フィードのアドレスには付けられません";
    }
    return {};
}

// The cast matters where char is signed: a byte from 0x80 up would be negative there, compare
// below 0x80 and pass for ASCII.
bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Two texts side by side: a space between them where either side is ASCII
// ("--from DATE と --to DATE"), none between Japanese ("テキストと").
void appendSpaced(std::string& text, std::string_view next)
{
    // One byte on each side is enough to decide, since in UTF-8 every byte of a non-ASCII
    // character is 0x80 or above. The empty checks come first because back() and front() on empty
    // text are undefined; they also keep a space from opening the text.
    if (!text.empty() && !next.empty() && (isAscii(text.back()) || isAscii(next.front()))) text += ' ';
    text += next;
}

// "a と b", "a、b と c"; `last` instead of と for another last joint.
template <typename Item>
std::string joinedWith(std::span<const Item> items, std::string_view last)
{
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The test for the last item also asks for index > 0, so that a single item is added
        // alone, without a joint. For a, b, c and と: "a", then "a、b", then と with a space before
        // it and c with a space before it, giving "a、b と c". Japanese items get no spaces: 大安 and
        // 仏滅 with または become "大安または仏滅". An empty span gives an empty string.
        if (index > 0 && index + 1 == items.size()) {
            appendSpaced(text, last);
            appendSpaced(text, items[index]);
        } else {
            if (index > 0) text += "、";
            text += items[index];
        }
    }
    return text;
}

// "a と b" with a space after an ASCII end, so that what follows needs none
// ("テキストと TSV をファイルに", "JSON と iCalendar は").
std::string toListed(std::span<const std::string_view> items)
{
    // The trailing space belongs to the result, so callers write the following の, は or を without
    // one. A list that ends in Japanese gets no space, and an empty list stays empty.
    std::string text = joinedWith(items, "と");
    if (!text.empty() && isAscii(text.back())) text += ' ';
    return text;
}

// "（この版の対象期間（1900～2100年）"
std::string yearsOfThisBuild(int firstYear, int lastYear)
{
    return "この版の対象期間（" + number(firstYear) + "～" + number(lastYear) + "年）";
}

// Follows yearsOfThisBuild directly, and the caller adds the noun: for 1900 to 2100 and `before`
// true, "この版の対象期間（1900～2100年）より前" and then "の日付です" or "の年です".
std::string_view beforeOrAfter(bool before) { return before ? "より前" : "より後"; }

std::string listedWithComma(std::span<const std::string> items)
{
    std::string text;
    // The separator depends on whether anything has been written yet, not on an index, so the
    // first item gets none and an empty span gives an empty string.
    for (const std::string& item : items) text += (text.empty() ? "" : "、") + item;
    return text;
}

// The names `rokuyo find` takes beside the labels, as a list's items.
std::string notesListed(const NoteNameLists& notes)
{
    // The holiday words are joined with ・ rather than 、 because the one remark after them,
    // "（どの祝日・休日も）", holds for all of them. The whole result is a noun phrase ending in ）, so that
    // callers can go straight on with のいずれか or です.
    std::string holidays;
    for (const std::string& word : notes.holidayWords) holidays += (holidays.empty() ? "" : "・") + word;
    return joined({"二十四節気（", notes.firstTerm, "～", notes.lastTerm, "の", std::to_string(notes.terms),
                   "）、干支（", notes.firstKanshi, "～", notes.lastKanshi, "の", std::to_string(notes.kanshi),
                   "）、雑節（", listedWithComma(notes.zassetsu), "）、選日（", listedWithComma(notes.senjitsu), "）、",
                   holidays, "（どの祝日・休日も）"});
}

// "--to に指定した " for a value of an option; nothing for an argument of
// its own.
std::string givenBy(std::string_view option)
{
    if (option.empty()) return "";
    return joined({option, " に指定した "});
}

// The weekdays each over the middle of its label.
const days::GridTexts japaneseGridTexts{days::japaneseMonthHeading,
                                        "     日       月       火       水       木       金       土"};

// The class holds no data; every method builds its text from its arguments. Messages such as
// dateOutsideTheYears leave off their final 。, so that useTheBuildOf or nameAnotherDay, which
// begin with one, can be added after them, and messageLine closes the line. Blocks such as
// helpPointer, exitStatusHelp and versionText carry their own newlines instead and are not meant
// for messageLine. Methods that return std::string_view return literals, which last as long as the
// program.
class Japanese final : public Catalogue {
public:
    std::string formTakes(std::string_view title, Items takenOptions) const override
    {
        // An empty list needs a sentence of its own: andList would return nothing, and the other
        // sentence would be left without its middle.
        if (takenOptions.empty()) return joined({title, " にはオプションがありません"});
        return joined({title, " のオプションは ", andList(takenOptions), " です"});
    }

    std::string unknownOption(std::string_view quotedName, std::string_view options) const override
    {
        return joined({quotedName, " というオプションはありません。", options});
    }

    std::string optionNotForForm(std::string_view option, std::string_view title,
                                 std::string_view options) const override
    {
        return joined({option, " は ", title, " には使えません。", options});
    }

    std::string optionGivenTwice(std::string_view option) const override
    {
        return joined({option, " が2回指定されています。1回だけ指定してください"});
    }

    std::string optionNeedsValue(std::string_view option, Option kind, std::string_view valueName) const override
    {
        // valueNoun supplies the Japanese noun and valueName the placeholder: for Option::from and
        // DATE, "--from の後に日付（DATE）を指定してください".
        return joined({option, " の後に", valueNoun(kind), "（", valueName, "）を指定してください"});
    }

    std::string optionNeedsLabel(std::string_view option, Items labels) const override
    {
        return joined({option, " の後に六曜を1つ以上指定してください（", commaList(labels), "）"});
    }

    std::string formNeedsOptions(std::string_view title, Items missingOptions) const override
    {
        return joined({title, " には ", andList(missingOptions), " を指定してください"});
    }

    std::string formNeedsLabel(std::string_view title, Items labels) const override
    {
        return joined({title, " には六曜を1つ以上指定してください（", commaList(labels), "）"});
    }

    std::string formTakesOperandsOrNone(std::string_view title, std::string_view operands,
                                        std::size_t given) const override
    {
        return joined({title, " には年と月の両方（", operands, "）を指定するか、どちらも省略してください（指定された値は",
                       std::to_string(given), "個です）"});
    }

    std::string unexpectedArgument(std::string_view quotedArgument, std::string_view options) const override
    {
        return joined({"余分な引数 ", quotedArgument, " があります。", options});
    }

    std::string wordMustComeFirst(std::string_view quotedWord) const override
    {
        return joined({quotedWord, " は最初の引数に指定してください"});
    }

    std::string valueIsOneOf(std::string_view option, Items names, std::string_view quotedValue) const override
    {
        // Two: "a または b"; more: "a、b、c のいずれか".
        std::string text = joined({option, " には"});
        // Both branches yield a std::string, which lives until appendSpaced has copied it. The
        // next call adds its space only when this part ended in ASCII: two names a and b give "a
        // または b を指定してください", while three end in か and give "のいずれかを指定してください".
        appendSpaced(text, names.size() == 2 ? joinedWith(names, "または") : commaList(names) + " のいずれか");
        appendSpaced(text, "を指定してください（指定された値: ");
        return joined({text, quotedValue, "）"});
    }

    std::string unknownLabel(std::string_view quotedName, Items labels) const override
    {
        // The list runs into のいずれか without a space, unlike in valueIsOneOf, so the labels should
        // end in a Japanese character, as labelChoice's closing ） does.
        return joined({quotedName, " は六曜ではありません。", commaList(labels),
                       "のいずれかを指定してください（かなやほかのローマ字の書き方も使えます。rokuyo --help を参照）"});
    }

    std::string labelChoice(std::string_view kanji, std::string_view romaji) const override
    {
        return joined({kanji, "（", romaji, "）"});
    }

    std::string kindChoice(std::string_view key, std::string_view name) const override
    {
        return joined({key, "（", name, "）"});
    }

    std::string optionNeedsKind(std::string_view option, Items kinds) const override
    {
        return joined({option, " の後に予定の種類を1つ以上指定してください（", commaList(kinds), "）"});
    }

    std::string unknownKind(std::string_view quotedName, Items kinds) const override
    {
        return joined({quotedName, " は予定の種類ではありません。", commaList(kinds), "のいずれかを指定してください"});
    }

    std::string unknownFindName(std::string_view quotedName, Items labels, const NoteNameLists& notes) const override
    {
        return joined({quotedName, " は六曜でも暦注の名前でもありません。六曜（", commaList(labels), "）、",
                       notesListed(notes),
                       "のいずれかを指定してください。暦注は漢字かかなで、六曜はほかの書き方でも指定できます（rokuyo "
                       "--help を参照）"});
    }

    std::string formNeedsName(std::string_view title, Items labels, const NoteNameLists& notes) const override
    {
        return joined({title, " には、探す六曜か暦注の名前を1つ以上指定してください（六曜: ", commaList(labels), "。暦注: ",
                       notesListed(notes), "）"});
    }

    std::string notADate(std::string_view option, std::string_view quotedText) const override
    {
        // With option "--to" the message begins "--to に指定した " and then the quoted text. With an
        // empty option, givenBy returns nothing and the message begins with the quoted text
        // itself.
        return joined({givenBy(option), quotedText,
                       " は日付ではありません（日付は YYYY-MM-DD または YYYY/MM/DD の形で、例: 2033-01-05）"});
    }

    std::string labelForADate(std::string_view quotedText, std::string_view label) const override
    {
        return joined({quotedText, " は日付ではありません。六曜の日を探すには rokuyo find ", label,
                       " --from DATE --to DATE のように指定します"});
    }

    std::string noSuchDay(std::string_view option, std::string_view text) const override
    {
        // For text that has the shape of a date but names no day of the calendar, such as
        // 2033-02-30; notADate covers text without that shape.
        return joined({givenBy(option), text, " という日はありません"});
    }

    std::string rangeBackwards(std::string_view from, std::string_view fromDate, std::string_view to,
                               std::string_view toDate) const override
    {
        // The advice says 同じか前 because both ends belong to the range, so equal dates are a valid
        // range of one day.
        return joined({from, " の日付（", fromDate, "）が ", to, " の日付（", toDate, "）より後です。", from,
                       " には ", to, " と同じか前の日付を指定してください"});
    }

    std::string yearNotOfBuild(int firstYear, int lastYear, std::string_view quotedText) const override
    {
        // The view is turned into a std::string because the + operator has long had no overload
        // for a string and a string_view; joined avoids the matter by using +=.
        return "YEAR には " + number(firstYear) + "～" + number(lastYear) +
               " の年を指定してください（指定された値: " + std::string(quotedText) + "）";
    }

    std::string monthNotOfYear(std::string_view quotedText) const override
    {
        return joined({"MONTH には 1～12 を指定してください（指定された値: ", quotedText, "）"});
    }

    std::string notAFeedUrl(std::string_view option, std::string_view quotedText, FeedUrlFault fault,
                            std::string_view quotedCulprit) const override
    {
        return joined({option, " のアドレス ", quotedText, " は使えません。", feedUrlReason(fault, quotedCulprit)});
    }

    std::string feedTooLarge(std::string_view option, std::size_t urlBytes, std::size_t feedBytes,
                             std::size_t limit) const override
    {
        // The wording 未満 makes the limit exclusive: a feed of exactly `limit` bytes is already too
        // large, and the check that leads to this message has to agree.
        return joined({option, " のアドレスが長すぎます。この ", digitsGrouped(urlBytes),
                       " バイトのアドレスではフィードが ", digitsGrouped(feedBytes),
                       " バイトになり、Google カレンダーが取り込める ", digitsGrouped(limit), " バイト未満に収まりません"});
    }

    std::string feedOfKindsTooLarge(std::string_view option, std::size_t feedBytes, std::size_t limit) const override
    {
        // Here the size comes from the kinds combined and not from the address, so the advice is
        // to split the feed by kind; feedTooLarge blames the address length instead.
        return joined({option, " に指定した種類を合わせると、フィードが ", digitsGrouped(feedBytes),
                       " バイトになり、Google カレンダーが取り込める ", digitsGrouped(limit),
                       " バイト未満に収まりません。種類ごとに別のフィードにしてください"});
    }

    std::string dateOutsideTheYears(std::string_view option, std::string_view date, bool before, int firstYear,
                                    int lastYear) const override
    {
        // Worked through for "--from", 1899-12-31, `before` true and the years 1900 to 2100:
        // "--from に指定した 1899-12-31 は、この版の対象期間（1900～2100年）より前の日付です". There is no final 。, which
        // leaves room for useTheBuildOf.
        return joined({givenBy(option), date, " は、", yearsOfThisBuild(firstYear, lastYear), beforeOrAfter(before),
                       "の日付です"});
    }

    std::string yearOutsideTheYears(std::string_view year, bool before, int firstYear, int lastYear) const override
    {
        return joined({year, "年は、", yearsOfThisBuild(firstYear, lastYear), beforeOrAfter(before), "の年です"});
    }

    std::string todayOutsideTheYears(std::string_view date, bool before, int firstYear, int lastYear) const override
    {
        return joined({"今日（", date, "）は", yearsOfThisBuild(firstYear, lastYear), beforeOrAfter(before), "です"});
    }

    std::string useTheBuildOf(int firstYear, int lastYear, std::string_view windowsArchive) const override
    {
        // Opens with 。 because it is added to a message that has not been closed, such as the one
        // from dateOutsideTheYears. It ends in ） without a 。 of its own, so messageLine still
        // closes the line once.
        return joined({"。", number(firstYear), "～", number(lastYear), "年版の rokuyo を使ってください（Windows では ",
                       windowsArchive, " の rokuyo.exe）"});
    }

    std::string nameAnotherDay(bool today) const override
    {
        // Also opens with 。 to continue an unclosed message. When `today` is false it returns an
        // empty string, and adding it changes nothing.
        return today ? "。--today で対象期間内の日付を指定してください" : "";
    }

    std::string messageLine(std::string_view message) const override
    {
        // Some messages end in a whole sentence passed in by the caller, others in an open one. A
        // message that already ends in 。 gets only the newline, any other gets 。 and the newline,
        // so the line never ends in two.
        return joined({"rokuyo: ", message, message.ends_with("。") ? "\n" : "。\n"});
    }

    // Ends in a newline already. Passed through messageLine, it would not count as ending in 。 and
    // would get a second one on a line of its own.
    std::string helpPointer() const override { return "詳しくは rokuyo --help を実行してください。\n"; }

    std::string_view usageLead() const override { return "使い方: "; }
    LineBreaks lineBreaks() const override { return LineBreaks::asJapanese; }

    std::string helpSummary(int firstYear, int lastYear) const override
    {
        return number(firstYear) + "年1月1日～" + number(lastYear) +
               "年12月31日の各日付の六曜と、旧暦の日付を表示します。\n";
    }

    std::string_view formHelp(Form form) const override
    {
        // The texts hold no newlines because the help breaks the lines itself. Adjacent literals
        // are joined with nothing between them, so where a break in the source falls beside ASCII
        // text, the space has to stand inside one of the two literals.
        switch (form) {
        case Form::days:
            return "日付ごとに、日付・六曜・旧暦の日付と、その日の祝日・二十四節気・雑節・選日を1行ずつ表示します"
                   "（2033-12-22 大安 旧暦閏11月1日、2034-01-20 赤口 旧暦12月1日 大寒 一粒万倍日）。"
                   "日付を省略すると今日（ローカル時刻）を表示します。DATE は YYYY-MM-DD または YYYY/MM/DD で"
                   "指定します。";
        case Form::month:
            return "YEAR 年 MONTH 月のカレンダーを六曜付きで表示し、その下にその月の祝日と二十四節気を示します（週は日曜"
                   "始まり）。省略すると今月を表示します。";
        case Form::find:
            return "--from から --to までの日のうち、指定した六曜か暦注（NAME）のどれかにあたる日を1行ずつ表示します。";
        case Form::ics:
            // The sizes here are fixed text, not computed: 1 MB over about 13 years is some 77 KB
            // a year, within the 74 to 91 KB given. A change that makes the events longer or
            // shorter means measuring them again.
            return "--from から --to までの iCalendar ファイル（RFC 5545）を作ります。予定は --kind の種類の終日予定"
                   "で、既定では1日1件、タイトルは六曜、説明欄は旧暦の日付です（予測に基づく日はその旨も記載）。"
                   "カレンダーアプリに取り込めます。Google カレンダーが取り込めるのは 1 MB までで、六曜すべてなら約13年分です"
                   "（1年分は 74～91 KB）。";
        case Form::feed:
            // The period covers twelve calendar years: the one before, the current one and the ten
            // after it. It is written out here, so it has to change together with the code that
            // picks the feed's dates.
            return "購読用カレンダー（フィード）の iCalendar ファイルを作ります。期間は前年の1月1日から10年後の12月"
                   "31日まで（どの種類も 1 MB 未満）で、アプリには週1回の更新を求めます。";
        }
        return {};
    }

    std::string_view labelHelpKey() const override { return "LABEL"; }

    std::string_view labelHelp() const override
    {
        return "六曜。次のどの書き方でも指定できます。ローマ字の大文字・小文字、長音を表す符号（マクロンや"
               "サーカムフレックス）の有無は問いません（全角英字も使えます）。かなはひらがなでもカタカナでも"
               "かまいません。";
    }

    std::string_view nameHelpKey() const override { return "NAME"; }

    std::string nameHelp(const NoteNameLists& notes) const override
    {
        // Composed at run time from the names in `notes`, which is why this returns a std::string
        // while labelHelp and kindHelp return views of literals.
        return "rokuyo find で探すもの（1つ以上）。六曜は LABEL のどの書き方でも、暦注は名前か読み（ひらがなまたは"
               "カタカナ）で指定します。暦注は" +
               notesListed(notes) + "です。";
    }

    std::string_view kindHelpKey() const override { return "KIND"; }

    std::string_view kindHelp() const override
    {
        // The default kind, labels, is spelled out in this text, so it has to stay the same as the
        // kind for which kindEntry is called with isDefault true.
        return "rokuyo ics と rokuyo feed に入れる予定の種類（1つ以上）。キーか日本語の名前で指定します（省略すると "
               "labels）。種類ごとに予定の UID（予定を見分ける識別子）が異なるため、複数の種類のファイルを並べて"
               "取り込んだり購読したりできます。";
    }

    std::string kindEntry(const KindSpec& kind, bool isDefault) const override
    {
        std::string text;
        switch (kind.content) {
        case KindContent::labels: text = joined({kind.ja, "（1日1件）"}); break;
        case KindContent::sekki: text = "二十四節気（日本標準時の時刻付き）と雑節"; break;
        case KindContent::holidays: text = "国民の祝日と休日"; break;
        case KindContent::senjitsu:
            // An `alone` kind stands for one 選日 and is described by its own name with だけ.
            // Otherwise the kind covers them all, and the names are listed from
            // almanac::SenjitsuNames, so a name added to that table appears here by itself.
            if (kind.alone) {
                text = joined({kind.ja, "だけ"});
            } else {
                std::vector<std::string> names;
                for (const almanac::NoteName& name : almanac::SenjitsuNames) names.emplace_back(name.name);
                std::string list;
                for (const std::string& name : names) list += (list.empty() ? "" : "・") + name;
                text = joined({"すべての", kind.ja, "（", list, "）"});
            }
            break;
        }
        if (!isDefault) return text;
        // Puts the default mark inside a parenthesis that already closes the text, so that two
        // pairs never follow each other: "六曜（1日1件）" becomes "六曜（1日1件、既定）". The length to cut is
        // taken from the literal because ） is several bytes in UTF-8. The text for sekki has its ）
        // in the middle and would get "（既定）" added at the end.
        if (text.ends_with("）")) return text.substr(0, text.size() - std::string_view("）").size()) + "、既定）";
        return text + "（既定）";
    }

    std::string almanacHelp(bool computedYears, int lastAnnouncedYear,
                            std::chrono::year_month_day lawAsOfDate) const override
    {
        std::string lawAsOf;
        appendJapaneseDate(lawAsOf, lawAsOfDate);
        std::string text = "日付の行、TSV、JSON には、その日の祝日、二十四節気、雑節、選日も表示します（TSV と JSON "
                           "には干支と二十四節気の時刻も）。祝日はどの年も" +
                           std::string(lawAsOf) + "時点の法律に従います。";
        // The sentence is added only when the caller says that the build has computed years. The
        // first of them is the year after the last announced one: for 2027 the sentence begins
        // "2028年以降".
        if (computedYears)
            text += std::to_string(lastAnnouncedYear + 1) +
                    "年以降の春分の日・秋分の日は、国立天文台がまだ公表していないため、天体の計算による日付です。";
        return text;
    }

    std::string_view optionHelp(Option option) const override
    {
        // Both --from and --to return this one phrase, which speaks of the two ends together.
        // Returning the local view is sound because the literal it refers to has static storage.
        constexpr std::string_view rangeHelp = "最初の日と最後の日（両端を含む）";
        switch (option) {
        case Option::format: return {};    // the formats' phrases, formatHelp
        case Option::encoding: return {};  // encodingHelp
        case Option::today: return "今日とみなす日付";
        case Option::from: return rangeHelp;
        case Option::to: return rangeHelp;
        case Option::kind: return "ファイルに入れる予定の種類（前述の KIND）";
        case Option::label: return "六曜の予定を、指定した六曜の日だけにします";
        case Option::output:
            return "標準出力ではなく FILE に書き出します（- は標準出力）。既存のファイル（シンボリック リンクなら"
                   "リンク先）は、書き込みが終わってから置き換えます。デバイスや FIFO には直接書き込みます。";
        case Option::url: return "フィード自身のアドレス（ファイルに書き込まれます）";
        }
        return {};
    }

    std::string_view standaloneHelp(Standalone request) const override
    {
        switch (request) {
        case Standalone::help: return "このヘルプを表示します";
        case Standalone::version: return "バージョン、ライセンスと月の始まりの表の対象期間を表示します";
        case Standalone::describe: return {};  // for programs, not listed
        }
        return {};
    }

    std::string_view fieldHelp(DayField field) const override
    {
        switch (field) {
        case DayField::date: return "日付";
        case DayField::label: return "六曜";
        case DayField::romaji: return "ローマ字";
        case DayField::lunarMonth: return "旧暦の月";
        case DayField::leap: return "閏月 0/1";
        case DayField::lunarDay: return "旧暦の日";
        case DayField::kanshi: return "干支";
        case DayField::sekki: return "二十四節気";
        // その points back to 二十四節気, so this description reads correctly only where the field is
        // listed right after sekki.
        case DayField::sekkiTime: return "その時刻（日本標準時）";
        case DayField::zassetsu: return "雑節";
        case DayField::senjitsu: return "選日";
        case DayField::holiday: return "祝日";
        }
        return {};
    }

    std::string formatHelp(std::string_view name, bool isDefault, std::string_view fieldsInColumns) const override
    {
        std::string text(name);
        // The default mark and the columns get a pair of parentheses each, in this order: a
        // default format x with the columns "a b" reads "x（既定）（a b）".
        if (isDefault) text += "（既定）";
        if (!fieldsInColumns.empty()) text += joined({"（", fieldsInColumns, "）"});
        return text;
    }

    std::string choiceOf(Items phrases) const override { return commaList(phrases) + " のいずれか"; }

    std::string_view formatInProse(OutputFormat format) const override
    {
        switch (format) {
        case OutputFormat::text: return "テキスト";
        case OutputFormat::tsv: return "TSV";
        case OutputFormat::json: return "JSON";
        case OutputFormat::icalendar: return "iCalendar";
        }
        return {};
    }

    std::string encodingHelp(std::span<const std::string_view> chosenFormats,
                             std::span<const std::string_view> utf8Formats,
                             std::span<const std::string_view> encodingNames) const override
    {
        // encodingNames needs at least two elements, because span's [] does not check its index.
        // Their order carries meaning: the first is described as the default that follows the
        // console or the locale, the second as UTF-8, so swapping them would swap the
        // descriptions. toListed brings its own space where the formats end in ASCII, so の and は
        // follow it directly.
        return joined({toListed(chosenFormats), "の文字コード。", encodingNames[0],
                       "（既定）は、Windows 版の rokuyo.exe がファイルやパイプに書き出すときはコンソールのコード "
                       "ページ（日本語の Windows では Shift_JIS、コード ページ 932）、ほかのシステムではロケールの"
                       "文字コードで、表せない文字があれば UTF-8。",
                       encodingNames[1], " は UTF-8。", toListed(utf8Formats), "は常に UTF-8 です。"});
    }

    std::string exitStatusHelp() const override
    {
        // The lines are broken by hand here, so a change of wording means breaking them again. The
        // text keeps two cases apart: today lying outside the build's years gives 1, a date given
        // outside them gives 2; it has to match the statuses the program returns.
        return "終了ステータス: 成功したときは 0。出力を書き出せないとき、または今日が\n"
               "この版の対象期間外のときは 1。引数が正しくないとき、または日付がこの版の\n"
               "対象期間外のときは 2。\n";
    }

    std::string manualFormatPhrase(OutputFormat format, bool isDefault, std::string_view fields,
                                   std::string_view noteKinds) const override
    {
        std::string phrase = isDefault ? "既定" : "";
        // Puts 。 between the pieces and never after the last. A default TSV gives "既定。タブ区切り: " and
        // the fields, a TSV that is not the default starts at タブ区切り, and a text format that is not
        // the default gives an empty phrase.
        const auto add = [&](std::initializer_list<std::string_view> parts) {
            if (!phrase.empty()) phrase += "。";
            phrase += joined(parts);
        };
        if (format == OutputFormat::tsv) add({"タブ区切り: ", fields});
        if (format == OutputFormat::json)
            add({fields, " と notes（その日の注記の配列。各注記は種類 kind（", noteKinds,
                 "）と、日本語の文 ja・英語の文 en）を持つオブジェクトの配列"});
        return phrase;
    }

    std::string manualEncodingPhrase(TextEncoding encoding, bool isDefault,
                                     std::span<const std::string_view> chosenFormats) const override
    {
        // The phrase continues a sentence that opens with the encoding's name, which the caller
        // writes, so it starts with a parenthesis or a particle. It has no final 。, unlike
        // manualUtf8Formats.
        const std::string lead = isDefault ? "（既定）では、" : "では、";
        if (encoding == TextEncoding::utf8) return lead + "UTF-8 で書き出します";
        return joined({lead, toListed(chosenFormats),
                       "を、Windows 版の rokuyo.exe がファイルやパイプに書き出すときはコンソールのコード ページ"
                       "（日本語の Windows では Shift_JIS、コード ページ 932。type、findstr、Excel でそのまま開けます）"
                       "で、ほかのシステムではロケールの文字コードで書き出し、その文字コードで表せない文字があるときは "
                       "UTF-8 で書き出します"});
    }

    std::string manualUtf8Formats(std::span<const std::string_view> utf8Formats) const override
    {
        return toListed(utf8Formats) + "は常に UTF-8 です。";
    }

    std::string_view manualOlderKanji() const override { return "（旧字体）"; }

    std::string labelCycle(Items labels) const override
    {
        // Lunar month m begins with the label of index (m - 1) mod 6.
        std::string text = "旧暦の各月の1日は、";
        // Two months share each label, labels.size() apart: with six labels, index 0 gives 1月・7月
        // and index 5 gives 6月・12月. This needs exactly six labels in the order of the cycle,
        // starting with the label of the first month; another number would pair the wrong months.
        for (std::size_t index = 0; index < labels.size(); ++index) {
            if (index > 0) text += "、";
            text += std::to_string(index + 1) + "月・" + std::to_string(index + 1 + labels.size()) + "月が" +
                    labels[index];
        }
        std::string order;
        // The same labels in the same order, joined with ・, now give the day-to-day sequence; one
        // order serves both because the first days of successive months also move on by one label.
        for (const std::string& label : labels) order += (order.empty() ? "" : "・") + label;
        return text + "で、その後は" + order + "の順に繰り返します（閏月は前の月と同じです）。";
    }
    std::string manualParenthesized(std::string_view phrase) const override { return joined({"（", phrase, "）"}); }

    std::string_view manualNoteKind(almanac::NoteKind kind) const override
    {
        switch (kind) {
        case almanac::NoteKind::solarTerm: return "二十四節気";
        case almanac::NoteKind::kanshi: return "干支";
        case almanac::NoteKind::zassetsu: return "雑節";
        case almanac::NoteKind::senjitsu: return "選日";
        }
        return {};
    }
    std::string_view manualHolidaysHeading() const override { return "祝日・休日"; }
    std::string manualNameWithReading(std::string_view name, std::string_view reading) const override
    {
        return joined({name, "（", reading, "）"});
    }
    std::string manualKanshiRange(std::string_view first, std::string_view last, std::size_t count) const override
    {
        // The ten stems and twelve branches advance together day by day, so the pairs repeat after
        // 60 days, the least common multiple of 10 and 12, and not after 120.
        return joined({first, "から", last, "まで、十干と十二支を組み合わせた", std::to_string(count),
                       "（1日ごとに次へ進みます）"});
    }
    std::string manualHolidayWords(std::string_view words) const override
    {
        return joined({words, "。どの祝日・休日にもあたります"});
    }
    // Picks the Japanese text of a pair; the second parameter has no name because it is not used.
    std::string_view ofTheTwo(std::string_view japanese, std::string_view) const override { return japanese; }
    std::string_view manualListJoint() const override { return "、"; }
    std::string_view manualPhraseEnd() const override { return "。"; }
    std::string_view manualFullStop() const override { return "。"; }
    std::string_view manualLastOr() const override { return "または"; }
    std::string_view languageName(std::string_view code) const override
    {
        // Knows the codes en and ja only; any other gives an empty view, which a caller has to
        // expect.
        return code == "en" ? "英語" : code == "ja" ? "日本語" : "";
    }

    // The last line is read by scripts, as in every language; the line
    // before it says the same in Japanese.
    std::string versionText(std::string_view projectName, std::string_view version, std::string_view copyright,
                            int firstYear, int lastYear) const override
    {
        // The years appear twice: for 1900 and 2100 the Japanese line ends in "1900～2100年" and the
        // last line is "month-start table: 1900 to 2100". Both take the same two arguments, so
        // they cannot disagree. New text belongs above these lines, so that the one for scripts
        // stays last.
        return joined({"rokuyo (", projectName, ") ", version, "\n", "Copyright (C) ", copyright, ".\n",
                       "ライセンス: MIT License <https://opensource.org/licenses/MIT>\n"
                       "これはフリーソフトウェアです。変更も再配布も自由です。\n"
                       "法律で認められる範囲で、一切の保証はありません。\n"
                       "\n月の始まりの表: "}) +
               number(firstYear) + "～" + number(lastYear) + "年\nmonth-start table: " + number(firstYear) + " to " +
               number(lastYear) + "\n";
    }

    std::string andList(Items items) const override { return joinedWith(items, "と"); }
    std::string orList(Items items) const override { return joinedWith(items, "または"); }
    std::string commaList(Items items) const override
    {
        std::string text;
        for (const std::string& item : items) text += (text.empty() ? "" : "、") + item;
        return text;
    }

    std::string cannotWriteStandardOutput(std::string_view reason) const override
    {
        return joined({"標準出力に書き出せません（", reason, "）"});
    }

    std::string cannotWriteFile(std::string_view path, std::string_view reason, FileAdvice advice) const override
    {
        // The reason stands inside the parentheses and so takes no 。, while the advice after it is
        // a sentence of its own that messageLine closes.
        return joined({path, " に書き出せません（", reason, "）。", adviceOf(advice)});
    }

    std::string cannotReplaceFile(std::string_view path, std::string_view reason, FileAdvice advice) const override
    {
        return joined({path, " を置き換えられません（", reason, "）。", adviceOf(advice)});
    }

    // This and the next three are worded without 。 to fit the parentheses of cannotWriteFile and
    // cannotReplaceFile. Each has a matching next step in adviceOf: a folder goes with nameAFile,
    // a file in use with closeIt, one that cannot be written with nameAWritableFile, a FIFO
    // without a reader with startItsReader.
    std::string_view fileIsFolder() const override { return "フォルダーです"; }
    std::string_view fileInUse() const override { return "ほかのプログラムが使用中です"; }
    std::string_view fileNotWritable() const override { return "書き込めるファイルやデバイスではありません"; }
    std::string_view fileHasNoReader() const override { return "この FIFO を読み取っているプログラムがありません"; }

    std::string optionTakesNoValue(std::string_view option) const override
    {
        return joined({option, " には値を指定できません"});
    }

    const days::GridTexts& gridTexts() const override { return japaneseGridTexts; }
    std::string_view gridHolidaysHeading() const override { return "祝日・休日"; }
    std::string_view gridTermsHeading() const override { return "二十四節気（日本標準時）"; }

    std::string gridHolidayLine(unsigned day, std::string_view name, bool computed) const override
    {
        // A day below 10 gets a space in front so that the days line up: " 5日" above "15日". The
        // remark for a computed date follows the name and is empty otherwise.
        return joined({day < 10 ? " " : "", std::to_string(day), "日 ", name,
                       computed ? "（計算による日付で、まだ公表されていません）" : ""});
    }

    std::string gridTermLine(unsigned day, const almanac::NoteName& term, std::int32_t minuteOfDay, bool uncertain,
                             bool otherDayBefore) const override
    {
        // otherDayBefore counts only when `uncertain` is true. It then says on which side the
        // other possible day lies: true for the day before, false for the day after. The day is
        // padded as in gridHolidayLine, so both lists line up.
        return joined({day < 10 ? " " : "", std::to_string(day), "日 ", term.name, " ", japaneseClockText(minuteOfDay),
                       !uncertain ? "" : otherDayBefore ? "（前日になる可能性があります）" : "（翌日になる可能性があります）"});
    }

private:
    static std::string_view adviceOf(FileAdvice advice)
    {
        switch (advice) {
        case FileAdvice::nameAFile: return "ファイル名を指定してください";
        case FileAdvice::closeIt: return "そのプログラムでファイルを閉じてから、もう一度実行してください";
        case FileAdvice::nameAWritableFile: return "書き込めるフォルダーのファイル名を指定してください";
        case FileAdvice::startItsReader: return "読み取るプログラムを先に起動してから、もう一度実行してください";
        }
        return {};
    }

    static std::string_view valueNoun(Option option)
    {
        switch (option) {
        case Option::format: return "形式";
        case Option::today: return "日付";
        case Option::encoding: return "文字コード";
        case Option::from: return "日付";
        case Option::to: return "日付";
        case Option::kind: return "種類";
        case Option::label: return "六曜";
        case Option::output: return "ファイル名";
        case Option::url: return "アドレス";
        }
        // An option without a noun of its own falls back to the general word for a value, not to
        // an empty view as in the other switches, because optionNeedsValue puts the noun in the
        // middle of its sentence.
        return "値";
    }
};

const Japanese japaneseCatalogue;

}  // namespace

// The only name this catalogue offers outside the unnamed namespace. Callers see the Catalogue
// interface alone and share one constant object of static storage, so the reference may be kept
// and must not be deleted.
const Catalogue& japanese() { return japaneseCatalogue; }

}  // namespace command::messages

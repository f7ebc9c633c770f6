#include "command/line/filled_text.hpp"

#include <vector>

#include "support/utf8.hpp"

namespace command {

namespace {

// A run of ASCII without spaces, or one wide character; with whether a
// space comes before it.
struct Unit {
    std::string_view text;
    bool spaceBefore;
    bool wide;
};

std::vector<Unit> unitsOf(std::string_view text)
{
    std::vector<Unit> units;
    bool space = false;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            space = true;
            ++at;
            continue;
        }
        std::size_t length = support::utf8CharacterLength(text.substr(at));
        if (length == 0) length = 1;
        const bool wide = length > 1;
        if (!wide)
            while (at + length < text.size() && text[at + length] != ' ' &&
                   static_cast<unsigned char>(text[at + length]) < 0x80)
                ++length;
        units.push_back({text.substr(at, length), space, wide});
        space = false;
        at += length;
    }
    return units;
}

bool isOneOf(std::string_view character, std::initializer_list<std::string_view> marks)
{
    for (const std::string_view mark : marks)
        if (character == mark) return true;
    return false;
}

// Marks that stay with the character before them: no line begins with one.
bool staysWithBefore(std::string_view c)
{
    return isOneOf(c, {"、", "。", "）", "」", "・", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ",
                       "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ"});
}
bool staysWithAfter(std::string_view c) { return isOneOf(c, {"（", "「"}); }
bool endsClause(std::string_view c) { return isOneOf(c, {"、", "。"}); }
bool closes(std::string_view c) { return isOneOf(c, {"）", "」", "・"}); }

// Hiragana (U+3041-U+309F: E3 81 81 to E3 82 9F), in which particles and
// endings are written.
bool isHiragana(std::string_view c)
{
    if (c.size() != 3 || static_cast<unsigned char>(c[0]) != 0xE3) return false;
    const auto second = static_cast<unsigned char>(c[1]);
    const auto third = static_cast<unsigned char>(c[2]);
    return (second == 0x81 && third >= 0x81) || (second == 0x82 && third <= 0x9F);
}

// Where a line may end before a unit, best first.
enum class Break {
    clause,    // after 、 。
    phrase,    // between words: at a space, after a particle or an ending in kana, after a closing mark
    anywhere,  // inside a Japanese word, or before a particle
    none,
};

Break breakBefore(const std::vector<Unit>& units, std::size_t index, LineBreaks breaks)
{
    const Unit& unit = units[index];
    const Unit& before = units[index - 1];
    if (breaks == LineBreaks::atSpaces) return unit.spaceBefore ? Break::phrase : Break::none;
    // A line begins with a kana ending or a particle only where nothing
    // better fits: 「作り／ます」, 「FIFO／には」.
    if (unit.spaceBefore) return isHiragana(unit.text) ? Break::anywhere : Break::phrase;
    if (staysWithBefore(unit.text) || staysWithAfter(before.text)) return Break::none;
    if (endsClause(before.text)) return Break::clause;  // 「、2034-01-20」 too
    if (!unit.wide || !before.wide) return Break::none;  // 「13年」, 「旧暦12月」
    if (isHiragana(unit.text)) return Break::anywhere;
    if (isHiragana(before.text) || closes(before.text)) return Break::phrase;
    return Break::anywhere;
}

struct Candidate {
    std::size_t index;   // the unit the next line begins with
    std::size_t column;  // where the line would end
    Break kind;
};

// The best of the line's breaks: within phraseSlack of the width, the last
// of the best kind; else the last that fits; else the first.
const Candidate& chosen(const std::vector<Candidate>& candidates, std::size_t width)
{
    const Candidate* best = nullptr;
    for (const Break kind : {Break::clause, Break::phrase}) {
        const std::size_t slack = kind == Break::clause ? clauseSlack : phraseSlack;
        for (const Candidate& candidate : candidates)
            if (candidate.kind <= kind && candidate.column <= width && candidate.column + slack >= width)
                best = &candidate;
        if (best != nullptr) return *best;
    }
    for (const Candidate& candidate : candidates)
        if (candidate.column <= width) best = &candidate;
    return best != nullptr ? *best : candidates.front();
}

}  // namespace

std::string filledText(std::string_view text, std::size_t startColumn, std::size_t width, LineBreaks breaks)
{
    const std::vector<Unit> units = unitsOf(text);
    std::string lines;
    std::size_t first = 0;
    while (first < units.size()) {
        // The line's units up to the first that passes the width, and the
        // places it could end before them.
        std::vector<Candidate> candidates;
        std::size_t column = startColumn;
        std::size_t end = first;
        for (; end < units.size(); ++end) {
            const Unit& unit = units[end];
            if (end > first) {
                const Break kind = breakBefore(units, end, breaks);
                if (kind != Break::none) candidates.push_back({end, column, kind});
            }
            column += (end > first && unit.spaceBefore ? 1 : 0) + support::terminalColumns(unit.text);
            if (column > width && !candidates.empty()) break;
        }
        const std::size_t next = end < units.size() ? chosen(candidates, width).index : units.size();
        for (std::size_t index = first; index < next; ++index) {
            if (index > first && units[index].spaceBefore) lines += ' ';
            lines += units[index].text;
        }
        if (next < units.size()) lines += '\n';
        first = next;
    }
    return lines;
}

}  // namespace command

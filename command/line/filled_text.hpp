#pragma once
// Text filled into lines of a terminal's width, English and Japanese alike:
// a line ends at a space, and in Japanese text also between two of its
// characters, as Japanese is set; where it can, after a clause (、 。) or
// between words (after a particle in kana), not inside a word (作り／ます).

#include <cstddef>
#include <string>
#include <string_view>

#include "command/line_breaks.hpp"

namespace command {

// How far short of the width a line may end to end after a clause (、 。)
// rather than between words, and between words (a space, a particle in
// kana before a word) rather than inside one: in columns, two to a kanji.
// Ten kanji of a line of 61 columns, as --help's descriptions have, give
// way to a clause, eight to a word; English, broken only at spaces, is
// filled as by any line filler.
inline constexpr std::size_t clauseSlack = 20;
inline constexpr std::size_t phraseSlack = 16;

// `text` as lines of at most `width` columns (a word longer than a line
// goes past it), joined by '\n'; the first line starts at `startColumn`,
// and so do the others where the caller indents them. No line begins with
// a mark that closes (、 。 ） 」 ・ ー, a small kana) or ends with one that
// opens (（ 「).
std::string filledText(std::string_view text, std::size_t startColumn, std::size_t width, LineBreaks breaks);

}  // namespace command

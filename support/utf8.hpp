#pragma once
// UTF-8 as bytes: where a character may be cut, how long a well-formed one
// is, and how wide a text stands on a terminal.

#include <cstddef>
#include <string_view>

namespace support {

// Whether a byte continues a UTF-8 character (10xxxxxx): a text cut before
// it would split the character.
constexpr bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of `text`
// (no overlong form, no surrogate, nothing past U+10FFFF), or 0.
constexpr std::size_t utf8CharacterLength(std::string_view text)
{
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80                  ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t at = 1; at < length; ++at)
        if (!isUtf8Continuation(text[at])) return 0;
    if (length == 3 && ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0))) return 0;
    if (length == 4 && ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))) return 0;
    return length;
}

// Columns on a terminal: two for a character of three or four UTF-8 bytes
// (kanji and kana), one for any other.
constexpr std::size_t terminalColumns(std::string_view text)
{
    std::size_t columns = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!isUtf8Continuation(c)) columns += byte >= 0xE0 ? 2 : 1;
    }
    return columns;
}

}  // namespace support

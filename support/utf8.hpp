#pragma once
// UTF-8 as bytes: where a character may be cut.

namespace support {

// Whether a byte continues a UTF-8 character (10xxxxxx): a text cut before
// it would split the character.
constexpr bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace support

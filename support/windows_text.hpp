#pragma once
// Text between UTF-8, UTF-16 and a Windows code page, through the system's
// conversions. Empty text for empty text, and for text the system cannot
// convert at all.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace support {

inline std::string utf8FromWide(std::wstring_view text)
{
    if (text.empty()) return {};
    const int wideLength = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

// UTF-16 from the bytes of a text in `codePage` (CP_UTF8 for UTF-8).
inline std::wstring wideFromCodePage(std::string_view text, UINT codePage)
{
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

inline std::wstring wideFromUtf8(std::string_view text) { return wideFromCodePage(text, CP_UTF8); }

inline std::string utf8FromCodePage(std::string_view text, UINT codePage)
{
    return utf8FromWide(wideFromCodePage(text, codePage));
}

// The text as `codePage` spells it exactly, no character replaced by a
// look-alike or a default one; nothing when the code page lacks one. UTF-8
// spells every text (and takes neither flag).
inline std::optional<std::string> exactSpelling(std::wstring_view text, UINT codePage)
{
    if (text.empty()) return std::string{};
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lacking = FALSE;
    BOOL* const lackingFlag = utf8 ? nullptr : &lacking;
    const int wideLength = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, flags, text.data(), wideLength, nullptr, 0, nullptr, lackingFlag);
    if (length <= 0 || lacking) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), wideLength, bytes.data(), length, nullptr, lackingFlag);
    if (lacking) return std::nullopt;
    return bytes;
}

}  // namespace support

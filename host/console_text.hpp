#pragma once
// Text for the terminal and for messages: UTF-16 and code page 932 labels
// shown as UTF-8.

#include <windows.h>

#include <string>
#include <string_view>

inline std::string utf8From(std::wstring_view text)
{
    if (text.empty()) return {};
    const int wideLength = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

inline std::string utf8FromCodePage932(std::string_view text)
{
    if (text.empty()) return {};
    const int wideLength = MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), wide.data(), wideLength);
    return utf8From(wide);
}

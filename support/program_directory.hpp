#pragma once
// The folder of the running program, as a host hands it to LoadLibraryA and
// to the plug-in's startup2.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/windows_text.hpp"

namespace support {

// The folder of the running program, with a trailing "\": its name in the
// ANSI code page when that can spell it, else its short (8.3) name, which
// is plain ASCII; empty when neither serves.
inline std::string programDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);  // cut short: try a larger buffer
    path.resize(length);
    path.resize(path.find_last_of(L'\\') + 1);
    if (const auto ansi = exactSpelling(path, GetACP())) return *ansi;

    // A short name can be longer than the long one ("日本語" is "___~~NU1" under Wine).
    const DWORD shortSize = GetShortPathNameW(path.c_str(), nullptr, 0);  // with its NUL
    if (shortSize == 0) return {};
    std::wstring shortPath(shortSize, L'\0');
    const DWORD shortLength = GetShortPathNameW(path.c_str(), shortPath.data(), shortSize);
    if (shortLength == 0 || shortLength >= shortSize) return {};
    shortPath.resize(shortLength);
    return exactSpelling(shortPath, GetACP()).value_or(std::string{});
}

}  // namespace support

#pragma once
// The short names a temporary file of its own may take in a folder: a
// stem (the folder and a prefix) and eight hexadecimal digits, another
// each time, from a sequence seeded by the process and the time. Short, so
// that any name that fits the folder leaves room for it.

#include <windows.h>

#include <string>
#include <utility>

namespace support {

class TemporaryNames {
public:
    // How many names to try before giving up.
    static constexpr int attempts = 100;

    explicit TemporaryNames(std::wstring folderAndPrefix) : stem(std::move(folderAndPrefix)) {}

    std::wstring next()
    {
        seed = seed * 1664525u + 1013904223u;
        wchar_t suffix[9];
        for (int i = 0; i < 8; ++i) suffix[i] = L"0123456789abcdef"[(seed >> (4 * i)) & 0xF];
        suffix[8] = L'\0';
        return stem + suffix;
    }

private:
    std::wstring stem;
    DWORD seed = GetCurrentProcessId() * 2654435761u ^ GetTickCount();
};

}  // namespace support

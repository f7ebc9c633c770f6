#pragma once
// The system's text for a Windows error code.

#include <windows.h>

#include <string>

#include "support/windows_text.hpp"

namespace support {

// The text of `error` (GetLastError) in UTF-8, without its line end;
// "error N" when the system has none.
inline std::string systemMessage(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message = length > 0 ? utf8FromWide(buffer) : "error " + std::to_string(error);
    if (buffer != nullptr) LocalFree(buffer);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message;
}

}  // namespace support

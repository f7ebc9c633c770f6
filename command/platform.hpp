#pragma once
// What the command needs of the system, one implementation for POSIX and
// one for Windows: today's date, writing its output, and replacing a file
// by a whole new one.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "messages.hpp"
#include "text_encoding.hpp"

namespace command::platform {

// The user's language: on POSIX systems by the locale variables, as the C
// library reads them; on Windows the user's UI language.
messages::Language userLanguage();

// Today by the local clock and time zone.
std::chrono::year_month_day localToday();

// Writes UTF-8 text to standard output or error: to a Windows console as
// its characters, to a Windows file or pipe in `encoding` (standard error
// in the console's code page), anywhere else as the bytes. False when it
// cannot, with the system's reason.
std::optional<std::string> writeStandardOutput(std::string_view text, TextEncoding encoding);
bool writeStandardError(std::string_view text);

// Writes `bytes` to a new file beside `path` and renames it to `path`, so
// that `path` is either as it was or the whole new file. Nothing on
// success; else what went wrong, naming the file.
std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes);

#ifdef _WIN32
// A command-line argument (UTF-16) as UTF-8.
std::string utf8FromWide(const wchar_t* text);
#endif

}  // namespace command::platform

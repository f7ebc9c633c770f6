#pragma once
// What the command needs of the system, one implementation for POSIX and
// one for Windows: writing its output, and replacing a file by a whole new
// one.

#include <optional>
#include <string>
#include <string_view>

namespace command::platform {

// Writes UTF-8 text to standard output or error: to a Windows console as
// its characters, anywhere else as the bytes. False when it cannot.
bool writeStandardOutput(std::string_view text);
bool writeStandardError(std::string_view text);

// Writes `bytes` to a new file beside `path` and renames it to `path`, so
// that `path` is either as it was or the whole new file. Nothing on
// success; else what went wrong, naming the file.
std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes);

}  // namespace command::platform

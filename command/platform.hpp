#pragma once
// What the command needs of the system, one implementation for POSIX and
// one for Windows: writing its output. Its output file is output_file.hpp's;
// today is days/local_today.hpp's, the text conversions support/'s.

#include <string>
#include <string_view>

namespace command::platform {

// Writes UTF-8 text to standard output or error: to a Windows console as
// its characters, anywhere else as the bytes. False when it cannot.
bool writeStandardOutput(std::string_view text);
bool writeStandardError(std::string_view text);

#ifdef _WIN32
// The system's text for an error code (GetLastError), in UTF-8.
std::string systemMessage(unsigned long error);
#endif

}  // namespace command::platform

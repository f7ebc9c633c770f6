// The command's system side on POSIX systems.

#include <unistd.h>

#include <cerrno>

#include "platform.hpp"

namespace command::platform {

namespace {

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool writeStandardOutput(std::string_view text) { return writeAll(STDOUT_FILENO, text); }
bool writeStandardError(std::string_view text) { return writeAll(STDERR_FILENO, text); }

}  // namespace command::platform

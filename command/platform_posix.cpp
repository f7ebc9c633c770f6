// The command's system side on POSIX systems.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdlib>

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

messages::Language userLanguage()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    return messages::languageOfLocale(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

std::optional<std::string> writeStandardOutput(std::string_view text, TextEncoding)
{
    if (writeAll(STDOUT_FILENO, text)) return std::nullopt;
    return std::string(std::strerror(errno));
}
bool writeStandardError(std::string_view text) { return writeAll(STDERR_FILENO, text); }

}  // namespace command::platform

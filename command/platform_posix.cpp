// The command's system side on POSIX systems.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

std::string problem(const std::string& path, const char* what, int error)
{
    return "cannot " + std::string(what) + " " + path + ": " + std::strerror(error);
}

}  // namespace

bool writeStandardOutput(std::string_view text) { return writeAll(STDOUT_FILENO, text); }
bool writeStandardError(std::string_view text) { return writeAll(STDERR_FILENO, text); }

std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes)
{
    // A name of our own beside the file: its folder, so that the rename
    // stays within one file system. Taken only if nobody has it (O_EXCL);
    // created as any new file is, by the umask.
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) break;
    }
    if (descriptor < 0) return problem(path, "write", errno);

    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return problem(path, "write", written ? errno : writeError);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return problem(path, "replace", renameError);
    }
    return std::nullopt;
}

}  // namespace command::platform

#pragma once
// Every byte to a file, a pipe or a device, in as many writes as it takes.

#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#endif

namespace support {

#ifdef _WIN32
// False, with GetLastError, when a write fails or writes nothing.
inline bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        constexpr std::size_t chunk = 1 << 20;
        DWORD written = 0;
        const auto size = static_cast<DWORD>(bytes.size() < chunk ? bytes.size() : chunk);
        if (!WriteFile(file, bytes.data(), size, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}
#else
// False, with errno, when a write fails or writes nothing; an interrupted
// write is tried again.
inline bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
#endif

}  // namespace support
